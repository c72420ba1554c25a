#include "screens/squad/PlayerCardSection.h"

#include <algorithm>

#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/Shading.h"
#include "ui/SkinColourRoles.h"
#include "ui/TalentColours.h"

namespace {

constexpr Colour kRedCard = Rgb(255, 32, 32);
constexpr int kFlagWidthHalves = 3;  // a flag is one and a half rows wide

// How wide the picture at the start of a line is; none has no width.
int PictureWidth(const CardLine& line, int row) {
    switch (line.mark) {
    case CardMark::kSkillPicture: return row;
    case CardMark::kFlag: return row * kFlagWidthHalves / 2;
    default: return 0;
    }
}

// The texts of a line as they must fit beside one another. A centred value
// keeps clear of its label on the left, so it needs as much room on its
// right.
std::string WidthOf(const CardLine& line) {
    if (line.label.empty() || line.value.empty())
        return line.label + line.value;
    const std::string labelled = line.label + "  " + line.value;
    return line.centred ? labelled + "  " + line.label : labelled;
}

// The card's pictures: the talent badge at the row's end, the skill's
// picture or the flag at its start, the red card in its middle.
void PaintMark(DeviceContext& dc, const CardLine& line, const Rect& row) {
    const int h = row.Height();
    switch (line.mark) {
    case CardMark::kTalentBadge:
        // Half as wide as the row is high, and as high as wide.
        DrawShadedOctagon(g_talentColours[static_cast<size_t>(line.markIndex)],
                          {row.right - h / 2, row.top + h / 4, row.right, row.top + h / 4 + h / 2}, dc);
        break;
    case CardMark::kSkillPicture:
        // The entry is the picture's column already, a goalkeeper's too.
        DrawSkillIcon(dc, {row.left, row.top, row.left + h, row.bottom}, false, line.markIndex, line.markLevel);
        break;
    case CardMark::kFlag:
        DrawNationFlag(dc, {row.left, row.top, row.left + PictureWidth(line, h), row.bottom}, line.markIndex);
        break;
    case CardMark::kRedCard: {
        const Point c = row.Center();
        const Rect card{c.x - h / 5, c.y - h * 3 / 10, c.x + h / 5, c.y + h * 3 / 10};
        dc.FillRect(card, kRedCard);
        break;
    }
    case CardMark::kNone: break;
    }
}

void PaintLine(DeviceContext& dc, const CardLine& line, const Rect& row) {
    PaintMark(dc, line, row);
    const Rect text{row.left + PictureWidth(line, row.Height()), row.top, row.right, row.bottom};
    if (line.centred) {
        if (!line.label.empty())
            dc.DrawText(line.label, text, TextLeft | TextVCenter | TextSingleLine);
        dc.DrawText(line.value, text, TextCentred);
        return;
    }
    dc.DrawText(line.label, text, TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText(line.value, text, TextRight | TextVCenter | TextSingleLine);
}

}  // namespace

Font CardFont(int tenths) { return Font::Point(g_fontFaceName, tenths); }

// The lines of a section share 17 sixtieths of the page's height, so a
// section of fewer lines gets taller rows.
CardRows SharedRows(int pageHeight, int header, size_t lines, int tenthsPerPixel) {
    const int n = std::max<int>(1, static_cast<int>(lines));
    return {header, pageHeight * 17 / 60 / n, tenthsPerPixel};
}

int PaintCardSection(DeviceContext& dc, const Rect& area, const std::string& title,
                     const std::vector<CardLine>& lines, const CardRows& rows) {
    KeepTools keep(dc);
    const Rect bar{area.left, area.top, area.right, area.top + rows.header};
    FillGradientRect(bar, g_skinColours[kBarColour], true, kShadeLimit, dc);
    dc.SelectFont(CardFont(FittingTenths(dc, {title}, bar.Width(), kTenthsPerPixelOfHeight * bar.Height())));
    dc.DrawText(title, bar, TextCentred);

    // Each line is sized on its own, so a long one does not shrink the short ones.
    Rect row{area.left, bar.bottom, area.right, bar.bottom + rows.row};
    for (const CardLine& line : lines) {
        const int width = area.Width() - PictureWidth(line, rows.row);
        dc.SelectFont(CardFont(FittingTenths(dc, {WidthOf(line)}, width, rows.tenthsPerPixel * rows.row)));
        PaintLine(dc, line, row);
        row.Offset(0, rows.row);
    }
    return row.top;
}
