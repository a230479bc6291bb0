// One round on the largest galaxy, 400 systems, with all 20 goods on the market board.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "frame/frm_talvoran.h"
#include "platform/headless.h"

namespace {

using namespace talvoran;

const char* const WarenNamen[20] = {"Getreide",    "Seidenstoffe", "G-Stahl",     "Gewürze",     "Fluritid",
                                    "Alkarkotica", "Damast",       "Silizium",    "Platinholz",  "Mirellen",
                                    "Fossilien",   "Griflinge",    "Sen-Wurzel",  "Antimaterie", "Zimol-Lampen",
                                    "Flopse",      "Histarin",     "Stellariten", "Diamitrin",   "Golgo-Pelze"};
const char* const Zahlen[10] = {"X", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};

struct Spiel {
    std::unique_ptr<plat::HeadlessPlatform> fenster;
    std::unique_ptr<frmTalvoran> form;

    Spiel() {
        plat::HeadlessOptions o;
        o.programDir = TALVORAN_PROGRAM_DIR;
        o.hasSeed = true;
        o.seed = 1;
        fenster = plat::CreateHeadlessPlatform(o);
        fenster->OpenFont();
        form = std::make_unique<frmTalvoran>(*fenster);
        frmTalvoran& f = *form;
        f.VORBELEGUNG_VARIABLEN();
        for (int g = 1; g <= 20; ++g) {
            f.WarenName(g) = Ansi(WarenNamen[g - 1]);
            f.MarktPreis(g) = Integer(10 * g);
            f.AltPreis(g) = f.MarktPreis(g);  // every goods has been sold once
        }
        for (int i = 0; i <= 9; ++i) f.RoemischeZahl(i) = Zahlen[i];
        for (int k = 1; k <= 5; ++k) f.EreignisJahre(k) = 30000;
        f.AnzahlSpieler = 2;
        f.Nachfrage = 2;
        f.SoundAn = An;
        f.ProduktionAn = An;
        f.SternAnzahl10 = 4000;
        f.Zufallsgenerator.Saeen(1);
        f.STERNE_NEU();
    }
};

// A galaxy as it is generated: no planet explored yet, so the round reports nothing.
void BM_RundeAuswerten(benchmark::State& state) {
    Spiel spiel;
    frmTalvoran& f = *spiel.form;
    for (auto _ : state) {
        f.RUNDE_AUSWERTEN();
        spiel.fenster->ClearLog();
    }
    benchmark::DoNotOptimize(f.MarktPreis(1));
}
BENCHMARK(BM_RundeAuswerten)->Unit(benchmark::kMicrosecond);

// A skipped year draws no board: the market, credit and production alone, besides the year's print.
void BM_RundeAuswertenAusgesetzt(benchmark::State& state) {
    Spiel spiel;
    frmTalvoran& f = *spiel.form;
    f.AussetzenJahre = 1;
    for (auto _ : state) {
        f.RUNDE_AUSWERTEN();
        spiel.fenster->ClearLog();
    }
    benchmark::DoNotOptimize(f.MarktPreis(1));
}
BENCHMARK(BM_RundeAuswertenAusgesetzt)->Unit(benchmark::kMicrosecond);

// Every planet explored and every one passing a multiple of 10 t: the queue fills to its 200 lines.
void BM_RundeAuswertenJederPlanetMeldet(benchmark::State& state) {
    Spiel spiel;
    frmTalvoran& f = *spiel.form;
    for (int s = 11; s <= f.SternAnzahl10 + 10; ++s) f.Sterne(s).Produktion = 100;
    for (auto _ : state) {
        state.PauseTiming();
        for (int s = 11; s <= f.SternAnzahl10 + 10; ++s) f.Sterne(s).Bestand = 950 + 1000 * (s % 9);
        spiel.fenster->ClearLog();
        state.ResumeTiming();
        f.RUNDE_AUSWERTEN();
    }
    state.counters["Meldungen"] = f.MeldungAnzahl;
}
BENCHMARK(BM_RundeAuswertenJederPlanetMeldet)->Unit(benchmark::kMicrosecond);

}  // namespace
