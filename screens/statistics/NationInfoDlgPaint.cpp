// The nation information paints itself in the skin's colours: the two
// headings with their bars, the national box, the two lists with their
// scroll bars and the bottom box with the nation's rank and the holder of
// the last tournament of the national teams.
#include <algorithm>
#include <string>

#include "platform/Text.h"
#include "screens/statistics/NationInfoDlg.h"
#include "screens/statistics/ShownAsUsers.h"
#include "ui/DialogFrame.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"
#include "world/Vocabulary.h"
#include "world/World.h"

namespace {

constexpr int kInfoBandColour = 3;
constexpr int kInfoSelectedColour = 4;
constexpr int kInfoHeaderColour = 9;
constexpr int kInfoHighlightColour = 17;
// Font sizes are given in tenths of a point, so h × 10 selects an h-point font.
constexpr int kTenthsPerPoint = 10;
constexpr int kNoWinnerFlag = 196;  // the flag cell shown when nobody won
// Top-left of the OK picture within g_bmpDButtons.
constexpr Point kInfoOkPicture{0, 0};
// The trophies of g_bmpPics: a gold trophy; the cups of the cups list in
// gold, silver and bronze; each with its mask.
constexpr IconCells kTrophyIcon{{280, 80}, {160, 80}};
constexpr Point kCupIconMask{440, 80};
constexpr Point kFirstCupIcon{320, 80};
// Cup icons past the last kind all use that last kind's cell.
constexpr int kCupIconKinds = 3;
// The cup-view picture of g_bmpPkView that badges and the cup's row show.
constexpr Rect kCupViewCell{0, 0, 60, 40};

void Band(DeviceContext& dc, const Rect& r, int colour) { FillGradientRect(r, Skin(colour), true, kShadeLimit, dc); }

void DrawNationInfoLeft(DeviceContext& dc, const std::string& text, const Rect& cell) {
    dc.DrawText(text, cell, TextLeft | TextVCenter | TextSingleLine);
}

// Right-aligned, ending 2h before the row's right edge.
void DrawRightName(DeviceContext& dc, const std::string& text, const Rect& row, int h, bool users) {
    // The previous colour is put back so later text keeps it; the highlight colour marks clubs
    // shown as the user's.
    const Colour old = dc.SetTextColour(Skin(users ? kInfoHighlightColour : kTextColour));
    dc.DrawText(text, {row.left, row.top, row.right - 2 * h, row.bottom}, TextRight | TextVCenter | TextSingleLine);
    dc.SetTextColour(old);
}

// A 1.5h × h cell at the row's right end.
Rect RightEndCell(const Rect& row, int h) { return {row.right - 3 * h / 2, row.top, row.right, row.bottom}; }

// count trophies of h × h, the first at the centre, each next one 4h /
// count further left.
void DrawTrophies(DeviceContext& dc, int centre, const Rect& row, int h, int count) {
    // Example: count 4, h 10 puts icons at centre, −10, −20 and −30. Larger counts step by less
    // than h, so icons overlap. Zero draws nothing.
    for (int k = 0; k < count; ++k) {
        const int left = centre - k * 4 * h / count;
        DrawMaskedIcon(dc, {left, row.top, left + h, row.top + h}, kTrophyIcon);
    }
}

// The cups' pictures: gold for the first and the main cup, silver for the
// second, bronze for the rest.
IconCells CupIcon(int index, int mainIndex) {
    // Each kind shifts the cell by kIconCell. Example: mainIndex 3 makes indices 0 and 3 gold, 1
    // silver, and 2 bronze.
    const int kind = index == mainIndex ? 0 : std::min(index, kCupIconKinds - 1);
    return {kCupIconMask, {kFirstCupIcon.x + kind * kIconCell, kFirstCupIcon.y}};
}

}  // namespace

void CNationInfoDlg::SelectFont(DeviceContext& dc, int tenths) const {
    dc.SelectFont(Font::Point(g_fontFaceName, tenths));
}

void CNationInfoDlg::OnPaint(DeviceContext& dc) {
    // Recomputed on every paint, so the rects that clicks use match what was drawn.
    layout_ = LayOutNationInfo(ClientRect());
    const NationInfoLayout& l = layout_;
    const int saved = dc.Save();
    DrawDialogFrame(dc, ClientRect(), l.titleBand, Title());
    const Rect& ok = l.ok;
    dc.BitBlt(ok.left, ok.top, ok.Width(), ok.Height(), g_bmpDButtons, kInfoOkPicture.x, kInfoOkPicture.y,
              RasterOp::Copy);
    const int h = l.h;
    SelectFont(dc, h * kTenthsPerPoint);
    struct Heading {
        const char* text;
        int row;
        int inset;  // of the bar under it, in rows
    };
    // Headings sit on rows 0 and 7. The bar under the national heading is inset 4 rows from each
    // side, the international one 2.
    const Heading headings[] = {{"national competitions", 0, 4}, {"international competitions", 7, 2}};
    for (const Heading& heading : headings) {
        const Rect rows = l.Row(heading.row, l.area.left, l.area.right);
        // The text rect reaches one row lower, so the heading is centred over two rows.
        const Rect text{rows.left, rows.top, rows.right, rows.bottom + h};
        dc.DrawText(heading.text, text, TextCentred);
        DrawShadowedGradientRect(
            {l.area.left + heading.inset * h, text.bottom, l.area.right - heading.inset * h, text.bottom + h / 4},
            Skin(kInfoBandColour), kShadeLimit, true, false, false, dc);
    }
    // Everything below the headings uses half the heading's point size.
    SelectFont(dc, h * kTenthsPerPoint / 2);
    DrawNationalBox(dc);
    for (const NationInfoList* list : {&l.cups, &l.participants})
        DrawShadowFrame(list->box, h / 2, Skin(kInfoBandColour), kShadeLimit, dc);
    DrawLists(dc);
    DrawScrollBars(dc);
    DrawBottomBox(dc);
    dc.Restore(saved);
}

void CNationInfoDlg::DrawNationalBox(DeviceContext& dc) {
    const NationInfoLayout& l = layout_;
    DrawShadowFrame(l.nationalBox, l.h / 2, Skin(kInfoBandColour), kShadeLimit, dc);
    CTeam& champion = Champion();
    CTeam& cupWinner = CupWinner();
    // Stored so PaintedTrophies reports what this paint showed; this write is why the method is
    // not const.
    paintedTrophies_ = {champion.titles[kTitleChampionships], cupWinner.titles[kTitleNationalCups]};
    DrawClubRow(dc, l.BoxRow(l.nationalBox, 0), "champion", champion, paintedTrophies_[0]);
    DrawClubRow(dc, l.BoxRow(l.nationalBox, 1), "cup-winner", cupWinner, paintedTrophies_[1]);
}

void CNationInfoDlg::DrawClubRow(DeviceContext& dc, const Rect& row, const char* label, const CTeam& club,
                                 int titles) {
    const int h = layout_.h;
    Band(dc, row, kInfoBandColour);
    DrawNationInfoLeft(dc, label, row);
    // The name sits right of centre + h, and the trophies run leftward from centre, so the two do
    // not meet.
    DrawRightName(dc, club.name, {layout_.centre + h, row.top, row.right, row.bottom}, h, IsShownAsUsers(club));
    DrawTrophies(dc, layout_.centre, row, h, titles);
    const Rect badge = RightEndCell(row, h);
    // The badge's league text is drawn over the cup-view picture.
    dc.StretchBlt(badge, g_bmpPkView, kCupViewCell, RasterOp::Copy);
    dc.DrawText(LeagueBadge(club), badge, TextCentred);
}

void CNationInfoDlg::DrawLists(DeviceContext& dc) const {
    DrawCupsList(dc);
    DrawParticipantsList(dc);
}

void CNationInfoDlg::DrawCupsList(DeviceContext& dc) const {
    const int h = layout_.h;
    const NationInfoList& list = layout_.cups;
    const Rect heading = list.Row(0, h);
    Band(dc, heading, kInfoHeaderColour);
    dc.DrawText("continental cups", heading, TextCentred);
    for (int row = 1; row <= kCupRows; ++row) {
        const int k = cupsTop_ + row - 1;
        const Rect r = list.Row(row, h);
        // Highlighting follows selectedCup_ even on an empty row below the last cup.
        Band(dc, r, k == selectedCup_ ? kInfoSelectedColour : kInfoBandColour);
        const CCup* cup = CupAt(k);
        if (!cup)
            continue;
        DrawNationInfoLeft(dc, cup->name, {r.left, r.top, r.right - h, r.bottom});
        // The main cup, always the last index, gets the gold picture.
        DrawMaskedIcon(dc, {r.right - h, r.top, r.right, r.bottom}, CupIcon(k, CupCount() - 1));
    }
}

void CNationInfoDlg::DrawParticipantsList(DeviceContext& dc) const {
    const int h = layout_.h;
    const NationInfoList& list = layout_.participants;
    // Never null: listedCup_ only takes indices CupAt accepted, or 0, and CupCount is at least 1.
    const CCup& cup = *CupAt(listedCup_);
    const Rect top = list.Row(0, h);
    Band(dc, top, kInfoBandColour);
    dc.StretchBlt({top.left, top.top, top.left + 3 * h / 2, top.bottom}, g_bmpPkView, kCupViewCell, RasterOp::Copy);
    // Without a winner the row shows the picture alone, not the empty flag.
    if (!cup.ranking.empty())
        DrawWinner(dc, top, cup.ranking.front());
    const Rect heading = list.Row(1, h);
    Band(dc, heading, kInfoHeaderColour);
    dc.DrawText(ParticipantsHeading(), heading, TextCentred);
    const std::vector<std::string> names = Participants();
    // The user's club is matched by name; with no club the empty name matches no participant.
    const std::string usersClub = g_manager.HasClub() ? g_manager.club->name : std::string();
    for (int row = 2; row < 2 + kParticipantRows; ++row) {
        const Rect r = list.Row(row, h);
        Band(dc, r, kInfoBandColour);
        // Rows 0 and 1 are the winner and heading, so row 2 shows the name at participantsTop_.
        const size_t i = static_cast<size_t>(participantsTop_ + row - 2);
        if (i >= names.size())
            continue;
        DrawRightName(dc, names[i], r, h, names[i] == usersClub);
        // Each participant gets the dialog's own nation flag, since only that nation's
        // participants are listed.
        DrawNationFlag(dc, RightEndCell(r, h), nation_->nationNumber);
    }
}

// A winner's name ending 2h before the row's end and his nation's flag
// there; the empty flag cell when nobody won.
void CNationInfoDlg::DrawWinner(DeviceContext& dc, const Rect& row, const CTeam* winner) const {
    const int h = layout_.h;
    if (winner)
        DrawRightName(dc, winner->name, row, h, IsShownAsUsers(*winner));
    // A winner whose reference does not resolve to a nation also gets the empty flag cell.
    const int nation = winner ? NationNumberOf(*winner) : -1;
    DrawNationFlag(dc, RightEndCell(row, h), nation < 0 ? kNoWinnerFlag : nation);
}

void CNationInfoDlg::RepaintLists() {
    // Uses layout_ from the last paint and redraws only the list rows and the tracks. Arrows,
    // frames and headings stay as painted.
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    SelectFont(dc, layout_.h * kTenthsPerPoint / 2);
    DrawLists(dc);
    DrawTrack(dc, layout_.cups.track, cupsTop_, CupsLimit());
    DrawTrack(dc, layout_.participants.track, participantsTop_, ParticipantsLimit());
    dc.Restore(saved);
}

void CNationInfoDlg::DrawScrollBars(DeviceContext& dc) const {
    const int cell = kScrollBarCell;
    for (const NationInfoList* list : {&layout_.cups, &layout_.participants}) {
        dc.StretchBlt(list->up, g_bmpScrollBar, {kScrollUpCell.x, kScrollUpCell.y, kScrollUpCell.x + cell, cell},
                      RasterOp::Copy);
        dc.StretchBlt(list->down, g_bmpScrollBar,
                      {kScrollDownCell.x, kScrollDownCell.y, kScrollDownCell.x + cell, cell}, RasterOp::Copy);
    }
    DrawTrack(dc, layout_.cups.track, cupsTop_, CupsLimit());
    DrawTrack(dc, layout_.participants.track, participantsTop_, ParticipantsLimit());
}

void CNationInfoDlg::DrawTrack(DeviceContext& dc, const Rect& track, int top, int limit) const {
    FillGradientRectHorz(track, Skin(kInfoBandColour), true, kShadeLimit, dc);
    if (limit <= 1)
        return;
    const int h = layout_.h;
    // Top 0 puts the h-tall knob at the track's top, and limit − 1 puts it at the bottom. Example:
    // track 50, h 10, limit 3, top 1 gives y = top + 40 × 1 / 2 = top + 20. A limit of 1 or less
    // leaves only the filled track.
    const int y = track.top + (track.Height() - h) * top / (limit - 1);
    const Point c = kScrollThumbCell;
    dc.StretchBlt({track.left, y, track.right, y + h}, g_bmpScrollBar,
                  {c.x, c.y, c.x + kScrollBarCell, c.y + kScrollBarCell}, RasterOp::Copy);
}

void CNationInfoDlg::DrawBottomBox(DeviceContext& dc) const {
    const NationInfoLayout& l = layout_;
    const int h = l.h;
    DrawShadowFrame(l.bottomBox, h / 2, Skin(kInfoBandColour), kShadeLimit, dc);
    const Rect first = l.BoxRow(l.bottomBox, 0);
    // The flag takes 1.5h, and the name starts at 3h from the area's left.
    DrawNationFlag(dc, {first.left, first.top, first.left + 3 * h / 2, first.bottom}, nation_->nationNumber);
    dc.DrawText(NationName(nation_->nationNumber), {l.area.left + 3 * h, first.top, first.right, first.bottom},
                TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText(RankText(), first, TextRight | TextVCenter | TextSingleLine);
    const Rect second = l.BoxRow(l.bottomBox, 1);
    const CCup& tournament = TournamentShown();
    DrawNationInfoLeft(dc, tournament.name, second);
    const CTeam* winner = tournament.ranking.empty() ? nullptr : tournament.ranking.front();
    DrawWinner(dc, second, winner);
    // Without a winner, DrawWinner has already shown the empty flag, and no trophies are drawn.
    if (!winner)
        return;
    // A world cup winner shows its kTitleChampionships count; the other tournament's winner shows
    // its kTitleEuropeanChampionships count.
    const int counter = &tournament == &world_->worldCup ? kTitleChampionships : kTitleEuropeanChampionships;
    DrawTrophies(dc, l.centre, second, h, winner->titles[static_cast<size_t>(counter)]);
}
