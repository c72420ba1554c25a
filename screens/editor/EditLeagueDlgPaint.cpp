// The league editor's map: the nation map with its grid, the other leagues
// of the same level framed on it and the league's own area shown inverted;
// a click moves the area's nearer edges.
#include <algorithm>
#include <optional>

#include "editor/EditContext.h"
#include "screens/editor/EditLeagueDlg.h"
#include "screens/editor/LeagueMap.h"
#include "ui/CrestBitmap.h"
#include "ui/DialogFrame.h"
#include "ui/EditorFrame.h"
#include "ui/IntegerExchange.h"
#include "ui/PaintSettings.h"
#include "world/League.h"

namespace {

constexpr Colour kOtherLeagueColour = Rgb(128, 0, 0);
constexpr int kExtraFrameHeights = 7;  // an inner frame wherever the height is a multiple of it
constexpr int kNameTenthsDivisor = 3;  // the name's size: (width + height) / 3 tenths of a point

// A stored area may hold any numbers; drawn, it reaches at most one map's
// width beyond each side, which also keeps the name's font in measure.
Rect OnLeagueMap(const Rect& area) {
    const auto bounded = [](int v) { return std::clamp(v, -kLeagueMapUnits, 2 * kLeagueMapUnits); };
    Rect r{bounded(area.left), bounded(area.top), bounded(area.right), bounded(area.bottom)};
    r.Offset(g_editMapRect.left, g_editMapRect.top);
    return r;
}

Rect LeagueAreaOf(const CLeague& league) {
    return {league.areaLeft, league.areaTop, league.areaRight, league.areaBottom};
}

// The outline, then an inner frame wherever the shrinking rectangle's
// height is a multiple of seven; the name centred in it.
void DrawOtherLeague(DeviceContext& dc, const CLeague& league) {
    const Rect area = OnLeagueMap(LeagueAreaOf(league));
    dc.FrameRect(area, Brush::Solid(kOtherLeagueColour));
    for (Rect r = area;;) {
        r.Inflate(-1, -1);
        if (r.Width() < 1 || r.Height() < 1)
            break;
        if (r.Height() % kExtraFrameHeights == 0)
            dc.FrameRect(r, Brush::Solid(kOtherLeagueColour));
    }
    // A long name in a narrow area is written smaller.
    FittingTenths(dc, {league.name}, area.Width(), (area.Width() + area.Height()) / kNameTenthsDivisor);
    dc.DrawText(league.name, area, TextCentred);
}

}  // namespace

void CEditLeagueDlg::LoadMap() { mapSize_ = LoadCrestBitmap(NationMapFile(g_editNationNumber), map_); }

void CEditLeagueDlg::OnPaint(DeviceContext& dc) {
    PlaceControls();
    PaintEditorFrame(dc, ClientRect(), "edit league");
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    controls_.Paint(dc);
    DrawMap(dc);
    dc.Restore(saved);
}

// Nothing of the map reaches beyond its rectangle, whatever the areas hold.
void CEditLeagueDlg::DrawMap(DeviceContext& dc) {
    const int saved = dc.Save();
    dc.SetClipRect(g_editMapRect);
    dc.SetStretchMode(StretchMode::Filtered);
    dc.StretchBlt(g_editMapRect, map_, Rect{0, 0, mapSize_.width, mapSize_.height}, RasterOp::Copy);
    DrawGrid(dc);
    framed_.clear();
    if (g_editShowOtherLeagues)
        DrawOtherLeagues(dc);
    dc.InvertRect(OnLeagueMap(values.area));
    dc.Restore(saved);
}

void CEditLeagueDlg::DrawGrid(DeviceContext& dc) const {
    const int n = g_editMapGrid;
    if (n <= 0)
        return;
    const Rect& m = g_editMapRect;
    dc.SelectPen(Pen::Dotted(kBlack));
    for (int i = 1; i < n; ++i) {
        const int x = m.left + i * (m.Width() / n), y = m.top + i * (m.Height() / n);
        dc.MoveTo(x, m.top);
        dc.LineTo(x, m.bottom);
        dc.MoveTo(m.left, y);
        dc.LineTo(m.right, y);
    }
}

// The nation's other leagues of the level the level field holds now.
void CEditLeagueDlg::DrawOtherLeagues(DeviceContext& dc) {
    const std::optional<int> level = ParseInteger(level_.GetText());
    if (!g_editLeagueList || !level)
        return;
    for (const auto& other : *g_editLeagueList) {
        if (!other || other.get() == league_ || other->division != *level)
            continue;
        DrawOtherLeague(dc, *other);
        framed_.push_back(other.get());
    }
}

bool CEditLeagueDlg::ClickMap(Point p) {
    if (!g_editMapRect.Contains(p))
        return false;
    values.area = AreaAfterMapClick(values.area, {p.x - g_editMapRect.left, p.y - g_editMapRect.top});
    return true;
}
