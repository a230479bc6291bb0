// The ship orders: the player picks one of his ships by key, number or mouse, gets the orders
// possible for it now, picks one, and the order runs. A refused order offers the menu again.
#include "fleet/flotte.h"
#include "frame/frm_talvoran.h"
#include "platform/keymap.h"

namespace talvoran {

namespace {

// SchiffsBefehl: the orders by their fixed place in the menu.
enum Befehl {
    BefehlStart = 1,
    BefehlTeleportieren,
    BefehlBeladenVonStation,
    BefehlBeladenVomPlaneten,
    BefehlBeladenAufSol,
    BefehlTankerBeladen,
    BefehlBetankenAufSol,
    BefehlBetankenAnStation,
    BefehlEntladen,
    BefehlAnkoppeln,
    BefehlTrennen,
    BefehlAngreifen,
    BefehlAngriffBeenden,
    BefehlNotruf,
    BefehlHandeln,
    BefehlReparieren,
    BefehlGeraetAusliefern,
    BefehlPortalInstallieren,
};

// The menu texts, 19 characters; the 18-character forms of some orders only differ in length,
// the code alone decides what runs.
const std::string& Text19(int befehl) {
    static const Tabelle<std::string, 1, 18> texte = [] {
        Tabelle<std::string, 1, 18> t;
        t(BefehlStart) = "Start              ";
        t(BefehlTeleportieren) = "Teleportieren      ";
        t(BefehlBeladenVonStation) = "Beladen            ";
        t(BefehlBeladenVomPlaneten) = "Beladen            ";
        t(BefehlBeladenAufSol) = "Beladen            ";
        t(BefehlBetankenAnStation) = "Betanken           ";
        t(BefehlAnkoppeln) = "Ankoppeln          ";
        t(BefehlTrennen) = "Trennen            ";
        t(BefehlAngreifen) = "Angriff            ";
        t(BefehlAngriffBeenden) = "Angriff beenden    ";
        t(BefehlNotruf) = "Notruf             ";
        t(BefehlHandeln) = "Handeln            ";
        t(BefehlReparieren) = "Reparatur          ";
        t(BefehlGeraetAusliefern) = "Gerät ausliefern   "_a;
        t(BefehlPortalInstallieren) = "Portal installieren";
        return t;
    }();
    return texte(befehl);
}
const std::string& Text18(int befehl) {
    static const Tabelle<std::string, 1, 18> texte = [] {
        Tabelle<std::string, 1, 18> t;
        t(BefehlBeladenAufSol) = "Beladen           ";
        t(BefehlTankerBeladen) = "Beladen           ";
        t(BefehlBetankenAufSol) = "Betanken          ";
        t(BefehlEntladen) = "Entladen          ";
        t(BefehlAngreifen) = "Angriff           ";
        return t;
    }();
    return texte(befehl);
}

}  // namespace

void frmTalvoran::RAUMSCHIFFE_ANWEISEN() {
    const Integer p = AktuellerSpieler;
    auto gehoert = [&](long j) { return Schiffe(j).Besitzer == p; };
    Unterauswahl.Leeren();

    // The ship of the last order of this turn, else the player's first ship.
    Integer n = SchiffCursor;
    if (n == 0) {
        for (int j = 1; j <= AnzahlSchiffe && n == 0; ++j)
            if (gehoert(j)) n = Integer(j);
        if (n == 0) return;
    }

    // The panel of the ship offered first.
    SCHIFF_ANZEIGEN(n);
    TEXT_AUSGABE("Bitte Raumschiff wählen!"_a, 15, 50, 630, Weiss);
    DoEvents();

    // Up and Down, PageUp and PageDown: step until the record is the player's, wrapping round.
    auto suchen = [&](long start, int schritt) {
        long j = start;
        for (int versuche = 0; versuche <= AnzahlSchiffe + 10; ++versuche) {
            if (j > AnzahlSchiffe) j = 1;
            if (j < 1) j = AnzahlSchiffe;
            if (gehoert(j)) return Integer(j);
            j += schritt;
        }
        return n;
    };

    // The number entry; false when Esc ends the whole action.
    auto nummerEingeben = [&]() {
        int v = 0;
        auto zeigen = [&] { TEXT_AUSGABE("Nummer: " + RechtsBuendig(ZahlText(v), 3), 15, 50, 660, Rot); };
        zeigen();
        TasteGedrueckt = Aus;
        for (;;) {
            TASTE_ABWARTEN();
            const Integer taste = TastenCode;
            if (taste == plat::vk::Escape) return false;
            if (taste == plat::vk::Return) break;
            if (taste >= '0' && taste <= '9') {
                if (v * 10 + (taste - '0') < 1000) {
                    v = v * 10 + (taste - '0');
                    zeigen();
                }
            } else if (taste == plat::vk::Back) {
                v = int(Ganzzahl(v / 10.0));
                zeigen();
            }
            TasteGedrueckt = Aus;
        }
        TasteGedrueckt = Aus;
        TEXT_AUSGABE(Leerzeichen(13), 15, 50, 660, Weiss);
        // The first of the player's records from v on, wrapping from 1000 to 1.
        long j = v == 0 ? 1 : v;
        for (int versuche = 0; versuche < 999; ++versuche) {
            if (gehoert(j)) {
                n = Integer(j);
                break;
            }
            j = j + 1 == 1000 ? 1 : j + 1;
        }
        SCHIFF_ANZEIGEN(n);
        return true;
    };

    Tabelle<std::string, 1, 18> BefehlTexte;
    Integer ersterBefehl = 0, letzterBefehl = 0;

    for (;;) {
        // The selection loop ends on Enter or on a pick, which posts an Enter of its own.
        bool klick = false;
        TasteGedrueckt = Aus;
        do {
            Fenster.WaitPoll();
            if (KlickSchiff > 0) {
                n = Integer(KlickSchiff);
                SCHIFF_ANZEIGEN(n);
                KlickSchiff = -1;
                TasteGedrueckt = An;
                TastenCode = plat::vk::Return;
                klick = true;
            } else if (TasteGedrueckt == An) {
                switch (TastenCode) {
                    case plat::vk::Up:
                        n = suchen(n + 1, 1);
                        SCHIFF_ANZEIGEN(n);
                        break;
                    case plat::vk::Down:
                        n = suchen(n - 1, -1);
                        SCHIFF_ANZEIGEN(n);
                        break;
                    case plat::vk::Prior:
                        // The search starts 11 records on.
                        n = suchen(n + 11, 1);
                        SCHIFF_ANZEIGEN(n);
                        break;
                    case plat::vk::Next:
                        n = suchen(n - 11, -1);
                        SCHIFF_ANZEIGEN(n);
                        break;
                    case plat::vk::Space:
                        if (!nummerEingeben()) return;
                        break;
                    case plat::vk::Escape:
                        return;
                    default:
                        break;
                }
            }
            // Only an Enter stays posted, also one that came while the panel was redrawn.
            if (TastenCode != plat::vk::Return) TasteGedrueckt = Aus;
        } while (TasteGedrueckt != An);

        // A ship in a spacedock job takes no orders; a pick of it is simply not taken.
        if (Schiffe(n).Zustand < 0) {
            if (klick) continue;
            TEXT_AUSGABE("Raumschiff ist in der Werft!", 15, 50, 660, Weiss);
            ABSCHLUSSPAUSE();
            return;
        }
        SchiffCursor = n;

        // The orders possible now, tested in the order of their codes.
        const Schiff& s = Schiffe(n);
        const Integer planet = s.ZielStern;
        const Stern& stern = Sterne(planet);
        const bool frachter = IstFrachtertyp(s);
        const bool station = IstStation(s);
        const bool aufSol = planet == SolIII;
        const bool gelandet = s.Zustand == ZustandGelandet;
        auto besitzt = [&](int erfindung) { return Erfindung(erfindung, p) == An; };
        // Some free station at the planet, whoever owns it, for which the test holds.
        auto stationAmPlaneten = [&](auto&& test) {
            for (int j = 1; j <= AnzahlSchiffe; ++j) {
                const Schiff& st = Schiffe(j);
                if (IstStation(st) && st.Zustand == ZustandGelandet && st.ZielStern == planet && test(st)) return true;
            }
            return false;
        };
        auto mitTankeinheiten = [](const Schiff& st) {
            return st.Ladung(LadungSupersprit) + st.Ladung(LadungTank) > 0;
        };

        BefehlTexte.Leeren();
        ersterBefehl = letzterBefehl = 0;
        auto anbieten = [&](int befehl, const std::string& text) {
            BefehlTexte(befehl) = text;
            if (ersterBefehl == 0) ersterBefehl = Integer(befehl);
            letzterBefehl = Integer(befehl);
        };

        if (!station && gelandet) anbieten(BefehlStart, Text19(BefehlStart));
        if (gelandet && stern.Portal == An && !station) anbieten(BefehlTeleportieren, Text19(BefehlTeleportieren));

        // Loading at a planet of another system, never at the pirates' headquarters.
        const bool beladbar = frachter && gelandet && planet > SolIII && s.Beladung < s.Laderaum && s.Partner == 0 &&
                              planet != Schiffe(Piratenhauptquartier).ZielStern;
        if (beladbar && stationAmPlaneten([](const Schiff& st) { return st.Beladung > 0; }))
            anbieten(BefehlBeladenVonStation, Text19(BefehlBeladenVonStation));
        if (beladbar && stern.Bestand >= 100) anbieten(BefehlBeladenVomPlaneten, Text19(BefehlBeladenVomPlaneten));

        // Buying at SOL III: devices, else a portal into an empty hold of 100 t; a repair kit for
        // every ship but a tanker, written after the freighter's text.
        if (frachter && aufSol && gelandet && s.Partner == 0) {
            if (s.Beladung + 1 < s.Laderaum && besitzt(ErfindungGeraete))
                anbieten(BefehlBeladenAufSol, Text18(BefehlBeladenAufSol));
            else if (besitzt(ErfindungPortal) && s.Beladung == 0 && s.Laderaum > 99)
                anbieten(BefehlBeladenAufSol, Text19(BefehlBeladenAufSol));
        }
        if (!IstTanker(s) && aufSol && (gelandet || s.Zustand == ZustandGekoppelt) && besitzt(ErfindungReparaturset) &&
            s.Ladung(LadungReparaturset) == 0)
            anbieten(BefehlBeladenAufSol, Text18(BefehlBeladenAufSol));

        if (IstTanker(s) && gelandet &&
            ((aufSol && s.Beladung < s.Laderaum) || (aufSol && s.Ladung(LadungReparaturset) == 0) ||
             (s.Beladung < s.Laderaum && stationAmPlaneten(mitTankeinheiten))))
            anbieten(BefehlTankerBeladen, Text18(BefehlTankerBeladen));

        const bool tankNichtVoll = s.Treibstoff < s.TankGroesse;
        if (tankNichtVoll && gelandet && aufSol) anbieten(BefehlBetankenAufSol, Text18(BefehlBetankenAufSol));
        // The station holding the fuel units may be the ship itself.
        if (tankNichtVoll && gelandet && !aufSol && stationAmPlaneten(mitTankeinheiten))
            anbieten(BefehlBetankenAnStation, Text19(BefehlBetankenAnStation));

        if (!station && s.Ladung(LadungPortal) == 0 && gelandet && s.Beladung > 0 &&
            stationAmPlaneten([](const Schiff& st) { return st.Beladung < st.Laderaum; }))
            anbieten(BefehlEntladen, Text18(BefehlEntladen));

        if (station && gelandet) {
            for (int j = 1; j <= AnzahlSchiffe; ++j) {
                const Schiff& f = Schiffe(j);
                if (f.TypKuerzel == "SST " && f.Besitzer == p && f.ZielStern == planet &&
                    f.Zustand == ZustandGelandet && f.Beladung == 0 && f.Partner == 0) {
                    anbieten(BefehlAnkoppeln, Text19(BefehlAnkoppeln));
                    break;
                }
            }
        }
        if (station && s.Zustand == ZustandGekoppelt && s.Partner > 0 && Schiffe(s.Partner).Zustand == ZustandGelandet)
            anbieten(BefehlTrennen, Text19(BefehlTrennen));

        // An attack: the first attackable stranger at the planet decides the text; the
        // headquarters planet gives the long text, written after the search.
        if (IstKreuzer(s) && gelandet && planet > SolIII) {
            for (int j = 1; j <= AnzahlSchiffe; ++j) {
                const Schiff& z = Schiffe(j);
                if (z.TypKuerzel.empty() || z.ZielStern != planet || z.Besitzer == s.Besitzer) continue;
                if (z.Zustand == ZustandGelandet || z.Zustand == ZustandAngriff) {
                    anbieten(BefehlAngreifen, Text18(BefehlAngreifen));
                    break;
                }
                if (z.Zustand == ZustandGekoppelt && z.Partner > 0 && Schiffe(z.Partner).Zustand == ZustandGelandet) {
                    anbieten(BefehlAngreifen, Text19(BefehlAngreifen));
                    break;
                }
            }
            if (planet == Schiffe(Piratenhauptquartier).ZielStern) anbieten(BefehlAngreifen, Text19(BefehlAngreifen));
        }

        if (s.Zustand == ZustandAngriff) anbieten(BefehlAngriffBeenden, Text19(BefehlAngriffBeenden));
        // A teleport jump (negative origin) cannot be turned back.
        if (s.Zustand == ZustandUnterwegs && s.HerkunftStern >= 0) anbieten(BefehlNotruf, Text19(BefehlNotruf));

        if (gelandet && s.Partner == 0 && frachter) {
            for (int h = ErsterHaendler; h <= LetzterHaendler; ++h) {
                if (Schiffe(h).ZielStern == planet && Schiffe(h).Zustand == ZustandGelandet) {
                    anbieten(BefehlHandeln, Text19(BefehlHandeln));
                    break;
                }
            }
        }
        if (s.Ladung(LadungReparaturset) == 1 && s.Schaden > 0 && gelandet)
            anbieten(BefehlReparieren, Text19(BefehlReparieren));
        if (s.Ladung(LadungGeraete) > 0 && gelandet && planet > SolIII)
            anbieten(BefehlGeraetAusliefern, Text19(BefehlGeraetAusliefern));
        if (s.Ladung(LadungPortal) == 1 && gelandet && planet > SolIII && stern.Portal == Aus)
            anbieten(BefehlPortalInstallieren, Text19(BefehlPortalInstallieren));

        // Nothing to order: a pick is simply not taken.
        if (ersterBefehl == 0) {
            if (klick) continue;
            TEXT_AUSGABE("Keine Anweisung möglich!"_a, 15, 50, 660, Weiss);
            ABSCHLUSSPAUSE();
            return;
        }
        break;
    }

    // The menu; after a refusal it is offered again as it was, "Anweisung:" still standing.
    TEXT_AUSGABE("Anweisung:" + Leerzeichen(25), 15, 50, 630, Weiss);
    DoEvents();
    for (;;) {
        Long start = 1;
        AUSWAHL_EINGABE(BefehlTexte, ersterBefehl, letzterBefehl, 200, 630, 15, Weiss, start, BuchstabenKuerzel);

        // The chosen order; a refused one offers the menu again.
        Befehlsende ende = Befehlsende::Fertig;
        switch (Ergebnis) {
            case BefehlStart:
                ende = BEFEHL_STARTEN(n);
                break;
            case BefehlTeleportieren:
                ende = BEFEHL_TELEPORTIEREN(n);
                break;
            case BefehlBeladenVonStation:
                ende = BEFEHL_BELADEN_VON_STATION(n);
                break;
            case BefehlBeladenVomPlaneten:
                ende = BEFEHL_BELADEN_VOM_PLANETEN(n);
                break;
            case BefehlBeladenAufSol:
                ende = BEFEHL_BELADEN_AUF_SOL(n);
                break;
            case BefehlTankerBeladen:
                ende = BEFEHL_TANKER_BELADEN(n);
                break;
            case BefehlBetankenAufSol:
                ende = BEFEHL_BETANKEN_AUF_SOL(n);
                break;
            case BefehlBetankenAnStation:
                ende = BEFEHL_BETANKEN_AN_STATION(n);
                break;
            case BefehlEntladen:
                ende = BEFEHL_ENTLADEN(n);
                break;
            case BefehlAnkoppeln:
                ende = BEFEHL_ANKOPPELN(n);
                break;
            case BefehlTrennen:
                ende = BEFEHL_TRENNEN(n);
                break;
            case BefehlAngreifen:
                ende = BEFEHL_ANGREIFEN(n);
                break;
            case BefehlAngriffBeenden:
                ende = BEFEHL_ANGRIFF_BEENDEN(n);
                break;
            case BefehlNotruf:
                ende = BEFEHL_NOTRUF(n);
                break;
            case BefehlHandeln:
                ende = BEFEHL_HANDELN(n);
                break;
            case BefehlReparieren:
                ende = BEFEHL_REPARIEREN(n);
                break;
            case BefehlGeraetAusliefern:
                ende = BEFEHL_GERAET_AUSLIEFERN(n);
                break;
            case BefehlPortalInstallieren:
                ende = BEFEHL_PORTAL_INSTALLIEREN(n);
                break;
            default:
                break;  // Esc
        }
        if (ende != Befehlsende::Abgelehnt) return;
    }
}

// The refusal: the reason for a second, then rows 660 and 690 cleared for the menu again.
Befehlsende frmTalvoran::BEFEHL_ABLEHNEN(const std::string& Text) {
    TEXT_AUSGABE(Text, 15, 50, 690, Weiss);
    DoEvents();
    Pause(1000);
    KastenFuellen(50, 660, 480, 720, Schwarz);
    return Befehlsende::Abgelehnt;
}

// The closing pause: the order's last message stays on the screen for the pause.
Befehlsende frmTalvoran::ABSCHLUSSPAUSE(int ms) {
    DoEvents();
    Pause(ms);
    return Befehlsende::Fertig;
}

}  // namespace talvoran
