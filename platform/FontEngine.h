#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/DrawingTools.h"

// The rendered form of fonts, for the device context's text output: font
// files found through fontconfig, glyphs drawn by FreeType with grey-level
// coverage and kept once drawn.

// Pixels of one row of a glyph's picture that each have some coverage.
struct GlyphRun {
    int row = 0;
    int left = 0;
    int right = 0;  // one past the last covered pixel
};

struct Glyph {
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen position to the picture's left edge
    int top = 0;   // from the baseline up to the picture's top edge
    int advance = 0;
    std::vector<uint8_t> coverage;  // width × height, 0-255
    // The stretches of the rows that are covered at all, row by row: a
    // letter leaves much of its picture empty, and painting passes over that.
    std::vector<GlyphRun> runs;
};

// One size of a font file's face. The sizes of a file share its face,
// which is read once: each has a size of its own in it, made the face's
// active one before a glyph is drawn.
class FontFace {
public:
    FontFace(void* ftFace, int pixelSize);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const Glyph& GetGlyph(char32_t c);
    int Ascent() const { return ascent_; }
    int Height() const { return height_; }  // ascent plus descent
    int Advance(char32_t c) { return GetGlyph(c).advance; }

private:
    const Glyph& DrawGlyph(char32_t c);

    void* face_;  // FT_Face, kept out of this header and shared
    void* size_;  // FT_Size, this face's own
    int ascent_ = 0;
    int height_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    // The glyphs of the first 256 characters, which nearly all text is
    // made of, found without a look-up in the map (whose elements stay
    // where they are); null until drawn.
    std::array<const Glyph*, 256> firstGlyphs_{};
};

// The face that draws font, or nullptr when no font file could be found.
// "Verdana" and "MS Sans Serif" are drawn in DejaVu Sans, "Times New Roman"
// in Liberation Serif; other names go to fontconfig as they are.
FontFace* FindFontFace(const Font& font);

// The file fontconfig chooses for a face name; empty when it finds none.
std::string ResolveFontFile(const std::string& face, bool bold, bool italic, int* indexInFile = nullptr);

// The family names of the fonts installed, in code page 1252, unsorted and
// with a name as often as fontconfig lists a font of it; none longer than
// a stored string.
std::vector<std::string> InstalledFontFamilies();
