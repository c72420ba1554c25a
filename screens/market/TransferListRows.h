#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CNation;
class CPlayer;
class CTeam;

// The rows of a nation's transfer market as the transfer list shows them:
// the listed players in list order, then the nation's free players.
struct TransferListRow {
    // Flag bits: the talks' day offset (1-5, 0 none) in the low three.
    static constexpr uint8_t kTalkDayMask = 0x07;
    static constexpr uint8_t kLoan = 0x08;
    static constexpr uint8_t kFreeTransfer = 0x10;
    static constexpr uint8_t kFreePlayer = 0x20;
    static constexpr uint8_t kKindMask = kLoan | kFreeTransfer | kFreePlayer;

    // What the row's colour stands for.
    enum class Mark { kNormal, kOwnPlayer, kFreeTransfer, kLoan, kPriced, kFreePlayer };

    CPlayer* player = nullptr;
    std::string name;      // first and last name
    std::string clubName;  // "--" for a free player
    uint8_t flags = 0;
    uint32_t price = 0;            // euros
    int contractEndYear = 0;       // the calendar year of his last 30 June; 0 without a professional contract
    int leagueLevel = 0;           // 0 outside the nation's leagues
    int age = 0;
    Mark mark = Mark::kNormal;

    int TalkDay() const { return flags & kTalkDayMask; }
    bool IsFreePlayer() const { return flags & kFreePlayer; }
};

constexpr int kTransferListStrengthColumn = 2;
int TransferListSortKey(const TransferListRow& row, int column);

// The nation's market, the own players being those in team's squad.
std::vector<TransferListRow> FillTransferList(const CNation& nation, const CTeam* team);
// The rows of at least the minimum strength class in display order: by
// descending key, rows of equal key in their row order.
std::vector<uint16_t> SortTransferList(const std::vector<TransferListRow>& rows, int column, int minimumStrength);

// The minimum strength class the list shows, kept from one opening to the
// next while the program runs.
extern int g_transferListMinimumStrength;
void ResetTransferListMinimum();
