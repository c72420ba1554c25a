#include <algorithm>
#include <vector>

#include "world/Diary.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"

// The manager's day slots and the talks with players booked into them.

namespace {

// A free player comes only to a club whose mean strength, in tenths of a
// class, is at most this far below his own class.
constexpr int kFreePlayerReach = 20;

// The first days of July, and a day plus its offset, may count past the diary's slots.
bool IsSeasonDay(int day) { return day >= 0 && day < CManager::kDiaryDays; }

bool FindIn(const PlayerList& players, const CPlayer* player, size_t& index) {
    for (index = 0; index < players.size(); ++index)
        if (players[index].get() == player)
            return true;
    return false;
}

bool ComesToClub(const CPlayer& player, const CTeam* club) {
    const int clubTenths = static_cast<int>((club ? club->GetAverageStrength() : 0.0f) * 10);
    return player.GetStrengthClass() * 10 <= clubTenths + kFreePlayerReach;
}

// The season start writes the marker; a diary without one gets it first,
// so that no entry stands at index 0, which means a free day.
void StartDiary(std::vector<uint32_t>& diary) {
    if (diary.empty())
        diary.push_back(kDiaryMarker);
}

bool IsCommitment(int kind) { return kind >= DiaryKind::kFirstCommitment && kind <= DiaryKind::kLastCommitment; }

// The days an appointment of the kind takes from its own on: a training
// camp's further days too.
int DaysTaken(int kind) { return kind == DiaryKind::kTrainingCamp ? 1 + kTrainingCampFurtherDays : 1; }

}  // namespace

bool CManager::BookAppointment(int kind, int day, const CPlayer* player, const CTeam* otherClub) {
    const int days = DaysTaken(kind);
    for (int d = day; d < day + days; ++d)
        if (!IsSeasonDay(d) || daySlots[static_cast<size_t>(d)] != 0)
            return false;
    if (kind < DiaryKind::kHospitalVisit || kind > DiaryKind::kLastCommitment)
        return false;
    int8_t& left = remainingCount[static_cast<size_t>(kind)];
    if (left <= 0)
        return false;
    // Without a club he stands at g_noClubTeam: its squad is empty, so no
    // visit is booked, and a commitment is paid from its account, which
    // holds nothing that counts. Before a game there is no club at all.
    if (!club && (kind == DiaryKind::kHospitalVisit || IsCommitment(kind)))
        return false;
    int value = 0;
    std::vector<uint32_t> data;
    if (kind == DiaryKind::kHospitalVisit) {
        size_t index = 0;
        if (!club->FindPlayer(player, index))
            return false;
        value = static_cast<int>(index);
    } else if (kind == DiaryKind::kJobTalks || kind == DiaryKind::kJobTalksNextSeason) {
        data.push_back(GetTeamRef(otherClub));
    } else if (IsCommitment(kind)) {
        const auto commitment = static_cast<size_t>(kind - DiaryKind::kFirstCommitment);
        // A variant beyond "exclusive" comes only from a damaged save: two
        // to its power would overflow the cost.
        const int variant = std::clamp(commitmentVariant[commitment], 0, kCommitmentVariants - 1);
        data.push_back(static_cast<uint32_t>(variant));
        const int64_t cost = int64_t{commitmentCostBase[commitment]} << variant;
        // Only a damaged save holds a negative cost base: it would pay the club.
        club->account.Book(kCostMiscellaneous, static_cast<uint32_t>(std::max<int64_t>(cost, 0)));
    }
    --left;
    StartDiary(diary);
    // The camp's further days each point at a word of their own before it.
    for (int d = day + 1; d < day + days; ++d) {
        daySlots[static_cast<size_t>(d)] = static_cast<uint16_t>(diary.size());
        diary.push_back(DiaryHeadWord(DiaryKind::kTrainingCampDay, 0, 0));
    }
    daySlots[static_cast<size_t>(day)] = static_cast<uint16_t>(diary.size());
    diary.push_back(DiaryHeadWord(kind, value, static_cast<int>(data.size())));
    diary.insert(diary.end(), data.begin(), data.end());
    return true;
}

void CManager::CancelMeetings(int firstDay, int endDay) {
    // Days past the diary's slots hold nothing to cancel.
    for (int day = std::max(firstDay, 0); day < std::min(endDay, kDiaryDays); ++day) {
        const size_t head = daySlots[static_cast<size_t>(day)];
        // A day pointing past the diary's end comes only from a damaged save.
        if (head != 0 && head < diary.size() && DiaryKindOf(diary[head]) <= DiaryKind::kFreePlayerTalks)
            CancelAppointment(day);
    }
}

bool CManager::BookPlayerMeeting(int day, const CPlayer* player) {
    if (!IsSeasonDay(day) || daySlots[static_cast<size_t>(day)] != 0)
        return false;
    uint32_t head = 0;
    std::vector<uint32_t> data;
    size_t index = 0;
    if (club && club->FindPlayer(player, index)) {
        const bool sought = nation && nation->HasTransferTalks(player);
        head = DiaryHeadWord(sought ? DiaryKind::kOwnPlayerTalks : DiaryKind::kContractExtension,
                             static_cast<int>(index), 0);
        if (!sought)
            CancelSameTalk(head, 0);
    } else if (nation && FindIn(nation->freePlayers, player, index)) {
        if (!ComesToClub(*player, club))
            return false;
        head = DiaryHeadWord(DiaryKind::kFreePlayerTalks, 0, 1);
        data.push_back(static_cast<uint32_t>(index));
        CancelSameTalk(head, data[0]);
    } else {
        uint8_t squadIndex = 0;
        const WorldRef team = GetPlayerRef(player, squadIndex, nation);
        // A player in no squad would leave a talk that can never be held,
        // blocking the day without a label.
        if (team == kRefNotFound)
            return false;
        head = DiaryHeadWord(DiaryKind::kOtherPlayerTalks, squadIndex, 1);
        data.push_back(team);
    }
    StartDiary(diary);
    daySlots[static_cast<size_t>(day)] = static_cast<uint16_t>(diary.size());
    diary.push_back(head);
    diary.insert(diary.end(), data.begin(), data.end());
    return true;
}

// The entry's words leave the diary, so every later entry moves up; the
// further days of a training camp point at words of their own and stay.
void CManager::CancelAppointment(int day) {
    if (!IsSeasonDay(day))
        return;
    uint16_t& slot = daySlots[static_cast<size_t>(day)];
    const size_t first = slot;
    slot = 0;
    // A slot past the diary, or a data count running past its end, comes
    // only from a damaged save: nothing beyond the diary is erased.
    if (first == 0 || first >= diary.size())
        return;
    const size_t words =
        std::min<size_t>(1 + static_cast<size_t>(DiaryDataWordsOf(diary[first])), diary.size() - first);
    diary.erase(diary.begin() + static_cast<std::ptrdiff_t>(first),
                diary.begin() + static_cast<std::ptrdiff_t>(first + words));
    for (uint16_t& other : daySlots)
        if (other > first)
            other = static_cast<uint16_t>(other - words);
}

// Only a word that a day points at is a head word: data words that look
// the same are passed over. Talks are looked for on the season's calendar
// days 0-365; the diary's last days hold no talks of the season.
void CManager::CancelSameTalk(uint32_t head, uint32_t data) {
    constexpr int kTalkDays = 366;
    const bool withData = DiaryDataWordsOf(head) > 0;
    for (size_t p = 1; p < diary.size();) {
        const bool same = diary[p] == head && (!withData || p + 1 >= diary.size() || diary[p + 1] == data);
        int day = 0;
        while (same && day < kTalkDays && daySlots[static_cast<size_t>(day)] != p)
            ++day;
        if (same && day < kTalkDays)
            CancelAppointment(day);
        else
            ++p;
    }
}
