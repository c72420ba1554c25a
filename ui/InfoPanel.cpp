#include "ui/InfoPanel.h"

#include <algorithm>

#include "platform/DrawingTools.h"
#include "ui/InfoPanelRows.h"
#include "ui/DialogFrame.h"
#include "ui/KeepTools.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/Shading.h"
#include "world/Team.h"

namespace {

constexpr int kInfoPanelUnitsHigh = 9;
constexpr int kPictureUnits = 5;
constexpr int kRowGradientLimit = 16;
constexpr int kFitnessIconsPerKind = 5;

struct IconRowCells {
    Point mask;
    Point pictureBase;  // the lowest kind; each higher kind lies one cell to the left
};

IconRowCells CellsOf(InfoIcons icons) {
    switch (icons) {
    case InfoIcons::kStrength: return {{120, 0}, {80, 0}};
    case InfoIcons::kSatisfaction: return {kSatisfactionMask, kGlummestFace};
    case InfoIcons::kLiquidity: return {{120, 80}, {80, 80}};
    case InfoIcons::kProspects: return {{440, 80}, {400, 80}};
    case InfoIcons::kFitness: return {{280, 0}, {240, 0}};
    case InfoIcons::kNone: break;
    }
    return {};
}

// From the row's right edge leftward, each icon a unit square.
void DrawIconRow(DeviceContext& dc, const Rect& row, const InfoPanelRow& content, int unit) {
    const IconGroup group = IconGroupOf(content.value);
    const IconRowCells cells = CellsOf(content.icons);
    const Point picture{cells.pictureBase.x - kIconCell * group.kind, cells.pictureBase.y};
    for (int i = 0; i < group.count; ++i) {
        const int right = row.right - i * unit;
        DrawMaskedIcon(dc, {right - unit, row.top, right, row.top + unit}, {cells.mask, picture});
    }
}

// Every icon half a unit left of the one before, a kind further every five,
// all of them: a squad's fitness is not cut at the row's left edge.
void DrawFitnessRow(DeviceContext& dc, const Rect& row, int count, int unit) {
    const IconRowCells cells = CellsOf(InfoIcons::kFitness);
    for (int i = 0; i < count; ++i) {
        const int right = row.right - i * (unit / 2);
        const Point picture{cells.pictureBase.x - kIconCell * (i / kFitnessIconsPerKind), cells.pictureBase.y};
        DrawMaskedIcon(dc, {right - unit, row.top, right, row.top + unit}, {cells.mask, picture});
    }
}

// "label/value": the label on the left, the value on the right; a text
// without a label and a value draws nothing. A pair too long for the row is
// written smaller, so that label and value do not run into each other.
void DrawRowText(DeviceContext& dc, const Rect& row, const std::string& text) {
    const size_t slash = text.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == text.size())
        return;
    const std::string label = text.substr(0, slash), value = text.substr(slash + 1);
    const Font cardFont = dc.CurrentFont();
    const std::string both = label + " " + value;
    if (dc.MeasureText(both).x > row.Width())
        FittingTenths(dc, {both}, row.Width(), cardFont.tenthsOfPoint);
    dc.DrawText(label, row, TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText(value, row, TextRight | TextVCenter | TextSingleLine);
    dc.SelectFont(cardFont);
}

void DrawCrest(DeviceContext& dc, const Rect& square, const CTeam& team) {
    Bitmap crest;
    const Size size = team.GetCrestBitmap(crest);
    const StretchMode old = dc.SetStretchMode(StretchMode::Filtered);
    dc.StretchBlt(square, crest, {0, 0, size.width, size.height}, RasterOp::Copy);
    dc.SetStretchMode(old);
}

// The flag at its own size in the square's middle; a square narrower than
// the flag, as a small card has, takes it smaller in its shape.
void DrawFlag(DeviceContext& dc, const Rect& square, uint16_t nationIndex) {
    const int width = std::min(square.Width(), kFlagCellWidth);
    const int height = width * kFlagCellHeight / kFlagCellWidth;
    const int left = square.left + (square.Width() - width) / 2;
    const int top = square.top + (square.Height() - height) / 2;
    DrawNationFlag(dc, {left, top, left + width, top + height}, nationIndex);
}

// Font and mode of the card's words, from the card's unit.
void SelectCardTools(DeviceContext& dc, int unit) {
    dc.SelectFont(Font::Point(g_fontFaceName, unit * kTenthsPerPixelOfHeight));
    dc.SetBackMode(BackMode::Transparent);
}

void DrawBorderAndCaption(DeviceContext& dc, const Rect& r, Colour colour, int u, InfoPanelForm form) {
    DrawShadedBorder(r, colour, u, dc);
    SelectCardTools(dc, u);
    dc.DrawText(form == InfoPanelForm::kOwnTeam ? "own team" : "team information",
                {r.left, r.top, r.right, r.top + u}, TextCentred);
}

Rect PictureOf(const Rect& r, int u) {
    return {r.left + u, r.top + u, r.left + (1 + kPictureUnits) * u, r.top + (1 + kPictureUnits) * u};
}

void DrawPicture(DeviceContext& dc, const Rect& picture, const CTeam& team, bool national, uint16_t nationIndex) {
    if (national)
        DrawFlag(dc, picture, nationIndex);
    else
        DrawCrest(dc, picture, team);
}

// Row i lies a unit lower than the one before; beside the picture it
// starts at the picture's right.
Rect InfoPanelRowOf(const Rect& r, int u, int i) {
    const int top = r.top + u + i * u;
    const int left = top >= PictureOf(r, u).bottom ? r.left + u : PictureOf(r, u).right;
    return {left, top, r.right - u, top + u};
}

void DrawRowWords(DeviceContext& dc, const Rect& row, const InfoPanelRow& content, int u) {
    DrawRowText(dc, row, content.text);
    if (content.icons == InfoIcons::kFitness)
        DrawFitnessRow(dc, row, content.value, u);
    else if (content.icons != InfoIcons::kNone)
        DrawIconRow(dc, row, content, u);
}

}  // namespace

void CTeam::DrawInfoPanel(const Rect& r, uint32_t colour, DeviceContext& dc, int infoFlag, bool national,
                          uint16_t nationIndex) const {
    const int u = r.Height() / kInfoPanelUnitsHigh;
    KeepTools keep(dc);
    const auto form = infoFlag == 0 ? InfoPanelForm::kOwnTeam : InfoPanelForm::kTeamInformation;
    DrawBorderAndCaption(dc, r, colour, u, form);
    DrawPicture(dc, PictureOf(r, u), *this, national, nationIndex);
    const InfoPanelRows rows = national ? MakeNationalInfoPanelRows(*this) : MakeInfoPanelRows(*this, form);
    for (int i = 0; i < kInfoPanelRows; ++i) {
        const Rect row = InfoPanelRowOf(r, u, i);
        FillGradientRect(row, colour, false, kRowGradientLimit, dc);
        DrawRowWords(dc, row, rows[i], u);
    }
    dc.FrameRect(r, Brush::Solid(colour));
}

void DrawInfoPanelCard(DeviceContext& dc, const Rect& r, Colour colour, const CTeam& team, InfoPanelForm form,
                       bool national, uint16_t nationIndex) {
    const int u = r.Height() / kInfoPanelUnitsHigh;
    KeepTools keep(dc);
    DrawBorderAndCaption(dc, r, colour, u, form);
    DrawPicture(dc, PictureOf(r, u), team, national, nationIndex);
    for (int i = 0; i < kInfoPanelRows; ++i)
        FillGradientRect(InfoPanelRowOf(r, u, i), colour, false, kRowGradientLimit, dc);
    dc.FrameRect(r, Brush::Solid(colour));
}

Rect InfoPanelRowsRect(const Rect& r) {
    const int u = r.Height() / kInfoPanelUnitsHigh;
    return {r.left + u, r.top + u, r.right - u, r.top + (1 + kInfoPanelRows) * u};
}

void DrawInfoPanelWords(DeviceContext& dc, const Rect& r, const InfoPanelRows& rows) {
    const int u = r.Height() / kInfoPanelUnitsHigh;
    KeepTools keep(dc);
    SelectCardTools(dc, u);
    for (int i = 0; i < kInfoPanelRows; ++i)
        DrawRowWords(dc, InfoPanelRowOf(r, u, i), rows[i], u);
}
