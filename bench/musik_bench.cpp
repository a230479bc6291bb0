// The music on the game thread and in memory: how long the game waits when it starts a tune, and
// the peak resident memory of the game window while tunes play. The device is SDL's disk driver
// writing to /dev/null as fast as it can, so that a whole tune is rendered in a second or two.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "frame/frm_talvoran.h"
#include "platform/sdl_music.h"

namespace {

const std::string kMusik = std::string(TALVORAN_PROGRAM_DIR) + "/Musik/";

void SchnellesGeraet() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

// The process's peak resident memory in MB since the last reset. The reset gives the memory that
// earlier benchmarks freed back to the system and makes the peak the present size, so that what
// ran before does not count.
double SpitzeMb(bool zuruecksetzen) {
    if (zuruecksetzen) {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
    }
    std::ifstream status("/proc/self/status");
    for (std::string zeile; std::getline(status, zeile);)
        if (zeile.rfind("VmHWM:", 0) == 0) return std::atof(zeile.c_str() + 6) / 1024.0;
    return 0;
}

// What MCI_Start sends: close, open and play the tune.
void Starten(plat::Music& musik, const std::string& f) {
    musik.Close(f);
    musik.Open(f);
    musik.Play(f, true);
}

// A tune started again and again, with the font loaded: the game thread's share.
void BM_TuneStarten(benchmark::State& state) {
    SchnellesGeraet();
    plat::SdlMusic musik(953);
    if (!musik.WaitLoaded()) state.SkipWithError("no audio device or no sound font");
    const std::string f = kMusik + "EinleitungTalvoran.mid";
    for (auto _ : state) Starten(musik, f);
}
BENCHMARK(BM_TuneStarten)->Unit(benchmark::kMicrosecond);

// The intro tune started right after the player was made, while the font is still loading.
void BM_TuneStartenBeimProgrammstart(benchmark::State& state) {
    SchnellesGeraet();
    const std::string f = kMusik + "EinleitungTalvoran.mid";
    double erzeugenMs = 0, ladenMs = 0;  // making the player; until its font is loaded, in the background
    for (auto _ : state) {
        state.PauseTiming();
        const auto t = std::chrono::steady_clock::now();
        auto musik = std::make_unique<plat::SdlMusic>(953);
        erzeugenMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
        state.ResumeTiming();
        Starten(*musik, f);
        state.PauseTiming();
        musik->WaitLoaded();
        ladenMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
        musik.reset();
        state.ResumeTiming();
    }
    state.counters["make_player_ms"] = erzeugenMs / double(state.iterations());
    state.counters["font_loaded_ms"] = ladenMs / double(state.iterations());
}
BENCHMARK(BM_TuneStartenBeimProgrammstart)->Unit(benchmark::kMicrosecond)->Iterations(10);

// Lets the window's events through for the given real time.
void Laufen(plat::Platform& fenster, int ms) {
    const std::uint64_t ende = fenster.NowMs() + std::uint64_t(ms);
    while (fenster.NowMs() < ende) {
        fenster.ProcessEvents();
        fenster.Sleep(5);
    }
}

// The game window playing the intro to its end (range 1), or the intro and then the warehouse
// fire's tune with both files open (range 2), through the music module; range 0 is the same
// without an audio device, for comparison.
void BM_SpeicherBeimSpielen(benchmark::State& state) {
    SchnellesGeraet();
    if (state.range(0) == 0) setenv("SDL_AUDIODRIVER", "kein-geraet", 1);
    double spitze = 0;
    for (auto _ : state) {
        SpitzeMb(true);
        plat::SdlOptions o;
        o.programDir = TALVORAN_PROGRAM_DIR;
        auto fenster = plat::CreateSdlPlatform(o);
        if (!fenster) {
            state.SkipWithError("no window");
            return;
        }
        talvoran::frmTalvoran form(*fenster);
        form.Mci.MCI_Play(0, kMusik + "EinleitungTalvoran.mid", 0);
        Laufen(*fenster, 3000);
        if (state.range(0) == 2) {
            form.Mci.MCI_Play(0, kMusik + "LagerbrandTalvoran.mid", 0);
            Laufen(*fenster, 1500);
        }
        spitze = SpitzeMb(false);
        form.Mci.MCI_Stop();
    }
    state.counters["peak_rss_mb"] = spitze;
}
BENCHMARK(BM_SpeicherBeimSpielen)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
