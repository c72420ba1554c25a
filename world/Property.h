#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Geometry.h"

class BinaryFile;
class CManager;
class CTeam;
class DeviceContext;

// One possession or investment of the manager (a camper, a house, bank
// savings, ...), one of fifty kinds. The manager's two lists own them: the
// items he uses himself and those he holds or rents out. The kinds' tables
// and the rules of buying, value and weekly effect are in career/
// (PropertyTables.h), the cards in ui/.
class CProperty {
public:
    static constexpr uint16_t kNoPurchaseYear = 1900;
    static constexpr uint8_t kKinds = 50;

    // Its 8 bytes in the manager's share of the save game. An item of an
    // unknown kind is refused; a failed read leaves the item as it was.
    bool Write(BinaryFile& f) const;
    bool Read(BinaryFile& f);

    bool operator==(const CProperty&) const = default;

    // Tenths of a coaching level that a status item in his own use adds to
    // the board's view of his work; 0 for every other item.
    int GetCoachingLevelBonus() const;

    // What the manager gets for amount euros spent today: a kind whose price
    // (at today's prices) lies near the amount and is none of the excluded
    // kinds he owns already, or one time in five, and when none fits, an
    // investment. An interest-bearing kind keeps what this year's interest
    // has not yet earned.
    void InitRandom(uint32_t amount, std::span<const uint8_t> excludedKinds, bool inUse);
    // What selling it returns today.
    uint32_t GetValue() const;
    // False once an item that loses value has lost it all.
    bool HasValueLeft() const;
    bool IsUsed() const { return used != 0; }
    void ToggleUsed() { used = used == 0 ? 1 : 0; }
    // Its week: living costs saved or rent into his money, points towards
    // his skill groups, or a lift of his club's values (none without one).
    void ApplyWeeklyEffect(CManager& manager, CTeam& club) const;

    std::string GetName() const;
    std::string GetDescription() const;
    // The line of the "property advantages": name, " : ", effect.
    std::string GetAdvantageText() const;

    // Its card in the property dialog (ui/): the colour tells used and
    // selected, then the name, its effects and its value.
    void DrawCard(const Rect& r, bool selected, DeviceContext& dc) const;

    uint8_t used = 0;  // 1 while the manager uses it himself
    uint16_t purchaseYear = kNoPurchaseYear;
    uint32_t storedValue = 0;  // whole euros, the base of its current value
    uint8_t kind = 0;          // 0-49
};

// A card slot of the property dialog without an item.
void DrawEmptyPropertyCard(const Rect& r, bool selected, DeviceContext& dc);
