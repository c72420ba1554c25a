#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "finance/FormatMoney.h"
#include "platform/Date.h"
#include "platform/HeadlessModalRunner.h"
#include "screens/career/PersonalScreen.h"
#include "screens/shell/PlayerUnderClick.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "tests/screens/money/FinanceScreenFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/SkinBitmaps.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace personal_screen_test {

constexpr Rect kScreen{100, 50, 900, 626};

// The manager at the first club of his league in December 2004, with a
// two-year contract and his own player record outside the squad.
class PersonalScreen : public FinanceScreenFixture {
protected:
    PersonalScreen() : FinanceScreenFixture(kScreenPersonal, kScreen) {}

    void SetUp() override {
        FinanceScreenFixture::SetUp();
        g_gameDate = Date(2004, 12, 10);
        league.name = "First League";
        nation.nationNumber = 5;
        Club().name = "Riverside";
        league.clubs[1]->name = "Hillside";
        CManager& m = g_manager;
        m.club = &Club();
        m.nation = &nation;
        m.firstName = "Jon";
        m.lastName = "Keller";
        m.birthday = PackDate(Date(1970, 3, 5));
        m.coachingLevel = 4;
        m.salary = 120000;
        m.placingBonus = 15000;
        m.pointBonus = 800;
        m.titleBonus = 50000;
        m.targetPlace = 4;
        m.contractYears = 2;
        m.ownPlayer = std::make_unique<CPlayer>();
        m.ownPlayer->lastName = "Keller";
        m.ownPlayer->styleTraits = CManager::kOwnPlayerMarks;
        Club().squad.push_back(std::make_unique<CPlayer>());
        Club().squad.back()->lastName = "Berg";
    }

    bool Playing() {
        size_t index = 0;
        return g_manager.FindSelfInSquad(index);
    }

    CNation nation;
};

TEST_F(PersonalScreen, ThePanelsShowHisPersonContractAndCareer) {
    g_manager.clubsManaged = 3;
    g_manager.nationalCupTitles = 2;
    g_manager.pointsWon = 57;
    const std::vector<std::string> texts = Paint();
    for (const std::string& text : std::vector<std::string>{
             "player", "contract", "career", "player-manager", "financial situation", "name", "Jon Keller",
             "age (birthday)", "34 years (05.03.70)", "competence", "4", "club / league", "Riverside / First League",
             "nation", NationName(5), "yearly salary", FormatMoney(120000), "goal fulfilment", FormatMoney(15000),
             "bonus per point", FormatMoney(800), "Championship bonus", FormatMoney(50000), "goal for this season",
             "4. table position", "term of the contract and options", "2 year(s)", "clubs", "3", "cups", "2",
             "total point", "57", "fulfiled contract goals", "search for a new club", "activate", "account balance",
             "monthly costs of living", "property advantages", "career overview", "create own club"})
        EXPECT_TRUE(Shows(texts, text)) << text;
    EXPECT_FALSE(ShowsPart(texts, "options "));
    EXPECT_FALSE(ShowsPart(texts, "New club"));
}

// The options row names who holds an option, but only under a contract;
// without one, money, goal and term show dashes.
TEST_F(PersonalScreen, TheContractRowsWithAndWithoutAContract) {
    struct Case {
        const char* what;
        int years;
        uint8_t clubOption, managerOption;
        const char* options;  // none: no options row
        int moneyDashes, numberDashes;
    };
    const Case cases[] = {
        {"no option", 2, 0, 0, nullptr, 0, 0},
        {"the club's option", 2, 1, 0, "options club", 0, 0},
        {"his option", 2, 0, 1, "options player", 0, 0},
        {"both options", 2, 1, 1, "options club / player", 0, 0},
        {"no contract, options left over", 0, 1, 1, nullptr, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_manager.contractYears = c.years;
        g_manager.clubExtensionOption = c.clubOption;
        g_manager.managerExtensionOption = c.managerOption;
        const std::vector<std::string> texts = Paint();
        if (c.options)
            EXPECT_TRUE(Shows(texts, c.options));
        else
            EXPECT_FALSE(ShowsPart(texts, "options "));
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "- \x80"), c.moneyDashes);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "- "), c.numberDashes);
        EXPECT_EQ(Shows(texts, FormatMoney(120000)), c.years != 0);
        EXPECT_EQ(Shows(texts, "4. table position"), c.years != 0);
    }
}

// A pending change names the next 1 July, the new club and the salary
// agreed there in place of the term and the options.
TEST_F(PersonalScreen, APendingClubChangeNamesTheNextFirstOfJuly) {
    struct Case {
        Date today;
        const char* heading;
    };
    const Case cases[] = {
        {Date(2024, 12, 1), "New club at 1.7.2025"},
        {Date(2025, 3, 15), "New club at 1.7.2025"},
        {Date(2025, 6, 30), "New club at 1.7.2025"},
        {Date(2025, 7, 1), "New club at 1.7.2026"},
    };
    g_manager.hasNextContract = 1;
    g_manager.nextClub = league.clubs[1].get();
    g_manager.nextSalary = 185000;
    g_manager.clubExtensionOption = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        g_gameDate = c.today;
        EXPECT_EQ(ClubChangeDate(), c.heading);
        const std::vector<std::string> texts = Paint();
        EXPECT_TRUE(Shows(texts, c.heading));
        EXPECT_TRUE(Shows(texts, "Hillside"));
        EXPECT_TRUE(Shows(texts, FormatMoney(185000)));
        EXPECT_FALSE(Shows(texts, "term of the contract and options"));
        EXPECT_FALSE(Shows(texts, "2 year(s)"));
        EXPECT_FALSE(ShowsPart(texts, "options "));
    }
}

// The salary agreed with the next club is money like the rest: without a
// contract it shows as a dash too.
TEST_F(PersonalScreen, APendingSalaryShowsOnlyWithAContract) {
    g_manager.hasNextContract = 1;
    g_manager.nextClub = league.clubs[1].get();
    g_manager.nextSalary = 185000;
    for (const int years : {2, 0}) {
        SCOPED_TRACE(years);
        g_manager.contractYears = years;
        const std::vector<std::string> texts = Paint();
        EXPECT_EQ(Shows(texts, FormatMoney(185000)), years != 0);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "- \x80"), years != 0 ? 0 : 5);
    }
}

// "activate" puts his own player into the squad, where the card then shows
// him and the button reads "inactivate"; the next click takes him out.
TEST_F(PersonalScreen, ActivateAndInactivateMoveHimInAndOutOfTheSquad) {
    const CPlayer* self = g_manager.ownPlayer.get();
    for (const bool in : {true, false}) {
        SCOPED_TRACE(in ? "activate" : "inactivate");
        Paint();
        EXPECT_TRUE(Click(kPlayerManagerButton, false));
        EXPECT_TRUE(redraw);
        EXPECT_EQ(Playing(), in);
        EXPECT_EQ(Club().squad.size(), in ? 2u : 1u);
        EXPECT_EQ(g_manager.ownPlayer.get(), in ? nullptr : self);
        EXPECT_EQ(ManagerAsPlayer(), self);
        const std::vector<std::string> texts = Paint();
        EXPECT_TRUE(Shows(texts, in ? "inactivate" : "activate"));
        EXPECT_FALSE(Shows(texts, in ? "activate" : "inactivate"));
        EXPECT_TRUE(Shows(texts, "Keller")) << "his card";
        EXPECT_FALSE(Shows(texts, "Berg"));
    }
}

// The right click on his card shows the player the card shows, also while
// he plays in the squad and has no record of his own.
TEST_F(PersonalScreen, ARightClickOnHisCardShowsHimWhereHePlays) {
    const CPlayer* self = g_manager.ownPlayer.get();
    for (const bool playing : {false, true}) {
        SCOPED_TRACE(playing ? "in the squad" : "outside the squad");
        if (playing)
            g_manager.TogglePlayerManager(false);
        ASSERT_EQ(Playing(), playing);
        Paint();
        const Point card = g_screenButtonRects[kManagerCard].Center();
        EXPECT_EQ(FindPlayerUnderClick(Club(), card, kScreenPersonal).player, self);
        runner.ClearRecords();
        EXPECT_FALSE(Club().OnScreenRButtonDown(card.x, card.y, kScreenPersonal));
        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_EQ(runner.Records()[0].kind, "player card");
        EXPECT_EQ(runner.Records()[0].title, self->GetDisplayName(true));
    }
}

// Debts show as the notes of their amount and as a negative figure.
TEST_F(PersonalScreen, ANegativeBalanceShowsTheNotesOfItsAmount) {
    g_bmpMoney.Create(480, 80, kWhite);
    DeviceContext(&g_bmpMoney).FillRect(Rect{0, 0, 420, 80}, Rgb(200, 40, 40));
    const auto notes = [this](int32_t balance) {
        g_manager.balance = balance;
        const std::vector<std::string> texts = Paint();
        const Rect& panel = g_screenButtonRects[kFinancialPanel];
        const int r = kScreen.Height() / 12 / 3;
        std::vector<Colour> pixels;
        for (int y = panel.top + r; y < panel.top + 3 * r; ++y)
            for (int x = panel.left; x < panel.right; ++x)
                pixels.push_back(surface.GetPixel(x, y));
        return std::make_pair(pixels, texts);
    };
    const auto [debts, debtTexts] = notes(-23450);
    EXPECT_TRUE(Shows(debtTexts, FormatMoney(-23450)));
    EXPECT_EQ(FormatMoney(-23450), "-23 th. \x80");
    EXPECT_EQ(debts, notes(23450).first);
    EXPECT_NE(debts, notes(0).first);
}

// The club search asks other clubs for talks and the career overview
// shows the career, both leaving the screen; a club of his own wants the
// highest level in June first, and a refusal or a cancelled page changes
// nothing.
TEST_F(PersonalScreen, TheButtons) {
    struct Case {
        const char* what;
        int button;
        int level, month;
        const char* kind;
        const char* title;
        int extra;
    };
    const char* notPossible =
        "You must have reached level 10 to create a new club. Also the season must have been finished (June).";
    const Case cases[] = {
        {"club search", kNewClubSearchButton, 4, 12, "club search", "search team", 4},
        {"career overview", kCareerOverviewButton, 4, 12, "career", "career overview", 0},
        {"own club at level 10 in June, cancelled", kOwnClubButton, 10, 6, "career", "create own club", 1},
        {"own club at level 11 in May", kOwnClubButton, 11, 5, "message", "not possible at the moment", 0},
        {"own club at level 9 in June", kOwnClubButton, 9, 6, "message", "not possible at the moment", 0},
    };
    Rect layout{0, 0, 800, 600};
    g_pLayoutRect = &layout;
    runner.SetDefaultAnswer(ModalAnswer::Cancel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_manager.coachingLevel = static_cast<uint8_t>(c.level);
        g_gameDate = Date(2005, c.month, 10);
        Paint();
        runner.ClearRecords();
        EXPECT_FALSE(Click(c.button, false));
        EXPECT_TRUE(redraw);
        EXPECT_FALSE(Playing());
        EXPECT_EQ(g_manager.club, &Club());
        ASSERT_EQ(runner.Records().size(), 1u);
        const ModalRecord& r = runner.Records()[0];
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.extra, c.extra);
        if (c.button == kOwnClubButton && r.kind == "message") {
            EXPECT_EQ(r.text, notPossible);
            EXPECT_EQ(r.flags, 0x124u);
        }
    }
    EXPECT_EQ(layout, (Rect{0, 0, 800, 600})) << "the surface keeps its layout";
    g_pLayoutRect = nullptr;
    EXPECT_TRUE(g_screenButtonRects[kPropertyAction].IsEmpty());
}

// A repaint over the screen leaves it as it stands: nothing is drawn.
TEST_F(PersonalScreen, ARepaintOverTheScreenDrawsNothing) {
    EXPECT_TRUE(Paint(false).empty());
}

}  // namespace personal_screen_test
