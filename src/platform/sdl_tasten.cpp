/*
 * Translates an SDL key in stages, where the first match wins: ranges of consecutive keycodes, a
 * table of named keys, the scancode, and last the keycode read as a character. It keeps no state,
 * so the event loop and the message box get the same code for the same key.
 */
#include "platform/sdl_tasten.h"

#include <SDL.h>

#include "platform/keymap.h"

namespace plat {

int SdlVirtualKey(int sym, int scancode) {
    SDL_Keycode s = sym;
    // SDL's letter keycodes are lowercase ASCII, so 'c' (99) becomes 99 - 97 + 65 = 67, which is
    // 'C'. The range tests here rely on consecutive codes on both sides: F5 gives 112 + 4 = 116.
    if (s >= SDLK_a && s <= SDLK_z) return int(s - SDLK_a) + 'A';
    if (s >= SDLK_0 && s <= SDLK_9) return int(s - SDLK_0) + '0';
    if (s >= SDLK_F1 && s <= SDLK_F12) return vk::F1 + int(s - SDLK_F1);
    switch (s) {
        case SDLK_BACKSPACE: return vk::Back;
        case SDLK_TAB: return vk::Tab;
        case SDLK_RETURN: case SDLK_KP_ENTER: return vk::Return;
        case SDLK_ESCAPE: return vk::Escape;
        case SDLK_SPACE: return vk::Space;
        case SDLK_PAGEUP: return vk::Prior;
        case SDLK_PAGEDOWN: return vk::Next;
        case SDLK_END: return vk::End;
        case SDLK_HOME: return vk::Home;
        case SDLK_LEFT: return vk::Left;
        case SDLK_UP: return vk::Up;
        case SDLK_RIGHT: return vk::Right;
        case SDLK_DOWN: return vk::Down;
        case SDLK_INSERT: return vk::Insert;
        case SDLK_DELETE: return vk::Delete;
        case SDLK_PERIOD: return vk::Period;
        case SDLK_KP_PERIOD: return 110;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return vk::Shift;
        case SDLK_LCTRL: case SDLK_RCTRL: return vk::Control;
        case SDLK_LALT: case SDLK_RALT: return vk::Menu;
        default: break;
    }
    // The number pad's digits type digits.
    switch (SDL_Scancode(scancode)) {
        case SDL_SCANCODE_KP_0: return '0';
        case SDL_SCANCODE_KP_1: return '1';
        case SDL_SCANCODE_KP_2: return '2';
        case SDL_SCANCODE_KP_3: return '3';
        case SDL_SCANCODE_KP_4: return '4';
        case SDL_SCANCODE_KP_5: return '5';
        case SDL_SCANCODE_KP_6: return '6';
        case SDL_SCANCODE_KP_7: return '7';
        case SDL_SCANCODE_KP_8: return '8';
        case SDL_SCANCODE_KP_9: return '9';
        default: break;
    }
    // Keycodes below 256 are plain characters, such as 228 for ä. SDL's codes for keys without a
    // character have a high bit set, so they miss this range and end as 0.
    if (s > 0 && s < 0x100) return VirtualKeyForChar(static_cast<unsigned char>(s));
    return 0;
}

}  // namespace plat
