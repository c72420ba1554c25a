/*
 * Paints the user's players on the match sheet as a table, with a heading row and then one row per
 * player. SheetPlayers turns the team's lineup slots into distinct players, each with his first
 * slot. The left seven twelfths of each row come from CPlayer::DrawLineupRow. The last five
 * columns are filled here from the slot's position code and the match side's energy, penalty,
 * grade and goal values. All column rectangles come from one lambda that splits the inner area
 * into twelfths.
 */
#include <algorithm>
#include <array>

#include "app/MatchScreenPanels.h"
#include "platform/Text.h"
#include "squad/LineupSlots.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/Match.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

constexpr Colour kLineupTableColour = 0x00403828;
constexpr Colour kHeaderColour = 0x0080FFFF;
constexpr Colour kLineupRowColour = kWhite;
constexpr int kLineupTableRings = 6;
constexpr int kMatchLineupTableMargin = 8;
constexpr int kTwelfths = 12;
// The name and the player's two strengths take the first seven twelfths
// (CPlayer::DrawLineupRow), the match's values one twelfth each.
constexpr int kRowViewTwelfths = 7;
constexpr int kNameTwelfths = 5;
constexpr std::array<const char*, 8> kHeadings = {"name", "a.str", "d.str", "a.pos", "power", "penalties",
                                                  "rat.", "goals"};
constexpr int kMostRows = kLineupSlotCount - kFormationOnlySlots + 1;

// The players on the sheet in the order of their first slot, with that slot.
struct SheetPlace {
    int player;
    int slot;
};
// Lineup entries hold a squad index plus one, so 0, or anything past the squad, gives an index
// that is skipped. A player in several slots is kept once, at his first slot. Example: the lineup
// {3, 0, 3, 5} gives player 2 at slot 0 and player 4 at slot 3.
std::vector<SheetPlace> SheetPlayers(const CTeam& team) {
    std::vector<SheetPlace> places;
    for (int slot = 0; slot < kLineupSlotCount; ++slot) {
        const int player = team.lineup[static_cast<size_t>(slot)] - 1;
        if (player < 0 || player >= static_cast<int>(team.squad.size()))
            continue;
        if (std::none_of(places.begin(), places.end(), [player](const SheetPlace& p) { return p.player == player; }))
            places.push_back({player, slot});
    }
    return places;
}

std::string SlotPositionCode(int slot) {
    const int position = WantedPosition(slot);
    if (position == kNoLineupPosition)
        return "-";
    // g_positionCodes holds the two-character codes back to back, so the code of position p starts
    // at offset 2p.
    return std::string(g_positionCodes + 2 * position, 2);
}

// A vector too short for the player, an empty one included, shows "-".
std::string Value(const std::vector<uint8_t>& values, int player) {
    return player < static_cast<int>(values.size()) ? Format("%d", values[static_cast<size_t>(player)]) : "-";
}

}  // namespace

void DrawLineupTable(DeviceContext& dc, const Rect& r, const CMatch& match, const CTeam& team,
                     uint16_t competitionMask) {
    FillSoftEdgedRect(dc, r, kLineupTableColour, kLineupTableRings);
    Rect inner = r;
    inner.Inflate(-kMatchLineupTableMargin, -kMatchLineupTableMargin);
    const int unit = inner.Width() / kTwelfths;
    // The height is divided into one row more than kMostRows, and the extra row holds the
    // headings.
    const int rowH = inner.Height() / (kMostRows + 1);
    // With no room for a column or a row, only the background is drawn and no font of size zero is
    // chosen.
    if (unit <= 0 || rowH <= 0)
        return;
    dc.SetBackMode(BackMode::Transparent);
    const auto column = [&](int i, int top) {
        // Column 0 is the name, over the first five twelfths. Column i after it is one twelfth
        // wide and starts at twelfth 5 + i - 1, so column 1 covers 5..6 and column 7 ends at 12,
        // the right edge.
        const int left = inner.left + (i == 0 ? 0 : (kNameTwelfths + i - 1) * unit);
        const int right = i == 0 ? inner.left + kNameTwelfths * unit : left + unit;
        return Rect{left, top, right, top + rowH};
    };
    dc.SetTextColour(kHeaderColour);
    // One size for the headings, small enough for the longest in a
    // column of one twelfth: a narrow window leaves little room there.
    const int rowTenths = 5 * rowH;
    FittingTenths(dc, {kHeadings.begin() + 1, kHeadings.end()}, unit, rowTenths);
    for (size_t i = 0; i < kHeadings.size(); ++i) {
        const unsigned format = i == 0 ? TextLeft | TextVCenter | TextSingleLine : TextCentred;
        dc.DrawText(kHeadings[i], column(static_cast<int>(i), inner.top), format);
    }
    // The rows use 5 * rowH tenths, the size the headings started from, whatever FittingTenths
    // chose for the headings.
    dc.SelectFont(Font::Point(g_fontFaceName, rowTenths));
    // Any team that is not the home side is read as the away side.
    const MatchSide& side = match.home.team == &team ? match.home : match.away;
    int top = inner.top + rowH;
    for (const SheetPlace& place : SheetPlayers(team)) {
        CPlayer& p = *team.squad[static_cast<size_t>(place.player)];
        p.DrawLineupRow(Rect{inner.left, top, inner.left + kRowViewTwelfths * unit, top + rowH}, dc, competitionMask,
                        kLineupRowColour);
        dc.SetTextColour(kLineupRowColour);
        // The energy sits in the bits of matchMarks above kEnergyShift.
        const int energy = p.matchMarks >> MatchMarks::kEnergyShift;
        const std::string values[] = {
            SlotPositionCode(place.slot), Format("%d", energy),
            place.player < static_cast<int>(side.penaltyGoals.size())
                ? Format("%d/%d", side.penaltyGoals[static_cast<size_t>(place.player)], side.GoalsOf(place.player))
                : "-",
            Value(side.grades, place.player), Value(side.goalsPerPlayer, place.player)};
        // The five values go into columns 3 to 7, under "a.pos" to "goals"; DrawLineupRow has
        // already drawn columns 1 and 2.
        for (size_t i = 0; i < std::size(values); ++i)
            dc.DrawText(values[i], column(3 + static_cast<int>(i), top), TextCentred);
        top += rowH;
    }
}
