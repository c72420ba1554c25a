/*
 * Tests CContractOfferDlg, the negotiation dialog for sponsor offers, staff claims, manager
 * contracts and player contracts. The tests cover whether it opens and signs, how clicks on
 * markers, small buttons, dragged notes and the mode button change the terms and the option bits,
 * and how the heart monitor, the tips and a player's close countdown behave. The fixture points
 * the window system, modal runner, option bits, effect sounds and random state at test values and
 * restores all of them on teardown. A test either runs the dialog on the scripted screen through
 * RunOnScreen, with steps that click what the last paint laid out, or prepares it with Begin and
 * calls its handlers directly. Painting is checked by comparing surface pixels before a change
 * with those after it or after a whole repaint.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/EffectSounds.h"
#include "platform/GameOptions.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Random.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/market/ContractOfferDlg.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/screens/shell/DialogButtonCells.h"

namespace contract_offer_dlg_test {

using Dlg = CContractOfferDlg;

// A sponsor's offer whose start patience is 104,000 points: 10,000 euros
// on the basic sum cost 20,000 of them.
void MakeSponsorOffer(Dlg& offer) {
    offer.title = "1. offer";
    // The click tests read terms[0] as the basic sum, terms[1] as the first bonus and terms[6] as
    // the 10 % flag; the other terms and the interest weights are what the dialog is given.
    offer.terms = {500'000, 20'000, 10'000, 6'000, 2, 5, 0, 0, 0};
    offer.interest = {500, 200, 75, 75, 16, 0, 10, 10, 0};
}

// A player whose demand a 50,000 euro note meets at once.
void MakePlayerOffer(Dlg& offer, bool professional) {
    offer.title = "contract Ole Brandt";
    // The last term comes from professional; a true value opens the dialog with the professional
    // contract locked, as a later test shows.
    offer.terms = {100'000, 0, 0, 0, 0, 0, 0, 0, professional ? 1 : 0};
    offer.interest = {600, 150, 100, 0, 40, 30, 20, 20, 40};
    // The matches per season and the fee reference are given as well as the terms and interests.
    offer.matchesPerSeason = 30;
    offer.feeReference = 900'000;
}

class ContractOfferDlgTest : public ::testing::Test {
protected:
    // previousRandom_ is taken when the fixture is built, so TearDown puts the random state back
    // as it was before the test.
    void SetUp() override {
        previousSystem_ = SetWindowSystem(&screen);
        // Dialogs opened outside RunOnScreen go to the headless runner with no window.
        previousRunner_ = SetModalRunner(&windowless);
        previousOptions_ = g_pOptions;
        // The test's option bits replace the global ones, so a test sets expert mode, tips, sounds
        // or the women's game by assigning options.
        g_pOptions = &options;
        previousSounds_ = g_effectSounds;
    }
    void TearDown() override {
        g_effectSounds = previousSounds_;
        g_pOptions = previousOptions_;
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
        random_detail::g_state = previousRandom_;
    }

    // Opens the dialog in a window; each step runs on the painted dialog.
    bool RunOnScreen(int32_t factor, int32_t kind, const std::vector<std::function<void()>>& steps) {
        // After each step the window is updated at once, so the next step finds the layout and
        // surface of the change it made.
        for (const auto& step : steps)
            screen.AddStep([this, step] {
                step();
                Dialog().UpdateWindow();
            });
        // Like the player's runner, the plain one leaves the offer to its window.
        HeadlessModalRunner plain;
        plain.LeaveWindowedDialogsToTheirWindows(true);
        WindowModalRunner onScreen(screen, plain);
        ModalRunner* previous = SetModalRunner(&onScreen);
        // The result is true only when the offer was signed.
        const bool signedIt = Dialog().Open(factor, kind);
        SetModalRunner(previous);
        return signedIt;
    }
    // The dialog as it opens, without running it: laid out and painted.
    void Begin(int32_t factor, int32_t kind) {
        // OnInitDialog lays the dialog out and PaintedTexts paints it; the layout's rectangles are
        // empty until a paint, so clicks need this paint first.
        ASSERT_TRUE(Dialog().Begin(factor, kind));
        Dialog().OnInitDialog();
        PaintedTexts(Dialog());
    }
    void Click(const Rect& r) { Dialog().OnLButtonDown(0, r.Center()); }

    uint32_t options = 0;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    Dlg& Dialog() { return *dlg_; }
    // A new dialog for the next case of a table.
    void Renew() { dlg_ = std::make_unique<Dlg>(); }

private:
    std::unique_ptr<Dlg> dlg_ = std::make_unique<Dlg>();
    WindowSystem* previousSystem_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
    uint32_t* previousOptions_ = nullptr;
    std::array<int, kEffectSlotCount> previousSounds_{};
    uint32_t previousRandom_ = random_detail::g_state;
};

TEST_F(ContractOfferDlgTest, WithoutAWindowTheRunnersAcceptChoiceSigns) {
    Dialog().title = "Ole Brandt";
    Dialog().interest[0] = 1000;
    struct Case {
        std::optional<ModalAnswer> answer;
        bool signs;
    };
    // Without a script, or with a Cancel or an OK, the dialog returns false; only the accept
    // choice signs.
    const Case cases[] = {{std::nullopt, false},
                          {ModalAnswer::Choice(Dlg::kAcceptChoice), true},
                          {ModalAnswer::Cancel(), false},
                          {ModalAnswer::Ok(), false}};
    for (const Case& c : cases) {
        if (c.answer)
            windowless.Script(*c.answer);
        int32_t factor = 150;
        int32_t kind = kStaffClaim;
        EXPECT_EQ(Dialog().Open(factor, kind), c.signs);
    }
    // Four opens give four records; the first shows the offer's kind, its title and the kind of
    // claim as extra.
    ASSERT_EQ(windowless.Records().size(), 4u);
    EXPECT_EQ(windowless.Records()[0].kind, "contract offer");
    EXPECT_EQ(windowless.Records()[0].title, "Ole Brandt");
    EXPECT_EQ(windowless.Records()[0].extra, kStaffClaim);
}

// A caller's dialog in a window on the scripted screen: the contract offer
// it opens still takes the script's answer.
TEST_F(ContractOfferDlgTest, UnderAWindowTheScriptStillAnswers) {
    MakeSponsorOffer(Dialog());
    WindowModalRunner onScreen(screen, windowless);
    ModalRunner* previous = SetModalRunner(&onScreen);
    windowless.Script(ModalAnswer::Choice(Dlg::kAcceptChoice));
    int32_t factor = 100;
    int32_t kind = kSponsorOffer;
    EXPECT_TRUE(Dialog().Open(factor, kind));
    SetModalRunner(previous);
    // A single record: the offer was answered by the script and not shown in a window.
    EXPECT_EQ(windowless.Records().size(), 1u);
}

// Nothing the other side cares about: no dialog at all. A player's interest
// in the fixed transfer fee alone does not count.
TEST_F(ContractOfferDlgTest, NothingOfInterestIsNotOffered) {
    struct Case {
        int32_t kind;
        int term;
    };
    // A sponsor offer with no interest set at all, and a player's offer whose only interest is
    // term 2.
    const Case cases[] = {{kSponsorOffer, -1}, {kPlayerContract, 2}};
    for (const Case& c : cases) {
        Dlg offer;
        offer.terms[0] = 100'000;
        if (c.term >= 0)
            offer.interest[static_cast<size_t>(c.term)] = 500;
        windowless.Script(ModalAnswer::Choice(Dlg::kAcceptChoice));
        int32_t factor = 300;
        int32_t kind = c.kind;
        EXPECT_FALSE(offer.Open(factor, kind)) << c.kind;
    }
    // Neither Open reached the runner, so the scripted answers stay unused.
    EXPECT_TRUE(windowless.Records().empty());
}

constexpr int kMonitorShadow = 10;  // pixels round the monitor

// Pictures of different sizes differ; otherwise every pixel is compared.
bool SamePixels(const Bitmap& a, const Bitmap& b) {
    return a.Width() == b.Width() && a.Height() == b.Height() &&
           std::equal(a.Pixels(), a.Pixels() + a.Width() * a.Height(), b.Pixels());
}

// The picture's pixels inside `r`, or outside it.
std::vector<Colour> PixelsOf(const Bitmap& picture, const Rect& r, bool inside) {
    // Pixels are taken row by row, so two calls on pictures of the same size line up pixel for
    // pixel.
    std::vector<Colour> pixels;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (r.Contains({x, y}) == inside)
                pixels.push_back(picture.GetPixel(x, y));
    return pixels;
}

// What a step clicks; kNowhere clicks two pixels inside the bottom-left corner of the area, on no
// control.
enum class Press { kOk, kCancel, kMode, kMarker, kPlus, kMinus, kNowhere };
struct Action {
    Press press;
    // For kPlus and kMinus the index picks the note's column; in these cases column 0 moves the
    // sum by 50,000, column 3 by 1,000, column 4 by 500 and column 7 by 10.
    int index = 0;  // the marker's term or the column of the small button
};

struct SponsorCase {
    const char* name;
    bool expert;
    std::vector<Action> actions;
    bool signs;
    int32_t basicSum;  // -1: above the offer's 500,000
    int32_t firstBonus;
    int32_t flag10;
    bool expertAfter;
};

// Each click goes to the centre of what the last paint placed; the dialog
// is painted before the next.
TEST_F(ContractOfferDlgTest, ClicksOnASponsorsOffer) {
    // Worked sums: one plus in column 3 and one minus in column 7 give 500,000 + 1,000 - 10 =
    // 500,990; two pluses in column 0 give 600,000, which fails the talks, so the OK that follows
    // only closes.
    const SponsorCase cases[] = {
        {"OK while he is patient signs", false, {{Press::kOk}}, true, 500'000, 20'000, 0, false},
        {"cancel", false, {{Press::kCancel}}, false, 500'000, 20'000, 0, false},
        {"the small buttons pay 1,000 in and 10 out", true,
         {{Press::kPlus, 3}, {Press::kMinus, 7}, {Press::kOk}}, true, 500'990, 20'000, 0, true},
        {"a selected term takes the notes", true,
         {{Press::kMarker, 1}, {Press::kPlus, 3}, {Press::kOk}}, true, 500'000, 21'000, 0, true},
        {"the 10 % flag", false, {{Press::kMarker, 6}, {Press::kOk}}, true, 500'000, 20'000, 1, false},
        {"to expert mode, then a note", false,
         {{Press::kMode}, {Press::kPlus, 4}, {Press::kOk}}, true, 500'500, 20'000, 0, true},
        {"back to easy mode", true, {{Press::kMode}, {Press::kCancel}}, false, 500'000, 20'000, 0, false},
        {"an easy click raises the basic sum", false, {{Press::kMarker, 0}, {Press::kOk}}, true, -1, 20'000, 0,
         false},
        {"too much fails the talks and OK only closes", true,
         {{Press::kPlus, 0}, {Press::kPlus, 0}, {Press::kOk}}, false, 600'000, 20'000, 0, true},
        {"a click on nothing", false, {{Press::kNowhere}, {Press::kOk}}, true, 500'000, 20'000, 0, false},
    };
    for (const SponsorCase& c : cases) {
        options = c.expert ? kOptContractExpertMode : 0;
        Renew();
        MakeSponsorOffer(Dialog());
        std::vector<bool> redraws;
        std::vector<std::function<void()>> steps;
        for (const Action& a : c.actions)
            steps.push_back([this, a, &redraws] {
                // The layout is read at each step, since a change of mode or of the selected term
                // moves the controls.
                const ContractOfferLayout& l = Dialog().PaintedLayout();
                const Bitmap before = Dialog().Surface();
                switch (a.press) {
                // OK and cancel return before the redraw is recorded, since these clicks end the
                // dialog.
                case Press::kOk: return Click(l.ok);
                case Press::kCancel: return Click(l.cancel);
                case Press::kMode: Click(l.modeButton); break;
                case Press::kMarker: Click(l.markers[static_cast<size_t>(a.index)]); break;
                case Press::kPlus: Click(l.plusButtons[static_cast<size_t>(a.index)]); break;
                case Press::kMinus: Click(l.minusButtons[static_cast<size_t>(a.index)]); break;
                case Press::kNowhere: Dialog().OnLButtonDown(0, {l.area.left + 2, l.area.bottom - 2}); break;
                }
                // The click is compared before RunOnScreen updates the window, so a change of
                // pixels means the click painted at once.
                redraws.push_back(!SamePixels(before, Dialog().Surface()));
            });
        // Factor 100 and a sponsor offer for every case.
        EXPECT_EQ(RunOnScreen(100, kSponsorOffer, steps), c.signs) << c.name;
        if (c.basicSum < 0)
            EXPECT_GT(Dialog().terms[0], 500'000) << c.name;
        else
            EXPECT_EQ(Dialog().terms[0], c.basicSum) << c.name;
        EXPECT_EQ(Dialog().terms[1], c.firstBonus) << c.name;
        EXPECT_EQ(Dialog().terms[6], c.flag10) << c.name;
        // The mode button toggles the stored option bit, so the mode stays after the dialog
        // closes.
        EXPECT_EQ((options & kOptContractExpertMode) != 0, c.expertAfter) << c.name;
        // Whatever a click changed is painted again at once; a click on nothing is not.
        for (bool redrawn : redraws)
            EXPECT_EQ(redrawn, c.actions[0].press != Press::kNowhere) << c.name;
    }
}

// A change paints the contents again at once over the window's picture:
// the heart's trace on the monitor keeps its tail, and beside the monitor
// the picture is the one a whole repaint gives, nothing of the last one left.
TEST_F(ContractOfferDlgTest, AChangeKeepsTheMonitorsTrace) {
    struct Case {
        const char* what;
        uint32_t options;
        std::function<Rect(const ContractOfferLayout&)> target;
    };
    const Case cases[] = {
        {"a term selected", kOptContractExpertMode, [](const auto& l) { return l.markers[1]; }},
        {"the contract's term selected", kOptContractExpertMode, [](const auto& l) { return l.markers[kTermYears]; }},
        {"a note paid in", kOptContractExpertMode, [](const auto& l) { return l.plusButtons[3]; }},
        {"to easy mode", kOptContractExpertMode, [](const auto& l) { return l.modeButton; }},
        {"to expert mode", 0, [](const auto& l) { return l.modeButton; }},
        {"a flag", 0, [](const auto& l) { return l.markers[kTermFirstFlag]; }},
        {"an easy offer", 0, [](const auto& l) { return l.markers[0]; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        options = c.options;
        Renew();
        MakeSponsorOffer(Dialog());
        RunOnScreen(100, kSponsorOffer, {[&] {
                        // Forty monitor ticks draw a trace before the click, so there is a tail to
                        // keep.
                        for (int tick = 0; tick < 40; ++tick)
                            Dialog().OnTimer(Dlg::kMonitorTimer);
                        const Rect trace = Dialog().PaintedLayout().trace;
                        const std::vector<Colour> shown = PixelsOf(Dialog().Surface(), trace, true);
                        Click(c.target(Dialog().PaintedLayout()));
                        Dialog().UpdateWindow();
                        // The trace's pixels must be the same after the change is painted.
                        EXPECT_EQ(PixelsOf(Dialog().Surface(), trace, true), shown);

                        Rect monitor = Dialog().PaintedLayout().monitor;
                        // Inflated by the monitor's shadow, so that only pixels clear of the
                        // monitor and its shadow are compared.
                        monitor.Inflate(kMonitorShadow, kMonitorShadow);
                        const std::vector<Colour> beside = PixelsOf(Dialog().Surface(), monitor, false);
                        // PaintedTexts gives a whole repaint; the pixels beside the monitor must
                        // match it exactly.
                        PaintedTexts(Dialog());
                        EXPECT_TRUE(beside == PixelsOf(Dialog().Surface(), monitor, false));
                        // Escape ends the dialog, so RunOnScreen returns and the next case starts.
                        screen.Queue(InputEvent::KeyDown(Key::kEscape));
                    }});
    }
}

TEST_F(ContractOfferDlgTest, ANoteDraggedIntoABox) {
    struct Case {
        bool intoMinus;
        bool outside;
        int32_t basicSum;
    };
    // Note cell 2 is worth 5,000: dropped into the minus box the sum goes to 495,000, into the
    // plus box to 505,000, and dropped on the monitor it leaves 500,000.
    const Case cases[] = {{true, false, 495'000}, {false, false, 505'000}, {false, true, 500'000}};
    options = kOptContractExpertMode;
    for (const Case& c : cases) {
        Renew();
        MakeSponsorOffer(Dialog());
        Begin(100, kSponsorOffer);
        const ContractOfferLayout& l = Dialog().PaintedLayout();
        const Point target = c.outside ? l.monitor.Center() : (c.intoMinus ? l.minusBox : l.plusBox).Center();
        // A pixel 10 above the drop point, read before the drag and read again after the drop.
        const Colour before = Dialog().Surface().GetPixel(target.x, target.y - 10);
        // A press on a note cell starts dragging that note; the button-up ends the drag wherever
        // it is.
        Click(l.noteCells[2]);
        EXPECT_TRUE(Dialog().IsDragging());
        Dialog().OnMouseMove(0, target);
        Dialog().OnLButtonUp(0, target);
        EXPECT_FALSE(Dialog().IsDragging());
        EXPECT_EQ(Dialog().terms[0], c.basicSum);
        // What the note covered is back.
        EXPECT_EQ(Dialog().Surface().GetPixel(target.x, target.y - 10), before);
    }
}

// A player has no OK: he signs by himself once his demand is met, and the
// window closes after its countdown.
TEST_F(ContractOfferDlgTest, APlayerSignsByHimself) {
    // Expert mode, so that the plus buttons with their notes are laid out.
    options = kOptContractExpertMode;
    MakePlayerOffer(Dialog(), false);
    int ticksToClose = 0;
    std::vector<std::string> texts;
    const bool signedIt = RunOnScreen(100, kPlayerContract,
                                      {[this] {
                                           // A player's dialog lays out no OK button, so its
                                           // rectangle is empty.
                                           EXPECT_TRUE(Dialog().PaintedLayout().ok.IsEmpty());
                                           // A 50,000 note on the 100,000 offer meets his demand
                                           // at once, and the close countdown starts at its full
                                           // count.
                                           Click(Dialog().PaintedLayout().plusButtons[0]);
                                           EXPECT_EQ(Dialog().CloseCountdown(), Dlg::kCloseTicks);
                                       },
                                       [this, &ticksToClose, &texts] {
                                           // The texts are read while the countdown runs, before
                                           // the window closes.
                                           texts = PaintedTexts(Dialog());
                                           // The count of 100 ends the loop if the countdown never
                                           // reaches 0.
                                           while (Dialog().CloseCountdown() > 0 && ticksToClose < 100) {
                                               Dialog().OnTimer(Dlg::kCloseTimer);
                                               ++ticksToClose;
                                           }
                                       }});
    EXPECT_TRUE(signedIt);
    EXPECT_EQ(ticksToClose, Dlg::kCloseTicks);
    // 100,000 + 50,000 = 150,000, the yearly costs of 150 th. the status shows.
    EXPECT_EQ(Dialog().terms[0], 150'000);
    EXPECT_TRUE(Shows(texts, "negotiation in progress\ntask:\nincrease offer\nyearly costs: 150 th. \x80\n"
                             "negotiation successfully \n"));
}

// Every paint starts the monitor's interval anew, also at the rate it had;
// once the player is content his heart stays still.
TEST_F(ContractOfferDlgTest, EveryPaintRestartsTheMonitorTillThePlayerIsContent) {
    MakeSponsorOffer(Dialog());
    int moved = -1;
    RunOnScreen(100, kSponsorOffer, {[&] {
                    // Twice one millisecond less than the interval is more than one interval; the
                    // paint between them must restart the timer, so the sweep moves not at all.
                    const unsigned pace = Dialog().MonitorInterval();
                    const int start = Dialog().SweepPosition();
                    screen.AdvanceTime(pace - 1);
                    Dialog().Invalidate();
                    Dialog().UpdateWindow();
                    screen.AdvanceTime(pace - 1);
                    moved = Dialog().SweepPosition() - start;
                    screen.Queue(InputEvent::KeyDown(Key::kEscape));
                }});
    EXPECT_EQ(moved, 0);

    Renew();
    options = kOptContractExpertMode;
    MakePlayerOffer(Dialog(), false);
    moved = -1;
    // The first step meets the player's demand; the second checks the countdown and the heart.
    RunOnScreen(100, kPlayerContract, {[this] { Click(Dialog().PaintedLayout().plusButtons[0]); },
                                       [&] {
                                           ASSERT_EQ(Dialog().CloseCountdown(), Dlg::kCloseTicks);
                                           const int start = Dialog().SweepPosition();
                                           // Almost one close tick passes while the countdown
                                           // runs, and the sweep must stay where it was.
                                           screen.AdvanceTime(Dlg::kCloseTickMs - 1);
                                           moved = Dialog().SweepPosition() - start;
                                           // The countdown is run to its end so the dialog closes.
                                           for (int tick = 0; tick < Dlg::kCloseTicks; ++tick)
                                               Dialog().OnTimer(Dlg::kCloseTimer);
                                       }});
    EXPECT_EQ(moved, 0) << "the heart stopped";
}

// Resting on the note cells shows how they work, in expert mode with tips
// on; the next move puts back what the tip covered.
TEST_F(ContractOfferDlgTest, ATipOverTheNotes) {
    struct Case {
        uint32_t options;
        bool shown;
    };
    // A tip shows only with both expert mode and tips on; without expert mode the pointer rests
    // over the lower area instead of the note cells.
    const Case cases[] = {{kOptContractExpertMode | kOptToolTips, true},
                          {kOptContractExpertMode, false},
                          {kOptToolTips, false}};
    for (const Case& c : cases) {
        options = c.options;
        Renew();
        MakeSponsorOffer(Dialog());
        Begin(100, kSponsorOffer);
        const ContractOfferLayout& l = Dialog().PaintedLayout();
        const Point over = (c.options & kOptContractExpertMode) ? l.noteCells[3].Center() : l.lower.Center();
        const Bitmap before = Dialog().Surface();
        Dialog().OnMouseMove(0, over);
        // The tip timer is fired directly instead of waiting on the clock.
        Dialog().OnTimer(Dlg::kTipTimer);
        EXPECT_EQ(Dialog().IsTipShown(), c.shown) << c.options;
        Dialog().OnMouseMove(0, l.monitor.Center());
        EXPECT_FALSE(Dialog().IsTipShown());
        const Bitmap& after = Dialog().Surface();
        // After the pointer moves away the surface matches, pixel for pixel, the one before the
        // tip.
        EXPECT_TRUE(std::equal(before.Pixels(), before.Pixels() + before.Width() * before.Height(), after.Pixels()))
            << c.options;
    }
}

// Years move by one: one column with a single unit, the others empty.
TEST_F(ContractOfferDlgTest, TheTermOfTheContractHasOneColumn) {
    options = kOptContractExpertMode;
    MakeSponsorOffer(Dialog());
    Begin(100, kSponsorOffer);
    // Selecting the term of the contract changes which columns the notes have; the repaint below
    // lays them out anew.
    Click(Dialog().PaintedLayout().markers[kTermYears]);
    PaintedTexts(Dialog());
    const ContractOfferLayout& l = Dialog().PaintedLayout();
    EXPECT_FALSE(l.noteCells[0].IsEmpty());
    for (size_t i = 1; i < kContractNoteCount; ++i)
        EXPECT_TRUE(l.plusButtons[i].IsEmpty() && l.noteCells[i].IsEmpty()) << i;
    Click(l.plusButtons[0]);
    // The offer's 2 years become 3 with the one plus button left.
    EXPECT_EQ(Dialog().terms[kTermYears], 3);
}

// The easy mode's help of a player's talks reads the same in a women's game.
TEST_F(ContractOfferDlgTest, APlayersHelpReadsTheSameInAWomensGame) {
    std::vector<std::string> helps;
    // Once with no option bits and once with the women's game bit, each time on a new dialog.
    for (const uint32_t game : {0u, kOptWomensGame}) {
        options = game;
        Renew();
        MakePlayerOffer(Dialog(), false);
        Begin(100, kPlayerContract);
        const std::vector<std::string> texts = PaintedTexts(Dialog());
        const auto help = std::find_if(texts.begin(), texts.end(),
                                       [](const std::string& t) { return t.rfind("Click on the ball", 0) == 0; });
        ASSERT_NE(help, texts.end()) << game;
        helps.push_back(*help);
    }
    EXPECT_EQ(helps[0], helps[1]);
}

// A player who still asks for more than at the start keeps the monitor's pace.
TEST_F(ContractOfferDlgTest, AHeartRateOfNothingKeepsThePace) {
    MakePlayerOffer(Dialog(), false);
    Begin(100, kPlayerContract);
    const unsigned pace = Dialog().MonitorInterval();
    ASSERT_NE(pace, 0u);
    // Patience above the start gives a heart rate of 0.
    Dialog().patience = Dialog().startPatience + 100;
    EXPECT_EQ(Dialog().HeartRate(), 0);
    PaintedTexts(Dialog());
    // The repaint restarts the monitor at the same interval; a rate of 0 does not stop it.
    EXPECT_EQ(Dialog().MonitorInterval(), pace);
}

TEST_F(ContractOfferDlgTest, ThePlayersProfessionalFlagShowsItsTerms) {
    MakePlayerOffer(Dialog(), false);
    Begin(100, kPlayerContract);
    // Three rows before the professional flag is set and eight after it, once the dialog is
    // painted again.
    EXPECT_EQ(Dialog().PaintedLayout().rows.size(), 3u);
    Click(Dialog().PaintedLayout().markers[kTermProfessional]);
    EXPECT_EQ(Dialog().terms[kTermProfessional], 1);
    EXPECT_TRUE(Dialog().PaintedLayout().markers[0].IsEmpty());  // nothing to hit until painted
    const std::vector<std::string> texts = PaintedTexts(Dialog());
    EXPECT_EQ(Dialog().PaintedLayout().rows.size(), 8u);
    for (const char* text : {"contract length", "validity", "no limitation", "fixed transfer fee", "no transfer fee",
                             "one-year-extension option - player", "professional contract"})
        EXPECT_TRUE(Shows(texts, text)) << text;
}

TEST_F(ContractOfferDlgTest, ALockedProfessionalContractStays) {
    MakePlayerOffer(Dialog(), true);
    Begin(100, kPlayerContract);
    // A professional contract given as a term opens locked, and a click on its marker leaves it
    // set.
    ASSERT_EQ(Dialog().professionalLocked, 1);
    Click(Dialog().PaintedLayout().markers[kTermProfessional]);
    EXPECT_EQ(Dialog().terms[kTermProfessional], 1);
}

TEST_F(ContractOfferDlgTest, EachKindShowsItsTerms) {
    struct Case {
        int32_t kind;
        std::vector<std::string> texts;
    };
    // Every case uses the sponsor's terms with a lowest place of 12; only the kind differs, and
    // with it the labels and status text.
    const Case cases[] = {
        {kSponsorOffer,
         {"offer", "to expert mode", "bonus spectators average more then 500", "500000 \x80", "2 year(s)",
          "championship bonus", "0 %", "10", "5", "status", "negotiation in progress\ntarget:\nincreasing amount\n",
          "easy negotiation"}},
        {kStaffClaim, {"claim", "basic sum", "term of the contract", "negotiation in progress\ntarget:\ndecreasing claim\n"}},
        {kManagerContract, {"yearly salary", "bonus per point", "season goal (table place)", " 5. rank",
                            "one-year-extension option - coach"}},
    };
    for (const Case& c : cases) {
        Renew();
        MakeSponsorOffer(Dialog());
        Dialog().lowestPlace = 12;
        Begin(100, c.kind);
        const std::vector<std::string> texts = PaintedTexts(Dialog());
        for (const std::string& t : c.texts)
            EXPECT_TRUE(Shows(texts, t)) << c.kind << ": " << t;
    }
}

TEST_F(ContractOfferDlgTest, TheHeartbeatsCurve) {
    MakeSponsorOffer(Dialog());
    Begin(100, kSponsorOffer);
    struct Case {
        int x;
        int amplitude;
    };
    // On a 290-pixel trace 200 pixels high: the P wave, the spike, the T wave.
    const Case cases[] = {{0, 0}, {72, 8}, {145, 90}, {160, -20}, {232, 20}, {289, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(Dialog().GetHeartbeatAmplitude(c.x, 290, 200), c.amplitude) << c.x;
    // With the monitor not running the trace is flat, even at the spike's position.
    Dialog().running = 0;
    EXPECT_EQ(Dialog().GetHeartbeatAmplitude(145, 290, 200), 0);
}

// At full patience the heart beats 190 a minute: a tick every 6 ms. One
// sweep of the 290-pixel trace is 49 ticks with the pulse at position 144.
TEST_F(ContractOfferDlgTest, OneSweepIsOneBeatWithOnePulse) {
    // Sound effects must be on for the pulse to play.
    options = kOptSoundEffects;
    HeadlessSound& sound = screen.Sound();
    // A 64-byte buffer with the RIFF and WAVE tags at offsets 0 and 8 gives the headless sound a
    // wave to load as the pulse.
    std::vector<uint8_t> wave(64, 0);
    std::copy_n("RIFF", 4, wave.begin());
    std::copy_n("WAVE", 4, wave.begin() + 8);
    g_effectSounds[kEffectPulse] = sound.LoadWave(wave);
    MakeSponsorOffer(Dialog());
    Begin(100, kSponsorOffer);
    EXPECT_EQ(Dialog().MonitorInterval(), 6u);
    sound.ClearCalls();
    // After 24 of the 49 ticks the sweep stands at 144; after all 49 it is back at 0, and the
    // pulse has played exactly once.
    for (int tick = 1; tick <= 49; ++tick) {
        Dialog().OnTimer(Dlg::kMonitorTimer);
        if (tick == 24) {
            EXPECT_EQ(Dialog().SweepPosition(), 144);
        }
    }
    EXPECT_EQ(Dialog().SweepPosition(), 0);
    EXPECT_EQ(sound.Calls(), std::vector<std::string>{"wave " + std::to_string(g_effectSounds[kEffectPulse])});
}

// A player's time runs with his heart: an offer left as it stands beats
// 30 times a minute and lasts about 84 seconds of the window's clock, one
// that has almost met his demand beats 190 times and lasts about 12.
TEST_F(ContractOfferDlgTest, APlayersTimeRunsWithHisHeart) {
    struct Case {
        const char* what;
        int32_t patienceLeft;  // per mille of the start
        uint64_t lastsMoreThanMs, endsBeforeMs;
    };
    const Case cases[] = {
        {"the first offer", 1000, 80'000, 90'000},
        {"an offer close to his demand", 1, 11'000, 14'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        MakePlayerOffer(Dialog(), false);
        uint64_t lasted = 0;
        RunOnScreen(100, kPlayerContract, {[&] {
                        // Patience as per mille of the start: 1000 leaves it at the start, 1
                        // leaves a thousandth of it.
                        Dialog().patience = Dialog().startPatience * c.patienceLeft / 1000;
                        Dialog().Invalidate();
                        Dialog().UpdateWindow();
                        const uint64_t start = screen.Now();
                        // The window's clock moves on in 100 ms steps until the monitor stops, for
                        // at most 200 seconds.
                        while (Dialog().running && screen.Now() - start < 200'000)
                            screen.AdvanceTime(100);
                        lasted = screen.Now() - start;
                        screen.Queue(InputEvent::KeyDown(Key::kEscape));
                    }});
        EXPECT_GT(lasted, c.lastsMoreThanMs);
        EXPECT_LT(lasted, c.endsBeforeMs);
    }
}

// The contents say he has gone; the monitor keeps the trace it shows.
TEST_F(ContractOfferDlgTest, APlayerWhoseTimeRunsOutLeaves) {
    MakePlayerOffer(Dialog(), false);
    RunOnScreen(100, kPlayerContract, {[&] {
                    // With no time left the monitor stops within one sweep of 49 ticks, while
                    // patience stays above 0, so the time and not patience ends the talks.
                    Dialog().timeLine = 0;
                    for (int tick = 0; tick < 49 && Dialog().running; ++tick)
                        Dialog().OnTimer(Dlg::kMonitorTimer);
                    EXPECT_EQ(Dialog().running, 0);
                    EXPECT_GT(Dialog().patience, 0);
                    EXPECT_FALSE(Dialog().IsInvalid()) << "a whole repaint would wipe the heart's trace";
                    // The status shows the failure and the yearly costs of the untouched 100,000
                    // offer.
                    EXPECT_TRUE(Shows(PaintedTexts(Dialog()), "negotiation failed\nyearly costs: 100 th. \x80\n"));
                    screen.Queue(InputEvent::KeyDown(Key::kEscape));
                }});
}

// OK and cancel show the dialog buttons' OK and cancel cells.
TEST_F(ContractOfferDlgTest, TheButtonsShowTheOkAndCancelCells) {
    // The cells that CellShownOn compares with what the buttons show.
    const DialogButtonCells cells;
    MakeSponsorOffer(Dialog());
    Begin(100, kSponsorOffer);
    const ContractOfferLayout& l = Dialog().PaintedLayout();
    EXPECT_EQ(CellShownOn(Dialog().Surface(), l.ok), DialogButtonCells::kOk);
    EXPECT_EQ(CellShownOn(Dialog().Surface(), l.cancel), DialogButtonCells::kCancel);
}

}  // namespace contract_offer_dlg_test
