/*
 * Connects the game to the platform window in both directions. Drawing calls go out to the
 * window's surface, with colours converted by Bildpunkt; window events come in through the
 * EventSink overrides, which pass them to the form, timer and music handlers. The program ends by
 * throwing plat::ProgramEnd, so the stack unwinds to whatever catches it.
 */
#include "frame/frm_talvoran.h"

namespace talvoran {

frmTalvoran::frmTalvoran(plat::Platform& fenster) : Fenster(fenster), Mci(fenster) {
    Fenster.SetSink(this);
    ImageList1.Laden(Fenster.ProgramDir() + "Bilder/");
}

// ---- drawing --------------------------------------------------------------------------------

void frmTalvoran::Cls() { Flaeche().Clear(); }

void frmTalvoran::Linie(int x1, int y1, int x2, int y2, Farbwert farbe) { Flaeche().Line(x1, y1, x2, y2, Bildpunkt(farbe)); }

void frmTalvoran::RahmenZeichnen(int x1, int y1, int x2, int y2, Farbwert farbe) {
    Flaeche().Box(x1, y1, x2, y2, Bildpunkt(farbe));
}

void frmTalvoran::KastenFuellen(int x1, int y1, int x2, int y2, Farbwert farbe) {
    Flaeche().FillBox(x1, y1, x2, y2, Bildpunkt(farbe));
}

void frmTalvoran::Kreis(int x, int y, int radius, Farbwert farbe) { Flaeche().Circle(x, y, radius, Bildpunkt(farbe)); }

// A key without a picture yields a null pointer and draws nothing.
void frmTalvoran::BildKopieren(const std::string& schluessel, int x, int y) {
    if (const plat::Picture* bild = ImageList1.Bild(schluessel)) Flaeche().DrawPicture(*bild, x, y);
}

// ---- waiting and ending ---------------------------------------------------------------------

void frmTalvoran::AUF_TASTE_WARTEN() {
    TasteGedrueckt = Aus;
    TASTE_ABWARTEN();
}

void frmTalvoran::PROGRAMM_BEENDEN() { throw plat::ProgramEnd{0}; }

void frmTalvoran::PROGRAMM_ABBRECHEN(const std::string& Grund) {
    try {
        Fenster.MessageBox(plat::BoxKind::Error, "Talvoran", Grund + "\n\nDas Programm wird beendet."_a);
    } catch (plat::ProgramEnd& ende) {
        // A signal while the box is up ends the program all the same; the reason is still told.
        ende.reason = Utf8(Grund);
        // Rethrows the same object, caught by reference, so the added reason travels with it and
        // its exit code stays unchanged.
        throw;
    }
    Mci.MCI_Stop();
    throw plat::ProgramEnd{1, Utf8(Grund)};
}

std::string frmTalvoran::PlanetenName(long stern) const {
    if (!Sterne.Gueltig(stern)) return {};
    // The last digit of the record number picks the numeral: record 1011 takes entry 1, record
    // 4010 entry 0.
    return Sterne(stern).Name + RoemischeZahl(stern % 10 < 0 ? -(stern % 10) : stern % 10);
}

// ---- the window's events reach the game's handlers ------------------------------------------

void frmTalvoran::KeyDown(int virtualKey) { Form_KeyDown(Integer(virtualKey), 0); }

void frmTalvoran::KeyPress(std::uint8_t ansiChar) { Form_KeyPress(Integer(ansiChar)); }

void frmTalvoran::MouseUp(int button, float x, float y) { Form_MouseUp(Integer(button), 0, x, y); }

void frmTalvoran::Timer(plat::TimerId id) {
    if (id == plat::TimerId::Start) tmrStart_Timer();
    else tmrZeit_Timer();
}

bool frmTalvoran::CloseQuery() {
    Integer cancel = 0;
    // The handler answers through its reference argument; any nonzero value is returned as true.
    Form_QueryUnload(cancel, 0);
    return cancel != 0;
}

void frmTalvoran::MediaNotify(int message, int wParam) {
    // Notifications are dropped while MciUmgeleitet is 0.
    if (Mci.MciUmgeleitet != 0) Mci.chkMCI(Integer(1), message, wParam, 0);
}

}  // namespace talvoran
