// Text output of a device context: layout by the DrawText flags, glyphs
// blended in the text colour.
#include <algorithm>
#include <climits>
#include <vector>

#include "platform/DeviceContext.h"
#include "platform/FontEngine.h"
#include "platform/Text.h"
#include "platform/TextCuts.h"

namespace {

constexpr int kFullCoverage = 255;

// A channel of a pixel a glyph covers by a in 255ths, rounded as the
// mix has always been rounded.
int Mix(int a, int from, int to) { return from + ((to - from) * a + 127) / 255; }
// The same for full coverage, the inside of every large letter, without
// the division: the text's channel, a step short where it darkens.
int FullyCovered(int from, int to) { return to + (to < from ? 1 : 0); }

// The glyph's covered pixels at (x, y) within the clip, in the colour.
void BlendGlyph(Bitmap& target, const Glyph& g, int x, int y, const Rect& clip, Colour c) {
    const Rect area = Rect{x, y, x + g.width, y + g.height}.Intersect(clip);
    if (area.IsEmpty())
        return;
    const int cr = RedOf(c), cg = GreenOf(c), cb = BlueOf(c);
    for (const GlyphRun& run : g.runs) {
        const int row = y + run.row;
        if (row < area.top || row >= area.bottom)
            continue;
        const uint8_t* cov = g.coverage.data() + static_cast<size_t>(run.row) * g.width;
        uint32_t* dst = target.Row(row);
        const int right = std::min(x + run.right, area.right);
        for (int col = std::max(x + run.left, area.left); col < right; ++col) {
            const int a = cov[col - x];
            const Colour d = dst[col];
            if (a == kFullCoverage)
                dst[col] = Rgb(FullyCovered(RedOf(d), cr), FullyCovered(GreenOf(d), cg), FullyCovered(BlueOf(d), cb));
            else
                dst[col] = Rgb(Mix(a, RedOf(d), cr), Mix(a, GreenOf(d), cg), Mix(a, BlueOf(d), cb));
        }
    }
}

// The pixels of the glyph drawn at (x, y) within the clip that it covers
// at least half, as it left them.
void AddInk(const Bitmap& target, const Glyph& g, int x, int y, const Rect& clip, std::vector<InkPixel>& ink) {
    constexpr int kHalfCoverage = 128;
    for (const GlyphRun& run : g.runs) {
        const int row = y + run.row;
        if (row < clip.top || row >= clip.bottom)
            continue;
        const uint8_t* cov = g.coverage.data() + static_cast<size_t>(run.row) * g.width;
        const int right = std::min(x + run.right, clip.right);
        for (int col = std::max(x + run.left, clip.left); col < right; ++col)
            if (cov[col - x] >= kHalfCoverage)
                ink.push_back({{col, row}, target.GetPixel(col, row)});
    }
}

std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            cp = cp << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out += cp;
        i += extra + 1;
    }
    return out;
}

int LineWidth(FontFace& face, const std::u32string& line) {
    int w = 0;
    for (char32_t c : line)
        w += face.Advance(c);
    return w;
}

// Greedy wrapping at blanks; a word wider than the line keeps a line of its own.
void WrapParagraph(FontFace& face, const std::u32string& paragraph, int width, std::vector<std::u32string>& lines) {
    std::u32string line;
    size_t start = 0;
    bool any = false;
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(U' ', start);
        if (end == std::u32string::npos)
            end = paragraph.size();
        const std::u32string word = paragraph.substr(start, end - start);
        const std::u32string candidate = any ? line + U' ' + word : word;
        if (!any || LineWidth(face, candidate) <= width) {
            line = candidate;
        } else {
            lines.push_back(line);
            line = word;
        }
        any = true;
        start = end + 1;
    }
    lines.push_back(line);
}

std::vector<std::u32string> LayoutLines(FontFace& face, const std::u32string& text, const Rect& rect,
                                        unsigned format) {
    std::vector<std::u32string> lines;
    if (format & TextSingleLine) {
        std::u32string line;
        for (char32_t c : text)
            if (c != U'\r' && c != U'\n')
                line += c;
        lines.push_back(line);
        return lines;
    }
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(U'\n', start);
        if (end == std::u32string::npos)
            end = text.size();
        std::u32string paragraph = text.substr(start, end - start);
        std::erase(paragraph, U'\r');
        if (format & TextWordBreak)
            WrapParagraph(face, paragraph, rect.Width(), lines);
        else
            lines.push_back(paragraph);
        start = end + 1;
    }
    return lines;
}

// How far a text reaches: across, from the pen position of its first
// letter to the advance of its last (a letter's pixels may overhang its
// advance a little, as a font draws it, which loses nothing a reader
// misses; blanks reach nowhere); up and down, its glyphs' pixels (the rows
// of a glyph's runs come in order).
struct TextReach {
    Rect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};

    // The glyph drawn with its pen at penX and its picture's top at top.
    void AddGlyph(const Glyph& g, int penX, int top) {
        if (g.runs.empty())
            return;
        box = {std::min(box.left, penX), std::min(box.top, top + g.runs.front().row),
               std::max(box.right, penX + g.advance), std::max(box.bottom, top + g.runs.back().row + 1)};
    }
    bool Inked() const { return box.top < box.bottom; }
    bool Within(const Rect& room) const {
        return box.left >= room.left && box.top >= room.top && box.right <= room.right && box.bottom <= room.bottom;
    }
};

}  // namespace

int DeviceContext::DrawText(const std::string& cp1252, const Rect& rect, unsigned format) {
    return DrawTextUtf8(Cp1252ToUtf8(cp1252), rect, format);
}

void DeviceContext::TextOut(int x, int y, const std::string& cp1252) {
    constexpr int kUnbounded = 1 << 20;
    DrawText(cp1252, Rect{x, y, x + kUnbounded, y + kUnbounded}, TextLeft | TextTop | TextSingleLine | TextNoClip);
}

Point DeviceContext::MeasureText(const std::string& cp1252) const {
    FontFace* face = FindFontFace(state_.font);
    if (!face)
        return {};
    return {LineWidth(*face, DecodeUtf8(Cp1252ToUtf8(cp1252))), face->Height()};
}

Point DeviceContext::MeasureWrappedText(const std::string& cp1252, int width) const {
    FontFace* face = FindFontFace(state_.font);
    if (!face)
        return {};
    const std::vector<std::u32string> lines =
        LayoutLines(*face, DecodeUtf8(Cp1252ToUtf8(cp1252)), Rect{0, 0, width, 0}, TextWordBreak);
    int widest = 0;
    for (const std::u32string& line : lines)
        widest = std::max(widest, LineWidth(*face, line));
    return {widest, face->Height() * static_cast<int>(lines.size())};
}

int DeviceContext::LineHeight() const {
    FontFace* face = FindFontFace(state_.font);
    return face ? face->Height() : 0;
}

int DeviceContext::DrawTextUtf8(const std::string& utf8, const Rect& rect, unsigned format) {
    FontFace* face = FindFontFace(state_.font);
    if (!face || !target_)
        return 0;
    const std::vector<std::u32string> lines = LayoutLines(*face, DecodeUtf8(utf8), rect, format);
    const int lineHeight = face->Height();
    int y = rect.top;
    if (format & TextSingleLine) {
        if (format & TextBottom)
            y = rect.bottom - lineHeight;
        else if (format & TextVCenter)
            y = rect.top + (rect.Height() - lineHeight) / 2;
    }
    const Rect clip = (format & TextNoClip) ? ClipBounds() : rect.Intersect(ClipBounds());
    TextCutWatch* watch = TextCutWatch::Current();
    TextReach reach;
    std::vector<InkPixel> ink;
    for (const std::u32string& line : lines) {
        const int width = LineWidth(*face, line);
        int x = rect.left;
        if (format & TextRight)
            x = rect.right - width;
        else if (format & TextCenter)
            x = rect.left + (rect.Width() - width) / 2;
        if (state_.backMode == BackMode::Opaque) {
            const Rect box = Rect{x, y, x + width, y + lineHeight}.Intersect(clip);
            for (int row = box.top; row < box.bottom; ++row)
                FillSpan(row, box.left, box.right, state_.backColour);
        }
        for (char32_t c : line) {
            const Glyph& g = face->GetGlyph(c);
            BlendGlyph(*target_, g, x + g.left, y + face->Ascent() - g.top, clip, state_.textColour);
            if (watch) {
                reach.AddGlyph(g, x, y + face->Ascent() - g.top);
                AddInk(*target_, g, x + g.left, y + face->Ascent() - g.top, clip, ink);
            }
            x += g.advance;
        }
        y += lineHeight;
    }
    const Rect room = (format & TextNoClip) ? Rect{0, 0, Width(), Height()} : rect;
    if (watch && reach.Inked()) {
        const CutText drawn{utf8, room, reach.box, {}};  // no control painted over it yet
        watch->Drawn(drawn);
        if (!(format & TextCutOnPurpose) && !reach.Within(room))
            watch->Report(drawn);
        if (!ink.empty())
            inkedTexts_.push_back({drawn, std::move(ink)});
    }
    return lineHeight * static_cast<int>(lines.size());
}

void DeviceContext::PaintingControlOver(const Rect& r) {
    TextCutWatch* watch = TextCutWatch::Current();
    if (!watch || !target_)
        return;
    const Rect area = r.Intersect(ClipBounds());
    std::erase_if(inkedTexts_, [&](const InkedText& text) {
        if (text.text.reach.Intersect(area).IsEmpty() || !ShowsWithin(text, *target_, area))
            return false;
        CutText covered = text.text;
        covered.cover = area;
        watch->Report(std::move(covered));
        return true;
    });
}
