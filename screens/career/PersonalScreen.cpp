/*
 * Draws the manager's personal screen and handles its clicks. DrawPersonalScreen lays out five
 * headed panels and stores each panel's row area in ScreenButton slots 0 to 4. The panel painters
 * then read those areas back and store their own button rectangles in the later slots.
 * OnPersonalScreenClick hit-tests those same stored rectangles, so a click only finds what the
 * last full paint laid out. Most values come from the global g_manager; the team argument supplies
 * only the club name and match colour.
 */
#include "screens/career/PersonalScreen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "career/OwnClubFounding.h"
#include "finance/FormatMoney.h"
#include "platform/Date.h"
#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "screens/career/CareerDlg.h"
#include "screens/market/ClubSearchDlg.h"
#include "screens/career/HeadedPanels.h"
#include "screens/career/PropertyDlg.h"
#include "screens/shell/ScreenState.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/PicturedNumbers.h"
#include "ui/Shading.h"
#include "ui/SkinColourRoles.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

constexpr int kNotesColour = 4;
constexpr int kValueRowLimit = 24;
constexpr int kPanelRows = 10;
constexpr int kCareerRows = 16;
constexpr const char* kNoMoney = "- \x80";
constexpr const char* kNoNumber = "- ";

// One panel row: a label, a value, or both side by side when each is set.
struct PersonalRow {
    std::string label;
    std::string value;
};

// Label rows lighter, value rows darker at their top, all framed together.
template <class IsValueRow>
void DrawPersonalRows(const Rect& area, std::span<const PersonalRow> rows, IsValueRow isValueRow,
                      const PanelMeasures& m, DeviceContext& dc) {
    // The predicate picks each row's shading: value rows get the deeper kValueRowLimit gradient,
    // label rows kShadeLimit.
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        const bool valueRow = isValueRow(k);
        const Rect row = PanelRow(area, k, m);
        FillGradientRect(row, Skin(kHeadedPanelColour), valueRow, valueRow ? kValueRowLimit : kShadeLimit, dc);
        DrawPanelRowTexts(row, rows[static_cast<size_t>(k)].label, rows[static_cast<size_t>(k)].value, dc);
    }
    // The frame is drawn after every fill so that no row's gradient covers the outline.
    FramePanelRows(area, static_cast<int>(rows.size()), m, dc);
}

std::string ShortDate(uint32_t packed) {
    const Date d = UnpackDate(packed);
    // The year keeps only its last two digits, zero-padded like day and month.
    return Format("%02d.%02d.%02d", d.Day(), d.Month(), d.Year() % 100);
}

void DrawPersonPanel(const CTeam& team, const Rect& area, const PanelMeasures& m, DeviceContext& dc) {
    const CManager& manager = g_manager;
    // Labels and values alternate, so the odd rows are the values the predicate below marks.
    const PersonalRow rows[kPanelRows] = {
        {"name", ""},
        {"", manager.firstName + " " + manager.lastName},
        {"age (birthday)", ""},
        {"", Format("%d years", AgeFromPackedDate(manager.birthday)) + " (" + ShortDate(manager.birthday) + ")"},
        {"competence", ""},
        {"", Format("%d", manager.coachingLevel)},
        {"club / league", ""},
        {"", team.name + " / " + manager.league->name},
        {"nation", ""},
        {"", NationName(manager.nation->nationNumber)},
    };
    DrawPersonalRows(area, rows, [](int k) { return k % 2 == 1; }, m, dc);
}

// The term rows name his next club while a change is pending; the options
// show only with a contract.
void ContractRows(PersonalRow (&rows)[kPanelRows]) {
    const CManager& manager = g_manager;
    // A contract count of zero means no contract; every amount then shows kNoMoney and every
    // number kNoNumber.
    const bool contract = manager.contractYears != 0;
    const auto money = [contract](int32_t euros) { return contract ? FormatMoney(euros) : std::string(kNoMoney); };
    rows[0] = {"yearly salary", ""};
    rows[1] = {"", money(manager.salary)};
    // Rows 2 to 4 hold a label and its amount in one row and are shaded as label rows.
    rows[2] = {"goal fulfilment", money(manager.placingBonus)};
    rows[3] = {"bonus per point", money(manager.pointBonus)};
    rows[4] = {"Championship bonus", money(manager.titleBonus)};
    rows[5] = {"goal for this season", ""};
    rows[6] = {"", contract ? Format("%d. table position", manager.targetPlace) : kNoNumber};
    // With a pending change, rows 7 to 9 hold the change date, the next club and its salary, and
    // the term and options are not shown. The next salary also goes through money(), so it shows
    // the dash while he has no contract.
    if (manager.hasNextContract) {
        rows[7] = {ClubChangeDate(), ""};
        rows[8] = {"", manager.nextClub->name};
        rows[9] = {"", money(manager.nextSalary)};
        return;
    }
    rows[7] = {"term of the contract and options", ""};
    rows[8] = {"", contract ? Format("%d year(s)", manager.contractYears) : kNoNumber};
    std::string options;
    // Both options give "options club / player", a single one gives "options club" or "options
    // player", and no contract leaves the row empty.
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

void DrawContractPanel(const Rect& area, const PanelMeasures& m, DeviceContext& dc) {
    PersonalRow rows[kPanelRows];
    ContractRows(rows);
    // Rows 1, 6, 8 and 9 are the value rows of both layouts ContractRows builds.
    DrawPersonalRows(area, rows, [](int k) { return k == 1 || k == 6 || k >= 8; }, m, dc);
}

void DrawCareerPanel(const Rect& area, const PanelMeasures& m, DeviceContext& dc) {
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
    // All kCareerRows rows are shaded first. The 15 counters fill rows 0 to 14 and the search
    // button takes row 15, so a counter added without raising kCareerRows pushes the button
    // outside the frame.
    for (int k = 0; k < kCareerRows; ++k)
        FillGradientRect(PanelRow(area, k, m), Skin(kHeadedPanelColour), false, kValueRowLimit, dc);
    int k = 0;
    for (const auto& counter : counters)
        DrawPanelRowTexts(PanelRow(area, k++, m), counter.label, Format("%d", counter.count), dc);
    // After the loop k is the first unused row, the last of the kCareerRows rows.
    ScreenButton(kNewClubSearchButton) = PanelRow(area, k, m);
    DrawBevelButton(ScreenButton(kNewClubSearchButton), "search for a new club", Skin(kButtonColour), dc, kShadeLimit);
    FramePanelRows(area, kCareerRows, m, dc);
}

void DrawPlayerManagerPanel(const CTeam& team, const Rect& area, const PanelMeasures& m, DeviceContext& dc) {
    const Point centre = area.Center();
    // The card takes the left half, raised by half a row, and then shrinks to a square on its
    // shorter side. For example, an area from (0,0) to (400,300) with r 20 starts as
    // {0,-10,200,290}, 200 wide and 300 high, so its bottom becomes -10 + 200 = 190.
    Rect card{area.left, area.top - m.r / 2, centre.x, area.bottom - m.r / 2};
    if (card.Width() < card.Height())
        card.bottom = card.top + card.Width();
    else
        card.right = card.left + card.Height();
    ScreenButton(kManagerCard) = card;
    size_t index = 0;
    // Only whether he is in the squad matters here; the index is not used.
    const bool playing = g_manager.FindSelfInSquad(index);
    // Without a squad entry or an own record no card is drawn, but the card's rectangle is still
    // stored.
    if (CPlayer* self = ManagerAsPlayer())
        self->DrawCard(card, dc, true, team.GetMatchColour(), false);
    // The toggle button fills the right half, one row high and ending at the vertical centre.
    ScreenButton(kPlayerManagerButton) = {centre.x, centre.y - m.r, area.right, centre.y};
    DrawBevelButton(ScreenButton(kPlayerManagerButton), playing ? "inactivate" : "activate", Skin(kButtonColour), dc,
                    kShadeLimit);
}

void DrawFinancialPanel(const Rect& area, const PanelMeasures& m, DeviceContext& dc) {
    const int r = m.r;
    const int t = area.top;
    // The panel is cut into bands of whole rows r high: 0 to 4 holds the balance, 5 to 6 the
    // living costs and 7 to 11 the property. Rows 4 and 6 stay empty as gaps.
    const auto band = [&](int from, int to) { return Rect{area.left, t + from * r, area.right, t + to * r}; };
    const int32_t balance = g_manager.balance;
    FillGradientRect(band(0, 1), Skin(kHeadedPanelColour), false, kShadeLimit, dc);
    DrawPanelRowTexts(band(0, 1), "account balance", "", dc);
    FillGradientRect(band(1, 3), Skin(kNotesColour), true, kValueRowLimit, dc);
    // The lowest balance's absolute value does not fit an int: it shows the highest.
    DrawMoneyNotes(static_cast<int>(std::min<int64_t>(std::abs(int64_t{balance}), INT32_MAX)), band(1, 3), dc);
    FillGradientRect(band(3, 4), Skin(kHeadedPanelColour), true, kValueRowLimit, dc);
    DrawPanelRowTexts(band(3, 4), "", FormatMoney(balance), dc);
    FramePanelRect(band(0, 4), m, dc);

    const Rect costs = band(5, 6);
    FramePanelRect(costs, m, dc);
    FillGradientRect(costs, Skin(kHeadedPanelColour), false, kShadeLimit, dc);
    // The living costs are printed with %u as an unsigned number.
    DrawPanelRowTexts(costs, "monthly costs of living", Format("%u \x80", g_manager.GetMonthlyLivingCosts()), dc);

    const Rect property = band(7, 11);
    FramePanelRect(property, m, dc);
    dc.FillRect(property, Skin(kHeadedPanelColour));
    // The property text is drawn on a flat fill, not on a gradient like the other bands.
    g_manager.DrawPropertyAdvantages(property, dc);
    ScreenButton(kPropertyAction) = Rect{};
}

void DrawBottomBar(const Rect& rect, const Rect& above, const PanelMeasures& m, DeviceContext& dc) {
    // The bar starts half a row below the financial panel's row area, so that panel must be laid
    // out first.
    const Rect bar{rect.left, above.bottom + m.r / 2, rect.right, rect.bottom};
    DrawPanelOutline(bar, m, dc);
    Rect& overview = ScreenButton(kCareerOverviewButton);
    // The overview button fills the left half of the bar, inset 2r at each side and 3r/4 at top
    // and bottom. The own-club button is the same rectangle shifted right by half the screen
    // width.
    overview = {bar.left + 2 * m.r, bar.top + 3 * m.r / 4, bar.Center().x - 2 * m.r, bar.bottom - 3 * m.r / 4};
    Rect& ownClub = ScreenButton(kOwnClubButton);
    ownClub = overview;
    ownClub.Offset(rect.Width() / 2, 0);
    DrawBevelButton(overview, "career overview", Skin(kButtonColour), dc, kShadeLimit);
    // The greyed colour only shows the state; a click still reaches CreateOwnClub, which explains
    // the refusal.
    DrawBevelButton(ownClub, "create own club", Skin(CanFoundOwnClub(g_manager) ? kButtonColour : kDisabledButtonColour), dc,
                    kShadeLimit);
}

void OpenTeamSearch() {
    CClubSearchDlg dlg;
    dlg.Open(g_manager.world, CClubSearchDlg::kSearchTeam);
}

void OpenProperty() {
    CPropertyDlg dlg;
    dlg.Open(g_manager);
}

void OpenCareerOverview() {
    CCareerDlg dlg;
    dlg.Open(CCareerDlg::kOverview);
}

// A club of his own changes the club the surface shows: it is laid out anew.
bool CreateOwnClub() {
    if (!CanFoundOwnClub(g_manager)) {
        TellPlayer({"not possible at the moment",
                    "You must have reached level 10 to create a new club. Also the season must have been finished (June).",
                    MSG_MESSAGE | MSG_OK | MSG_RED, 0});
        return false;
    }
    CCareerDlg dlg;
    // Declining the dialog changes nothing and needs no repaint.
    if (!dlg.Open(CCareerDlg::kOwnClub))
        return false;
    // Screens also run without a window (tools, tests): no layout to empty.
    if (g_pLayoutRect)
        *g_pLayoutRect = Rect{};
    return true;
}

}  // namespace

CPlayer* ManagerAsPlayer() {
    size_t index = 0;
    // The index is read only when FindSelfInSquad reports him in the squad.
    if (g_manager.FindSelfInSquad(index))
        return g_manager.club->squad[index].get();
    return g_manager.ownPlayer.get();
}

// A season year Y gives 1.7. of Y+1.
std::string ClubChangeDate() { return Format("New club at 1.7.%d", SeasonYearOf(g_gameDate) + 1); }

void DrawPersonalScreen(CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    // A partial paint draws nothing and leaves the stored rectangles from the last full paint.
    if (!full)
        return;
    const PanelMeasures m = PanelMeasuresOf(rect);
    const int u = m.u, w = rect.Width();
    // Width thirds set the columns. With w 900, panels 0 and 1 are the first and second thirds
    // from row u to 6u. Panel 2 is the last third from u to 8u, panel 3 is below it down to one
    // unit from the bottom, and panel 4 spans the first two thirds under panels 0 and 1.
    const Rect panels[] = {
        {rect.left, rect.top + u, rect.right - 2 * (w / 3), rect.top + 6 * u},
        {rect.left + w / 3, rect.top + u, rect.right - w / 3, rect.top + 6 * u},
        {rect.left + 2 * (w / 3), rect.top + u, rect.right, rect.top + 8 * u},
        {rect.left + 2 * (w / 3), rect.top + 8 * u, rect.right, rect.bottom - u},
        {rect.left, rect.top + 6 * u, rect.left + 2 * (w / 3), rect.bottom - u},
    };
    const char* headings[] = {"player", "contract", "career", "player-manager", "financial situation"};
    // Save and Restore bracket the background mode, text colour and font changes made by every
    // panel painter.
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    // The loop indexes panels and headings by the panel constants, so these must stay 0 to 4 in
    // this order.
    for (int p = kPersonPanel; p <= kFinancialPanel; ++p)
        ScreenButton(p) = DrawHeadedPanel(panels[p], headings[p], m, dc);
    // Selected once here, the row font serves every panel's row texts.
    SelectPanelRowFont(m, dc);
    DrawPersonPanel(team, ScreenButton(kPersonPanel), m, dc);
    DrawContractPanel(ScreenButton(kContractPanel), m, dc);
    DrawCareerPanel(ScreenButton(kCareerPanel), m, dc);
    DrawPlayerManagerPanel(team, ScreenButton(kPlayerManagerPanel), m, dc);
    DrawFinancialPanel(ScreenButton(kFinancialPanel), m, dc);
    DrawBottomBar(rect, ScreenButton(kFinancialPanel), m, dc);
    dc.Restore(saved);
}

// Talks with other clubs and the career overview leave the screen as it
// is; the property dialog and a club of his own repaint it.
bool OnPersonalScreenClick(Point p, bool* redrawBackground) {
    *redrawBackground = true;
    if (ScreenButton(kNewClubSearchButton).Contains(p)) {
        OpenTeamSearch();
        return false;
    }
    if (ScreenButton(kPlayerManagerButton).Contains(p)) {
        // Toggling his squad place changes the card and the button label, so the screen is
        // repainted.
        g_manager.TogglePlayerManager(false);
        return true;
    }
    // DrawFinancialPanel empties this rectangle on each paint, so this branch matches only what
    // contains the point.
    if (ScreenButton(kPropertyAction).Contains(p)) {
        OpenProperty();
        return true;
    }
    if (ScreenButton(kCareerOverviewButton).Contains(p)) {
        OpenCareerOverview();
        return false;
    }
    if (ScreenButton(kOwnClubButton).Contains(p))
        return CreateOwnClub();
    return false;
}
