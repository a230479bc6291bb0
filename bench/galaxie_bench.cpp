// How long a new game's galaxy takes: STERNE_NEU for the largest galaxy, file reading included.
#include <benchmark/benchmark.h>

#include "frame/frm_talvoran.h"
#include "platform/headless.h"

namespace {

void SterneNeu400(benchmark::State& state) {
    plat::HeadlessOptions o;
    o.programDir = TALVORAN_PROGRAM_DIR;
    auto fenster = plat::CreateHeadlessPlatform(o);
    talvoran::frmTalvoran form(*fenster);
    form.SternAnzahl10 = 4000;
    std::uint32_t saat = 0;
    for (auto _ : state) {
        form.Zufallsgenerator.Saeen(++saat);
        form.STERNE_NEU();
        benchmark::DoNotOptimize(form.Sterne(4001).X);
    }
}
BENCHMARK(SterneNeu400)->Unit(benchmark::kMicrosecond);

}  // namespace
