/*
 * Draws the ranking page's table: a heading row and the twenty ranked slots, each row split into a
 * grid whose columns depend on the category and list. LayoutOf picks the columns, ForEachCell
 * turns their spans into cells with RankingGridCell, and RankingListTableCell fills each cell from
 * the slot's RankedEntry. Measure turns a key back into what it measured, mostly through
 * RankingMeasureText, which undoes the complements and offsets of the keys. Some lists instead
 * read the player or club again, or draw trend bars, league icons or skill icons. DrawRankingRows
 * gets one callback for the headings and one for each slot, together with the scroll state in
 * firstRow and totalRows.
 */
#include "ui/RankingListTable.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "finance/FormatMoney.h"
#include "platform/Text.h"
#include "ui/Buttons.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/RankingTableRows.h"
#include "ui/Shading.h"
#include "ui/SkinColourRoles.h"
#include "ui/TalentColours.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kChosenFeeHeadingColour = 10;
constexpr int kRisingColour = 14;
constexpr int kFallingColour = 16;
constexpr int kRankingListTableUserTextColour = 17;
constexpr Colour kNegativeMoney = Rgb(255, 128, 128);
constexpr int kTrendTextFrom = 11;  // grid column where the trend's percentage starts
constexpr int kShownSkills = 2;
constexpr int kIconsPerPicture = 5;
// Climate keys give one icon per 4: a key of 37 shows 9 icons.
constexpr int kIconKeyDivisor = 4;  // climate lists
// Strength keys show one icon for each full 55 above 220: 440 shows 4, and anything up to 274
// shows none.
constexpr uint32_t kStrengthIconBase = 220;  // "strength"
constexpr uint32_t kStrengthIconStep = 55;

// What a cell shows.
enum CellKind {
    kRank,
    kPlayerName,
    kClubName,
    kLeagueName,
    kLevel,
    kMeasure,
    kYouthStrength,
    kYouthTalent,
    kYouthAge,
    kCoachName,
    kCoachCompetence,
    kBenchFee,
    kSeatFee,
    kNationFlag,
    kNationalTeam,
};

struct RankingListTableColumn {
    const char* heading;  // null: the list's measure heading
    int span;             // grid columns
    CellKind kind;
};
using Layout = std::vector<RankingListTableColumn>;

// Every layout's spans add up to 16 grid columns. The youth player, coach salary and ticket price
// lists get layouts of their own; every other team list shares kTeams.
const Layout& LayoutOf(int category, int list) {
    static const Layout kPlayers = {{"pos.", 1, kRank}, {"player", 6, kPlayerName}, {"team", 6, kClubName},
                                    {nullptr, 3, kMeasure}};
    static const Layout kTeams = {{"pos.", 1, kRank},  {"team", 6, kClubName}, {"league", 5, kLeagueName},
                                  {"lg", 1, kLevel}, {nullptr, 3, kMeasure}};
    static const Layout kYouth = {{"pos.", 1, kRank},          {"player", 6, kPlayerName}, {"team", 6, kClubName},
                                  {"st.", 1, kYouthStrength}, {"ta.", 1, kYouthTalent},   {"ag.", 1, kYouthAge}};
    static const Layout kCoaches = {{"pos.", 1, kRank},          {"coach", 6, kCoachName}, {"team", 5, kClubName},
                                    {"co", 1, kCoachCompetence}, {"amount", 3, kMeasure}};
    static const Layout kTickets = {{"pos.", 1, kRank}, {"team", 5, kClubName}, {"league", 5, kLeagueName},
                                    {"lg", 1, kLevel},  {"bank", 2, kBenchFee}, {"seat", 2, kSeatFee}};
    static const Layout kLeagues = {{"pos.", 1, kRank}, {"league", 6, kLeagueName}, {"lg", 2, kLevel},
                                    {"nation", 2, kNationFlag}, {nullptr, 5, kMeasure}};
    static const Layout kNations = {{"pos.", 1, kRank}, {"nation", 8, kNationalTeam}, {nullptr, 7, kMeasure}};
    switch (category) {
    case kRankPlayers: return kPlayers;
    case kRankTeams:
        return list == kRankBestYouthPlayer ? kYouth
               : list == kRankCoachSalary   ? kCoaches
               : list == kRankTicketPrices  ? kTickets
                                            : kTeams;
    case kRankLeagues: return kLeagues;
    default: return kNations;
    }
}

// Indexed by list within the category; the empty headings belong to team lists whose layouts carry
// their own headings.
const char* MeasureHeading(int category, int list) {
    static constexpr std::array<const char*, 12> kPlayers = {
        "age", "trend", "height", "average form", "worth", "average rating", "days", "benefit", "points", "skills",
        "salary", "salary"};
    static constexpr std::array<const char*, 10> kTeams = {"fortune", "", "to.matches", "", "amount", "season tickets",
                                                           "fortune", "", "amount", "amount"};
    static constexpr std::array<const char*, 4> kLeagues = {"fans", "environment", "interest", "strength"};
    static constexpr std::array<const char*, 2> kNations = {"all matches", "team value"};
    const auto l = static_cast<size_t>(list);
    switch (category) {
    case kRankPlayers: return kPlayers[l];
    case kRankTeams: return kTeams[l];
    case kRankLeagues: return kLeagues[l];
    default: return kNations[l];
    }
}

// "%d.%d%d" of a number in hundredths.
std::string Hundredths(uint32_t v) { return Format("%u.%u%u", v / 100, v % 100 / 10, v % 10); }

// A player row is the user's when its club is the user team or the player is a user club player. A
// league row is the user's when it is the manager's league, and team and nation rows when the team
// is the user's.
bool IsUserRow(int category, const RankedEntry& e) {
    switch (category) {
    case kRankPlayers: return (e.team && IsUserTeam(e.team)) || (e.player && IsUserClubPlayer(e.player));
    case kRankTeams: return e.team && IsUserTeam(e.team);
    case kRankLeagues: return e.league && e.league == g_manager.league;
    default: return e.team && IsUserTeam(e.team);
    }
}

void Text(DeviceContext& dc, const std::string& text, const Rect& cell) {
    if (!text.empty())
        DrawRankingText(dc, text, cell, TextCenter);
}

// The money in light red when it is below 0.
void SignedMoney(DeviceContext& dc, int64_t euros, const Rect& cell) {
    // The row's text colour is saved and restored so a user row keeps its colour after a negative
    // amount. Only the colour shows the sign, since the amount is printed without it: -1500 is
    // written 1500 in light red.
    const Colour before = dc.TextColour();
    if (euros < 0)
        dc.SetTextColour(kNegativeMoney);
    Text(dc, FormatMoney(std::llabs(euros)), cell);
    dc.SetTextColour(before);
}

struct IconPictures {
    std::array<Point, 3> colours;  // icons 0-4, 5-9, 10 on
    Point mask;
};
// One entry per league list in RankingList order, fans to strength; each entry's three colour
// pictures take turns as more icons are drawn, all sharing one mask.
constexpr std::array<IconPictures, 4> kLeagueIcons = {{
    {{{{400, 40}, {360, 40}, {320, 40}}}, {440, 40}},
    {{{{80, 80}, {40, 80}, {0, 80}}}, {120, 80}},
    {{{{240, 40}, {200, 40}, {160, 40}}}, {280, 40}},
    {{{{80, 0}, {40, 0}, {0, 0}}}, {120, 0}},
}};

// Right to left from the cell's right edge, closer together when they do
// not fit.
void LeagueIcons(DeviceContext& dc, const Rect& cell, int list, uint32_t key) {
    const int n = LeagueIconCount(list, key);
    if (n == 0)
        return;
    const int h = cell.Height();
    // Icons are cell-high squares. When n of them do not fit, the step shrinks and they overlap: 9
    // icons in a 100 by 20 cell step 11 pixels.
    const int step = std::min(cell.Width() / n, h);
    const IconPictures& pictures = kLeagueIcons[static_cast<size_t>(list)];
    for (int j = 0; j < n; ++j) {
        const int left = cell.right - h - j * step;
        // Icons 0-4 use the first picture, 5-9 the second, and any after that the third.
        const size_t picture = static_cast<size_t>(std::min(j / kIconsPerPicture, 2));
        DrawMaskedIcon(dc, {left, cell.top, left + h, cell.top + h}, {pictures.mask, pictures.colours[picture]});
    }
}

// The first two skills that differ from normal, in index order.
void SkillIcons(DeviceContext& dc, const Rect& cell, const CPlayer& p) {
    const int h = cell.Height();
    const int centre = (cell.left + cell.right) / 2;
    const int skills = p.IsGoalkeeper() ? kKeeperSkillCount : kSkillCount;
    int shown = 0;
    for (int s = 0; s < skills && shown < kShownSkills; ++s) {
        const int level = p.GetSkillLevel(s);
        if (level == kNormalSkill)
            continue;
        // The first icon ends at the centre and the second starts there, so two icons sit centred.
        const int left = centre - h + shown * h;
        DrawSkillIcon(dc, {left, cell.top, left + h, cell.top + h}, p.IsGoalkeeper(), s, level);
        ++shown;
    }
}

void Trend(DeviceContext& dc, const Rect& row, const Rect& cell, uint32_t key) {
    const Rect bar = TrendBar(cell, key);
    // A key of exactly 1000 gives an empty bar and nothing is filled; a key above it takes the
    // rising colour, one below it the falling one.
    if (!bar.IsEmpty())
        FillTubeRect(Skin(key > kTrendZero ? kRisingColour : kFallingColour), bar, dc, kShadeLimit);
    // The text starts at grid column kTrendTextFrom's left edge rather than at the cell's.
    const Rect text{RankingGridCell(row, kTrendTextFrom, kTrendTextFrom).left, cell.top, cell.right, cell.bottom};
    Text(dc, RankingMeasureText(kRankPlayers, kRankBestTrend, key), text);
}

void Measure(DeviceContext& dc, const Rect& row, const Rect& cell, int category, int list, const RankedEntry& e) {
    // Age, height and skills are drawn from the player himself, not from the key; a height of 187
    // is written "1.87 m".
    if (category == kRankPlayers && e.player) {
        const CPlayer& p = *e.player;
        switch (list) {
        case kRankOldestPlayer: Text(dc, Format("%d", p.GetAge()), cell); return;
        case kRankLargestPlayer:
            Text(dc, Format("%d.%d%d m", p.height / 100, p.height % 100 / 10, p.height % 10), cell);
            return;
        case kRankPlayerSkills: SkillIcons(dc, cell, p); return;
        default: break;
        }
    }
    if (category == kRankTeams && e.team) {
        switch (list) {
        case kRankPoorestClubs:
        // Net assets are read again from the club, since the key holds them reversed; liquid funds
        // are Unshifted back to a signed amount.
        case kRankRichestClubs: SignedMoney(dc, e.team->account.GetNetAssets(e.team->capital), cell); return;
        case kRankLiquidFunds: SignedMoney(dc, Unshifted(e.key), cell); return;
        default: break;
        }
    }
    // An empty slot has key 0 and shows no measure.
    if (e.key == 0)
        return;
    if (category == kRankPlayers && list == kRankBestTrend)
        Trend(dc, row, cell, e.key);
    else if (category == kRankLeagues)
        LeagueIcons(dc, cell, list, e.key);
    else
        Text(dc, RankingMeasureText(category, list, e.key), cell);
}

std::string Fee(const CTeam& team, AdmissionHalf half) {
    // The fee is in hundredths: 1250 gives "12.50" before the suffix.
    const unsigned fee = team.account.GetAdmissionFee(half);
    return Format("%u.%u%u \x80", fee / 100, fee % 100 / 10, fee % 10);
}

void Flag(DeviceContext& dc, const Rect& r, const CNation* nation) {
    if (nation)
        DrawNationFlag(dc, r, nation->nationNumber);
}

void RankingListTableCell(DeviceContext& dc, const Rect& row, const Rect& cell, CellKind kind, int category, int list,
          const RankedEntry& e, int rank) {
    const int h = row.Height();
    const CPlayer* p = e.player;
    const CTeam* t = e.team;
    // Decides whether the coach cells show the manager's name and coaching level instead of the
    // club's coach.
    const bool user = t && IsUserTeam(t);
    switch (kind) {
    case kRank: Text(dc, Format("%d.", rank), cell); break;
    case kPlayerName:
        if (p)
            Text(dc, p->GetDisplayName(false), cell);
        break;
    case kClubName:
        if (t)
            Text(dc, t->name, cell);
        break;
    case kLeagueName:
        if (e.league)
            Text(dc, e.league->name, cell);
        break;
    case kLevel:
        if (e.league)
            Text(dc, Format("%d", e.league->division), cell);
        break;
    case kMeasure: Measure(dc, row, cell, category, list, e); break;
    case kYouthStrength:
        if (p)
            Text(dc, Format("%d", p->GetStrengthClass()), cell);
        break;
    case kYouthTalent:
        // Talent has four bits but five colours: a damaged file's talent above 4 takes the last colour.
        if (p)
            DrawShadedOctagon(g_talentColours[static_cast<size_t>(std::min(p->GetTalent(), kTalentCount - 1))], cell,
                              dc);
        break;
    case kYouthAge:
        if (p)
            Text(dc, Format("%d", p->GetAge()), cell);
        break;
    case kCoachName:
        if (t)
            Text(dc, user ? g_manager.firstName + " " + g_manager.lastName : t->coachFirstName + " " + t->coachSurname,
                 cell);
        break;
    case kCoachCompetence:
        if (t)
            Text(dc, Format("%d", user ? g_manager.coachingLevel : t->GetCoachCompetence()), cell);
        break;
    case kBenchFee:
    case kSeatFee:
        if (t)
            Text(dc, Fee(*t, kind == kBenchFee ? kBenchAdmission : kSeatAdmission), cell);
        break;
    case kNationFlag: {
        // The flag is one and a half row heights wide and one high, centred in the cell: a
        // 20-pixel row gives a 30 by 20 flag.
        const int half = h * 3 / 4;
        const int centre = (cell.left + cell.right) / 2;
        Flag(dc, {centre - half, row.top, centre + half, row.top + h}, e.nation);
        break;
    }
    case kNationalTeam:
        if (t)
            Text(dc, t->name, cell);
        // The national team's flag sits at the cell's right end and is drawn even when no team
        // name is written.
        Flag(dc, {cell.right - h * 3 / 2, row.top, cell.right, row.top + h}, e.nation);
        break;
    }
}

template <class Each>
void ForEachCell(const Layout& layout, const Rect& row, Each each) {
    // from accumulates the spans, so each column starts where the last one ended.
    int from = 0;
    for (const RankingListTableColumn& c : layout) {
        each(c, RankingGridCell(row, from, from + c.span));
        from += c.span;
    }
}

}  // namespace

// Lists whose measure is drawn another way, and every league list, get empty text here.
std::string RankingMeasureText(int category, int list, uint32_t key) {
    if (category == kRankPlayers) {
        switch (list) {
        // The key holds tenths of a percent above 1000: key 1250 shows "25%" and key 750 shows
        // "-25%".
        case kRankBestTrend: return Format("%d%%", (static_cast<int>(key) - static_cast<int>(kTrendZero)) / 10);
        case kRankAverageForm: return Hundredths(key);
        case kRankWorth: return FormatMoney(key);
        // Key 350 turns back into the grade 250, shown "2.50".
        case kRankAverageRating: return Hundredths(kRatingCeiling - key);
        case kRankSickestPlayer: return Format("%u", key);
        case kRankUselessPlayer: {
            // The complement restores the rating, shown as a percent with one decimal: 735 shows
            // "73.5 %".
            const uint32_t q = Complement(key);
            return Format("%u.%u %%", q / 10, q % 10);
        }
        case kRankWorstPlayer: return Format("%u", Complement(key));
        case kRankOverpaid: return Format("%u %%", key);
        case kRankUnderpaid: return Format("%u %%", Complement(key));
        default: return {};
        }
    }
    if (category == kRankTeams) {
        switch (list) {
        case kRankExperiencedTeam:
        case kRankSeasonTickets: return Format("%u", key);
        case kRankCoachSalary:
        case kRankWageBill:
        case kRankAdvertising: return FormatMoney(key);
        default: return {};
        }
    }
    if (category == kRankNations)
        return list == kRankNationalStrength ? Format("%u,%u", key / 10, key % 10) : Format("%u", key);
    return {};
}

int LeagueIconCount(int list, uint32_t key) {
    if (list != kRankStrongestLeague)
        return static_cast<int>(key / kIconKeyDivisor);
    return key > kStrengthIconBase ? static_cast<int>((key - kStrengthIconBase) / kStrengthIconStep) : 0;
}

Rect TrendBar(const Rect& cell, uint32_t key) {
    const int middle = (cell.left + cell.right) / 2;
    const int64_t change = int64_t{key} - kTrendZero;
    // The bar grows from the cell's middle, a change of 1000 filling that half of the cell: in a
    // cell from 0 to 200, key 1500 runs from 100 to 150 and key 500 from 50 to 100.
    if (change >= 0)
        return {middle, cell.top, middle + static_cast<int>(change * (cell.right - middle) / kTrendZero), cell.bottom};
    return {middle + static_cast<int>(change * (middle - cell.left) / kTrendZero), cell.top, middle, cell.bottom};
}

void DrawRankingTable(DeviceContext& dc, const Rect& area, int category, int list, const Ranking& ranking,
                      int sortChoice, int visibleRows, int& firstRow, int& totalRows) {
    const Layout& layout = LayoutOf(category, list);
    RankingRowStyle style;
    style.headingBand = false;
    DrawRankingRows(
        dc, area, visibleRows, kRankingSlots, firstRow, totalRows, style,
        [&](const Rect& row) {
            ForEachCell(layout, row, [&](const RankingListTableColumn& c, const Rect& cell) {
                // The heading of the admission half that the list is sorted by is drawn in its own
                // colour.
                const bool chosen = (c.kind == kBenchFee && sortChoice == kBenchAdmission) ||
                                    (c.kind == kSeatFee && sortChoice == kSeatAdmission);
                DrawCushionButton(cell, c.heading ? c.heading : MeasureHeading(category, list),
                                  Skin(chosen ? kChosenFeeHeadingColour : kRankingHeadingColour), dc, kShadeLimit);
            });
        },
        [&](const Rect& row, int slot) {
            const RankedEntry& e = ranking[static_cast<size_t>(slot)];
            // The user colour is set before the row's cells are drawn, and slot + 1 gives the rank
            // shown in the first column.
            if (IsUserRow(category, e))
                dc.SetTextColour(Skin(kRankingListTableUserTextColour));
            ForEachCell(layout, row, [&](const RankingListTableColumn& c, const Rect& cell) {
                RankingListTableCell(dc, row, cell, c.kind, category, list, e, slot + 1);
            });
        });
}
