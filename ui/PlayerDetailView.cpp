#include <algorithm>

#include "platform/Date.h"
#include "platform/Text.h"
#include "squad/LineupSlots.h"
#include "ui/DialogFrame.h"
#include "ui/KeepTools.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/Shading.h"
#include "ui/TalentColours.h"
#include "world/Player.h"

namespace {

constexpr int kPlayerDetailViewTextTenths = 4;  // per pixel of the row's height
constexpr Colour kAbsenceColour = Rgb(200, 40, 40);
constexpr int kNoSecondNation = 256;  // second nationalities from here on name none

// Matches he is banned for, else the weeks he is out.
int AbsenceCount(const CPlayer& p) {
    const int matches = p.status & CPlayer::kInternationalBan;
    return matches != 0 ? matches : (p.status >> CPlayer::kDaysOutShift) / kDaysPerWeek + 1;
}

// A player who cannot play the next match shows how long on a red tag at
// the end of his name.
void DrawAbsence(const CPlayer& p, DeviceContext& dc, const Rect& cell) {
    const int h = cell.Height();
    const Rect tag{cell.right - h - 2, cell.top + 1, cell.right - 2, cell.bottom - 1};
    DrawEdgedBox(dc, tag, kAbsenceColour, kAbsenceColour);
    const Colour text = dc.SetTextColour(kWhite);
    dc.DrawText(Format("%d", AbsenceCount(p)), tag, TextCentred);
    dc.SetTextColour(text);
}

void DrawNations(const CPlayer& p, DeviceContext& dc, const Rect& cell) {
    const int h = cell.Height() - 4;
    Rect flag{cell.left, cell.top + 2, cell.left + h * 3 / 2, cell.bottom - 2};
    DrawNationFlag(dc, flag, p.nationality);
    if (p.secondNationality >= 0 && p.secondNationality < kNoSecondNation) {
        flag.Offset(flag.Width() + 2, 0);
        DrawNationFlag(dc, flag, p.secondNationality);
    }
}

}  // namespace

void CPlayer::DrawDetailView(const Rect& r, DeviceContext& dc, Colour textColour) {
    UpdatePlayingStrength(false);
    KeepTools keep(dc);
    const int saved = dc.Save();
    dc.SelectFont(Font::Point(g_fontFaceName, kPlayerDetailViewTextTenths * r.Height()));
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(textColour);
    const auto cell = [&](int column) { return DetailColumnRect(column, r.left, r.right, r.top, r.bottom); };
    const auto text = [&](int column, const std::string& s) {
        Rect c = cell(column);
        c.left += 2;
        dc.DrawText(s, c, TextLeft | TextVCenter | TextSingleLine);
    };
    // A figure is data the player reads whole: in a narrow cell it is
    // written smaller rather than cut.
    const auto figure = [&](int column, const std::string& s) {
        Rect c = cell(column);
        c.left += 2;
        DrawFittingText(dc, s, c, TextLeft | TextVCenter | TextSingleLine);
    };
    text(kColumnName, GetDisplayName(false));
    // The next match's competitions: between match days the day's own mask
    // still names the last one.
    if (!IsAvailable(g_userMatchMask))
        DrawAbsence(*this, dc, cell(kColumnName));
    text(kColumnPositions, PositionCodes(*this));
    figure(kColumnClass, Format("%d", GetStrengthClass()));
    figure(kColumnForm, Format("%d", GetForm()));
    figure(kColumnMotivation, Format("%d", motivation));
    figure(kColumnNumber, Format("%d", number));
    figure(kColumnStrength, ShownStrength(*this));
    DrawSpecialSkills(*this, dc, cell(kColumnSkills));
    figure(kColumnHeight, Format("%.2fm", height / 100.0));
    const Rect talent = cell(kColumnTalent);
    const int side = std::min(talent.Width(), talent.Height()) - 2;
    // The stored talent has four bits, the colours five: a damaged file's
    // talent past them takes the last colour.
    DrawShadedOctagon(g_talentColours[static_cast<size_t>(std::clamp(GetTalent(), 0, kTalentCount - 1))],
                      {talent.left + 1, talent.top + 1, talent.left + 1 + side, talent.top + 1 + side}, dc);
    figure(kColumnFreshness, Format("%d", freshness));
    figure(kColumnFitness, Format("%d", fitness));
    figure(kColumnMatches, Format("%d", leagueMatches));
    figure(kColumnAge, Format("%d", GetAge()));
    figure(kColumnNationalMatches, Format("%d", nationalMatches));
    DrawNations(*this, dc, cell(kColumnNations));
    dc.Restore(saved);
}
