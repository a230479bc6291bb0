// Whether a screenshot of the window shows a message box exactly as the window draws it: the same
// box drawn once more over the screenshot changes no pixel. Prints the centres of its buttons.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/keymap.h"
#include "platform/surface_box.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: boxpruefung SHOT.bmp question|information|exclamation|error TITLE TEXT\n");
        return 2;
    }
    auto shot = plat::LoadBmp(argv[1]);
    if (!shot || shot->width != plat::Surface::kWidth || shot->height != plat::Surface::kHeight) {
        std::fprintf(stderr, "boxpruefung: cannot read a 1024 x 768 picture from %s\n", argv[1]);
        return 2;
    }
    const char* kinds[] = {"question", "information", "exclamation", "error"};
    int kind = 0;
    while (kind < 4 && std::strcmp(argv[2], kinds[kind]) != 0) ++kind;
    if (kind == 4) {
        std::fprintf(stderr, "boxpruefung: no kind %s\n", argv[2]);
        return 2;
    }
    plat::Surface s;
    if (!s.OpenFont(TALVORAN_FONT_PATH)) {
        std::fprintf(stderr, "boxpruefung: no font at %s\n", TALVORAN_FONT_PATH);
        return 2;
    }
    s.DrawPicture(*shot, 0, 0);
    plat::SurfaceBox box(s, plat::BoxKind(kind), plat::Utf8ToAnsi(argv[3]), plat::Utf8ToAnsi(argv[4]));
    const plat::Rect a = box.Area();
    long differ = 0;
    for (int y = a.y1; y <= a.y2; ++y)
        for (int x = a.x1; x <= a.x2; ++x) differ += s.PixelAt(x, y) != shot->At(x, y);
    for (const auto& b : box.Buttons())
        std::printf("%s %d %d\n", b.label, (b.area.x1 + b.area.x2) / 2, (b.area.y1 + b.area.y2) / 2);
    if (differ) {
        std::fprintf(stderr, "boxpruefung: %ld of the box's pixels differ from the screenshot\n", differ);
        return 1;
    }
    return 0;
}
