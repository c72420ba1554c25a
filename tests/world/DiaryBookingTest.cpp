/*
 * Tests how the manager books diary appointments, what each booking costs and counts, and how
 * bookings are cancelled. The state lives in the global g_manager: the diary words, the day slots,
 * the remaining counts per kind, the variants and the cost base. The table-driven tests therefore
 * call SetUp again for each case to start from a known state. SetUp does not clear the day slots,
 * so tests that reuse a day clear them between cases. Expected entries are built with
 * DiaryHeadWord and read back with DiaryEntryOn, and BookDiaryEntry writes entries directly where
 * BookAppointment would refuse them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/career/DiaryFixture.h"
#include "tests/world/CalendarWorldFixture.h"
#include "world/Diary.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace diary_booking_test {

using Words = std::vector<uint32_t>;

// The day leaves room for a day before it and for a camp's six following days inside the season.
constexpr int kDay = 100;
constexpr int kPressConference = DiaryKind::kFirstCommitment;

// The manager runs club 1.1.1 with the season's counts, a diary holding
// only its marker and a cost base of 300 euros for every commitment.
class DiaryBooking : public ::testing::Test {
protected:
    void SetUp() override {
        // This sets g_manager.club, which the later tests read back and sometimes replace.
        world.ManageClub(0, 0);
        own = g_manager.club;
        // The second club of the same league is used as the other party in job talks and talk
        // entries.
        other = world.League(0, 0).clubs[1].get();
        // Makes the club's account professional, so booking costs change its balance.
        own->account.SetProfessional(1);
        own->account.ApplyProfessionalSize();
        g_manager.diary = {kDiaryMarker};
        // g_manager.remainingCount must be at least as long as g_commitmentStartCounts.
        std::copy(g_commitmentStartCounts.begin(), g_commitmentStartCounts.end(), g_manager.remainingCount.begin());
        g_manager.commitmentCostBase.fill(300);
    }


    static std::string LabelOn(int day) {
        std::string label;
        Colour colour{};
        // The colour is filled in as well but is not used here.
        g_manager.GetDiaryEntryLabel(label, day, colour, kIndexColours);
        return label;
    }

    CalendarWorld world;
    CTeam* own = nullptr;
    CTeam* other = nullptr;
};

// Each kind books its entry, takes one of the season's bookings and, for
// a commitment, the cost of its variant at once.
TEST_F(DiaryBooking, BooksEachKindWithItsCountAndCost) {
    // The word the diary stores to refer to the other club.
    const uint32_t otherRef = g_manager.GetTeamRef(other);
    struct Case {
        const char* what;
        int kind;
        int variant;
        bool withPlayer;
        bool withClub;
        Words entry;
        uint32_t cost;
    };
    // Commitment costs double with the variant: 0 costs 300, 1 costs 600 and 2 costs 1200. A
    // variant above 2 is booked and charged as 2, and a negative one as 0.
    const Case cases[] = {
        {"hospital visit", DiaryKind::kHospitalVisit, 0, true, false, {DiaryHeadWord(4, 3, 0)}, 0},
        {"work engagement", 7, 0, false, false, {DiaryHeadWord(7, 0, 0)}, 0},
        {"own contract", DiaryKind::kOwnContractTalks, 0, false, false, {DiaryHeadWord(11, 0, 0)}, 0},
        {"job talks", DiaryKind::kJobTalksNextSeason, 0, false, true, {DiaryHeadWord(13, 0, 1), otherRef}, 0},
        {"inquiry", DiaryKind::kOwnExtensionInquiry, 0, false, false, {DiaryHeadWord(14, 0, 0)}, 0},
        {"cheap press conference", kPressConference, 0, false, false, {DiaryHeadWord(15, 0, 1), 0}, 300},
        {"appropriate tournament", 26, 1, false, false, {DiaryHeadWord(26, 0, 1), 1}, 600},
        {"exclusive team trip", 19, 2, false, false, {DiaryHeadWord(19, 0, 1), 2}, 1200},
        {"a damaged save's variant is exclusive", 19, 31, false, false, {DiaryHeadWord(19, 0, 1), 2}, 1200},
        {"a negative one cheap", 19, -3, false, false, {DiaryHeadWord(19, 0, 1), 0}, 300},
    };
    for (const Case& c : cases) {
        SetUp();
        // Every kind gets the same variant, so the case's kind sees it whatever its index.
        g_manager.commitmentVariant.fill(c.variant);
        const int32_t money = own->account.GetBalance();
        const int8_t before = g_manager.remainingCount[static_cast<size_t>(c.kind)];

        EXPECT_TRUE(g_manager.BookAppointment(c.kind, kDay, c.withPlayer ? own->squad[3].get() : nullptr,
                                              c.withClub ? other : nullptr))
            << c.what;

        EXPECT_EQ(DiaryEntryOn(kDay), c.entry) << c.what;
        EXPECT_EQ(g_manager.remainingCount[static_cast<size_t>(c.kind)], before - 1) << c.what;
        EXPECT_EQ(own->account.GetBalance(), money - static_cast<int32_t>(c.cost)) << c.what;
        // SetUp leaves the day slots alone, so the day is cleared here for the next case.
        g_manager.daySlots.fill(0);
    }
}

// A refused booking changes nothing: not the diary, the counts or money.
TEST_F(DiaryBooking, RefusesWithoutChangingAnything) {
    struct Case {
        const char* what;
        int kind;
        int day;
        const CPlayer* player;
        int countLeft;
    };
    const CPlayer* stranger = nullptr;
    // A camp at 364 would reach 370. A camp at kDay - 6 would end on the already taken kDay.
    // CManager::kDiaryDays lies one past the last day.
    const Case cases[] = {
        {"taken day", kPressConference, kDay, nullptr, 3},
        {"no booking left", kPressConference, kDay + 1, nullptr, 0},
        {"talk with a player", DiaryKind::kContractExtension, kDay + 1, nullptr, 3},
        {"camp day", DiaryKind::kTrainingCampDay, kDay + 1, nullptr, 3},
        {"unknown kind", 30, kDay + 1, nullptr, 3},
        {"before the season", kPressConference, -1, nullptr, 3},
        {"after the season", kPressConference, CManager::kDiaryDays, nullptr, 3},
        {"camp past day 369", DiaryKind::kTrainingCamp, 364, nullptr, 3},
        {"camp over a taken day", DiaryKind::kTrainingCamp, kDay - 6, nullptr, 3},
        {"hospital visit of nobody", DiaryKind::kHospitalVisit, kDay + 1, stranger, 3},
    };
    for (const Case& c : cases) {
        SetUp();
        g_manager.daySlots.fill(0);
        // This booking makes kDay taken and is part of the snapshot that a refused booking must
        // leave unchanged.
        ASSERT_TRUE(g_manager.BookAppointment(DiaryKind::kFirstWorkEngagement, kDay));
        // Guards the count write for kind 30, which lies outside the kinds.
        if (c.kind >= 0 && c.kind < CManager::kDiaryKinds)
            g_manager.remainingCount[static_cast<size_t>(c.kind)] = static_cast<int8_t>(c.countLeft);
        const auto counts = g_manager.remainingCount;
        const Words diary = g_manager.diary;
        const auto slots = g_manager.daySlots;
        const int32_t money = own->account.GetBalance();

        EXPECT_FALSE(g_manager.BookAppointment(c.kind, c.day, c.player)) << c.what;

        EXPECT_EQ(g_manager.remainingCount, counts) << c.what;
        EXPECT_EQ(g_manager.diary, diary) << c.what;
        EXPECT_EQ(g_manager.daySlots, slots) << c.what;
        EXPECT_EQ(own->account.GetBalance(), money) << c.what;
    }
}

// Without a club he books what needs no player of his: his own contract,
// the inquiry and the commitments, paid from the no-club account, which
// keeps nothing. A hospital visit finds nobody in its empty squad.
TEST_F(DiaryBooking, WithoutAClubBooksAllButAVisit) {
    const struct {
        const char* what;
        int kind;
        bool booked;
    } cases[] = {
        {"own contract", DiaryKind::kOwnContractTalks, true},
        {"inquiry", DiaryKind::kOwnExtensionInquiry, true},
        {"press conference", kPressConference, true},
        {"hospital visit", DiaryKind::kHospitalVisit, false},
    };
    for (const auto& c : cases) {
        SetUp();
        const CPlayer* formerPlayer = own->squad[3].get();
        // Replaces the club after SetUp. The next SetUp manages the club again.
        g_manager.club = &g_noClubTeam;
        g_manager.daySlots.fill(0);
        const int8_t before = g_manager.remainingCount[static_cast<size_t>(c.kind)];

        EXPECT_EQ(g_manager.BookAppointment(c.kind, kDay, formerPlayer), c.booked) << c.what;

        // A booking marks its day slot, and a refused one leaves it at 0.
        EXPECT_EQ(g_manager.daySlots[kDay] != 0, c.booked) << c.what;
        EXPECT_EQ(g_manager.remainingCount[static_cast<size_t>(c.kind)], before - (c.booked ? 1 : 0)) << c.what;
        // The press conference is still booked, but the no-club account shows neither a cost nor a
        // change in balance.
        EXPECT_EQ(g_noClubTeam.account.GetBalance(), 0) << c.what;
        EXPECT_EQ(g_noClubTeam.account.GetFigure(kCostMiscellaneous), 0u) << c.what;
    }
}

// A camp takes its day and the six after it; cancelling its first day takes
// the camp itself away, but not its further days.
TEST_F(DiaryBooking, CancellingACampsFirstDayLeavesItsSixFurtherDays) {
    // The camp fills days kDay to kDay + 6.
    ASSERT_TRUE(g_manager.BookAppointment(DiaryKind::kTrainingCamp, kDay));
    for (int d = kDay; d <= kDay + 6; ++d)
        EXPECT_EQ(LabelOn(d), "training camp") << d;
    EXPECT_EQ(g_manager.daySlots[kDay + 7], 0);

    // Only the first day loses its label; the six further days keep theirs.
    g_manager.CancelAppointment(kDay);

    EXPECT_EQ(LabelOn(kDay), "");
    for (int d = kDay + 1; d <= kDay + 6; ++d)
        EXPECT_EQ(LabelOn(d), "training camp") << d;
}

// Talks with players that were not held go; appointments of other kinds stay.
TEST_F(DiaryBooking, CancelMeetingsRemovesOnlyTalksWithPlayers) {
    // Written directly, because BookAppointment refuses talks with players.
    BookDiaryEntry(kDay, DiaryHeadWord(DiaryKind::kContractExtension, 2, 0), {});
    BookDiaryEntry(kDay + 1, DiaryHeadWord(DiaryKind::kFreePlayerTalks, 0, 1), {0});
    ASSERT_TRUE(g_manager.BookAppointment(DiaryKind::kHospitalVisit, kDay + 2, own->squad[1].get()));
    BookDiaryEntry(kDay + 3, DiaryHeadWord(DiaryKind::kOwnPlayerTalks, 4, 0), {});
    ASSERT_TRUE(g_manager.BookAppointment(kPressConference, kDay + 4));
    BookDiaryEntry(kDay + 7, DiaryHeadWord(DiaryKind::kOtherPlayerTalks, 1, 1), {g_manager.GetTeamRef(other)});

    // The end day kDay + 7 is outside the range, so the talk booked on it stays.
    g_manager.CancelMeetings(kDay, kDay + 7);

    EXPECT_TRUE(DiaryEntryOn(kDay).empty());
    EXPECT_TRUE(DiaryEntryOn(kDay + 1).empty());
    // The 1 matches the squad[1] the visit was booked with.
    EXPECT_EQ(DiaryEntryOn(kDay + 2), (Words{DiaryHeadWord(DiaryKind::kHospitalVisit, 1, 0)}));
    EXPECT_TRUE(DiaryEntryOn(kDay + 3).empty());
    EXPECT_EQ(DiaryEntryOn(kDay + 4), (Words{DiaryHeadWord(kPressConference, 0, 1), 0}));
    // The end day is not part of the range.
    EXPECT_EQ(DiaryKindOf(DiaryEntryOn(kDay + 7).at(0)), DiaryKind::kOtherPlayerTalks);
}

}  // namespace diary_booking_test
