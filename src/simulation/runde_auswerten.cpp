// One round, one year: the save hook, the year, the news queue, the home market, credit, the
// planets' production, the ship steps and, when no skipped year follows, the market board and the
// year's tune.
#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

// Lowest and highest home-market price per ton of goods 1..20.
struct Preisgrenze {
    int unten, oben;
};
constexpr Preisgrenze Preisgrenzen[20] = {
    {0, 30},   {5, 35},   {8, 38},   {12, 52},  {18, 68},  {23, 80},  {28, 85},  {35, 110}, {40, 115},  {45, 130},
    {50, 135}, {55, 140}, {60, 155}, {70, 165}, {80, 190}, {85, 195}, {90, 210}, {95, 225}, {100, 230}, {100, 245},
};

// The year's tune by JahresMusik (MusikNr), beside the program.
const char* const JahresMusikDatei[6] = {
    "",
    "Musik/MeteorTalvoran.mid",
    "Musik/LagerbrandTalvoran.mid",
    "Musik/ErnennungTalvoran.mid",
    "Musik/OrdenTalvoran.mid",
    "Musik/DTWTalvoran.mid",
};

}  // namespace

void frmTalvoran::RUNDE_AUSWERTEN() {
    // A lone player's spacedock slots count towards the statistics every year.
    if (AnzahlSpieler == 1) {
        const Long werftplaetze = Erfindung(ErfindungSpacedocks, 1) == An ? 7 : 5;
        Addieren(Statistik(WerftKapazitaet, EinzelspielerSpalte), werftplaetze);
    }

    // Last year's tune ends before anything else happens.
    Mci.MCI_Stop();

    // The save comes before the year advances: a game loaded from it runs this round again.
    if (SpeichernAmRundenende == An) {
        SPIEL_SICHERN();
        SpeichernAmRundenende = Aus;
    }

    // A new year, and as yet no tune for it.
    JahresMusik = MusikKeine;
    Addieren(Jahr, 1);
    TEXT_AUSGABE("RUNDE   " + ZahlText(Jahr), 15, 30, 50, Gelb);

    // The news of the last round go; the colours stay, every new line sets its own.
    for (int i = 1; i <= MeldungAnzahl; ++i) {
        MeldungText(i).clear();
        MeldungStern(i) = -1;
    }
    MeldungAnzahl = 0;
    MeldungSeite = 1;

    // The year's events, rewards, research and the quest.
    JAHRESABSCHLUSS();

    // Demand and prices of the goods on the board: two draws each, the first taken whether or
    // not the demand may grow.
    for (int g = 1; g <= 20; ++g) {
        if (AltPreis(g) <= -1) continue;
        const Single r1 = Rnd();
        if (r1 < 0.9f && Bedarf(g) < 450) Bedarf(g) = Integer(Bedarf(g) + 10 * Nachfrage);
        if (Bedarf(g) < -200) Bedarf(g) = -200;
        AltPreis(g) = MarktPreis(g);
        const Single r2 = Rnd();
        const Single schwankung = r2 * 5.0f;
        MarktPreis(g) = Integer(Ganzzahl(double(Bedarf(g)) / 100) + MarktPreis(g) - 2 + Ganzzahl(double(schwankung)));
    }

    // Every goods, on the board or not.
    for (int g = 1; g <= 20; ++g) {
        const Preisgrenze& grenze = Preisgrenzen[g - 1];
        if (MarktPreis(g) < grenze.unten) MarktPreis(g) = Integer(grenze.unten);
        if (MarktPreis(g) > grenze.oben) MarktPreis(g) = Integer(grenze.oben);
    }

    // Half a percent repays the credit, one percent more is interest; both rounded up.
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        if (Kredit(p) <= 0) continue;
        const Integer K = Kredit(p);
        const long long a = Ganzzahl(K * 0.005 + 0.999);
        const long long b = Ganzzahl(K * 0.01 + 0.999);
        Addieren(Geld(p), -a - b);
        Kredit(p) = Integer(K - a);
    }

    // A planet reports when its stock has just passed a multiple of 10 t.
    for (int s = 10; s <= SternAnzahl10 + 10; ++s) {
        Stern& stern = Sterne(s);
        Addieren(stern.Bestand, stern.Produktion);
        if (stern.Bestand > 9500) stern.Bestand = 9500;
        if (ProduktionAn == An && stern.Bestand > 900 &&
            Ganzzahl(double(stern.Bestand - stern.Produktion) / 1000) < Ganzzahl(double(stern.Bestand) / 1000)) {
            MELDUNG_ANHAENGEN(PlanetenName(s) + " meldet " + ZahlText(Ganzzahl(double(stern.Bestand) / 100)) + "t " +
                                  WarenName(stern.Ware),
                              Weiss, s);
        }
    }

    // The ship steps.
    KAMPF_AUSWERTEN();
    SCHIFFE_BEWEGEN();
    NACH_DER_SCHIFFSSCHLEIFE();

    // A year without news says so.
    if (MeldungAnzahl == 0) {
        MeldungAnzahl = 1;
        MeldungText(1) = "    -- keine aktuellen Meldungen --    ";
        MeldungFarbe(1) = Rot;
    }
    MeldungSeite = 1;

    // Skipped years neither redraw the board nor play their tune.
    if (AussetzenJahre != 0) {
        JahresMusik = MusikKeine;
        return;
    }

    // The market board: goods 1 to 10 in the left column, 11 to 20 in the right one.
    KastenFuellen(502, 30, 998, 228, Schwarz);
    for (int g = 1; g <= 20; ++g) {
        if (AltPreis(g) <= -1) continue;
        MARKTZEILE_ZEICHNEN(Integer(g));
    }

    // The tune plays once; a sound switched off drops it.
    if (SoundAn == Aus) JahresMusik = MusikKeine;
    DoEvents();
    if (JahresMusik >= MusikMeteor && JahresMusik <= MusikDTW)
        Mci.MCI_Play(Long(Fenster.WindowHandle()), ProgrammOrdner() + JahresMusikDatei[JahresMusik], 0);
    JahresMusik = MusikKeine;
}

}  // namespace talvoran
