// The platform turns SDL's keys and text into the game's key codes and Windows-1252 characters.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/keymap.h"
#include "platform/sdl_tasten.h"

namespace {

TEST(SdlTasten, KeysBecomeTheVirtualKeyCodesOfTheGame) {
    struct Fall {
        SDL_Keycode sym;
        SDL_Scancode scan;
        int code;
    };
    const Fall faelle[] = {
        {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8}, {SDLK_TAB, SDL_SCANCODE_TAB, 9},
        {SDLK_RETURN, SDL_SCANCODE_RETURN, 13},      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 13},
        {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 27},      {SDLK_SPACE, SDL_SCANCODE_SPACE, 32},
        {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 33},      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 34},
        {SDLK_LEFT, SDL_SCANCODE_LEFT, 37},          {SDLK_UP, SDL_SCANCODE_UP, 38},
        {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 39},        {SDLK_DOWN, SDL_SCANCODE_DOWN, 40},
        {SDLK_0, SDL_SCANCODE_0, 48},                {SDLK_9, SDL_SCANCODE_9, 57},
        {SDLK_a, SDL_SCANCODE_A, 65},                {SDLK_z, SDL_SCANCODE_Z, 90},
        {SDLK_F3, SDL_SCANCODE_F3, 114},             {SDLK_F4, SDL_SCANCODE_F4, 115},
        {SDLK_F5, SDL_SCANCODE_F5, 116},             {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 190},
        {SDLK_KP_0, SDL_SCANCODE_KP_0, 48},          {SDLK_KP_7, SDL_SCANCODE_KP_7, 55},
        {SDLK_KP_9, SDL_SCANCODE_KP_9, 57},          {0xE4, SDL_SCANCODE_APOSTROPHE, 222},  // ä
    };
    for (const Fall& f : faelle) EXPECT_EQ(plat::SdlVirtualKey(int(f.sym), int(f.scan)), f.code) << f.sym;
}

TEST(Tastenbelegung, ACharacterComesWithTheKeyThatTypesItOnAGermanKeyboard) {
    struct Fall {
        unsigned char zeichen;
        int code;
    };
    const Fall faelle[] = {
        {'m', 'M'},  {'M', 'M'},  {'7', '7'},  {'/', '7'},  {' ', 32},  {'.', 190}, {':', 190}, {0xFC, 186},
        {0xDF, 219}, {'?', 219},  {'<', 226},  {'#', 191},  {0xA7, '3'},
        // AltGr characters come with the key they are printed on
        {'@', 'Q'},  {0x80, 'E'}, {0xB5, 'M'}, {0xB2, '2'}, {0xB3, '3'}, {'{', '7'}, {'~', 187}, {'|', 226},
        {0xB4, 221}, {'`', 221},  // the acute key
        {'\t', 9},   {'\r', 13},  {'\b', 8},   {27, 27},
    };
    for (const Fall& f : faelle) EXPECT_EQ(plat::VirtualKeyForChar(f.zeichen), f.code) << int(f.zeichen);
}

TEST(SdlTasten, TypedTextBecomesOneWindows1252CharacterEach) {
    // What SDL's text input delivers for ä, Ö, ß, € and a character Windows-1252 lacks.
    std::vector<unsigned char> zeichen;
    for (std::uint32_t cp : plat::Utf8CodePoints("\xC3\xA4\xC3\x96\xC3\x9F\xE2\x82\xAC\xE2\x98\x83"))
        if (auto c = plat::UnicodeToAnsi(cp)) zeichen.push_back(*c);
    EXPECT_EQ(zeichen, (std::vector<unsigned char>{0xE4, 0xD6, 0xDF, 0x80}));
    EXPECT_EQ(plat::AnsiToUtf8(plat::Utf8ToAnsi("Großfrachter")), "Großfrachter");
    EXPECT_EQ(plat::Utf8ToAnsi("Großfrachter").size(), 12u);
}

TEST(SdlTasten, AMalformedUtf8SequenceLosesOnlyItsOwnBytes) {
    // A lone lead byte, a lead byte cut short by plain text, and a stray continuation byte.
    EXPECT_EQ(plat::Utf8CodePoints("\xC3" "A\xE2\x82" "B\x80" "C"), (std::vector<std::uint32_t>{'A', 'B', 'C'}));
    EXPECT_EQ(plat::Utf8ToAnsi("a\xE4" "bc"), "abc") << "a Windows-1252 byte in UTF-8 text";
}

}  // namespace
