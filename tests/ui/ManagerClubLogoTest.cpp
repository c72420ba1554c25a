#include <gtest/gtest.h>

#include "platform/Path.h"
#include "tests/TempFolder.h"
#include "ui/SkinBitmaps.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"

namespace manager_club_logo_test {

// The crest of his club; without a club, or with a crest file missing, the
// common crest, and without that the diamond painted in the club's colour;
// with its size for the game surface.
TEST(ManagerClubLogo, LoadsTheCrestOfHisClubOrTheCommonOne) {
    struct Case {
        const char* what;
        bool hasClub;
        const char* crestFile;
        bool commonCrest;
        Size size;
    };
    const Case cases[] = {
        {"his club's crest", true, "Norheim.bmp", true, {64, 48}},
        {"his club's crest missing", true, "Lost.bmp", true, {40, 30}},
        {"no club", false, "", true, {40, 30}},
        {"no club and no common crest", false, "", false, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TempFolder temp;
        std::filesystem::create_directories(temp / "Wappen");
        ASSERT_TRUE(Bitmap(64, 48, kWhite).SaveBmp24(temp / "Wappen" / "Norheim.bmp"));
        if (c.commonCrest) {
            ASSERT_TRUE(Bitmap(40, 30, kWhite).SaveBmp24(temp / "Wappen" / "ohne.bmp"));
        }
        SetProgramFolder(temp.Path());
        CTeam club;
        club.logoFile = c.crestFile;
        g_manager.club = c.hasClub ? &club : &g_noClubTeam;

        g_manager.LoadClubLogo();

        EXPECT_EQ(g_layoutPoints[kLayoutClubLogo], c.size);
        EXPECT_EQ(g_manager.clubLogo.Width(), c.size.width);
        EXPECT_EQ(g_manager.clubLogo.Height(), c.size.height);
        g_manager.club = nullptr;
    }
}

}  // namespace manager_club_logo_test
