// The map cursor: one planet at a time, shown by a small white circle over the star map, moved by
// the keys in list or direction mode, by initials, Tab and the full stop, or by a map pick.
#include "galaxy/kartencursor.h"

#include <cstdlib>

#include "galaxy/karte.h"
#include "platform/keymap.h"

namespace talvoran {

namespace {

int SystemVon(int planet) {
    return (planet - 1) / 10;
}

// A candidate lies strictly inside the direction's cone; the diagonals and the level are outside.
bool ImKegel(int taste, int dX, int dY) {
    switch (taste) {
        case plat::vk::Up:
            return dY < 0 && std::abs(dX) < std::abs(dY);
        case plat::vk::Down:
            return dY > 0 && std::abs(dX) < std::abs(dY);
        case plat::vk::Right:
            return dX > 0 && std::abs(dX) > std::abs(dY);
        case plat::vk::Left:
            return dX < 0 && std::abs(dX) > std::abs(dY);
    }
    return false;
}

// The first planet of the system after p's, wrapping to system 1 (never to SOL III).
int NaechstesSystem(const frmTalvoran& f, int p) {
    const int q = SystemVon(p) * 10 + 11;
    return q > f.SternAnzahl10 + 10 ? 11 : q;
}

// The nearest of SOL III and the systems strictly inside the direction's cone; SOL III is examined
// first and taken at any distance, the systems only below the bound. Ties keep the earlier
// candidate. Without one the cursor stays.
int Richtungssuche(const frmTalvoran& f, int cursor, int taste) {
    const int x = f.Sterne(cursor).X, y = f.Sterne(cursor).Y;
    int best = cursor;
    long long bestAbstand = 50000;
    const int solX = f.Sterne(SolIII).X - x, solY = f.Sterne(SolIII).Y - y;
    if (ImKegel(taste, solX, solY)) {
        best = SolIII;
        bestAbstand = (long long)solX * solX + (long long)solY * solY;
    }
    for (int s = 1; s <= f.SternAnzahl10 / 10; ++s) {
        const Stern& k = f.Sterne(10 * s + 1);
        const int dX = k.X - x, dY = k.Y - y;
        if (!ImKegel(taste, dX, dY)) continue;
        const double d2 = double(dX) * dX + double(dY) * dY;
        // A planet's own system shares its point and is never a candidate.
        if (d2 < double(bestAbstand) && s != SystemVon(cursor)) {
            best = 10 * s + 1;
            bestAbstand = (long long)d2;
        }
    }
    return best;
}

// The next system, wrapping, whose name begins with the key's capital; the cursor's own system is
// never the result, and without a match the cursor stays on its planet.
int Buchstabensuche(const frmTalvoran& f, int cursor, int taste) {
    int p = cursor;
    for (int erreicht = 1;; ++erreicht) {
        p = NaechstesSystem(f, p);
        if (SystemVon(p) == SystemVon(cursor)) return cursor;
        const std::string& name = f.Sterne(p).Name;
        if (!name.empty() && static_cast<unsigned char>(name[0]) == taste) return p;
        // Only from SOL III can every system be reached without meeting the own one.
        if (erreicht >= f.SternAnzahl10 / 10) return cursor;
    }
}

}  // namespace

void frmTalvoran::MARKE_ZEICHNEN(Integer Planet, Farbwert Farbe) {
    // SOL's dot is larger than a system's, so its marker is too.
    if (Planet == SolIII) {
        Kreis(750, 490, 3, Farbe);
    } else {
        const Stern& s = Sterne(Planet);
        Kreis(KartenpunktX(s), KartenpunktY(s), 2, Farbe);
    }
}

void frmTalvoran::CURSOR_TASTE(KartenCursor& Cursor, Integer Taste) {
    const bool richtung = Cursor.Richtungsmodus == An;
    const int letzter = SternAnzahl10 + 10;
    int neu = Cursor.CursorStern;

    if (Taste == plat::vk::Space) {
        // Nothing on the screen shows the mode.
        Cursor.Richtungsmodus = richtung ? Aus : An;
        return;
    }
    if (richtung &&
        (Taste == plat::vk::Up || Taste == plat::vk::Down || Taste == plat::vk::Right || Taste == plat::vk::Left)) {
        neu = Richtungssuche(*this, neu, Taste);
    } else if (Taste == plat::vk::Up) {
        // Through SOL III and then every planet record in order, wrapping.
        ++neu;
        if (neu == 4) neu = 11;
        if (neu > letzter) neu = SolIII;
    } else if (Taste == plat::vk::Down) {
        --neu;
        if (neu == 2) neu = letzter;
        if (neu == 10) neu = SolIII;
    } else if (Taste >= 'A' && Taste <= 'Z') {
        neu = Buchstabensuche(*this, neu, Taste);
    } else if (Taste == plat::vk::Tab) {
        neu = NaechstesSystem(*this, neu);
    } else if (Taste == plat::vk::Period) {
        neu = SolIII;
    } else {
        // Right and Left in list mode, Enter, Esc and every other key.
        return;
    }

    // The marker is erased and drawn again also when the planet stays.
    MARKE_ZEICHNEN(Cursor.CursorStern, Schwarz);
    Cursor.CursorStern = Integer(neu);
    MARKE_ZEICHNEN(Cursor.CursorStern, Weiss);
}

void frmTalvoran::CURSOR_KARTENWAHL(KartenCursor& Cursor, Integer Planet) {
    MARKE_ZEICHNEN(Cursor.CursorStern, Schwarz);
    Cursor.CursorStern = Planet;
    MARKE_ZEICHNEN(Cursor.CursorStern, Weiss);
}

void KartenWarteschleife(frmTalvoran& f, const std::function<bool()>& auswahlWartet,
                         const std::function<void()>& durchgang) {
    for (;;) {
        do {
            f.Fenster.WaitPoll();
        } while (f.TasteGedrueckt != An && !auswahlWartet());
        durchgang();
        // A key that came while the pass redrew is dropped, unless it ends the screen.
        f.DoEvents();
        if (f.TastenCode != plat::vk::Return && f.TastenCode != plat::vk::Escape) f.TasteGedrueckt = Aus;
        if (f.TasteGedrueckt == An) return;
    }
}

}  // namespace talvoran
