#include <algorithm>
#include <array>

#include "platform/Date.h"
#include "platform/Random.h"
#include "world/GameDate.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

// Cumulative shares in percent of the positions among generated players.
constexpr std::array<int, kPositionCount> kPositionShares = {14, 7, 7, 18, 18, 18, 18};

// The strength order's first bucket, which the classes above it share.
constexpr int kTopStrengthBucket = 10;

constexpr size_t kMaxShorthandWords = 3;
constexpr size_t kShortWordLength = 2;

int StrengthBucket(const CPlayer& player) { return std::min(player.GetStrengthClass(), kTopStrengthBucket); }

}  // namespace

int GetSeasonDayIndex(const Date& date) {
    const int year = SeasonYearOf(date);
    int days = date.DaysSince(FirstMondayOfSeason(year));
    // 1-6 July before the first Monday still belong to the old season.
    if (days < 0)
        days = date.DaysSince(FirstMondayOfSeason(year - 1));
    return days < 0 ? 0 : days;
}

int SeasonDaySlot(int dayIndex, int slotCount) {
    return dayIndex >= 0 && dayIndex < slotCount ? dayIndex : -1;
}

uint8_t DrawRandomPosition() {
    const int r = RandBelow(100);
    int sum = 0;
    for (int p = 0; p < kPositionCount; ++p) {
        sum += kPositionShares[p];
        if (sum > r)
            return static_cast<uint8_t>(p);
    }
    return kCentreBack;
}

// The computer clubs sort short lists many times a week: an insertion sort,
// which keeps the order among equals and needs no room of its own. A player
// of class 0, whom no bucket takes, is not dropped: he comes last.
void SortPlayerList(std::vector<CPlayer*>& players) {
    for (size_t i = 1; i < players.size(); ++i) {
        CPlayer* const player = players[i];
        const int bucket = StrengthBucket(*player);
        size_t j = i;
        for (; j > 0 && StrengthBucket(*players[j - 1]) < bucket; --j)
            players[j] = players[j - 1];
        players[j] = player;
    }
}

// Every blank ends a word, so two blanks in a row make an empty word that
// takes one of the three places and gives nothing; the name's last word
// counts only when it is not empty.
std::string MakeShorthand(const std::string& clubName) {
    std::string result;
    size_t words = 0;
    size_t start = 0;
    while (words < kMaxShorthandWords && start < clubName.size()) {
        const size_t end = std::min(clubName.find(' ', start), clubName.size());
        const size_t length = end - start;
        result += length <= kShortWordLength ? clubName.substr(start, length) : clubName.substr(start, 1);
        ++words;
        start = end + 1;
    }
    return result;
}
