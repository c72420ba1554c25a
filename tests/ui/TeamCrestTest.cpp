/*
 * Tests how CTeam::GetCrestBitmap picks a crest and reports its size. It takes the club's own file
 * from the program folder's Wappen folder, matching the name without regard to case, and otherwise
 * the common ohne.bmp. With neither file it draws a 100 x 100 picture of nested diamonds in a
 * lightened home colour. The fixture points the program folder at a temporary folder and resets it
 * afterwards.
 */
#include <gtest/gtest.h>

#include "tests/TempFolder.h"

#include <filesystem>

#include "platform/Bitmap.h"
#include "platform/Path.h"
#include "world/Team.h"

namespace team_crest_test {

// A program folder of the test's own with an empty crest folder.
class TeamCrest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(temp.Path() / "Wappen");
        SetProgramFolder(temp.Path());
    }
    void TearDown() override { ResetProgramFolder(); }

    void SaveCrest(const std::string& file, int width, int height) {
        // An ASSERT inside this void helper ends only the helper, not the test that called it.
        ASSERT_TRUE(Bitmap(width, height, kWhite).SaveBmp24(temp.Path() / "Wappen" / file));
    }

    TempFolder temp;
    CTeam team;
    Bitmap crest;
};

TEST_F(TeamCrest, TheClubsOwnFileAtItsOwnSize) {
    SaveCrest("Club.bmp", 7, 5);
    SaveCrest("ohne.bmp", 9, 4);
    // "club.BMP" still finds Club.bmp, and the returned size is the file's own 7 x 5, not the 9 x
    // 4 of the common crest.
    team.logoFile = "club.BMP";
    EXPECT_EQ(team.GetCrestBitmap(crest), (Size{7, 5}));
    EXPECT_EQ(crest.Width(), 7);
}

TEST_F(TeamCrest, WithoutItsFileTheCommonCrest) {
    SaveCrest("ohne.bmp", 9, 4);
    // An empty name and a name with no matching file both fall back to ohne.bmp.
    for (const char* logo : {"", "missing.bmp"}) {
        team.logoFile = logo;
        EXPECT_EQ(team.GetCrestBitmap(crest), (Size{9, 4})) << logo;
        EXPECT_EQ(crest.Height(), 4) << logo;
    }
}

TEST_F(TeamCrest, WithoutBothFilesDiamondsInTheLightenedHomeColour) {
    struct Case {
        Colour home;
        Colour fill;       // each channel raised to at least 63
        Colour sixth;      // the sixth diamond, darkened by 15
        Colour innermost;  // the tenth, darkened by 27
    };
    // The sixth diamond is the fill minus 15 in each channel and the tenth is the fill minus 27;
    // for a black home colour that gives 63 - 15 = 48 and 63 - 27 = 36. The points (15,49) and
    // (49,15) lie on the sixth diamond, (19,49) and (79,49) on the tenth, and the centre (49,49)
    // keeps the fill.
    for (const Case& c : {Case{Rgb(0, 0, 0), Rgb(63, 63, 63), Rgb(48, 48, 48), Rgb(36, 36, 36)},
                          Case{Rgb(200, 0, 0), Rgb(255, 63, 63), Rgb(240, 48, 48), Rgb(228, 36, 36)}}) {
        team.homeColour = c.home;
        EXPECT_EQ(team.GetCrestBitmap(crest), (Size{100, 100}));
        EXPECT_EQ(crest.GetPixel(0, 0), c.fill);
        EXPECT_EQ(crest.GetPixel(15, 49), c.sixth);
        EXPECT_EQ(crest.GetPixel(49, 15), c.sixth);
        EXPECT_EQ(crest.GetPixel(19, 49), c.innermost);
        EXPECT_EQ(crest.GetPixel(79, 49), c.innermost);
        EXPECT_EQ(crest.GetPixel(49, 49), c.fill);  // inside the diamonds
    }
}

}  // namespace team_crest_test
