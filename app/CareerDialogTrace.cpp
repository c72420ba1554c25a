/*
 * Writes the career dialog's part of a trace line. WriteCareerDialog checks the shown dialog's
 * mode and hands off to WriteOverview or WritePage, writing a dash for each part that is not
 * shown. Every element is written as its centre in screen coordinates, and an empty rectangle is
 * written as -1,-1.
 */
#include "app/CareerDialogTrace.h"

#include <vector>

#include "screens/career/CareerDlg.h"

namespace {

void WritePoints(std::ostream& out, const CCareerDlg& dlg, const std::vector<Rect>& rects) {
    for (const Rect& r : rects) {
        const Point c = r.IsEmpty() ? Point{-1, -1} : dlg.ClientToScreen(r.Center());
        out << ' ' << c.x << ',' << c.y;
    }
}

void WriteOverview(std::ostream& out, const CCareerDlg& dlg) {
    const CareerOverviewLayout& l = dlg.OverviewLayout();
    out << " career-selected " << dlg.SelectedList() << ' ' << dlg.SelectedLine();
    for (int list = 0; list < CareerOverview::kLists; ++list) {
        out << (list == CareerOverview::kClubs ? " clubs" : " nations");
        std::vector<Rect> rows;
        for (int row = 0; row < CCareerDlg::kShownLines; ++row)
            rows.push_back(dlg.Scroll(list) + row <= dlg.Overview().LineCount(list) ? l.ListRow(list, row) : Rect{});
        WritePoints(out, dlg, rows);
    }
    out << " arrows";
    WritePoints(out, dlg, {l.lists[0].up, l.lists[0].down, l.lists[1].up, l.lists[1].down});
}

void WritePage(std::ostream& out, const CCareerDlg& dlg) {
    const OwnClubPageLayout& l = dlg.PageLayout();
    // The buttons are gathered in the order the trace words list them, so their points always
    // appear in that fixed order.
    std::vector<Rect> buttons(l.generalChange.begin(), l.generalChange.end());
    buttons.push_back(l.locationChange[OwnClubPageLayout::kCityItem]);
    buttons.push_back(l.locationChange[OwnClubPageLayout::kLogoItem]);
    for (const Rect& r : {l.map, l.addName, l.deleteName, l.poolUp, l.poolDown, l.changeAmount})
        buttons.push_back(r);
    buttons.insert(buttons.end(), l.shareBars.begin(), l.shareBars.end());
    buttons.push_back(l.ok);
    buttons.push_back(l.cancel);
    out << " own-club";
    WritePoints(out, dlg, buttons);
    const OwnClubPlan& plan = dlg.Plan();
    out << " pool " << plan.namePool.size() << " selected " << dlg.SelectedPoolName() << " article " << plan.article
        << " capital " << plan.startingCapital;
}

}  // namespace

void WriteCareerDialog(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CCareerDlg*>(shown);
    // dynamic_cast gives null when no dialog is shown or a different one is. Each half writes
    // either its words or its dash, so both parts always appear.
    if (dlg && dlg->Mode() == CCareerDlg::kOverview)
        WriteOverview(out, *dlg);
    else
        out << " career-selected -";
    if (dlg && dlg->Mode() == CCareerDlg::kOwnClub)
        WritePage(out, *dlg);
    else
        out << " own-club -";
}
