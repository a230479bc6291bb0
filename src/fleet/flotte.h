// Small facts about ships that the ship orders, the spacedocks and the panels all ask.
#pragma once

#include "frame/frm_talvoran.h"

namespace talvoran {

inline bool IstStation(const Schiff& s) { return s.TypKuerzel == "TSR "; }
inline bool IstTanker(const Schiff& s) { return s.TypKuerzel == "TST "; }
inline bool IstKreuzer(const Schiff& s) { return s.TypKuerzel == "FSS "; }
inline bool IstScout(const Schiff& s) { return s.TypKuerzel == " XS "; }
// Freighter types: the freighter and the large freighter.
inline bool IstFrachtertyp(const Schiff& s) { return s.TypKuerzel == "SST " || s.TypKuerzel == "XXL "; }
inline Integer FreierLaderaum(const Schiff& s) { return Integer(s.Laderaum - s.Beladung); }
// A record becomes free: no type, no owner, no job. Callers clear what else their step says.
inline void SchiffFreigeben(Schiff& s) {
    s.TypKuerzel.clear();
    s.TypName.clear();
    s.Besitzer = BesitzerNiemand;
    s.Zustand = ZustandGelandet;
    s.Restdauer = 0;
}
// How texts name ship n: its type code and its record number, as the message panel finds it again.
inline std::string SchiffsName(const Schiff& s, long n) { return s.TypKuerzel + ZahlText(n); }

}  // namespace talvoran
