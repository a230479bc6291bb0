/*
 * Loads the surface's font, trying the program folder's copy before a path set at build time.
 */
#include "platform/platform.h"

namespace plat {

bool Platform::OpenFont() {
    if (surface_.OpenFont(ProgramDir() + "Schrift/LiberationMono-Regular.ttf")) return true;
#ifdef TALVORAN_FONT_FALLBACK
    return surface_.OpenFont(TALVORAN_FONT_FALLBACK);
#else
    return false;
#endif
}

}  // namespace plat
