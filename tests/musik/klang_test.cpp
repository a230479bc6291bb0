// The seven tunes as the player hears them: rendered by the game's own synthesizer, in the blocks
// the audio device asks for, at the game's level. None may clip, none may be faint.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/synthesizer.h"

namespace talvoran::test {
namespace {

constexpr int kBlock = 2048;              // frames the device asks for at a time
constexpr int kSpitzeHoechstens = 29204;  // -1 dBFS
constexpr int kSpitzeMindestens = 8231;   // -12 dBFS

plat::Synthesizer::Tune Datei(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
}

struct Gehoert {
    int spitze = 0;
    long vollAusschlag = 0;  // samples at full scale
    int enden = 0;           // ends reported
    double sekunden = 0;     // until the end was reported
};

// Renders until the end is reported (and a little beyond, to see it reported once), or at most
// the given seconds.
Gehoert Hoeren(plat::Synthesizer& synth, const int& enden, double hoechstens) {
    Gehoert g;
    std::vector<std::int16_t> block(2 * kBlock);
    const int vorher = enden;
    long frames = 0, danach = 0;
    while (frames < long(hoechstens * plat::Synthesizer::kRate) && danach < 20) {
        synth.Render(block.data(), kBlock);
        frames += kBlock;
        for (std::int16_t s : block) {
            const int betrag = std::abs(int(s));
            g.spitze = std::max(g.spitze, betrag);
            if (betrag >= 32767) ++g.vollAusschlag;
        }
        if (enden > vorher && danach++ == 0) g.sekunden = double(frames) / plat::Synthesizer::kRate;
    }
    g.enden = enden - vorher;
    return g;
}

TEST(Klang, EveryTunePeaksBelowMinusOneDecibelWithoutClippingAndAboveMinusTwelve) {
    int enden = 0;
    std::uint64_t gemeldet = 0;
    plat::Synthesizer synth(plat::Synthesizer::SoundFont(), [&](std::uint64_t request) {
        ++enden;
        gemeldet = request;
    });
    ASSERT_TRUE(synth.WaitLoaded()) << "the General MIDI font of fluid-soundfont-gm";
    std::uint64_t vorige = 0;
    for (const char* name : {"EinleitungTalvoran", "ForschungTalvoran", "DTWTalvoran", "MeteorTalvoran",
                             "LagerbrandTalvoran", "ErnennungTalvoran", "OrdenTalvoran"}) {
        SCOPED_TRACE(name);
        synth.Play(Datei(std::string(TALVORAN_SOURCE_DIR) + "/assets/Musik/" + name + ".mid"), true);
        const Gehoert g = Hoeren(synth, enden, 120);
        EXPECT_EQ(g.enden, 1) << "played to its end within two minutes, reported once";
        EXPECT_GT(g.sekunden, 10);
        EXPECT_EQ(g.vollAusschlag, 0);
        EXPECT_LE(g.spitze, kSpitzeHoechstens);
        EXPECT_GT(g.spitze, kSpitzeMindestens);
        // The end names its own play; the end of the tune before is stale now.
        EXPECT_TRUE(synth.IsCurrent(gemeldet));
        if (vorige != 0) {
            EXPECT_FALSE(synth.IsCurrent(vorige));
        }
        vorige = gemeldet;
    }
    synth.Stop();
    EXPECT_FALSE(synth.IsCurrent(vorige)) << "stopped";
}

TEST(Klang, NoEndIsReportedForAStoppedTuneAFileThatIsNoTuneOrWithoutTheFont) {
    const std::string meteor = std::string(TALVORAN_SOURCE_DIR) + "/assets/Musik/MeteorTalvoran.mid";
    int enden = 0;
    {
        plat::Synthesizer synth(plat::Synthesizer::SoundFont(), [&enden](std::uint64_t) { ++enden; });
        ASSERT_TRUE(synth.WaitLoaded());
        synth.Play(Datei(meteor), true);
        EXPECT_GT(Hoeren(synth, enden, 2).spitze, 1000) << "heard";
        synth.Stop();
        EXPECT_EQ(Hoeren(synth, enden, 30).enden, 0) << "stopped";

        // A header, then a track that claims more bytes than there are.
        const std::vector<std::uint8_t> kaputt = {'M',  'T', 'h', 'd', 0,   0, 0, 6, 0,    0,   0,   1,   0x01,
                                                  0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, 0x40, 'x', 'x', 'x', 'x'};
        synth.Play(std::make_shared<const std::vector<std::uint8_t>>(kaputt), true);
        const Gehoert g = Hoeren(synth, enden, 2);
        EXPECT_EQ(g.enden, 0) << "a file that cannot be read was never heard";
        EXPECT_LE(g.spitze, 1);

        synth.Play(Datei(meteor), false);
        EXPECT_EQ(Hoeren(synth, enden, 30).enden, 0) << "not asked for";
    }
    plat::Synthesizer ohneFont("", [&enden](std::uint64_t) { ++enden; });
    EXPECT_FALSE(ohneFont.WaitLoaded());
    ohneFont.Play(Datei(meteor), true);
    const Gehoert g = Hoeren(ohneFont, enden, 30);
    EXPECT_EQ(g.spitze, 0);
    EXPECT_EQ(g.enden, 0);
}

}  // namespace
}  // namespace talvoran::test
