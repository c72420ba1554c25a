/*
 * Implements the club finances dialog's frame: page titles, the shared close picture, opening,
 * painting and click routing. Open stores the team, league, nation and page word and prepares the
 * page's objects. It then lets the current modal runner drive OnInitDialog, OnPaint and the clicks
 * until EndModal, and frees those objects afterwards. Only the sponsors page is prepared, drawn
 * and clicked here; other pages get the title, background and close picture.
 */
#include "screens/FinanceDetailDlg.h"

#include "screens/ContractOfferDlg.h"
#include "ui/DialogFrame.h"
#include "ui/DialogUnits.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"

namespace {

constexpr const char* kPageTitles[CFinanceDetailDlg::kPageCount] = {
    "sponsors",          "spectators",         "merchandise",      "players salaries",
    "employees",         "youth division",     "amateur division", "transfer balance",
    "balance mis. income - mis. costs",        "media",            "stadium",
};

constexpr int kCloseSize = 50;
constexpr int kCloseInset = 65;
constexpr int kContentInset = 5;
constexpr Point kClosePicture{0, 50};

}  // namespace

CFinanceDetailDlg::CFinanceDetailDlg() = default;
CFinanceDetailDlg::~CFinanceDetailDlg() = default;

// Page numbers start at 1, so the title sits at index page-1. Page 9 gives the misc. balance
// title, and 0 or 12 give an empty string.
std::string CFinanceDetailDlg::PageTitle(int page) {
    if (page < kSponsorsPage || page > kPageCount)
        return "";
    return kPageTitles[page - 1];
}

// A 50-pixel square whose top-left corner lies 65 in from the right and bottom edges, which leaves
// 15 pixels to each edge.
Rect CFinanceDetailDlg::ClosePictureRect(const Rect& client) {
    return {client.right - kCloseInset, client.bottom - kCloseInset, client.right - kCloseInset + kCloseSize,
            client.bottom - kCloseInset + kCloseSize};
}

void CFinanceDetailDlg::DrawClosePicture(DeviceContext& dc, const Rect& r) {
    dc.BitBlt(r.left, r.top, r.Width(), r.Height(), g_bmpDButtons, kClosePicture.x, kClosePicture.y,
              RasterOp::Copy);
}

// page must not be null. page_ keeps the forecast bit, which PageNumber masks off. The click areas
// are emptied so that none from an earlier opening can catch a click.
bool CFinanceDetailDlg::Open(CTeam* team, CLeague* league, CNation* nation, const int* page) {
    team_ = team;
    league_ = league;
    nation_ = nation;
    page_ = *page;
    clickRects_.fill(Rect{});
    PreparePage();
    const bool ok = CurrentModalRunner().Run(*this);
    FreePageObjects();
    return ok;
}

// extra carries the raw page word: a page word of 0x81 gives the sponsors title with extra 129.
ModalRecord CFinanceDetailDlg::Describe() const {
    ModalRecord r;
    r.kind = "club finances";
    r.title = PageTitle(PageNumber());
    r.extra = page_;
    return r;
}

void CFinanceDetailDlg::PreparePage() {
    if (PageNumber() == kSponsorsPage)
        PrepareSponsorsPage();
}

void CFinanceDetailDlg::FreePageObjects() {
    mainSponsorOffers_.clear();
    arenaSponsorOffers_.clear();
    mainSponsorLogo_.Clear();
}

void CFinanceDetailDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
}

Rect CFinanceDetailDlg::ContentRect() const {
    const Rect client = ClientRect();
    return {client.left + kContentInset, client.top + kTitleHeight, client.right - kContentInset,
            client.bottom - kContentInset};
}

void CFinanceDetailDlg::OnPaint(DeviceContext& dc) {
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(g_skinColours[kTextColour]);
    const Rect client = ClientRect();
    const Rect band{client.left, client.top, client.right, client.top + kTitleHeight};
    DrawDialogTitle(dc, band, PageTitle(PageNumber()));
    DrawDialogBackground(dc, Rect{client.left, band.bottom, client.right, client.bottom});
    // Recomputed on each paint; OnLButtonDown tests the rectangle from the last paint.
    closeRect_ = ClosePictureRect(client);
    DrawClosePicture(dc, closeRect_);
    if (PageNumber() == kSponsorsPage)
        DrawSponsorsPage(ContentRect(), dc);
    dc.Restore(saved);
}

void CFinanceDetailDlg::OnLButtonDown(unsigned, Point p) {
    if (closeRect_.Contains(p))
        return EndModal(true);
    if (PageNumber() == kSponsorsPage)
        OnSponsorsPageClick(p);
}

void CFinanceDetailDlg::OnClose() { EndModal(false); }
