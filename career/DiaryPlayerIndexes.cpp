#include "world/Diary.h"
#include "world/Manager.h"

// The talks stored in the diary name their player by his place in a squad
// or list; when a player leaves it, the later places move up by one.

void CManager::ShiftDiaryPlayerIndexes(DiaryShift mode, int index, uint32_t value) {
    for (size_t i = 1; i < diary.size(); i += 1 + static_cast<size_t>(DiaryDataWordsOf(diary[i]))) {
        const uint32_t head = diary[i];
        const int kind = DiaryKindOf(head);
        const int v = DiaryValueOf(head);
        // A diary cut after a head word comes only from a damaged save.
        const bool hasData = DiaryDataWordsOf(head) > 0 && i + 1 < diary.size();
        switch (mode) {
        case kOwnSquadLeft:
            if ((kind == DiaryKind::kContractExtension || kind == DiaryKind::kOwnPlayerTalks ||
                 kind == DiaryKind::kHospitalVisit) && v > index)
                diary[i] = DiaryHeadWord(kind, v - 1, DiaryDataWordsOf(head));
            break;
        case kOtherSquadLeft:
            if (kind == DiaryKind::kOtherPlayerTalks && hasData && diary[i + 1] == value && v > index)
                diary[i] = DiaryHeadWord(kind, v - 1, DiaryDataWordsOf(head));
            break;
        case kFreePlayerLeft:
            if (kind == DiaryKind::kFreePlayerTalks && hasData && diary[i + 1] > value)
                --diary[i + 1];
            break;
        }
    }
}
