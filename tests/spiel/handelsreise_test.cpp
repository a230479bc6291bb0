// The road of one trade through the menus: a freighter flies out, buys, flies home, unloads, and
// the goods are sold on the home market.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/spiel.h"

namespace talvoran::test {
namespace {

std::string Skript(const std::string& name) {
    std::ifstream in(std::string(TALVORAN_TEST_DIR) + "/spiel/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Handelsreise, GoodsBoughtOutThereAreSoldAtHome) {
    TestSpiel t(Skript("handelsreise.txt"), 7);
    ASSERT_EQ(t.Laufen().exitCode, 0);
    const frmTalvoran& f = t.f();
    const Schiff& frachter = f.Schiffe(1);
    EXPECT_EQ(frachter.ZielStern, SolIII) << "home again";
    EXPECT_EQ(frachter.Zustand, ZustandGelandet);
    EXPECT_EQ(frachter.Beladung, 0) << "unloaded into the warehouse on landing";
    EXPECT_EQ(f.Lager(1, 1), 0) << "and sold from there";
    EXPECT_EQ(f.Statistik(1, 1), 8) << "8 t of Getreide sold";
    EXPECT_NE(f.AltPreis(1), -1) << "the first sale puts the goods on the market board";
    EXPECT_EQ(f.Jahr, 2022);
    bool tafel = false;
    for (const std::string& z : t.fenster->Log()) tafel |= z == "12 515 38 FFFF00 Getreide";
    EXPECT_TRUE(tafel);
}

}  // namespace
}  // namespace talvoran::test
