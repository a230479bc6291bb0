// The constant tables of the game and the reset of everything that starts afresh with each game.
// A new game and a load both run it; a load then overwrites what the file holds.
#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

// Int(Rnd * a) + b, exact for every draw: a 24-bit float times a below 2^29 fits a double.
long Wurf(frmTalvoran& f, long a, long b) {
    return long(Ganzzahl(double(f.Rnd()) * double(a))) + b;
}

}  // namespace

void frmTalvoran::VORBELEGUNG_VARIABLEN() {
    // Click state and the status screen's sort.
    KlickTreffer = Aus;
    KlickSchiff = -1;
    KlickStern = -1;
    KlickKarte = -1;
    StatusSpalte = 10;
    StatusSortierung = 0;

    // The spacedock jobs (20 characters), ship types (12; the freighter 11), ranks and goods.
    WerftAuftrag(1) = "Bauen               ";
    WerftAuftrag(2) = "Laderaum erweitern  ";
    WerftAuftrag(3) = "Bessere Bewaffnung  ";
    WerftAuftrag(4) = "Reparatur           ";
    WerftAuftrag(5) = "DTW-Filter-Einbau   ";

    SchiffTypName(1) = "Frachter   ";
    SchiffTypName(2) = "Tanker      ";
    SchiffTypName(3) = "Kreuzer     ";
    SchiffTypName(4) = "Scout       ";
    SchiffTypName(5) = "Raumstation ";
    SchiffTypName(6) = "Großfrachter"_a;
    SchiffTypKuerzel(1) = "SST";
    SchiffTypKuerzel(2) = "TST";
    SchiffTypKuerzel(3) = "FSS";
    SchiffTypKuerzel(4) = "XS";
    SchiffTypKuerzel(5) = "TSR";
    SchiffTypKuerzel(6) = "XXL";
    SchiffPreis(1) = 1000;
    SchiffPreis(2) = 900;
    SchiffPreis(3) = 750;
    SchiffPreis(4) = 400;
    SchiffPreis(5) = 2000;
    SchiffPreis(6) = 10000;

    RangTitel(1) = "Spieler";
    RangTitel(2) = "Handelstreiber";
    RangTitel(3) = "Kaufmann";
    RangTitel(4) = "Organisator";
    RangTitel(5) = "Handelsherr";
    RangTitel(6) = "Großherr"_a;
    RangTitel(7) = "Talvoran";
    RangTitel(8) = "Ultravoran";
    RangTitel(9) = "Gott";
    RangSchwelle(1) = 10000;
    RangSchwelle(2) = 30000;
    RangSchwelle(3) = 70000;
    RangSchwelle(4) = 120000;
    RangSchwelle(5) = 200000;
    RangSchwelle(6) = 300000;
    RangSchwelle(7) = 500000;
    RangSchwelle(8) = 1000000;
    RangSchwelle(9) = 3000000;

    struct Ware {
        const char* name;
        Integer preis;
    };
    static const Ware waren[20] = {
        {"Getreide", 10},    {"Seidenstoffe", 15}, {"G-Stahl", 18},      {"Gewürze", 22},      {"Fluritid", 38},
        {"Alkarkotica", 40}, {"Damast", 45},       {"Silizium", 60},     {"Platinholz", 65},   {"Mirellen", 80},
        {"Fossilien", 90},   {"Griflinge", 95},    {"Sen-Wurzel", 105},  {"Antimaterie", 115}, {"Zimol-Lampen", 130},
        {"Flopse", 135},     {"Histarin", 145},    {"Stellariten", 155}, {"Diamitrin", 160},   {"Golgo-Pelze", 170},
    };
    for (int g = 1; g <= 20; ++g) {
        WarenName(g) = Ansi(waren[g - 1].name);
        Grundpreis(g) = waren[g - 1].preis;
    }

    // The home market starts at the base prices, with no goods on the market board.
    for (int g = 1; g <= 20; ++g) {
        MarktPreis(g) = Grundpreis(g);
        Bedarf(g) = 0;
        AltPreis(g) = -1;
    }

    // The action menu (27 characters each), its hot keys, and the planet numerals.
    static const char* const menue[12] = {
        "Weiter zum nächsten Spieler", "Raumschiffe anweisen       ", "Spacedocks anfunken        ",
        "Waren verkaufen            ", "Liste der Sternensysteme   ", "Forschung finanzieren      ",
        "Kredit aufnehmen/abzahlen  ", "Status anzeigen            ", "Schiff verkaufen           ",
        "Aussetzen                  ", "Spiel sichern              ", "Spiel beenden              ",
    };
    static const char* const kuerzel[12] = {"W", "R", "D", "V", "L", "F", "K", "S", "U", "A", "I", "E"};
    for (int m = 1; m <= 12; ++m) {
        MenueTexte(m) = Ansi(menue[m - 1]);
        MenueKuerzel(m) = kuerzel[m - 1];
    }
    static const char* const roemisch[10] = {"X", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    for (int r = 0; r <= 9; ++r) RoemischeZahl(r) = roemisch[r];

    // The year, the pirates' name and their headquarters.
    Jahr = 2000;
    SpielerName(BesitzerPiraten) = "Piraten";
    Schiffe(Piratenhauptquartier).Besitzer = BesitzerPiraten;

    // The message queue holds only its placeholder line.
    MeldungAnzahl = 1;
    MeldungText(1) = "    -- keine aktuellen Meldungen --    ";
    MeldungFarbe(1) = Rot;

    // No save or quit is pending, and the quest starts over.
    SpeichernAmRundenende = Aus;
    BeendenNachSpeichern = Aus;
    DTWStufe = 0;

    // The event countdowns; the draws are part of the game, so their order is fixed.
    EreignisJahre(EreignisSteuer) = 19;
    EreignisJahre(EreignisHafengebuehr) = Integer(Wurf(*this, 7, 17));
    EreignisJahre(EreignisMeteorsturm) = Integer(Wurf(*this, 12, 5));
    EreignisJahre(EreignisLagerbrand) = Integer(Wurf(*this, 16, 5));
    EreignisJahre(EreignisStreik) = Integer(Wurf(*this, 11, 5));

    // The invention costs of this game, the same for every player; 12 to 15 are no inventions.
    static const long kosten[11][2] = {
        {20000, 8000},  {30000, 8000},   {50000, 10000}, {70000, 10000},   {100000, 15000},  {80000, 70000},
        {80000, 70000}, {130000, 70000}, {70000, 70000}, {400000, 200000}, {800000, 600000},
    };
    for (int n = 1; n <= 11; ++n) ErfindungKosten(n) = Long(Wurf(*this, kosten[n - 1][0], kosten[n - 1][1]));

    // Every player starts saving for the cheapest of the first five inventions.
    ForschungRest(1) = ErfindungKosten(1);
    for (int n = 2; n <= 5; ++n)
        if (ErfindungKosten(n) < ForschungRest(1)) ForschungRest(1) = ErfindungKosten(n);
    for (int p = 2; p <= AnzahlSpieler; ++p) ForschungRest(p) = ForschungRest(1);
}

}  // namespace talvoran
