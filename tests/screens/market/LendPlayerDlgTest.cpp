/*
 * Drives the lending and listing dialog through a scripted window system. Each test queues steps
 * on the screen, and those steps run inside the dialog's modal loop once Run opens it: Look checks
 * what was painted, and Press clicks a button's centre and repaints. Run installs a window-backed
 * modal runner only for the duration of Open. Amount boxes opened from the dialog are answered and
 * recorded by the headless runner. The fixture rebuilds the goalkeeper before every table case and
 * swaps the window system in SetUp and back in TearDown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/market/LendPlayerDlg.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/transfers/ListingClubFixture.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/TransferMarket.h"

namespace lend_player_dlg_test {

// The club's goalkeeper is "Marcus Berg": unwilling to be listed while well
// paid, willing when not; the dialog runs on a scripted screen.
class LendPlayerDlgTest : public ListingClubFixture {
protected:
    // The fixture's own setup must come first, since ResetPlayer rewrites the player it created.
    // The window system that was installed before is kept so TearDown can put it back.
    void SetUp() override {
        ListingClubFixture::SetUp();
        ResetPlayer();
        previous_ = SetWindowSystem(&screen);
    }
    void TearDown() override { SetWindowSystem(previous_); }

    // Restores the baseline between table cases. MakeListedPlayer rebuilds the goalkeeper's
    // values, the fixed name makes the expected message texts match, and the date is reset because
    // the closed-list case moves it to March 2006.
    void ResetPlayer() {
        MakeListedPlayer(*player, kGoalkeeper, 8, 2, 28);
        player->firstName = "Marcus";
        player->lastName = "Berg";
        g_gameDate = Date(2005, 9, 1);
    }
    // Steps must be queued before this call, because Open returns only after some step closes the
    // dialog. The result is Open's return value, which the tables expect to be true exactly when
    // the player ends up listed. The previous runner is reinstalled before returning.
    bool Run(bool lending) {
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool ok = dlg.Open(nation, league, club, *player, lending);
        SetModalRunner(previous);
        return ok;
    }
    // The button's rectangle is looked up when the step runs, not when it is queued, so a press
    // follows the layout as the previous step left it. UpdateWindow makes the next step see the
    // new state.
    void Press(int button) {
        screen.AddStep([this, button] {
            dlg.OnLButtonDown(0, dlg.PaintedLayout().buttons[static_cast<size_t>(button)].Center());
            dlg.UpdateWindow();
        });
    }
    void Look(std::function<void()> look) { screen.AddStep(std::move(look)); }
    // A button counts as shown when its last painted rectangle is not empty.
    bool Shown(int button) const { return !dlg.PaintedLayout().buttons[static_cast<size_t>(button)].IsEmpty(); }
    // When the player has no entry on the nation's list, this records a test failure but still
    // returns a default-constructed entry.
    TransferEntry Entry() const {
        TransferEntry entry;
        EXPECT_TRUE(nation.GetTransferEntryOfPlayer(player, entry));
        return entry;
    }

    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    CLendPlayerDlg dlg;

private:
    WindowSystem* previous_ = nullptr;
};

// Which rows and buttons each case shows; the close picture is always there.
TEST_F(LendPlayerDlgTest, TheRowsOfEachCase) {
    // prepare alters the freshly reset player before the dialog opens. The title must match one
    // painted text exactly, while each of the texts need only appear as part of some painted text.
    struct Case {
        const char* what;
        void (*prepare)(CPlayer&);
        int freeListings;
        bool lending;
        std::vector<int> buttons;  // shown besides the close picture
        std::string title;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {"an unwilling professional", [](CPlayer&) {}, 0, false,
         {kNegotiableOrLend, kPriceButton, kFreeButton, kChangeAmount, kPayAmount}, "player on transfer list",
         {"put on transfer list", "price is basis for negotiations", "with fixed transfer costs", "change amount",
          "free", "pay amount", "Marcus Berg isn't willing to be put on the transfer list. Only a payment of "}},
        {"with a free listing", [](CPlayer&) {}, 1, false,
         {kNegotiableOrLend, kPriceButton, kFreeButton, kChangeAmount, kPayAmount, kWithoutCosts},
         "player on transfer list", {"without costs"}},
        {"a willing one with a fixed fee", [](CPlayer& p) { p.salaryHundreds = 0; p.fixedFeeHundreds = 500; }, 1,
         false, {kPriceButton, kFreeButton, kChangeAmount}, "player on transfer list",
         {"Amount: 50 th. \x80", "Marcus Berg is willing to be put on the transfer list."}},
        {"an amateur of 20", [](CPlayer& p) { p.contractFlags = 0; p.birthday = 1985u << 16 | 0x0101; }, 0, false,
         {kPriceButton, kFreeButton, kChangeAmount}, "player on transfer list", {"education compensation"}},
        {"an amateur without compensation", [](CPlayer& p) { p.contractFlags = 0; }, 0, false,
         {kPriceButton}, "player on transfer list", {"free", "Amount: 0 \x80"}},
        {"a lending", [](CPlayer& p) { p.birthday = 1982u << 16 | 0x0101; p.motivation = 30; }, 0, true,
         {kNegotiableOrLend, kChangeAmount}, "lending possible", {"lend", "change amount"}},
        {"a refused lending", [](CPlayer&) {}, 1, true, {}, "no willingness",
         {"Marcus Berg doesn't want to get lended."}},
        {"the list is closed", [](CPlayer&) { g_gameDate = Date(2006, 3, 1); }, 0, true, {}, "transfer list closed",
         {"The transfer list is closed. No lending possible."}},
        {"on trial", [](CPlayer& p) { p.contractFlags = 0; p.styleTraits = CPlayer::kTrialFromYouth; }, 0, false, {},
         "", {"Marcus Berg plays only temporarily in the team. No transfer possible."}},
    };
    // Each case queues one look and then a close. So whatever rows a case shows, Run must return
    // false and the player must stay off the list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetPlayer();
        c.prepare(*player);
        // Setting this to 1 is what adds the without-costs button, as the second case shows.
        g_manager.freeListingCount = c.freeListings;
        // The step captures c by reference, which holds because the step runs inside Run below,
        // while c still lives.
        Look([&] {
            // Every button index from kNegotiableOrLend up to kLendButtonCount is checked both
            // ways: those in the case's list must be shown and all others hidden.
            for (int b = kNegotiableOrLend; b < kLendButtonCount; ++b)
                EXPECT_EQ(Shown(b), std::find(c.buttons.begin(), c.buttons.end(), b) != c.buttons.end()) << b;
            EXPECT_TRUE(Shown(kLendClose));
            const std::vector<std::string> texts = PaintedTexts(dlg);
            // An empty title, as in the on-trial case, skips the title check.
            if (!c.title.empty()) {
                EXPECT_TRUE(Shows(texts, c.title));
            }
            for (const std::string& text : c.texts)
                EXPECT_TRUE(ShowsPart(texts, text)) << text;
        });
        Press(kLendClose);
        EXPECT_FALSE(Run(c.lending));
        EXPECT_FALSE(player->IsOnTransferList(false));
    }
}

// Each path through the clicks, and what it leaves on the nation's list,
// the club's account and the manager's free listings.
TEST_F(LendPlayerDlgTest, ClicksListThePlayer) {
    // price is either a literal amount or one of the two markers below, resolved after the run.
    // amounts are consumed in order, one per amount box that appears.
    struct Case {
        const char* what;
        bool underpaid;  // willing from the start
        bool lending;
        std::vector<int> presses;
        std::vector<std::string> amounts;  // typed into each amount box that comes up
        bool listed;
        uint32_t price;  // 0: as proposed; the entry's price
        bool loan;
        bool free;
        bool paid;  // the consent's payment booked
        int freeListingsLeft;
    };
    // These markers are resolved against the proposal evaluated before the clicks. A price of 0 on
    // an entry that ends free or negotiable also resolves to the proposal, but it is never
    // compared, since such entries expect 0.
    constexpr uint32_t kProposed = 0;
    constexpr uint32_t kTwiceProposed = 1;
    const Case cases[] = {
        {"closed at once", false, false, {}, {}, false, 0, false, false, false, 1},
        {"no price without consent", false, false, {kPriceButton, kNegotiableOrLend}, {}, false, 0, false, false,
         false, 1},
        {"no amount without consent", false, false, {kChangeAmount}, {}, false, 0, false, false, false, 1},
        {"paid consent, then the price", false, false, {kPayAmount, kPriceButton}, {}, true, kProposed, false, false,
         true, 1},
        {"a free listing, then negotiable", false, false, {kWithoutCosts, kNegotiableOrLend}, {}, true, 0, false,
         false, false, 0},
        {"free without consent", false, false, {kFreeButton}, {}, true, 0, false, true, false, 1},
        {"willing with a changed price", true, false, {kChangeAmount, kPriceButton}, {"1234"}, true, 1200, false,
         false, false, 1},
        {"a price above twice the proposal is cut", true, false, {kChangeAmount, kPriceButton}, {"99999999"}, true,
         kTwiceProposed, false, false, false, 1},
        {"a price changed to 0 keeps the professional's rows", true, false, {kChangeAmount, kFreeButton}, {"0"},
         true, 0, false, true, false, 1},
        {"lent", false, true, {kNegotiableOrLend}, {}, true, kProposed, true, false, false, 1},
        {"lent at a changed price", false, true, {kChangeAmount, kNegotiableOrLend}, {"5000"}, true, 5000, true,
         false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list entry, the account and the free-listing count all carry over from the previous
        // case, so each is reset before the player is rebuilt.
        nation.RemoveFromTransferList(player);
        ResetPlayer();
        club.account.Reset();
        club.account.ApplyProfessionalSize();
        g_manager.freeListingCount = 1;
        if (c.underpaid)
            player->salaryHundreds = 0;
        if (c.lending) {
            player->birthday = 1982u << 16 | 0x0101;
            player->motivation = 30;
        }
        // The expected proposal is computed with the same inputs before any click, so the booked
        // payment and the listed price can be checked against it afterwards.
        const ListingOffer proposed = EvaluateListing(club, league, *player, c.lending, 0);
        // Each amount is scripted ahead as the answer to one amount box. The asserts below require
        // every answer to be used and exactly one box per amount, each titled "change amount".
        windowless.ClearRecords();
        for (const std::string& amount : c.amounts)
            windowless.Script(ModalAnswer::Input(amount));
        for (const int button : c.presses)
            Press(button);
        // A case that is not expected to list needs a final close, otherwise no step ends the
        // modal loop.
        if (!c.listed)
            Press(kLendClose);
        EXPECT_EQ(Run(c.lending), c.listed);
        ASSERT_EQ(windowless.ScriptLeft(), 0u);
        ASSERT_EQ(windowless.Records().size(), c.amounts.size());
        for (const ModalRecord& box : windowless.Records())
            EXPECT_EQ(box.title, "change amount");
        EXPECT_EQ(g_manager.freeListingCount, c.freeListingsLeft);
        // The transfer cost figure holds the consent payment only on the path that pressed
        // kPayAmount; every other path books 0.
        EXPECT_EQ(club.account.GetFigure(kCostTransfer), c.paid ? proposed.payment : 0u);
        EXPECT_EQ(player->IsOnTransferList(true), c.listed);
        if (!c.listed)
            continue;
        const TransferEntry entry = Entry();
        // Example: typing "1234" expects 1200 after rounding down to hundreds. "99999999" expects
        // proposed.MaxPrice(), because the dialog cuts the price there.
        uint32_t price = c.price;
        if (c.price == kProposed)
            price = proposed.price;
        else if (c.price == kTwiceProposed)
            price = proposed.MaxPrice();
        // The list keeps prices in hundreds.
        EXPECT_EQ(entry.price, c.free || (!c.loan && c.presses.back() == kNegotiableOrLend) ? 0u : price / 100 * 100);
        EXPECT_EQ(entry.loan, c.loan);
        EXPECT_EQ(entry.free, c.free);
    }
}

}  // namespace lend_player_dlg_test
