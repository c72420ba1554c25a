/*
 * Runs the frame of the club finances dialog. Open stores the team, league, nation and page word,
 * prepares the page's objects, runs the modal loop and frees those objects afterwards. Each paint
 * draws the background, title and close picture, then hands the content rectangle to the current
 * page's drawer. Each left click goes first to the close picture, then to the page's handler,
 * whose Repaint answer chooses between invalidating the window and redrawing only a scrolling
 * list. clickRects_ is shared by all pages under their own indices and refilled by painting, so
 * clicks test what the last paint placed.
 */
#include "screens/money/FinanceDetailDlg.h"

#include "platform/WindowSystem.h"
#include "screens/market/ContractOfferDlg.h"
#include "world/Arena.h"
#include "world/Player.h"
#include "world/Team.h"
#include "ui/DialogFrame.h"
#include "ui/DialogUnits.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"

namespace {

// Pages start at 1, so PageTitle reads entry page - 1.
constexpr const char* kPageTitles[CFinanceDetailDlg::kPageCount] = {
    "sponsors",          "spectators",         "merchandise",      "players salaries",
    "employees",         "youth division",     "amateur division", "transfer balance",
    "balance mis. income - mis. costs",        "media",            "stadium",
};

constexpr int kCloseSize = 50;
constexpr int kContentInset = 5;
constexpr Point kFinanceDetailClosePicture{0, 0};

}  // namespace

CFinanceDetailDlg::CFinanceDetailDlg() = default;
CFinanceDetailDlg::~CFinanceDetailDlg() = default;

std::string CFinanceDetailDlg::PageTitle(int page) {
    // Page 0 and any page above 11 give an empty title; page 8 gives "transfer balance".
    if (page < kSponsorsPage || page > kPageCount)
        return "";
    return kPageTitles[page - 1];
}

Rect CFinanceDetailDlg::ClosePictureRect(const Rect& client) {
    // The picture starts 65 inside the corner and is 50 square, so it ends 15 inside the client's
    // right and bottom edges.
    return {client.right - kCloseInset, client.bottom - kCloseInset, client.right - kCloseInset + kCloseSize,
            client.bottom - kCloseInset + kCloseSize};
}

void CFinanceDetailDlg::DrawClosePicture(DeviceContext& dc, const Rect& r) {
    dc.BitBlt(r.left, r.top, r.Width(), r.Height(), g_bmpDButtons, kFinanceDetailClosePicture.x,
              kFinanceDetailClosePicture.y, RasterOp::Copy);
}

bool CFinanceDetailDlg::Open(CTeam* team, const CLeague* league, CNation* nation, const int* page) {
    team_ = team;
    league_ = league;
    nation_ = nation;
    // The pointer must be valid; its page word is copied once, including the forecast bit.
    page_ = *page;
    clickRects_.fill(Rect{});
    listOffset_ = 0;
    stadiumValue_ = 0;
    // The sponsor offers and the arena copy must exist before the loop's first paint, and
    // FreePageObjects releases them once the loop returns.
    PreparePage();
    const bool ok = CurrentModalRunner().Run(*this);
    FreePageObjects();
    return ok;
}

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
    if (PageNumber() == kStadiumPage) {
        // The stadium planner edits this copy, not team_->arena.
        arenaCopy_ = std::make_unique<CArena>();
        arenaCopy_->CopyFrom(team_->arena);
    }
}

void CFinanceDetailDlg::FreePageObjects() {
    mainSponsorOffers_.clear();
    arenaSponsorOffers_.clear();
    mainSponsorLogo_.Clear();
    arenaCopy_.reset();
    // The window below chooses its own pointer again.
    if (cursorShown_)
        CurrentWindowSystem().SetCursor(MouseCursor::kArrow);
    // Reset whether or not the cursor was shown, so a later Open starts from the arrow.
    cursorShown_ = false;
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
    // Restoring the saved state keeps the stretch mode, background mode and text colour set here
    // from outliving the paint.
    const int saved = dc.Save();
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(g_skinColours[kTextColour]);
    const Rect client = ClientRect();
    const Rect band{client.left, client.top, client.right, client.top + kTitleHeight};
    DrawDialogBackground(dc, client);
    DrawDialogTitle(dc, band, PageTitle(PageNumber()));
    // Recomputed on every paint; OnLButtonDown tests the rectangle the last paint placed.
    closeRect_ = ClosePictureRect(client);
    DrawClosePicture(dc, closeRect_);
    DrawPage(ContentRect(), dc);
    dc.Restore(saved);
}

void CFinanceDetailDlg::DrawPage(const Rect& content, DeviceContext& dc) {
    switch (PageNumber()) {
        case kSponsorsPage: return DrawSponsorsPage(content, dc);
        case kSpectatorsPage: return DrawSpectatorsPage(content, dc);
        case kMerchandisePage: return DrawMerchandisePage(content, dc);
        case kSalariesPage: return DrawPlayerSalariesPage(content, dc);
        case kEmployeesPage: return DrawEmployeesPage(content, dc);
        case kYouthPage: return DrawYouthPage(content, dc);
        case kAmateurPage: return DrawAmateurPage(content, dc);
        case kTransferBalancePage: return DrawTransferBalancePage(content, dc);
        case kMiscBalancePage: return DrawMiscBalancePage(content, dc);
        case kMediaPage: return DrawMediaPage(content, dc);
        case kStadiumPage: return DrawStadiumPage(content, dc);
        default: return;
    }
}

void CFinanceDetailDlg::OnLButtonDown(unsigned, Point p) {
    // Checked before the page's handler, so a click on the close picture never reaches a page's
    // click areas.
    if (closeRect_.Contains(p))
        return EndModal(true);
    switch (PageNumber()) {
        // The sponsors handler returns nothing and does its own redrawing; every other handler's
        // answer goes through RepaintAfterClick.
        case kSponsorsPage: return OnSponsorsPageClick(p);
        case kSpectatorsPage: return RepaintAfterClick(OnSpectatorsPageClick(p));
        case kMerchandisePage: return RepaintAfterClick(OnMerchandisePageClick(p));
        case kSalariesPage: return RepaintAfterClick(OnSalariesPageClick(p));
        case kEmployeesPage: return RepaintAfterClick(OnEmployeesPageClick(p));
        case kYouthPage:
        case kAmateurPage: return RepaintAfterClick(OnDivisionPageClick(p));
        case kTransferBalancePage:
        case kMiscBalancePage: return RepaintAfterClick(OnBalancePageClick(p));
        case kMediaPage: return RepaintAfterClick(OnMediaPageClick(p));
        case kStadiumPage: return RepaintAfterClick(OnStadiumPageClick(p));
        default: return;
    }
}

// A list drawn again alone goes straight onto the dialog's picture; the
// rest of the page stays as it was.
void CFinanceDetailDlg::RepaintAfterClick(Repaint what) {
    // A page is painted anew on the dialog's picture: painted over itself it would keep what no longer stands there.
    if (what == Repaint::kPage)
        return Invalidate();
    // A list redraw is done only on the three pages that have one; kNothing, or kList elsewhere,
    // draws nothing.
    if (what != Repaint::kList || !HasScrollingList())
        return;
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    // Salaries pass the list rectangle from the last paint; the division pages redraw without one.
    if (PageNumber() == kSalariesPage)
        DrawSalaryList(clickRects_[kSalaryListRect], dc);
    else
        DrawDivisionList(dc);
    dc.Restore(saved);
}

// A notch turned away from the user shows earlier rows.
void CFinanceDetailDlg::OnMouseWheel(unsigned, int delta, Point) {
    if (!HasScrollingList())
        return;
    // A one-notch positive delta lowers the offset by 1. A delta smaller than kWheelDelta divides
    // to 0 and does not scroll.
    listOffset_ -= delta / kWheelDelta;
    RepaintAfterClick(Repaint::kList);
}

bool CFinanceDetailDlg::HasScrollingList() const {
    const int page = PageNumber();
    return page == kSalariesPage || page == kYouthPage || page == kAmateurPage;
}

void CFinanceDetailDlg::OnRButtonDown(unsigned, Point p) {
    const Rect& list = clickRects_[kSalaryListRect];
    if (PageNumber() != kSalariesPage || !list.Contains(p) || list.Height() <= 0)
        return;
    // The heading is no player's row, whichever players the list shows.
    const int row = (p.y - list.top) * kSalaryListRows / list.Height();
    const int player = row - 1 + listOffset_;
    if (row < 1 || player >= static_cast<int>(team_->squad.size()))
        return;
    team_->squad[static_cast<size_t>(player)]->ShowCard(CPlayer::kOwnPlayerCard);
}

// Only the page opened from the screens: the forecast's plan is no more
// than an estimate.
void CFinanceDetailDlg::OnMouseMove(unsigned, Point p) {
    // Compares the whole page word, so a stadium page opened with the forecast bit (0x80 | 11)
    // never matches.
    if (page_ != kStadiumPage)
        return;
    const bool over = clickRects_[kArenaDrawingRect].Contains(p);
    // Sets the cursor only when the pointer crosses the drawing's edge, not on every move.
    if (over == cursorShown_)
        return;
    cursorShown_ = over;
    CurrentWindowSystem().SetCursor(over ? MouseCursor::kPointingHand : MouseCursor::kArrow);
}

// Closing the window ends with false; only the close picture ends with true.
void CFinanceDetailDlg::OnClose() { EndModal(false); }
