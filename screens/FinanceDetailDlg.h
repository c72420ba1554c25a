#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/ModalRunner.h"
#include "platform/Window.h"

class CContractOfferDlg;
class CLeague;
class CNation;
class CTeam;

// The club finances dialog: one page of the club's money for its whole
// life, chosen by the page word of whoever opens it. The year overview
// opens it on the page of a row, the season forecast with the forecast
// flag added:
//
//     int page = CFinanceDetailDlg::kSponsorsPage;
//     CFinanceDetailDlg dlg;
//     dlg.Open(club, league, nation, &page);
//
// It closes with its close picture. The sponsors page makes the offers of
// sponsors who would take an empty contract, and books the one the user
// agrees with at once.
class CFinanceDetailDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{520, 400};
    enum Page : int {
        kSponsorsPage = 1,
        kSpectatorsPage,
        kMerchandisePage,
        kSalariesPage,
        kEmployeesPage,
        kYouthPage,
        kAmateurPage,
        kTransferBalancePage,
        kMiscBalancePage,
        kMediaPage,
        kStadiumPage,
    };
    static constexpr int kPageCount = kStadiumPage;
    // Added to the page word when the season forecast opened the dialog.
    static constexpr int kForecastMode = 0x80;
    static constexpr int kPageBits = 0x7F;
    static constexpr int kTitleHeight = 30;
    static constexpr int kClickRectCount = 20;
    // The sponsors page's click areas.
    static constexpr int kFirstMainOfferRect = 0;
    static constexpr int kPoolAmountRect = 3;
    static constexpr int kPoolParticipantsRect = 4;
    static constexpr int kFirstArenaOfferRect = 5;

    // A main sponsor's offer; the negotiation keeps its state between clicks.
    struct MainSponsorOffer {
        std::unique_ptr<CContractOfferDlg> negotiation;
        int sponsorIndex = -1;
        Bitmap logo;  // empty when the sponsor has none or it cannot be read
    };

    CFinanceDetailDlg();
    ~CFinanceDetailDlg() override;

    // True when closed with OK; the callers only repaint afterwards.
    bool Open(CTeam* team, CLeague* league, CNation* nation, const int* page);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnClose() override;

    // The title of a page number; empty for none.
    static std::string PageTitle(int page);
    // The close picture in the lower right corner of a dialog's client
    // area, as the season calculation shows it too.
    static Rect ClosePictureRect(const Rect& client);
    static void DrawClosePicture(DeviceContext& dc, const Rect& r);

    // What the last paint placed and what the page holds, for the clicks
    // and the tests.
    const Rect& CloseRect() const { return closeRect_; }
    const std::array<Rect, kClickRectCount>& ClickRects() const { return clickRects_; }
    const std::vector<MainSponsorOffer>& MainSponsorOffers() const { return mainSponsorOffers_; }
    const std::vector<std::unique_ptr<CContractOfferDlg>>& ArenaSponsorOffers() const { return arenaSponsorOffers_; }

private:
    int PageNumber() const { return page_ & kPageBits; }
    bool ForecastMode() const { return (page_ & kForecastMode) != 0; }
    Rect ContentRect() const;
    void PreparePage();
    void FreePageObjects();

    // The sponsors page.
    void PrepareSponsorsPage();
    void DrawSponsorsPage(const Rect& content, DeviceContext& dc);
    void DrawMainSponsor(const Rect& column, int unit, DeviceContext& dc) const;
    void DrawMainSponsorOffers(const Rect& column, int unit, DeviceContext& dc);
    void DrawPoolOfSponsors(const Rect& column, int unit, DeviceContext& dc);
    void DrawArenaSponsor(const Rect& column, int top, int unit, DeviceContext& dc);
    void OnSponsorsPageClick(Point p);
    void NegotiateMainSponsor(size_t offer);
    void NegotiateArenaSponsor(size_t offer);

    int page_ = kSponsorsPage;
    CTeam* team_ = nullptr;
    CLeague* league_ = nullptr;
    CNation* nation_ = nullptr;
    Rect closeRect_;
    std::array<Rect, kClickRectCount> clickRects_{};
    std::vector<MainSponsorOffer> mainSponsorOffers_;
    std::vector<std::unique_ptr<CContractOfferDlg>> arenaSponsorOffers_;
    Bitmap mainSponsorLogo_;
};
