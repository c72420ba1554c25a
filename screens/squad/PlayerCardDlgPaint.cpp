#include "screens/squad/PlayerCardDlg.h"
#include "screens/squad/PlayerCardSection.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"
#include "world/Player.h"

// The card paints itself in the skin's colours and pictures, every text in
// white; the sections' fonts follow their rows.

namespace {

constexpr int kTitleTenthsOfPoint = 150;
// Per pixel of a row's height: the font of the sections, of the personal
// information, whose rows are the smallest, and of the readiness. Each
// shrinks only where its text would be cut.
constexpr int kSectionTenths = 5;
constexpr int kPersonalTenths = 6;
constexpr int kReadinessTenths = 4;

}  // namespace

void CPlayerCardDlg::OnPaint(DeviceContext& dc) {
    layout_ = LayOutPlayerCard(ClientRect());
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(kWhite);
    PaintFrame(dc);
    if (player_) {
        PaintTopBand(dc);
        PaintConditionGauges(dc);
        PaintSkillValues(dc);
        PaintBottomBand(dc);
    }
    dc.Restore(saved);
}

// The background, the title band with the player's name and the OK picture.
void CPlayerCardDlg::PaintFrame(DeviceContext& dc) const {
    const PlayerCardLayout& l = layout_;
    const Rect client = ClientRect();
    DrawDialogBackground(dc, client);
    FillGradientRect(l.titleBand, g_skinColours[kTitleBandColour], false, kShadeLimit, dc);
    if (player_) {
        dc.SelectFont(CardFont(kTitleTenthsOfPoint));
        dc.DrawText(player_->GetDisplayName(true), l.titleBand, TextCentred);
    }
    dc.BitBlt(l.ok.left, l.ok.top, l.ok.Width(), l.ok.Height(), g_bmpDButtons, kOkPicture.x, kOkPicture.y,
              RasterOp::Copy);
}

// General data, special skills over nationalities, personal information.
void CPlayerCardDlg::PaintTopBand(DeviceContext& dc) const {
    const PlayerCardLayout& l = layout_;
    const CPlayer& p = *player_;
    const int unit = l.unitRow;
    const std::vector<CardLine> general = GeneralLines(p);
    PaintCardSection(dc, l.general, "general", general, SharedRows(l.page.Height(), unit, general.size(), kSectionTenths));
    const CardRows shortRows{unit, unit, kSectionTenths};
    const int skillsEnd = PaintCardSection(dc, l.skills, "skills", SpecialSkillLines(p), shortRows);
    const Rect nations{l.skills.left, skillsEnd, l.skills.right, l.skills.bottom};
    PaintCardSection(dc, nations, NationalitiesTitle(p), NationalityLines(p), shortRows);
    const std::vector<CardLine> personal = PersonalLines(p);
    PaintCardSection(dc, l.personal, "personal info", personal,
                     SharedRows(l.page.Height(), unit, personal.size(), kPersonalTenths));
}

// Domestic and international record, contract, readiness.
void CPlayerCardDlg::PaintBottomBand(DeviceContext& dc) const {
    const PlayerCardLayout& l = layout_;
    const CPlayer& p = *player_;
    const int unit = l.unitRow;
    const std::vector<CardLine> national = NationalRecordLines(p);
    PaintCardSection(dc, l.national, "national", national,
                     SharedRows(l.page.Height(), unit, national.size(), kSectionTenths));
    const std::vector<CardLine> international = InternationalRecordLines(p);
    PaintCardSection(dc, l.international, "international", international,
                     SharedRows(l.page.Height(), unit, international.size(), kSectionTenths));
    PaintCardSection(dc, l.agreement, AgreementTitle(p), AgreementLines(p), {unit, l.agreementRow, kSectionTenths});
    const CardLine readiness{"", ReadinessText(p), true};
    PaintCardSection(dc, l.readiness, "readiness for action", {readiness},
                     {unit, l.readiness.Height() - unit, kReadinessTenths});
}
