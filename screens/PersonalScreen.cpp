/*
 * Paints the manager's personal screen and answers its clicks. DrawPersonalScreen cuts its
 * rectangle into five panels and a bottom bar. It stores each panel's row area and each button it
 * draws in the shared g_screenButtonRects. OnPersonalScreenClick tests those rectangles, so clicks
 * match what the last full paint placed. Every size derives from the rectangle's Measures, and
 * every figure is read from g_manager and g_gameDate at paint time.
 */
#include "screens/PersonalScreen.h"

#include <cstdlib>
#include <span>
#include <string>

#include "finance/FormatMoney.h"
#include "platform/Date.h"
#include "platform/NotAvailable.h"
#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "screens/ClubSearchDlg.h"
#include "screens/ScreenFramework.h"
#include "screens/ScreenState.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/PicturedNumbers.h"
#include "ui/Shading.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

constexpr int kPanelColour = 3;
constexpr int kButtonColour = 1;
constexpr int kNotesColour = 4;
constexpr int kDisabledButtonColour = 9;
constexpr int kPanelOutlineLimit = 32;
constexpr int kValueRowLimit = 24;
constexpr int kHeadingTenthsPerUnit = 3;  // the panels' headings: 3u tenths
constexpr int kRowTenthsPerRow = 5;       // the rows: 5r tenths
constexpr int kPanelRows = 10;
constexpr int kCareerRows = 16;
// Founding a club of his own wants this coaching level, in June.
constexpr int kOwnClubLevel = 10;
constexpr int kOwnClubMonth = 6;
// Shown instead of money and numbers while the manager has no contract.
constexpr const char* kNoMoney = "- \x80";
constexpr const char* kNoNumber = "- ";

// Returns a reference into the shared table, so rectangles assigned through it stay there for the
// click handler.
Rect& Button(int entry) { return g_screenButtonRects[static_cast<size_t>(entry)]; }

// The screen's measures: its unit u, a twelfth of its height, the row
// height r and the ring width e.
struct Measures {
    int u, r, e;
};

// Integer division drops the remainders: with u 50, r is 16 and e is 6.
Measures MeasuresOf(const Rect& rect) {
    const int u = rect.Height() / kScreenUnitsPerHeight;
    return {u, u / 3, u / 8};
}

// Row k spans from k to k+1 row heights below the area's top; with r 16, row 2 covers top+32 to
// top+48.
Rect RowOf(const Rect& area, int row, int r) {
    return {area.left, area.top + row * r, area.right, area.top + (row + 1) * r};
}

// A label on the left and a value on the right of a row; an empty text
// draws nothing.
void DrawRowTexts(const Rect& row, const std::string& label, const std::string& value, int inset, DeviceContext& dc) {
    // The label and the value share one rectangle, inset by inset on both sides, and are aligned
    // to opposite ends.
    const Rect text{row.left + inset, row.top, row.right - inset, row.bottom};
    if (!label.empty())
        dc.DrawText(label, text, TextLeft | TextVCenter | TextSingleLine);
    if (!value.empty())
        dc.DrawText(value, text, TextRight | TextVCenter | TextSingleLine);
}

void FrameRows(const Rect& area, int rows, const Measures& m, DeviceContext& dc) {
    // The frame covers only rows times r from the top, not the whole area; its shadow is a quarter
    // row wide.
    DrawShadowFrame({area.left, area.top, area.right, area.top + rows * m.r}, m.r / 4, Skin(kPanelColour), kShadeLimit,
                    dc);
}

// The panel's outline and heading; its row area below the heading's strip.
Rect DrawPanel(const Rect& panel, const char* heading, const Measures& m, DeviceContext& dc) {
    DrawShadedRoundRect(panel, Skin(kPanelColour), m.e, kPanelOutlineLimit, dc);
    // The slot is inset u/2 at the sides and e at top and bottom. With u 50, e 6 and the panel at
    // top 100, the heading starts at 106, the strip runs from 131 to 137 and the rows start at
    // 155.
    Rect slot{panel.left + m.u / 2, panel.top + m.e, panel.right - m.u / 2, panel.bottom - m.e};
    // This leaves the heading font selected, so callers must select the row font again afterwards.
    dc.SelectFont(Font::Point(g_fontFaceName, kHeadingTenthsPerUnit * m.u));
    dc.DrawText(heading, slot, TextCenter | TextTop | TextSingleLine);
    slot.top += m.u / 2;
    const Rect strip{slot.left, slot.top, slot.right, slot.top + m.e};
    DrawShadowedGradientRect(strip, Skin(kPanelColour), kShadeLimit, true, false, false, dc);
    slot.top = strip.bottom + 3 * m.e;
    return slot;
}

struct Row {
    std::string label;
    std::string value;
};

// Rows of alternate kinds: labels on the lighter even rows, values on the
// odd rows below them.
void DrawAlternateRows(const Rect& area, std::span<const Row> rows, const Measures& m, DeviceContext& dc) {
    // Odd rows take the value shading with its flag set, and the frame spans exactly as many rows
    // as were given.
    for (size_t k = 0; k < rows.size(); ++k) {
        const bool valueRow = k % 2 == 1;
        const Rect row = RowOf(area, static_cast<int>(k), m.r);
        FillGradientRect(row, Skin(kPanelColour), valueRow, valueRow ? kValueRowLimit : kShadeLimit, dc);
        DrawRowTexts(row, rows[k].label, rows[k].value, m.e, dc);
    }
    FrameRows(area, static_cast<int>(rows.size()), m, dc);
}

std::string ShortDate(uint32_t packed) {
    const Date d = UnpackDate(packed);
    // Day and month with a leading zero, followed by the year's last two digits.
    return Format("%02d.%02d.%02d", d.Day(), d.Month(), d.Year() % 100);
}

void DrawPersonPanel(const CTeam& team, const Rect& area, const Measures& m, DeviceContext& dc) {
    const CManager& manager = g_manager;
    // League and nation stay empty when the manager has none.
    const std::string league = manager.league ? manager.league->name : std::string();
    const std::string nation = manager.nation ? NationName(manager.nation->nationNumber) : std::string();
    const Row rows[kPanelRows] = {
        {"name", ""},
        {"", manager.firstName + " " + manager.lastName},
        {"age (birthday)", ""},
        {"", Format("%d years", AgeFromPackedDate(manager.birthday)) + " (" + ShortDate(manager.birthday) + ")"},
        {"competence", ""},
        {"", Format("%d", manager.coachingLevel)},
        {"club / league", ""},
        {"", team.name + " / " + league},
        {"nation", ""},
        {"", nation},
    };
    DrawAlternateRows(area, rows, m, dc);
}

// The term rows name his next club while a change is pending; the options
// show only with a contract.
void ContractRows(Row (&rows)[kPanelRows]) {
    const CManager& manager = g_manager;
    // Any non-zero term counts as a contract. Without one, the money rows, the season goal and the
    // term show the placeholders.
    const bool contract = manager.contractYears != 0;
    const auto money = [contract](int32_t euros) { return contract ? FormatMoney(euros) : std::string(kNoMoney); };
    rows[0] = {"yearly salary", ""};
    rows[1] = {"", money(manager.salary)};
    rows[2] = {"goal fulfilment", money(manager.placingBonus)};
    rows[3] = {"bonus per point", money(manager.pointBonus)};
    rows[4] = {"Championship bonus", money(manager.titleBonus)};
    rows[5] = {"goal for this season", ""};
    rows[6] = {"", contract ? Format("%d. table position", manager.targetPlace) : kNoNumber};
    // A pending change replaces the last three rows with the change date, the next club and the
    // next salary. These show even without a current contract.
    if (manager.hasNextContract) {
        rows[7] = {ClubChangeDate(), ""};
        rows[8] = {"", manager.nextClub ? manager.nextClub->name : std::string()};
        rows[9] = {"", FormatMoney(manager.nextSalary)};
        return;
    }
    rows[7] = {"term of the contract and options", ""};
    rows[8] = {"", contract ? Format("%d year(s)", manager.contractYears) : kNoNumber};
    std::string options;
    // With both options set the text reads "options club / player"; managerExtensionOption
    // supplies the player part.
    if (contract && (manager.clubExtensionOption || manager.managerExtensionOption)) {
        options = "options";
        if (manager.clubExtensionOption)
            options += " club";
        if (manager.clubExtensionOption && manager.managerExtensionOption)
            options += " /";
        if (manager.managerExtensionOption)
            options += " player";
    }
    rows[9] = {"", options};
}

void DrawContractPanel(const Rect& area, const Measures& m, DeviceContext& dc) {
    Row rows[kPanelRows];
    ContractRows(rows);
    for (int k = 0; k < kPanelRows; ++k) {
        // Rows 1, 6, 8 and 9 take the value shading. Rows 2 to 4 hold a label and a value on one
        // row, and rows 0, 5 and 7 carry labels.
        const bool valueRow = k == 1 || k == 6 || k == 8 || k == 9;
        const Rect row = RowOf(area, k, m.r);
        FillGradientRect(row, Skin(kPanelColour), valueRow, valueRow ? kValueRowLimit : kShadeLimit, dc);
        DrawRowTexts(row, rows[k].label, rows[k].value, m.e, dc);
    }
    FrameRows(area, kPanelRows, m, dc);
}

void DrawCareerPanel(const Rect& area, const Measures& m, DeviceContext& dc) {
    const CManager& c = g_manager;
    const struct {
        const char* label;
        int32_t count;
    } counters[] = {
        {"clubs", c.clubsManaged},
        {"years in the club", c.seasonsAtClub},
        {"fulfiled contract goals", c.placingBonusCount},
        {"promotions", c.promotions},
        {"championships", c.championships},
        {"cups", c.nationalCupTitles},
        {"champion cups", c.firstContinentalCupTitles},
        {"continental cups", c.otherContinentalCupTitles},
        {"misc. cups", c.superCupTitles},
        {"continental championship", c.continentalChampionshipTitles},
        {"world championships", c.worldCupTitles},
        {"olympic victories", c.olympicTitles},
        {"matches for national teams", c.markedMatches},
        {"total matches", c.matchesCoached},
        {"total point", c.pointsWon},
    };
    // All sixteen rows are shaded first. The fifteen counters fill rows 0 to 14, which leaves row
    // 15 for the search button.
    for (int k = 0; k < kCareerRows; ++k)
        FillGradientRect(RowOf(area, k, m.r), Skin(kPanelColour), false, kValueRowLimit, dc);
    int k = 0;
    for (const auto& counter : counters)
        DrawRowTexts(RowOf(area, k++, m.r), counter.label, Format("%d", counter.count), m.e, dc);
    Button(kNewClubSearchButton) = RowOf(area, k, m.r);
    DrawBevelButton(Button(kNewClubSearchButton), "search for a new club", Skin(kButtonColour), dc, kShadeLimit);
    FrameRows(area, kCareerRows, m, dc);
}

void DrawPlayerManagerPanel(const CTeam& team, const Rect& area, const Measures& m, DeviceContext& dc) {
    const Point centre = area.Center();
    // The card sits in the left half, raised by half a row, and is cut to a square on its shorter
    // side. An area 300 wide and 200 high gives 150 by 200, which is cut to 150 by 150.
    Rect card{area.left, area.top - m.r / 2, centre.x, area.bottom - m.r / 2};
    if (card.Width() < card.Height())
        card.bottom = card.top + card.Width();
    else
        card.right = card.left + card.Height();
    // Stored even when no card is drawn because ManagerAsPlayer returned null.
    Button(kManagerCard) = card;
    size_t index = 0;
    const bool playing = g_manager.FindSelfInSquad(index);
    if (CPlayer* self = ManagerAsPlayer())
        self->DrawCard(card, dc, true, team.GetMatchColour(), false);
    // The button fills the right half in the one row just above the centre line; its label follows
    // whether he is in the squad.
    Button(kPlayerManagerButton) = {centre.x, centre.y - m.r, area.right, centre.y};
    DrawBevelButton(Button(kPlayerManagerButton), playing ? "inactivate" : "activate", Skin(kButtonColour), dc,
                    kShadeLimit);
}

void DrawFinancialPanel(const Rect& area, const Measures& m, DeviceContext& dc) {
    const int r = m.r;
    const int t = area.top;
    // Bands are counted in rows from the area's top: 0-1 holds the label, 1-3 the notes, 3-4 the
    // signed balance, 5-6 the living costs and 7-11 the property.
    const auto band = [&](int from, int to) { return Rect{area.left, t + from * r, area.right, t + to * r}; };
    const int32_t balance = g_manager.balance;
    FillGradientRect(band(0, 1), Skin(kPanelColour), false, kShadeLimit, dc);
    DrawRowTexts(band(0, 1), "account balance", "", m.e, dc);
    FillGradientRect(band(1, 3), Skin(kNotesColour), true, kValueRowLimit, dc);
    // The notes show the amount without its sign; the sign appears only in the formatted balance
    // below.
    DrawMoneyNotes(std::abs(balance), band(1, 3), dc);
    FillGradientRect(band(3, 4), Skin(kPanelColour), true, kValueRowLimit, dc);
    DrawRowTexts(band(3, 4), "", FormatMoney(balance), m.e, dc);
    DrawShadowFrame(band(0, 4), r / 4, Skin(kPanelColour), kShadeLimit, dc);

    const Rect costs = band(5, 6);
    DrawShadowFrame(costs, r / 4, Skin(kPanelColour), kShadeLimit, dc);
    FillGradientRect(costs, Skin(kPanelColour), false, kShadeLimit, dc);
    DrawRowTexts(costs, "monthly costs of living", Format("%u \x80", g_manager.GetMonthlyLivingCosts()), m.e, dc);

    const Rect property = band(7, 11);
    DrawShadowFrame(property, r / 4, Skin(kPanelColour), kShadeLimit, dc);
    dc.FillRect(property, Skin(kPanelColour));
    g_manager.DrawPropertyAdvantages({property.left + m.e, property.top, property.right - m.e, property.bottom}, dc);
    // Emptied on every paint, so no click reaches the property action from this screen.
    Button(kPropertyAction) = Rect{};
}

// Needs both conditions: a level of 10 or more, and the game date in month 6.
bool MayFoundOwnClub() { return g_manager.coachingLevel >= kOwnClubLevel && g_gameDate.Month() == kOwnClubMonth; }

void DrawBottomBar(const Rect& rect, const Rect& above, const Measures& m, DeviceContext& dc) {
    // The bar begins half a row below the financial panel's row area and reaches the rectangle's
    // bottom.
    const Rect bar{rect.left, above.bottom + m.r / 2, rect.right, rect.bottom};
    DrawShadedRoundRect(bar, Skin(kPanelColour), m.e, kPanelOutlineLimit, dc);
    Rect& overview = Button(kCareerOverviewButton);
    // The overview button fills the bar's left half, less 2r at each side and 3r/4 at top and
    // bottom. The own-club button is the same rectangle moved half the screen's width to the
    // right.
    overview = {bar.left + 2 * m.r, bar.top + 3 * m.r / 4, bar.Center().x - 2 * m.r, bar.bottom - 3 * m.r / 4};
    Rect& ownClub = Button(kOwnClubButton);
    ownClub = overview;
    ownClub.Offset(rect.Width() / 2, 0);
    DrawBevelButton(overview, "career overview", Skin(kButtonColour), dc, kShadeLimit);
    // When founding is not allowed only the colour changes; the rectangle is still stored, so its
    // click still reaches FoundOwnClub.
    DrawBevelButton(ownClub, "create own club", Skin(MayFoundOwnClub() ? kButtonColour : kDisabledButtonColour), dc,
                    kShadeLimit);
}

void OpenClubSearch() {
    CClubSearchDlg dlg;
    dlg.Open(g_manager.world, CClubSearchDlg::kSearchTeam);
}

void FoundOwnClub() {
    // When the conditions hold, only a not-available notice appears; otherwise the message states
    // the level and month needed.
    if (MayFoundOwnClub()) {
        TellNotAvailable("create own club");
        return;
    }
    TellPlayer({"not possible at the moment",
                "You must have reached level 10 to create a new club. Also the season must have been finished (June).",
                MSG_MESSAGE | MSG_OK | MSG_RED, 0});
}

}  // namespace

CPlayer* ManagerAsPlayer() {
    // A squad entry wins; otherwise the result is the manager's own player record, which is null
    // when ownPlayer holds none.
    size_t index = 0;
    if (g_manager.FindSelfInSquad(index))
        return g_manager.club->squad[index].get();
    return g_manager.ownPlayer.get();
}

// The change is dated 1.7 of the year after the current season's year.
std::string ClubChangeDate() { return Format("New club at 1.7.%d", SeasonYearOf(g_gameDate) + 1); }

void DrawPersonalScreen(CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    // Partial paints draw nothing, so the stored rectangles keep the values from the last full
    // paint.
    if (!full)
        return;
    const Measures m = MeasuresOf(rect);
    const int u = m.u, w = rect.Width();
    // Columns are thirds of the width. With w 900 from 0, the first two panels span 0-300 and
    // 300-600 from u to 6u. The career panel spans 600-900 from u to 8u, with the player-manager
    // panel below it down to bottom-u. The financial panel spans 0-600 from 6u to bottom-u.
    const Rect panels[] = {
        {rect.left, rect.top + u, rect.right - 2 * (w / 3), rect.top + 6 * u},
        {rect.left + w / 3, rect.top + u, rect.right - w / 3, rect.top + 6 * u},
        {rect.left + 2 * (w / 3), rect.top + u, rect.right, rect.top + 8 * u},
        {rect.left + 2 * (w / 3), rect.top + 8 * u, rect.right, rect.bottom - u},
        {rect.left, rect.top + 6 * u, rect.left + 2 * (w / 3), rect.bottom - u},
    };
    const char* headings[] = {"player", "contract", "career", "player-manager", "financial situation"};
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    // Indexes panels and headings by the entry, so kPersonPanel through kFinancialPanel must be 0
    // to 4 in this order. Each panel's returned row area is stored under its own entry.
    for (int p = kPersonPanel; p <= kFinancialPanel; ++p)
        Button(p) = DrawPanel(panels[p], headings[p], m, dc);
    // Selected only after all the headings, because each DrawPanel call selects the heading font.
    dc.SelectFont(Font::Point(g_fontFaceName, kRowTenthsPerRow * m.r));
    DrawPersonPanel(team, Button(kPersonPanel), m, dc);
    DrawContractPanel(Button(kContractPanel), m, dc);
    DrawCareerPanel(Button(kCareerPanel), m, dc);
    DrawPlayerManagerPanel(team, Button(kPlayerManagerPanel), m, dc);
    DrawFinancialPanel(Button(kFinancialPanel), m, dc);
    DrawBottomBar(rect, Button(kFinancialPanel), m, dc);
    dc.Restore(saved);
}

// Talks with other clubs leave the screen as it is; the career overview
// and a club of his own are not in this version.
bool OnPersonalScreenClick(Point p, bool* redrawBackground) {
    *redrawBackground = true;
    // Every path asks for the background to be redrawn; only the player-manager toggle returns
    // true.
    if (Button(kNewClubSearchButton).Contains(p)) {
        OpenClubSearch();
        return false;
    }
    if (Button(kPlayerManagerButton).Contains(p)) {
        g_manager.TogglePlayerManager(false);
        return true;
    }
    if (Button(kCareerOverviewButton).Contains(p)) {
        TellNotAvailable("career overview");
        return false;
    }
    // The own-club button answers in every state, and FoundOwnClub chooses the message.
    if (Button(kOwnClubButton).Contains(p))
        FoundOwnClub();
    return false;
}
