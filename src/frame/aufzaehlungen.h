// The value sets of the game state: every field and index with a fixed meaning has its name here.
#pragma once

#include <cstdint>

#include "base/typen.h"

namespace talvoran {

// SchiffsZustand: the values of Schiff::Zustand.
constexpr std::int16_t ZustandGelandet = 0;
constexpr std::int16_t ZustandUnterwegs = 1;
constexpr std::int16_t ZustandAngriff = 2;
constexpr std::int16_t ZustandGekoppelt = 10;
constexpr std::int16_t ZustandWerftBau = -1;
constexpr std::int16_t ZustandWerftLaderaum = -2;
constexpr std::int16_t ZustandWerftBewaffnung = -3;
constexpr std::int16_t ZustandWerftReparatur = -4;
constexpr std::int16_t ZustandWerftDTWFilter = -5;

// BesitzerCode: the values of Schiff::Besitzer and the index of SpielerName.
constexpr std::int16_t BesitzerNiemand = 0;
constexpr std::int16_t BesitzerPiraten = 7;

// LadungsPlatz: the index of Schiff::Ladung; 1..20 are the goods.
constexpr int LadungTank = 21;
constexpr int LadungReparaturset = 22;
constexpr int LadungSupersprit = 23;
constexpr int LadungGeraete = 24;
constexpr int LadungPortal = 25;

// ErfindungNr: the first index of Erfindung and the index of ErfindungKosten.
constexpr int ErfindungLaderaum = 1;
constexpr int ErfindungBrandschutz = 2;
constexpr int ErfindungReparaturset = 3;
constexpr int ErfindungStationLaderaum = 4;
constexpr int ErfindungBewaffnung = 5;
constexpr int ErfindungSupersprit = 6;
constexpr int ErfindungSpacedocks = 7;
constexpr int ErfindungGeraete = 8;
constexpr int ErfindungWerbung = 9;
constexpr int ErfindungGrossfrachter = 10;
constexpr int ErfindungPortal = 11;
constexpr int MillionaerGemeldet = 15;

// StatistikZeile: rows 1..20 are the tons sold of each goods in every game.
constexpr int PiratenBesiegt = 21;
// In a one-player game column 2 holds the further counters of player 1.
constexpr int EinzelspielerSpalte = 2;
constexpr int Gesamterloes = 1;
constexpr int Wareneinkauf = 2;
constexpr int Steuern = 3;
constexpr int Hafengebuehren = 4;
constexpr int WerftZeit = 5;
constexpr int WerftZahlungen = 6;
constexpr int WerftZahlungBau = 7;
constexpr int WerftZahlungLaderaum = 8;
constexpr int WerftZahlungBewaffnung = 9;
constexpr int WerftZahlungReparatur = 10;
constexpr int WerftZahlungDTW = 11;
constexpr int GekaufteTankeinheiten = 12;
constexpr int VerloreneSchiffe = 13;
constexpr int AbgebrannteWaren = 14;
constexpr int GeraubteWaren = 15;
constexpr int WerftKapazitaet = 16;
constexpr int WerftZeitBau = 17;
constexpr int WerftZeitLaderaum = 18;
constexpr int WerftZeitBewaffnung = 19;
constexpr int WerftZeitReparatur = 20;
constexpr int WerftZeitDTW = 21;

// MusikNr: the values of JahresMusik.
constexpr std::int16_t MusikKeine = 0;
constexpr std::int16_t MusikMeteor = 1;
constexpr std::int16_t MusikLagerbrand = 2;
constexpr std::int16_t MusikErnennung = 3;
constexpr std::int16_t MusikOrden = 4;
constexpr std::int16_t MusikDTW = 5;

// MenuePunkt: the entries of the action menu.
constexpr int MenueWeiter = 1;
constexpr int MenueRaumschiffe = 2;
constexpr int MenueSpacedocks = 3;
constexpr int MenueWarenVerkaufen = 4;
constexpr int MenueSternliste = 5;
constexpr int MenueForschung = 6;
constexpr int MenueKredit = 7;
constexpr int MenueStatus = 8;
constexpr int MenueSchiffVerkaufen = 9;
constexpr int MenueAussetzen = 10;
constexpr int MenueSichern = 11;
constexpr int MenueBeenden = 12;

// SchiffsTyp: ship types 1..6.
constexpr std::int16_t TypFrachter = 1;
constexpr std::int16_t TypTanker = 2;
constexpr std::int16_t TypKreuzer = 3;
constexpr std::int16_t TypScout = 4;
constexpr std::int16_t TypRaumstation = 5;
constexpr std::int16_t TypGrossfrachter = 6;

// WerftAuftragNr: spacedock jobs 1..5; a ship in job j has Zustand -j.
constexpr int WerftBauen = 1;
constexpr int WerftLaderaum = 2;
constexpr int WerftBewaffnung = 3;
constexpr int WerftReparatur = 4;
constexpr int WerftDTWFilter = 5;

// OrdenStufe: the values of Orden.
constexpr std::int16_t OrdenKeiner = 0;
constexpr std::int16_t OrdenBronze = 1;
constexpr std::int16_t OrdenSilber = 2;
constexpr std::int16_t OrdenGold = 3;
constexpr std::int16_t OrdenSen = 4;

// EreignisNr: the index of EreignisJahre.
constexpr int EreignisSteuer = 1;
constexpr int EreignisHafengebuehr = 2;
constexpr int EreignisMeteorsturm = 3;
constexpr int EreignisLagerbrand = 4;
constexpr int EreignisStreik = 5;

// Reserved records.
constexpr int SolIII = 3;
constexpr int ErsterHaendler = 1005;
constexpr int LetzterHaendler = 1010;
constexpr int Piratenhauptquartier = 1011;
constexpr int GesperrterSchiffsplatz = 1000;

}  // namespace talvoran
