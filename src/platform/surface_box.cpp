/*
 * Lays out a message box around its measured and wrapped text and paints it straight into the
 * shared surface's pixels. The constructor works in a fixed order: it saves the surface's
 * settings, sets its own font size, wraps, computes the rectangles, copies the pixels underneath
 * and only then draws. Key and Click merely turn input into an answer and leave the box standing.
 * It goes when Close, called directly or by the destructor, paints the copied pixels back and
 * restores the settings, so the surface has to outlive the box.
 */
#include "platform/surface_box.h"

#include <algorithm>

#include "platform/keymap.h"

namespace plat {

namespace {

constexpr int kPoints = 15;
constexpr int kMargin = 16;
constexpr int kTitleHeight = 28;
constexpr int kIconRadius = 14;
constexpr int kIconWidth = 2 * kIconRadius + kMargin;
constexpr int kButtonWidth = 96, kButtonHeight = 30, kButtonGap = 16;
// With the icon column of 44 and two margins this gives a box of at most 856 pixels, so only a
// long title can reach the width limit in the constructor.
constexpr int kMaxTextWidth = 780;

constexpr std::uint32_t kWhite = RgbOf(255, 255, 255), kBlack = RgbOf(0, 0, 0), kYellow = RgbOf(255, 255, 0);
constexpr std::uint32_t kBlue = RgbOf(0, 0, 255), kRed = RgbOf(255, 0, 0);
constexpr std::uint32_t kDarkGrey = RgbOf(72, 72, 72), kGrey = RgbOf(120, 120, 120);

// The text in lines no wider than the width: at its line breaks, then at blanks; a word wider
// than a line is cut.
std::vector<std::string> Wrap(const Surface& s, const std::string& text, int width) {
    std::vector<std::string> lines;
    auto fits = [&](const std::string& t) { return s.TextWidth(t) <= width; };
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        std::string line;
        std::size_t pos = 0;
        while (pos < paragraph.size()) {
            std::size_t blank = paragraph.find(' ', pos);
            std::string word = paragraph.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
            // Steps over one blank only: a double blank gives an empty word, which keeps the gap
            // inside a line, while blanks at a line's start vanish.
            pos = blank == std::string::npos ? paragraph.size() : blank + 1;
            std::string longer = line.empty() ? word : line + " " + word;
            if (fits(longer)) {
                line = longer;
                continue;
            }
            if (!line.empty()) lines.push_back(line);
            line = word;
            // A single character stays even when it is too wide, so the loop ends. Each pass cuts
            // off the longest prefix that fits, and the rest stays open for the next word.
            while (line.size() > 1 && !fits(line)) {
                std::size_t n = line.size() - 1;
                while (n > 1 && !fits(line.substr(0, n))) --n;
                lines.push_back(line.substr(0, n));
                line.erase(0, n);
            }
        }
        // Pushed even when empty: a blank line in the text keeps its row, and an empty text still
        // gives one line.
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

SurfaceBox::SurfaceBox(Surface& surface, BoxKind kind, const std::string& title, const std::string& text)
    : surface_(surface),
      question_(kind == BoxKind::YesNoQuestion),
      fontSize_(surface.FontSize()),
      lineWidth_(surface.LineWidth()),
      textColor_(surface.TextColor()),
      fillColor_(surface.FillColor()),
      fillSolid_(surface.FillSolid()) {
    // Has to come after the settings are saved and before anything is measured, since the surface
    // measures at its current font size.
    surface_.SetFontSize(kPoints);
    const int lineHeight = surface_.TextHeight("");
    lines_ = Wrap(surface_, text, kMaxTextWidth);
    // As many lines as the screen holds.
    const int room = (Surface::kHeight - kTitleHeight - 4 * kMargin - kButtonHeight) / lineHeight;
    // At a line height of 20 the room is 646 / 20 = 32 lines; what goes beyond is dropped from the
    // end.
    if (int(lines_.size()) > room) lines_.resize(std::size_t(std::max(room, 1)));

    if (question_) {
        buttons_ = {{{}, BoxAnswer::Yes, "Ja"}, {{}, BoxAnswer::No, "Nein"}};
    } else {
        buttons_ = {{{}, BoxAnswer::Ok, "OK"}};
    }
    int textWidth = 0;
    for (const std::string& l : lines_) textWidth = std::max(textWidth, surface_.TextWidth(l));
    const int buttonsWidth = int(buttons_.size()) * kButtonWidth + (int(buttons_.size()) - 1) * kButtonGap;
    int width = std::max({kIconWidth + textWidth, surface_.TextWidth(title), buttonsWidth, 260}) + 2 * kMargin;
    width = std::min(width, Surface::kWidth - 2 * kMargin);
    // At least 30 pixels, so that the round mark fits beside a single line.
    const int body = std::max(int(lines_.size()) * lineHeight, 2 * kIconRadius + 2);
    const int height = kTitleHeight + kMargin + body + kMargin + kButtonHeight + kMargin;
    const int x = (Surface::kWidth - width) / 2, y = (Surface::kHeight - height) / 2;
    area_ = {x, y, x + width - 1, y + height - 1};

    int bx = x + (width - buttonsWidth) / 2;
    // The corners are inclusive, hence the + 1: a button's last row lies kMargin above the box's
    // last row.
    const int by = area_.y2 - kMargin - kButtonHeight + 1;
    for (Button& b : buttons_) {
        b.area = {bx, by, bx + kButtonWidth - 1, by + kButtonHeight - 1};
        bx += kButtonWidth + kButtonGap;
    }

    // Before Draw, or Close would put the box itself back.
    under_ = surface_.Copy(area_);
    Draw(kind, title);
}

void SurfaceBox::Draw(BoxKind kind, const std::string& title) {
    Surface& s = surface_;
    const int lineHeight = s.TextHeight("");
    s.SetLineWidth(1);
    s.FillBox(area_.x1, area_.y1, area_.x2, area_.y2, kDarkGrey);
    s.FillBox(area_.x1, area_.y1, area_.x2, area_.y1 + kTitleHeight - 1, kBlue);
    s.SetLineWidth(2);
    s.Box(area_.x1, area_.y1, area_.x2, area_.y2, kWhite);
    s.SetTextColor(kWhite);
    s.DrawText(area_.x1 + kMargin, area_.y1 + (kTitleHeight - lineHeight) / 2, title);

    // The sign of the kind in a round mark, as the system's boxes have it.
    const int top = area_.y1 + kTitleHeight + kMargin;
    const int cx = area_.x1 + kMargin + kIconRadius, cy = top + kIconRadius;
    const char* sign = kind == BoxKind::YesNoQuestion ? "?" : kind == BoxKind::Information ? "i" : "!";
    const std::uint32_t mark = kind == BoxKind::Error ? kRed : kind == BoxKind::Exclamation ? kYellow : kBlue;
    // Circle fills its inside from these settings, so they come first.
    s.SetFillSolid(true);
    s.SetFillColor(mark);
    s.SetLineWidth(1);
    s.Circle(cx, cy, kIconRadius, kWhite);
    s.SetTextColor(kind == BoxKind::Exclamation ? kBlack : kWhite);
    s.DrawText(cx - s.TextWidth(sign) / 2, cy - lineHeight / 2, sign);

    s.SetTextColor(kWhite);
    int y = top;
    for (const std::string& l : lines_) {
        s.DrawText(area_.x1 + kMargin + kIconWidth, y, l);
        y += lineHeight;
    }

    // The first button is the one Enter takes.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const Rect& r = buttons_[i].area;
        s.SetLineWidth(i == 0 ? 2 : 1);
        s.FillBox(r.x1, r.y1, r.x2, r.y2, kGrey);
        s.Box(r.x1, r.y1, r.x2, r.y2, i == 0 ? kYellow : kWhite);
        const std::string label = buttons_[i].label;
        s.DrawText(r.x1 + (kButtonWidth - s.TextWidth(label)) / 2, r.y1 + (kButtonHeight - lineHeight) / 2, label);
    }
}

std::optional<BoxAnswer> SurfaceBox::Key(int virtualKey) const {
    if (virtualKey == vk::Return || virtualKey == vk::Escape) return buttons_.front().answer;
    // Virtual-key codes of letters are the capitals' ASCII codes, so J matches with or without
    // Shift.
    if (question_ && virtualKey == 'J') return BoxAnswer::Yes;
    if (question_ && virtualKey == 'N') return BoxAnswer::No;
    return std::nullopt;
}

std::optional<BoxAnswer> SurfaceBox::Click(int x, int y) const {
    for (const Button& b : buttons_)
        if (x >= b.area.x1 && x <= b.area.x2 && y >= b.area.y1 && y <= b.area.y2) return b.answer;
    return std::nullopt;
}

// The flag makes a second call do nothing, so the destructor may follow an explicit Close without
// painting old pixels over newer drawing.
void SurfaceBox::Close() {
    if (!open_) return;
    open_ = false;
    surface_.DrawPicture(under_, area_.x1, area_.y1);
    surface_.SetFontSize(fontSize_);
    surface_.SetLineWidth(lineWidth_);
    surface_.SetTextColor(textColor_);
    surface_.SetFillColor(fillColor_);
    surface_.SetFillSolid(fillSolid_);
}

}  // namespace plat
