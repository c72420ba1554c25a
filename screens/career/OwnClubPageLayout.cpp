/*
 * Works out, from the career dialog's client rectangle, where every part of the own-club page
 * lies, and returns it as an OwnClubPageLayout that the page's painting and click code read. The
 * title band sits on top, OK and cancel come from the career dialog's shared button helpers, and
 * the room between them is split into three equal columns. A RowCursor stacks label and value rows
 * down each column. LeftPart and ChangeButton split a value row into its text cell and its
 * "change" button.
 */
#include "screens/career/OwnClubPageLayout.h"

#include <algorithm>

#include "screens/career/CareerOverviewLayout.h"

namespace {

using PageLayout = OwnClubPageLayout;

constexpr int kPageMargin = CareerOverviewLayout::kMargin;
constexpr int kPageHeadingHeight = CareerOverviewLayout::kHeadingHeight;
constexpr int kPageRowGap = 2;
constexpr int kChangeWidth = 60;
constexpr int kPoolBarWidth = CareerOverviewLayout::kBarWidth;
constexpr int kPoolButtonHeight = 26;
// Label and value rows of the left and middle columns in a twentieth of
// the content's height each; the investments' rows a third higher.
constexpr int kPageRowsPerHeight = 20;
// The share's bar takes this share in hundredths of its row, its amount the rest.
constexpr int kBarShare = 62;

// Rows of one height from a top down, one after another.
class RowCursor {
public:
    RowCursor(int left, int right, int top, int height) : left_(left), right_(right), y_(top), height_(height) {}
    // Each call hands out the band just under the last one, so the order of the calls is the order
    // on screen.
    Rect Next() {
        const Rect r{left_, y_, right_, y_ + height_};
        y_ += height_;
        return r;
    }
    int Y() const { return y_; }
    void Skip(int pixels) { y_ += pixels; }

private:
    int left_, right_, y_, height_;
};

// The text cell is inset by the row gap above and below and stops one gap short of the change
// button, which takes the row's last kChangeWidth pixels.
Rect LeftPart(const Rect& row) {
    return {row.left, row.top + kPageRowGap, row.right - kChangeWidth - kPageRowGap, row.bottom - kPageRowGap};
}
Rect ChangeButton(const Rect& row) { return {row.right - kChangeWidth, row.top + 1, row.right, row.bottom - 1}; }

}  // namespace

// Each row's edges are scaled from the list's height, so the rows meet without gaps and the last
// ends on poolList.bottom; a list 100 high gives 0-33, 33-66 and 66-100.
Rect OwnClubPageLayout::PoolRow(int row) const {
    return {poolList.left, poolList.top + poolList.Height() * row / kPoolRows, poolList.right,
            poolList.top + poolList.Height() * (row + 1) / kPoolRows};
}

OwnClubPageLayout LayOutOwnClubPage(const Rect& client) {
    PageLayout l;
    l.titleBand = {client.left, client.top, client.right, client.top + CareerOverviewLayout::kTitleHeight};
    l.ok = CareerOkButton(client);
    l.cancel = CareerCancelButton(client);
    const int top = l.titleBand.bottom + kPageMargin;
    const int bottom = l.ok.top - kPageMargin;
    // Four margins: one at each side and one between each pair of columns; a client 900 wide with
    // a margin of 10 gives (900 - 40) / 3 = 286.
    const int columnWidth = (client.Width() - 4 * kPageMargin) / 3;
    // For example, a content height of 400 gives rows of 20 pixels.
    const int rowHeight = (bottom - top) / kPageRowsPerHeight;
    const auto column = [&](int c) { return client.left + kPageMargin + c * (columnWidth + kPageMargin); };

    // General, then the pool of names.
    int left = column(0), right = left + columnWidth;
    l.headings[0] = {left, top, right, top + kPageHeadingHeight};
    RowCursor rows(left, right, l.headings[0].bottom, rowHeight);
    for (int i = 0; i < PageLayout::kGeneralItems; ++i) {
        l.generalLabels[static_cast<size_t>(i)] = rows.Next();
        const Rect value = rows.Next();
        l.generalValues[static_cast<size_t>(i)] = LeftPart(value);
        l.generalChange[static_cast<size_t>(i)] = ChangeButton(value);
    }
    rows.Skip(kPageMargin);
    l.headings[2] = {left, rows.Y(), right, rows.Y() + kPageHeadingHeight};
    const int poolTop = l.headings[2].bottom;
    // Three rows of one and a half row heights each: rows of 20 make a list 90 high.
    const int poolBottom = poolTop + PageLayout::kPoolRows * rowHeight * 3 / 2;
    l.poolList = {left, poolTop, right - kPoolBarWidth, poolBottom};
    // The up and down arrows are squares of the bar's width at the ends of the list's right strip;
    // the bar is what lies between them.
    l.poolUp = {right - kPoolBarWidth, poolTop, right, poolTop + kPoolBarWidth};
    l.poolDown = {right - kPoolBarWidth, poolBottom - kPoolBarWidth, right, poolBottom};
    l.poolBar = {right - kPoolBarWidth, l.poolUp.bottom, right, l.poolDown.top};
    const int buttonsTop = poolBottom + kPageMargin / 2;
    const int half = (columnWidth - kPageMargin) / 2;
    l.addName = {left, buttonsTop, left + half, buttonsTop + kPoolButtonHeight};
    l.deleteName = {right - half, buttonsTop, right, buttonsTop + kPoolButtonHeight};

    // The location and the map under it, as wide as the column and square.
    left = column(1);
    right = left + columnWidth;
    l.headings[1] = {left, top, right, top + kPageHeadingHeight};
    rows = RowCursor(left, right, l.headings[1].bottom, rowHeight);
    for (int i = 0; i < PageLayout::kLocationItems; ++i) {
        l.locationLabels[static_cast<size_t>(i)] = rows.Next();
        const Rect value = rows.Next();
        // Only the city and the logo file have a change button; the chosen league's value takes
        // the whole row, and DrawChange skips its empty button.
        const bool changes = i == PageLayout::kCityItem || i == PageLayout::kLogoItem;
        l.locationValues[static_cast<size_t>(i)] = changes ? LeftPart(value) : value;
        l.locationChange[static_cast<size_t>(i)] = changes ? ChangeButton(value) : Rect{};
    }
    const int mapTop = rows.Y() + kPageMargin;
    // The map is square and no wider than the column nor taller than what is left down to the
    // content's bottom, never below zero; it is then centred in the column.
    const int side = std::max(0, std::min(columnWidth, bottom - mapTop));
    const int mapLeft = left + (columnWidth - side) / 2;
    l.map = {mapLeft, mapTop, mapLeft + side, mapTop + side};

    // The investments: a label row over each share's bar and amount.
    left = column(2);
    // The last column runs to the client's right margin, so it takes up what the integer division
    // left over.
    right = client.right - kPageMargin;
    l.headings[3] = {left, top, right, top + kPageHeadingHeight};
    rows = RowCursor(left, right, l.headings[3].bottom, rowHeight * 4 / 3);
    for (int k = 0; k < OwnClubPlan::kShares; ++k) {
        l.shareLabels[static_cast<size_t>(k)] = rows.Next();
        const Rect row = rows.Next();
        const int split = row.left + row.Width() * kBarShare / 100;
        l.shareBars[static_cast<size_t>(k)] = {row.left, row.top + kPageRowGap, split, row.bottom - kPageRowGap};
        l.shareAmounts[static_cast<size_t>(k)] = {split + kPageMargin / 2, row.top, row.right, row.bottom};
    }
    rows.Skip(kPageMargin);
    l.investmentLabel = rows.Next();
    l.investmentValue = rows.Next();
    // A third row holds the change-amount button, cut to the middle half of the row's width.
    const Rect button = rows.Next();
    l.changeAmount = {button.left + button.Width() / 4, button.top + kPageRowGap, button.right - button.Width() / 4,
                      button.bottom - kPageRowGap};
    return l;
}
