/*
 * Runs the career dialog either as the overview of the manager's past stations or as the page for
 * founding his own club. Open resets the selection and scrolling, builds the overview or sets up
 * the page, and hands the dialog to the current modal runner. On the page, an OK is followed by
 * founding the club. Clicks and wheel steps are routed by mode. In the overview, a click picks a
 * line from the list it hits, and the scroll bar, the arrows and the wheel all move a list through
 * ScrollListTo, which bounds the position.
 */
#include "screens/career/CareerDlg.h"

#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/DialogUnits.h"
#include "world/Manager.h"
#include "world/World.h"

namespace {

constexpr const char* kListNames[CareerOverview::kLists] = {"clubs", "national teams"};

// The last scroll position of a list of lineCount + 1 lines; below 0 while
// every line fits.
int LastScroll(int lineCount) { return lineCount - (CareerOverviewLayout::kShownLines - 1); }

}  // namespace

bool CCareerDlg::Open(int mode) {
    mode_ = mode;
    selectedList_ = 0;
    selectedLine_ = 0;
    scroll_ = {};
    if (mode_ == kOverview)
        overview_ = CareerOverview(g_manager, g_manager.world ? g_manager.world->startYear : CWorld::kDefaultStartYear);
    else
        SetUpPage();
    const bool ok = CurrentModalRunner().Run(*this);
    // On the page, Open's result is whether founding succeeded, not just whether OK was pressed.
    if (mode_ == kOwnClub && ok)
        return Found();
    return ok;
}

const char* CCareerDlg::Title() const { return mode_ == kOverview ? "career overview" : "create own club"; }

std::string CCareerDlg::LineText(int list, int line) const {
    const CareerOverview::Line l = overview_.LineAt(list, line);
    return Format("%d", l.year) + " " + l.name;
}

ModalRecord CCareerDlg::Describe() const {
    ModalRecord r;
    r.kind = "career";
    r.title = Title();
    r.extra = mode_;
    if (mode_ != kOverview)
        return r;
    for (int list = 0; list < CareerOverview::kLists; ++list) {
        r.text += std::string(list > 0 ? "\n" : "") + kListNames[list];
        // LineCount is the last line's index, so each list is told with its final line, the
        // station held now.
        for (int line = 0; line <= overview_.LineCount(list); ++line)
            r.text += "\n" + LineText(list, line);
    }
    return r;
}

void CCareerDlg::Accept(const ModalAnswer&) {}

void CCareerDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    // Both layouts are computed whatever the mode.
    overviewLayout_ = LayOutCareerOverview(ClientRect());
    pageLayout_ = LayOutOwnClubPage(ClientRect());
}

void CCareerDlg::OnLButtonDown(unsigned, Point p) {
    // OK is tested in both modes, but cancel only on the page.
    if (CareerOkButton(ClientRect()).Contains(p))
        return OnOK();
    if (mode_ == kOwnClub && CareerCancelButton(ClientRect()).Contains(p))
        return OnCancel();
    if (mode_ == kOverview)
        ClickOverview(p);
    else
        ClickPage(p);
}

void CCareerDlg::ClickOverview(Point p) {
    const CareerOverviewLayout& l = overviewLayout_;
    for (int list = 0; list < CareerOverview::kLists; ++list)
        if (l.lists[static_cast<size_t>(list)].area.Contains(p)) {
            const Rect& area = l.lists[static_cast<size_t>(list)].area;
            // The click height picks a shown row, and the scroll position is added to it. With a
            // height of 200 and 10 rows, a click 45 pixels down gives row 2 plus the scroll.
            const int line = (p.y - area.top) * kShownLines / area.Height() + Scroll(list);
            if (line <= overview_.LineCount(list) && (list != selectedList_ || line != selectedLine_)) {
                selectedList_ = list;
                selectedLine_ = line;
                Invalidate();
            }
            // A click inside a list's area is consumed even when it selects nothing new, so it
            // never reaches the list's controls below.
            return;
        }
    for (int list = 0; list < CareerOverview::kLists; ++list)
        if (ClickList(list, p))
            return;
}

// The scroll bar, the up and the down arrow of a list; true when one of
// them acted.
bool CCareerDlg::ClickList(int list, Point p) {
    const CareerOverviewLayout::List& l = overviewLayout_.lists[static_cast<size_t>(list)];
    const int lineCount = overview_.LineCount(list);
    const int scroll = Scroll(list);
    if (lineCount > kShownLines - 1 && l.bar.Contains(p) && l.bar.Height() > 0)
        return ScrollListTo(list, (p.y - l.bar.top) * (lineCount - (kShownLines - 2)) / l.bar.Height());
    if (l.up.Contains(p) && scroll > 0)
        return ScrollListTo(list, scroll - 1);
    if (l.down.Contains(p) && scroll < LastScroll(lineCount))
        return ScrollListTo(list, scroll + 1);
    return false;
}

bool CCareerDlg::ScrollListTo(int list, int position) {
    if (position < 0 || position > LastScroll(overview_.LineCount(list)))
        return false;
    scroll_[static_cast<size_t>(list)] = position;
    Invalidate();
    return true;
}

void CCareerDlg::OnMouseWheel(unsigned, int delta, Point screenPoint) {
    const Point p = ScreenToClient(screenPoint);
    // A positive delta (wheel turned away) scrolls up. Integer division drops any partial notch,
    // so a delta below kWheelDelta moves nothing.
    const int steps = -(delta / kWheelDelta);
    if (mode_ == kOwnClub) {
        if (pageLayout_.poolList.Contains(p))
            ScrollPoolTo(poolScroll_ + steps);
        return;
    }
    for (int list = 0; list < CareerOverview::kLists; ++list) {
        const CareerOverviewLayout::List& l = overviewLayout_.lists[static_cast<size_t>(list)];
        if (l.area.Contains(p)) {
            ScrollListTo(list, Scroll(list) + steps);
            return;
        }
    }
}
