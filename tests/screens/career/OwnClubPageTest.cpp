/*
 * Tests for the own-club page of the career dialog, driven through the fixture's Run, Click and
 * Wheel while the page is open. Each answer a box should give is scripted in boxes before the
 * click that opens it, and each box shown is recorded there for later checks. The tests check the
 * plan the page fills in, the texts it paints and the boxes it opened. The founding rules are
 * replaced by a recorder where their call matters, so only the page's choices are checked.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "finance/FormatMoney.h"
#include "platform/Input.h"
#include "platform/PlayerMessages.h"
#include "tests/screens/career/CareerDlgFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/Manager.h"

namespace own_club_page_test {

using Layout = OwnClubPageLayout;

// Flags each of the page's input boxes must carry, compared whole.
constexpr uint32_t kInputBoxFlags = 0x964;

// The page of a manager with 300,000 euros; the founding's rules are not
// asked for their results here, only to be called with the page's choices.
class OwnClubPageTest : public CareerDlgFixture {
protected:
    void SetUp() override {
        CareerDlgFixture::SetUp();
        // Set after the base SetUp so the fixture cannot overwrite it; 300000 gives the 200000
        // default capital and the cap in the capital test.
        g_manager.balance = 300000;
    }
    // Read through the dialog on each call, so every click aims at the layout the dialog returns
    // at that moment.
    const Layout& L() const { return dlg.PageLayout(); }
    void AddNames(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            // Scripted before the click so the answer is waiting for the box that "add name"
            // opens; names therefore enter the pool in the order given.
            boxes.Script(ModalAnswer::Input(name));
            Click(L().addName.Center());
        }
    }
    // Returns a copy, so a comparison sees the pool as it was at the call.
    std::vector<std::string> Pool() const { return dlg.Plan().namePool; }
};

TEST_F(OwnClubPageTest, ThePageStartsFromItsDefaults) {
    std::vector<std::string> texts;
    // Texts are collected inside Run because the page is open only while Run's action executes.
    Run(CCareerDlg::kOwnClub, [&] { texts = PaintedTexts(dlg); });
    const OwnClubPlan& plan = dlg.Plan();
    // 300000 * 2 / 3 = 200000.
    EXPECT_EQ(plan.startingCapital, 200000u) << "two thirds of his money";
    // Five shares of 200 add up to 1000, the permille total the bar clicks use.
    EXPECT_EQ(plan.shares, (std::array<uint32_t, 5>{200, 200, 200, 200, 200}));
    EXPECT_EQ(plan.article, 0u);
    EXPECT_TRUE(plan.clubName.empty());
    EXPECT_EQ(plan.mapPoint, (Point{0, 0}));
    for (const std::string text :
         {"create own club", "general", "location", "pool of names", "investments", "name of club",
          "associated prefix (the)", "nick name of the fans", "name of the arena", "chosen city (automatic)",
          "city name", "logo file", "change", "add name", "delete name", "starting capital", "financial environment",
          "match place", "win fans", "youth/amateuer", "investment (max.)", "change amount"})
        EXPECT_TRUE(Shows(texts, text)) << text;
    // The capital is painted with his whole balance in parentheses.
    EXPECT_TRUE(Shows(texts, FormatMoney(200000) + " (" + FormatMoney(300000) + ")"));
}

TEST_F(OwnClubPageTest, TheArticleStepsThroughNoneAndTheThreeTimes) {
    std::vector<uint32_t> articles;
    std::vector<std::string> texts;
    Run(CCareerDlg::kOwnClub, [&] {
        for (int i = 0; i < 5; ++i) {
            Click(L().generalChange[1].Center());
            articles.push_back(dlg.Plan().article);
        }
        texts = PaintedTexts(dlg);
    });
    // Four values in turn: 1, 2, 3, then back to 0, so the fifth click gives 1 again.
    EXPECT_EQ(articles, (std::vector<uint32_t>{1, 2, 3, 0, 1}));
    EXPECT_TRUE(Shows(texts, "The"));
    // The article is changed by clicks alone; no box opens.
    EXPECT_TRUE(boxes.Records().empty());
}

// Each "change" asks in an input box preset with the value; OK takes the
// entry, cancel keeps the value. A city also names the fans while they
// have no name.
TEST_F(OwnClubPageTest, InputBoxesChangeTheNamesOnOkOnly) {
    struct Case {
        const char* what;
        std::function<Rect(const Layout&)> button;
        const char* caption;
        const char* text;
        std::optional<std::string> answer;  // none: cancelled
        std::string clubName, nickname, arenaName, city;
    };
    // Returns a selector rather than a rect, so each case picks its button from the layout that
    // exists once the page runs.
    const auto general = [](int i) { return [i](const Layout& l) { return l.generalChange[static_cast<size_t>(i)]; }; };
    const auto city = [](const Layout& l) { return l.locationChange[Layout::kCityItem]; };
    const Case cases[] = {
        {"club name", general(0), "club name", "Please name your club.", "Eastport", "Eastport", "Fans", "Hall", ""},
        {"club name cancelled", general(0), "club name", "Please name your club.", std::nullopt, "Old", "Fans", "Hall", ""},
        {"nickname", general(2), "name of fans", "Please fill in the nickname of your fans.", "Sharks", "Old", "Sharks",
         "Hall", ""},
        {"arena", general(3), "name of arena", "Please name the arena of your club.", "Dome", "Old", "Fans", "Dome", ""},
        {"city with fans named", city, "fill in city", "Please choose the home of your club.", "Riverton", "Old",
         "Fans", "Hall", "Riverton"},
        {"city cancelled", city, "fill in city", "Please choose the home of your club.", std::nullopt, "Old", "Fans",
         "Hall", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.ClearRecords();
        // No answer means the box is cancelled.
        boxes.Script(c.answer ? ModalAnswer::Input(*c.answer) : ModalAnswer::Cancel());
        Run(CCareerDlg::kOwnClub, [&] {
            OwnClubPlan& plan = dlg.Plan();
            // Preset in every case so an unchanged field can be told apart from a changed one; the
            // fans already have a name, so the city leaves it alone.
            plan.clubName = "Old";
            plan.fansNickname = "Fans";
            plan.arenaName = "Hall";
            Click(c.button(L()).Center());
            EXPECT_EQ(plan.clubName, c.clubName);
            EXPECT_EQ(plan.fansNickname, c.nickname);
            EXPECT_EQ(plan.arenaName, c.arenaName);
            EXPECT_EQ(plan.city, c.city);
        });
        // One click opens exactly one box.
        ASSERT_EQ(boxes.Records().size(), 1u);
        const ModalRecord& box = boxes.Records()[0];
        EXPECT_EQ(box.title, c.caption);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.flags, kInputBoxFlags);
    }
}

TEST_F(OwnClubPageTest, ACityNamesTheFansWhileTheyHaveNoName) {
    boxes.Script(ModalAnswer::Input("Riverton"));
    boxes.Script(ModalAnswer::Input("Sharks"));
    Run(CCareerDlg::kOwnClub, [&] {
        Click(L().locationChange[Layout::kCityItem].Center());
        // With no nickname set, the city becomes the nickname with a trailing space.
        EXPECT_EQ(dlg.Plan().fansNickname, "Riverton ");
        Click(L().generalChange[2].Center());
        EXPECT_EQ(dlg.Plan().fansNickname, "Sharks");
    });
    // The second box is preset with the nickname the city gave.
    EXPECT_EQ(boxes.Records()[1].inputText, "Riverton ") << "the nickname's box shows the city's";
}

// The pool of names: an empty entry adds nothing; three rows show, and the
// arrows, the bar and the wheel keep the first shown within the names.
TEST_F(OwnClubPageTest, ThePoolOfNames) {
    Run(CCareerDlg::kOwnClub, [&] {
        // The empty entry adds nothing, so five names remain.
        AddNames({"Ann Berg", "", "Bo Dahl", "Cy Eck", "Di Falk", "Ed Gunn"});
        EXPECT_EQ(Pool(), (std::vector<std::string>{"Ann Berg", "Bo Dahl", "Cy Eck", "Di Falk", "Ed Gunn"}));
        struct Step {
            const char* what;
            std::function<void()> act;
            int scroll;
        };
        // With five names and three rows the first shown row runs from 0 to 5 - 3 = 2, so a third
        // down arrow stays at 2 and the bar's ends give 0 and 2.
        const Step steps[] = {
            {"down arrow", [&] { Click(L().poolDown.Center()); }, 1},
            {"down arrow again", [&] { Click(L().poolDown.Center()); }, 2},
            {"down arrow at the end", [&] { Click(L().poolDown.Center()); }, 2},
            {"up arrow", [&] { Click(L().poolUp.Center()); }, 1},
            {"bar's top", [&] { Click({L().poolBar.Center().x, L().poolBar.top}); }, 0},
            {"bar's bottom", [&] { Click({L().poolBar.Center().x, L().poolBar.bottom - 1}); }, 2},
            {"wheel up", [&] { Wheel(kWheelDelta, L().poolList.Center()); }, 1},
            {"wheel up past the top", [&] { Wheel(2 * kWheelDelta, L().poolList.Center()); }, 1},
            {"wheel down", [&] { Wheel(-kWheelDelta, L().poolList.Center()); }, 2},
        };
        for (const Step& s : steps) {
            s.act();
            EXPECT_EQ(dlg.PoolScroll(), s.scroll) << s.what;
        }
        // At scroll 2 the second shown row is name 2 + 1 = 3, "Di Falk".
        Click(L().PoolRow(1).Center());
        EXPECT_EQ(dlg.SelectedPoolName(), 3) << "the second shown row";
        Click(L().deleteName.Center());
        EXPECT_EQ(Pool(), (std::vector<std::string>{"Ann Berg", "Bo Dahl", "Cy Eck", "Ed Gunn"}));
        // Four names leave 4 - 3 = 1 as the last first row, so the scroll drops from 2.
        EXPECT_EQ(dlg.PoolScroll(), 1) << "cut to the last three";
        // Row 0 at scroll 1 is "Bo Dahl"; the second delete takes "Cy Eck", which has moved up
        // into the still-selected index 1.
        Click(L().PoolRow(0).Center());
        Click(L().deleteName.Center());
        Click(L().deleteName.Center());
        EXPECT_EQ(Pool(), (std::vector<std::string>{"Ann Berg", "Ed Gunn"}));
        // Two names fit in three rows, so the scroll returns to 0.
        EXPECT_EQ(dlg.PoolScroll(), 0);
        Click(L().PoolRow(2).Center());
        // The third row is empty, so the click leaves the selection at 1.
        EXPECT_EQ(dlg.SelectedPoolName(), 1) << "no name in the third row";
    });
}

// A click on bar k asks the rules to set share k to the permille of the
// bar left of the click.
TEST_F(OwnClubPageTest, ABarClickAsksForItsShare) {
    std::vector<std::pair<int, int>> asked;
    // A recorder stands in for the rules, so only the share asked for and its value are seen.
    dlg.rebalanceShares = [&](std::array<uint32_t, OwnClubPlan::kShares>&, int k, int v) { asked.push_back({k, v}); };
    Run(CCareerDlg::kOwnClub, [&] {
        const auto& bars = L().shareBars;
        Click({bars[0].left, bars[0].Center().y});
        Click({bars[2].Center().x, bars[2].Center().y});
        Click({bars[4].right - 1, bars[4].Center().y});
        // Three pixels above bar 1 hit no bar, so only three requests are recorded.
        Click({bars[1].Center().x, bars[1].top - 3});
    });
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], (std::pair{0, 0}));
    EXPECT_EQ(asked[1].first, 2);
    // The bar's centre is about half its width, 500 permille, allowed 5 off for rounding.
    EXPECT_NEAR(asked[1].second, 500, 5);
    EXPECT_EQ(asked[2].first, 4);
    EXPECT_GE(asked[2].second, 990);
    EXPECT_LT(asked[2].second, 1000);
}

// The capital comes from the value entry, at most his money; cancelled,
// it stays. The crest's file browser closed without a choice keeps the
// logo file.
TEST_F(OwnClubPageTest, CapitalAndCrestChangeOnlyWithAChoice) {
    struct Case {
        const char* what;
        ModalAnswer answer;
        uint32_t capital;
    };
    const Case cases[] = {
        {"an amount", ModalAnswer::Input("250000"), 250000},
        {"more than his money", ModalAnswer::Input("900000"), 300000},
        {"cancelled", ModalAnswer::Cancel(), 200000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.ClearRecords();
        // Only the capital's answer is scripted; the logo click follows with the file name preset
        // to check it stays.
        boxes.Script(c.answer);
        Run(CCareerDlg::kOwnClub, [&] {
            Click(L().changeAmount.Center());
            dlg.Plan().logoFile = "ohne.bmp";
            Click(L().locationChange[Layout::kLogoItem].Center());
        });
        // 900000 is capped at his 300000; a cancel keeps the default 200000.
        EXPECT_EQ(dlg.Plan().startingCapital, c.capital);
        EXPECT_EQ(dlg.Plan().logoFile, "ohne.bmp");
        ASSERT_FALSE(boxes.Records().empty());
        EXPECT_EQ(boxes.Records()[0].title, "change investment");
    }
}

TEST_F(OwnClubPageTest, AMapClickIsTakenFromTheMapsCorner) {
    Run(CCareerDlg::kOwnClub, [&] {
        const Rect& map = L().map;
        Click({map.left + 30, map.top + 12});
        // Stored relative to the map's top-left: left + 30 and top + 12 give (30, 12).
        EXPECT_EQ(dlg.Plan().mapPoint, (Point{30, 12}));
        EXPECT_EQ(dlg.Plan().mapSize, (Size{map.Width(), map.Height()}));
    });
}

// Without a nation there is no league to found the club in: OK on the page
// tells the rules' reason, and nothing changes.
TEST_F(OwnClubPageTest, AFoundingTheRulesRefuseIsToldAndChangesNothing) {
    // With no nation, Open fails: the page's own record comes first, the refusal message second.
    g_manager.nation = nullptr;
    EXPECT_FALSE(dlg.Open(CCareerDlg::kOwnClub));
    ASSERT_EQ(boxes.Records().size(), 2u);
    EXPECT_EQ(boxes.Records()[0].kind, "career");
    EXPECT_EQ(boxes.Records()[0].title, "create own club");
    EXPECT_EQ(boxes.Records()[1].title, "create own club");
    EXPECT_FALSE(boxes.Records()[1].text.empty());
    EXPECT_EQ(boxes.Records()[1].flags, 0x124u);
    // The refused founding leaves his money untouched.
    EXPECT_EQ(g_manager.balance, 300000);
}

}  // namespace own_club_page_test
