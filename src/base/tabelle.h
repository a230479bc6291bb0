// Tables with fixed bounds and their own first index, so that the code can say Lager(g, p) and
// Schiffe(1011) as the game's tables are numbered.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace talvoran {

[[noreturn]] inline void IndexFehler(long i, long erster, long letzter) {
    throw std::out_of_range("Index " + std::to_string(i) + " außerhalb " + std::to_string(erster) + ".." +
                            std::to_string(letzter));
}

template <class T, int Erster, int Letzter>
class Tabelle {
    static_assert(Letzter >= Erster);

public:
    static constexpr int kErster = Erster;
    static constexpr int kLetzter = Letzter;
    static constexpr std::size_t kAnzahl = std::size_t(Letzter - Erster + 1);

    T& operator()(long i) { return d_[Stelle(i)]; }
    const T& operator()(long i) const { return d_[Stelle(i)]; }
    T& operator[](long i) { return d_[Stelle(i)]; }
    const T& operator[](long i) const { return d_[Stelle(i)]; }
    static constexpr bool Gueltig(long i) { return i >= Erster && i <= Letzter; }

    void Leeren() { d_.fill(T{}); }
    auto begin() { return d_.begin(); }
    auto end() { return d_.end(); }
    auto begin() const { return d_.begin(); }
    auto end() const { return d_.end(); }
    bool operator==(const Tabelle&) const = default;

private:
    static std::size_t Stelle(long i) {
        if (i < Erster || i > Letzter) IndexFehler(i, Erster, Letzter);
        return std::size_t(i - Erster);
    }
    std::array<T, kAnzahl> d_{};
};

// Two-dimensional table indexed (item, player); the first index runs fastest, as in the files.
template <class T, int Erster1, int Letzter1, int Erster2, int Letzter2>
class Tabelle2 {
public:
    static constexpr int kBreite = Letzter1 - Erster1 + 1;
    static constexpr std::size_t kAnzahl = std::size_t(kBreite) * std::size_t(Letzter2 - Erster2 + 1);

    T& operator()(long i, long j) { return d_[Stelle(i, j)]; }
    const T& operator()(long i, long j) const { return d_[Stelle(i, j)]; }
    void Leeren() { d_.fill(T{}); }
    auto begin() { return d_.begin(); }
    auto end() { return d_.end(); }
    auto begin() const { return d_.begin(); }
    auto end() const { return d_.end(); }
    bool operator==(const Tabelle2&) const = default;

private:
    static std::size_t Stelle(long i, long j) {
        if (i < Erster1 || i > Letzter1) IndexFehler(i, Erster1, Letzter1);
        if (j < Erster2 || j > Letzter2) IndexFehler(j, Erster2, Letzter2);
        return std::size_t(i - Erster1) + std::size_t(j - Erster2) * std::size_t(kBreite);
    }
    std::array<T, kAnzahl> d_{};
};

// A read-only view of a list of texts with its own numbering, as the selection field takes it.
class TextListe {
public:
    template <int E, int L>
    TextListe(const Tabelle<std::string, E, L>& t) : daten_(&t(E)), erster_(E), letzter_(L) {}
    TextListe(const std::string* daten, int erster, int letzter) : daten_(daten), erster_(erster), letzter_(letzter) {}

    int Erster() const { return erster_; }
    int Letzter() const { return letzter_; }
    bool Gueltig(long i) const { return i >= erster_ && i <= letzter_; }
    // Entries outside the list read as empty text.
    const std::string& operator()(long i) const {
        static const std::string leer;
        return Gueltig(i) ? daten_[i - erster_] : leer;
    }

private:
    const std::string* daten_;
    int erster_;
    int letzter_;
};

}  // namespace talvoran
