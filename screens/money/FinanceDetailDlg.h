#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/ModalRunner.h"
#include "platform/Window.h"

class CArena;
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
// agrees with at once; the other pages show the season's booked figures,
// or in forecast mode the forecast's, and take the prices, purchases and
// forecast figures the user enters. Whatever a page changes is changed in
// place at once.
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
    // The close picture stands this far inside the client's lower right
    // corner; the pages keep that corner free.
    static constexpr int kCloseInset = 65;
    static constexpr int kClickRectCount = 20;
    // The sponsors page's click areas.
    static constexpr int kFirstMainOfferRect = 0;
    static constexpr int kPoolAmountRect = 3;
    static constexpr int kPoolParticipantsRect = 4;
    static constexpr int kFirstArenaOfferRect = 5;
    // The spectators page's click areas.
    static constexpr int kSpectatorsAverageRect = 0;
    static constexpr int kSeasonTicketOwnersRect = 1;
    static constexpr int kBenchFeeRect = 2;
    static constexpr int kSeatFeeRect = 3;
    static constexpr int kSeasonTicketPriceRect = 4;
    // The merchandise page's: the five cards first, by kind.
    static constexpr int kFirstArticleRect = 0;
    static constexpr int kProcurementRect = 5;
    static constexpr int kArticlePriceRect = 6;
    static constexpr int kBuyArticlesRect = 7;
    static constexpr int kMerchandiseIncomeRect = 8;
    static constexpr int kMerchandiseCostsRect = 9;
    // The players salaries page's.
    static constexpr int kSalaryUpRect = 0;
    static constexpr int kSalaryDownRect = 1;
    static constexpr int kSalaryListRect = 2;
    static constexpr int kPlayerCostsRect = 3;
    static constexpr int kSalaryTrackRect = 4;
    // The employees page's: the three columns, then their buttons.
    static constexpr int kCoachColumnRect = 0;
    static constexpr int kManagerColumnRect = 1;
    static constexpr int kKeeperCoachColumnRect = 2;
    static constexpr int kCoachButtonRect = 3;
    static constexpr int kManagerButtonRect = 4;
    static constexpr int kKeeperCoachButtonRect = 5;
    static constexpr int kEmployeeCostsRect = 6;
    // The youth and the amateur division pages'.
    static constexpr int kDivisionButtonRect = 0;
    static constexpr int kDivisionListRect = 1;
    static constexpr int kDivisionUpRect = 2;
    static constexpr int kDivisionDownRect = 3;
    static constexpr int kDivisionTrackRect = 4;
    // The division lists' player rows, below their heading.
    static constexpr int kYouthListPlayerRows = 14;
    static constexpr int kAmateurListPlayerRows = 19;
    // The balance pages' and the media page's.
    static constexpr int kBalanceIncomeRect = 0;
    static constexpr int kBalanceCostsRect = 1;
    static constexpr int kOwnTvIncomeRect = 0;
    // The stadium page's: the drawing of the planned arena, the pad that
    // adds a line of blocks on each side, the two kinds of block changes.
    static constexpr int kCalcCostsRect = 0;
    static constexpr int kArenaDrawingRect = 1;
    static constexpr int kNewTopRowRect = 2;
    static constexpr int kNewBottomRowRect = 3;
    static constexpr int kNewLeftColumnRect = 4;
    static constexpr int kNewRightColumnRect = 5;
    static constexpr int kMorePlacesRect = 6;
    static constexpr int kToSeatsRect = 7;
    static constexpr int kImproveRect = 8;
    static constexpr int kCancelProjectRect = 9;
    static constexpr int kStartProjectRect = 10;
    // The stadium page's kinds of block change, kept in the list offset.
    static constexpr int kMorePlaces = 0;
    static constexpr int kToSeats = 1;
    // The salary list's rows, its heading the first.
    static constexpr int kSalaryListRows = 13;
    static constexpr int kSalaryPlayerRows = kSalaryListRows - 1;
    // The most the entries of the pages take.
    static constexpr uint32_t kMostFee = 60000;            // cents
    static constexpr uint32_t kMostArticlePrice = 99000;   // cents
    static constexpr uint32_t kMostArticlePurchase = 9999;
    static constexpr uint32_t kMostForecastFigure = 99999999;

    // A main sponsor's offer; the negotiation keeps its state between clicks.
    struct MainSponsorOffer {
        std::unique_ptr<CContractOfferDlg> negotiation;
        int sponsorIndex = -1;
        Bitmap logo;  // empty when the sponsor has none or it cannot be read
    };

    CFinanceDetailDlg();
    ~CFinanceDetailDlg() override;

    // True when closed with OK; the callers only repaint afterwards.
    bool Open(CTeam* team, const CLeague* league, CNation* nation, const int* page);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    // The wheel scrolls the list of the players salaries page and of the
    // youth and amateur division pages; the right
    // button on it shows the player's card.
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;
    void OnRButtonDown(unsigned flags, Point p) override;
    // Over the drawing of the stadium page opened from the screens the
    // pointer becomes a pointing hand.
    void OnMouseMove(unsigned flags, Point p) override;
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
    // The first shown row of the salary list, the selected kind of fan
    // article, or the stadium page's kind of block change.
    int ListOffset() const { return listOffset_; }
    // The stadium page's plan: the working copy of the club's arena, null
    // on other pages, and what the changes made on it cost.
    const CArena* ArenaCopy() const { return arenaCopy_.get(); }
    uint32_t StadiumValue() const { return stadiumValue_; }
    bool CursorShown() const { return cursorShown_; }

    // The salary list alone, as the wheel and the arrows draw it again;
    // public for the tests, which record what it draws.
    void DrawSalaryList(const Rect& list, DeviceContext& dc);
    void DrawYouthList(const Rect& list, DeviceContext& dc);
    void DrawAmateurList(const Rect& list, DeviceContext& dc);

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

    // What a click on a page asks to be drawn again.
    enum class Repaint { kNothing, kPage, kList };
    void RepaintAfterClick(Repaint what);
    // The players salaries and the division pages, whose list the wheel scrolls.
    bool HasScrollingList() const;
    void DrawPage(const Rect& content, DeviceContext& dc);

    // The spectators page.
    void DrawSpectatorsPage(const Rect& content, DeviceContext& dc);
    Repaint OnSpectatorsPageClick(Point p);
    bool FeesLocked() const;
    // The merchandise page.
    void DrawMerchandisePage(const Rect& content, DeviceContext& dc);
    void DrawArticleCards(const Rect& area, int unit, DeviceContext& dc);
    void DrawArticlePurchases(const Rect& area, int unit, DeviceContext& dc);
    Repaint OnMerchandisePageClick(Point p);
    // The players salaries page.
    void DrawPlayerSalariesPage(const Rect& content, DeviceContext& dc);
    Repaint OnSalariesPageClick(Point p);
    // The employees page.
    void DrawEmployeesPage(const Rect& content, DeviceContext& dc);
    void DrawCoachColumn(const Rect& column, int unit, DeviceContext& dc);
    void DrawManagerColumn(const Rect& column, int unit, DeviceContext& dc);
    void DrawKeeperCoachColumn(const Rect& column, int unit, DeviceContext& dc);
    Repaint OnEmployeesPageClick(Point p);
    // The youth and the amateur division pages.
    void DrawYouthPage(const Rect& content, DeviceContext& dc);
    void DrawAmateurPage(const Rect& content, DeviceContext& dc);
    // The button and the list with its arrows and track below the figures,
    // from top down.
    void PlaceDivisionList(const Rect& area, int unit, const std::string& button, DeviceContext& dc);
    Repaint OnDivisionPageClick(Point p);
    void DrawDivisionList(DeviceContext& dc);
    // The club's credit limit, what a subsidy or a forecast figure may be at most.
    uint32_t CreditLimit() const;
    // The transfer and the miscellaneous balance pages, and the media page.
    void DrawTransferBalancePage(const Rect& content, DeviceContext& dc);
    void DrawMiscBalancePage(const Rect& content, DeviceContext& dc);
    void DrawBalancePage(const Rect& content, DeviceContext& dc);
    Repaint OnBalancePageClick(Point p);
    void DrawMediaPage(const Rect& content, DeviceContext& dc);
    Repaint OnMediaPageClick(Point p);
    // The stadium page.
    void DrawStadiumPage(const Rect& content, DeviceContext& dc);
    void DrawArenaPlanner(const Rect& area, int unit, DeviceContext& dc);
    void DrawExtensionColumn(const Rect& column, int unit, DeviceContext& dc);
    Repaint OnStadiumPageClick(Point p);
    bool AddPlannedLine(int side);
    void StartProject();
    void DropProject();

    int page_ = kSponsorsPage;
    CTeam* team_ = nullptr;
    const CLeague* league_ = nullptr;
    CNation* nation_ = nullptr;
    Rect closeRect_;
    std::array<Rect, kClickRectCount> clickRects_{};
    int listOffset_ = 0;
    std::vector<MainSponsorOffer> mainSponsorOffers_;
    std::vector<std::unique_ptr<CContractOfferDlg>> arenaSponsorOffers_;
    Bitmap mainSponsorLogo_;
    std::unique_ptr<CArena> arenaCopy_;
    uint32_t stadiumValue_ = 0;
    bool cursorShown_ = false;
};
