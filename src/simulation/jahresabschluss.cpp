// The year-end step of every round: promotions, supply medals, the millionaire congratulation and
// the five year events; then the inventions and the quest, and the music stops.
#include "frame/frm_talvoran.h"

namespace talvoran {

namespace {

// A planet record lies in system s when Int((record - 1) / 10) = s.
long long SystemVon(long stern) {
    return Ganzzahl(double(stern - 1) / 10);
}

// Int(Rnd * n) with the product in single precision, as the draws are scaled everywhere.
long long Gezogen(Single r, Single n) {
    return Ganzzahl(double(r * n));
}

// Promotions. A player's worth: cash less credit, the ships (worn by their damage) with their cargo and
// fuel, the warehouse at market prices and 2500 per invention squared.
long long Gesamtvermoegen(const frmTalvoran& f, int p) {
    auto fracht = [&](const Schiff& s) {
        long long summe = 0;
        for (int g = 1; g <= 20; ++g) summe += (long long)s.Ladung(g) * f.MarktPreis(g);
        return summe;
    };
    long long W = (long long)f.Geld(p) - f.Kredit(p);
    for (int n = 1; n <= f.AnzahlSchiffe; ++n) {
        const Schiff& s = f.Schiffe(n);
        if (s.Besitzer != p) continue;
        long long wert = 400;
        long long danach = 0;  // cargo and fuel, whole numbers added after the rounding
        if (s.TypKuerzel == "SST ") {
            wert = 1000 + 10 * (s.Laderaum - 10) + 50 * s.Bewaffnung;
            danach = fracht(s);
        } else if (s.TypKuerzel == "TST ") {
            wert = 900 + 10 * (s.Laderaum - 10) + 50 * s.Bewaffnung;
            danach = 30LL * s.Ladung(LadungTank);
        } else if (s.TypKuerzel == "FSS ") {
            wert = 750 + 70 * (s.Bewaffnung - 4);
        } else if (s.TypKuerzel == "TSR ") {
            wert = 2000 + 50 * s.Bewaffnung;
            danach = fracht(s) + 30LL * s.Ladung(LadungTank);
        }
        const double anteil = 1 - double(s.Schaden) / 100;
        W = Runden(double(W) + double(wert) * anteil) + danach;
    }
    for (int g = 1; g <= 20; ++g) W += (long long)f.Lager(g, p) * f.MarktPreis(g);
    long long k = 0;
    for (int e = 1; e <= 12; ++e)
        if (f.Erfindung(e, p) == An) ++k;
    return W + 2500 * k * k;
}

void Befoerderungen(frmTalvoran& f) {
    for (int p = 1; p <= f.AnzahlSpieler; ++p) {
        if (f.Rang(p) >= 9) continue;
        // One rank a year at most: only the next threshold counts.
        if (Gesamtvermoegen(f, p) < f.RangSchwelle(f.Rang(p) + 1)) continue;
        f.Rang(p) = Integer(f.Rang(p) + 1);
        f.JahresMusik = MusikErnennung;
        const std::string anfang = "Die Gilde ernennt " + f.SpielerName(p) + " zum ";
        const std::string& titel = f.RangTitel(f.Rang(p));
        if ((anfang + titel).size() < 40) {
            f.MELDUNG_ANHAENGEN(anfang + titel + "!", Gelb);
        } else {
            f.MELDUNG_ANHAENGEN(anfang, Gelb);
            f.MELDUNG_ANHAENGEN("   " + titel + "!", Gelb);
        }
    }
}

// Supply medals. Tons a player must have sold of goods g (row) to earn medal level L (column);
// -1: not required for that level.
constexpr int Medaillengrenze[20][4] = {
    {3000, 6000, 10000, 15000},                                                      // 1
    {1000, 2000, 5000, 8000},   {1000, 2000, 5000, 8000}, {1000, 2000, 5000, 8000},  // 2..4
    {1000, 2000, 5000, 8000},                                                        // 5
    {700, 1500, 4000, 6000},    {400, 1000, 3000, 6000},                             // 6, 7
    {-1, 300, 1500, 3000},      {-1, 300, 1500, 3000},    {-1, 300, 1500, 3000},     // 8..10
    {-1, 300, 1000, 2000},      {-1, 100, 1000, 2000},    {-1, 100, 700, 2000},      // 11..13
    {-1, -1, 300, 1000},        {-1, -1, 300, 1000},                                 // 14, 15
    {-1, -1, 100, 700},         {-1, -1, 100, 700},                                  // 16, 17
    {-1, -1, -1, 700},          {-1, -1, -1, 700},        {-1, -1, -1, 700},         // 18..20
};
const char* const Medaillenname[5] = {"", "Bronze", "Silber", "Gold", "Sen"};

void Versorgungsmedaillen(frmTalvoran& f) {
    for (int p = 1; p <= f.AnzahlSpieler; ++p) {
        if (f.Orden(p) >= OrdenSen) continue;
        // Only the next level is tested, so a player rises one level a year at most.
        const int L = f.Orden(p) + 1;
        bool erreicht = true;
        for (int g = 1; g <= 20; ++g) {
            const int grenze = Medaillengrenze[g - 1][L - 1];
            if (grenze >= 0 && f.Statistik(g, p) <= grenze) erreicht = false;
        }
        if (!erreicht) continue;
        f.Orden(p) = Integer(L);
        f.JahresMusik = MusikOrden;
        f.MELDUNG_ANHAENGEN("Die Gilde verleiht " + f.SpielerName(p) + " die ", Gelb);
        f.MELDUNG_ANHAENGEN(std::string("Versorgungsmedaille in ") + Medaillenname[L] + "!", Gelb);
    }
}

// Millionaires. Each player is congratulated once per game, whatever the cash does later.
void Millionaere(frmTalvoran& f) {
    for (int p = 1; p <= f.AnzahlSpieler; ++p) {
        if (f.Geld(p) <= 999999 || f.Erfindung(MillionaerGemeldet, p) == An) continue;
        f.MELDUNG_ANHAENGEN("Herzlichen Glückwunsch "_a + f.SpielerName(p) + "!", Gelb);
        f.MELDUNG_ANHAENGEN("   Sie sind Millionär!"_a, Gelb);
        f.JahresMusik = MusikDTW;
        f.Erfindung(MillionaerGemeldet, p) = An;
    }
}

// Every twentieth year a tenth of every positive cash goes in tax.
void Steuer(frmTalvoran& f) {
    auto nachSteuer = [](Long geld) { return Long(Ganzzahl(0.9 * geld)); };
    if (f.AnzahlSpieler == 1 && f.Geld(1) > 0)
        Addieren(f.Statistik(Steuern, EinzelspielerSpalte), f.Geld(1) - nachSteuer(f.Geld(1)));
    for (int p = 1; p <= f.AnzahlSpieler; ++p)
        if (f.Geld(p) > 0) f.Geld(p) = nachSteuer(f.Geld(p));
    // Also when nobody paid.
    f.MELDUNG_ANHAENGEN("Es waren wieder 10% Steuern auf das", Rot);
    f.MELDUNG_ANHAENGEN("Barvermögen fällig!"_a, Rot);
    f.EreignisJahre(EreignisSteuer) = 20;
}

// The port fee: 20 SD for every ship a player owns.
void Hafengebuehr(frmTalvoran& f) {
    for (int n = 1; n <= f.AnzahlSchiffe; ++n) {
        const Integer p = f.Schiffe(n).Besitzer;
        if (p < 1 || p > 6) continue;
        Addieren(f.Geld(p), -20);  // cash may become negative
        if (f.AnzahlSpieler == 1) Addieren(f.Statistik(Hafengebuehren, EinzelspielerSpalte), 20);
    }
    f.MELDUNG_ANHAENGEN("Die Gilde verlangt 20 pro Schiff für "_a, Rot);
    f.MELDUNG_ANHAENGEN("die Nutzung des Raumfahrthafens!", Rot);
    f.EreignisJahre(EreignisHafengebuehr) = Integer(18 + Gezogen(f.Rnd(), 7));
}

// A meteor storm on a random system: stock lost at its first producing planet, ships there damaged.
void Meteorsturm(frmTalvoran& f) {
    // 1 to SternAnzahl10 / 10 + 1: the last value lies past the galaxy, system 1 has 9 chances.
    const long long s = Ganzzahl(double(Gezogen(f.Rnd(), f.SternAnzahl10) + 11) / 10);
    int getroffen = 0;
    if (s <= f.SternAnzahl10 / 10) {
        for (long long r = 10 * s + 1; r <= 10 * s + 10 && getroffen == 0; ++r)
            if (f.Sterne(r).Produktion > 0) getroffen = int(r);
    }
    if (getroffen != 0) {
        f.MELDUNG_ANHAENGEN("Meteorsturm auf " + f.Sterne(10 * s + 1).Name, Rot);
        Stern& planet = f.Sterne(getroffen);
        planet.Bestand = planet.Bestand > 1000 ? planet.Bestand - 1000 : 0;
        const std::string beschaedigt = "Es wurden Schiffe beschädigt!"_a;
        for (int n = 1; n <= f.AnzahlSchiffe; ++n) {
            Schiff& schiff = f.Schiffe(n);
            if (schiff.TypKuerzel.empty()) continue;
            const bool zielDort = SystemVon(schiff.ZielStern) == s;
            long long schaden;
            if (zielDort && schiff.Zustand == ZustandGelandet) {
                schaden = 20 + Gezogen(f.Rnd(), 21);
            } else if (zielDort || SystemVon(schiff.HerkunftStern) == s) {
                // On the way to or from the system, attacking or towed there.
                schaden = 10 + Gezogen(f.Rnd(), 11);
            } else {
                continue;
            }
            schiff.Schaden = IntegerBegrenzt(schiff.Schaden + schaden);
            if (f.JahresMusik == MusikKeine) f.JahresMusik = MusikMeteor;
            if (f.MeldungAnzahl == 0 || f.MeldungText(f.MeldungAnzahl) != beschaedigt)
                f.MELDUNG_ANHAENGEN(beschaedigt, Rot);
        }
    }
    f.EreignisJahre(EreignisMeteorsturm) = Integer(5 + Gezogen(f.Rnd(), 30));
}

// A warehouse fire at a random player, unless fire protection holds.
void Lagerbrand(frmTalvoran& f) {
    const int q = int(1 + Gezogen(f.Rnd(), f.AnzahlSpieler));
    const Single r = f.Rnd();  // drawn whether or not the player is protected
    if (f.Erfindung(ErfindungBrandschutz, q) != An || r > 0.65f) {
        if (f.JahresMusik < MusikLagerbrand) f.JahresMusik = MusikLagerbrand;
        const std::string kopf = "Lagerbrand bei " + f.SpielerName(q) + ": ";
        auto brennt = [&](int g) {
            if (f.AnzahlSpieler == 1) Addieren(f.Statistik(AbgebrannteWaren, EinzelspielerSpalte), f.Lager(g, q));
            f.Lager(g, q) = 0;
        };
        auto weg = [&](int g) {
            f.MELDUNG_ANHAENGEN(kopf, Rot);
            f.MELDUNG_ANHAENGEN("   " + f.WarenName(g) + " weg!", Rot);
            brennt(g);
        };

        // Histarin takes the whole warehouse with it.
        if (f.Lager(17, q) > 0) {
            f.MELDUNG_ANHAENGEN(kopf, Rot);
            f.MELDUNG_ANHAENGEN("   Lagerbestand komplett abgebrannt!", Rot);
            for (int g = 1; g <= 20; ++g) brennt(g);
        }
        const int erste = int(1 + Gezogen(f.Rnd(), 20));
        if (f.Lager(erste, q) > 0) weg(erste);
        for (int i = 0; i < 4; ++i) {
            const int g = int(1 + Gezogen(f.Rnd(), 20));
            if (f.Lager(g, q) <= 0) continue;
            if (f.MeldungAnzahl >= 2 && f.MeldungText(f.MeldungAnzahl - 1).starts_with("Lagerb")) {
                // A second goods joins the last line while it is short; a third one survives.
                std::string& letzte = f.MeldungText(f.MeldungAnzahl);
                if (letzte.size() < 25) {
                    letzte = letzte.substr(0, letzte.size() >= 4 ? letzte.size() - 4 : 0) + " und " + f.WarenName(g) +
                             " weg!";
                    brennt(g);
                }
            } else {
                weg(g);
            }
        }
        const bool schaden = f.MeldungAnzahl > 0 && (f.MeldungText(f.MeldungAnzahl).ends_with("weg!") ||
                                                     f.MeldungText(f.MeldungAnzahl).ends_with("nnt!"));
        if (!schaden) {
            f.MELDUNG_ANHAENGEN(kopf, Rot);
            f.MELDUNG_ANHAENGEN("   keine Schäden!"_a, Rot);
        }
    }
    const Single anteil = f.Rnd() * 40.0f / Single(f.AnzahlSpieler);
    f.EreignisJahre(EreignisLagerbrand) = Integer(1 + Ganzzahl(double(anteil)));
}

// A strike on a producing planet raises its price.
void Streik(frmTalvoran& f) {
    int planet = 0;
    for (int versuch = 0; versuch < 5 && planet == 0; ++versuch) {
        const long long n = 11 + Gezogen(f.Rnd(), f.SternAnzahl10);
        if (f.Sterne(n).Produktion > 0) planet = int(n);
    }
    if (planet != 0) {
        Stern& s = f.Sterne(planet);
        const long long grenze = 4LL * s.Ware + 5;
        if (s.Preis != grenze) {
            const Single aufschlag = Single(s.Ware) * f.Rnd() / 2.0f;
            s.Preis = Integer(std::min<long long>(s.Preis + 2 + Ganzzahl(double(aufschlag)), grenze));
            f.MELDUNG_ANHAENGEN("Streik auf " + f.PlanetenName(planet), Rot);
            f.MELDUNG_ANHAENGEN("   Arbeiter fordern " + ZahlText(s.Preis) + "SD pro Tonne!", Rot);
        }
    }
    f.EreignisJahre(EreignisStreik) = Integer(5 + Gezogen(f.Rnd(), 11));
}

}  // namespace

void frmTalvoran::JAHRESABSCHLUSS() {
    // The rewards; the later ones take the tune.
    Befoerderungen(*this);
    Versorgungsmedaillen(*this);
    Millionaere(*this);

    // Every count falls by one; the events that reach 0 happen in their order and re-arm.
    for (int k = 1; k <= 5; ++k) EreignisJahre(k) = Integer(EreignisJahre(k) - 1);
    if (EreignisJahre(EreignisSteuer) == 0) Steuer(*this);
    if (EreignisJahre(EreignisHafengebuehr) == 0) Hafengebuehr(*this);
    if (EreignisJahre(EreignisMeteorsturm) == 0) Meteorsturm(*this);
    if (EreignisJahre(EreignisLagerbrand) == 0) Lagerbrand(*this);
    if (EreignisJahre(EreignisStreik) == 0) Streik(*this);

    // Research pays for inventions, then the quest goes on.
    ERFINDUNGEN_VERGEBEN();
    DTW_SUCHE();

    // A research or quest tune ends with the year-end step; the year's tune comes later.
    Mci.MCI_Stop();
}

}  // namespace talvoran
