#include "screens/money/StadiumScreen.h"

#include <algorithm>
#include <string>

#include "engine/ScreenWords.h"
#include "finance/FormatMoney.h"
#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/FinanceDialogs.h"
#include "screens/money/FinancePageParts.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenState.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/PicturedNumbers.h"
#include "ui/Shading.h"
#include "ui/SkinColourRoles.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

constexpr int kStadiumPanelRows = 30;
constexpr int kIncomeBoxRows = 5;
// Below the plan: the three buttons, the box of two units at least and a
// unit of margin, in tenths of a unit.
constexpr int kBelowPlanUnitsTenths = 57;
constexpr int kTenthsPerUnit = 2;       // the plan's name and the headings: 2h tenths
constexpr int kRowTenthsPerUnit = 5;    // the panel's rows: 5u tenths
constexpr int kPercent = 100;
constexpr const char* kStadiumFeeLockedText = "The admission fee can't be changed just before home matches.";
constexpr uint32_t kStadiumFeeLockedFlags = MSG_MESSAGE | MSG_OK | MSG_GREEN;
constexpr int kStadiumFeeLockedIcon = 4;

int StadiumUnit(const Rect& rect) { return rect.Height() / kScreenUnitsPerHeight; }

// Cents as "12.50 Euro".
std::string FormatFee(uint32_t cents) {
    return Format("%d.%d%d Euro", static_cast<int>(cents / 100), static_cast<int>(cents % 100 / 10),
                  static_cast<int>(cents % 10));
}

// The mean admission per place in cents, over the open places.
int64_t MeanAdmission(const CTeam& team) {
    const CFinance& account = team.account;
    const CArena& arena = team.arena;
    return (int64_t{account.GetAdmissionFee(kBenchAdmission)} * arena.CountPlaces(false, false) +
            int64_t{account.GetAdmissionFee(kSeatAdmission)} * arena.CountPlaces(true, false)) /
           arena.GetCapacity();
}

// The heading of a frame, centred on the strip of a third unit above it.
// A heading in the strip above its frame: centred in it, or at its top.
void DrawStadiumHeading(const Rect& frame, int h, const std::string& text, DeviceContext& dc,
                        unsigned format = TextCentred) {
    dc.SelectFont(Font::Point(g_fontFaceName, kTenthsPerUnit * h));
    dc.DrawText(text, {frame.left, frame.top - h / 3, frame.right, frame.top}, format);
}

// The plan takes half the screen's width at 3 : 2, but leaves the box of
// the spectators' income below the buttons two units at least, which a
// wide screen would not.
Rect PlanRect(const Rect& rect, int h) {
    const int width = rect.Width() / 2;
    const int height = std::min(width * 2 / 3, rect.Height() - 2 * h - kBelowPlanUnitsTenths * h / 10);
    const int top = rect.top + 2 * h;
    const int planWidth = height == width * 2 / 3 ? width : height * 3 / 2;
    return {rect.left + h, top, rect.left + h + planWidth, top + height};
}

// The plan, its name and its frame stand on the background.
void DrawPlan(const CTeam& team, DeviceContext& dc, int h) {
    const Rect& plan = g_screenListRect;
    team.arena.Draw(plan, dc);
    DrawShadowFrame(plan, h / 3, Skin(kPanelColour), kShadeLimit, dc);
    DrawStadiumHeading(plan, h, team.arena.GetName(), dc);
}

struct StadiumPanelRow {
    int row;
    const char* label;  // none: the text is centred, or right-aligned after a heading
    std::string value;
    bool heading = false;
};

// A label at the row's left and its value at its right, both written
// smaller where the two would not fit the row side by side.
void DrawLabelAndValue(const std::string& label, const std::string& value, const Rect& row, DeviceContext& dc) {
    const Font font = dc.CurrentFont();
    FittingTenths(dc, {label + "  " + value}, row.Width(), font.tenthsOfPoint);
    dc.DrawText(label, row, TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText(value, row, TextRight | TextVCenter | TextSingleLine);
    dc.SelectFont(font);
}

void DrawPanelRows(const CTeam& team, const Rect& panel, DeviceContext& dc) {
    const CArena& arena = team.arena;
    const CFinance& account = team.account;
    const int weeks = arena.GetLongestBuildTime();
    const StadiumIncome income = StadiumIncomeOf(team);
    const auto placesConcerned = [&](bool seats) {
        return Format("%u (%u)", arena.CountPlaces(seats, true), arena.CountPlacesUnderConstruction(seats));
    };
    const StadiumPanelRow rows[] = {
        {0, nullptr, "available places", true},
        {1, "bench places", std::to_string(arena.CountPlaces(false, false))},
        {2, "seat places", std::to_string(arena.CountPlaces(true, false))},
        {3, "all seats", std::to_string(arena.GetCapacity())},
        {5, nullptr, "score board", true},
        // A board number past the named ones (an edited world) shows the last name.
        {6, nullptr, g_scoreBoardNames[std::min<int>(arena.GetScoreBoard(), CArena::kMaxScoreBoard)], true},
        {8, nullptr, "admission fee", true},
        {9, "bench places", FormatFee(account.GetAdmissionFee(kBenchAdmission))},
        {10, "seat places", FormatFee(account.GetAdmissionFee(kSeatAdmission))},
        {11, "season tickets per match", FormatFee(account.GetSeasonTicketPrice())},
        {12, "sold season tickets", std::to_string(account.GetSeasonTicketsSold())},
        {14, nullptr, "construction project", true},
        weeks == 0 ? StadiumPanelRow{15, nullptr, "none", true}
                   : StadiumPanelRow{15, "duration", Format("%d week(s)", weeks)},
        {17, nullptr, "places concerned", true},
        {18, "bench places", placesConcerned(false)},
        {19, "seat places", placesConcerned(true)},
        {21, nullptr, "league income with a sold out arena", true},
        {22, "", Format("%lld ", static_cast<long long>(income.soldOutLeagueMatch))},
        {24, nullptr, "income miscellaneous matches", true},
        {25, "", Format("%lld ", static_cast<long long>(income.otherMatch))},
        {27, nullptr, "actual spectators average", true},
        {28, "", Format("%d spectators", g_manager.averageHomeSpectators)},
    };
    const int u = panel.Height() / kStadiumPanelRows;
    dc.SelectFont(Font::Point(g_fontFaceName, kRowTenthsPerUnit * u));
    for (int i = 0; i < kStadiumPanelRows; ++i)
        FillGradientRect({panel.left, panel.top + i * u, panel.right, panel.top + (i + 1) * u}, Skin(kPanelColour),
                         false, kShadeLimit, dc);
    dc.FillRect({panel.left, panel.top + kStadiumPanelRows * u, panel.right, panel.bottom}, Skin(kPanelColour));
    for (const StadiumPanelRow& r : rows) {
        const Rect row{panel.left, panel.top + r.row * u, panel.right, panel.top + (r.row + 1) * u};
        // The panel's rows are as high as a tall window makes them, but no
        // wider: a text too long for its row is written smaller.
        if (r.heading)
            DrawFittingText(dc, r.value, row, TextCentred);
        else
            DrawLabelAndValue(r.label, r.value, row, dc);
    }
}

// The season's spectator income as notes and in euros, and its share of
// all income as a number and a bar. The rows take fifths of the box, which
// a wide screen leaves too low for rows as high as the panel's.
void DrawIncomeBox(const CTeam& team, const Rect& box, DeviceContext& dc) {
    const int u = std::max(box.Height() / kIncomeBoxRows, 1);
    dc.SelectFont(Font::Point(g_fontFaceName, kRowTenthsPerUnit * u));
    const uint32_t income = team.account.GetFigure(kIncomeSpectators);
    const uint32_t share = SpectatorIncomeShare(team);
    const Rect notes{box.left, box.top, box.right, box.top + 2 * u};
    FillGradientRect(notes, Skin(kPanelColour), true, kShadeLimit, dc);
    // The income is an unsigned word; past INT32_MAX it would turn negative.
    DrawMoneyNotes(static_cast<int>(std::min<uint32_t>(income, INT32_MAX)), notes, dc);
    const Rect amount{box.left, notes.bottom, box.right, notes.bottom + u};
    FillGradientRect(amount, Skin(kPanelColour), false, kShadeLimit, dc);
    DrawLabelAndValue("actual income from spectators", FormatMoney(income), amount, dc);
    const Rect title{box.left, amount.bottom, box.right, amount.bottom + u};
    FillGradientRect(title, Skin(kPanelColour), false, kShadeLimit, dc);
    dc.DrawText("share on total income", title, TextCentred);
    const Rect last{box.left, title.bottom, box.right, box.bottom};
    FillGradientRect(last, Skin(kPanelColour), false, kShadeLimit, dc);
    dc.DrawText(Format("%u %%", share), last, TextRight | TextVCenter | TextSingleLine);
    const int barEnd = last.left + last.Width() * 3 / 4;
    // A share past 100 % would start the bar left of the row.
    const int barLength = last.Width() * 3 / 4 * static_cast<int>(std::min<uint32_t>(share, kPercent)) / kPercent;
    if (barLength > 0)
        FillTubeRect(Skin(kPanelColour), {barEnd - barLength, last.top, barEnd, last.bottom}, dc, 0);
}

bool ChangeFee(CTeam& team, AdmissionHalf half, const std::string& name) {
    if (team.flags & kTeamAwayMatch) {
        uint32_t fee = team.account.GetAdmissionFee(half);
        if (!EnterFinanceValue(name + " admission fee", fee, CFinanceDetailDlg::kMostFee, kFeeEntry))
            return false;
        team.account.SetAdmissionFee(half, static_cast<uint16_t>(fee));
        return true;
    }
    TellPlayer(
        {name + " admission fee changement", kStadiumFeeLockedText, kStadiumFeeLockedFlags, kStadiumFeeLockedIcon});
    return false;
}

}  // namespace

StadiumIncome StadiumIncomeOf(const CTeam& team) {
    const CFinance& account = team.account;
    const int64_t capacity = team.arena.GetCapacity();
    const int64_t tickets = account.GetSeasonTicketsSold();
    const int64_t mean = MeanAdmission(team);
    return {int64_t{account.GetSeasonTicketPrice()} * tickets / 100 + (capacity - tickets) * mean / 100,
            capacity * mean / 100};
}

uint32_t SpectatorIncomeShare(const CTeam& team) {
    return team.account.GetFigure(kIncomeSpectators) / (team.account.GetTotalIncome() / kPercent + 1);
}

void DrawStadiumScreen(const CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    const int h = StadiumUnit(rect);
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    g_screenListRect = PlanRect(rect, h);
    const Rect& plan = g_screenListRect;
    if (full)
        DrawPlan(team, dc, h);

    ScreenButton(kStadiumDataPanel) = {plan.right + h, plan.top, rect.right - h, rect.bottom - h};
    const Rect& panel = ScreenButton(kStadiumDataPanel);
    DrawPanelRows(team, panel, dc);
    DrawShadowFrame(panel, h / 3, Skin(kPanelColour), kShadeLimit, dc);
    DrawStadiumHeading(panel, h, "stadium data", dc);

    const int step = 6 * h / 10;
    ScreenButton(kArenaConstructionButton) = {plan.left, plan.bottom + h / 2, plan.right, plan.bottom + h};
    ScreenButton(kBenchFeeButton) = ScreenButton(kArenaConstructionButton);
    ScreenButton(kBenchFeeButton).Offset(0, step);
    ScreenButton(kSeatFeeButton) = ScreenButton(kBenchFeeButton);
    ScreenButton(kSeatFeeButton).Offset(0, step);
    dc.SelectFont(Font::Point(g_fontFaceName, kTenthsPerUnit * h));
    DrawBevelButton(ScreenButton(kArenaConstructionButton), "arena construction", Skin(kButtonColour), dc, kShadeLimit);
    DrawBevelButton(ScreenButton(kBenchFeeButton), "change admission fee bench places", Skin(kButtonColour), dc,
                    kShadeLimit);
    DrawBevelButton(ScreenButton(kSeatFeeButton), "change seat admission fee", Skin(kButtonColour), dc, kShadeLimit);

    const Rect& seat = ScreenButton(kSeatFeeButton);
    ScreenButton(kSpectatorIncomeBox) = {seat.left, seat.top + h, seat.right, rect.bottom - h};
    const Rect& box = ScreenButton(kSpectatorIncomeBox);
    DrawIncomeBox(team, box, dc);
    DrawShadowFrame(box, h / 3, Skin(kPanelColour), kShadeLimit, dc);
    DrawStadiumHeading(box, h, "financial informations", dc, TextCenter | TextTop | TextSingleLine);
    dc.Restore(saved);
}

bool OnStadiumScreenClick(CTeam& team, Point p, bool* redrawBackground) {
    *redrawBackground = true;
    if (ScreenButton(kArenaConstructionButton).Contains(p)) {
        ShowClubFinancesPage(team, CFinanceDetailDlg::kStadiumPage);
        return true;
    }
    if (ScreenButton(kBenchFeeButton).Contains(p))
        return ChangeFee(team, kBenchAdmission, "bench");
    if (ScreenButton(kSeatFeeButton).Contains(p))
        return ChangeFee(team, kSeatAdmission, "seat");
    return false;
}
