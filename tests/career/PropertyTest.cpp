#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "career/PropertyTables.h"
#include "platform/Random.h"
#include "tests/career/ManagerFixture.h"

namespace property_test {

std::unique_ptr<CProperty> Item(uint8_t kind, uint32_t stored, uint16_t year, bool used = true) {
    auto item = std::make_unique<CProperty>();
    item->kind = kind;
    item->storedValue = stored;
    item->purchaseYear = year;
    item->used = used ? 1 : 0;
    return item;
}

// A falling value drops by its rate each year to nothing and is then lost;
// a growing one compounds; large stored values lose their last three
// digits; a certificate is worth nothing and never lost.
TEST(Property, ValueOverTheYears) {
    struct Case {
        const char* what;
        uint8_t kind;
        uint32_t stored;
        int years;
        uint32_t value;
        bool left;
    };
    const Case cases[] = {
        {"new camper", 0, 10000, 0, 7000, true},
        {"camper after 11 years", 0, 10000, 11, 400, true},
        {"camper after 12 years", 0, 10000, 12, 0, false},
        {"apartment after 2 years", 2, 100000, 2, 102000, true},
        {"stored 1,000,999", 2, 1000999, 0, 1000000, true},
        {"stored 1,000,000", 2, 1000000, 0, 1000000, true},
        {"psychology certificate", 29, 5000, 50, 0, true},
    };
    for (const Case& c : cases) {
        g_gameDate = Date(2003 + c.years, 3, 1);
        const auto item = Item(c.kind, c.stored, 2003);
        EXPECT_EQ(item->GetValue(), c.value) << c.what;
        EXPECT_EQ(item->HasValueLeft(), c.left) << c.what;
    }
}

// The kinds drawn for an amount lie strictly inside the bands around it:
// a kind priced at a bound is never drawn, and one the manager owns only
// when no other fits, as then the purchase is an investment.
TEST(Property, RandomItemForAnAmount) {
    struct Case {
        const char* what;
        uint32_t amount;
        std::vector<uint8_t> excluded;
        std::set<int> kinds;  // besides the investments 16-21
    };
    const Case cases[] = {
        {"notebook at the lower bound", 5000, {}, {25, 29, 31, 37}},
        {"certificate at the lower bound", 10000, {}, {41, 44, 49}},
        {"all fitting kinds owned", 10000, {41, 44, 49}, {}},
    };
    for (const Case& c : cases) {
        ResetManager();
        g_gameDate = Date(2003, 7, 7);
        std::set<int> drawn;
        SeedRandom(11);
        for (int draw = 0; draw < 300; ++draw) {
            CProperty item;
            item.InitRandom(c.amount, c.excluded, true);
            drawn.insert(item.kind);
            EXPECT_TRUE(item.IsUsed());
            EXPECT_EQ(item.purchaseYear, 2003);
        }
        std::set<int> expected = c.kinds;
        for (int k = 16; k <= 21; ++k)
            expected.insert(k);
        EXPECT_TRUE(std::includes(expected.begin(), expected.end(), drawn.begin(), drawn.end())) << c.what;
        EXPECT_TRUE(std::includes(drawn.begin(), drawn.end(), c.kinds.begin(), c.kinds.end())) << c.what;

    }
}

// An interest-bearing item keeps only what this year's interest has not
// yet earned: on 1 January almost all of the amount, on 31 December
// almost a year's interest less.
TEST(Property, InterestAlreadyPastIsNotStored) {
    struct Case {
        Date date;
        int daysPast;
    };
    for (const Case& c : {Case{Date(2003, 1, 1), 1}, Case{Date(2003, 12, 31), 365}}) {
        ResetManager();
        g_gameDate = c.date;
        SeedRandom(11);
        for (int draw = 0; draw < 100; ++draw) {
            CProperty item;
            item.InitRandom(100000, {}, false);
            const int64_t rate = g_propertyYearlyRate[item.kind];
            const int64_t expected = rate >= 20 ? 100000 - (100000 * rate / 1000) * c.daysPast / 366 : 100000;
            EXPECT_EQ(item.storedValue, expected) << int{item.kind};
        }
    }
}

// A week of his things: he lives in his most valuable home (the first of
// equal ones) and saves living costs, up to 3/40 of a month's; another
// home earns rent, a camper nothing; what he does not use earns its rent
// or interest; skill items bring points.
TEST(Property, WeeklyEffect) {
    struct Case {
        const char* what;
        std::vector<std::unique_ptr<CProperty>> (*items)();
        int64_t gain;  // with L the month's living costs: -1 for 3/40 of L
        int trainingPoints;
    };
    const Case cases[] = {
        {"a small house saves 7/5200 of its value",
         [] {
             std::vector<std::unique_ptr<CProperty>> v;
             v.push_back(Item(1, 52000, 2003));  // worth 46,800
             return v;
         },
         46800 * 7 / 5200, 0},
        {"a castle saves at most 3/40 of the living costs",
         [] {
             std::vector<std::unique_ptr<CProperty>> v;
             v.push_back(Item(7, 10000000, 2003));
             return v;
         },
         -1, 0},
        {"of two equal houses the second earns rent",
         [] {
             std::vector<std::unique_ptr<CProperty>> v;
             v.push_back(Item(3, 52000, 2003));
             v.push_back(Item(3, 52000, 2003));
             return v;
         },
         52000 * 7 / 5200 + 52000 * 4 / 5200, 0},
        {"a camper not lived in earns nothing",
         [] {
             std::vector<std::unique_ptr<CProperty>> v;
             v.push_back(Item(3, 52000, 2003));
             v.push_back(Item(0, 10000, 2003));
             return v;
         },
         52000 * 7 / 5200, 0},
        {"a t-shirt printer not in use earns 8 %",
         [] {
             std::vector<std::unique_ptr<CProperty>> v;
             v.push_back(Item(49, 52000, 2003, false));
             return v;
         },
         52000 * 8 / 5200, 0},
        {"a beamer and a laboratory bring three points",
         [] {
             std::vector<std::unique_ptr<CProperty>> v;
             v.push_back(Item(25, 5000, 2003));
             v.push_back(Item(26, 200000, 2003));
             return v;
         },
         0, 3},
    };
    for (const Case& c : cases) {
        ManagerAtClub m;
        g_manager.salary = 60000;
        g_manager.usedProperty = c.items();
        g_manager.balance = 1000;
        const int64_t saving = int64_t{g_manager.GetMonthlyLivingCosts()} * 3 / 40;
        ASSERT_LT(saving, 10000000 * 7 / 5200) << c.what;

        for (const auto& item : g_manager.usedProperty)
            item->ApplyWeeklyEffect(g_manager, m.Club());

        EXPECT_EQ(g_manager.balance, 1000 + (c.gain < 0 ? saving : c.gain)) << c.what;
        EXPECT_EQ(g_manager.skillGroupProgress[0], c.trainingPoints) << c.what;
    }
}

// An item that lifts the club draws its chance each week, with a club or
// without one; on success only a real club's value goes up, never the "no
// club" stand-in's.
TEST(Property, AClubItemDrawsItsChanceAlsoWithoutAClub) {
    constexpr uint32_t kSeed = 1;  // its first chance draw is 0: every chance succeeds
    const auto values = [](const CTeam& t) {
        return t.teamSpirit + t.fightingSpirit + t.clubConfidence + t.fanReputation;
    };
    for (const uint8_t kind : {42, 43, 44, 45, 46, 49}) {
        for (const bool hasClub : {true, false}) {
            SCOPED_TRACE(std::to_string(kind) + (hasClub ? " with a club" : " without a club"));
            ManagerAtClub m;
            CTeam& club = hasClub ? m.Club() : g_noClubTeam;
            const int before = values(club);
            SeedRandom(kSeed);
            Rand();
            const int afterOneDraw = Rand();

            SeedRandom(kSeed);
            Item(kind, 5000, 2003)->ApplyWeeklyEffect(g_manager, club);

            EXPECT_EQ(Rand(), afterOneDraw);
            EXPECT_EQ(values(club), before + (hasClub ? 1 : 0));
        }
    }
}

// In the month's first week what has lost all its value is taken away
// with a word to him; later in the month it stays.
TEST(Property, LostItemsLeaveInTheFirstWeekOfTheMonth) {
    for (const bool firstWeek : {true, false}) {
        ManagerAtClub m;
        g_gameDate = firstWeek ? Date(2015, 9, 1) : Date(2015, 9, 8);
        g_manager.usedProperty.push_back(Item(0, 10000, 2003));   // a camper of 12 years
        g_manager.usedProperty.push_back(Item(29, 5000, 2003));   // a certificate
        g_manager.furtherProperty.push_back(Item(8, 2500, 1990));  // an old golf set

        g_manager.DoWeeklyStep();

        EXPECT_EQ(g_manager.usedProperty.size(), firstWeek ? 1u : 2u) << firstWeek;
        EXPECT_EQ(g_manager.furtherProperty.size(), firstWeek ? 0u : 1u) << firstWeek;
        const std::vector<std::string> lost = {"investment lost", "investment lost"};
        EXPECT_EQ(m.Titles(), firstWeek ? lost : std::vector<std::string>{}) << firstWeek;
        if (firstWeek) {
            EXPECT_EQ(m.runner.Records()[0].text, "Caused by its age your investment 'camper' became useless.");
        }
    }
}

// The advantages list reads name and effect; names keep their blanks.
TEST(Property, Texts) {
    EXPECT_EQ(Item(43, 0, 2003)->GetAdvantageText(), "middle-class car  : team spirit + 1 (20 %)");
    EXPECT_EQ(Item(0, 0, 2003)->GetDescription().substr(0, 45), "The camper is a good place for living, howeve");
}

}  // namespace property_test
