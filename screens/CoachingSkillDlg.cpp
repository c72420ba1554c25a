/*
 * Lays out and runs the dialog that announces a coaching skill. LayOutCoachingSkill splits a
 * client rectangle into the title band, a centred card, a text line under the card and a close
 * box. The dialog uses that layout both to paint and to test clicks. Open stores the skill, mode
 * and caption, then hands the dialog to the current modal runner. The runner drives OnInitDialog,
 * OnPaint and the clicks until OnOK ends the run.
 */
#include "screens/CoachingSkillDlg.h"

#include "platform/Text.h"
#include "ui/DialogFrame.h"
#include "ui/DialogUnits.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "world/CoachingSkill.h"

namespace {

constexpr int kCardMargin = 5;
constexpr Point kCardOkPicture{0, 0};
// The card is three fifths of the width and three quarters as high as it
// is wide, as the skills screen shows it; the line goes under it.
constexpr int kCardWidthFifths = 3;
constexpr int kLineHeight = 30;

}  // namespace

CoachingSkillLayout LayOutCoachingSkill(const Rect& client) {
    CoachingSkillLayout l;
    const int button = CoachingSkillLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + CoachingSkillLayout::kTitleHeight};
    l.close = {client.right - kCardMargin - button, client.bottom - kCardMargin - button, client.right - kCardMargin,
               client.bottom - kCardMargin};
    // Worked through a client of 0,0,640,400: the title band ends at 30 and the close box is
    // 585,345 to 635,395. Room is 400-30-10-30 = 330, so the card is min(384, 440) = 384 wide and
    // 288 high at 128,35. The line runs from x 5 to 580, between y 323 and 353.
    const int room = client.bottom - l.titleBand.bottom - 2 * kCardMargin - kLineHeight;
    // The card is capped both by its share of the width and by the height left, and it keeps its
    // 4:3 shape either way.
    const int width = std::min(client.Width() * kCardWidthFifths / 5, room * 4 / 3);
    const int height = width * 3 / 4;
    const int left = client.left + (client.Width() - width) / 2;
    const int top = l.titleBand.bottom + kCardMargin;
    l.card = {left, top, left + width, top + height};
    l.line = {client.left + kCardMargin, l.card.bottom, l.close.left - kCardMargin, l.card.bottom + kLineHeight};
    return l;
}

void CCoachingSkillDlg::Open(const CCoachingSkill& skill, SkillAnnouncement mode, const std::string& caption) {
    skill_ = &skill;
    mode_ = mode;
    caption_ = caption;
    // Only a pointer to the skill is kept, so the skill must outlive the run.
    CurrentModalRunner().Run(*this);
}

ModalRecord CCoachingSkillDlg::Describe() const {
    ModalRecord r;
    r.kind = "coaching skill";
    r.title = caption_;
    r.text = (skill_ ? skill_->GetName() + "\n" : std::string()) + SkillAnnouncementText(mode_);
    r.extra = static_cast<int>(mode_);
    return r;
}

void CCoachingSkillDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutCoachingSkill(ClientRect());
}

void CCoachingSkillDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.close.Contains(p))
        OnOK();
}

void CCoachingSkillDlg::OnPaint(DeviceContext& dc) {
    // Laid out again on each paint, so clicks and PaintedLayout follow the current client size.
    layout_ = LayOutCoachingSkill(ClientRect());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(g_skinColours[kTextColour]);
    const Rect client = ClientRect();
    DrawDialogTitle(dc, layout_.titleBand, caption_);
    DrawDialogBackground(dc, Rect{client.left, layout_.titleBand.bottom, client.right, client.bottom});
    if (skill_)
        skill_->DrawCard(layout_.card, dc);
    // Set again after the card, so the line is in the skin's text colour whatever drawing the card
    // selected.
    dc.SetTextColour(g_skinColours[kTextColour]);
    dc.SelectFont(FontForHeight(layout_.line.Height() / 2));
    dc.DrawText(SkillAnnouncementText(mode_), layout_.line, TextCentred);
    const Rect& close = layout_.close;
    dc.BitBlt(close.left, close.top, close.Width(), close.Height(), g_bmpDButtons, kCardOkPicture.x, kCardOkPicture.y,
              RasterOp::Copy);
    dc.Restore(saved);
}
