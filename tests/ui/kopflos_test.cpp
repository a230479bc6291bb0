// The headless runner's delivery of scripted input: an event without a time reaches the game the
// next time it waits for input, also right after a mouse pick.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

// A new game of one player with seed 7, at the first action menu.
std::string NeuesSpiel() {
    std::ifstream in(std::string(TALVORAN_TEST_DIR) + "/spiel/handelsreise.txt");
    std::string zeile, r;
    for (int i = 0; i < 14 && std::getline(in, zeile); ++i) r += zeile + "\n";
    return r;
}

// Player 1's ship 4 at SOL III behind the message panel's first row, the action menu at entry 1.
void SchiffInMeldungszeile(frmTalvoran& f) {
    SpielerEinsAmZug(f, 1);
    SpielerNamen(f, 1);
    f.Rang(1) = 1;
    for (int r = 11; r <= 30; ++r) f.Sterne(r).Ware = 1;
    f.Schiffe(4).Besitzer = 1;
    f.Schiffe(4).ZielStern = SolIII;
    f.Schiffe(4).TypKuerzel = "SST ";
    f.AnzahlSchiffe = 4;
    f.KlickZonen(1) = KlickZone{510, 255, 990, 275, 4, -1};
}

TEST(KopflosSkript, AKeyRightAfterAPickReachesTheShipOrders) {
    struct Fall {
        const char* was;
        std::string vorher;  // the script up to the pick
        std::function<void(frmTalvoran&)> stand;
    };
    const Fall faelle[] = {
        {"a fleet row of the status screen", NeuesSpiel() + "key S\nkey enter\nclick 600 290\n", nullptr},
        {"a message line of the main screen", "click 600 260\n", SchiffInMeldungszeile},
    };
    for (const Fall& fall : faelle) {
        auto lauf = [&](const std::string& danach) {
            TestSpiel t(fall.vorher + danach, 7);
            if (fall.stand) {
                fall.stand(t.f());
                t.Ausfuehren([&] { t.f().SPIELZUEGE(); });
            } else {
                EXPECT_EQ(t.Laufen().exitCode, 0) << fall.was;
            }
            return t.fenster->Log();
        };
        const auto ohneTaste = lauf("");
        const auto sofort = lauf("key down\n");
        const auto spaeter = lauf("wait 100\nkey down\n");
        EXPECT_EQ(sofort, spaeter) << fall.was << ": the key is taken as if it came later";
        EXPECT_NE(sofort, ohneTaste) << fall.was << ": the order menu took the key";
    }
}

}  // namespace
}  // namespace talvoran::test
