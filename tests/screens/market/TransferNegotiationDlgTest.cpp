/*
 * Exercises CTransferNegotiationDlg through a ScriptedWindowSystem whose queued steps run in order
 * only while the dialog's modal loop is open. Buy opens that loop under a WindowModalRunner, so
 * the contract offer and other windowless questions are answered by the script in game.runner.
 * Queue turns a list of presses into such steps. Each step clicks at a centre of the last painted
 * layout, checks whether the click invalidated the whole window, stores the painted texts and
 * flushes the paint. Steps must therefore be queued before Buy. SetUp and TearDown swap the global
 * window system and put the previous one back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/market/ContractOfferDlg.h"
#include "screens/market/TransferNegotiationDlg.h"
#include "tests/screens/market/PartialPaint.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/transfers/TransferNegotiationFixture.h"

namespace transfer_negotiation_dlg_test {

// The negotiation in a window, clicked at the centres of what its last
// paint placed; the contract offer and the question have no window of
// their own and are answered by the runner behind it.

enum class Press { kPassOffer, kRaiseTick, kRaiseTicks, kClose, kMinus, kPlus, kScaleEnd, kPropose, kAccept };

struct Click {
    Press press;
    bool redraw = false;  // whether the click asked for a whole paint
};

class TransferNegotiationDlgTest : public ::testing::Test {
protected:
    void SetUp() override { previous_ = SetWindowSystem(&screen); }
    void TearDown() override { SetWindowSystem(previous_); }

    // Takes the layout by reference from the last paint, so each press hits where the dialog last
    // drew its areas. A press before any paint would have no areas to aim at.
    void Do(Press press) {
        const TransferNegotiationLayout& l = dlg.PaintedLayout();
        switch (press) {
        case Press::kPassOffer: dlg.OnLButtonDown(0, l.passOffer.Center()); break;
        case Press::kRaiseTick: dlg.OnTimer(CTransferNegotiationDlg::kRaiseTimer); break;
        // Fires the raise timer kRaiseSteps times, enough to play one whole round of raises to its
        // end.
        case Press::kRaiseTicks:
            for (int i = 0; i < CTransferNegotiationDlg::kRaiseSteps; ++i)
                dlg.OnTimer(CTransferNegotiationDlg::kRaiseTimer);
            break;
        case Press::kClose: dlg.OnLButtonDown(0, l.closeBox.Center()); break;
        case Press::kMinus: dlg.OnLButtonDown(0, l.minus.Center()); break;
        case Press::kPlus: dlg.OnLButtonDown(0, l.plus.Center()); break;
        // Aims at the last pixel inside the scale bar, right - 1, because rectangles here exclude
        // their right edge.
        case Press::kScaleEnd: dlg.OnLButtonDown(0, {l.scaleBar.right - 1, l.scaleBar.Center().y}); break;
        case Press::kPropose: dlg.OnLButtonDown(0, l.propose.Center()); break;
        case Press::kAccept: dlg.OnLButtonDown(0, l.accept.Center()); break;
        }
    }
    // Captures each Click by value, since the vector is gone long before the step runs. texts
    // gains one entry per queued click, so texts[i] belongs to the i-th click queued in the test,
    // counted across every Queue call.
    void Queue(const std::vector<Click>& clicks) {
        for (const Click& c : clicks)
            screen.AddStep([this, c] {
                Do(c.press);
                // Streams the press's enum value, so a failure names the click that asked for the
                // wrong paint.
                EXPECT_EQ(dlg.IsInvalid(), c.redraw) << static_cast<int>(c.press);
                texts.push_back(PaintedTexts(dlg));
                dlg.UpdateWindow();
            });
    }
    // The competitors' stamina, set before the first click.
    void StartWithStamina(int32_t stamina) {
        // Queued as a step rather than set at once, so the stamina is written into the open dialog
        // ahead of every step queued after it.
        screen.AddStep([this, stamina] {
            for (int slot = 0; slot < TransferNegotiation::kCandidates; ++slot)
                dlg.slots[static_cast<size_t>(slot)].stamina = stamina;
        });
    }
    // Runs the negotiation over club 0's player with club 1 competing.
    bool Buy() {
        CPlayer& player = game.PlayerOf(game.LeagueClub(0));
        // Club 0 owns the player and club 1 bids against the user. The null third entry leaves the
        // last candidate place empty.
        dlg.candidates = {&game.LeagueClub(0), &game.LeagueClub(1), nullptr};
        WindowModalRunner onScreen(screen, game.runner);
        // SetModalRunner returns the runner it replaces, so it can be put back once OpenForPlayer
        // returns.
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool agreed = dlg.OpenForPlayer(game.Club(), player);
        SetModalRunner(previous);
        return agreed;
    }

    NegotiationGame game;
    ScriptedWindowSystem screen;
    CTransferNegotiationDlg dlg;
    std::vector<std::vector<std::string>> texts;

private:
    WindowSystem* previous_ = nullptr;
};

TEST_F(TransferNegotiationDlgTest, ASignedOfferStartsARoundOfRaises) {
    // The scripted answer signs the contract offer that the pass-offer click raises. The stamina
    // of 10000 keeps both competitors bidding through the round.
    game.runner.Script(ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice));
    StartWithStamina(10000);
    uint32_t before = 0;
    screen.AddStep([&] { before = dlg.slots[1].offer.salary; });
    Queue({{Press::kPassOffer}});
    screen.AddStep([&] {
        EXPECT_TRUE(dlg.Animating());
        EXPECT_GT(dlg.slots[1].offer.salary, before) << "the competitors raise at once";
    });
    // After the round's remaining ticks the close box ends the dialog without a deal, so Buy
    // returns false.
    Queue({{Press::kRaiseTicks}, {Press::kClose}});
    EXPECT_FALSE(Buy());
    EXPECT_FALSE(dlg.Animating());
    EXPECT_FALSE(dlg.feePage) << "clubs that still bid keep the offers page";
    EXPECT_TRUE(dlg.closed);
    // texts[0] was painted after the pass-offer click and so still shows the offers page.
    EXPECT_TRUE(Shows(texts[0], "negotiation - offers"));
    EXPECT_TRUE(Shows(texts[0], "offering"));
    EXPECT_EQ(game.runner.Records().front().title, "offer to " + dlg.player->GetDisplayName(false));
}

// A club that is out keeps only its status: its name, its manager and its
// offer give way to dashes.
TEST_F(TransferNegotiationDlgTest, AClubThatIsOutShowsDashesButForItsStatus) {
    StartWithStamina(10000);
    const CTeam& rival = game.LeagueClub(1);
    std::vector<std::string> offering, out;
    screen.AddStep([&] {
        // Captures the row while club 1 still bids, then paints again with it out into a recording
        // context. The texts whose centres fall in row 1 are kept, in painted order, which the
        // expected vector assumes to be column order.
        offering = PaintedTexts(dlg);
        dlg.slots[1].offering = false;
        RecordingDeviceContext dc(&dlg.Surface());
        dlg.OnPaint(dc);
        const Rect row = dlg.PaintedLayout().SlotRow(1, false);
        for (const TextRecord& t : dc.Texts())
            if (row.Contains(t.rect.Center()))
                out.push_back(t.utf8);
    });
    Queue({{Press::kClose}});
    Buy();
    EXPECT_TRUE(Shows(offering, rival.name));
    // One dash per column, with only the status column reading "out".
    std::vector<std::string> expected(TransferNegotiationLayout::kColumnCount, "--");
    expected[TransferNegotiationLayout::kStatus] = "out";
    EXPECT_EQ(out, expected);
}

TEST_F(TransferNegotiationDlgTest, ARefusedOfferGivesEveryClubMoreStamina) {
    // Cancel refuses the contract offer, so no round of raises starts and every slot gains
    // stamina. With 100 at the start, slot 0 ends at 100 + kRefusalStamina.
    game.runner.Script(ModalAnswer::Cancel());
    StartWithStamina(100);
    Queue({{Press::kPassOffer}});
    screen.AddStep([&] {
        EXPECT_FALSE(dlg.Animating());
        EXPECT_EQ(dlg.slots[0].stamina, 100 + TransferNegotiation::kRefusalStamina);
    });
    Queue({{Press::kClose}});
    Buy();
}

// Once every competitor is out the fee is bargained: the plus button and
// the scale move the offer, a proposal brings the demand down, and
// accepting it buys the player.
TEST_F(TransferNegotiationDlgTest, WinningTheCompetitionLeadsToTheFeeAndAPurchase) {
    game.runner.Script(ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice));
    // With no stamina the competitors drop out during the round. Its last tick then opens the fee
    // page, which is the only click here that asks for a whole paint.
    StartWithStamina(0);
    uint32_t opening = 0;
    uint32_t demand = 0;
    Queue({{Press::kPassOffer}, {Press::kRaiseTicks, true}});
    screen.AddStep([&] {
        ASSERT_TRUE(dlg.feePage);
        opening = dlg.ownAmount;
        demand = dlg.counterAmount;
    });
    // The minus button cannot go below the opening offer.
    Queue({{Press::kMinus}, {Press::kPlus}});
    screen.AddStep([&] { EXPECT_GT(dlg.ownAmount, opening); });
    // A proposal uses up one turn and makes the other club lower its demand.
    Queue({{Press::kPropose}});
    screen.AddStep([&] {
        EXPECT_EQ(dlg.turn, 1);
        EXPECT_LT(dlg.counterAmount, demand);
    });
    Queue({{Press::kAccept}});
    // The player is taken before the sale, while he still stands in club 0's squad, so his move to
    // the user's club can be checked afterwards.
    CPlayer& player = *game.LeagueClub(0).squad[2];
    const int64_t money = game.TotalMoney();
    EXPECT_TRUE(Buy());
    EXPECT_TRUE(dlg.completed);
    size_t index = 0;
    EXPECT_TRUE(game.Club().FindPlayer(&player, index));
    // The fee only moves between clubs, so the world's total money stays the same.
    EXPECT_EQ(game.TotalMoney(), money);
    // texts[2] belongs to the third queued click, the minus click on the fee page.
    const std::vector<std::string>& costs = texts[2];
    EXPECT_TRUE(Shows(costs, "negotiation - transfer costs"));
    EXPECT_TRUE(Shows(costs, "patience"));
    EXPECT_TRUE(Shows(costs, "pass an offer"));
    EXPECT_TRUE(Shows(costs, "accept demand"));
    EXPECT_TRUE(Shows(costs, "demand " + game.LeagueClub(0).name));
}

TEST_F(TransferNegotiationDlgTest, AFixedPriceIsOnlyConfirmed) {
    CPlayer& player = game.PlayerOf(game.LeagueClub(0));
    // Listing the player at a fixed 64000 turns the fee page into a confirmation. The click on the
    // scale's end must then leave the price as it is.
    ASSERT_TRUE(game.Nation().AddToTransferList(&player, 64000, false, false, false));
    game.runner.Script(ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice));
    StartWithStamina(0);
    Queue({{Press::kPassOffer}, {Press::kRaiseTicks, true}, {Press::kScaleEnd}, {Press::kAccept}});
    EXPECT_TRUE(Buy());
    EXPECT_EQ(game.Club().account.GetFigure(kCostTransfer), 64000u);
    // texts[1] is the fee page painted after the round's last tick.
    EXPECT_TRUE(Shows(texts[1], "The transfer cost are 64000 \x80."));
    EXPECT_TRUE(Shows(texts[1], "confirm"));
    EXPECT_FALSE(Shows(texts[1], "patience"));
}

TEST_F(TransferNegotiationDlgTest, AFailedNegotiationLeavesOnlyTheCloseBox) {
    game.runner.Script(ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice));
    StartWithStamina(0);
    Queue({{Press::kPassOffer}, {Press::kRaiseTicks, true}});
    // Negative patience makes the fee talks fail before the plus click. That leaves the close box
    // as the only way out, and texts[2], painted after the plus click, shows the failure.
    screen.AddStep([&] { dlg.patience = -1; });
    Queue({{Press::kPlus}, {Press::kAccept}, {Press::kClose}});
    CPlayer& player = *game.LeagueClub(0).squad[2];
    EXPECT_FALSE(Buy());
    EXPECT_TRUE(dlg.closed);
    EXPECT_TRUE(Shows(texts[2], "negotiation failed"));
    size_t index = 0;
    EXPECT_TRUE(game.LeagueClub(0).FindPlayer(&player, index)) << "with every competitor out his club keeps him";
}

// Selling, the user joins; the close box on the offers page hands the
// player to the best bidder's fee talks, where the user lowers his demand
// and accepts the offer.
TEST_F(TransferNegotiationDlgTest, ClosingTheOffersOfASaleLeadsToTheFee) {
    // The user's own player is for sale, so the user joins the talks as a seller. Club 0 and club
    // 1 bid, and the third place stays empty.
    CPlayer& player = game.PlayerOf(game.Club());
    dlg.candidates = {&game.LeagueClub(0), &game.LeagueClub(1), nullptr};
    uint32_t demand = 0;
    // Closing the offers page opens the fee talks as a new page, so this click must ask for a
    // whole paint.
    Queue({{Press::kClose, true}});
    screen.AddStep([&] {
        ASSERT_TRUE(dlg.feePage);
        // On a sale ownAmount is the user's demand, so the minus click followed by a proposal must
        // lower it.
        demand = dlg.ownAmount;
    });
    Queue({{Press::kMinus}, {Press::kPropose}});
    screen.AddStep([&] { EXPECT_LT(dlg.ownAmount, demand); });
    Queue({{Press::kAccept}});
    const int64_t money = game.TotalMoney();
    WindowModalRunner onScreen(screen, game.runner);
    ModalRunner* previous = SetModalRunner(&onScreen);
    const bool sold = dlg.OpenForPlayer(game.Club(), player);
    SetModalRunner(previous);

    EXPECT_TRUE(sold);
    // The first windowless record is the question that opens the sale, not a contract offer.
    EXPECT_EQ(game.runner.Records().front().title, "negotiation - own player");
    // ClubOf(selected) names the club chosen for the fee talks, which must now hold the player.
    CTeam& buyer = *dlg.ClubOf(dlg.selected);
    size_t index = 0;
    EXPECT_TRUE(buyer.FindPlayer(&player, index));
    // The user's transfer income equals the counter amount that was accepted, while the world's
    // money as a whole stays unchanged.
    EXPECT_EQ(game.Club().account.GetFigure(kIncomeTransfer), dlg.counterAmount);
    EXPECT_EQ(game.TotalMoney(), money);
    EXPECT_TRUE(Shows(texts[0], "pass a demand"));
    EXPECT_TRUE(Shows(texts[0], "accept offer"));
    EXPECT_TRUE(Shows(texts[0], "offer " + buyer.name));
    EXPECT_TRUE(Shows(texts[0], "demand " + game.Club().name));
}

// Every click area lies inside the dialog and apart from the others; the
// table's rows lie inside the table.
TEST(TransferNegotiationLayout, KeepsItsClickAreasApartAtAnySize) {
    // Three client sizes, one of them the dialog's usual 810 by 585, test the layout at a smaller
    // and a larger scale.
    for (const Rect client : {Rect{0, 0, 810, 585}, Rect{0, 0, 600, 400}, Rect{0, 0, 1200, 900}}) {
        const TransferNegotiationLayout l = LayOutTransferNegotiation(client);
        const std::vector<Rect> areas = {l.closeBox, l.passOffer, l.information, l.minus, l.scaleBar, l.plus};
        for (size_t i = 0; i < areas.size(); ++i) {
            EXPECT_FALSE(areas[i].IsEmpty()) << i;
            // Both the top-left pixel and the last pixel inside the area, right - 1 and bottom -
            // 1, must lie in the client area. This holds the area wholly inside.
            EXPECT_TRUE(client.Contains({areas[i].left, areas[i].top}) &&
                        client.Contains({areas[i].right - 1, areas[i].bottom - 1}))
                << i;
            // Compares each pair once, with j starting after i, so that no two click areas
            // overlap.
            for (size_t j = i + 1; j < areas.size(); ++j)
                EXPECT_TRUE(areas[i].Intersect(areas[j]).IsEmpty()) << i << " " << j;
        }
        // Asks for the user's row with the index kCandidates, one past the last candidate, which
        // must still end within the table.
        const Rect user = l.SlotRow(TransferNegotiation::kCandidates, true);
        EXPECT_LE(user.bottom, l.table.bottom);
        EXPECT_LE(l.SlotRow(TransferNegotiation::kCandidates - 1, false).bottom, user.top);
        // The professional column of the user's row runs to the table's right edge.
        EXPECT_EQ(l.Cell(TransferNegotiationLayout::kProfessional, user).right, l.table.right);
        EXPECT_LE(l.table.bottom, l.passOffer.top);
    }
}

// The user's club stands one line below the last candidate taking part,
// however many there are.
TEST_F(TransferNegotiationDlgTest, TheUsersClubFollowsTheLastCandidate) {
    CTeam* const others[] = {&game.LeagueClub(0), &game.LeagueClub(1), &game.LeagueClub(3)};
    // Runs a fresh dialog for every candidate count from 1 to kCandidates. Each OpenForPlayer
    // consumes the single step queued in the same turn of the loop.
    for (int count = 1; count <= TransferNegotiation::kCandidates; ++count) {
        SCOPED_TRACE(count);
        CTransferNegotiationDlg shown;
        for (int i = 0; i < count; ++i)
            shown.candidates[static_cast<size_t>(i)] = others[i];
        Rect name;
        screen.AddStep([&] {
            RecordingDeviceContext dc(&shown.Surface());
            // Paints into a recording context and keeps the rectangle of the text equal to the
            // user's club name. The close click that follows ends this opening.
            shown.OnPaint(dc);
            for (const TextRecord& t : dc.Texts())
                if (t.utf8 == game.Club().name)
                    name = t.rect;
            shown.OnLButtonDown(0, shown.PaintedLayout().closeBox.Center());
        });
        WindowModalRunner onScreen(screen, game.runner);
        ModalRunner* previous = SetModalRunner(&onScreen);
        shown.OpenForPlayer(game.Club(), game.PlayerOf(game.LeagueClub(0)));
        SetModalRunner(previous);
        EXPECT_TRUE(shown.PaintedLayout().Line(2 * count + 2).Contains(name.Center()));
    }
}

// A tick of the raise draws its thirtieth of each bar, and a click on the
// transfer costs draws the page again, alone: each leaves the picture a
// whole paint gives. Only a new page is painted whole. The other clubs'
// raised offers show when their round ends: until then only the user's
// row and the bars are a whole paint's.
TEST_F(TransferNegotiationDlgTest, TicksAndClicksPaintOnlyWhatTheyChange) {
    // kWhole means the click must invalidate the window. kPage means the dialog's picture must
    // equal a whole paint everywhere. kUserRow and kBars limit that comparison to the user's row
    // or to the status column.
    enum class Shown { kWhole, kPage, kUserRow, kBars };
    struct Step {
        Press press;
        Shown shown;
    };
    struct Case {
        const char* what;
        int32_t stamina;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a round of raises",
         10000,
         {{Press::kPassOffer, Shown::kUserRow},
          {Press::kRaiseTick, Shown::kBars},
          {Press::kRaiseTick, Shown::kBars},
          {Press::kRaiseTicks, Shown::kPage}}},
        {"the transfer costs",
         0,
         {{Press::kPassOffer, Shown::kUserRow},
          {Press::kRaiseTicks, Shown::kWhole},
          {Press::kPlus, Shown::kPage},
          {Press::kScaleEnd, Shown::kPage},
          {Press::kPropose, Shown::kPage},
          {Press::kMinus, Shown::kPage}}},
    };
    // Kept alive across both cases, so every paint in them runs over this patterned background.
    const PatternedDialogBackground background;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case scripts a new accepting answer and queues its own stamina, because each one
        // runs a separate Buy.
        game.runner.Script(ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice));
        StartWithStamina(c.stamina);
        screen.AddStep([&] {
            for (const Step& step : c.steps) {
                SCOPED_TRACE(static_cast<int>(step.press));
                Do(step.press);
                const TransferNegotiationLayout& l = dlg.PaintedLayout();
                // Only kWhole may leave the window invalid. Every other press must draw its change
                // onto the picture itself.
                EXPECT_EQ(dlg.IsInvalid(), step.shown == Shown::kWhole);
                if (step.shown == Shown::kPage) {
                    EXPECT_TRUE(PaintsAsTheWhole(dlg));
                } else if (step.shown == Shown::kUserRow) {
                    // SlotRow(2, true) is the user's row, since Buy gives the dialog two
                    // candidates.
                    EXPECT_TRUE(PaintsAsTheWhole(dlg, l.SlotRow(2, true)));
                } else if (step.shown == Shown::kBars) {
                    EXPECT_TRUE(PaintsAsTheWhole(dlg, l.Cell(TransferNegotiationLayout::kStatus, l.table)));
                }
                dlg.UpdateWindow();
            }
            // Closes the dialog at the end of the case's step, so that Buy returns and the next
            // case can start.
            dlg.OnLButtonDown(0, dlg.PaintedLayout().closeBox.Center());
        });
        Buy();
    }
}

}  // namespace transfer_negotiation_dlg_test
