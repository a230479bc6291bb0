// The music player heard through SDL's disk audio driver, which writes every mixed sample to a
// file: a tune is audible, its end comes back as the user event, and endless mode plays it again
// through the music module. The driver is run about four times faster than real time.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/frm_talvoran.h"
#include "platform/sdl_music.h"

namespace talvoran::test {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kEndCode = 953;
constexpr int kRate = 44100;  // the device's rate, stereo 16 bit

// A file of this test run in the temporary folder, which other builds' runs share.
fs::path Temporaer(const std::string& name) {
    return fs::path(::testing::TempDir()) / ("talvoran-" + std::to_string(getpid()) + "-" + name);
}

// Half a second of music: a piano note of a quarter second, then a rest up to the end of the track.
// (FluidSynth lets the last notes die away, two seconds and more, before it calls the tune ended.)
std::string KurzeMelodie(const std::string& name) {
    const std::vector<std::uint8_t> spur = {
        0x00, 0xC0, 0x00,              // piano
        0x00, 0x90, 72,   110,         // note on
        0x81, 0x70, 0x80, 72,   0,     // 240 ticks later: note off
        0x81, 0x70, 0xFF, 0x2F, 0x00,  // 240 ticks later: end of track (0.5 s at 120 bpm)
    };
    // Format 0, one track, 480 ticks a quarter.
    std::vector<std::uint8_t> d = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0};
    const std::uint8_t laenge = std::uint8_t(spur.size());
    d.insert(d.end(), {'M', 'T', 'r', 'k', 0, 0, 0, laenge});
    d.insert(d.end(), spur.begin(), spur.end());
    fs::path pfad = Temporaer(name + ".mid");
    std::ofstream(pfad, std::ios::binary).write(reinterpret_cast<const char*>(d.data()), std::streamsize(d.size()));
    return pfad.string();
}

// Every test hears through a file of its own (the tests may run at the same time); the test
// binary's default driver is "dummy".
std::string DiskAudio(const std::string& name) {
    std::string datei = Temporaer(name + ".raw").string();
    fs::remove(datei);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", datei.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "10", 1);  // ms for each buffer of 2048 frames (46 ms of sound)
    return datei;
}

std::vector<std::int16_t> Samples(const std::string& datei) {
    std::ifstream in(datei, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> s(bytes.size() / 2);
    std::memcpy(s.data(), bytes.data(), s.size() * 2);
    return s;
}

// The stretches of sound, each at least 50 ms long, apart by at least 100 ms of near silence.
int Klangabschnitte(const std::vector<std::int16_t>& s) {
    const std::size_t block = kRate * 2 / 100;  // 10 ms, both channels
    int abschnitte = 0, leise = 10, laut = 0;
    for (std::size_t i = 0; i + block <= s.size(); i += block) {
        int spitze = 0;
        for (std::size_t k = i; k < i + block; ++k) spitze = std::max(spitze, std::abs(int(s[k])));
        if (spitze > 300) {
            if (leise >= 10 && ++laut == 5) ++abschnitte;
            if (laut >= 5) leise = 0;
        } else {
            ++leise;
            if (leise >= 10) laut = 0;
        }
    }
    return abschnitte;
}

// Pumps SDL's events until the end of a tune arrives or the time is up; the milliseconds it took.
int WarteAufEnde(int grenzeMs) {
    const Uint32 start = SDL_GetTicks();
    SDL_Event e;
    while (int(SDL_GetTicks() - start) < grenzeMs)
        if (SDL_WaitEventTimeout(&e, 10) && e.type == SDL_USEREVENT && e.user.code == int(kEndCode))
            return int(SDL_GetTicks() - start);
    return -1;
}

TEST(SdlMusik, ATunePlayedToItsEndIsHeardAndItsEndArrivesOnceAsTheUserEvent) {
    const std::string datei = DiskAudio("gehoert");
    const std::string f = KurzeMelodie("gehoert");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    {
        plat::SdlMusic musik(kEndCode);
        ASSERT_TRUE(musik.Available()) << SDL_GetError();
        ASSERT_TRUE(musik.Open(f));
        EXPECT_FALSE(musik.Open(f)) << "a file is opened once";
        ASSERT_TRUE(musik.Play(f, true));
        // The end comes after the tune was heard: 0.5 s and the dying away, at four times speed.
        EXPECT_GE(WarteAufEnde(5000), 100);
        EXPECT_EQ(WarteAufEnde(300), -1) << "reported once";

        // Closed while it plays: stopped, not ended.
        ASSERT_TRUE(musik.Play(f, true));
        SDL_Delay(50);
        musik.Close(f);
        EXPECT_EQ(WarteAufEnde(300), -1);
        EXPECT_FALSE(musik.Play(f, true)) << "a closed file is not played";
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    // The first play and the stopped second one.
    EXPECT_EQ(Klangabschnitte(Samples(datei)), 2);
    fs::remove(datei);
    fs::remove(f);
}

TEST(SdlMusik, OnlyStandardMidiFilesAreOpened) {
    const std::string f = KurzeMelodie("nur-midi");
    const fs::path text = Temporaer("kein-midi.mid");
    std::ofstream(text) << "MTrk, aber keine Musik\n";
    {
        plat::SdlMusic musik(kEndCode);  // the test binary's dummy device
        ASSERT_TRUE(musik.Available());
        EXPECT_FALSE(musik.Open(text.string()));
        EXPECT_FALSE(musik.Open(Temporaer("fehlt.mid").string()));
        EXPECT_FALSE(musik.Play(text.string(), true));
        EXPECT_TRUE(musik.Open(f));
    }
    fs::remove(text);
    fs::remove(f);
}

TEST(SdlMusik, WithoutAnAudioDeviceNothingIsOpenedOrPlayed) {
    const std::string f = KurzeMelodie("ohne-geraet");
    const char* vorher = std::getenv("SDL_AUDIODRIVER");
    const std::string treiber = vorher ? vorher : "";
    setenv("SDL_AUDIODRIVER", "kein-solches-geraet", 1);
    {
        plat::SdlMusic musik(kEndCode);
        EXPECT_FALSE(musik.Available());
        EXPECT_FALSE(musik.Open(f));
        EXPECT_FALSE(musik.Play(f, true));
        musik.Close(f);
        EXPECT_FALSE(musik.WaitLoaded()) << "no font is loaded for nothing";
    }
    if (vorher)
        setenv("SDL_AUDIODRIVER", treiber.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    fs::remove(f);
}

TEST(SdlMusik, EndlessModeRestartsTheTuneThroughTheModuleUntilStopped) {
    const std::string datei = DiskAudio("endlos");
    const std::string f = KurzeMelodie("endlos");
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    {
        plat::SdlOptions o;
        o.programDir = TALVORAN_PROGRAM_DIR;
        auto fenster = plat::CreateSdlPlatform(o);
        ASSERT_TRUE(fenster);
        frmTalvoran form(*fenster);
        form.Mci.MCI_Play(Long(fenster->WindowHandle()), f, An);
        // Time for two plays and more, with the reload between them.
        const std::uint64_t ende = fenster->NowMs() + 1800;
        while (fenster->NowMs() < ende) {
            fenster->ProcessEvents();
            fenster->Sleep(5);
        }
        form.Mci.MCI_Stop();
        EXPECT_EQ(form.Mci.MciUmgeleitet, Aus);
        fenster->Sleep(400);
        fenster->ProcessEvents();
    }
    const std::vector<std::int16_t> s = Samples(datei);
    EXPECT_GE(Klangabschnitte(s), 2) << "played again after its end";
    // The last second of sound, after the stop, is silent.
    ASSERT_GT(s.size(), std::size_t(kRate * 2));
    int spitze = 0;
    for (std::size_t k = s.size() - kRate * 2; k < s.size(); ++k) spitze = std::max(spitze, std::abs(int(s[k])));
    EXPECT_LT(spitze, 300);
    fs::remove(datei);
    fs::remove(f);
}

}  // namespace
}  // namespace talvoran::test
