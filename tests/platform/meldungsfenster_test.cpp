// The message box the window draws on the game's surface: what it shows, how it is answered, and
// that the game's picture and settings are back unchanged when it closes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <thread>

#include "platform/keymap.h"
#include "platform/platform.h"
#include "platform/surface_box.h"

namespace {

using plat::BoxAnswer;
using plat::BoxKind;
using plat::SurfaceBox;

constexpr std::uint32_t kWeiss = plat::RgbOf(255, 255, 255), kGelb = plat::RgbOf(255, 255, 0);
constexpr std::uint32_t kBlau = plat::RgbOf(0, 0, 255), kDunkelgrau = plat::RgbOf(72, 72, 72);

struct Meldungsfenster : ::testing::Test {
    plat::Surface s;
    void SetUp() override {
        ASSERT_TRUE(s.OpenFont(TALVORAN_FONT_PATH));
        // A screen of the game: stripes of colour, and settings as a screen leaves them.
        for (int y = 0; y < plat::Surface::kHeight; y += 8) s.FillBox(0, y, 1023, y + 3, plat::RgbOf(y % 256, 40, 200));
        s.SetFontSize(12);
        s.SetTextColor(plat::RgbOf(1, 2, 3));
        s.SetLineWidth(2);
        s.SetFillSolid(true);
        s.SetFillColor(plat::RgbOf(4, 5, 6));
        s.TakeDirty();
    }
    int Zaehle(std::uint32_t farbe, const plat::Rect& r) const {
        int n = 0;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) n += s.PixelAt(x, y) == farbe;
        return n;
    }
    static int Mitte(int a, int b) { return (a + b) / 2; }
};

TEST_F(Meldungsfenster, ShowsTitleTextAndButtonsAndPutsTheScreenBack) {
    const plat::Picture vorher = s.Snapshot();
    {
        SurfaceBox box(s, BoxKind::YesNoQuestion, "Talvoran beenden", "Soll der Spielstand gespeichert werden?");
        const plat::Rect a = box.Area();
        // In the middle of the screen, framed, with the title on its bar.
        EXPECT_NEAR(Mitte(a.x1, a.x2), 511, 1);
        EXPECT_NEAR(Mitte(a.y1, a.y2), 383, 1);
        EXPECT_EQ(s.PixelAt(a.x1, a.y1 + 40), kWeiss);
        EXPECT_EQ(s.PixelAt(a.x2, a.y2), kWeiss);
        EXPECT_EQ(s.PixelAt(a.x2 - 4, a.y1 + 4), kBlau);
        EXPECT_GT(Zaehle(kWeiss, {a.x1 + 10, a.y1 + 2, a.x1 + 200, a.y1 + 25}), 50) << "the title";
        EXPECT_GT(Zaehle(kWeiss, {a.x1 + 60, a.y1 + 40, a.x2 - 10, a.y1 + 70}), 100) << "the text";
        EXPECT_EQ(s.PixelAt(a.x2 - 4, a.y1 + 50), kDunkelgrau);
        ASSERT_EQ(box.Buttons().size(), 2u);
        EXPECT_STREQ(box.Buttons()[0].label, "Ja");
        EXPECT_STREQ(box.Buttons()[1].label, "Nein");
        const plat::Rect ja = box.Buttons()[0].area, nein = box.Buttons()[1].area;
        EXPECT_LT(ja.x2, nein.x1);
        EXPECT_EQ(s.PixelAt(ja.x1, ja.y1), kGelb) << "Enter takes the marked first button";
        EXPECT_EQ(s.PixelAt(nein.x1, nein.y1), kWeiss);
        EXPECT_GT(Zaehle(kWeiss, {nein.x1 + 2, nein.y1 + 2, nein.x2 - 2, nein.y2 - 2}), 20) << "its label";
        // Only the box is drawn, and that area is to be shown.
        EXPECT_EQ(s.PixelAt(a.x1 - 1, a.y1 - 1), vorher.At(a.x1 - 1, a.y1 - 1));
        EXPECT_EQ(s.PixelAt(a.x2 + 1, a.y2 + 1), vorher.At(a.x2 + 1, a.y2 + 1));
        const plat::Rect d = s.TakeDirty();
        EXPECT_TRUE(d.x1 <= a.x1 && d.y1 <= a.y1 && d.x2 >= a.x2 && d.y2 >= a.y2);
    }
    EXPECT_EQ(s.Snapshot().pixels, vorher.pixels) << "every pixel as before";
    EXPECT_FALSE(s.TakeDirty().Empty()) << "the restored area is shown again";
    EXPECT_EQ(s.FontSize(), 12);
    EXPECT_EQ(s.TextColor(), plat::RgbOf(1, 2, 3));
    EXPECT_EQ(s.LineWidth(), 2);
    EXPECT_TRUE(s.FillSolid());
    EXPECT_EQ(s.FillColor(), plat::RgbOf(4, 5, 6));
}

TEST_F(Meldungsfenster, KeysAndClicksGiveTheAnswersOfItsButtons) {
    namespace vk = plat::vk;
    using Antwort = std::optional<BoxAnswer>;
    SurfaceBox frage(s, BoxKind::YesNoQuestion, "T", "Frage?");
    struct Fall {
        int taste;
        Antwort frage, auskunft;
    };
    // Esc closes the box as the system's box does: with its first button.
    const Fall faelle[] = {
        {vk::Return, BoxAnswer::Yes, BoxAnswer::Ok}, {vk::Escape, BoxAnswer::Yes, BoxAnswer::Ok},
        {'J', BoxAnswer::Yes, std::nullopt},         {'N', BoxAnswer::No, std::nullopt},
        {'X', std::nullopt, std::nullopt},           {vk::Space, std::nullopt, std::nullopt},
        {vk::F5, std::nullopt, std::nullopt},
    };
    frage.Close();
    SurfaceBox auskunft(s, BoxKind::Information, "T", "Auskunft.");
    for (const Fall& f : faelle) {
        EXPECT_EQ(frage.Key(f.taste), f.frage) << f.taste;
        EXPECT_EQ(auskunft.Key(f.taste), f.auskunft) << f.taste;
    }
    ASSERT_EQ(auskunft.Buttons().size(), 1u);
    EXPECT_STREQ(auskunft.Buttons()[0].label, "OK");

    const plat::Rect ja = frage.Buttons()[0].area, nein = frage.Buttons()[1].area, ok = auskunft.Buttons()[0].area;
    EXPECT_EQ(frage.Click(Mitte(ja.x1, ja.x2), Mitte(ja.y1, ja.y2)), BoxAnswer::Yes);
    EXPECT_EQ(frage.Click(nein.x1, nein.y2), BoxAnswer::No) << "the button's edge is the button";
    EXPECT_EQ(frage.Click(nein.x2 + 1, nein.y1), std::nullopt);
    EXPECT_EQ(frage.Click(Mitte(ja.x2, nein.x1), ja.y1 + 5), std::nullopt) << "between the buttons";
    EXPECT_EQ(frage.Click(Mitte(frage.Area().x1, frage.Area().x2), frage.Area().y1 + 50), std::nullopt);
    EXPECT_EQ(auskunft.Click(ok.x2, ok.y1), BoxAnswer::Ok);
    EXPECT_EQ(auskunft.Click(ok.x1, ok.y1 - 1), std::nullopt);
}

TEST_F(Meldungsfenster, LongTextsAreWrappedAndLineBreaksKept) {
    const std::string pfad = "/ein/sehr/langer/Ordner/" + std::string(90, 'x') + "/Planetenliste.bin";
    const std::string text = "Die Datei " + pfad + " fehlt oder l\xE4sst sich nicht lesen.\n\nDas Programm wird beendet.";
    const plat::Picture vorher = s.Snapshot();
    {
        SurfaceBox box(s, BoxKind::Error, "Talvoran", text);
        const auto& z = box.Lines();
        ASSERT_GE(z.size(), 5u);
        EXPECT_EQ(z.front(), "Die Datei");
        EXPECT_EQ(z[z.size() - 2], "");
        EXPECT_EQ(z.back(), "Das Programm wird beendet.");
        std::string zusammen;
        for (std::size_t i = 1; i + 2 < z.size(); ++i) zusammen += z[i];
        EXPECT_EQ(zusammen, pfad + " fehlt oder l\xE4sst sich nicht lesen.") << "the path cut where it is too wide";
        const plat::Rect a = box.Area();
        EXPECT_GE(a.x1, 0);
        EXPECT_LE(a.x2, 1023);
        s.SetFontSize(15);
        for (const std::string& zeile : z) EXPECT_LE(s.TextWidth(zeile), a.x2 - a.x1) << zeile;
        EXPECT_EQ(s.PixelAt(a.x1 + 21, a.y1 + 58), plat::RgbOf(255, 0, 0)) << "the red mark of an error";
    }
    EXPECT_EQ(s.Snapshot().pixels, vorher.pixels);

    // More lines than the screen holds: the box still fits.
    std::string viele;
    for (int i = 0; i < 60; ++i) viele += "Zeile\n";
    SurfaceBox box(s, BoxKind::Information, "T", viele);
    EXPECT_GE(box.Area().y1, 0);
    EXPECT_LE(box.Area().y2, 767);
    EXPECT_LT(box.Lines().size(), 60u);
}

// The window's own box: a key typed ahead of it, a key held down and the release of a button
// pressed before it answer nothing; the first key pressed while it is up does.
TEST(SdlMeldungsfenster, IsAnsweredOnlyByWhatComesWhileItIsUp) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    plat::SdlOptions o;
    o.programDir = TALVORAN_PROGRAM_DIR;
    auto fenster = plat::CreateSdlPlatform(o);
    ASSERT_TRUE(fenster);
    ASSERT_TRUE(fenster->OpenFont());
    auto taste = [](SDL_Keycode sym, SDL_Scancode code, Uint8 wiederholt) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = code;
        e.key.repeat = wiederholt;
        SDL_PushEvent(&e);
    };
    auto loslassen = [] {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 512;
        e.button.y = 384;
        SDL_PushEvent(&e);
    };
    taste(SDLK_RETURN, SDL_SCANCODE_RETURN, 0);  // typed ahead: it would answer "Ja"
    SDL_Delay(5);
    // Until the box has taken its answer, however long it takes to come up on a busy machine.
    std::atomic<bool> beantwortet{false};
    std::thread spaeter([&] {
        while (!beantwortet) {
            SDL_Delay(100);
            taste(SDLK_RETURN, SDL_SCANCODE_RETURN, 1);
            loslassen();
            taste(SDLK_n, SDL_SCANCODE_N, 0);
        }
    });
    const BoxAnswer antwort = fenster->MessageBox(BoxKind::YesNoQuestion, "Talvoran beenden", "Frage?");
    beantwortet = true;
    spaeter.join();
    EXPECT_EQ(antwort, BoxAnswer::No);
}

}  // namespace
