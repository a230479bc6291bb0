// Saved states for the tests: a small game of two players (the state of the fixture
// tests/frame/daten/zwei_spieler.hex) and a rich game whose every part a file holds.
#pragma once

#include "support/spiel.h"

namespace talvoran::test {

// The state of the fixture zwei_spieler.hex, set on a fresh window.
inline void ZweiSpielerStand(frmTalvoran& f) {
    // Only the fields named below are set, with no reset first, so on a used form the others would
    // keep their old values. The fractions here and in ReicherStand (0.5, 12.5, 17.25, 0.375) are
    // exact in binary, so they can be compared for equality.
    f.Startzufall = 0.5f;
    f.Jahr = 2017;
    f.Nachfrage = 2;
    f.Zeitlimit = An;
    f.AnzahlSpieler = 2;
    f.SpielerName(1) = "A";
    f.SpielerName(2) = "Bert";
    f.SpielerName(7) = "Piraten";
    f.Lager(1, 1) = 5;
    // Goods come first, then the player. Stock can be below zero, as can money, demand and
    // remaining research further down, so these fields need a signed type.
    f.Lager(20, 1) = -2;
    f.Lager(3, 2) = 300;
    f.Geld(1) = -1500;
    f.Geld(2) = 70000;
    f.Rang(1) = 3;
    f.Rang(2) = 1;
    f.Orden(2) = OrdenSilber;
    f.Kredit(1) = 10000;
    // Counts records 1 to 7, though only 1 and 2 are filled here; 3 to 7 stay as the form holds
    // them.
    f.AnzahlSchiffe = 7;

    Schiff& s1 = f.Schiffe(1);
    s1.Zustand = ZustandUnterwegs;
    s1.Bewaffnung = 2;
    s1.Treibstoff = 12.5f;
    s1.TankGroesse = 30;
    s1.Schaden = 15;
    s1.TypName = "Frachter   ";
    s1.TypKuerzel = "SST ";
    s1.Ladung(1) = 7;
    s1.Ladung(LadungTank) = 20;
    s1.Ladung(LadungPortal) = 1;
    // Matches the goods alone, the 7 in slot 1; the 20 in the tank and the portal are not added.
    s1.Beladung = 7;
    s1.Laderaum = 50;
    s1.ZielStern = 25;
    // The minus sign is part of the value. The teleporting ship 16 of ReicherStand also has a
    // negated origin, while its ship 2 flies from plain SolIII.
    s1.HerkunftStern = -SolIII;
    s1.Restdauer = 4;
    s1.Besitzer = 1;
    s1.SuperspritAktiv = An;

    Schiff& s2 = f.Schiffe(2);
    s2.Zustand = ZustandWerftBau;
    s2.TypName = "Großfrachter"_a;
    s2.TypKuerzel = "XXL ";
    s2.ZielStern = SolIII;
    s2.Restdauer = 6;
    s2.Besitzer = 2;

    Schiff& hq = f.Schiffe(Piratenhauptquartier);
    hq.Schaden = 40;
    hq.ZielStern = 57;
    hq.Besitzer = BesitzerPiraten;

    // Ten times the 50 systems. Planet records start at 11 and so end at 510; the loop below
    // begins at 12 because planet 11 gets its own goods further down.
    f.SternAnzahl10 = 500;
    f.Sterne(SolIII).Name = "Sol ";
    // Every planet of the galaxy has its goods.
    for (int n = 12; n <= 510; ++n) f.Sterne(n).Ware = 1;
    Stern& a = f.Sterne(11);
    a.Name = "Aldebaran ";
    a.Orbit = -2;
    a.X = 100;
    a.Y = -50;
    a.Bestand = 9500;
    a.Produktion = 250;
    a.Ware = 12;
    a.Preis = 95;
    a.Portal = An;

    f.MarktPreis(1) = 10;
    f.MarktPreis(20) = 170;
    // -1 marks goods not yet on the market board; the first sale replaces it.
    for (int g = 1; g <= 20; ++g) f.AltPreis(g) = -1;
    f.Bedarf(5) = -200;
    // Slot 1 of player 2 holds ship 2, so it has to agree with that ship's owner and shipyard
    // state above.
    f.Werftliste(1, 2) = 2;
    f.DTWOrt(1) = 101;
    f.DTWOrt(5) = 4010;
    f.DTWStufe = 1;
    const Integer jahre[5] = {19, 17, 5, 20, 15};
    for (int e = 1; e <= 5; ++e) f.EreignisJahre(e) = jahre[e - 1];
    f.Statistik(PiratenBesiegt, 1) = 3;
    f.Statistik(1, 2) = 123456;
    f.ForschungRest(1) = 8000;
    f.ForschungRest(2) = -5;
    f.Erfindung(ErfindungSpacedocks, 1) = An;
    f.Erfindung(MillionaerGemeldet, 2) = An;
    f.ErfindungKosten(1) = 8000;
    // Like the 123456 above, too large for 16 bits, so a narrower field would lose part of it.
    f.ErfindungKosten(ErfindungPortal) = 1399999;
}

// A game of three players some forty years on: ships in every state, a coupled station, attacks,
// a teleport, a freed record, the traders and the headquarters, portals, statistics, inventions.
inline void ReicherStand(frmTalvoran& f) {
    // The defaults come first so that the values below are laid over them. The galaxy's size is
    // set before STERNE_NEU runs, and single planets are changed only after it.
    f.VORBELEGUNG_VARIABLEN();
    f.AnzahlSpieler = 3;
    f.SternAnzahl10 = 500;
    f.STERNE_NEU();
    f.Jahr = 2043;
    f.Nachfrage = 3;
    f.Zeitlimit = An;
    const std::string namen[3] = {"A", "Bert", "Jürgen"_a};
    for (int p = 1; p <= 3; ++p) {
        f.SpielerName(p) = namen[p - 1];
        f.Geld(p) = p == 2 ? -4321 : 250000 * p;
        f.Kredit(p) = Integer(p == 3 ? 10000 : 500 * p);
        f.Rang(p) = Integer(p == 1 ? 9 : p + 2);
        f.Orden(p) = Integer(p == 1 ? OrdenSen : p - 2);
        // Each pair of goods and player gets its own number, so swapped indices show: (2, 1) gives
        // 15, (1, 2) gives 9. The statistics work the same way, with 3002 for row 3 of player 2.
        for (int g = 1; g <= 20; ++g) f.Lager(g, p) = Integer(g * 7 + p);
        for (int z = 1; z <= 21; ++z) f.Statistik(z, p) = z * 1000 + p;
        f.ForschungRest(p) = p == 3 ? -250 : 9000 + p;
    }
    f.Erfindung(ErfindungSpacedocks, 1) = An;
    f.Erfindung(ErfindungPortal, 1) = An;
    f.Erfindung(ErfindungSupersprit, 2) = An;
    f.Erfindung(MillionaerGemeldet, 1) = An;

    // Fills the fields the ships share and returns the record itself, so callers can override the
    // full tank or the place at SolIII. It neither clears the record nor counts the ship;
    // AnzahlSchiffe is set once at the end.
    auto schiff = [&](int n, Integer besitzer, Integer zustand, const char* name, const char* kuerzel) -> Schiff& {
        Schiff& s = f.Schiffe(n);
        s.Besitzer = besitzer;
        s.Zustand = zustand;
        s.TypName = Ansi(name);
        s.TypKuerzel = kuerzel;
        s.TankGroesse = 30;
        s.Treibstoff = 30;
        s.ZielStern = SolIII;
        return s;
    };
    Schiff& gelandet = schiff(1, 1, ZustandGelandet, "Frachter   ", "SST ");
    gelandet.Ladung(4) = 30;
    gelandet.Beladung = 30;
    gelandet.Laderaum = 50;
    Schiff& reist = schiff(2, 2, ZustandUnterwegs, "Tanker      ", "TST ");
    reist.ZielStern = 57;
    reist.HerkunftStern = SolIII;
    reist.Restdauer = 5;
    reist.Treibstoff = 17.25f;
    reist.Ladung(LadungTank) = 120;
    Schiff& greift = schiff(3, 3, ZustandAngriff, "Kreuzer     ", "FSS ");
    // The target is one of the pirates made in the loop below; the link runs one way, as ship 9
    // gets no partner.
    greift.Partner = 9;
    greift.Bewaffnung = 14;
    Schiff& station = schiff(4, 1, ZustandGekoppelt, "Raumstation ", "TSR ");
    Schiff& frachter = schiff(5, 1, ZustandGelandet, "Frachter   ", "SST ");
    // Coupling is entered on both sides: 4 names 5 and 5 names 4, though only the station has the
    // coupled state.
    station.Partner = 5;
    frachter.Partner = 4;
    station.Ladung(LadungGeraete) = 3;
    for (int n = 6; n <= 10; ++n) {
        Schiff& pirat = schiff(n, BesitzerPiraten, ZustandGelandet, "Kreuzer    ", "FSS ");
        pirat.Bewaffnung = Integer(n);
        // The first planet of system n: ship 6 is at 61, ship 10 at 101.
        pirat.ZielStern = Integer(10 * n + 1);
        pirat.TankGroesse = 0;
        pirat.Treibstoff = 0;
    }
    // Ships 11 to 15 take the states -1 to -5. The owner 1 + j % 3 runs 2, 3, 1, 2, 3, and the
    // same expression picks the shipyard list, so ship and list agree.
    for (int j = 1; j <= 5; ++j) {
        const int n = 10 + j;
        Schiff& werft = schiff(n, Integer(1 + j % 3), Integer(-j), "Scout       ", " XS ");
        werft.Restdauer = Integer(j + 1);
        f.Werftliste(j, 1 + j % 3) = Integer(n);
    }
    f.Werftliste(6, 1) = 15;  // the seventh slots come with the spacedocks invention
    Schiff& teleport = schiff(16, 2, ZustandUnterwegs, "Scout       ", " XS ");
    teleport.ZielStern = 503;
    teleport.HerkunftStern = -23;
    teleport.Restdauer = 1;
    teleport.SuperspritAktiv = An;
    teleport.Ladung(LadungSupersprit) = 12;
    teleport.Treibstoff = 0.375f;
    Schiff& angriffHq = schiff(17, 3, ZustandAngriff, "Kreuzer     ", "FSS ");
    angriffHq.Partner = Piratenhauptquartier;
    // A destroyed ship's record: free, with what freeing leaves behind.
    Schiff& frei = f.Schiffe(18);
    frei.Ladung(3) = 4;
    frei.ZielStern = 44;
    frei.Schaden = 100;
    Schiff& gross = schiff(19, 1, ZustandGelandet, "Großfrachter", "XXL ");
    gross.Ladung(LadungPortal) = 1;
    gross.Ladung(LadungGeraete) = 5;
    gross.Ladung(LadungReparaturset) = 1;
    gross.Laderaum = 400;
    // The highest number in use, not the number of living ships: the freed record 18 lies inside
    // the range, so loops up to 19 meet it.
    f.AnzahlSchiffe = 19;
    for (int h = ErsterHaendler; h <= LetzterHaendler; ++h) {
        f.Schiffe(h).ZielStern = Integer(h - 900);
        f.Schiffe(h).Zustand = h % 2 ? ZustandUnterwegs : ZustandGelandet;
        f.Schiffe(h).Restdauer = Integer(h % 3);
    }
    f.Schiffe(Piratenhauptquartier).ZielStern = 123;
    f.Schiffe(Piratenhauptquartier).Schaden = 30;
    f.Schiffe(Piratenhauptquartier).Bewaffnung = 20;

    f.Sterne(57).Portal = An;
    f.Sterne(SolIII).Portal = An;
    f.Sterne(57).Produktion = 350;
    f.Sterne(57).Bestand = 9500;
    for (int g = 1; g <= 20; g += 3) {
        // The old price must be taken before the new one is raised, or both would be equal. Seven
        // goods (1, 4, ... 19) change, with demand from -160 for goods 1 to 560 for goods 19.
        f.AltPreis(g) = f.MarktPreis(g);
        f.MarktPreis(g) = Integer(f.MarktPreis(g) + 3);
        f.Bedarf(g) = Integer(-200 + 40 * g);
    }
    f.DTWOrt(1) = 0;
    f.DTWOrt(2) = 0;
    f.DTWOrt(3) = 0;
    f.DTWStufe = 3;
    f.EreignisJahre(EreignisSteuer) = 2;

    // Not saved: these must come back at their start or reset values.
    f.AussetzenJahre = 3;
    f.AktuellerSpieler = 2;
    f.SchiffCursor = 4;
}

}  // namespace talvoran::test
