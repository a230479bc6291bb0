// The three input fields. Each shows its value, drops keys posted before it, polls for keys and
// returns with the key flag still set; the result is left in Ergebnis.
#include <algorithm>

#include "frame/frm_talvoran.h"
#include "platform/keymap.h"

namespace talvoran {

namespace {
// The character of a key code, as the fields compare it with their texts.
std::string ZeichenDerTaste(Integer code) {
    return std::string(1, static_cast<char>(static_cast<unsigned char>(code & 255)));
}
}  // namespace

void frmTalvoran::JA_NEIN_ABFRAGE(Flag& Vorgabe, Integer PosX, Integer PosY, Integer Groesse, Farbwert Farbe) {
    bool ja = Vorgabe == An;
    auto zeigen = [&] {
        Vorgabe = ja ? An : Aus;
        TEXT_AUSGABE(ja ? "  ja" : "nein", Groesse, PosX, PosY, Farbe);
    };
    zeigen();
    TasteGedrueckt = Aus;
    for (;;) {
        TASTE_ABWARTEN();
        if (TastenCode == plat::vk::Return) {
            Ergebnis = ja ? 1 : 2;
            return;
        }
        if (TastenCode == plat::vk::Escape) {
            Ergebnis = -1;
            return;
        }
        if (TastenCode == plat::vk::Up || TastenCode == plat::vk::Down) ja = !ja;
        else if (ZeichenDerTaste(TastenCode) == "J") ja = true;
        else if (ZeichenDerTaste(TastenCode) == "N") ja = false;
        zeigen();
        TasteGedrueckt = Aus;
    }
}

void frmTalvoran::AUSWAHL_EINGABE(const TextListe& Eintraege, Integer Erster, Integer Letzter, Integer PosX,
                                  Integer PosY, Integer Groesse, Farbwert Farbe, Long& Startposition,
                                  const TextListe& Tastenkuerzel) {
    auto leer = [&](long i) { return Eintraege(i).empty(); };
    auto zeigen = [&] { TEXT_AUSGABE(Eintraege(Ergebnis), Groesse, PosX, PosY, Farbe); };
    auto loeschen = [&] { TEXT_AUSGABE(Leerzeichen(Eintraege(Ergebnis).size()), Groesse, PosX, PosY, Farbe); };

    // Start at Startposition (at most Letzter), moving up past empty entries.
    Ergebnis = std::min<Long>(Startposition, Letzter);
    while (leer(Ergebnis) && Ergebnis < Letzter) ++Ergebnis;
    if (leer(Ergebnis)) {
        // Nothing to choose above the start: take the nearest entry below, and give up when the
        // list has none at all, rather than wait for ever.
        Long unten = Ergebnis;
        while (unten > Erster && leer(unten)) --unten;
        if (leer(unten)) {
            Ergebnis = -1;
            TasteGedrueckt = An;
            return;
        }
        Ergebnis = unten;
    }
    zeigen();
    TasteGedrueckt = Aus;

    const bool ersterBuchstabe = Tastenkuerzel(1) == "*";
    for (;;) {
        Fenster.WaitPoll();
        if (TasteGedrueckt != An) {
            // A pick posted by a click ends the field; a key in the same pass goes first.
            if (KlickTreffer != An) continue;
            const char* kuerzel = KlickSchiff > 0 ? "R" : KlickStern > 0 ? "L" : nullptr;
            if (!kuerzel) {
                KlickTreffer = Aus;
                continue;
            }
            // Decided now: a click during the print below may post a pick of its own.
            const Long eintrag = KlickSchiff > 0 ? 2 : 5;
            for (int j = Tastenkuerzel.Erster(); j <= Tastenkuerzel.Letzter(); ++j) {
                if (Tastenkuerzel(j) == kuerzel) {
                    loeschen();
                    Ergebnis = j;
                    zeigen();
                    break;
                }
            }
            Startposition = eintrag;
            TasteGedrueckt = An;
            KlickTreffer = Aus;
            return;
        }

        // Keys.
        if (TastenCode == plat::vk::Return) return;
        if (TastenCode == plat::vk::Escape) {
            Ergebnis = -1;
            return;
        }
        if (TastenCode == plat::vk::Up || TastenCode == plat::vk::Down) {
            // A key posted while the new entry is printed ends the field like Enter.
            loeschen();
            int schritt = TastenCode == plat::vk::Up ? 1 : -1;
            Long k = Ergebnis + schritt;
            while (k >= Erster && k <= Letzter && leer(k)) k += schritt;
            if (k >= Erster && k <= Letzter) Ergebnis = k;
            TasteGedrueckt = Aus;
            zeigen();
            if (TasteGedrueckt == An) return;
            continue;
        }
        const std::string zeichen = ZeichenDerTaste(TastenCode);
        if (ersterBuchstabe) {
            // The next entry, wrapping round, whose trimmed text starts with the key's character.
            Long k = Ergebnis;
            for (long n = 0; n <= long(Letzter) - Erster; ++n) {
                k = k >= Letzter ? Erster : k + 1;
                if (k == Ergebnis) break;
                std::string t = Trimmen(Eintraege(k));
                if (!t.empty() && std::string(1, char(Grossbuchstabe(static_cast<unsigned char>(t[0])))) == zeichen) {
                    loeschen();
                    Ergebnis = k;
                    zeigen();
                    break;
                }
            }
        } else {
            for (int j = Tastenkuerzel.Erster(); j <= Tastenkuerzel.Letzter(); ++j) {
                if (Tastenkuerzel(j) == zeichen) {
                    loeschen();
                    Ergebnis = j;
                    zeigen();
                    break;
                }
            }
        }
        // A key posted while a hot key's entry is printed is dropped.
        TasteGedrueckt = Aus;
    }
}

void frmTalvoran::ZAHL_EINGABE(Integer Minimum, Long Maximum, Integer PosX, Integer PosY, Integer Groesse,
                               Farbwert Farbe, Integer Stellen, Integer Vorgabe, Integer SchiffNr) {
    auto zeigen = [&] {
        // A value wider than its field is shown unpadded.
        TEXT_AUSGABE(RechtsBuendig(ZahlMitVorzeichenstelle(Ergebnis), std::size_t(std::max<int>(Stellen, 0))), Groesse,
                     PosX, PosY, Farbe);
    };
    auto imBereich = [&](long long v) { return v >= Minimum && v <= Maximum; };

    Ergebnis = Vorgabe > 0 ? Vorgabe : Minimum;
    bool ersteZiffer = true;
    zeigen();
    TasteGedrueckt = Aus;
    for (;;) {
        TASTE_ABWARTEN();

        const Integer code = TastenCode;
        if (code == plat::vk::Return) return;
        if (code == plat::vk::Escape) {
            Ergebnis = -1;
            return;
        }
        if (code == plat::vk::Up || code == plat::vk::Down) {
            if (code == plat::vk::Up && Ergebnis < Maximum) ++Ergebnis;
            if (code == plat::vk::Down && Ergebnis > Minimum) --Ergebnis;
            ersteZiffer = true;
            TasteGedrueckt = Aus;
            zeigen();
        } else if (code >= '0' && code <= '9') {
            int d = code - '0';
            long long neu = ersteZiffer ? d : (long long)Ergebnis * 10 + d;
            if (imBereich(neu)) {
                Ergebnis = Long(neu);
                zeigen();
                ersteZiffer = false;
            }
            // A key posted while the digit is printed is dropped.
            TasteGedrueckt = Aus;
        } else if (code == plat::vk::Space) {
            TasteGedrueckt = Aus;
            Ergebnis = 0;
            zeigen();
        } else if (code == plat::vk::Back) {
            Ergebnis = Long(Ganzzahl(Ergebnis / 10.0));
            TasteGedrueckt = Aus;
            zeigen();
        } else if (ZeichenDerTaste(code) == "M" && SchiffNr > 0) {
            Ergebnis = Kauflimit(SchiffNr);
            TasteGedrueckt = Aus;
            zeigen();
        } else {
            TasteGedrueckt = Aus;
        }
        // A key posted while the value was shown after a cleared flag ends the field like Enter.
        if (TasteGedrueckt == An) return;
    }
}

// The most tons the player can buy at the ship's planet: the whole tons in stock, no more than
// the free hold and no more than the cash pays for. Never negative.
Long frmTalvoran::Kauflimit(Integer SchiffNr) const {
    if (!Schiffe.Gueltig(SchiffNr)) return 0;
    const Schiff& s = Schiffe(SchiffNr);
    if (!Sterne.Gueltig(s.ZielStern)) return 0;
    const Stern& p = Sterne(s.ZielStern);
    long long t = Ganzzahl(p.Bestand / 100.0);
    if (s.Beladung + t > s.Laderaum) t = s.Laderaum - s.Beladung;
    const long long geld = Geld(AktuellerSpieler);
    if (p.Preis != 0 && geld < (long long)p.Preis * t) t = Ganzzahl(double(geld) / p.Preis);
    return Long(std::max<long long>(t, 0));
}

}  // namespace talvoran
