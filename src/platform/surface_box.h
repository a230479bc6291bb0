// A message box drawn on the game's own surface, for the window: title, text and the buttons of its
// kind, answered by key or click. What was under it, and the surface's settings, come back when it
// closes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/surface.h"

namespace plat {

class SurfaceBox {
public:
    struct Button {
        Rect area;
        BoxAnswer answer;
        const char* label;
    };

    // Draws the box in the middle of the surface; title and text are Windows-1252, the text may
    // hold line breaks and is wrapped at blanks where it is too wide.
    SurfaceBox(Surface& surface, BoxKind kind, const std::string& title, const std::string& text);
    ~SurfaceBox() { Close(); }
    SurfaceBox(const SurfaceBox&) = delete;
    SurfaceBox& operator=(const SurfaceBox&) = delete;

    // The answer a key gives (a virtual-key code), or none: Enter takes the first button, Esc
    // closes the box as the system's box does (its first button), J and N answer a question.
    std::optional<BoxAnswer> Key(int virtualKey) const;
    // The answer of the button under a click, or none.
    std::optional<BoxAnswer> Click(int x, int y) const;

    // Puts back what was under the box; once.
    void Close();

    Rect Area() const { return area_; }
    const std::vector<Button>& Buttons() const { return buttons_; }
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    void Draw(BoxKind kind, const std::string& title);

    Surface& surface_;
    bool question_;
    Rect area_;
    std::vector<std::string> lines_;
    std::vector<Button> buttons_;
    Picture under_;
    bool open_ = true;
    // The surface's settings as the game left them.
    int fontSize_, lineWidth_;
    std::uint32_t textColor_, fillColor_;
    bool fillSolid_;
};

}  // namespace plat
