/*
 * Tests the default skin's bitmaps and colour file in the program folder, along with other
 * pictures the game loads from there. It checks the skin file table and each bitmap's size and
 * cell grid. Every masked sprite must leave the background untouched outside its mask, and the
 * colour file must give the default colours in table order. The crest, start picture, sponsor
 * logos and file-kind icons are checked, and a contact sheet is drawn for a person to look at.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"
#include "tools/assets/ContactSheet.h"
#include "ui/PaintSettings.h"
#include "ui/SkinFiles.h"

namespace skin_files_test {

namespace fs = std::filesystem;

const fs::path kProgram = CORVANTA_PROGRAM_DIR;
const fs::path kSkin = kProgram / "Bitmaps" / "Original";

// A failed load is reported with the file name but still returns the empty bitmap, so the later
// checks on it fail rather than the test stopping.
Bitmap LoadSkinBitmap(const char* name) {
    Bitmap b;
    EXPECT_TRUE(b.LoadBmp(kSkin / name)) << name;
    return b;
}

// The colours of a colour file as the game reads them: R,G,B between pairs
// of asterisks, empty pairs skipped.
std::vector<Colour> ReadColourFile(const std::string& text) {
    std::vector<Colour> colours;
    // Example: "*1,2,3**4,5,6*" gives an entry at stars 0 and 6, open moves to 7, and the next
    // find yields the entry between 7 and 13; an empty "**" pair gives no colour.
    for (size_t open = text.find('*'); open != std::string::npos; open = text.find('*', open)) {
        const size_t close = text.find('*', open + 1);
        // With no closing star the rest of the text is the entry, after which the loop ends.
        const std::string entry = text.substr(open + 1, close == std::string::npos ? close : close - open - 1);
        if (!entry.empty()) {
            int r = 0, g = 0, b = 0;
            // Missing numbers stay 0, so an entry "12" gives Rgb(12, 0, 0).
            std::sscanf(entry.c_str(), "%d,%d,%d", &r, &g, &b);
            colours.push_back(Rgb(r, g, b));
        }
        if (close == std::string::npos)
            break;
        open = close + 1;
    }
    return colours;
}

struct Sprite {
    const char* file;
    Rect picture;
    Point mask;
    bool inverse;  // drawn mask OR, picture AND (the bank notes)
};

// Every picture of an AND-then-OR sprite must be black where its mask lets
// the ground through, or it tints the screen around it; the notes the
// other way round.
std::vector<Sprite> SpriteCells() {
    std::vector<Sprite> s;
    for (int row = 0; row < 4; ++row) {
        // Two columns of four 40-high rows, each picture 120 wide with its mask to the right at x
        // 120 or 280; row 1 of the first column is (0,40)-(120,80) with its mask at (120,40).
        s.push_back({"PICS.BMP", {0, row * 40, 120, row * 40 + 40}, {120, row * 40}, false});
        s.push_back({"PICS.BMP", {160, row * 40, 280, row * 40 + 40}, {280, row * 40}, false});
    }
    s.push_back({"PICS.BMP", {320, 0, 480, 40}, {480, 0}, false});
    s.push_back({"PICS.BMP", {320, 40, 440, 80}, {440, 40}, false});
    s.push_back({"PICS.BMP", {320, 80, 440, 120}, {440, 80}, false});
    for (int k = 0; k < 7; ++k) {
        // Seven 80-pixel logo cells side by side, each with its mask directly below.
        s.push_back({"LOGOBALL.BMP", {k * 80, 0, k * 80 + 80, 80}, {k * 80, 80}, false});
        // Bank notes step left 60 pixels from x 360 while all of them share the mask column at x
        // 420; k = 6 gives the note at x 0 to 60.
        for (int row = 0; row < 2; ++row)
            s.push_back({"MONEY.BMP", {360 - 60 * k, row * 40, 420 - 60 * k, row * 40 + 40}, {420, row * 40}, true});
    }
    // Three bands 80 pixels apart, each a 40-high picture with its mask in the 40 rows below it.
    for (int band = 0; band < 3; ++band)
        s.push_back({"TRAINING.BMP", {0, band * 80, 400, band * 80 + 40}, {0, band * 80 + 40}, false});
    s.push_back({"SBMLAYER.BMP", {0, 0, 240, 560}, {240, 0}, false});
    s.push_back({"SICON.BMP", {0, 50, 200, 150}, {0, 150}, false});
    s.push_back({"PROPERTY.BMP", {0, 0, 320, 40}, {0, 40}, false});
    s.push_back({"TRIKOTS.BMP", {0, 0, 512, 64}, {0, 64}, false});
    return s;
}

// Pictures with several cells share one mask cell per group.
int MaskWidth(const Sprite& s) {
    const std::string f = s.file;
    // PICS.BMP pictures repeat one 40-wide mask across their width and MONEY.BMP ones a 60-wide
    // mask; every other mask is as wide as its picture.
    return f == "PICS.BMP" ? 40 : f == "MONEY.BMP" ? 60 : s.picture.Width();
}

TEST(SkinFiles, TableNamesTwentyEightDistinctFiles) {
    std::set<std::string> names;
    for (const SkinFile& f : SkinBitmapFiles())
        names.insert(f.name);
    // The set collapses duplicates, so the count reaches kSkinBitmapCount only if no name appears
    // twice; lookup ignores case, and an unknown name gives nullptr.
    EXPECT_EQ(names.size(), size_t(kSkinBitmapCount));
    EXPECT_EQ(FindSkinFile("pics.bmp"), FindSkinFile("PICS.BMP"));
    EXPECT_EQ(FindSkinFile("NONE.BMP"), nullptr);
}

TEST(SkinFiles, EveryBitmapOfTheDefaultSkinFitsItsCells) {
    for (const SkinFile& f : SkinBitmapFiles()) {
        const Bitmap b = LoadSkinBitmap(f.name);
        SCOPED_TRACE(f.name);
        // A bitmap exactly kMissingSkinBitmapSide square on both sides fails here.
        EXPECT_FALSE(b.Width() == kMissingSkinBitmapSide && b.Height() == kMissingSkinBitmapSide);
        EXPECT_GE(b.Width(), f.minWidth);
        EXPECT_GE(b.Height(), f.minHeight);
        // Only table entries with a cell width get the grid check, and both sides must be whole
        // multiples of the cell.
        if (f.cellWidth > 0) {
            EXPECT_EQ(b.Width() % f.cellWidth, 0);
            EXPECT_EQ(b.Height() % f.cellHeight, 0);
        }
    }
}

TEST(SkinFiles, SpritesLeaveTheGroundClearOutsideTheirMasks) {
    for (const Sprite& s : SpriteCells()) {
        const Bitmap b = LoadSkinBitmap(s.file);
        const int maskWidth = MaskWidth(s);
        int leaks = 0, grey = 0;
        for (int y = s.picture.top; y < s.picture.bottom; ++y)
            for (int x = s.picture.left; x < s.picture.right; ++x) {
                // x wraps by maskWidth so a wide picture reuses its one mask cell; a PICS.BMP
                // pixel 95 into its picture reads mask column 15.
                const Colour mask = b.GetPixel(s.mask.x + (x - s.picture.left) % maskWidth, s.mask.y + y - s.picture.top);
                grey += mask != kBlack && mask != kWhite;
                // For normal sprites white mask is ground and the picture must be black there;
                // inverse sprites swap both colours.
                const bool ground = s.inverse ? mask == kBlack : mask == kWhite;
                leaks += ground && b.GetPixel(x, y) != (s.inverse ? kWhite : kBlack);
            }
        EXPECT_EQ(leaks, 0) << s.file << " at " << s.picture.left << "," << s.picture.top;
        EXPECT_EQ(grey, 0) << s.file << " mask at " << s.mask.x << "," << s.mask.y;
    }
}

TEST(SkinFiles, ColourFileGivesEveryColourInTableOrder) {
    std::ifstream in(kSkin / kSkinColourFile, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const std::vector<Colour> colours = ReadColourFile(text);
    // Asserting the count first keeps the loop from indexing past a short result.
    ASSERT_EQ(colours.size(), size_t(kSkinColourCount));
    for (int i = 0; i < kSkinColourCount; ++i)
        EXPECT_EQ(colours[i], kDefaultSkinColours[i]) << "colour " << i;
}

TEST(SkinFiles, CrestLogosAndStartPictureAreLaidOut) {
    Bitmap crest, start;
    ASSERT_TRUE(crest.LoadBmp(kProgram / "Wappen" / "ohne.bmp"));
    EXPECT_EQ(crest.Width(), 100);
    ASSERT_TRUE(start.LoadBmp(kProgram / "Bitmaps" / "Startbild.bmp"));
    EXPECT_EQ(start.Width(), kStartPictureWidth);
    EXPECT_EQ(start.Height(), kStartPictureHeight);
    int logos = 0;
    for (const auto& entry : fs::directory_iterator(kProgram / "Sponsoren"))
        logos += Bitmap().LoadBmp(entry.path());
    EXPECT_GE(logos, 3);
}

// Each kind's icon shows on its mask alone and leaves the ground clear.
TEST(SkinFiles, FileKindIconsStandOverTheirMasks) {
    Bitmap b;
    ASSERT_TRUE(b.LoadBmp(kProgram / "Bitmaps" / "FileKinds.bmp"));
    const int side = kFileKindIconSide;
    ASSERT_EQ(b.Width(), kFileKindCount * side);
    ASSERT_EQ(b.Height(), 2 * side);
    for (int kind = 0; kind < kFileKindCount; ++kind) {
        int shown = 0, leaks = 0;
        for (int y = 0; y < side; ++y)
            for (int x = kind * side; x < (kind + 1) * side; ++x) {
                // Masks fill the second row of icons: black mask pixels must cover more than a
                // third of each cell, and wherever the mask is white the icon must be black.
                const Colour mask = b.GetPixel(x, y + side);
                shown += mask == kBlack;
                leaks += mask == kWhite && b.GetPixel(x, y) != kBlack;
            }
        EXPECT_GT(shown, side * side / 3) << "kind " << kind;
        EXPECT_EQ(leaks, 0) << "kind " << kind;
    }
}

// A person looks at build/skin_contact_sheet.png.
TEST(SkinContactSheet, ShowsEveryBitmapOfTheSkin) {
    std::string missing;
    const Bitmap sheet = DrawContactSheet(kSkin, &missing);
    EXPECT_EQ(missing, "");
    // The sheet is saved into the build folder, and the test fails if saving does.
    EXPECT_TRUE(sheet.SavePng(fs::path(CORVANTA_BINARY_DIR) / "skin_contact_sheet.png"));
}

}  // namespace skin_files_test
