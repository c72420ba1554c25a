/*
 * Shows the career dialog twice, with run-time state lent to the manager. ShowCareer installs a
 * WindowModalRunner so the dialogs run on the headless window system, and puts the previous runner
 * back at the end. The overview picture is taken while a LentCareer holds a made-up history. The
 * own-club picture is taken with a lent balance. Each dialog has Escape queued before it opens, so
 * its modal run ends after the first paint. It is then clicked and repainted directly, and its
 * surface is composed over the main window.
 */
#include "tools/tour/career/CareerShots.h"

#include <utility>

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "platform/WindowModalRunner.h"
#include "screens/career/CareerDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/CareerRows.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

constexpr int kPastClubs = 11;
constexpr int kFirstYear = 1988;
// Index 4 is the fifth station, "SV Station 5", in the seasons 1992 to 1993.
constexpr int kSelectedClub = 4;  // the station left by dismissal
constexpr int32_t kLentMoney = 1500000;

// A closed row from start to end with counts that grow with the row.
void AppendRow(std::vector<uint32_t>& rows, size_t words, int start, int end, uint32_t seed, bool dismissed) {
    const size_t first = rows.size();
    rows.resize(first + words);
    rows[first] = static_cast<uint32_t>(end) << 16 | static_cast<uint32_t>(start);
    for (size_t w = 1; w < words; ++w)
        rows[first + w] = (seed * (w + 2)) % 7 + (w + 2 >= words ? seed * 30 : 0);
    if (dismissed)
        rows[first + 1] |= kDismissedBit;
}

// What the pictures change of the manager, put back when it goes.
class LentCareer {
public:
    // The four lists are moved into the members and cleared, because a moved-from vector's
    // contents are unspecified. The lent career is then built from empty lists.
    LentCareer()
        : clubRows_(std::move(g_manager.clubCareerRows)), nationalRows_(std::move(g_manager.nationalCareerRows)),
          clubNames_(std::move(g_manager.clubCareerNames)), nationalNames_(std::move(g_manager.nationalCareerNames)) {
        CManager& m = g_manager;
        m.clubCareerRows.clear();
        m.nationalCareerRows.clear();
        m.clubCareerNames.clear();
        m.nationalCareerNames.clear();
        // Eleven closed seasons, 1988 to 1989 through 1998 to 1999, with seeds 1 to 11, so the
        // counts differ row by row.
        for (int i = 0; i < kPastClubs; ++i) {
            AppendRow(m.clubCareerRows, kClubRowWords, kFirstYear + i, kFirstYear + i + 1, static_cast<uint32_t>(i + 1),
                      i == kSelectedClub);
            m.clubCareerNames.push_back(Format("SV Station %d", i + 1));
        }
        // The current station is a single word holding only its start year, 1999, with no end. It
        // is named after the manager's club, or left blank without one.
        m.clubCareerRows.push_back(static_cast<uint32_t>(kFirstYear + kPastClubs));
        m.clubCareerNames.push_back(m.club ? m.club->name : std::string());
        // Two national stints, 1988 to 1990 and 1990 to 1992, with seeds 2 and 3.
        for (int i = 0; i < 2; ++i) {
            AppendRow(m.nationalCareerRows, kNationalRowWords, kFirstYear + 2 * i, kFirstYear + 2 * i + 2,
                      static_cast<uint32_t>(i + 2), false);
            m.nationalCareerNames.push_back(Format("National team %d", i + 1));
        }
    }
    // Moving the originals back discards the lent rows. Copies are deleted so this happens only
    // once.
    ~LentCareer() {
        g_manager.clubCareerRows = std::move(clubRows_);
        g_manager.nationalCareerRows = std::move(nationalRows_);
        g_manager.clubCareerNames = std::move(clubNames_);
        g_manager.nationalCareerNames = std::move(nationalNames_);
    }
    LentCareer(const LentCareer&) = delete;
    LentCareer& operator=(const LentCareer&) = delete;

private:
    std::vector<uint32_t> clubRows_, nationalRows_;
    std::vector<std::string> clubNames_, nationalNames_;
};

// Returns the surface after painting the dialog's current state, which includes any clicks made
// after its modal run ended.
Bitmap Repainted(CCareerDlg& dlg) {
    DeviceContext dc(&dlg.Surface());
    dlg.OnPaint(dc);
    return dlg.Surface();
}

// Runs on the window system until its first paint, then Escape ends it;
// the clubs list is scrolled down by one and the dismissed club selected.
Bitmap OverviewPicture(HeadlessGameWindow& game) {
    // The lent career lives until the function returns, after the bitmap is taken.
    const LentCareer lent;
    CCareerDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(CCareerDlg::kOverview);
    const CareerOverviewLayout& l = dlg.OverviewLayout();
    // The down arrow scrolls the clubs list by one, so visible row kSelectedClub - 1 (3) is list
    // row 4, the dismissed station.
    dlg.OnLButtonDown(0, l.lists[CareerOverview::kClubs].down.Center());
    dlg.OnLButtonDown(0, l.ListRow(CareerOverview::kClubs, kSelectedClub - 1).Center());
    return Repainted(dlg);
}

// The page of a manager with a million and a half, ended by Escape, then
// filled in as a user would have.
Bitmap FilledPagePicture(HeadlessGameWindow& game) {
    const int32_t balance = std::exchange(g_manager.balance, kLentMoney);
    CCareerDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(CCareerDlg::kOwnClub);
    OwnClubPlan& plan = dlg.Plan();
    plan.clubName = "HC Northbridge";
    plan.article = 1;
    plan.fansNickname = "Bridge Lions";
    plan.arenaName = "Harbour Hall";
    plan.city = "Northbridge";
    plan.logoFile = "Northbridge.bmp";
    plan.namePool = {"Jon Keller", "Anna Berg", "Tom Dahl", "Lars Eck", "Mia Falk"};
    // The five shares add up to 1000 (520 + 4 × 120).
    plan.shares = {520, 120, 120, 120, 120};
    const OwnClubPageLayout& l = dlg.PageLayout();
    // Clicks a third across and half down the map to pick a point, then scrolls the name pool and
    // selects its row 1.
    dlg.OnLButtonDown(0, {l.map.left + l.map.Width() / 3, l.map.top + l.map.Height() / 2});
    dlg.OnLButtonDown(0, l.poolDown.Center());
    dlg.OnLButtonDown(0, l.PoolRow(1).Center());
    // If the map click chose no league, the manager's own league is used, so the page is not shown
    // without one.
    if (!plan.league)
        plan.league = g_manager.league;
    Bitmap picture = Repainted(dlg);
    g_manager.balance = balance;
    return picture;
}

}  // namespace

std::vector<DialogPicture> ShowCareer(HeadlessGameWindow& game) {
    // Without a club there is no current station to show, so the list is empty.
    if (!g_manager.HasClub())
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    const Bitmap& window = game.View().Surface();
    // The list's elements are built in order, so the overview dialog runs before the own-club one.
    std::vector<DialogPicture> pictures = {
        {"career overview", "career-overview", DialogOverWindow(window, OverviewPicture(game))},
        {"create own club, filled in", "career-own-club", DialogOverWindow(window, FilledPagePicture(game))},
    };
    SetModalRunner(previous);
    return pictures;
}
