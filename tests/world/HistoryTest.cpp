/*
 * Tests CHistory's record lists and players of the year. The record lists lie in flat vectors of
 * 220 entries, 20 places per list, indexed as list * kPlaces + place. AddTransferRecord, Rank and
 * RankAtWorth keep each list in descending order of the worth that WorthOf computes per list, and
 * RemoveDuplicates keeps each holder's best place. RecordPlayerOfTheYear appends before any year
 * exists, then fills the column of a known nation or continent. Names too long for the file are
 * cut to kLongestStoredString.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/BinaryFile.h"
#include "world/Continent.h"
#include "world/History.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "tests/world/PlayerSamples.h"

namespace history_test {

std::unique_ptr<CPlayer> NamedPlayer(const std::string& first, const std::string& last) {
    auto p = std::make_unique<CPlayer>();
    p->firstName = first;
    // The nickname is set so the tests can show it is left out of the stored name.
    p->nickname = "Nick";
    p->lastName = last;
    return p;
}

uint32_t FeeAt(const CHistory& h, int place) {
    // Transfer fees form one block of kPlaces entries in the flat value vector.
    return h.recordValues[CHistory::kTransferFees * CHistory::kPlaces + place];
}

TEST(History, ResetEmptiesEverythingAndKeepsTwentyPlacesPerList) {
    CHistory h;
    h.years = {2030};
    h.yearRows = {"x"};
    h.nationNumbers = {3};
    h.scorerGoals = {9};
    h.nationPlayersOfYear = {"p"};
    h.recordNames[5] = "someone";
    h.recordValues[5] = 7;
    // A record list is shrunk here to show that Reset restores all 220 entries.
    h.recordNames.resize(3);
    h.cupCount = h.leagueCount = h.nationCount = h.continentCount = 4;
    h.Reset();
    EXPECT_EQ(h, CHistory{});
    EXPECT_EQ(h.recordNames.size(), 220u);
    EXPECT_EQ(h.recordValues.size(), 220u);
    EXPECT_TRUE(h.years.empty());
    EXPECT_EQ(h.cupCount + h.leagueCount + h.nationCount + h.continentCount, 0u);
}

TEST(History, TransferFeesEnterInOrderWithOlderEntriesAheadOnATie) {
    GameDateScope date(Date(2031, 8, 1));
    CTeam buyer;
    buyer.name = "Buyer";
    const auto player = NamedPlayer("Ann", "Berg");
    CHistory h;
    // fee, expected fees of places 0-3 after it
    const struct {
        uint32_t fee;
        std::vector<uint32_t> top;
    } steps[] = {
        {0, {0, 0, 0, 0}},
        {500, {500, 0, 0, 0}},
        {300, {500, 300, 0, 0}},
        {900, {900, 500, 300, 0}},
        {500, {900, 500, 500, 300}},
    };
    // The second 500 ties with the one held and goes behind it at place 2, pushing 300 to place 3.
    for (const auto& step : steps) {
        h.AddTransferRecord(*player, buyer, step.fee);
        for (int place = 0; place < 4; ++place)
            EXPECT_EQ(FeeAt(h, place), step.top[place]) << "after fee " << step.fee << ", place " << place;
    }
    // The entry holds first and last name without the nickname, the buyer's name, and the year of
    // the game date set above.
    const CHistory::RecordEntry first = h.EntryAt(CHistory::kTransferFees, 0);
    EXPECT_EQ(first.name, "Ann Berg");
    EXPECT_EQ(first.text, "Buyer");
    EXPECT_EQ(first.word, 2031);
    // The other lists are untouched.
    EXPECT_EQ(h.recordValues[0], 0u);
    EXPECT_EQ(h.recordValues[100], 0u);
}

TEST(History, FullTransferListTakesOnlyAFeeAboveItsLastPlace) {
    CTeam buyer;
    const auto player = NamedPlayer("A", "B");
    CHistory h;
    // Twenty fees from 100 to 2000 fill every place, with 2000 at place 0 and 100 at place 19.
    for (uint32_t fee = 100; fee <= 2000; fee += 100)
        h.AddTransferRecord(*player, buyer, fee);
    ASSERT_EQ(FeeAt(h, 19), 100u);
    // A fee equal to the last place does not enter.
    h.AddTransferRecord(*player, buyer, 100);
    EXPECT_EQ(FeeAt(h, 19), 100u);
    // 5000 enters at the top and pushes 100 out, leaving 200 last.
    h.AddTransferRecord(*player, buyer, 5000);
    EXPECT_EQ(FeeAt(h, 0), 5000u);
    EXPECT_EQ(FeeAt(h, 19), 200u);
}

TEST(History, WorthOfTheTitleAndContractLists) {
    const struct {
        int list;
        uint16_t word;
        uint32_t value;
        uint32_t matchDays;
        uint32_t worth;
    } cases[] = {
        // 4 x (a + b + x + y + e) + f
        {CHistory::kMostSuccessfulPlayer, 1 << 8 | 2, 3u << 24 | 4 << 16 | 5 << 8 | 6, 0, 4 * (1 + 2 + 3 + 4 + 6) + 5},
        // 4 x (s + g + h + n) + m
        {CHistory::kMostSuccessfulTeam, 1, 2u << 24 | 3 << 16 | 4 << 8 | 5, 0, 4 * (1 + 2 + 3 + 5) + 4},
        {CHistory::kMostSuccessfulNationalTeam, 2, 3u << 16 | 4, 0, 9},
        // salary 1500 x 100, bonus 20 x 10 per match day
        {CHistory::kBestContracts, 2031, 1500u << 16 | 20, 30, 150000 + 200 * 30},
        {CHistory::kSeasonGoals, 2031, 250, 30, 250},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CHistory::WorthOf(c.list, c.word, c.value, c.matchDays), c.worth) << "list " << c.list;
}

// The contract list reckons a candidate in euros, though its places keep
// hundreds and tens; and the last place alone decides whether he enters,
// since at another league's match days the places are out of order.
TEST(History, ContractsRankByTheirWorthInEurosAboveTheLastPlace) {
    const int list = CHistory::kBestContracts;
    const auto packed = [](uint32_t salary, uint32_t bonus) { return (salary / 100) << 16 | bonus / 10; };
    struct Case {
        const char* what;
        uint32_t matchDays;
        uint32_t worth;  // of the candidate, in euros
        int place;       // where he goes, -1 nowhere
    };
    const Case cases[] = {
        {"12,399 euros above the stored 12,300", 30, 12399, 0},
        {"12,300 euros below it", 30, 12300, 1},
        // 30 match days: place 18 is worth 10,000, place 19 5,000 + 100 x 30.
        {"above the last place at 30 match days", 30, 8001, 19},
        {"equal to the last place", 30, 8000, -1},
        // 60 match days: place 19 (11,000) is worth more than place 18.
        {"equal to the last place worth more than the one above", 60, 11000, -1},
        {"above that last place", 60, 11001, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CHistory h;
        // Rank at 0 match days uses salary alone, so the list runs from 12300 down to 10600 at
        // place 17, then 10000, then Last at 5000.
        h.Rank(list, {"Stored", "", 2030, packed(12300, 0)}, 0);
        for (uint32_t place = 1; place < 18; ++place)
            h.Rank(list, {"Other", "", 2030, packed(12300 - 100 * place, 0)}, 0);
        h.Rank(list, {"Eighteenth", "", 2030, packed(10000, 0)}, 0);
        h.Rank(list, {"Last", "", 2030, packed(5000, 100)}, 0);
        ASSERT_EQ(h.EntryAt(list, 19).name, "Last");
        // A candidate worth 12399 is stored as 123 hundreds but compared by its euro worth. At 60
        // match days, 11001 beats place 13's 11000 but not place 12's 11100.
        h.RankAtWorth(list, {"Candidate", "", 2031, packed(c.worth, 0)}, c.worth, c.matchDays);
        int found = -1;
        for (int place = 0; place < CHistory::kPlaces; ++place)
            if (h.EntryAt(list, place).name == "Candidate")
                found = place;
        EXPECT_EQ(found, c.place);
    }
}

TEST(History, DuplicatePassKeepsEachHoldersBestPlace) {
    CHistory h;
    const int list = CHistory::kMostClubMatches;
    for (const auto& [name, matches] : std::vector<std::pair<std::string, uint32_t>>{
             {"A", 300}, {"B", 250}, {"A", 301}, {"C", 100}, {"B", 90}})
        h.Rank(list, {name, "Club", 2030, matches}, 0);
    // The pass drops the lower A and B entries and moves the rest up, leaving the fourth place
    // empty.
    h.RemoveDuplicates(list);
    const std::vector<std::pair<std::string, uint32_t>> expected = {{"A", 301}, {"B", 250}, {"C", 100}, {"", 0}};
    for (size_t place = 0; place < expected.size(); ++place) {
        const CHistory::RecordEntry e = h.EntryAt(list, static_cast<int>(place));
        EXPECT_EQ(e.name, expected[place].first) << place;
        EXPECT_EQ(e.value, expected[place].second) << place;
    }
}

TEST(History, PlayersOfTheYearAppendInTheFirstSeasonThenFillTheirColumn) {
    CNation first;
    first.nationNumber = 7;
    CNation second;
    second.nationNumber = 40;
    CContinent continent;
    continent.name = "Europe";
    CHistory h;
    // No year exists yet, so every call appends regardless of nation or continent.
    h.RecordPlayerOfTheYear(continent, "C1");
    h.RecordPlayerOfTheYear(first, "N1");
    h.RecordPlayerOfTheYear(second, "N2");
    EXPECT_EQ(h.continentPlayersOfYear, (std::vector<std::string>{"C1"}));
    EXPECT_EQ(h.nationPlayersOfYear, (std::vector<std::string>{"N1", "N2"}));

    // After the first season update the columns are keyed.
    h.years = {2030};
    h.nationNumbers = {7, 40};
    h.continentNames = {"Europe"};
    CNation unknown;
    unknown.nationNumber = 99;
    // Each row has one column per known nation, so N2b starts a new row in the second column with
    // the first left empty. Nation 99 has no column, so "lost" is dropped.
    h.RecordPlayerOfTheYear(second, "N2b");
    h.RecordPlayerOfTheYear(unknown, "lost");
    h.RecordPlayerOfTheYear(continent, "C2");
    EXPECT_EQ(h.nationPlayersOfYear, (std::vector<std::string>{"N1", "N2", "", "N2b"}));
    EXPECT_EQ(h.continentPlayersOfYear, (std::vector<std::string>{"C1", "C2"}));
}

// A name made of a first and a last name of 255 characters each is longer
// than the save game can keep; every list takes it cut to what it keeps,
// so the save never fails on it.
TEST(History, NamesLongerThanAFileKeepsAreCutToItsLongest) {
    GameDateScope date(Date(2031, 8, 1));
    const auto player = NamedPlayer(std::string(255, 'F'), std::string(255, 'L'));
    CTeam buyer;
    buyer.name = "Buyer";
    CNation nation;
    CContinent continent;
    CHistory h;
    h.AddTransferRecord(*player, buyer, 100);
    h.RecordPlayerOfTheYear(nation, player->GetDisplayName(false));
    h.RecordPlayerOfTheYear(continent, player->GetDisplayName(false));
    // The display name joins 255 + 1 + 255 characters, longer than kLongestStoredString, so every
    // store holds the cut prefix.
    const std::string kept = player->GetDisplayName(false).substr(0, kLongestStoredString);
    EXPECT_EQ(h.EntryAt(CHistory::kTransferFees, 0).name, kept);
    EXPECT_EQ(h.nationPlayersOfYear, std::vector<std::string>{kept});
    EXPECT_EQ(h.continentPlayersOfYear, std::vector<std::string>{kept});
    MemoryFile f;
    // The write succeeds because no stored name exceeds what the file keeps.
    EXPECT_TRUE(h.Write(f));
}

}  // namespace history_test
