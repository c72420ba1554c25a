// The merchandise page of the club finances dialog: the season's fan
// article revenues and expenses, and the five articles with their prices,
// stock and sales, which the user prices and buys in here. Purchases are
// booked at once, in forecast mode too, whatever the club's money.
#include <algorithm>

#include "finance/IncomeFormulae.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/FinancePageFigures.h"
#include "screens/money/FinancePageParts.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

constexpr int kArticleCell = 100;  // the side of a picture of g_bmpFanArticles
// Cards in the first row; the remaining kinds (two of the five) go centred in the second row.
constexpr int kCardsInFirstRow = 3;
// Pixels between neighbouring cards, between the two rows, and between the revenue and expense
// columns.
constexpr int kCardGap = 8;

// Turns an article index into the size_t that the g_manager article arrays are indexed with.
size_t Kind(int kind) { return static_cast<size_t>(kind); }

// Returns a reference, so that a caller can both read the forecast merchandise income or cost and
// write a new value into the same slot.
int32_t& ForecastMerchandise(bool income) {
    return income ? g_manager.forecastIncome[CManager::kForecastMerchandiseIncome]
                  : g_manager.forecastCost[CManager::kForecastMerchandiseCost];
}

// Draws the picture as a square of the rectangle's smaller side, at its left edge and centred
// vertically; for a 90 by 60 rectangle the square is 60 wide and starts 15 pixels down. The source
// is cell FanArticlePictureCell(kind) of a strip of 100-pixel cells, so kind 2, whose cell is 3,
// is read from x 300.
void DrawArticlePicture(const Rect& r, int kind, DeviceContext& dc) {
    const int side = std::min(r.Width(), r.Height());
    const Rect square{r.left, r.top + (r.Height() - side) / 2, r.left + side, r.top + (r.Height() + side) / 2};
    const int x = FanArticlePictureCell(kind) * kArticleCell;
    dc.StretchBlt(square, g_bmpFanArticles, Rect{x, 0, x + kArticleCell, kArticleCell}, RasterOp::Copy);
}

}  // namespace

void CFinanceDetailDlg::DrawMerchandisePage(const Rect& content, DeviceContext& dc) {
    // Clears the click rectangles left by whichever page was drawn before, so that only this
    // page's buttons can be hit.
    clickRects_.fill(Rect{});
    // listOffset_ is also the first shown row of the salary list, so it may arrive here holding a
    // value such as 12; it is clamped to a valid article index before it indexes the article
    // arrays.
    listOffset_ = std::clamp(listOffset_, 0, kFanArticleKinds - 1);
    const bool forecast = ForecastMode();
    // The page is 25 row units high, and every band below is measured in halves of this unit.
    const int unit = content.Height() / kFinancePageUnits;
    const int w = content.Width();
    const Rect inner{content.left + w / 32, content.top + unit / 2, content.right - w / 32, content.bottom};
    const int middle = (inner.left + inner.right) / 2;
    dc.SelectFont(FontForHeight(unit));

    int bottom = inner.top;
    // Revenues are drawn in the left half and expenses in the right half, with kCardGap between
    // the two columns.
    for (const bool income : {true, false}) {
        const Rect column = income ? Rect{inner.left, inner.top, middle - kCardGap / 2, inner.bottom}
                                   : Rect{middle + kCardGap / 2, inner.top, inner.right, inner.bottom};
        FinancePageRows rows(column, unit);
        const char* title = income ? "revenues" : "expenses";
        DrawFinanceHeader(rows.Next(2), forecast ? std::string("cal. ") + title : title, dc);
        // Forecast mode shows the editable forecast figure; booked mode shows the figure on the
        // team's account.
        const int64_t amount = forecast ? ForecastMerchandise(income)
                                        : team_->account.GetFigure(income ? kIncomeMerchandise : kCostMerchandise);
        DrawFinanceValueBar(rows.Next(4), amount, kFinanceValueColour, dc);
        if (forecast) {
            const Rect bar = rows.Next(2);
            // The change button takes the middle half of its band's width.
            clickRects_[income ? kMerchandiseIncomeRect : kMerchandiseCostsRect] = DrawFinanceButton(
                Rect{bar.left + bar.Width() / 4, bar.top, bar.right - bar.Width() / 4, bar.bottom}, "change",
                kFinanceButtonColour, dc);
            // The font is selected again so that the next text does not depend on what the button
            // drawing left selected.
            dc.SelectFont(FontForHeight(unit));
        }
        // Both columns take the same number of bands (8 halves in forecast mode, 6 otherwise), so
        // the bottom of the last column drawn is also where the cards start.
        bottom = rows.Top();
    }
    FinancePageRows rows(Rect{inner.left, bottom, inner.right, inner.bottom}, unit);
    rows.Skip(1);
    // The cards take 20 halves, which is ten row units.
    DrawArticleCards(rows.Next(20), unit, dc);
    dc.SelectFont(FontForHeight(unit));
    rows.Skip(1);
    const Rect procurement = rows.Next(3);
    // The whole procurement row is clickable, including its label, not just the yes/no oval.
    clickRects_[kProcurementRect] = procurement;
    DrawFinanceLabelBar(FinanceBarPart(procurement), "procurement automated", "", dc);
    // noAutoReorder set to zero means that procurement is automated.
    const bool automated = g_manager.noAutoReorder == 0;
    const Rect oval = FinanceButtonPart(procurement);
    DrawShadedEllipse(dc, oval, Skin(automated ? kFinanceYesColour : kFinanceNoColour), true, true);
    dc.DrawText(automated ? "yes" : "no", oval, TextCentred);
    rows.Skip(1);
    // The purchase panel fills whatever height is left below the procurement row.
    DrawArticlePurchases(Rect{inner.left, rows.Top(), inner.right, inner.bottom}, unit, dc);
}

// Three cards in the first row and two in the middle of the second; each
// card is its article's name, its picture and its price, stock and sales.
void CFinanceDetailDlg::DrawArticleCards(const Rect& area, int unit, DeviceContext& dc) {
    // With a 632-pixel area and gaps of 8, each card is (632 - 16) / 3 = 205 pixels wide.
    const int cardWidth = (area.Width() - 2 * kCardGap) / kCardsInFirstRow;
    const int cardHeight = (area.Height() - kCardGap) / 2;
    const Font lineFont = FontForHeight(unit * 4 / 5);
    for (int kind = 0; kind < kFanArticleKinds; ++kind) {
        const bool firstRow = kind < kCardsInFirstRow;
        const int place = firstRow ? kind : kind - kCardsInFirstRow;
        // The second row is shifted right by half a card plus half a gap (106 pixels in the
        // example), so its two cards sit centred under the three above them.
        const int left = area.left + (firstRow ? 0 : (cardWidth + kCardGap) / 2) + place * (cardWidth + kCardGap);
        const int top = area.top + (firstRow ? 0 : cardHeight + kCardGap);
        const Rect card{left, top, left + cardWidth, top + cardHeight};
        // The whole card is the click target that chooses its article.
        clickRects_[static_cast<size_t>(kFirstArticleRect + kind)] = card;
        const Rect name{card.left, card.top, card.right, card.top + unit};
        // The name bar of the chosen article (listOffset_) is highlighted.
        FillGradientRect(name, Skin(kind == listOffset_ ? kFinanceHighlightColour : kFinanceButtonColour), false,
                         kShadeLimit, dc);
        dc.SelectFont(FontForHeight(unit));
        dc.DrawText(g_merchandiseNames[kind], name, TextCentred);
        const Rect body{card.left, name.bottom, card.right, card.bottom};
        FillGradientRect(body, Skin(kFinanceValueColour), false, kShadeLimit, dc);
        // The picture takes a square of the body's height at its left edge, inset by 2 pixels; the
        // three text lines use the width to the right of it.
        DrawArticlePicture(Rect{body.left + 2, body.top + 2, body.left + body.Height(), body.bottom - 2}, kind, dc);
        const Rect lines{body.left + body.Height() + 4, body.top, body.right - 4, body.bottom};
        const int lineHeight = lines.Height() / 3;
        // Prices are held in cents; stock and sales are plain counts.
        const std::string values[] = {FormatCents(g_manager.merchandisePrice[Kind(kind)]),
                                      std::to_string(g_manager.merchandiseStock[Kind(kind)]),
                                      std::to_string(g_manager.merchandiseSold[Kind(kind)])};
        const char* labels[] = {"price", "stock", "sold"};
        dc.SelectFont(lineFont);
        for (int i = 0; i < 3; ++i) {
            const Rect line{lines.left, lines.top + i * lineHeight, lines.right, lines.top + (i + 1) * lineHeight};
            dc.DrawText(labels[i], line, TextLeft | TextVCenter | TextSingleLine);
            dc.DrawText(values[i], line, TextRight | TextVCenter | TextSingleLine);
        }
    }
}

// Shows the article chosen by listOffset_: its price with a change button, the purchase price of a
// single article, and its stock with a buy button.
void CFinanceDetailDlg::DrawArticlePurchases(const Rect& area, int unit, DeviceContext& dc) {
    const size_t kind = Kind(listOffset_);
    FinancePageRows rows(area, unit);
    dc.SelectFont(FontForHeight(unit));
    DrawFinanceHeader(rows.Next(2), std::string("purchases / prices - ") + g_merchandiseNames[kind], dc);
    rows.Skip(1);
    Rect row = rows.Next(2);
    DrawFinanceLabelBar(FinanceBarPart(row), "price", FormatCents(g_manager.merchandisePrice[kind]), dc);
    clickRects_[kArticlePriceRect] = DrawFinanceButton(FinanceButtonPart(row), "change", kFinanceButtonColour, dc);
    dc.SelectFont(FontForHeight(unit));
    rows.Skip(1);
    DrawFinanceLabelBar(FinanceBarPart(rows.Next(2)), "purchase",
                        FormatCents(CalcMerchandisePurchasePrice(listOffset_, 1)), dc);
    rows.Skip(1);
    row = rows.Next(2);
    DrawFinanceLabelBar(FinanceBarPart(row), "in stock", std::to_string(g_manager.merchandiseStock[kind]), dc);
    clickRects_[kBuyArticlesRect] = DrawFinanceButton(FinanceButtonPart(row), "buy", kFinanceButtonColour, dc);
}

// The checks run in a fixed order: the cards, procurement, price, buying, then the forecast
// buttons. The forecast buttons' rectangles are set only in forecast mode; otherwise they keep the
// empty Rect from the page draw.
CFinanceDetailDlg::Repaint CFinanceDetailDlg::OnMerchandisePageClick(Point p) {
    for (int kind = 0; kind < kFanArticleKinds; ++kind)
        if (clickRects_[static_cast<size_t>(kFirstArticleRect + kind)].Contains(p)) {
            // Clicking the card that is already chosen changes nothing, so no repaint is asked
            // for.
            if (kind == listOffset_)
                return Repaint::kNothing;
            listOffset_ = kind;
            return Repaint::kPage;
        }
    if (clickRects_[kProcurementRect].Contains(p)) {
        // Any nonzero value counts as switched off and becomes 0; zero becomes 1.
        g_manager.noAutoReorder = g_manager.noAutoReorder ? 0 : 1;
        return Repaint::kPage;
    }
    const size_t kind = Kind(listOffset_);
    if (clickRects_[kArticlePriceRect].Contains(p)) {
        // The entry has no sign, so a negative stored price opens the entry at 0.
        auto price = static_cast<uint32_t>(std::max(g_manager.merchandisePrice[kind], 0));
        if (!EnterFinanceValue("change admission fee", price, kMostArticlePrice, kArticlePriceEntry))
            return Repaint::kNothing;
        g_manager.merchandisePrice[kind] = static_cast<int32_t>(price);
        return Repaint::kPage;
    }
    if (clickRects_[kBuyArticlesRect].Contains(p)) {
        // The count entry opens at 0 rather than at the last purchase.
        uint32_t count = 0;
        if (!EnterFinanceValue("buy merchandise products", count, kMostArticlePurchase, kArticleCountEntry))
            return Repaint::kNothing;
        // The per-article price is looked up for the whole quantity and then multiplied by it; for
        // example, 250 cents each for 7 articles gives 1750 cents.
        const int64_t cents = int64_t{CalcMerchandisePurchasePrice(listOffset_, static_cast<int32_t>(count))} * count;
        g_manager.merchandiseStock[kind] += static_cast<int32_t>(count);
        // The cost is booked in whole euros and the remainder of cents is dropped, so 1750 cents
        // books 17. A count of 0 books nothing and leaves the stock as it was.
        team_->account.Book(kCostMerchandise, static_cast<uint32_t>(cents / 100));
        return Repaint::kPage;
    }
    for (const bool income : {true, false})
        if (clickRects_[income ? kMerchandiseIncomeRect : kMerchandiseCostsRect].Contains(p)) {
            // A negative forecast opens the entry at 0; OK writes the entered value back through
            // the reference.
            auto figure = static_cast<uint32_t>(std::max(ForecastMerchandise(income), 0));
            if (!EnterFinanceValue(income ? "change calculated income" : "change calculated costs", figure,
                                   kMostForecastFigure, kForecastFigureEntry))
                return Repaint::kNothing;
            ForecastMerchandise(income) = static_cast<int32_t>(figure);
            return Repaint::kPage;
        }
    return Repaint::kNothing;
}
