#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/career/DiaryFixture.h"
#include "tests/world/CalendarWorldFixture.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/TransferMarket.h"

namespace manager_diary_test {

using Words = std::vector<uint32_t>;

constexpr int kDay = 40;

// The manager runs club 1.1.1 (classes 12 and 11 at each position, a mean
// of 11.5) with a diary that holds only its marker; club 1.1.2 is another
// club of his league, and his nation has one free player.
class ManagerDiary : public ::testing::Test {
protected:
    void SetUp() override {
        world.ManageClub(0, 0);
        own = g_manager.club;
        other = world.League(0, 0).clubs[1].get();
        nation = g_manager.nation;
        nation->freePlayers.push_back(MakeCalendarPlayer(1, 3, 7));
        free = nation->freePlayers[0].get();
        g_manager.diary = {kDiaryMarker};
    }


    CalendarWorld world;
    CTeam* own = nullptr;
    CTeam* other = nullptr;
    CNation* nation = nullptr;
    CPlayer* free = nullptr;
};

TEST_F(ManagerDiary, ATalkIsBookedByWhoThePlayerIs) {
    nation->transferTalks.push_back({own->squad[4].get(), other});
    const uint32_t otherRef = g_manager.GetTeamRef(other);
    struct Case {
        const char* what;
        const CPlayer* player;
        Words entry;
    };
    const Case cases[] = {
        {"an own player: his contract", own->squad[2].get(), {DiaryHeadWord(DiaryKind::kContractExtension, 2, 0)}},
        {"an own player others ask for", own->squad[4].get(), {DiaryHeadWord(DiaryKind::kOwnPlayerTalks, 4, 0)}},
        {"a free player", free, {DiaryHeadWord(DiaryKind::kFreePlayerTalks, 0, 1), 0}},
        {"another club's player", other->squad[6].get(),
         {DiaryHeadWord(DiaryKind::kOtherPlayerTalks, 6, 1), otherRef}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_manager.diary = {kDiaryMarker};
        g_manager.daySlots.fill(0);
        ASSERT_TRUE(g_manager.BookPlayerMeeting(kDay, c.player));
        EXPECT_EQ(g_manager.daySlots[kDay], 1);
        EXPECT_EQ(DiaryEntryOn(kDay), c.entry);
    }
}

TEST_F(ManagerDiary, ATakenDayOrADayOutsideTheSeasonBooksNothing) {
    BookDiaryEntry(kDay, DiaryHeadWord(5, 0, 0), {});
    const Words before = g_manager.diary;
    for (int day : {kDay, -1, CManager::kDiaryDays}) {
        SCOPED_TRACE(day);
        EXPECT_FALSE(g_manager.BookPlayerMeeting(day, other->squad[0].get()));
        EXPECT_EQ(g_manager.diary, before);
    }
}

// 11.5 and two classes make 13.5: class 13 comes, class 14 does not.
TEST_F(ManagerDiary, AFreePlayerTooStrongForTheClubRefuses) {
    for (const auto& [strength, comes] : {std::pair{13, true}, std::pair{14, false}}) {
        SCOPED_TRACE(strength);
        g_manager.daySlots.fill(0);
        free->strengthTalent = static_cast<uint8_t>(strength << 4 | 1);
        EXPECT_EQ(g_manager.BookPlayerMeeting(kDay, free), comes);
        EXPECT_EQ(g_manager.daySlots[kDay] != 0, comes);
    }
}

// A player nowhere in the world cannot be named in the diary.
TEST_F(ManagerDiary, APlayerOutsideTheWorldIsNotBooked) {
    const auto stranger = MakeCalendarPlayer(1, 2, 5);
    EXPECT_FALSE(g_manager.BookPlayerMeeting(kDay, stranger.get()));
    EXPECT_EQ(g_manager.daySlots[kDay], 0);
}

TEST_F(ManagerDiary, AnEmptyDiaryGetsItsMarkerBeforeTheFirstEntry) {
    g_manager.diary.clear();
    ASSERT_TRUE(g_manager.BookPlayerMeeting(kDay, own->squad[1].get()));
    EXPECT_EQ(g_manager.diary.front(), kDiaryMarker);
    EXPECT_EQ(g_manager.daySlots[kDay], 1);
}

// The same talk booked again moves to the new day; talks with other
// players, or with the same free-player index under another head, stay.
TEST_F(ManagerDiary, BookingTheSameTalkAgainCancelsTheEarlierDay) {
    ASSERT_TRUE(g_manager.BookPlayerMeeting(10, own->squad[2].get()));
    ASSERT_TRUE(g_manager.BookPlayerMeeting(11, free));
    ASSERT_TRUE(g_manager.BookPlayerMeeting(12, own->squad[3].get()));
    ASSERT_TRUE(g_manager.BookPlayerMeeting(13, other->squad[0].get()));
    ASSERT_TRUE(g_manager.BookPlayerMeeting(20, own->squad[2].get()));
    ASSERT_TRUE(g_manager.BookPlayerMeeting(21, free));

    EXPECT_EQ(g_manager.daySlots[10], 0);
    EXPECT_EQ(g_manager.daySlots[11], 0);
    EXPECT_EQ(DiaryEntryOn(12), Words{DiaryHeadWord(DiaryKind::kContractExtension, 3, 0)});
    EXPECT_EQ(DiaryEntryOn(13).front(), DiaryHeadWord(DiaryKind::kOtherPlayerTalks, 0, 1));
    EXPECT_EQ(DiaryEntryOn(20), Words{DiaryHeadWord(DiaryKind::kContractExtension, 2, 0)});
    EXPECT_EQ(DiaryEntryOn(21), (Words{DiaryHeadWord(DiaryKind::kFreePlayerTalks, 0, 1), 0}));
    EXPECT_EQ(g_manager.diary.size(), 1u + 1 + 2 + 1 + 2);
}

// A data word equal to a head word is not an entry: only the day's head is.
TEST_F(ManagerDiary, CancelSameTalkMatchesHeadsAndTheirDataOnly) {
    const uint32_t head = DiaryHeadWord(DiaryKind::kFreePlayerTalks, 0, 1);
    BookDiaryEntry(1, DiaryHeadWord(DiaryKind::kJobTalks, 0, 1), {head});
    BookDiaryEntry(2, head, {4});
    BookDiaryEntry(3, head, {5});
    BookDiaryEntry(4, head, {4});
    g_manager.CancelSameTalk(head, 4);
    EXPECT_EQ(DiaryEntryOn(1), (Words{DiaryHeadWord(DiaryKind::kJobTalks, 0, 1), head}));
    EXPECT_EQ(g_manager.daySlots[2], 0);
    EXPECT_EQ(DiaryEntryOn(3), (Words{head, 5}));
    EXPECT_EQ(g_manager.daySlots[4], 0);
    EXPECT_EQ(g_manager.diary.size(), 5u);
}

// The same talk is looked for on the days up to 365 only: one on the
// diary's last days stays.
TEST_F(ManagerDiary, CancelSameTalkLooksUpToDay365) {
    const uint32_t head = DiaryHeadWord(DiaryKind::kFreePlayerTalks, 0, 1);
    BookDiaryEntry(365, head, {4});
    BookDiaryEntry(366, head, {4});
    g_manager.CancelSameTalk(head, 4);
    EXPECT_EQ(g_manager.daySlots[365], 0);
    EXPECT_EQ(DiaryEntryOn(366), (Words{head, 4}));
}

// The removed entry's words leave the diary; the days behind it point at
// their moved entries, those before it and the free days stay.
TEST_F(ManagerDiary, CancellingADayMovesTheLaterEntriesUp) {
    BookDiaryEntry(5, DiaryHeadWord(6, 0, 0), {});
    BookDiaryEntry(9, DiaryHeadWord(15, 0, 1), {2});
    BookDiaryEntry(2, DiaryHeadWord(7, 0, 0), {});
    BookDiaryEntry(7, DiaryHeadWord(16, 0, 1), {1});
    g_manager.CancelAppointment(9);
    g_manager.CancelAppointment(30);  // a free day

    EXPECT_EQ(g_manager.daySlots[9], 0);
    EXPECT_EQ(DiaryEntryOn(5), Words{DiaryHeadWord(6, 0, 0)});
    EXPECT_EQ(DiaryEntryOn(2), Words{DiaryHeadWord(7, 0, 0)});
    EXPECT_EQ(DiaryEntryOn(7), (Words{DiaryHeadWord(16, 0, 1), 1}));
    EXPECT_EQ(g_manager.diary.size(), 1u + 1 + 1 + 2);
}

// Talks the user's club opens, or that another club opens about his
// player, book his meeting on the day of the talks; renewed talks keep the
// first day.
TEST_F(ManagerDiary, TransferTalksWithTheUserBookHisMeeting) {
    g_gameDate = Date(2004, 10, 4);
    const int today = GetSeasonDayIndex(g_gameDate);
    CPlayer* wanted = other->squad[5].get();
    ASSERT_TRUE(nation->OpenTransferTalks(wanted, own, 3, true));
    EXPECT_EQ(DiaryEntryOn(today + 2),
              (Words{DiaryHeadWord(DiaryKind::kOtherPlayerTalks, 5, 1), g_manager.GetTeamRef(other)}));
    ASSERT_TRUE(nation->HasTransferTalks(wanted));

    CPlayer* mine = own->squad[3].get();
    ASSERT_TRUE(nation->OpenTransferTalks(mine, other, 1, true));
    EXPECT_EQ(DiaryEntryOn(today), Words{DiaryHeadWord(DiaryKind::kOwnPlayerTalks, 3, 0)});

    g_manager.CancelAppointment(today + 2);
    ASSERT_TRUE(nation->OpenTransferTalks(wanted, own, 5, true));
    EXPECT_EQ(g_manager.daySlots[static_cast<size_t>(today + 4)], 0);
    EXPECT_EQ(DiaryEntryOn(today + 2).front(), DiaryHeadWord(DiaryKind::kOtherPlayerTalks, 5, 1));
    EXPECT_EQ(nation->transferTalks.size(), 1u + 1);
}

TEST_F(ManagerDiary, TransferTalksBetweenOtherClubsLeaveTheDiary) {
    g_gameDate = Date(2004, 10, 4);
    CTeam* third = world.League(0, 0).clubs[2].get();
    ASSERT_TRUE(nation->OpenTransferTalks(other->squad[5].get(), third, 2, true));
    EXPECT_EQ(g_manager.diary, Words{kDiaryMarker});
}

// The talks stand though the user's day is taken; his diary keeps what it had.
TEST_F(ManagerDiary, TalksStandWhenTheUsersDayIsTaken) {
    g_gameDate = Date(2004, 10, 4);
    const int day = GetSeasonDayIndex(g_gameDate) + 1;
    BookDiaryEntry(day, DiaryHeadWord(5, 0, 0), {});
    const Words before = g_manager.diary;
    ASSERT_TRUE(nation->OpenTransferTalks(other->squad[5].get(), own, 2, true));
    EXPECT_TRUE(nation->HasTransferTalks(other->squad[5].get()));
    EXPECT_EQ(g_manager.diary, before);
}

}  // namespace manager_diary_test
