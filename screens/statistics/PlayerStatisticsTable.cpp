/*
 * Ranks and paints a club's player statistics table. RankPlayers gives each player a page-specific
 * key, clamps it to 16 bits and stable-sorts the squad indices largest first. DrawPlayerStatistics
 * clamps the sort column and scroll position it is given, stores the ranking in g_screenListA and
 * paints the rows through TableRows: the header row at the top of the window, then one player per
 * row. Every row is a 16-unit grid, and a page button's index in kPageHeaders is at once its sort
 * column, the cell column that TableRows writes to and the value PlayerStatSortColumnAt returns
 * for a click.
 */
#include "screens/statistics/PlayerStatisticsTable.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/ScreenWords.h"
#include "platform/Text.h"
#include "screens/shell/ScreenState.h"
#include "ui/Buttons.h"
#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/TalentColours.h"
#include "world/Player.h"
#include "world/PlayerNames.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

// The fixed rank, name and position buttons take units 0 to 8; the page's buttons begin at unit 9.
constexpr int kGridColumns = 16;
constexpr int kFixedHeaderColour = 9;
constexpr int kPageHeaderColour = 10;
constexpr int kPlayerStatisticsTableRisingColour = 11;
constexpr int kFallingColour = 13;
constexpr int kFirstRankColour = 18;  // then the second's and the third's
constexpr int kColouredRanks = 3;
constexpr Colour kSortHeaderColour = Rgb(128, 196, 128);
constexpr int kFirstPageColumn = 9;
constexpr int kToTheEdge = 0;
// The development bar starts twelve units in and is a unit long per 333
// points of trend.
constexpr int kTrendBarOrigin = 12;
constexpr int kTrendPerUnit = 333;
// Added to the trend key so that trends down to -1000 stay at or above zero before StoredKey
// clamps them.
constexpr int kTrendOffset = 1000;
// The trend's number is shown divided by ten: a trend of 456 reads 45.
constexpr int kTrendTextDivisor = 10;
constexpr int kNoRatingKey = 1000;
// Every sort key is clamped into 0 to this value before the comparison.
constexpr uint32_t kMaxKey = 0xFFFF;
constexpr int kQualityCount = 10;
constexpr int kCharacterCount = 11;
// The health key is 7 minus the type, so types 0 to 7 give keys 7 down to 0 and the lower type
// ranks first.
constexpr int kHealthKeyBase = 7;
// The popularity pictures' cells in the logo ball picture.
constexpr int kIdolCell = 0;
constexpr int kUnpopularCell = 1;
constexpr int kNormalCell = 2;

struct HeaderButton {
    const char* caption;
    int column;
    int units;  // kToTheEdge: to the row's right edge
};

// Indexed by PlayerStatPage. On the trend page the 6-unit cell spans units 9 to 14, and the bar's
// origin at unit 12 leaves it three units on either side, enough for a trend of ±999.
const std::array<std::vector<HeaderButton>, kPlayerStatPages> kPageHeaders = {{
    {{"matches", kFirstPageColumn, 3}, {"intern.", 12, 2}, {"n-matches", 14, kToTheEdge}},
    {{"all matches", kFirstPageColumn, kToTheEdge}},
    {{"strength trend", kFirstPageColumn, 6}, {"%", 15, 1}},
    {{"fitn.", kFirstPageColumn, 2}, {"fr.", 11, 2}, {"form", 13, 2}, {"mot.", 15, 1}},
    {{"average rating", kFirstPageColumn, kToTheEdge}},
    {{"average form", kFirstPageColumn, kToTheEdge}},
    {{"excl.", kFirstPageColumn, 2}, {"red", 11, 2}, {"Susp.", 13, kToTheEdge}},
    {{"qualities", kFirstPageColumn, 4}, {"character", 13, kToTheEdge}},
    {{"strength", kFirstPageColumn, 4}, {"talent", 13, kToTheEdge}},
    {{"goals", kFirstPageColumn, 2}, {"7m", 11, 1}, {"cp", 12, 1}, {"int", 13, 1}, {"ng", 14, kToTheEdge}},
    {{"popularity", kFirstPageColumn, 3}, {"health", 12, kToTheEdge}},
}};
// Rank at unit 0, name over units 1 to 7, position at unit 8.
constexpr std::array<HeaderButton, 3> kFixedHeaders = {{{"pos.", 0, 1}, {"name", 1, 7}, {"pos.", 8, 1}}};
// The highest sort column of each page. Pages whose key ignores the column have 0, so every click
// there sorts by column 0.
constexpr std::array<int, kPlayerStatPages> kSortLimits = {2, 0, 0, 3, 0, 0, 0, 0, 1, 4, 1};

bool IsPage(int page) { return page >= 0 && page < kPlayerStatPages; }

// With unit 40, a button at column 9 that is 3 units wide runs from row.left + 360 to row.left +
// 480.
Rect CellOf(const HeaderButton& b, const Rect& row, int unit) {
    const int left = row.left + b.column * unit;
    return {left, row.top, b.units == kToTheEdge ? row.right : left + b.units * unit, row.bottom};
}

// The card word keeps exclusions in its low three bits and red cards in the bits above them.
int Exclusions(const CPlayer& p) { return p.cards & 0x07; }
int RedCards(const CPlayer& p) { return p.cards >> 3; }

// An idol ranks highest, then a normal player, then an unpopular one.
int PopularityRank(const CPlayer& p) {
    switch (p.GetPopularity()) {
    case kIdol: return 2;
    case kUnpopular: return 0;
    default: return 1;
    }
}

// A player without a rating has 0.0 and comes last; a lower rating ranks higher.
int RatingKey(const CPlayer& p) {
    // A grade of 2.5 gives 1000 - 250 = 750 and 1.5 gives 850, so the better grade gets the larger
    // key; 0.0 gives 1000, which is turned into 0.
    const int key = kNoRatingKey - static_cast<int>(p.averageGrade * 100);
    return key == kNoRatingKey ? 0 : key;
}

int SortKey(const CPlayer& p, int page, int column) {
    switch (page) {
    case kStatMatches:
        // Column 0 is league matches, 1 international club matches and any other column national
        // matches.
        return column == 0 ? p.leagueMatches : column == 1 ? p.intlClubMatches : p.nationalMatches;
    case kStatTotalMatches: return p.allMatches;
    case kStatDevelopment: return p.GetDevelopmentTrend() + kTrendOffset;
    case kStatValues: {
        const std::array<int, 4> values = {p.fitness, p.freshness, p.GetForm(), p.motivation};
        // The column was clamped to the page's sort limit of 3 in RankPlayers, which keeps it
        // inside the four values.
        return values[static_cast<size_t>(column)];
    }
    case kStatAverageRating: return RatingKey(p);
    case kStatAverageForm: return static_cast<int>(p.averageForm * 100);
    // One exclusion, no red card and three suspensions give 16 + 0 + 3 = 19.
    case kStatPenalties: return 16 * Exclusions(p) + 8 * RedCards(p) + p.suspensions;
    case kStatStrength:
        // Column 1 ranks by talent first, and the strength class orders players of the same talent
        // for as long as it stays under 16.
        return column == 0 ? p.GetStrengthClass() : p.GetTalent() * 16 + p.GetStrengthClass();
    case kStatGoals: {
        const std::array<int, 5> goals = {p.leagueGoals, p.league7mGoals, p.cupGoals, p.intlGoals, p.nationalGoals};
        return goals[static_cast<size_t>(column)];
    }
    case kStatPopularity: return column == 0 ? PopularityRank(p) : kHealthKeyBase - p.GetHealthType();
    default: return 0;  // the qualities keep the squad's order
    }
}

// The keys are 16-bit: a value outside stays at the nearer end rather than wrap.
uint32_t StoredKey(int key) { return static_cast<uint32_t>(std::clamp<int>(key, 0, kMaxKey)); }

// The nickname, when there is one, stands between the first and last names.
std::string FullName(const CPlayer& p) {
    std::string name = p.firstName;
    if (!p.nickname.empty())
        name += " " + p.nickname;
    return name + " " + p.lastName;
}

// Appends the name of each set bit followed by a space; a word with no bits set gives an empty
// string.
std::string JoinedTraitNames(uint16_t word, const char* const* names, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        if (word & CPlayer::TraitBit(i))
            text += std::string(names[i]) + " ";
    return text;
}

// The logo ball bitmap holds the pictures side by side in s-by-s cells, each picture in the top
// half and its mask below it. The mask is ANDed in first and the picture ORed over it, so the
// row's background shows around the ball. Nothing is drawn when the bitmap is empty.
void DrawPopularity(const CPlayer& p, DeviceContext& dc, const Rect& cell) {
    if (g_bmpLogoBall.IsEmpty())
        return;
    const int s = g_bmpLogoBall.Height() / 2;
    const int picture = p.GetPopularity() == kIdol ? kIdolCell : p.GetPopularity() == kUnpopular ? kUnpopularCell
                                                                                                   : kNormalCell;
    const Rect target{cell.left, cell.top, cell.left + cell.Height(), cell.bottom};
    dc.StretchBlt(target, g_bmpLogoBall, {picture * s, s, (picture + 1) * s, 2 * s}, RasterOp::And);
    dc.StretchBlt(target, g_bmpLogoBall, {picture * s, 0, (picture + 1) * s, s}, RasterOp::Or);
}

void DrawPlayerStatisticsTableTrend(const CPlayer& p, DeviceContext& dc, const Rect& row, int unit) {
    const int trend = p.GetDevelopmentTrend();
    const int origin = row.left + kTrendBarOrigin * unit;
    // With unit 40, a trend of 500 ends 40 * 500 / 333 = 60 pixels right of the origin and -500
    // ends 60 pixels left of it; min and max keep left at or below right.
    const int end = origin + unit * trend / kTrendPerUnit;
    const Rect bar{std::min(origin, end), row.top, std::max(origin, end), row.bottom};
    // A zero trend gives an empty bar, and nothing is filled.
    if (!bar.IsEmpty())
        FillTubeRect(Skin(trend >= 0 ? kPlayerStatisticsTableRisingColour : kFallingColour), bar, dc, 0);
}

// Paints the header or one player row of a page on the grid. It keeps a reference to the device
// context, so it must not outlive that context.
class TableRows {
public:
    TableRows(DeviceContext& dc, int page, int unit) : dc_(dc), page_(page), unit_(unit) {}

    // The page button of the current sort column is drawn in the green sort colour, the fixed
    // buttons never are.
    void Header(const Rect& row, int sortColumn) const {
        for (const HeaderButton& b : kFixedHeaders)
            DrawCushionButton(CellOf(b, row, unit_), b.caption, Skin(kFixedHeaderColour), dc_, kShadeLimit);
        const std::vector<HeaderButton>& buttons = kPageHeaders[static_cast<size_t>(page_)];
        for (size_t i = 0; i < buttons.size(); ++i) {
            const Colour c = static_cast<int>(i) == sortColumn ? kSortHeaderColour : Skin(kPageHeaderColour);
            DrawCushionButton(CellOf(buttons[i], row, unit_), buttons[i].caption, c, dc_, kShadeLimit);
        }
    }

    void Player(const CPlayer& p, const Rect& row, int rank, Colour rowColour) const {
        const Rect badge{row.left, row.top, row.left + unit_, row.bottom};
        const bool medal = rank >= 1 && rank <= kColouredRanks;
        // Ranks 1 to 3 take skin colours 18, 19 and 20; every other rank badge takes the row's
        // colour.
        FillGradientRect(badge, medal ? Skin(kFirstRankColour + rank - 1) : rowColour, true, kShadeLimit, dc_);
        Text(Format("%d.", rank), badge);
        Text(FullName(p), {row.left + unit_, row.top, row.left + 8 * unit_, row.bottom});
        // A position past the seven codes (a damaged save) has none.
        Text(PositionCode(p.GetPosition()), {row.left + 8 * unit_, row.top, row.left + kFirstPageColumn * unit_,
                                            row.bottom});
        PageColumns(p, row);
    }

private:
    void Text(const std::string& s, const Rect& cell) const {
        dc_.DrawText(s, cell, TextLeft | TextVCenter | TextSingleLine);
    }
    // The column must be one of the page's buttons, because the vector is indexed without a check.
    Rect Cell(int column, const Rect& row) const {
        return CellOf(kPageHeaders[static_cast<size_t>(page_)][static_cast<size_t>(column)], row, unit_);
    }
    void Number(int column, int value, const Rect& row) const { Text(Format("%d", value), Cell(column, row)); }

    void PageColumns(const CPlayer& p, const Rect& row) const {
        switch (page_) {
        case kStatMatches:
            Number(0, p.leagueMatches, row);
            Number(1, p.intlClubMatches, row);
            Number(2, p.nationalMatches, row);
            break;
        case kStatTotalMatches: Number(0, p.allMatches, row); break;
        case kStatDevelopment:
            DrawPlayerStatisticsTableTrend(p, dc_, row, unit_);
            Number(1, p.GetDevelopmentTrend() / kTrendTextDivisor, row);
            break;
        case kStatValues:
            Number(0, p.fitness, row);
            Number(1, p.freshness, row);
            Number(2, p.GetForm(), row);
            Number(3, p.motivation, row);
            break;
        case kStatAverageRating: Text(Format("%.1f", p.averageGrade), Cell(0, row)); break;
        case kStatAverageForm: Text(Format("%.1f", p.averageForm), Cell(0, row)); break;
        case kStatPenalties:
            Number(0, Exclusions(p), row);
            Number(1, RedCards(p), row);
            Number(2, p.suspensions, row);
            break;
        case kStatQualities:
            Text(JoinedTraitNames(p.styleTraits, g_styleTraitNames, kQualityCount), Cell(0, row));
            Text(JoinedTraitNames(p.characterTraits, g_characterTraitNames, kCharacterCount), Cell(1, row));
            break;
        case kStatStrength: {
            Number(0, p.GetStrengthClass(), row);
            const Rect talent = Cell(1, row);
            // The stored talent has four bits, the colours five: a damaged
            // file's talent past them takes the last colour.
            DrawShadedOctagon(g_talentColours[static_cast<size_t>(std::clamp(p.GetTalent(), 0, kTalentCount - 1))],
                              {talent.left, talent.top, talent.left + talent.Height(), talent.bottom}, dc_);
            break;
        }
        case kStatGoals:
            Number(0, p.leagueGoals, row);
            Number(1, p.league7mGoals, row);
            Number(2, p.cupGoals, row);
            Number(3, p.intlGoals, row);
            Number(4, p.nationalGoals, row);
            break;
        case kStatPopularity:
            DrawPopularity(p, dc_, Cell(0, row));
            // The stored health type has three bits, the names five: the types past
            // them, from an edited world, show the last name.
            Text(g_healthTypeNames[std::clamp(p.GetHealthType(), 0, kHealthTypeCount - 1)], Cell(1, row));
            break;
        default: break;
        }
    }

    DeviceContext& dc_;
    int page_;
    int unit_;
};

}  // namespace

// A page outside the eleven gives 0.
int PlayerStatSortLimit(int page) { return IsPage(page) ? kSortLimits[static_cast<size_t>(page)] : 0; }

std::vector<uint8_t> RankPlayers(const CTeam& team, int page, int sortColumn) {
    // A sort column outside the page's range is pulled to its nearer end.
    const int column = std::clamp(sortColumn, 0, PlayerStatSortLimit(page));
    std::vector<uint8_t> order(team.squad.size());
    std::vector<uint32_t> keys(team.squad.size());
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<uint8_t>(i);
        keys[i] = StoredKey(SortKey(*team.squad[i], page, column));
    }
    // The greater-than comparison puts the largest keys first, and the stable sort leaves players
    // with equal keys in squad order, which is all that the qualities page's constant key
    // produces.
    std::stable_sort(order.begin(), order.end(), [&keys](uint8_t a, uint8_t b) { return keys[a] > keys[b]; });
    return order;
}

// The header row has the same height as a drawn row, r.Height() / visibleRows. Only the page's
// buttons are tested, so a click on a fixed button, or on nothing, gives -1.
int PlayerStatSortColumnAt(int page, const Rect& r, int visibleRows, Point p) {
    if (!IsPage(page) || visibleRows <= 0)
        return -1;
    const Rect header{r.left, r.top, r.right, r.top + r.Height() / visibleRows};
    const int unit = r.Width() / kGridColumns;
    const std::vector<HeaderButton>& buttons = kPageHeaders[static_cast<size_t>(page)];
    for (size_t i = 0; i < buttons.size(); ++i)
        if (CellOf(buttons[i], header, unit).Contains(p))
            return static_cast<int>(i);
    return -1;
}

// The pointed-to sort column and scroll position are clamped and written back, and maxScrollOut
// receives the scroll range.
void CTeam::DrawPlayerStatistics(const int* page, const int* visibleRows, int* scrollPos, int* sortColumn,
                                 int* maxScrollOut, const Rect& r, DeviceContext& dc) const {
    // A window with no room for a row has nothing to draw and no scroll
    // range to work out.
    if (!IsPage(*page) || *visibleRows <= 0)
        return;
    *sortColumn = std::clamp(*sortColumn, 0, PlayerStatSortLimit(*page));
    // The ranked order goes into g_screenListA, and the player rows below look up the squad
    // through it.
    g_screenListA = RankPlayers(*this, *page, *sortColumn);
    const int n = static_cast<int>(squad.size());
    const int rows = *visibleRows;
    *maxScrollOut = std::max(0, n - rows + 2);
    // A range of 0 makes this -1, which the next line raises to 0.
    if (*scrollPos >= *maxScrollOut)
        *scrollPos = *maxScrollOut - 1;
    *scrollPos = std::max(*scrollPos, 0);
    const int rowHeight = r.Height() / rows;
    const int unit = r.Width() / kGridColumns;
    // The font and modes chosen below are undone by dc.Restore(saved) at the end.
    KeepTools keep(dc);
    const int saved = dc.Save();
    dc.SelectFont(Font::Point(g_fontFaceName, rowHeight * kTenthsPerPixelOfHeight));
    dc.SetBackMode(BackMode::Transparent);
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetTextColour(Skin(kTextColour));
    const TableRows table(dc, *page, unit);
    // Index 0 stands for the header and index k for rank k, so a value of at stops at n.
    const int last = std::min(n + 1, *scrollPos + rows);
    for (int at = *scrollPos; at < last; ++at) {
        const int top = r.top + (at - *scrollPos) * rowHeight;
        const Rect row{r.left, top, r.right, top + rowHeight};
        // The stripes follow the row's index rather than its screen position, so they move with
        // the scroll.
        const Colour rowColour = Skin(at % 2 == 0 ? kEvenRowColour : kOddRowColour);
        FillGradientRect(row, rowColour, true, kShadeLimit, dc);
        // The top visible row always shows the header, covering ranks 1 to scrollPos, and each
        // later row at shows rank at with the player at index at - 1 of the ranking.
        if (at == *scrollPos)
            table.Header(row, *sortColumn);
        else
            table.Player(*squad[g_screenListA[static_cast<size_t>(at - 1)]], row, at, rowColour);
    }
    dc.FrameRect(r, Brush::Solid(Skin(kOddRowColour)));
    dc.Restore(saved);
}
