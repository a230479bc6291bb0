// The game window frmTalvoran: the whole state of a game and every game procedure. The
// procedures are defined in the folders of their subsystems; they talk through these variables.
#pragma once

#include <cstdint>
#include <string>

#include "base/bilderliste.h"
#include "base/farben.h"
#include "base/tabelle.h"
#include "base/text.h"
#include "base/zufall.h"
#include "frame/aufzaehlungen.h"
#include "music/mci_play.h"
#include "platform/platform.h"

namespace talvoran {

// One ship. Fields in the order of the saved game.
struct Schiff {
    Integer Zustand = 0;
    Integer Bewaffnung = 0;
    Single Treibstoff = 0;
    Integer TankGroesse = 0;
    Integer Schaden = 0;
    std::string TypName;     // empty: a free record
    std::string TypKuerzel;  // empty: no ship, every ship loop skips the record
    Tabelle<Integer, 1, 25> Ladung;
    Integer Beladung = 0;
    Integer Laderaum = 0;
    Integer Partner = 0;
    Integer ZielStern = 0;
    Integer HerkunftStern = 0;
    Integer Restdauer = 0;
    Integer Besitzer = 0;
    Flag SuperspritAktiv = 0;
    bool operator==(const Schiff&) const = default;
};

// How far a tank's fuel may go either way: far beyond any tank of the game, and the bounds a
// saved game's fuel keeps. A ship from a damaged game that burns fuel below it stops there.
constexpr Single TreibstoffGrenze = 32767.0f;

// One planet. Fields in the order of the saved game.
struct Stern {
    std::string Name;
    Integer Orbit = 0;
    Integer X = 0;
    Integer Y = 0;
    Long Bestand = 0;
    Integer Produktion = 0;
    Integer Ware = 0;
    Integer Preis = 0;
    Flag Portal = 0;
    bool operator==(const Stern&) const = default;
};

// A clickable area; a click hits only strictly inside.
struct KlickZone {
    Single X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Long SchiffNr = 0;
    Long SternNr = 0;
};

// The cursor of the star list and the target chooser: one planet at a time.
struct KartenCursor {
    Integer CursorStern = 3;
    Flag Richtungsmodus = 0;  // 0 list mode, -1 direction mode
};

// How a ship order ended: done (the action ends), or refused (the order menu is offered again).
enum class Befehlsende { Fertig, Abgelehnt };

struct StatusZone {
    Single X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::string Beschriftung;  // empty: the zone is inert
};

class frmTalvoran : public plat::EventSink {
public:
    explicit frmTalvoran(plat::Platform& fenster);
    frmTalvoran(const frmTalvoran&) = delete;
    frmTalvoran& operator=(const frmTalvoran&) = delete;

    // ---- Galaxy --------------------------------------------------------------------------
    Tabelle<Stern, 1, 4010> Sterne;
    Integer SternAnzahl10 = 0;
    Single Startzufall = 0;
    Tabelle<Integer, 1, 5> DTWOrt;
    Integer DTWStufe = 0;

    // ---- Ships ---------------------------------------------------------------------------
    Tabelle<Schiff, 1, 1011> Schiffe;
    Integer AnzahlSchiffe = 0;
    Tabelle2<Integer, 1, 7, 1, 6> Werftliste;
    Integer SchiffCursor = 0;

    // ---- Players -------------------------------------------------------------------------
    Integer AnzahlSpieler = 0;
    Integer AktuellerSpieler = 0;
    Tabelle<std::string, 1, 7> SpielerName;
    Tabelle<Long, 1, 6> Geld;
    Tabelle<Integer, 1, 6> Kredit;
    Tabelle<Integer, 1, 6> Rang;
    Tabelle<Integer, 1, 6> Orden;
    Tabelle2<Integer, 1, 20, 1, 6> Lager;
    Tabelle<Long, 1, 6> ForschungRest;
    Tabelle2<Flag, 1, 15, 1, 6> Erfindung;
    Tabelle2<Long, 1, 21, 1, 6> Statistik;

    // ---- Home market ---------------------------------------------------------------------
    Tabelle<Integer, 1, 20> MarktPreis;
    Tabelle<Integer, 1, 20> AltPreis;
    Tabelle<Integer, 1, 20> Bedarf;
    Integer Nachfrage = 0;

    // ---- Year, events and switches -------------------------------------------------------
    Long Jahr = 0;
    Tabelle<Integer, 1, 5> EreignisJahre;
    Tabelle<Long, 1, 15> ErfindungKosten;
    Integer JahresMusik = 0;
    Integer AussetzenJahre = 0;
    Flag SoundAn = 0;
    Flag ProduktionAn = 0;
    Flag Zeitlimit = 0;
    Integer RestZeit = 0;
    Flag SpeichernAmRundenende = 0;
    Flag BeendenNachSpeichern = 0;

    // ---- Message queue -------------------------------------------------------------------
    Tabelle<std::string, 1, 200> MeldungText;
    Tabelle<Farbwert, 1, 200> MeldungFarbe;
    Tabelle<Long, 1, 200> MeldungStern;
    Integer MeldungAnzahl = 0;
    Integer MeldungSeite = 0;

    // ---- Input and dialogues -------------------------------------------------------------
    Flag TasteGedrueckt = 0;
    Integer TastenCode = 0;
    std::string TastenZeichen;
    Long Ergebnis = 0;
    Tabelle<std::string, 1, 10> AuswahlTexte;
    Tabelle<std::string, 1, 1> BuchstabenKuerzel;
    Tabelle<std::string, 1, 100> Spielstaende;
    Long SpielstandPos = 0;

    // ---- Mouse picks and screens ---------------------------------------------------------
    std::string BildschirmName;
    Tabelle<KlickZone, 1, 20> KlickZonen;
    Tabelle<StatusZone, 1, 20> StatusZonen;
    Long StatusFilter = 0;
    Long StatusSpalte = 0;
    Long StatusSortierung = 0;
    Flag KlickTreffer = 0;
    Long KlickSchiff = 0;
    Long KlickStern = 0;
    Long KlickKarte = 0;

    // ---- Constant tables -----------------------------------------------------------------
    Tabelle<std::string, 1, 5> WerftAuftrag;
    Tabelle<std::string, 1, 6> SchiffTypName;
    Tabelle<std::string, 1, 6> SchiffTypKuerzel;
    Tabelle<Integer, 1, 6> SchiffPreis;
    Tabelle<std::string, 1, 9> RangTitel;
    Tabelle<Long, 1, 9> RangSchwelle;
    Tabelle<std::string, 1, 20> WarenName;
    Tabelle<Integer, 1, 20> Grundpreis;
    Tabelle<std::string, 1, 12> MenueTexte;
    Tabelle<std::string, 1, 12> MenueKuerzel;
    Tabelle<std::string, 0, 9> RoemischeZahl;

    // ---- Window, controls and module ----------------------------------------------------
    plat::Platform& Fenster;
    Bilderliste ImageList1;
    Zufall Zufallsgenerator;
    MciPlay Mci;

    // ---- Window events (ui, frame) -------------------------------------------------------
    void Form_Load();
    void tmrStart_Timer();
    void tmrZeit_Timer();
    void Form_KeyDown(Integer KeyCode, Integer Shift);
    void Form_KeyPress(Integer KeyAscii);
    void Form_MouseUp(Integer Button, Integer Shift, Single MausX, Single MausY);
    void Form_QueryUnload(Integer& Cancel, Integer UnloadMode);

    // ---- Print-at and input fields (ui) --------------------------------------------------
    void TEXT_AUSGABE(const std::string& Text, Integer Groesse, Integer PosX, Integer PosY, Farbwert Farbe);
    void TEXT_AUSGABE_MARKIERT(const std::string& Text, Integer Groesse, Integer PosX, Integer PosY, Farbwert Hintergrund,
                               Farbwert Farbe);
    void JA_NEIN_ABFRAGE(Flag& Vorgabe, Integer PosX, Integer PosY, Integer Groesse, Farbwert Farbe);
    void AUSWAHL_EINGABE(const TextListe& Eintraege, Integer Erster, Integer Letzter, Integer PosX, Integer PosY,
                         Integer Groesse, Farbwert Farbe, Long& Startposition, const TextListe& Tastenkuerzel);
    void ZAHL_EINGABE(Integer Minimum, Long Maximum, Integer PosX, Integer PosY, Integer Groesse, Farbwert Farbe,
                      Integer Stellen, Integer Vorgabe, Integer SchiffNr);
    // The purchase limit of the number field's "M" key for a ship.
    Long Kauflimit(Integer SchiffNr) const;

    // ---- Game frame (frame) --------------------------------------------------------------
    void VORBELEGUNG_VARIABLEN();
    void SCHIFF_NEU(Integer SchiffTyp);
    // Enters a ship into the ascending spacedock queue of the player on turn (ship creation and every job).
    void WERFTLISTE_EINREIHEN(Integer SchiffNr);
    void NEUES_SPIEL();
    void SPIELZUEGE();
    void AUSSETZEN();
    void SPIEL_SICHERN();
    void SPIEL_LADEN();
    void RAHMEN_NEUES_SPIEL();
    void RAHMEN_LADEN();
    void BARGELD_ANZEIGEN();

    // ---- Galaxy and navigation (galaxy) --------------------------------------------------
    void STERNE_NEU();
    Integer ENTFERNUNG(Integer AnfPlanet, Integer ZielPlanet);
    void STERNKARTE_ZEICHNEN();
    void STERNLISTE();
    void ZIELAUSWAHL(Integer SchiffNr);
    void MARKE_ZEICHNEN(Integer Planet, Farbwert Farbe);
    void CURSOR_TASTE(KartenCursor& Cursor, Integer Taste);
    void CURSOR_KARTENWAHL(KartenCursor& Cursor, Integer Planet);

    // ---- Round and year (simulation) -----------------------------------------------------
    void RUNDE_AUSWERTEN();
    void JAHRESABSCHLUSS();
    // Two pieces of the year-end step: inventions paid for by research, and the quest sites.
    void ERFINDUNGEN_VERGEBEN();
    void DTW_SUCHE();
    void KAMPF_AUSWERTEN();
    void SCHIFFE_BEWEGEN();
    void NACH_DER_SCHIFFSSCHLEIFE();
    void SCHADEN_AUSWERTEN(Integer& SchiffNr);
    // Pieces of the ship loop that belong to combat and to the pirates, for ship n.
    void ANGRIFF_MELDEN(Integer n);
    void HAUPTQUARTIER_BESCHUSS(Integer n);
    void ABNUTZUNG(Integer n);
    void PIRAT_REISE(Integer n);
    void MELDUNGEN_ANZEIGEN();
    // The one place where a line joins the message queue; a 201st line is dropped.
    void MELDUNG_ANHAENGEN(const std::string& Text, Farbwert Farbe, Long Stern = -1);

    // ---- Fleet (fleet) -------------------------------------------------------------------
    void RAUMSCHIFFE_ANWEISEN();
    void SCHIFF_ANZEIGEN(Integer SchiffNr);
    void SPACEDOCKS_ANFUNKEN();
    void SCHIFF_VERKAUFEN();
    // The list of the sub-choices inside the ship orders, reused by every sub-choice of one call.
    Tabelle<std::string, 1, 22> Unterauswahl;
    // The ship orders (SchiffsBefehl 1..18) for the selected ship n.
    Befehlsende BEFEHL_STARTEN(Integer n);               // 1
    Befehlsende BEFEHL_TELEPORTIEREN(Integer n);         // 2
    Befehlsende BEFEHL_BELADEN_VON_STATION(Integer n);   // 3
    Befehlsende BEFEHL_BELADEN_VOM_PLANETEN(Integer n);  // 4
    Befehlsende BEFEHL_BELADEN_AUF_SOL(Integer n);       // 5
    Befehlsende BEFEHL_TANKER_BELADEN(Integer n);        // 6
    Befehlsende BEFEHL_BETANKEN_AUF_SOL(Integer n);      // 7
    Befehlsende BEFEHL_BETANKEN_AN_STATION(Integer n);   // 8
    Befehlsende BEFEHL_ENTLADEN(Integer n);              // 9
    Befehlsende BEFEHL_ANKOPPELN(Integer n);             // 10
    Befehlsende BEFEHL_TRENNEN(Integer n);               // 11
    Befehlsende BEFEHL_ANGREIFEN(Integer n);             // 12
    Befehlsende BEFEHL_ANGRIFF_BEENDEN(Integer n);       // 13
    Befehlsende BEFEHL_NOTRUF(Integer n);                // 14
    Befehlsende BEFEHL_HANDELN(Integer n);               // 15
    Befehlsende BEFEHL_REPARIEREN(Integer n);            // 16
    Befehlsende BEFEHL_GERAET_AUSLIEFERN(Integer n);     // 17
    Befehlsende BEFEHL_PORTAL_INSTALLIEREN(Integer n);   // 18
    // The refusal step: the text on row 690 for a second, then rows 660 and 690 cleared.
    Befehlsende BEFEHL_ABLEHNEN(const std::string& Text);
    // The closing pause: events through, then a pause that lets none through.
    Befehlsende ABSCHLUSSPAUSE(int ms = 1000);

    // ---- Economy and reports (economy) ---------------------------------------------------
    void WAREN_VERKAUFEN();
    // One goods' row of the market board (picture, name, price line), or its price line alone.
    void MARKTZEILE_ZEICHNEN(Integer WarenNr, bool NurPreiszeile = false);
    void LAGER_ANZEIGEN();
    void FORSCHUNG_FINANZIEREN();
    void KREDIT_AUFNEHMEN_ABZAHLEN();
    void STATUS_ANZEIGEN();
    // The statistics pages behind the fleet list of Anzahl ships; true when PageUp leads back to it.
    bool STATUS_STATISTIK(Long Anzahl);

    // ---- Drawing and waiting, as every procedure uses them ------------------------------
    plat::Surface& Flaeche() { return Fenster.Screen(); }
    void Cls();
    void Linie(int x1, int y1, int x2, int y2, Farbwert farbe);
    void RahmenZeichnen(int x1, int y1, int x2, int y2, Farbwert farbe);
    void KastenFuellen(int x1, int y1, int x2, int y2, Farbwert farbe);
    void Kreis(int x, int y, int radius, Farbwert farbe);
    void BildKopieren(const std::string& schluessel, int x, int y);
    void SetzeLinienbreite(int breite) { Flaeche().SetLineWidth(breite); }
    void SetzeFuellungVoll(bool voll) { Flaeche().SetFillSolid(voll); }
    void SetzeFuellfarbe(Farbwert farbe) { Flaeche().SetFillColor(Bildpunkt(farbe)); }
    int Textbreite(const std::string& text) const { return Fenster.Screen().TextWidth(text); }
    int Texthoehe(const std::string& text) const { return Fenster.Screen().TextHeight(text); }
    // Lets pending window events through.
    void DoEvents() { Fenster.ProcessEvents(); }
    // A fixed pause that lets no events through.
    void Pause(int ms) { Fenster.Sleep(ms); }
    // Clear the key flag, then poll every 5 ms until a key is posted.
    void AUF_TASTE_WARTEN();
    // Poll every 5 ms until a key is posted; a key posted already ends it after one pass.
    void TASTE_ABWARTEN() {
        do {
            Fenster.WaitPoll();
        } while (TasteGedrueckt != An);
    }
    // Ends the program at once; callers stop the music first.
    [[noreturn]] void PROGRAMM_BEENDEN();
    // Ends the program after an error: the player is told in an error box, the music stops, and
    // the run fails with the reason on standard error.
    [[noreturn]] void PROGRAMM_ABBRECHEN(const std::string& Grund);

    // One fresh uniform draw in [0, 1).
    Single Rnd() { return Zufallsgenerator.Rnd(); }
    // Seeds the generator from the clock (the headless driver's --seed stands in for it).
    void Randomize() { Zufallsgenerator.Saeen(Fenster.ClockSeed()); }

    // A planet's display name: the system's name and the numeral of its record.
    std::string PlanetenName(long stern) const;
    // A galaxy exists once the first system has its goods.
    bool GalaxieVorhanden() const { return Sterne(11).Ware != 0; }
    // Paths of the files beside the program.
    std::string ProgrammOrdner() const { return Fenster.ProgramDir(); }

    // ---- plat::EventSink -----------------------------------------------------------------
    void KeyDown(int virtualKey) override;
    void KeyPress(std::uint8_t ansiChar) override;
    void MouseUp(int button, float x, float y) override;
    void Timer(plat::TimerId id) override;
    bool CloseQuery() override;
    void MediaNotify(int message, int wParam) override;
    // A posted key or a pick that a waiting screen has yet to take. A ship picked in the action
    // menu waits for the ship orders, which take it in their first pass.
    bool InputPending() const override {
        return TasteGedrueckt != 0 || KlickTreffer != 0 || KlickSchiff > 0 ||
               (BildschirmName == "STERNLIST" && (KlickKarte != -1 || KlickStern >= 1));
    }

private:
    // The message panel is being drawn; an F3 that arrives meanwhile asks for one more drawing.
    bool meldungenZeichnenLaeuft = false, meldungenNochmalZeichnen = false;
};

}  // namespace talvoran
