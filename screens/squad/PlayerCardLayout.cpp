#include "screens/squad/PlayerCardLayout.h"

namespace {

constexpr int kSideMargin = 5;
constexpr int kBottomMargin = 10;
constexpr int kButtonColumn = 75;  // right of the bottom band's sections
constexpr int kPlayerCardButtonInset = 10;   // of the OK picture from the corner
constexpr int kBands = 3;
constexpr int kUnitRows = 20;
constexpr int kPlayerCardGaugeColumns = 9;  // four gauges and five columns of skill values
constexpr int kSectionGap = 4;    // on either side between sections side by side
constexpr int kBandGap = 6;       // above the next band
// The longest contract has six lines.
constexpr int kAgreementLines = 6;

// Third i (0-2) of the width from left of a band, less the gap to its
// neighbours.
Rect Third(int left, int width, int top, int bottom, int i) {
    const int from = left + width * i / kBands + (i > 0 ? kSectionGap : 0);
    const int to = left + width * (i + 1) / kBands - (i < kBands - 1 ? kSectionGap : 0);
    return {from, top, to, bottom};
}

}  // namespace

PlayerCardLayout LayOutPlayerCard(const Rect& client) {
    PlayerCardLayout l;
    const int kTitle = PlayerCardLayout::kTitleHeight;
    const int kButton = PlayerCardLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + kTitle};
    l.page = {client.left + kSideMargin, client.top + kTitle + kSideMargin, client.right - kSideMargin,
              client.bottom - kBottomMargin};
    l.ok = {client.right - kPlayerCardButtonInset - kButton, client.bottom - kPlayerCardButtonInset - kButton,
            client.right - kPlayerCardButtonInset, client.bottom - kPlayerCardButtonInset};
    const Rect& r = l.page;
    const int w = r.Width(), h = r.Height();
    l.unitRow = h / kUnitRows;
    const int band1 = r.top + h / kBands, band2 = r.top + 2 * h / kBands;

    l.general = Third(r.left, w, r.top, band1 - kBandGap, 0);
    l.skills = Third(r.left, w, r.top, band1 - kBandGap, 1);
    l.personal = Third(r.left, w, r.top, band1 - kBandGap, 2);

    const int column = w / kPlayerCardGaugeColumns;
    for (int g = 0; g < PlayerCardLayout::kGaugeCount; ++g)
        l.gauges[g] = {r.left + g * column, band1, r.left + (g + 1) * column, band2 - kBandGap};
    const int middle = (band1 + band2 - kBandGap) / 2;
    for (int k = 0; k < kAttributeCount / 2; ++k) {
        const int left = r.left + (PlayerCardLayout::kGaugeCount + k) * column;
        l.skillValues[2 * k] = {left, band1, left + column, middle};
        l.skillValues[2 * k + 1] = {left, middle, left + column, band2 - kBandGap};
    }

    const int sections = w - kButtonColumn;
    l.national = Third(r.left, sections, band2, r.bottom, 0);
    l.international = Third(r.left, sections, band2, r.bottom, 1);
    const Rect contract = Third(r.left, sections, band2, r.bottom, 2);
    l.agreementRow = (contract.Height() - l.unitRow) / PlayerCardLayout::kAgreementRows;
    const int readinessTop = contract.top + l.unitRow + kAgreementLines * l.agreementRow;
    l.agreement = {contract.left, contract.top, contract.right, readinessTop};
    l.readiness = {contract.left, readinessTop, contract.right, contract.bottom};
    return l;
}
