#include <algorithm>
#include <array>
#include <variant>

#include "finance/FormatMoney.h"
#include "platform/Text.h"
#include "screens/match/MatchOverviewDlg.h"
#include "screens/match/MatchOverviewFigures.h"
#include "ui/BoxMeasures.h"
#include "ui/CrestBitmap.h"
#include "ui/DialogFrame.h"
#include "ui/InfoPanelRows.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/PicturedNumbers.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/Nation.h"
#include "world/Team.h"

// The dialog paints itself in the skin's colours; each half is laid out
// from its outer edge (left for the home team, right for the away team)
// towards the middle, in half rows of the layout's row unit.

namespace {

constexpr int kMatchOverviewTitleColour = 1;
constexpr int kMatchOverviewPanelColour = 12;
constexpr int kMatchOverviewShadowGrey = 40;
constexpr Colour kTravelColour = Rgb(196, 32, 32);
constexpr Colour kMatchOverviewDebtColour = Rgb(255, 196, 196);
constexpr int kTravelPenWidth = 3;
constexpr int kTownDotWidth = 6;
constexpr int kMapScale = 150;
constexpr int kMapRows = 4;
constexpr int kCardRowsHigh = 9;
constexpr int kCardRowsWide = 17;
constexpr Point kPagePicture{0, 100};

// Pictures of g_bmpPics in three kinds (the best first): their first cell
// is that of kind 0 and the kinds step back by a cell each.
struct PictureRow {
    int firstX, y, maskX;
};
constexpr PictureRow kWholeRowPictures{80, 0, 120};
constexpr PictureRow kDefencePictures{80, 40, 120};
constexpr PictureRow kOffencePictures{240, 40, 280};
constexpr PictureRow kConditionPictures{240, 0, 280};
constexpr int kPicturesPerKind = 5;
constexpr int kHalfRowPicturesPerKind = 10;
// Spectators: kinds step forward from x 320, mask at 440.
constexpr PictureRow kCrowdPictures{320, 40, 440};
// Media attention: unlit slots show the mask only.
constexpr int kMediaSlots = 7;
constexpr int kMediaMaskX = 280;
constexpr int kMediaY = 40;
// The lit slots: the first two the best picture, the next two the middle one.
constexpr std::array<int, kMediaSlots> kMediaPictureX = {240, 240, 200, 200, 160, 160, 160};

IconCells PictureOf(const PictureRow& row, int kind, bool forward = false) {
    const int x = forward ? row.firstX + kIconCell * kind : row.firstX - kIconCell * kind;
    return {{row.maskX, row.y}, {x, row.y}};
}

// A share of the half from its outer edge.
Rect FromOuterEdge(const Rect& band, int side, int numerator, int denominator) {
    const int width = band.Width() * numerator / denominator;
    return side == 0 ? Rect{band.left, band.top, band.left + width, band.bottom}
                     : Rect{band.right - width, band.top, band.right, band.bottom};
}

unsigned OuterAlign(int side) { return (side == 0 ? TextLeft : TextRight) | TextVCenter | TextSingleLine; }

void DrawLabel(DeviceContext& dc, const Rect& band, int side, int numerator, int denominator, const char* text) {
    const Rect label = FromOuterEdge(band, side, numerator, denominator);
    FillGradientRect(label, Skin(kMatchOverviewPanelColour), side == 0, kShadeLimit, dc);
    dc.SetTextColour(kBlack);
    dc.DrawText(text, label, OuterAlign(side));
}

// count pictures from the outer edge, each `side` pixels, spaced so that
// they fit in the band.
template <typename PictureOfIndex>
void DrawPictures(DeviceContext& dc, const Rect& band, int half, int count, int size, PictureOfIndex picture) {
    if (count <= 0 || size <= 0)
        return;
    const int step = count > 1 ? std::min(size, (band.Width() - size) / (count - 1)) : size;
    for (int i = 0; i < count; ++i) {
        const int offset = i * step;
        const int left = half == 0 ? band.left + offset : band.right - offset - size;
        DrawMaskedIcon(dc, {left, band.top, left + size, band.top + size}, picture(i));
    }
}

// A value shown in groups of the same kind: the last group's count of
// the kind its value reaches.
void DrawGroupedPictures(DeviceContext& dc, const Rect& band, int half, int value, int perKind, int size,
                         const PictureRow& row) {
    if (value <= 0)
        return;
    const int kind = std::min((value - 1) / perKind, 2);
    const int count = (value - 1) % perKind + 1;
    DrawPictures(dc, band, half, count, size, [&](int) { return PictureOf(row, kind); });
}

const CNation* NationOf(const CTeam& team) {
    const WorldObject o = g_manager.ResolveRef(g_manager.GetTeamRef(&team), RefLevel::kNation);
    const CNation* const* nation = std::get_if<CNation*>(&o);
    return nation ? *nation : nullptr;
}

Point TownOn(const Rect& map, const CTeam& team) {
    const int x = team.mapPosition & 0xFF, y = team.mapPosition >> 8;
    return {map.left + map.Width() * x / kMapScale, map.top + map.Height() * y / kMapScale};
}

void DrawMap(DeviceContext& dc, const Rect& square, const CNation& nation) {
    Bitmap map;
    const Size size = LoadCrestBitmap(NationMapFile(nation.nationNumber), map);
    dc.StretchBlt(square, map, {0, 0, size.width, size.height}, RasterOp::Copy);
}

// The dot a wide pen leaves on the town: a line from the town to itself
// would draw nothing, as a line leaves out its end point.
void DrawTown(DeviceContext& dc, Point town) {
    const int left = town.x - kTownDotWidth / 2, top = town.y - kTownDotWidth / 2;
    dc.FillRect({left, top, left + kTownDotWidth, top + kTownDotWidth}, kBlack);
}

}  // namespace

void CMatchOverviewDlg::Draw(const Rect& area, DeviceContext& dc) {
    layout_ = LayOutMatchOverview(area, strengthPage_);
    const MatchOverviewLayout& l = layout_;
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    FillGradientRect(l.titleBand, Skin(kMatchOverviewTitleColour), false, kShadeLimit, dc);
    dc.SelectFont(Font::Point(g_fontFaceName, kTitleTenths));
    dc.SetTextColour(Skin(kTextColour));
    dc.DrawText("match overview", l.titleBand, TextCentred);
    DrawDialogBackground(dc, {area.left, l.titleBand.bottom, area.right, area.bottom});

    const std::array<CTeam*, 2> teams = {match_->home.team, match_->away.team};
    for (int side = 0; side < 2; ++side) {
        const Rect band = l.HalfRows(l.halves[static_cast<size_t>(side)], 0, 2);
        DrawShadowedGradientRect(band, Skin(kMatchOverviewPanelColour), kMatchOverviewShadowGrey, true, false,
                                 side == 0, dc);
        dc.SelectFont(Font::Point(g_fontFaceName, 4 * l.row));
        dc.SetTextColour(kBlack);
        dc.DrawText(teams[static_cast<size_t>(side)]->name, band, TextCentred);
    }
    dc.SelectFont(Font::Point(g_fontFaceName, 2 * l.row));
    if (strengthPage_) {
        for (int side = 0; side < 2; ++side)
            DrawStrengthHalf(dc, *teams[static_cast<size_t>(side)], side);
        DrawGeneral(dc);
    } else {
        DrawMaps(dc);
        for (int side = 0; side < 2; ++side)
            DrawClubHalf(dc, *teams[static_cast<size_t>(side)], side);
        DrawQuotas(dc);
    }
    for (const auto& [button, picture] : {std::pair{l.ok, kOkPicture}, std::pair{l.cancel, kCancelPicture},
                                          std::pair{l.page, kPagePicture}})
        if (!button.IsEmpty())
            dc.BitBlt(button.left, button.top, button.Width(), button.Height(), g_bmpDButtons, picture.x, picture.y,
                      RasterOp::Copy);
    dc.Restore(saved);
}

// The formation values work the players' playing strength out afresh.
void CMatchOverviewDlg::DrawStrengthHalf(DeviceContext& dc, CTeam& team, int side) {
    const MatchOverviewLayout& l = layout_;
    const Rect half = l.halves[static_cast<size_t>(side)];
    const int row = l.row, halfRow = row / 2;

    DrawLabel(dc, l.HalfRows(half, 2, 1), side, 9, 10, "team strength");
    DrawGroupedPictures(dc, l.HalfRows(half, 3, 2), side, TeamStrengthValue(team), kPicturesPerKind, row,
                        kWholeRowPictures);

    DrawLabel(dc, l.HalfRows(half, 5, 1), side, 5, 6, "team figures");
    const struct {
        const char* label;
        int value;
        PictureRow pictures;
    } figures[] = {{"defence", FormationValue(team, false), kDefencePictures},
                   {"offence", FormationValue(team, true), kOffencePictures},
                   {"goalkeeper", GoalkeeperValue(team), kWholeRowPictures}};
    for (int i = 0; i < 3; ++i) {
        const Rect line = l.HalfRows(half, 6 + i, 1);
        const Rect label = FromOuterEdge(line, side, 1, 4);
        dc.SetTextColour(Skin(kTextColour));
        dc.DrawText(figures[i].label, label, OuterAlign(side));
        const Rect pictures = side == 0 ? Rect{label.right, line.top, line.right, line.bottom}
                                        : Rect{line.left, line.top, label.left, line.bottom};
        DrawGroupedPictures(dc, pictures, side, figures[i].value, kHalfRowPicturesPerKind, halfRow,
                            figures[i].pictures);
    }

    DrawLabel(dc, l.HalfRows(half, 9, 1), side, 3, 4, "team attitude");
    const Rect spirits = l.HalfRows(half, 10, 1);
    dc.SetTextColour(Skin(kTextColour));
    dc.DrawText("fighting spirit", spirits, OuterAlign(side));
    dc.DrawText("team spirit", spirits, OuterAlign(1 - side));
    const Rect faces = l.HalfRows(half, 11, 2);
    const int mid = (faces.left + faces.right) / 2;
    const Rect outer = side == 0 ? Rect{mid - row, faces.top, mid, faces.bottom}
                                 : Rect{mid, faces.top, mid + row, faces.bottom};
    const Rect inner = side == 0 ? Rect{mid, faces.top, mid + row, faces.bottom}
                                 : Rect{mid - row, faces.top, mid, faces.bottom};
    DrawMoodFace(dc, outer, SpiritFace(team.fightingSpirit));
    DrawMoodFace(dc, inner, SpiritFace(team.teamSpirit));

    DrawLabel(dc, l.HalfRows(half, 13, 1), side, 2, 3, "training condition");
    const int condition = TrainingConditionValue(team);
    DrawPictures(dc, l.HalfRows(half, 14, 1), side, condition, halfRow,
                 [](int i) { return PictureOf(kConditionPictures, std::min(i / kPicturesPerKind, 2)); });

    DrawLabel(dc, l.HalfRows(half, 15, 1), side, 1, 2, "coach");
    dc.SetTextColour(Skin(kTextColour));
    dc.DrawText(CoachLine(team), l.HalfRows(half, 16, 1), OuterAlign(side));
}

// Referees, spectators and prize money across the middle.
void CMatchOverviewDlg::DrawGeneral(DeviceContext& dc) const {
    const MatchOverviewLayout& l = layout_;
    const Rect middle = l.CentralBand();
    DrawLabel(dc, l.HalfRows(middle, 17, 1), 0, 1, 1, "general");
    dc.SetTextColour(Skin(kTextColour));
    const CReferee& refs = match_->referees;
    // The band is narrower than the page: a long line is written smaller.
    DrawFittingText(dc,
                    "referee " + refs.names[0] + " / " + refs.names[1] +
                        Format(" (comp. %d,tough %d)", refs.competence, refs.toughness),
                    l.HalfRows(middle, 18, 1), TextLeft | TextVCenter | TextSingleLine);

    const int spectators = static_cast<int>(match_->spectators);
    std::string crowd = Format("spectators %d", spectators);
    if (match_->spectators >= match_->home.team->arena.GetCapacity())
        crowd += " (sold out)";
    DrawFittingText(dc, crowd, l.HalfRows(middle, 19, 1), TextLeft | TextVCenter | TextSingleLine);
    const Rect band = l.HalfRows(middle, 20, 1);
    const int counts[] = {spectators / 1000, spectators % 1000 / 100, spectators % 100 / 10};
    std::vector<int> kinds;
    for (int kind = 0; kind < 3; ++kind)
        kinds.insert(kinds.end(), static_cast<size_t>(counts[kind]), kind);
    const Rect pictures{band.left, band.top, band.left + band.Width() * 3 / 4, band.bottom};
    DrawPictures(dc, pictures, 0, static_cast<int>(kinds.size()), band.Height(),
                 [&](int i) { return PictureOf(kCrowdPictures, kinds[static_cast<size_t>(i)], true); });

    if (match_->prize > 0) {
        const Rect money = l.HalfRows(middle, 21, 1);
        DrawFittingText(dc, "additional revenues " + FormatMoney(match_->prize),
                        {money.left, money.top, money.left + money.Width() / 2, money.bottom},
                        TextLeft | TextVCenter | TextSingleLine);
        DrawMoneyNotes(static_cast<int>(match_->prize),
                       {money.left + money.Width() / 2, money.top, money.right, money.bottom}, dc);
    }
}

// The maps of the clubs' nations, side by side at the middle, or one for
// both; not in a match of the national team. They set the towns.
void CMatchOverviewDlg::DrawMaps(DeviceContext& dc) {
    homeTown_ = awayTown_ = {};
    if (IsNationalTeamMatch(*match_))
        return;
    const CNation* home = NationOf(*match_->home.team);
    const CNation* away = NationOf(*match_->away.team);
    // Shown without a world, or against the no-club stand-in (the tests and
    // the screen tour do both; a game shows neither), a team finds no nation.
    if (!home || !away)
        return;
    const MatchOverviewLayout& l = layout_;
    const int side = kMapRows * l.row;
    const int centre = (l.content.left + l.content.right) / 2;
    const int top = l.HalfRows(l.content, 3, 1).top;
    Rect homeMap{centre - side, top, centre, top + side};
    Rect awayMap{centre, top, centre + side, top + side};
    if (home == away) {
        homeMap.Offset(side / 2, 0);
        awayMap = homeMap;
        DrawMap(dc, homeMap, *home);
    } else {
        DrawMap(dc, homeMap, *home);
        DrawMap(dc, awayMap, *away);
    }
    homeTown_ = TownOn(homeMap, *match_->home.team);
    awayTown_ = TownOn(awayMap, *match_->away.team);
    DrawTown(dc, homeTown_);
    DrawTown(dc, awayTown_);
}

void CMatchOverviewDlg::DrawClubHalf(DeviceContext& dc, const CTeam& team, int side) const {
    const MatchOverviewLayout& l = layout_;
    const Rect half = l.halves[static_cast<size_t>(side)];
    const bool national = IsNationalTeamMatch(*match_);
    // The map takes the inner part of the half: half its side when both
    // clubs share one at the middle; national teams have none.
    const CNation* home = NationOf(*match_->home.team);
    const int mapSide = national ? 0 : kMapRows * l.row / (home && home == NationOf(*match_->away.team) ? 2 : 1);
    // The card needs about seventeen of its nine rows' height in width.
    const Rect rows = l.HalfRows(half, 3, 10);
    Rect panel = side == 0 ? Rect{rows.left, rows.top, rows.right - mapSide - 5, rows.bottom}
                           : Rect{rows.left + mapSide + 5, rows.top, rows.right, rows.bottom};
    panel.bottom = panel.top + std::min(panel.Height(), panel.Width() * kCardRowsHigh / kCardRowsWide);
    // Both sides of his national team's match are national teams, each
    // shown with its nation's flag; shown without a world (the tests) a team
    // finds no nation, and its card shows flag 0.
    const CNation* nation = national ? NationOf(team) : nullptr;
    team.DrawInfoPanel(panel, Skin(kMatchOverviewPanelColour), dc,
                       static_cast<int>(IsUserTeam(&team) ? InfoPanelForm::kOwnTeam : InfoPanelForm::kTeamInformation),
                       national, nation ? nation->nationNumber : 0);
    dc.SelectFont(Font::Point(g_fontFaceName, 2 * l.row));

    const auto line = [&](int halfRow, const char* label, const std::string& value, Colour colour) {
        const Rect band = l.HalfRows(half, halfRow, 1);
        DrawLabel(dc, band, side, 1, 3, label);
        dc.SetTextColour(colour);
        dc.DrawText(value, FromOuterEdge(band, 1 - side, 2, 3), OuterAlign(1 - side));
    };
    const Colour text = Skin(kTextColour);
    line(14, "manager",
         national ? "--" : team.managerFirstName + " " + team.managerSurname + Format(" ( comp. %d )", team.managerCompetence),
         text);
    const int32_t balance = team.account.GetBalance();
    line(15, "cash", national ? "--" : FormatMoney(balance < 0 ? -static_cast<int64_t>(balance) : balance),
         balance < 0 && !national ? kMatchOverviewDebtColour : text);
    line(16, "team's worth", FormatMoney(team.GetTotalTransferValue(g_manager.GetInflationPermille())), text);

    const Rect media = l.HalfRows(half, 17, 1);
    DrawLabel(dc, media, side, 1, 3, "media attention");
    const Rect slots = FromOuterEdge(media, 1 - side, 2, 3);
    const int lit = team.GetMediaAttention();
    const int size = media.Height();
    for (int i = 0; i < kMediaSlots; ++i) {
        const int offset = i * size;
        const int left = side == 0 ? slots.left + offset : slots.right - offset - size;
        const Rect dst{left, media.top, left + size, media.bottom};
        const int x = kMediaPictureX[static_cast<size_t>(i)];
        if (i < lit)
            DrawMaskedIcon(dc, dst, {{kMediaMaskX, kMediaY}, {x, kMediaY}});
        else
            dc.StretchBlt(dst, g_bmpPics, {kMediaMaskX, kMediaY, kMediaMaskX + kIconCell, kMediaY + kIconCell},
                          RasterOp::And);
    }
}

void CMatchOverviewDlg::DrawQuotas(DeviceContext& dc) const {
    const MatchOverviewLayout& l = layout_;
    const Rect middle = l.Middle();
    DrawLabel(dc, l.HalfRows(middle, 18, 1), 0, 1, 1, "quotas");
    dc.SetTextColour(Skin(kTextColour));
    dc.DrawText(BettingQuotas(match_->home.team->GetStrength(), match_->away.team->GetStrength()),
                l.HalfRows(middle, 19, 1), TextCentred);
}

void CMatchOverviewDlg::DrawTravelLine(DeviceContext& dc, Point from, Point to) {
    const Pen old = dc.SelectPen(Pen::Solid(kTravelPenWidth, kTravelColour));
    dc.MoveTo(from.x, from.y);
    dc.LineTo(to.x, to.y);
    dc.SelectPen(old);
}
