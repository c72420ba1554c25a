#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "career/CareerOverview.h"
#include "career/OwnClubFounding.h"
#include "platform/Bitmap.h"
#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/career/CareerOverviewLayout.h"
#include "screens/career/OwnClubPageLayout.h"

// The career dialog in two modes. The career overview lists the clubs and
// the national teams the manager has led, each list ending in the station
// he holds now, and for the selected line the successes there; OK closes
// it. The page "create own club" collects what founding a club of his own
// takes (names, the home on the nation map, a crest, a pool of names for
// the first players, the capital and its split into five investments); OK
// founds the club, cancel leaves everything as it was.
//
//     CCareerDlg dlg;
//     dlg.Open(CCareerDlg::kOverview);
//     if (dlg.Open(CCareerDlg::kOwnClub)) ... the manager is at his new club
//
// A runner without a window is told the lists (or the page's title); its
// OK on the page founds the club with the page as it was set up.
class CCareerDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{520, 330};
    static constexpr int kOverview = 0;
    static constexpr int kOwnClub = 1;
    static constexpr int kShownLines = CareerOverviewLayout::kShownLines;
    static constexpr int kPoolRows = OwnClubPageLayout::kPoolRows;

    using ShareRebalancer = std::function<void(std::array<uint32_t, OwnClubPlan::kShares>&, int k, int v)>;

    // True when the dialog ended with OK; for the page, when the club was
    // also founded.
    bool Open(int mode);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    // A quick second click, on an arrow or the next line, counts as a click.
    void OnLButtonDblClk(unsigned flags, Point p) override { OnLButtonDown(flags, p); }
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;

    int Mode() const { return mode_; }
    const char* Title() const;

    // The overview.
    const CareerOverview& Overview() const { return overview_; }
    const CareerOverviewLayout& OverviewLayout() const { return overviewLayout_; }
    int SelectedList() const { return selectedList_; }
    int SelectedLine() const { return selectedLine_; }
    int Scroll(int list) const { return scroll_[static_cast<size_t>(list)]; }
    // The year and name of a list's line as shown.
    std::string LineText(int list, int line) const;

    // The page.
    OwnClubPlan& Plan() { return plan_; }
    const OwnClubPlan& Plan() const { return plan_; }
    const OwnClubPageLayout& PageLayout() const { return pageLayout_; }
    int SelectedPoolName() const { return selectedPoolName_; }
    int PoolScroll() const { return poolScroll_; }
    // What a click on an investment bar does with the shares and the share
    // it asks for; the founding rules' rebalancing unless replaced.
    ShareRebalancer rebalanceShares = RebalanceShares;

private:
    // The overview.
    void ClickOverview(Point p);
    bool ClickList(int list, Point p);
    bool ScrollListTo(int list, int position);
    void PaintOverview(DeviceContext& dc) const;
    void PaintList(DeviceContext& dc, int list) const;
    void PaintSuccesses(DeviceContext& dc) const;

    // The page.
    void SetUpPage();
    void ChooseLeague();
    void ClickPage(Point p);
    bool ClickGeneral(Point p);
    bool ClickLocation(Point p);
    bool ClickPool(Point p);
    bool ClickInvestments(Point p);
    bool ScrollPoolTo(int position);
    bool AskText(const char* caption, const char* text, std::string& value) const;
    bool Found();
    void PaintPage(DeviceContext& dc) const;
    void PaintGeneral(DeviceContext& dc) const;
    void PaintLocation(DeviceContext& dc) const;
    void PaintPool(DeviceContext& dc) const;
    void PaintInvestments(DeviceContext& dc) const;
    int PoolCount() const { return static_cast<int>(plan_.namePool.size()); }

    int mode_ = kOverview;

    CareerOverview overview_;
    CareerOverviewLayout overviewLayout_;
    int selectedList_ = 0;
    int selectedLine_ = 0;
    std::array<int, CareerOverview::kLists> scroll_{};

    OwnClubPlan plan_;
    OwnClubPageLayout pageLayout_;
    Bitmap map_;
    int selectedPoolName_ = 0;
    int poolScroll_ = 0;
};
