#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "career/NationalCoachJob.h"
#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/career/JobOfferLayout.h"

class CTeam;

// The clubs or national teams that want the manager, the first three of
// the list, each row with the figures of its offer; the selected one's
// card below. Its button reacts to the selected offer: "negotiate" books
// job talks with a club on a day the meeting date dialog gives (for the
// next season while he has a club), "accept" takes a national team at
// once for the salary it offers. The close picture lets all offers go.
//
//     CJobOfferDlg dlg;
//     dlg.Open(offers, national);
//
// A runner without a window is told the shown offers; its choice selects
// that row and reacts to it, a plain answer to none.
class CJobOfferDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{600, 300};
    static constexpr int kShownOffers = JobOfferLayout::kRows;
    static_assert(kShownOffers == kNationalOffersShown);

    // Nothing for an empty list; true when he reacted to an offer.
    bool Open(const std::vector<CTeam*>& offers, bool national);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;

    void AcceptClubOffer();
    void AcceptNationalTeamOffer();

    const char* Title() const;
    // What follows "status:": his present post of the mode.
    std::string StatusText() const;
    int ShownOffers() const;
    // The team of a shown row; null past them.
    CTeam* Offer(int row) const;
    const std::array<uint32_t, kShownOffers>& Salaries() const { return salaries_; }
    bool National() const { return national_; }
    const JobOfferLayout& PaintedLayout() const { return layout_; }

    int selectedRow = 0;

private:
    void AcceptSelected();
    // The texts of a row's columns.
    std::vector<std::string> RowTexts(int row) const;
    void DrawRows(DeviceContext& dc) const;
    void SelectRowFont(DeviceContext& dc) const;
    void DrawFooter(DeviceContext& dc) const;

    std::vector<CTeam*> offers_;
    bool national_ = false;
    std::array<uint32_t, kShownOffers> salaries_{};
    JobOfferLayout layout_;
};
