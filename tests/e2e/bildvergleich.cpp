// Compares two screenshots pixel by pixel, optionally leaving out rectangles, and says where they differ.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/surface.h"

// Loads both pictures, reads the rectangles to leave out, then counts the differing pixels and
// grows a box around them. The exit code carries the result for a calling script: 0 for equal, 1
// for different pixels or sizes, 2 for wrong usage or an unreadable file.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bildvergleich A.bmp B.bmp [x1,y1,x2,y2 ...]\n");
        return 2;
    }
    auto a = plat::LoadBmp(argv[1]);
    auto b = plat::LoadBmp(argv[2]);
    if (!a || !b) {
        std::fprintf(stderr, "bildvergleich: cannot read %s\n", !a ? argv[1] : argv[2]);
        return 2;
    }
    if (a->width != b->width || a->height != b->height) {
        std::fprintf(stderr, "bildvergleich: sizes differ: %dx%d and %dx%d\n", a->width, a->height, b->width, b->height);
        return 1;
    }
    std::vector<plat::Rect> masks;
    for (int i = 3; i < argc; ++i) {
        plat::Rect r;
        // An argument that does not give four numbers is passed over, and the comparison runs
        // without it.
        if (std::sscanf(argv[i], "%d,%d,%d,%d", &r.x1, &r.y1, &r.x2, &r.y2) == 4) masks.push_back(r);
    }
    long differ = 0;
    plat::Rect box;
    for (int y = 0; y < a->height; ++y)
        for (int x = 0; x < a->width; ++x) {
            bool masked = false;
            // Both edges belong to the rectangle: 5,5,5,5 leaves out one pixel.
            for (const auto& m : masks) masked |= x >= m.x1 && x <= m.x2 && y >= m.y1 && y <= m.y2;
            if (masked || a->At(x, y) == b->At(x, y)) continue;
            // The first difference sets the box, so that its starting values play no part in the
            // minimum and maximum.
            if (differ++ == 0) box = {x, y, x, y};
            box = {std::min(box.x1, x), std::min(box.y1, y), std::max(box.x2, x), std::max(box.y2, y)};
        }
    if (differ) {
        std::fprintf(stderr, "bildvergleich: %ld pixels differ within (%d,%d)-(%d,%d)\n", differ, box.x1, box.y1, box.x2,
                     box.y2);
        return 1;
    }
    std::printf("bildvergleich: equal\n");
    return 0;
}
