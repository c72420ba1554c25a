// The page of the career dialog that founds the manager's own club: its
// set-up, its clicks and the founding on OK.
#include <algorithm>
#include <cstdint>

#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "screens/career/CareerDlg.h"
#include "screens/shell/ChangeValueDlg.h"
#include "screens/shell/FileBrowserDlg.h"
#include "ui/CrestBitmap.h"
#include "world/Manager.h"
#include "world/Nation.h"

namespace {

constexpr uint32_t kInputBox = MSG_INPUT | MSG_MESSAGE | MSG_CANCEL | MSG_OK | MSG_RED;
constexpr uint32_t kFoundingRefusalBox = MSG_MESSAGE | MSG_OK | MSG_RED;
constexpr uint32_t kLastArticle = 3;
// The value entry shows the amount as money in eight whole places, each of
// which may change.
constexpr int kCapitalScale = 0;
constexpr int kCapitalDigits = 8;
constexpr int kCapitalLowestPlace = 0;

// His money, never below nothing: a manager in debt has no capital to give.
uint32_t ManagersMoney() { return static_cast<uint32_t>(std::max<int32_t>(g_manager.balance, 0)); }

}  // namespace

// The pool of names stays from an earlier showing of the same dialog.
void CCareerDlg::SetUpPage() {
    std::vector<std::string> pool = std::move(plan_.namePool);
    plan_ = OwnClubPlan{};
    plan_.namePool = std::move(pool);
    selectedPoolName_ = 0;
    poolScroll_ = 0;
    // A manager placed in no nation (no world loaded) has no map of his own.
    const CNation* nation = g_manager.nation;
    plan_.mapSize = LoadCrestBitmap(NationMapFile(nation ? nation->nationNumber : 0), map_);
    plan_.division = nation ? nation->GetMaxDivision() : 0;
    ChooseLeague();
    // Twice a large fortune passes 32 bits.
    plan_.startingCapital = static_cast<uint32_t>(int64_t{ManagersMoney()} * 2 / 3);
}

void CCareerDlg::ChooseLeague() {
    CNation* nation = g_manager.nation;
    // Without a nation there is no league to choose.
    plan_.league = nation ? ChooseLeagueFromMap(*nation, plan_.division, plan_.mapPoint, plan_.mapSize) : nullptr;
}

bool CCareerDlg::AskText(const char* caption, const char* text, std::string& value) const {
    std::string entry = value;
    if (!AskPlayer({caption, text, kInputBox, 0}, entry))
        return false;
    value = entry;
    return true;
}

void CCareerDlg::ClickPage(Point p) {
    if (ClickGeneral(p) || ClickLocation(p) || ClickPool(p) || ClickInvestments(p))
        Invalidate();
}

bool CCareerDlg::ClickGeneral(Point p) {
    const auto& change = pageLayout_.generalChange;
    if (change[0].Contains(p))
        return AskText("club name", "Please name your club.", plan_.clubName);
    if (change[1].Contains(p)) {
        plan_.article = plan_.article >= kLastArticle ? 0 : plan_.article + 1;
        return true;
    }
    if (change[2].Contains(p))
        return AskText("name of fans", "Please fill in the nickname of your fans.", plan_.fansNickname);
    if (change[3].Contains(p))
        return AskText("name of arena", "Please name the arena of your club.", plan_.arenaName);
    return false;
}

// The map point is taken relative to the map as drawn, so the founding
// scales it by the drawn map's size.
bool CCareerDlg::ClickLocation(Point p) {
    const OwnClubPageLayout& l = pageLayout_;
    if (l.map.Contains(p)) {
        plan_.mapPoint = {p.x - l.map.left, p.y - l.map.top};
        plan_.mapSize = {l.map.Width(), l.map.Height()};
        ChooseLeague();
        return true;
    }
    if (l.locationChange[OwnClubPageLayout::kCityItem].Contains(p)) {
        if (!AskText("fill in city", "Please choose the home of your club.", plan_.city))
            return false;
        if (plan_.fansNickname.empty())
            plan_.fansNickname = plan_.city + " ";
        return true;
    }
    if (l.locationChange[OwnClubPageLayout::kLogoItem].Contains(p)) {
        CFileBrowserDlg browser;
        browser.title = "search for an icon";
        if (!browser.Open(FileBrowserMode::Load, "bmp", kCrestFolder) ||
            !FitsStoredPath(browser.GetFileName(), browser.title))
            return false;
        plan_.logoFile = browser.GetFileName();
        return true;
    }
    return false;
}

bool CCareerDlg::ClickPool(Point p) {
    const OwnClubPageLayout& l = pageLayout_;
    const int count = PoolCount();
    if (l.addName.Contains(p)) {
        std::string name;
        if (!AskText("add name", "Please fill in your first and last name.", name) || name.empty())
            return false;
        plan_.namePool.push_back(name);
        return true;
    }
    if (l.poolBar.Contains(p))
        return ScrollPoolTo((p.y - l.poolBar.top) * (count - (kPoolRows - 1)) / l.poolBar.Height());
    if (l.poolUp.Contains(p))
        return ScrollPoolTo(poolScroll_ - 1);
    if (l.poolDown.Contains(p))
        return ScrollPoolTo(poolScroll_ + 1);
    if (l.deleteName.Contains(p)) {
        if (selectedPoolName_ >= 0 && selectedPoolName_ < count)
            plan_.namePool.erase(plan_.namePool.begin() + selectedPoolName_);
        poolScroll_ = std::max(std::min(poolScroll_, PoolCount() - kPoolRows), 0);
        return true;
    }
    if (l.poolList.Contains(p)) {
        const int row = (p.y - l.poolList.top) * kPoolRows / l.poolList.Height() + poolScroll_;
        if (row < 0 || row >= count)
            return false;
        selectedPoolName_ = row;
        return true;
    }
    return false;
}

bool CCareerDlg::ScrollPoolTo(int position) {
    if (position < 0 || position > PoolCount() - kPoolRows)
        return false;
    poolScroll_ = position;
    Invalidate();
    return true;
}

bool CCareerDlg::ClickInvestments(Point p) {
    const OwnClubPageLayout& l = pageLayout_;
    if (l.changeAmount.Contains(p)) {
        CChangeValueDlg entry;
        entry.caption = "change investment";
        entry.maximum = ManagersMoney();
        entry.value = plan_.startingCapital;
        if (!entry.Open(kCapitalScale, kCapitalDigits, kCapitalLowestPlace, true, false))
            return false;
        plan_.startingCapital = entry.value;
        return true;
    }
    for (int k = 0; k < OwnClubPlan::kShares; ++k) {
        const Rect& bar = l.shareBars[static_cast<size_t>(k)];
        if (bar.Contains(p)) {
            const int total = static_cast<int>(OwnClubPlan::kShareTotal);
            rebalanceShares(plan_.shares, k, (p.x - bar.left) * total / bar.Width());
            return true;
        }
    }
    return false;
}

// The rules refuse a founding that would lose or double a club (a nation
// without leagues, a league without clubs); the page then changes nothing.
bool CCareerDlg::Found() {
    const std::string refusal = FoundOwnClub(g_manager, plan_);
    if (refusal.empty())
        return true;
    TellPlayer({"create own club", refusal, kFoundingRefusalBox, 0});
    return false;
}
