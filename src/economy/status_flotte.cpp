// The status screen: the fleet list of the player on turn in the message panel, with its filter
// words in the gap above the panel and its seven sortable columns. The mouse handler changes the
// filter and the sort while the list waits; the list notices by comparing them with what it drew.
// Paging past the last page leads to the statistics pages.
#include <algorithm>
#include <vector>

#include "frame/frm_talvoran.h"
#include "platform/keymap.h"

namespace talvoran {

namespace {

struct ListenEintrag {
    Integer Nr = 0;
    std::string Typ;  // the ship's four-character type code
};

constexpr int ZeilenJeSeite = 18;
constexpr int SpalteSchiff = 10;
constexpr int SpalteZiel = 11;
constexpr int SpalteEnt = 12;
constexpr int SpalteLdg = 13;
constexpr int SpalteLdr = 14;
constexpr int SpalteBew = 15;
const char* const Kopfzeile = "Schiff  Ziel         Ent Ldg Ldr Bew Sch";

// Where the ship is or goes; a ship in the spacedocks is at SOL III but shows the docks.
std::string ZielText(const frmTalvoran& f, const Schiff& s) {
    return s.Zustand < 0 ? std::string("in der Werft") : f.PlanetenName(s.ZielStern);
}

// Rounds left as "Ent" shows them, 0 standing for "---". A towed station has no journey of its
// own: it arrives with its freighter.
int RundenUebrig(const frmTalvoran& f, const Schiff& s) {
    if (s.Zustand == ZustandGekoppelt) {
        if (f.Schiffe.Gueltig(s.Partner) && f.Schiffe(s.Partner).Restdauer > 0) return f.Schiffe(s.Partner).Restdauer;
        return 0;
    }
    return s.Restdauer;
}

// The value of a number column; the type and target columns are not numbers.
int Spaltenwert(const frmTalvoran& f, const Schiff& s, Long spalte) {
    switch (spalte) {
        case SpalteEnt:
            return RundenUebrig(f, s);
        case SpalteLdg:
            return s.Beladung;
        case SpalteLdr:
            return s.Laderaum;
        case SpalteBew:
            return s.Bewaffnung;
        default:
            return s.Schaden;
    }
}

// A number in a field of n characters; a number too wide for it is written unpadded.
std::string Feld(long long wert, std::size_t n) {
    return RechtsBuendig(ZahlText(wert), n);
}

std::string Zeilentext(const frmTalvoran& f, const ListenEintrag& e) {
    const Schiff& s = f.Schiffe(e.Nr);
    std::string z = s.TypKuerzel.substr(0, 3) + Feld(e.Nr, 4) + " " + ZielText(f, s);
    // A long target is cut so that "Ent" always starts in column 22.
    z = LinksBuendig(z, 21).substr(0, 21);
    const int rest = RundenUebrig(f, s);
    z += rest == 0 ? std::string("---") : Feld(rest, 3);
    z += Feld(s.Beladung, 4) + Feld(s.Laderaum, 4) + Feld(s.Bewaffnung, 4) + Feld(s.Schaden, 4);
    return z;
}

Farbwert Zeilenfarbe(const std::string& typ) {
    if (typ == "SST ") return Cyan;
    if (typ == "TST ") return Blau;
    if (typ == "FSS ") return Rot;
    if (typ == " XS ") return Gelb;
    if (typ == "XXL ") return Gruen;
    return Weiss;  // "TSR "
}

// True when a must stand before b. Every order ends in the ship number, so it is total and the
// result does not depend on the order the entries had before.
bool KommtVor(const frmTalvoran& f, const ListenEintrag& a, const ListenEintrag& b, Long spalte, Long richtung,
              bool alle) {
    const bool nummerKleiner = a.Nr < b.Nr;
    if (spalte == SpalteSchiff) {
        if (richtung == 0) return nummerKleiner;
        if (richtung == 2 && !alle) return a.Nr > b.Nr;
        const std::string ta = Trimmen(a.Typ), tb = Trimmen(b.Typ);
        if (ta != tb) return richtung == 1 ? ta < tb : ta > tb;
        return nummerKleiner;
    }
    // Direction 1 ascends; 0 and 2 descend.
    const bool aufsteigend = richtung == 1;
    if (spalte == SpalteZiel) {
        // Compared by character code: std::string compares its bytes unsigned.
        const std::string za = ZielText(f, f.Schiffe(a.Nr)), zb = ZielText(f, f.Schiffe(b.Nr));
        if (za != zb) return aufsteigend ? za < zb : za > zb;
        return nummerKleiner;
    }
    const int wa = Spaltenwert(f, f.Schiffe(a.Nr), spalte), wb = Spaltenwert(f, f.Schiffe(b.Nr), spalte);
    if (wa != wb) return aufsteigend ? wa < wb : wa > wb;
    return nummerKleiner;
}

}  // namespace

void frmTalvoran::STATUS_ANZEIGEN() {
    const Integer p = AktuellerSpieler;

    // Building 1: the player's ships in record order, and one filter word per type owned.
    std::vector<ListenEintrag> liste;
    StatusZonen(1) = StatusZone{0, 0, 0, 0, "Alle"};
    int k = 1;
    for (int n = 1; n <= AnzahlSchiffe; ++n) {
        const Schiff& s = Schiffe(n);
        if (s.TypKuerzel.empty() || s.Besitzer != p) continue;
        liste.push_back(ListenEintrag{Integer(n), s.TypKuerzel});
        const std::string wort = Trimmen(s.TypKuerzel);
        bool bekannt = wort.empty();
        for (int i = 2; i <= k; ++i) bekannt = bekannt || StatusZonen(i).Beschriftung == wort;
        if (!bekannt && k < 9) StatusZonen(++k) = StatusZone{0, 0, 0, 0, wort};
    }
    // "Alle" stays first; the type words follow by character code.
    std::sort(StatusZonen.begin() + 1, StatusZonen.begin() + k,
              [](const StatusZone& a, const StatusZone& b) { return a.Beschriftung < b.Beschriftung; });
    // No filter word of an earlier call, perhaps another player's, may stay clickable.
    for (int i = k + 1; i <= 9; ++i) StatusZonen(i) = StatusZone{};

    // Building 2: the filter zones follow the words of the filter line at size 12.
    Flaeche().SetFontSize(12);
    std::string filterzeile = " Filter: ";
    Single x = 649;
    for (int i = 1; i <= k; ++i) {
        StatusZone& z = StatusZonen(i);
        z.X1 = x;
        z.X2 = x + Single(Textbreite(z.Beschriftung));
        z.Y1 = 232;
        z.Y2 = 247;
        x = z.X2 + Single(Textbreite(" "));
        filterzeile += z.Beschriftung + " ";
    }

    // Building 3: the header zones, one per word of the header at size 15.
    Flaeche().SetFontSize(15);
    const std::string kopf = Kopfzeile;
    x = 510;
    int zone = SpalteSchiff;
    for (std::size_t i = 0; i < kopf.size();) {
        if (kopf[i] == ' ') {
            x += Single(Textbreite(" "));
            ++i;
            continue;
        }
        std::size_t ende = kopf.find(' ', i);
        if (ende == std::string::npos) ende = kopf.size();
        const std::string wort = kopf.substr(i, ende - i);
        const Single breite = Single(Textbreite(wort));
        StatusZonen(zone++) = StatusZone{x, 260, x + breite, 280, wort};
        x += breite;
        i = ende;
    }

    // Building 4. What the screen last drew; 0 is "nothing yet" and forces a redraw.
    StatusFilter = 1;
    if (StatusSpalte == SpalteSchiff) StatusSortierung = 0;
    Long gezeigtFilter = 0, gezeigtSpalte = 0, gezeigtSortierung = 0;
    long versatz = 0;
    long anzahl = long(liste.size());

    // Building 5.
    TEXT_AUSGABE("Zurückblättern mit PageUp"_a, 15, 50, 630, Weiss);
    TEXT_AUSGABE("Weiter mit beliebiger Taste", 15, 50, 660, Weiss);
    DoEvents();
    BildschirmName = "STATUS";

    // Leaving the list gives the gap above the message panel back its stars.
    auto verlassen = [&] {
        gezeigtFilter = 0;
        gezeigtSpalte = 0;
        KastenFuellen(502, 232, 998, 738, Schwarz);
        Linie(500, 240, 1000, 240, Magenta);
        TEXT_AUSGABE("* * * * * * * * * * * * * * *", 15, 570, 232, Magenta);
        BildschirmName = "UNKNOWN";
    };
    auto auswahlGeaendert = [&] {
        return StatusFilter != gezeigtFilter || StatusSpalte != gezeigtSpalte || StatusSortierung != gezeigtSortierung;
    };

    // Back from the statistics page the list opens on its last page, not on its first.
    bool seiteBehalten = false;
    for (;;) {
        // The filter. It is read once: a click during the prints is seen by the next poll.
        if (StatusFilter != gezeigtFilter) {
            const Long filter = StatusFilter;
            const StatusZone fz = StatusZonen(filter);
            KastenFuellen(502, 232, 998, 249, Schwarz);
            Linie(500, 240, 1000, 240, Magenta);
            TEXT_AUSGABE(filterzeile, 12, 560, 232, Magenta);
            TEXT_AUSGABE_MARKIERT(fz.Beschriftung, 12, Integer(fz.X1), Integer(fz.Y1), Dunkelgrau, Magenta);
            if (filter == 1) {
                anzahl = long(liste.size());
            } else {
                // The ships of the type move to the front; both groups keep their order.
                auto grenze = std::stable_partition(liste.begin(), liste.end(), [&](const ListenEintrag& e) {
                    return Trimmen(e.Typ) == fz.Beschriftung;
                });
                anzahl = long(grenze - liste.begin());
            }
            gezeigtFilter = filter;
            if (!seiteBehalten) versatz = 0;
            gezeigtSpalte = 0;
        }

        // The header and the sort.
        if (StatusSpalte != gezeigtSpalte || StatusSortierung != gezeigtSortierung) {
            const Long spalte = StatusSpalte, richtung = StatusSortierung;
            const StatusZone sz = StatusZonen(spalte);
            KastenFuellen(508, 252, 998, 283, Schwarz);
            TEXT_AUSGABE(Kopfzeile, 15, 510, 260, Rot);
            TEXT_AUSGABE_MARKIERT(sz.Beschriftung, 15, Integer(sz.X1), Integer(sz.Y1), Dunkelgrau, Rot);
            gezeigtSpalte = spalte;
            gezeigtSortierung = richtung;
            const bool alle = gezeigtFilter == 1;
            std::stable_sort(liste.begin(), liste.begin() + anzahl,
                             [&](const ListenEintrag& a, const ListenEintrag& b) {
                                 return KommtVor(*this, a, b, spalte, richtung, alle);
                             });
            if (!seiteBehalten) versatz = 0;
        }
        seiteBehalten = false;

        // The page, one click zone per row; the zones below the last row take no click.
        KastenFuellen(505, 285, 998, 738, Schwarz);
        int r = 1;
        for (; r <= ZeilenJeSeite && versatz + r <= anzahl; ++r) {
            const ListenEintrag& e = liste[std::size_t(versatz + r - 1)];
            const Integer y = Integer(260 + 25 * r);
            TEXT_AUSGABE(Zeilentext(*this, e), 15, 510, y, Zeilenfarbe(e.Typ));
            KlickZonen(r) = KlickZone{510, Single(y), 990, Single(y + 20), e.Nr, -1};
        }
        for (; r <= 20; ++r) {
            KlickZonen(r).Y1 = 0;
            KlickZonen(r).Y2 = 0;
            KlickZonen(r).SchiffNr = -1;
            KlickZonen(r).SternNr = -1;
        }

        // Wait for a key or a click on a filter word or a column.
        DoEvents();
        TasteGedrueckt = Aus;
        do {
            Fenster.WaitPoll();
        } while (TasteGedrueckt != An && !auswahlGeaendert());
        // A key posted together with a changed selection is dropped.
        if (auswahlGeaendert()) continue;

        if (TastenCode == plat::vk::Escape) {
            // Esc, or a click on a ship row, which posts Esc and leaves the pick to the action menu.
            verlassen();
            return;
        }
        if (TastenCode == plat::vk::Prior) {
            versatz = std::max(0L, versatz - ZeilenJeSeite);
            continue;
        }
        versatz += ZeilenJeSeite;
        if (versatz > anzahl) {
            verlassen();
            if (!STATUS_STATISTIK(anzahl)) return;
            versatz = anzahl == 0 ? 0 : (anzahl - 1) / ZeilenJeSeite * ZeilenJeSeite;
            BildschirmName = "STATUS";
            seiteBehalten = true;
        }
    }
}

}  // namespace talvoran
