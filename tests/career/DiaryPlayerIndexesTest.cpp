#include <gtest/gtest.h>

#include <vector>

#include "world/Diary.h"
#include "tests/career/DiaryFixture.h"
#include "world/Manager.h"

namespace diary_player_indexes_test {

// After a player left a squad or list, only the entries that name a later
// place of the same squad or list move up by one.
TEST(DiaryPlayerIndexes, LaterPlacesOfTheSameSquadOrListMoveUp) {
    constexpr uint32_t kClubRef = 0x01020304;
    constexpr uint32_t kOtherRef = 0x01020305;
    struct Case {
        const char* what;
        CManager::DiaryShift mode;
        int index;
        uint32_t value;
        std::vector<int> values;  // the value bytes after, entry by entry
        std::vector<uint32_t> data;  // the data words after, entry by entry (0 without)
    };
    const Case cases[] = {
        {"own squad", CManager::kOwnSquadLeft, 3, 0, {2, 3, 4, 5, 5, 8}, {0, 0, 0, kClubRef, 4, 0}},
        {"another club's squad", CManager::kOtherSquadLeft, 3, kClubRef, {2, 4, 5, 4, 5, 8}, {0, 0, 0, kClubRef, 4, 0}},
        {"another club, another reference", CManager::kOtherSquadLeft, 3, kOtherRef, {2, 4, 5, 5, 5, 8},
         {0, 0, 0, kClubRef, 4, 0}},
        {"free players", CManager::kFreePlayerLeft, 0, 2, {2, 4, 5, 5, 5, 8}, {0, 0, 0, kClubRef, 3, 0}},
    };
    for (const Case& c : cases) {
        ResetManager();
        BookDiaryEntry(1, DiaryHeadWord(DiaryKind::kContractExtension, 2, 0), {});
        BookDiaryEntry(2, DiaryHeadWord(DiaryKind::kOwnPlayerTalks, 4, 0), {});
        BookDiaryEntry(3, DiaryHeadWord(DiaryKind::kHospitalVisit, 5, 0), {});
        BookDiaryEntry(4, DiaryHeadWord(DiaryKind::kOtherPlayerTalks, 5, 1), {kClubRef});
        BookDiaryEntry(5, DiaryHeadWord(DiaryKind::kFreePlayerTalks, 5, 1), {4});
        BookDiaryEntry(6, DiaryHeadWord(DiaryKind::kFirstCommitment, 8, 0), {});
        g_manager.ShiftDiaryPlayerIndexes(c.mode, c.index, c.value);
        for (int day = 1; day <= 6; ++day) {
            const size_t head = g_manager.daySlots[static_cast<size_t>(day)];
            const uint32_t word = g_manager.diary[head];
            EXPECT_EQ(DiaryValueOf(word), c.values[static_cast<size_t>(day - 1)]) << c.what << ", day " << day;
            const uint32_t data = DiaryDataWordsOf(word) > 0 ? g_manager.diary[head + 1] : 0;
            EXPECT_EQ(data, c.data[static_cast<size_t>(day - 1)]) << c.what << ", day " << day;
        }
    }
}

}  // namespace diary_player_indexes_test
