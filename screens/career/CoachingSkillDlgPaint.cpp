// The coaching skill dialog paints itself in the skin's colours: the card
// of an announced skill, or the effects, candidates, use button, log and
// result boxes of a skill being played.
#include <algorithm>
#include <functional>

#include "platform/Text.h"
#include "screens/career/CoachingSkillDlg.h"
#include "screens/market/MarketColours.h"
#include "screens/market/PlayerRowTexts.h"
#include "ui/Buttons.h"
#include "ui/CoachingSkillCard.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/CoachingSkill.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr Point kCoachingSkillClosePicture{0, 0};
constexpr IconCells kSuccessIcon{{280, 120}, {160, 120}};
constexpr IconCells kFailureIcon{{280, 120}, {200, 120}};
constexpr int kCoachingSkillCellPadding = 4;
constexpr int kLogFontHeight = 16;
constexpr const char* kHeadings[CoachingSkillLayout::kColumns] = {"name", "pos", "st", "tal", "ag", "cl"};

// An effect's picture is as large as its amount against the kind's largest,
// at least a third of the row; a bright spot's fills it.
Rect EffectPicture(const Rect& row, int kind, int amount) {
    const int full = row.Height();
    const int most = SkillEffectMaxAmount(kind);
    const int side = most > 0 ? full * (most + 2 * std::clamp(amount, 0, most)) / (3 * most) : full;
    const int left = row.left + (full - side) / 2;
    const int top = row.top + (full - side) / 2;
    return {left, top, left + side, top + side};
}

Rect BesidePicture(const Rect& row) {
    return {row.left + row.Height() + kCoachingSkillCellPadding, row.top, row.right, row.bottom};
}

void DrawCoachingSkillLeft(DeviceContext& dc, const std::string& text, Rect cell) {
    cell.left += kCoachingSkillCellPadding;
    dc.DrawText(text, cell, TextLeft | TextVCenter | TextSingleLine);
}

std::string StrengthText(const CPlayer& p) {
    return p.styleTraits & CPlayer::kStrengthHidden ? "?" : Format("%d", p.GetStrengthClass());
}

}  // namespace

void CCoachingSkillDlg::OnPaint(DeviceContext& dc) {
    layout_ = IsUseMode() ? LayOutSkillUse(ClientRect()) : LayOutCoachingSkill(ClientRect());
    const int saved = dc.Save();
    DrawDialogFrame(dc, ClientRect(), layout_.titleBand, caption_);
    if (IsUseMode())
        PaintUse(dc);
    else
        PaintAnnouncement(dc);
    dc.Restore(saved);
}

void CCoachingSkillDlg::PaintAnnouncement(DeviceContext& dc) const {
    if (skill_)
        skill_->DrawCard(layout_.card, dc);
    dc.SetTextColour(Skin(kTextColour));
    dc.SelectFont(FontForHeight(layout_.line.Height() / 2));
    dc.DrawText(SkillAnnouncementText(static_cast<SkillAnnouncement>(mode_)), layout_.line, TextCentred);
    const Rect& close = layout_.close;
    dc.BitBlt(close.left, close.top, close.Width(), close.Height(), g_bmpDButtons, kCoachingSkillClosePicture.x,
              kCoachingSkillClosePicture.y, RasterOp::Copy);
}

void CCoachingSkillDlg::PaintUse(DeviceContext& dc) const {
    DrawEffects(dc);
    DrawCandidateList(dc);
    DrawUseButton(dc);
    DrawResults(dc);
    if (finished_) {
        DrawSkillUsed(dc);
    } else {
        const Rect& close = layout_.close;
        dc.BitBlt(close.left, close.top, close.Width(), close.Height(), g_bmpDButtons, kCoachingSkillClosePicture.x,
                  kCoachingSkillClosePicture.y, RasterOp::Copy);
    }
}

void CCoachingSkillDlg::SelectPaintTools(DeviceContext& dc) const {
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
}

// Onto the dialog's picture at once, with the paint tools of a whole paint.
void CCoachingSkillDlg::PaintNow(const std::function<void(DeviceContext&)>& paint) {
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    SelectPaintTools(dc);
    paint(dc);
    dc.Restore(saved);
}

// Every row and heading lays its own ground, and so does the bar.
void CCoachingSkillDlg::RepaintList() {
    PaintNow([this](DeviceContext& dc) { DrawCandidateList(dc); });
}

void CCoachingSkillDlg::PaintBackgroundUnder(DeviceContext& dc, const Rect& area) const {
    const Rect client = ClientRect();
    DrawDialogBackgroundUnder(dc, Rect{client.left, layout_.titleBand.bottom, client.right, client.bottom}, area);
}

// A pressed button has no raised edge, and the log lays no ground of its
// own: the background goes back under both first.
void CCoachingSkillDlg::PaintUseButtonPressed() {
    PaintNow([this](DeviceContext& dc) {
        PaintBackgroundUnder(dc, layout_.use);
        PaintBackgroundUnder(dc, layout_.log);
        dc.SelectFont(FontForHeight(layout_.use.Height() / 2));
        DrawPushButton(layout_.use, "use skill", Skin(kMarketPanelColour), dc, true);
        DrawLog(dc);
    });
}

// The log lays no ground of its own: the background goes back under it
// before the longer text is written. The result boxes lay theirs.
void CCoachingSkillDlg::PaintStep() {
    PaintNow([this](DeviceContext& dc) {
        PaintBackgroundUnder(dc, layout_.log);
        DrawLog(dc);
        DrawResults(dc);
    });
}

// The finishing box takes the close picture's place.
void CCoachingSkillDlg::PaintFinish() {
    PaintNow([this](DeviceContext& dc) {
        PaintBackgroundUnder(dc, layout_.close);
        DrawSkillUsed(dc);
    });
}

// One row per slot that holds a kind, then the rule of a one-player skill.
void CCoachingSkillDlg::DrawEffects(DeviceContext& dc) const {
    dc.SelectFont(FontForHeight(layout_.effects[0].Height() * 2 / 3));
    size_t row = 0;
    for (size_t slot = 0; slot < CCoachingSkill::kEffectSlots; ++slot) {
        const int kind = skill_->kinds[slot];
        if (kind == 0)
            continue;
        const Rect& r = layout_.effects[row++];
        DrawMaskedIcon(dc, EffectPicture(r, kind, skill_->amounts[slot]),
                       kind > 0 ? SkillGroupIcon(*skill_) : kSkillDownsideIcon);
        DrawCoachingSkillLeft(dc, SkillEffectText(kind, skill_->amounts[slot]), BesidePicture(r));
    }
    if (!ActsOnOnePlayer())
        return;
    // The rule has no picture; its label keeps to the effects' texts above.
    DrawCoachingSkillLeft(dc, SkillRuleText(*skill_, "effects player"), BesidePicture(layout_.effects[row]));
}

void CCoachingSkillDlg::DrawCandidateList(DeviceContext& dc) const {
    const CoachingSkillLayout& l = layout_;
    dc.SelectFont(FontForHeight(l.heads.Height() * 2 / 3));
    for (int c = 0; c < CoachingSkillLayout::kColumns; ++c) {
        const Rect head = l.Cell(c, l.heads);
        DrawCushionButton(head, "", Skin(kMarketHeaderColour), dc, kShadeLimit);
        dc.DrawText(kHeadings[c], head, TextCentred);
    }
    for (int line = 0; line < kRows; ++line) {
        const Rect& r = l.rows[static_cast<size_t>(line)];
        FillGradientRect(r, Skin(line % 2 == 0 ? kMarketEvenRowColour : kMarketOddRowColour), true, kShadeLimit, dc);
        const int entry = firstRow_ + line;
        if (!IsCandidate(entry))
            continue;
        const CPlayer& p = *candidates_[static_cast<size_t>(entry)];
        DrawCoachingSkillLeft(dc, p.GetDisplayName(false), l.Cell(0, r));
        dc.DrawText(PositionWithAlternative(p), l.Cell(1, r), TextCentred);
        dc.DrawText(StrengthText(p), l.Cell(2, r), TextCentred);
        DrawRowTalentBadge(dc, l.Cell(3, r), p.GetTalent());
        dc.DrawText(Format("%d", p.GetAge()), l.Cell(4, r), TextCentred);
        dc.DrawText(p.IsProfessional() ? Format("%d", p.contractYears) : "-", l.Cell(5, r), TextCentred);
        if (entry == selected_)
            dc.InvertRect(r);
        DrawBevelButton(l.information[static_cast<size_t>(line)], "information", Skin(kMarketPanelColour), dc, 0);
    }
    // The bar stands only beside a list longer than its rows.
    if (CandidateCount() > kRows)
        DrawListScrollBar(dc, l.scrollBar, firstRow_, CandidateCount(), kRows);
}

// "use skill" pressed once the use started; "use not possible" with the
// reason beside it; the log below.
void CCoachingSkillDlg::DrawUseButton(DeviceContext& dc) const {
    const CoachingSkillLayout& l = layout_;
    dc.SelectFont(FontForHeight(l.use.Height() / 2));
    DrawPushButton(l.use, usePossible_ ? "use skill" : "use not possible", Skin(kMarketPanelColour), dc, started_);
    if (!usePossible_) {
        FittingTenths(dc, {reason_}, l.reason.Width(), kTenthsPerPixelOfHeight * kLogFontHeight);
        dc.DrawText(reason_, l.reason, TextLeft | TextVCenter | TextSingleLine);
    }
    DrawLog(dc);
}

void CCoachingSkillDlg::DrawLog(DeviceContext& dc) const {
    dc.SelectFont(FontForHeight(kLogFontHeight));
    dc.DrawText(log_, layout_.log, TextLeft | TextWordBreak);
}

void CCoachingSkillDlg::DrawResults(DeviceContext& dc) const {
    for (size_t box = 0; box < results_.size(); ++box) {
        const Rect& r = layout_.results[box];
        DrawEdgedBox(dc, r, Skin(kMarketPanelColour), Skin(kMarketOddRowColour));
        if (results_[box] != Outcome::kNone)
            DrawMaskedIcon(dc, {r.left + 2, r.top + 2, r.right - 2, r.bottom - 2},
                           results_[box] == Outcome::kSuccess ? kSuccessIcon : kFailureIcon);
    }
}

// The finishing box writes its label itself, as large as its width allows.
void CCoachingSkillDlg::DrawSkillUsed(DeviceContext& dc) const {
    const Rect& r = layout_.finish;
    DrawBevelButton(r, "", Skin(kMarketPanelColour), dc, 0);
    FittingTenths(dc, {"skill used"}, r.Width() - 2 * kCoachingSkillCellPadding,
                  kTenthsPerPixelOfHeight * r.Height() * 2 / 5);
    dc.DrawText("skill used", r, TextCentred);
}
