// Selling goods from the warehouse at SOL III on the home market, and the row of the market board
// that both the sale and the round draw.
#include <cstdint>

#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

// How far the demand falls per ton sold, by goods number: the dearer the goods, the steeper.
int BedarfProTonne(int g) {
    if (g <= 2) return 10;
    if (g <= 4) return 13;
    if (g <= 8) return 15;
    if (g <= 13) return 18;
    return 20;
}

}  // namespace

void frmTalvoran::WAREN_VERKAUFEN() {
    const int p = AktuellerSpieler;

    // Only goods in stock get an entry; the field skips the empty ones.
    Tabelle<std::string, 1, 20> eintraege;
    int niedrigste = 0, hoechste = 0;
    for (int g = 1; g <= 20; ++g) {
        if (Lager(g, p) <= 0) continue;
        eintraege(g) = WarenName(g);
        if (niedrigste == 0) niedrigste = g;
        hoechste = g;
    }

    // An empty warehouse has nothing to sell.
    if (niedrigste == 0) {
        TEXT_AUSGABE("Keine Waren auf Lager!", 15, 50, 630, Weiss);
        DoEvents();
        Pause(1000);
        return;
    }

    // The goods to sell.
    TEXT_AUSGABE("Ware: ", 15, 50, 630, Weiss);
    Long start = niedrigste;
    AUSWAHL_EINGABE(eintraege, Integer(niedrigste), Integer(hoechste), 120, 630, 15, Weiss, start, BuchstabenKuerzel);
    if (Ergebnis == -1) return;

    // The field opens on the whole stock, so Enter alone sells everything.
    const int g = Ergebnis;
    TEXT_AUSGABE("Menge: ", 15, 50, 660, Weiss);
    ZAHL_EINGABE(0, Lager(g, p), 200, 660, 15, Weiss, 5, Lager(g, p), 0);
    const Long t = Ergebnis;
    if (t < 1) return;

    // The first sale of a goods puts it on the market board; from the next round on its price moves.
    const bool ersterVerkauf = AltPreis(g) == -1;
    if (ersterVerkauf) AltPreis(g) = MarktPreis(g);

    // The tons leave the warehouse and count towards the goods' statistics.
    Lager(g, p) = Integer(Lager(g, p) - t);
    Addieren(Statistik(g, p), t);

    // A large sale floods the market at once.
    if (t > 66) {
        Bedarf(g) = -200;
    } else {
        Bedarf(g) = Integer(Bedarf(g) - BedarfProTonne(g) * t);
        if (Bedarf(g) < -200) Bedarf(g) = -200;
    }

    // Advertising: one draw for the whole sale, 5 to 10 SD above the market price per ton.
    Long preisProTonne = MarktPreis(g);
    if (Erfindung(ErfindungWerbung, p) == An) {
        const long long r = Ganzzahl(double(Rnd() * 6.0f));
        preisProTonne = Long(MarktPreis(g) + 5 + r);
    }
    const Long erloes = preisProTonne * t;
    Addieren(Geld(p), erloes);
    if (AnzahlSpieler == 1) Addieren(Statistik(Gesamterloes, EinzelspielerSpalte), erloes);

    // The price line on every sale. A first sale also puts the goods' picture and name on the
    // board; nothing is printed between, so they are drawn here with the line, as the round draws them.
    MARKTZEILE_ZEICHNEN(Integer(g), !ersterVerkauf);
    DoEvents();
}

// Goods 1 to 10 stand in the left column of the board, 11 to 20 in the right one.
void frmTalvoran::MARKTZEILE_ZEICHNEN(Integer WarenNr, bool NurPreiszeile) {
    const int g = WarenNr;
    const int c = g / 11;
    const int y = 20 + 18 * g - 180 * c;
    if (!NurPreiszeile) {
        BildKopieren(WarenName(g), 505 + 247 * c, y);
        TEXT_AUSGABE(WarenName(g), 12, Integer(515 + 247 * c), Integer(y), Gelb);
    }
    TEXT_AUSGABE(RechtsBuendig(ZahlText(MarktPreis(g)), 3) + " (<-" + RechtsBuendig(ZahlText(AltPreis(g)), 3) + ")", 12,
                 Integer(640 + 247 * c), Integer(y), Gelb);
}

}  // namespace talvoran
