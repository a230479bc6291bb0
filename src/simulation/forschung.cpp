// Inventions paid for by research money, and the discovery quest: each is announced on the message
// panel and waits for a key.
#include <vector>

#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

// The cheapest invention the player does not own yet; among equal prices the lower number. When
// the result is owned, the player owns all eleven.
int GuenstigsteErfindung(const frmTalvoran& f, int p) {
    auto besessen = [&](int k) { return f.Erfindung(k, p) == An; };
    int c = 1;
    for (int k = 2; k <= 11; ++k) {
        // A candidate that is owned gives way to the next number, owned or not; a free one gives
        // way only to a free one that is strictly cheaper. With 1 and 2 owned, prices of 500, 400
        // and 400 for 3, 4 and 5 and nothing cheaper after, c goes 1, 2, 3, 4 and stays at 4.
        if (besessen(c)) {
            c = k;
        } else if (!besessen(k) && f.ErfindungKosten(k) < f.ErfindungKosten(c)) {
            c = k;
        }
    }
    return c;
}

// One announcement line a row, as they stand on the panel.
// clang-format off
std::vector<std::string> Erfindungstext(int c, const std::string& name) {
    // The row breaks are set by hand and nothing here wraps, so a longer wording needs new rows.
    // Literals with umlauts or ß carry the _a suffix, the plain ones do not. Prices and capacities
    // are fixed words here and do not follow a change of the rules.
    switch (c) {
        case ErfindungLaderaum:
            return {"Die Forscher und Erfinder von " + name,
                    "haben eine Möglichkeit gefunden, den"_a,
                    "Lagerraum von Frachtern und Tankern bis",
                    "auf 120t zu erweitern. Die Spacedocks",
                    "können nun die Schiffe nachrüsten."_a};
        case ErfindungBrandschutz:
            return {"Die besten Ingenieure von " + name,
                    "haben einen wirksameren Brandschutz für"_a,
                    "ihr Lager auf SOL III entwickelt. Sie",
                    "garantieren Ihnen die Verhinderung von",
                    "über 60% aller Lagerbrände."_a};
        case ErfindungReparaturset:
            return {"Einem der Mitarbeiter von " + name,
                    "ist eine geniale Idee gekommen: Die",
                    "Raumschiffe könnten Reparatursets auf"_a,
                    "ihren Reisen mitnehmen. Damit wäre"_a,
                    "einmalig ein Großteil des Schadens auch"_a,
                    "unterwegs zu beheben. Ab jetzt können"_a,
                    "die Sets auf SOL III für 1000 SD gekauft"_a,
                    "werden."};
        case ErfindungStationLaderaum:
            return {"Den Kostrukteuren von " + name + " ist ein",
                    "Weg eingefallen, um den Lagerraum von",
                    "Raumstationen auf 150t zu erweitern. Die",
                    "Kostruktionspläne wurden bereits den"_a,
                    "Spacedocks übergeben."_a};
        case ErfindungBewaffnung:
            return {"Die Sicherheitsabteilung von " + name,
                    "hat neuartige Waffen erfunden, mit denen",
                    "sich die Bewaffnung von Kreuzern auf die",
                    "Stufe 15 steigern lässt. "_a};
        case ErfindungSupersprit:
            return {"Die Chemiker von " + name + " haben einen",
                    "neuartigen Treibstoff entwickelt. Durch",
                    "Zusatz großer Mengen Mirellensafts wird"_a,
                    "der Treibstoff so verfeinert, dass sich",
                    "die Geschwindigkeit der Raumschiffe um",
                    "50% erhöht. Die Reichweite erhöht sich"_a,
                    "dabei leider nicht."};
        case ErfindungSpacedocks:
            return {"Die Bauarbeiter von " + name + " haben",
                    "mit Ihren finanziellen Mitteln die",
                    "Spacedocks erweitert, sodass nun an bis",
                    "zu sieben Raumschiffe gleichzeitig",
                    "gebaut werden kann."};
        case ErfindungGeraete:
            return {"Der Organisationsberater von " + name,
                    "hat die geringe Produktion der Planeten",
                    "bemängelt und folgende Lösung vorge-"_a,
                    "schlagen: Man liefere modernste Geräte"_a,
                    "an die Poduktionsstandorte aus. Von nun",
                    "an stellt die Regierung von SOL III für"_a,
                    "50 SD Geräte für Sie bereit."_a};
        case ErfindungWerbung:
            return {"Die Promotionagentur von " + name + " hat",
                    "eine völlig neue Werbestrategie für Sie"_a,
                    "entwickelt. Damit lassen sich nun all",
                    "Ihre Waren für 5 - 10 SD über dem Markt-"_a,
                    "preis verkaufen."};
        case ErfindungGrossfrachter:
            return {"Geburtstagsüberraschung für "_a + name + "!",
                    "Ohne Ihnen etwas davon zu sagen, hat",
                    "eine Arbeitsgruppe einen völlig neuen"_a,
                    "Schifftyp erfunden: Den Großfrachter mit"_a,
                    "200t Lagerraum (ausbaubar auf 300t) und",
                    "doppeltem Tankvolumen. Für 10000 SD"_a,
                    "können Sie die Spacedocks für 25 Jahre"_a,
                    "mit dem Bau eines dieser Schiffe",
                    "beschäftigen."_a};
        // Also takes a number without a case of its own, so there is a text for every value. The
        // portal it says already stands on SOL III is set by ERFINDUNGEN_VERGEBEN just before the
        // text is shown.
        default:  // ErfindungPortal
            return {"Die Physiker von " + name + " haben die",
                    "Ehre, Ihnen ein Produkt der aktuellsten",
                    "Forschungsreihe zu präsentieren: Das"_a,
                    "Teleportationsportal. Zwischen zwei",
                    "beliebigen Portalen können Ihre Schiffe"_a,
                    "nun innerhalb eines Jahres wechseln.",
                    "Vorsorglich wurde auf SOL III schon ein",
                    "Portal errichtet. Weitere können Ihre"_a,
                    "Frachter (mit mindestens 100t Laderaum)",
                    "für 100000 SD einladen und auf einem"_a,
                    "beliebigen Planeten installieren."};
    }
}

std::vector<std::string> Stufentext(int stufe) {
    // The stage is the one already raised by the current find. The sums named in these texts
    // repeat the Praemie table in DTW_SUCHE, 500, 500, 600, 700 and 1000, so the two have to
    // change together.
    switch (stufe) {
        case 1:
            return {"Ihr gerade gelandetes Raumschiff hat",
                    "eine neue, bis dahin unbekannte ",
                    "Substanz entdeckt: GANTALION! Es",
                    "handelt sich um die erste Komponente.",
                    "Ihre Prämie: 500."_a};
        case 2:
            return {"Das gerade gelandete Raumschiff hat",
                    "eine wichtige Substanz entdeckt: Den",
                    "Katalysator SUPRACARBONIT! Für diese"_a,
                    "zweite Komponente erhalten Sie 500",
                    "Prämie."_a};
        case 3:
            return {"Auf dem Planeten, den Sie neu entdeckt ",
                    "haben, hat ein exzentrischer Experte ",
                    "für Fluritid-Vearbeitung entdeckt, wie"_a,
                    "Gantalion zu einem Delta-TW-Filterein-",
                    "satz verarbeitet werden kann. Sie",
                    "erhalten 600 Prämie für die Weiter-"_a,
                    "meldung dieser Entdeckung."};
        case 4:
            return {"Sie haben einen Planeten entdeckt, auf",
                    "dem Pseudostahl hergestellt wird: Ein ",
                    "Triebwerksisolator und damit die vierte",
                    "Komponente. Ihre Prämie: 700."_a};
        default:
            return {"Ein Triebwerkskonstukteur hat in",
                    "monatelanger, einsamer Arbeit auf dem",
                    "von Ihnen nun entdeckten Planeten den",
                    "Delta-TW-Filter einbaufähig gemacht."_a,
                    "Sie erhalten für die Weitermeldung 1000"_a,
                    "Prämie."_a};
    }
}

// clang-format on

// The inside of the message panel, cleared for an announcement.
void PanelLeeren(frmTalvoran& f) {
    // Both the rows and the prompt start inside this area. AnkuendigungZeigen does not clear, so
    // this has to run before it, or the previous announcement stays underneath.
    f.KastenFuellen(502, 245, 998, 738, Schwarz);
}

// The announcement's lines from y 280 down, the prompt, and the wait; the key stays posted.
void AnkuendigungZeigen(frmTalvoran& f, const std::vector<std::string>& zeilen) {
    // Row 0 stands at 280 and row 10, the last of the longest text, at 580. Row 14 would fall on
    // the prompt at 700, so 14 rows are the most that fit.
    for (std::size_t k = 0; k < zeilen.size(); ++k) f.TEXT_AUSGABE(zeilen[k], 15, 510, Integer(280 + 30 * k), Gelb);
    f.TEXT_AUSGABE("Weiter mit einer beliebigen Taste.", 15, 510, 700, Gelb);
    f.DoEvents();
    f.AUF_TASTE_WARTEN();
}

}  // namespace

// ForschungRest holds what a player still has to pay for the next invention; below zero the price
// is more than covered. Each call grants a player at most one invention, the cheapest free one,
// then sets the rest for the one after it.
void frmTalvoran::ERFINDUNGEN_VERGEBEN() {
    for (int p = 1; p <= AnzahlSpieler; ++p) {
        // Drawn for every player, every year.
        const Single r = Rnd();
        // A rest of exactly 0 is not enough yet. When the draw fails, the negative rest stays as
        // it is and the player has another one-in-five chance at the next call.
        if (!(ForschungRest(p) < 0 && r < 0.2f)) continue;
        const int c = GuenstigsteErfindung(*this, p);
        // Marked before the next price is looked up, or the second search would return the same
        // invention again.
        Erfindung(c, p) = An;
        if (SoundAn == An)
            Mci.MCI_Play(Long(Fenster.WindowHandle()), ProgrammOrdner() + "Musik/ForschungTalvoran.mid", 0);
        PanelLeeren(*this);
        // The portal of SOL III serves every player from now on.
        if (c == ErfindungPortal) Sterne(SolIII).Portal = An;
        AnkuendigungZeigen(*this, Erfindungstext(c, SpielerName(p)));
        // Money paid beyond the last price carries over to the next one.
        const int naechste = GuenstigsteErfindung(*this, p);
        if (Erfindung(naechste, p) == An) {
            // Nothing is left to research; a positive rest keeps the test above from succeeding.
            ForschungRest(p) = 1;
        } else {
            // A rest of -30 and a next price of 500 leave 470 to pay; -600 would leave -100, which
            // can win again at the next call.
            Addieren(ForschungRest(p), ErfindungKosten(naechste));
        }
    }
}

// Compares the destination of each arriving ship with the five places in DTWOrt. A find uses up
// the place, raises the common stage, pays the ship's owner and announces it. The stage counts the
// finds of all players together, so the text and the premium depend on how many came before, not
// on which place was found.
void frmTalvoran::DTW_SUCHE() {
    // Indexed by the stage after it was raised, 1 to 5; entry 0 is only filler.
    constexpr Long Praemie[6] = {0, 500, 500, 600, 700, 1000};
    for (int n = 1; n <= AnzahlSchiffe; ++n) {
        Schiff& s = Schiffe(n);
        // Arriving this round by the ordinary pace; super fuel is not looked at.
        const bool kommtAn = s.Zustand == ZustandUnterwegs && s.Besitzer != BesitzerPiraten &&
                             (s.Restdauer == 1 || (s.TypKuerzel == " XS " && s.Restdauer == 2));
        if (!kommtAn) continue;
        // The scan goes on after a find: a planet listed twice gives two stages at once.
        for (int k = 1; k <= 5; ++k) {
            if (s.ZielStern != DTWOrt(k)) continue;
            // Cleared so that no later ship finds the place again. This relies on no arriving ship
            // having 0 as its destination.
            DTWOrt(k) = 0;
            if (SoundAn == An)
                Mci.MCI_Play(Long(Fenster.WindowHandle()), ProgrammOrdner() + "Musik/DTWTalvoran.mid", 0);
            PanelLeeren(*this);
            // 0 becomes 1 and 3 becomes 4; 4 and everything else outside 0 to 3 becomes 5, so the
            // index into Praemie stays in range.
            DTWStufe = DTWStufe >= 0 && DTWStufe <= 3 ? Integer(DTWStufe + 1) : Integer(5);
            Addieren(Geld(s.Besitzer), Praemie[DTWStufe]);
            AnkuendigungZeigen(*this, Stufentext(DTWStufe));
        }
    }
}

}  // namespace talvoran
