// SDL's keys as the game's Windows virtual-key codes.
#pragma once

namespace plat {

// The code of a key-down event: letters give their capital's code, the number pad's digits give
// digits, keys the game does not know give a code of the same family or 0.
int SdlVirtualKey(int sdlKeycode, int sdlScancode);

}  // namespace plat
