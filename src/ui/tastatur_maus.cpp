// The window's key and mouse events only post into the game's variables; the waiting loops take
// them. F3, F4 and F5 are the exceptions: they act at once.
#include <cmath>

#include "frame/frm_talvoran.h"
#include "platform/keymap.h"

namespace talvoran {

void frmTalvoran::Form_KeyDown(Integer KeyCode, Integer Shift) {
    if (KeyCode == plat::vk::F5) {
        if (SoundAn == An) {
            SoundAn = Aus;
            Mci.MCI_Stop();
            if (GalaxieVorhanden()) {
                BildKopieren("Sound", 472, 22);
                DoEvents();
            }
        } else {
            SoundAn = An;
            KastenFuellen(472, 22, 488, 40, Schwarz);
        }
    } else if (KeyCode == plat::vk::F3 && GalaxieVorhanden()) {
        MeldungSeite = Integer(MeldungSeite + 1);
        if (MeldungAnzahl <= (MeldungSeite - 1) * 17) MeldungSeite = 1;
        MELDUNGEN_ANZEIGEN();
    } else if (KeyCode == plat::vk::F4) {
        if (ProduktionAn == An) {
            ProduktionAn = Aus;
            if (GalaxieVorhanden()) {
                BildKopieren("Produktion", 454, 22);
                DoEvents();
            }
        } else {
            ProduktionAn = An;
            KastenFuellen(454, 22, 470, 40, Schwarz);
        }
    } else {
        TasteGedrueckt = An;
        TastenCode = KeyCode;
    }
}

void frmTalvoran::Form_KeyPress(Integer KeyAscii) {
    if (KeyAscii == 27 || KeyAscii == 9 || KeyAscii == 8 || KeyAscii == 13) return;
    TastenZeichen = std::string(1, static_cast<char>(static_cast<unsigned char>(KeyAscii)));
}

namespace {
bool StriktInnen(Single x1, Single y1, Single x2, Single y2, Single x, Single y) {
    return x1 < x && x < x2 && y1 < y && y < y2;
}
}  // namespace

void frmTalvoran::Form_MouseUp(Integer Button, Integer Shift, Single MausX, Single MausY) {
    KlickTreffer = Aus;
    KlickSchiff = -1;
    KlickStern = -1;
    KlickKarte = -1;

    if (BildschirmName == "STATUS") {
        for (int i = 1; i <= 20; ++i) {
            const StatusZone& z = StatusZonen(i);
            if (z.Beschriftung.empty() || !StriktInnen(z.X1, z.Y1, z.X2, z.Y2, MausX, MausY)) continue;
            if (i <= 9) {
                // A filter word.
                if (i != StatusFilter) {
                    StatusFilter = i;
                    if (i == 1) StatusSortierung = 0;
                    else if (StatusSortierung == 0) StatusSortierung = 1;
                }
            } else if (i == StatusSpalte) {
                // The same column again turns the direction; only column 10 under "Alle" has the unsorted state.
                StatusSortierung = StatusSortierung + 1;
                if (StatusSortierung == 3) StatusSortierung = (i == 10 && StatusFilter == 1) ? 0 : 1;
            } else {
                StatusSpalte = i;
                StatusSortierung = (i == 10 && StatusFilter == 1) ? 0 : 1;
            }
            return;
        }
    }

    if (BildschirmName == "STATUS" || BildschirmName == "HAUPT") {
        for (int i = 1; i <= 20; ++i) {
            const KlickZone& z = KlickZonen(i);
            if (!StriktInnen(z.X1, z.Y1, z.X2, z.Y2, MausX, MausY)) continue;
            if (z.SchiffNr > 0) {
                // Only an own ship that is at or bound for a planet is picked; a number beyond the
                // ship table picks nothing.
                if (Schiffe.Gueltig(z.SchiffNr) && Schiffe(z.SchiffNr).ZielStern > 0 &&
                    Schiffe(z.SchiffNr).Besitzer == AktuellerSpieler) {
                    KlickTreffer = An;
                    KlickSchiff = z.SchiffNr;
                    break;
                }
            } else if (z.SternNr > 0) {
                KlickTreffer = An;
                KlickStern = z.SternNr;
                break;
            }
        }
        if (KlickTreffer == An && BildschirmName == "STATUS") {
            // The status screen ends as after Esc and the action menu takes the pick.
            TastenCode = plat::vk::Escape;
            Ergebnis = -1;
            TasteGedrueckt = An;
        }
        return;
    }

    if (BildschirmName == "STERNLIST") {
        double mx = (double(MausX) - 750) / 1.25;
        double my = (double(MausY) - 490) / 1.25;
        double best = std::sqrt((mx - Sterne(SolIII).X) * (mx - Sterne(SolIII).X) +
                                (my - Sterne(SolIII).Y) * (my - Sterne(SolIII).Y));
        if (best < 4) KlickKarte = SolIII;
        for (int s = 1; s <= SternAnzahl10 / 10; ++s) {
            const Stern& st = Sterne(10 * s + 1);
            double d = std::sqrt((mx - st.X) * (mx - st.X) + (my - st.Y) * (my - st.Y));
            if (d < best) {
                best = d;
                if (best < 4) KlickKarte = 10 * s + 1;
            }
        }
    }
}

}  // namespace talvoran
