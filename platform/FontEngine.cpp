#include "platform/FontEngine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <map>
#include <memory>
#include <tuple>

#include "platform/BinaryFile.h"
#include "platform/Text.h"

namespace {

// Face names of the game's fonts, with faces of about the same metrics that
// the setup script installs.
const std::map<std::string, std::string>& FaceAliases() {
    static const std::map<std::string, std::string> aliases = {
        {"verdana", "DejaVu Sans"},
        {"ms sans serif", "DejaVu Sans"},
        {"microsoft sans serif", "DejaVu Sans"},
        {"tahoma", "DejaVu Sans"},
        {"arial", "Liberation Sans"},
        {"times new roman", "Liberation Serif"},
        {"courier new", "Liberation Mono"},
    };
    return aliases;
}

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        return FT_Init_FreeType(&lib) == 0 ? lib : nullptr;
    }();
    return library;
}

// The font configuration lives as long as the program and is handed back
// at exit, so that a leak checker sees only the program's own leaks.
class FontConfiguration {
public:
    FontConfiguration() : config_(FcInitLoadConfigAndFonts()) {}
    ~FontConfiguration() {
        if (!config_)
            return;
        FcConfigDestroy(config_);
        FcFini();
    }
    FontConfiguration(const FontConfiguration&) = delete;
    FontConfiguration& operator=(const FontConfiguration&) = delete;
    FcConfig* Get() const { return config_; }

private:
    FcConfig* config_;
};

FcConfig* SharedConfiguration() {
    static const FontConfiguration configuration;
    return configuration.Get();
}

int CeilPixels(FT_Pos v) { return static_cast<int>((v + 63) >> 6); }

}  // namespace

std::string ResolveFontFile(const std::string& face, bool bold, bool italic, int* indexInFile) {
    FcConfig* config = SharedConfiguration();
    if (!config)
        return {};
    std::string family = Cp1252ToUtf8(face);
    const auto alias = FaceAliases().find(LowerCp1252(face));
    if (alias != FaceAliases().end())
        family = alias->second;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string file;
    if (match) {
        FcChar8* path = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
        if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch && indexInFile)
            *indexInFile = index;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

// Each scalable font's first family name; a family of many files or
// character sets comes as often as it has them, in fontconfig's order. A
// name longer than a stored string is passed over: the face chosen is kept
// in the options file and in every save game.
std::vector<std::string> InstalledFontFamilies() {
    FcConfig* config = SharedConfiguration();
    std::vector<std::string> families;
    if (!config)
        return families;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    if (fonts) {
        for (int i = 0; i < fonts->nfont; ++i) {
            FcChar8* family = nullptr;
            if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch)
                continue;
            std::string name = Utf8ToCp1252(reinterpret_cast<const char*>(family));
            if (name.size() <= kLongestStoredString)
                families.push_back(std::move(name));
        }
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return families;
}

FontFace::FontFace(void* ftFace, int pixelSize) : face_(ftFace), size_(nullptr) {
    FT_Face f = static_cast<FT_Face>(face_);
    FT_Size size = nullptr;
    if (FT_New_Size(f, &size) == 0) {
        size_ = size;
        FT_Activate_Size(size);
    }
    FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize));
    ascent_ = CeilPixels(f->size->metrics.ascender);
    height_ = ascent_ + CeilPixels(-f->size->metrics.descender);
}

FontFace::~FontFace() {
    if (size_)
        FT_Done_Size(static_cast<FT_Size>(size_));
}

namespace {

void FindCoverageRuns(Glyph& g) {
    for (int y = 0; y < g.height; ++y) {
        const uint8_t* row = g.coverage.data() + static_cast<size_t>(y) * g.width;
        for (int x = 0; x < g.width;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < g.width && row[x] != 0)
                ++x;
            g.runs.push_back({y, left, x});
        }
    }
}

}  // namespace

const Glyph& FontFace::GetGlyph(char32_t c) {
    if (c >= firstGlyphs_.size())
        return DrawGlyph(c);
    const Glyph*& first = firstGlyphs_[c];
    if (!first)
        first = &DrawGlyph(c);
    return *first;
}

const Glyph& FontFace::DrawGlyph(char32_t c) {
    const auto found = glyphs_.find(c);
    if (found != glyphs_.end())
        return found->second;
    Glyph& g = glyphs_[c];
    FT_Face f = static_cast<FT_Face>(face_);
    if (size_)
        FT_Activate_Size(static_cast<FT_Size>(size_));
    if (FT_Load_Char(f, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
        return g;
    const FT_GlyphSlot slot = f->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY)
        return g;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.coverage.resize(static_cast<size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x)
            g.coverage[static_cast<size_t>(y) * g.width + x] = bm.buffer[y * bm.pitch + x];
    FindCoverageRuns(g);
    return g;
}

namespace {

struct FontFile {
    std::string path;
    int index = 0;
};

// A face's file is the same at every size: the font configuration, whose
// matching costs more than drawing a line of text, is asked once per face.
const FontFile& FileOfFace(const std::string& face, bool bold, bool italic) {
    using Key = std::tuple<std::string, bool, bool>;
    static std::map<Key, FontFile> files;
    const Key key{face, bold, italic};
    const auto found = files.find(key);
    if (found != files.end())
        return found->second;
    FontFile& file = files[key];
    file.path = ResolveFontFile(face, bold, italic, &file.index);
    return file;
}

}  // namespace

FontFace* FindFontFace(const Font& font) {
    // Fonts above this size are drawn at it; no screen needs larger letters.
    constexpr int kMaxPixelSize = 512;
    const int pixels = std::min(font.PixelSize(), kMaxPixelSize);
    // Declared first, so that the faces of the files outlive their sizes.
    static std::map<std::pair<std::string, int>, FT_Face> files;
    using Key = std::tuple<std::string, bool, bool, int>;
    static std::map<Key, std::unique_ptr<FontFace>> faces;
    const Key key{font.face, font.bold, font.italic, pixels};
    const auto found = faces.find(key);
    if (found != faces.end())
        return found->second.get();
    std::unique_ptr<FontFace>& slot = faces[key];
    const FontFile& file = FileOfFace(font.face, font.bold, font.italic);
    if (file.path.empty() || !Library())
        return nullptr;
    FT_Face& face = files[{file.path, file.index}];
    if (!face && FT_New_Face(Library(), file.path.c_str(), file.index, &face) != 0)
        face = nullptr;
    if (face)
        slot = std::make_unique<FontFace>(face, pixels);
    return slot.get();
}
