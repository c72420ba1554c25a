#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "screens/money/FinanceDetailDlg.h"
#include "tests/screens/money/FinanceDialogFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/Finance.h"
#include "world/Nation.h"

// The club finances dialog of the first club of a league of six in
// `nation`: opened on a page word, clicked at its areas' centres and read
// by its painted texts and the value entries it asked for.
class FinanceDetailFixture : public FinanceDialogFixture<CFinanceDetailDlg> {
protected:
    CFinance& Account() { return Club().account; }

    // Opens the dialog on the page word, runs the steps on it and closes it.
    void Run(int page, const std::vector<std::function<void()>>& steps) {
        RunOnScreen(steps, [&] { dlg.Open(&Club(), &league, &nation, &page); });
    }
    void Click(int area) { dlg.OnLButtonDown(0, dlg.ClickRects()[static_cast<size_t>(area)].Center()); }
    bool HasArea(int area) const { return !dlg.ClickRects()[static_cast<size_t>(area)].IsEmpty(); }
    std::vector<std::string> Texts() { return PaintedTexts(dlg); }
    // The value entries asked for, by caption, with their most.
    std::vector<std::pair<std::string, int>> Entries() const {
        std::vector<std::pair<std::string, int>> entries;
        for (const ModalRecord& r : windowless.Records())
            if (r.kind == "change value")
                entries.push_back({r.title, r.extra});
        return entries;
    }

    CNation nation;
};
