// The sponsors page of the club finances dialog: the main sponsor, the pool
// of small sponsors and the arena's agency, and while a contract is empty
// the offers of those who would take it.
#include <algorithm>

#include "finance/SponsorOffers.h"
#include "platform/PlayerMessages.h"
#include "platform/Random.h"
#include "screens/shell/ChangeValueDlg.h"
#include "screens/market/ContractOfferDlg.h"
#include "screens/money/FinanceDetailDlg.h"
#include "ui/Buttons.h"
#include "ui/CrestBitmap.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/PicturedNumbers.h"
#include "ui/Shading.h"
#include "ui/SkinColourRoles.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Sponsor.h"
#include "world/Team.h"

namespace {

constexpr const char* kSponsorLogoFolder = "Sponsoren\\";
constexpr int kUnitsPerPage = 25;
constexpr int kTitleColour = 1;
constexpr int kFinanceSponsorsTextPadding = 4;
// The negotiation's patience in per mille: agencies are the more patient.
constexpr int kLeastMainSponsorFactor = 80;
constexpr int kLeastArenaSponsorFactor = 120;
constexpr uint32_t kMostPoolParticipants = 250;
constexpr int kChampionshipBonusStepPercent = 5;

std::string FinanceSponsorsEuros(int64_t amount) { return std::to_string(amount) + " \x80"; }

std::string FinanceSponsorsYears(int64_t years) { return std::to_string(years) + " year(s)"; }

// Bands of the page, one under the other from a top edge down.
class Bands {
public:
    Bands(const Rect& column, int top) : column_(column), top_(top) {}
    Rect Next(int height) {
        const Rect r{column_.left, top_, column_.right, top_ + height};
        top_ = r.bottom;
        return r;
    }
    void Skip(int height) { top_ += height; }
    int Top() const { return top_; }

private:
    Rect column_;
    int top_;
};

void DrawHeading(const Rect& r, const std::string& text, DeviceContext& dc) {
    FillGradientRectHorz(r, Skin(kHeadingColour), false, kShadeLimit, dc);
    dc.DrawText(text, r, TextCentred);
}

Rect Padded(const Rect& r) {
    return {r.left + kFinanceSponsorsTextPadding, r.top, r.right - kFinanceSponsorsTextPadding, r.bottom};
}

// A label on the left of the band and its value on the right.
void DrawRow(const Rect& r, const std::string& label, const std::string& value, DeviceContext& dc) {
    FillGradientRect(r, Skin(kRowColour), false, kShadeLimit, dc);
    dc.DrawText(label, Padded(r), TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText(value, Padded(r), TextRight | TextVCenter | TextSingleLine);
}

// A button over the left half of a band.
Rect DrawHalfButton(const Rect& r, const std::string& text, DeviceContext& dc) {
    const Rect half{r.left, r.top, r.left + r.Width() / 2, r.bottom};
    DrawBevelButton(half, text, Skin(kTitleColour), dc, kShadeLimit);
    return half;
}

void DrawLogo(const Rect& r, const Bitmap& logo, DeviceContext& dc) {
    dc.StretchBlt(r, logo, Rect{0, 0, logo.Width(), logo.Height()}, RasterOp::Copy);
}

// The sponsor at a pool index; none for an index out of the pool, or
// without a nation.
const CSponsor* SponsorAt(const CNation* nation, int index) {
    if (!nation || index < 0 || static_cast<size_t>(index) >= nation->sponsors.size())
        return nullptr;
    return nation->sponsors[static_cast<size_t>(index)].get();
}

Bitmap LoadSponsorLogo(const CNation* nation, int index) {
    Bitmap logo;
    const CSponsor* sponsor = SponsorAt(nation, index);
    if (sponsor && !sponsor->logoFile.empty())
        LoadBitmapFromFile(kSponsorLogoFolder + sponsor->logoFile, logo);
    return logo;
}

std::unique_ptr<CContractOfferDlg> Negotiation(const SponsorOffer& offer) {
    auto negotiation = std::make_unique<CContractOfferDlg>();
    negotiation->title = offer.name;
    negotiation->terms = offer.terms;
    negotiation->interest = offer.interest;
    return negotiation;
}

std::string MainOfferText(const CContractOfferDlg& offer) {
    if (!offer.running)
        return "negotiation failed";
    const ContractRecord c = ContractOfFields(offer.terms);
    return "offer " + offer.title + " : basic sum: " + FinanceSponsorsEuros(c.amount) + ", bonus spectators " +
           FinanceSponsorsEuros(c.targetBonus) + ", bonus int. cup " + FinanceSponsorsEuros(c.continentalOrTitleBonus) +
           ", bonus nat. cup " + FinanceSponsorsEuros(c.nationalCupOrPointBonus) + ", " + FinanceSponsorsYears(c.term);
}

// The number the user enters for a value of the pool, at most `most`;
// false when he cancels or enters no number.
// The pool's yearly amount is entered in money down to its hundreds, the
// participants as a plain count.
bool EnterPoolValue(const std::string& caption, uint32_t& value, uint32_t most, bool money) {
    CChangeValueDlg dlg;
    dlg.caption = caption;
    // OK gives at most the maximum, so the entry opens on no value it would not give back.
    dlg.value = std::min(value, most);
    dlg.maximum = most;
    const bool entered = money ? dlg.Open(0, 5, 2, true, false) : dlg.Open(0, 3, 0, false, false);
    if (entered)
        value = dlg.value;
    return entered;
}

}  // namespace

// An account without contracts (a club that is not professional) could not
// keep what the user agreed on, so nobody offers it one.
void CFinanceDetailDlg::PrepareSponsorsPage() {
    const CFinance& account = team_->account;
    if (account.FigureCount() < kProfessionalFigureCount)
        return;
    if (account.GetContract(kContractMainSponsor).term > 0) {
        mainSponsorLogo_ = LoadSponsorLogo(nation_, account.GetMainSponsorIndex());
    } else {
        for (const SponsorOffer& offer :
             MakeMainSponsorOffers(*team_, *league_, *nation_, g_manager.averageHomeSpectators))
            mainSponsorOffers_.push_back({Negotiation(offer), offer.sponsorIndex,
                                          LoadSponsorLogo(nation_, offer.sponsorIndex)});
    }
    if (account.GetContract(kContractArenaSponsor).term == 0)
        for (const SponsorOffer& offer : MakeArenaSponsorOffers(*team_, *league_))
            arenaSponsorOffers_.push_back(Negotiation(offer));
}

// The left column ends three eighths of the width short of the right edge;
// the right column takes the rest but a thirty-second at each side.
void CFinanceDetailDlg::DrawSponsorsPage(const Rect& content, DeviceContext& dc) {
    std::fill(clickRects_.begin(), clickRects_.end(), Rect{});
    const int unit = content.Height() / kUnitsPerPage;
    const int w = content.Width();
    const Rect left{content.left + w / 32, content.top + unit, content.right - 3 * w / 8, content.bottom};
    const Rect right{left.right + content.Height() / 32, content.top + unit, content.right - w / 32, content.bottom};
    dc.SelectFont(FontForHeight(unit));
    if (team_->account.GetContract(kContractMainSponsor).term > 0)
        DrawMainSponsor(left, unit, dc);
    else
        DrawMainSponsorOffers(left, unit, dc);
    DrawPoolOfSponsors(right, unit, dc);
}

void CFinanceDetailDlg::DrawMainSponsor(const Rect& column, int unit, DeviceContext& dc) const {
    const CFinance& account = team_->account;
    const ContractRecord c = account.GetContract(kContractMainSponsor);
    const int index = account.GetMainSponsorIndex();
    std::string heading = "main sponsor is ";
    if (const CSponsor* sponsor = SponsorAt(nation_, index))
        heading += sponsor->name;
    Bands bands(column, column.top);
    DrawHeading(bands.Next(3 * unit / 2), heading, dc);
    if (!mainSponsorLogo_.IsEmpty())
        DrawLogo(bands.Next(4 * unit), mainSponsorLogo_, dc);
    const auto moneyRow = [&](const std::string& label, uint32_t amount) {
        bands.Skip(unit / 4);
        DrawRow(bands.Next(unit), label, FinanceSponsorsEuros(amount), dc);
        DrawMoneyNotes(static_cast<int>(amount), bands.Next(3 * unit / 2), dc);
    };
    moneyRow("basic sum", c.amount);
    moneyRow("bonus spectators average more then " + std::to_string(c.target * 100), c.targetBonus);
    moneyRow("continental cup bonus per round", c.continentalOrTitleBonus);
    moneyRow("cup bonus p. r.", c.nationalCupOrPointBonus);
    bands.Skip(unit / 4);
    const int titleBonus = (int{c.firstFlag} * 2 + int{c.secondFlag}) * kChampionshipBonusStepPercent;
    DrawRow(bands.Next(unit), "bonus for championship/promotion", std::to_string(titleBonus) + " %", dc);
    bands.Skip(unit / 4);
    DrawRow(bands.Next(unit), "term of the contract", std::to_string(c.term) + " years", dc);
}

// Each offer is its sponsor's logo over the row, and the terms below it.
void CFinanceDetailDlg::DrawMainSponsorOffers(const Rect& column, int unit, DeviceContext& dc) {
    Bands bands(column, column.top);
    DrawHeading(bands.Next(3 * unit / 2), "no sponsor contract", dc);
    for (size_t i = 0; i < mainSponsorOffers_.size(); ++i) {
        const MainSponsorOffer& offer = mainSponsorOffers_[i];
        bands.Skip(unit / 4);
        const Rect row = bands.Next(5 * unit);
        clickRects_[kFirstMainOfferRect + i] = row;
        DrawLogo(row, offer.logo, dc);
        const Rect text = bands.Next(5 * unit / 2);
        FillGradientRect(text, Skin(kRowColour), false, kShadeLimit, dc);
        dc.SelectFont(FontForHeight(unit));
        dc.DrawText(MainOfferText(*offer.negotiation), Padded(text), TextCenter | TextWordBreak);
    }
}

void CFinanceDetailDlg::DrawPoolOfSponsors(const Rect& column, int unit, DeviceContext& dc) {
    const SponsorPool pool = team_->account.GetSponsorPool();
    Bands bands(column, column.top);
    DrawHeading(bands.Next(3 * unit / 2), "pool of sponsors", dc);
    bands.Skip(unit / 4);
    DrawRow(bands.Next(unit), "yearly amount", FinanceSponsorsEuros(pool.yearlyAmount), dc);
    // Each button stands on a band of its own below its row: over the row's
    // left half it would cover the row's label.
    clickRects_[kPoolAmountRect] = DrawHalfButton(bands.Next(unit), "change amount", dc);
    dc.SelectFont(FontForHeight(unit));
    bands.Skip(unit / 4);
    int64_t participants = pool.participants;
    if (ForecastMode()) {
        participants = g_manager.forecastPoolParticipants;
        DrawRow(bands.Next(unit), "supposed participants", std::to_string(participants), dc);
        clickRects_[kPoolParticipantsRect] = DrawHalfButton(bands.Next(unit), "change number", dc);
        dc.SelectFont(FontForHeight(unit));
    } else {
        DrawRow(bands.Next(unit), "participants", std::to_string(participants), dc);
    }
    bands.Skip(unit / 4);
    DrawRow(bands.Next(unit), "Total", FinanceSponsorsEuros(participants * pool.yearlyAmount), dc);
    DrawArenaSponsor(column, bands.Top() + unit, unit, dc);
}

void CFinanceDetailDlg::DrawArenaSponsor(const Rect& column, int top, int unit, DeviceContext& dc) {
    const ContractRecord c = team_->account.GetContract(kContractArenaSponsor);
    Bands bands(column, top);
    DrawHeading(bands.Next(3 * unit / 2), "arena sponsors", dc);
    bands.Skip(unit / 4);
    if (c.term > 0) {
        DrawRow(bands.Next(unit), "agency contract term", std::to_string(c.term) + " years", dc);
        bands.Skip(unit / 4);
        DrawRow(bands.Next(unit), "amount", FinanceSponsorsEuros(c.amount), dc);
        return;
    }
    DrawRow(bands.Next(unit), "no contract", "", dc);
    for (size_t i = 0; i < arenaSponsorOffers_.size(); ++i) {
        const CContractOfferDlg& offer = *arenaSponsorOffers_[i];
        bands.Skip(unit / 2);
        const Rect button = bands.Next(3 * unit / 2);
        clickRects_[kFirstArenaOfferRect + i] = button;
        DrawBevelButton(button, offer.title, Skin(kTitleColour), dc, kShadeLimit);
        dc.SelectFont(FontForHeight(unit));
        const ContractRecord terms = ContractOfFields(offer.terms);
        DrawRow(bands.Next(unit),
                offer.running ? FinanceSponsorsEuros(terms.amount) + ", " + FinanceSponsorsYears(terms.term)
                              : std::string("negotiation failed"),
                "", dc);
    }
}

void CFinanceDetailDlg::OnSponsorsPageClick(Point p) {
    for (size_t i = 0; i < mainSponsorOffers_.size(); ++i)
        if (clickRects_[kFirstMainOfferRect + i].Contains(p))
            return NegotiateMainSponsor(i);
    CFinance& account = team_->account;
    if (clickRects_[kPoolAmountRect].Contains(p)) {
        const SponsorPool pool = account.GetSponsorPool();
        uint32_t amount = pool.yearlyAmount;
        if (EnterPoolValue("change pool of sponsors", amount, SponsorPool::kMostYearlyAmount, true)) {
            account.SetSponsorPool(pool.participants, amount);
            RepaintAfterClick(Repaint::kPage);
        }
        return;
    }
    if (ForecastMode() && clickRects_[kPoolParticipantsRect].Contains(p)) {
        // A damaged save may hold a negative count: the entry takes none below 0.
        auto participants = static_cast<uint32_t>(std::max(g_manager.forecastPoolParticipants, 0));
        if (EnterPoolValue("change supposed participants", participants, kMostPoolParticipants, false)) {
            g_manager.forecastPoolParticipants = static_cast<int32_t>(participants);
            RepaintAfterClick(Repaint::kPage);
        }
        return;
    }
    for (size_t i = 0; i < arenaSponsorOffers_.size(); ++i)
        if (clickRects_[kFirstArenaOfferRect + i].Contains(p))
            return NegotiateArenaSponsor(i);
}

// An offer the sponsor broke off stays closed; one the user left goes on
// where it stood.
void CFinanceDetailDlg::NegotiateMainSponsor(size_t i) {
    CFinance& account = team_->account;
    MainSponsorOffer& offer = mainSponsorOffers_[i];
    if (account.GetContract(kContractMainSponsor).term > 0 || !offer.negotiation->running)
        return;
    int32_t factor = kLeastMainSponsorFactor + RandBelow(kLeastMainSponsorFactor);
    int32_t kind = kSponsorOffer;
    if (offer.negotiation->Open(factor, kind)) {
        ContractRecord c = ContractOfFields(offer.negotiation->terms);
        account.SetContract(kContractMainSponsor, c);
        account.SetMainSponsorIndex(offer.sponsorIndex);
        mainSponsorLogo_ = std::move(offer.logo);
    }
    RepaintAfterClick(Repaint::kPage);
}

void CFinanceDetailDlg::NegotiateArenaSponsor(size_t i) {
    CFinance& account = team_->account;
    CContractOfferDlg& offer = *arenaSponsorOffers_[i];
    if (account.GetContract(kContractArenaSponsor).term > 0 || !offer.running)
        return;
    int32_t factor = kLeastArenaSponsorFactor + RandBelow(kLeastArenaSponsorFactor);
    int32_t kind = kArenaSponsorOffer;
    if (offer.Open(factor, kind)) {
        ContractRecord c = ContractOfFields(offer.terms);
        account.SetContract(kContractArenaSponsor, c);
    }
    RepaintAfterClick(Repaint::kPage);
}
