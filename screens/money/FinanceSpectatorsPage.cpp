// The spectators page of the club finances dialog: what the home matches
// and the season tickets bring, how full the arena is, and the prices the
// user sets. The fees are fixed while a home match is next, so that the
// spectators of that match pay what they were told.
#include <algorithm>
#include <string>

#include "platform/PlayerMessages.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/FinancePageFigures.h"
#include "screens/money/FinancePageParts.h"
#include "ui/DialogFrame.h"
#include "ui/PicturedNumbers.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

// The message shown when a fee's change button is clicked while fees are locked; the button is
// still drawn, only in the locked colour, so the click reaches OnSpectatorsPageClick.
constexpr const char* kFeeLockedText = "The admission fee can't be change just before homematches.";
constexpr uint32_t kFeeLockedFlags = MSG_MESSAGE | MSG_OK | MSG_GREEN;
constexpr int kFeeLockedIcon = 4;

// The icons are spaced over their rectangle from its left edge, so the last
// one would stand out past its right edge by one icon.
void DrawSpectatorCount(const Rect& r, int64_t count, DeviceContext& dc) {
    // For a band 300 wide and 40 high, the icons are spread over its first 260 pixels.
    DrawTensAsIcons(static_cast<int>(count), Rect{r.left, r.top, r.right - r.Height(), r.bottom}, dc);
}

}  // namespace

// Fees are locked outside forecast mode whenever the team's flags do not mark an away match; in
// forecast mode they are never locked.
bool CFinanceDetailDlg::FeesLocked() const { return !ForecastMode() && !(team_->flags & kTeamAwayMatch); }

void CFinanceDetailDlg::DrawSpectatorsPage(const Rect& content, DeviceContext& dc) {
    // Emptying every click area first means a button not drawn on this pass keeps no area from an
    // earlier paint. This covers the forecast buttons, and the season ticket price button outside
    // forecast mode.
    clickRects_.fill(Rect{});
    const bool forecast = ForecastMode();
    const SpectatorPageFigures f = SpectatorFiguresOf(*team_, *league_, g_manager, forecast);
    // Every row height below is a count of these units, so the page's layout scales with the
    // content's height.
    const int unit = content.Height() / kFinancePageUnits;
    const int w = content.Width();
    FinancePageRows rows({content.left + w / 32, content.top + unit / 2, content.right - w / 32, content.bottom}, unit);
    dc.SelectFont(FontForHeight(unit));

    DrawFinanceHeader(rows.Next(2), forecast ? "calculated match income" : "income from matches", dc);
    DrawFinanceValueBar(rows.Next(4), f.matchIncome, kFinanceValueColour, dc);
    rows.Skip(1);
    DrawFinanceHeader(rows.Next(2),
                      forecast ? "calculated income from season tickets" : "income from season tickets", dc);
    DrawFinanceValueBar(rows.Next(4), f.seasonTicketIncome, kFinanceValueColour, dc);
    rows.Skip(1);

    Rect bar = rows.Next(2);
    if (forecast) {
        DrawFinanceHeaderPair(FinanceBarPart(bar), "calculated spectators average", "still possible increase", dc);
        clickRects_[kSpectatorsAverageRect] =
            DrawFinanceButton(FinanceButtonPart(bar), "change number", kFinanceButtonColour, dc);
        // The page font is selected again after each button, so the text that follows is drawn at
        // the unit's height.
        dc.SelectFont(FontForHeight(unit));
    } else {
        DrawFinanceHeaderPair(bar, "spectators average up to now", "possible improvement", dc);
    }
    const Rect averages = rows.Next(5);
    // Both count rows split at this middle, so the season ticket count lines up under the average,
    // with half a unit of gap on each side of the middle.
    const int middle = (averages.left + averages.right) / 2;
    DrawSpectatorCount(Rect{averages.left, averages.top, middle - unit / 2, averages.bottom}, f.average, dc);
    DrawSpectatorCount(Rect{middle + unit / 2, averages.top, averages.right, averages.bottom}, f.roomToGrow, dc);
    rows.Skip(1);

    bar = rows.Next(2);
    if (forecast) {
        DrawFinanceHeader(FinanceBarPart(bar), "calculated sale of season tickets", dc);
        clickRects_[kSeasonTicketOwnersRect] =
            DrawFinanceButton(FinanceButtonPart(bar), "change number", kFinanceButtonColour, dc);
        dc.SelectFont(FontForHeight(unit));
    } else {
        DrawFinanceHeader(bar, "sale season tickets", dc);
    }
    const Rect tickets = rows.Next(5);
    DrawSpectatorCount(Rect{tickets.left, tickets.top, middle - unit / 2, tickets.bottom}, f.seasonTickets, dc);
    rows.Skip(1);

    DrawFinanceHeader(rows.Next(2), "admission fees", dc);
    const CFinance& account = team_->account;
    // While locked, the fee buttons still get click areas; only their colour changes.
    const int feeButton = FeesLocked() ? kFinanceLockedColour : kFinanceButtonColour;
    // A negative colour draws the price without a button, leaving that click area empty from the
    // fill at the top.
    const auto priceRow = [&](const char* label, uint16_t cents, int area, int colour) {
        rows.Skip(1);
        const Rect row = rows.Next(2);
        DrawFinanceLabelBar(FinanceBarPart(row), label, FormatCents(cents), dc);
        if (colour >= 0) {
            clickRects_[static_cast<size_t>(area)] = DrawFinanceButton(FinanceButtonPart(row), "change", colour, dc);
            dc.SelectFont(FontForHeight(unit));
        }
    };
    priceRow("bench admission fee", account.GetAdmissionFee(kBenchAdmission), kBenchFeeRect, feeButton);
    priceRow("seat admission fee", account.GetAdmissionFee(kSeatAdmission), kSeatFeeRect, feeButton);
    priceRow("season ticket fee", account.GetSeasonTicketPrice(), kSeasonTicketPriceRect,
             forecast ? kFinanceButtonColour : -1);
}

CFinanceDetailDlg::Repaint CFinanceDetailDlg::OnSpectatorsPageClick(Point p) {
    // The arena's capacity is the most either forecast count can be set to.
    const auto capacity = static_cast<uint32_t>(team_->arena.GetCapacity());
    const auto enterCount = [&](const char* caption, int32_t& count) {
        // A negative stored count opens the entry at 0.
        auto value = static_cast<uint32_t>(std::max(count, 0));
        // When the entry is not confirmed, the count keeps its old value and nothing is repainted.
        if (!EnterFinanceValue(caption, value, capacity, kSpectatorCountEntry))
            return Repaint::kNothing;
        count = static_cast<int32_t>(value);
        return Repaint::kPage;
    };
    // These two areas are only non-empty in forecast mode, when their buttons are drawn.
    if (clickRects_[kSpectatorsAverageRect].Contains(p))
        return enterCount("change spectators average", g_manager.forecastSpectators);
    if (clickRects_[kSeasonTicketOwnersRect].Contains(p))
        return enterCount("change season ticket owner", g_manager.forecastSeasonTickets);

    CFinance& account = team_->account;
    const auto changeFee = [&](AdmissionHalf half, const char* name) {
        // The lock is checked again on click, because a locked fee's button still answers.
        if (FeesLocked()) {
            TellPlayer({std::string(name) + " admission fee changement", kFeeLockedText, kFeeLockedFlags,
                        kFeeLockedIcon});
            return Repaint::kNothing;
        }
        // The entry opens on the current fee of that half, so confirming without a change stores
        // the same value.
        uint32_t fee = account.GetAdmissionFee(half);
        if (!EnterFinanceValue("change " + std::string(name) + " admission fee", fee, kMostFee, kFeeEntry))
            return Repaint::kNothing;
        account.SetAdmissionFee(half, static_cast<uint16_t>(fee));
        return Repaint::kPage;
    };
    if (clickRects_[kBenchFeeRect].Contains(p))
        return changeFee(kBenchAdmission, "bench");
    if (clickRects_[kSeatFeeRect].Contains(p))
        return changeFee(kSeatAdmission, "seat");
    // The season ticket price needs no lock check: its button is only drawn in forecast mode,
    // where FeesLocked is false.
    if (clickRects_[kSeasonTicketPriceRect].Contains(p)) {
        uint32_t price = account.GetSeasonTicketPrice();
        if (!EnterFinanceValue("change season ticket price", price, kMostFee, kFeeEntry))
            return Repaint::kNothing;
        account.SetSeasonTicketPrice(static_cast<uint16_t>(price));
        return Repaint::kPage;
    }
    // A click outside every area of this page repaints nothing.
    return Repaint::kNothing;
}
