// The whole intro on the headless backend: real time per run, and the virtual time it covers.
#include <benchmark/benchmark.h>

#include "frame/frm_talvoran.h"
#include "platform/headless.h"
#include "ui/kopflos.h"

namespace {

void BM_IntroKopflos(benchmark::State& state) {
    std::uint64_t virtuell = 0;
    for (auto _ : state) {
        plat::HeadlessOptions o;
        o.programDir = TALVORAN_PROGRAM_DIR;
        o.hasSeed = true;
        auto fenster = plat::CreateHeadlessPlatform(o);
        fenster->OpenFont();
        talvoran::frmTalvoran form(*fenster);
        auto ergebnis = talvoran::KopflosLaufen(*fenster, form);
        benchmark::DoNotOptimize(ergebnis.exitCode);
        virtuell = fenster->NowMs();
    }
    state.counters["virtual_ms"] = double(virtuell);
}
BENCHMARK(BM_IntroKopflos)->Unit(benchmark::kMillisecond);

}  // namespace
