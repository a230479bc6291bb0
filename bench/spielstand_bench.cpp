// Saving and loading the largest game: 400 star systems, six players, a busy fleet. The save is
// the bytes and the file written beside the old one and renamed; the load reads the file, checks
// it and puts it into the game.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "frame/spielstand_datei.h"
#include "platform/headless.h"

namespace {

namespace fs = std::filesystem;
using namespace talvoran;

struct GrossesSpiel {
    std::unique_ptr<plat::HeadlessPlatform> fenster;
    std::unique_ptr<frmTalvoran> form;
    fs::path datei;

    GrossesSpiel() {
        plat::HeadlessOptions o;
        o.programDir = TALVORAN_PROGRAM_DIR;
        o.hasSeed = true;
        o.seed = 400;
        fenster = plat::CreateHeadlessPlatform(o);
        form = std::make_unique<frmTalvoran>(*fenster);
        frmTalvoran& f = *form;
        f.Randomize();
        f.VORBELEGUNG_VARIABLEN();
        f.AnzahlSpieler = 6;
        f.Nachfrage = 2;
        f.SternAnzahl10 = 4000;
        f.STERNE_NEU();
        for (int p = 1; p <= 6; ++p) {
            f.SpielerName(p) = "Spieler" + std::to_string(p);
            f.Rang(p) = 1;
            f.Geld(p) = 50000;
        }
        // Half the ship table in use, every planet explored.
        for (int n = 1; n <= 500; ++n) {
            Schiff& s = f.Schiffe(n);
            s.Besitzer = Integer(n % 7 + 1);
            s.TypName = s.Besitzer == BesitzerPiraten ? "Kreuzer    " : f.SchiffTypName(n % 6 + 1);
            s.TypKuerzel = "SST ";
            s.ZielStern = Integer(11 + n * 7 % 4000);
            s.Ladung(n % 20 + 1) = Integer(n % 50);
        }
        f.AnzahlSchiffe = 500;
        for (int n = 11; n <= 4010; ++n) f.Sterne(n).Produktion = Integer(n % 300 + 1);
        datei = fs::temp_directory_path() / "talvoran-bench" / "Daten" / "Gross.tvr";
        fs::create_directories(datei.parent_path());
    }
};

GrossesSpiel& Spiel() {
    static GrossesSpiel spiel;
    return spiel;
}

void SpielstandSichern400(benchmark::State& state) {
    GrossesSpiel& g = Spiel();
    std::size_t groesse = 0;
    for (auto _ : state) {
        const std::string bytes = SpielstandBytes(*g.form);
        groesse = bytes.size();
        if (!DateiSicherSchreiben(g.datei, bytes)) state.SkipWithError("could not write the file");
    }
    state.counters["file_bytes"] = double(groesse);
}
BENCHMARK(SpielstandSichern400)->Unit(benchmark::kMicrosecond);

// The bytes alone, without the disk.
void SpielstandBytes400(benchmark::State& state) {
    GrossesSpiel& g = Spiel();
    for (auto _ : state) benchmark::DoNotOptimize(SpielstandBytes(*g.form));
}
BENCHMARK(SpielstandBytes400)->Unit(benchmark::kMicrosecond);

void SpielstandLaden400(benchmark::State& state) {
    GrossesSpiel& g = Spiel();
    DateiSicherSchreiben(g.datei, SpielstandBytes(*g.form));
    for (auto _ : state) {
        const auto bytes = DateiLesen(g.datei);
        std::string grund = "unreadable";
        const auto stand = bytes ? SpielstandLesen(*bytes, &grund) : nullptr;
        if (!stand) {
            state.SkipWithError(("the file did not load: " + grund).c_str());
            break;
        }
        SpielstandUebernehmen(*stand, *g.form);
    }
    state.counters["file_bytes"] = double(fs::file_size(g.datei));
}
BENCHMARK(SpielstandLaden400)->Unit(benchmark::kMicrosecond);

// Reading and checking alone, as the load does before anything reaches the game.
void SpielstandLesen400(benchmark::State& state) {
    GrossesSpiel& g = Spiel();
    const std::string bytes = SpielstandBytes(*g.form);
    for (auto _ : state) benchmark::DoNotOptimize(SpielstandLesen(bytes));
}
BENCHMARK(SpielstandLesen400)->Unit(benchmark::kMicrosecond);

}  // namespace
