/*
 * Tests how a skin is loaded. Bitmap files go from the skin folder into global pictures and into a
 * WindowSkinBitmaps. A missing or unreadable file gets a small black picture, layout sizes are
 * measured from the pictures that were loaded, and the colour file sets the skin colours and list
 * marks. The fixture creates a temporary program folder holding bitmaps/ORIGINAL, points the
 * program folder at it, and sets it back to the module's folder afterwards. The tests pass
 * backslashed paths written in a different case, so the lookup has to ignore case. Because the
 * globals outlive each test, some tests set a value first to show that it gets replaced.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/Path.h"
#include "tests/TempFolder.h"
#include "ui/SkinLoader.h"

namespace skin_loader_test {

namespace fs = std::filesystem;

using Colours = std::array<Colour, kSkinColourCount>;

void WriteText(const fs::path& file, const std::string& text) {
    // The file is opened in binary mode, so the text is written without newline translation.
    std::ofstream(file, std::ios::binary) << text;
}

// "*R,G,B*" entries for colours from..to-1, each R = its index.
std::string Entries(int from, int to) {
    std::string text;
    for (int i = from; i < to; ++i)
        text += "colour " + std::to_string(i) + " *" + std::to_string(i) + ",1,2*\n";
    return text;
}

// A program folder of its own with a skin folder in it.
class SkinLoader : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = temp_.Path();
        skin = root_ / "bitmaps" / "ORIGINAL";  // found without regard to case
        fs::create_directories(skin);
        // The skin folder exists before the program folder is switched to root_. TearDown switches
        // it back so later tests find their files.
        SetProgramFolder(root_);
    }
    void TearDown() override { SetProgramFolder(GetModulePath().parent_path()); }

    fs::path skin;

private:
    TempFolder temp_;
    fs::path root_;
};

TEST_F(SkinLoader, LoadsEachFileIntoItsPictureAndGivesMissingOrBrokenOnesTheSmallBlackOne) {
    ASSERT_TRUE(Bitmap(30, 20, Rgb(1, 2, 3)).SaveBmp24(skin / "HALL.BMP"));
    ASSERT_TRUE(Bitmap(40, 30, Rgb(4, 5, 6)).SaveBmp24(skin / "keyvisual.bmp"));
    ASSERT_TRUE(Bitmap(12, 8, Rgb(7, 8, 9)).SaveBmp24(skin / "UPEDGE.BMP"));
    ASSERT_TRUE(Bitmap(14, 6, Rgb(9, 9, 9)).SaveBmp24(skin / "TRIKOTS.BMP"));
    // BGGAME.BMP begins with "BM" but is not a bitmap, so it exercises the broken-file path rather
    // than the missing-file path.
    WriteText(skin / "BGGAME.BMP", "BM not really a bitmap");
    // The logo entry and the 99 x 99 background are set beforehand. The test then shows that
    // loading leaves the first alone and replaces the second with the fallback.
    g_layoutPoints[kLayoutClubLogo] = {64, 48};
    g_bmpBackGame.Create(99, 99, kWhite);  // a previous skin's picture goes

    WindowSkinBitmaps window;
    LoadSkinBitmaps("Bitmaps\\Original\\", window);
    // MeasureSkinBitmaps runs after loading and fills the layout sizes from the pictures just
    // loaded.
    MeasureSkinBitmaps(window);

    EXPECT_EQ(g_bmpHall.Width(), 30);
    EXPECT_EQ(g_bmpHall.GetPixel(0, 0), Rgb(1, 2, 3));
    EXPECT_EQ(window.edge.Width(), 12);
    // After loading, the card and view globals point into window, a local, so their targets last
    // only as long as the local does.
    EXPECT_EQ(g_pCardBitmap, &window.edge);
    EXPECT_EQ(g_pViewBitmap, &window.view);
    EXPECT_EQ(window.view.Width(), 14);
    for (const Bitmap* fallback : {&g_bmpBackGame, &g_bmpDButtons, &window.mainMenu, &window.modeButtons}) {
        EXPECT_EQ(fallback->Width(), kMissingSkinBitmapSide);
        EXPECT_EQ(fallback->Height(), kMissingSkinBitmapSide);
        EXPECT_EQ(fallback->GetPixel(5, 5), kBlack);
    }

    EXPECT_EQ(g_layoutPoints[kLayoutKeyVisual], (Size{40, 30}));
    EXPECT_EQ(g_layoutPoints[kLayoutEdge], (Size{12, 8}));
    // Pictures missing from the folder measure at the fallback's 10 x 10.
    EXPECT_EQ(g_layoutPoints[kLayoutBackTeam], (Size{10, 10}));
    EXPECT_EQ(g_layoutPoints[kLayoutModeButtons], (Size{10, 10}));
    EXPECT_EQ(g_layoutPoints[kLayoutClubLogo], (Size{64, 48}));  // the logo loader's entry
}

// The loader's own list of where each file goes must follow the file table:
// every file, told apart by its width, reaches the picture the table names.
TEST_F(SkinLoader, EveryFileOfTheTableReachesTheReceiverItNames) {
    WindowSkinBitmaps window;
    const std::map<std::string, const Bitmap*> receivers = {
        {"g_bmpSkills", &g_bmpSkills},         {"g_bmpFlags", &g_bmpFlags},
        {"g_bmpProperty", &g_bmpProperty},     {"g_bmpHall", &g_bmpHall},
        {"g_bmpBackGame", &g_bmpBackGame},     {"g_bmpBackFinance", &g_bmpBackFinance},
        {"g_bmpBackClub", &g_bmpBackClub},     {"g_bmpBackStatistics", &g_bmpBackStatistics},
        {"g_bmpBackDialog", &g_bmpBackDialog}, {"g_bmpBackTeam", &g_bmpBackTeam},
        {"g_bmpTButtons", &g_bmpTButtons},     {"g_bmpBar", &g_bmpBar},
        {"g_bmpTraining", &g_bmpTraining},     {"g_bmpSIcon", &g_bmpSIcon},
        {"g_bmpScrollBar", &g_bmpScrollBar},   {"g_bmpPics", &g_bmpPics},
        {"g_bmpMoney", &g_bmpMoney},           {"g_bmpPkView", &g_bmpPkView},
        {"mainMenuBitmap", &window.mainMenu},  {"layerBitmap", &window.layer},
        {"edgeBitmap", &window.edge},          {"emptyLayerBitmap", &window.emptyLayer},
        {"modeButtonBitmap", &window.modeButtons}, {"g_bmpDButtons", &g_bmpDButtons},
        {"g_bmpFanArticles", &g_bmpFanArticles}, {"g_bmpLogoBall", &g_bmpLogoBall},
        {"g_bmpKeyVisual", &g_bmpKeyVisual},   {"viewBitmap", &window.view},
    };
    const std::span<const SkinFile> files = SkinBitmapFiles();
    for (size_t i = 0; i < files.size(); ++i)
        ASSERT_TRUE(Bitmap(20 + static_cast<int>(i), 4).SaveBmp24(skin / files[i].name));
    LoadSkinBitmaps("Bitmaps\\Original\\", window);
    // The counts are equal and each receiver is found in the map, so every table entry has exactly
    // one picture to reach.
    ASSERT_EQ(receivers.size(), files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        ASSERT_TRUE(receivers.contains(files[i].receiver)) << files[i].receiver;
        EXPECT_EQ(receivers.at(files[i].receiver)->Width(), 20 + static_cast<int>(i)) << files[i].name;
    }
}

TEST_F(SkinLoader, DialogSkinLoadsOnlyTheDialogPicturesAndMeasuresTheBackground) {
    ASSERT_TRUE(Bitmap(32, 24).SaveBmp24(skin / "BGDIALOG.BMP"));
    ASSERT_TRUE(Bitmap(30, 20).SaveBmp24(skin / "HALL.BMP"));
    LoadDialogSkin("Bitmaps\\Original\\");
    EXPECT_EQ(g_layoutPoints[kLayoutBackDialog], (Size{32, 24}));
    EXPECT_EQ(g_bmpDButtons.Width(), kMissingSkinBitmapSide);
    // HALL.BMP exists in the folder, but the dialog loader is expected to leave g_bmpHall empty.
    EXPECT_TRUE(g_bmpHall.IsEmpty());
}

// A skin of the user's choice that brings only some pictures: the others
// are blank, even where the default skin has them.
TEST_F(SkinLoader, PicturesMissingFromAChosenSkinAreBlank) {
    const fs::path chosen = skin.parent_path() / "Night";
    fs::create_directories(chosen);
    ASSERT_TRUE(Bitmap(30, 20, Rgb(1, 2, 3)).SaveBmp24(chosen / "HALL.BMP"));
    ASSERT_TRUE(Bitmap(31, 21, Rgb(4, 5, 6)).SaveBmp24(skin / "HALL.BMP"));
    ASSERT_TRUE(Bitmap(40, 30, Rgb(7, 8, 9)).SaveBmp24(skin / "keyvisual.bmp"));
    WindowSkinBitmaps window;
    // The Night skin is loaded. Pictures that exist only in ORIGINAL are not taken from it and get
    // the fallback instead.
    LoadSkinBitmaps("Bitmaps\\Night\\", window);
    EXPECT_EQ(g_bmpHall.GetPixel(0, 0), Rgb(1, 2, 3)) << "the chosen skin's own picture";
    EXPECT_EQ(g_bmpKeyVisual.Width(), kMissingSkinBitmapSide) << "only the default skin's";
    EXPECT_EQ(g_bmpKeyVisual.Height(), kMissingSkinBitmapSide);
    EXPECT_EQ(g_bmpDButtons.Width(), kMissingSkinBitmapSide) << "in neither";
}

TEST_F(SkinLoader, ASkinWithOnlyItsColourFileGetsItsColoursAndEmptyPictures) {
    // The colour file is named grafik.TXT in mixed case and is still found. Its two entries set
    // colours 0 and 1, and colour 2 keeps its default.
    WriteText(skin / "grafik.TXT", "background *1,2,3* frame *4,5,6*");
    WindowSkinBitmaps window;
    LoadSkinBitmaps("Bitmaps\\Original\\", window);
    EXPECT_EQ(g_skinColours[0], Rgb(1, 2, 3));
    EXPECT_EQ(g_skinColours[1], Rgb(4, 5, 6));
    EXPECT_EQ(g_skinColours[2], kDefaultSkinColours[2]);
    EXPECT_EQ(g_bmpKeyVisual.Width(), kMissingSkinBitmapSide);

    fs::remove(skin / "grafik.TXT");
    LoadSkinColours("Bitmaps\\Original\\");  // no file: the defaults again
    EXPECT_EQ(g_skinColours, kDefaultSkinColours);
}

// Either once threw out of the loader (a folder) or waited for a writer
// (a pipe) while the game started.
TEST_F(SkinLoader, AFolderOrAPipeInTheColourFilesPlaceKeepsTheDefaultColours) {
    const fs::path file = skin / "Grafik.txt";
    struct Case {
        const char* what;
        bool (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"folder", [](const fs::path& p) { return fs::create_directory(p); }},
        {"pipe", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.make(file)) << c.what;
        // Colour 0 is changed first, so the check below shows that the defaults were restored
        // rather than merely left untouched.
        g_skinColours[0] = Rgb(1, 2, 3);
        LoadSkinColours("Bitmaps\\Original\\");
        EXPECT_EQ(g_skinColours, kDefaultSkinColours) << c.what;
        EXPECT_EQ(g_listMarkColours, kDefaultListMarkColours) << c.what;
        // The entry is removed so the next case can create its own kind of file at the same path.
        fs::remove(file);
    }
}

TEST(SkinColourFile, EntriesBetweenAsterisksSetTheColoursInTurn) {
    struct Case {
        const char* text;
        int count;
        Colour first;
        Colour second;
    };
    const Colour d0 = kDefaultSkinColours[0], d1 = kDefaultSkinColours[1];
    // Parts that are missing read as 0. In "* -1, 300 ,x9, 4*", -1 becomes 255 and 300 becomes 44,
    // "x9" gives 0, and the fourth number is dropped. A leading + and the text after a number are
    // ignored.
    const Case cases[] = {
        {"background *20,50,100* frame *75,110,170*", 2, Rgb(20, 50, 100), Rgb(75, 110, 170)},
        {"*255*", 1, Rgb(255, 0, 0), d1},
        {"*1,2* *,,7*", 2, Rgb(1, 2, 0), Rgb(0, 0, 7)},
        {"**empty entries do not count** *3,4,5*", 1, Rgb(3, 4, 5), d1},
        {"*** *3,4,5*", 1, Rgb(0, 0, 0), d1},  // the pairs are "**" and "* *"; "3,4,5" is outside
        {"* -1, 300 ,x9, 4*", 1, Rgb(255, 44, 0), d1},
        {"*+7,\t8 apples,9*", 1, Rgb(7, 8, 9), d1},
        {"*1,2,3* *4,5", 2, Rgb(1, 2, 3), Rgb(4, 5, 0)},  // the unpaired last one runs to the end
        {"no entries at all", 0, d0, d1},
        {"*99999999999999999999,256,-256*", 1, Rgb(255, 0, 0), d1},  // each modulo 256
    };
    for (const Case& c : cases) {
        // Each case starts from the defaults, so colours the text does not reach keep d0 or d1.
        Colours colours = kDefaultSkinColours;
        EXPECT_EQ(ReadSkinColours(c.text, colours), c.count) << c.text;
        EXPECT_EQ(colours[0], c.first) << c.text;
        EXPECT_EQ(colours[1], c.second) << c.text;
    }
}

TEST(SkinColourFile, EntriesAfterTheHundredthAreIgnored) {
    Colours colours = kDefaultSkinColours;
    // Of 130 entries the call counts only kSkinColourCount, and slot 99 holds entry 99.
    EXPECT_EQ(ReadSkinColours(Entries(0, 130), colours), kSkinColourCount);
    EXPECT_EQ(colours[99], Rgb(99, 1, 2));
}

TEST_F(SkinLoader, ListMarksFollowColours37To40OnlyWhenTheFileReachesThem) {
    // Forty-one entries reach index 40. List marks 1 to 4 take skin colours 37 to 40, and mark 0
    // stays black.
    WriteText(skin / "Grafik.txt", Entries(0, 41));
    LoadSkinColours("Bitmaps\\Original\\");
    EXPECT_EQ(g_listMarkColours[0], kBlack);
    EXPECT_EQ(g_listMarkColours[1], Rgb(37, 1, 2));
    EXPECT_EQ(g_listMarkColours[4], Rgb(40, 1, 2));

    // Forty entries stop at index 39, so the list marks go back to their defaults instead of
    // keeping the previous load's values.
    WriteText(skin / "Grafik.txt", Entries(0, 40));
    LoadSkinColours("Bitmaps\\Original\\");
    EXPECT_EQ(g_skinColours[39], Rgb(39, 1, 2));
    EXPECT_EQ(g_listMarkColours, kDefaultListMarkColours);  // not the last skin's
}

}  // namespace skin_loader_test
