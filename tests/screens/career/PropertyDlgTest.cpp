#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/career/PersonalScreen.h"
#include "screens/career/PropertyDlg.h"
#include "screens/shell/ScreenState.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Property.h"

namespace property_dlg_test {

using Step = std::function<void(CPropertyDlg&)>;
using Button = Rect PropertyLayout::*;

constexpr int kUsedSlot = 0;
constexpr int kFurtherSlot = CPropertyDlg::kSlotsPerRow;
constexpr int kRowSize = CPropertyDlg::kSlotsPerRow;

// A tactic board and the items after it in the kinds' table, worth what
// they cost in the year they were bought; the beamer (25) sells for 80 %.
constexpr uint8_t kFirstKind = 22;
constexpr uint8_t kBeamer = 25;
constexpr uint32_t kItemPrice = 1000;

void Click(CPropertyDlg& dlg, Button button) { dlg.OnLButtonDown(0, (dlg.PaintedLayout().*button).Center()); }
void ClickSlot(CPropertyDlg& dlg, int slot) {
    dlg.OnLButtonDown(0, dlg.PaintedLayout().cards[static_cast<size_t>(slot)].Center());
}
// A click on the bar's first or last pixel column.
void ClickBarLeftEnd(CPropertyDlg& dlg) {
    const Rect& bar = dlg.PaintedLayout().bar;
    dlg.OnLButtonDown(0, {bar.left, bar.Center().y});
}
void ClickBarRightEnd(CPropertyDlg& dlg) {
    const Rect& bar = dlg.PaintedLayout().bar;
    dlg.OnLButtonDown(0, {bar.right - 1, bar.Center().y});
}

// What the balance's boxes show, in the order painted after their label.
std::vector<std::string> BoxTexts(CPropertyDlg& dlg) {
    const std::vector<std::string> texts = PaintedTexts(dlg);
    const auto label = std::find(texts.begin(), texts.end(), "account balance");
    if (texts.end() - label <= PropertyLayout::kBalanceBoxes)
        return {};
    return {label + 1, label + 1 + PropertyLayout::kBalanceBoxes};
}

// 7 March 2005; the manager has 50,000 euros of his own and no property.
class PropertyDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_gameDate = Date(2005, 3, 7);
        g_manager.balance = 50000;
        g_manager.usedProperty.clear();
        g_manager.furtherProperty.clear();
        previousRunner_ = SetModalRunner(&boxes);
    }
    void TearDown() override { SetModalRunner(previousRunner_); }

    // Items of kinds from kind on, used or not.
    static void Own(int used, int further, uint8_t kind = kFirstKind) {
        for (int i = 0; i < used + further; ++i) {
            auto item = std::make_unique<CProperty>();
            item->kind = static_cast<uint8_t>(kind + i);
            item->storedValue = kItemPrice;
            item->purchaseYear = static_cast<uint16_t>(g_gameDate.Year());
            item->used = i < used ? 1 : 0;
            (i < used ? g_manager.usedProperty : g_manager.furtherProperty).push_back(std::move(item));
        }
    }
    static std::vector<uint8_t> Kinds(const std::vector<std::unique_ptr<CProperty>>& list) {
        std::vector<uint8_t> kinds;
        for (const auto& item : list)
            kinds.push_back(item->kind);
        return kinds;
    }

    // Runs a fresh dialog on a screen of its own: each step clicks and
    // looks after the dialog painted what the step before changed; the
    // close picture ends it.
    bool Play(const std::vector<Step>& steps) {
        ScriptedWindowSystem screen;
        WindowSystem* previousSystem = SetWindowSystem(&screen);
        CPropertyDlg dlg;
        // A move of the pointer between the steps gives the window its round
        // of painting.
        for (const Step& step : steps)
            screen.AddStep([&screen, &dlg, &step] {
                step(dlg);
                screen.Queue(InputEvent::Move(dlg.ClientToScreen({0, 0})));
            });
        screen.AddStep([&dlg] { dlg.OnLButtonDown(0, dlg.PaintedLayout().close.Center()); });
        WindowModalRunner onScreen(screen, boxes);
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool ok = dlg.Open(g_manager);
        SetModalRunner(previous);
        SetWindowSystem(previousSystem);
        return ok;
    }
    bool Play(const Step& step) { return Play(std::vector<Step>{step}); }

    HeadlessModalRunner boxes;

private:
    ModalRunner* previousRunner_ = nullptr;
};

// A purchase goes into his use while that row has room, else into the
// further row, not in use; with both rows full, or nothing chosen, "buy"
// does nothing.
TEST_F(PropertyDlgTest, BuyPutsTheItemIntoTheFirstRowWithRoom) {
    struct Case {
        const char* what;
        int used;
        int further;
        int increases;  // from 0: 100, 130, ...
        int selected;
        int usedAfter;
        int furtherAfter;
        int32_t balanceAfter;
    };
    const Case cases[] = {
        {"no property", 0, 0, 1, kUsedSlot, 1, 0, 49900},
        {"room in the used row", 2, 3, 2, kUsedSlot + 2, 3, 3, 49870},
        {"the used row full", 4, 1, 1, kFurtherSlot + 1, 4, 2, 49900},
        {"both rows full", 4, 4, 1, CPropertyDlg::kNoSlot, 4, 4, 50000},
        {"no amount chosen", 0, 0, 0, CPropertyDlg::kNoSlot, 0, 0, 50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Own(c.used, c.further);
        const std::vector<uint8_t> ownedBefore = Kinds(g_manager.usedProperty);
        bool repainted = false;
        EXPECT_TRUE(Play({[&](CPropertyDlg& dlg) {
                              for (int i = 0; i < c.increases; ++i)
                                  Click(dlg, &PropertyLayout::increase);
                          },
                          [&](CPropertyDlg& dlg) {
                              Click(dlg, &PropertyLayout::buy);
                              repainted = dlg.IsInvalid();
                              EXPECT_EQ(dlg.SelectedSlot(), c.selected);
                              if (const CProperty* bought = dlg.GetItemAt(c.selected)) {
                                  EXPECT_EQ(bought->IsUsed(), c.selected < kRowSize);
                              }
                          }}));
        EXPECT_EQ(repainted, c.selected != CPropertyDlg::kNoSlot);
        EXPECT_EQ(g_manager.usedProperty.size(), static_cast<size_t>(c.usedAfter));
        EXPECT_EQ(g_manager.furtherProperty.size(), static_cast<size_t>(c.furtherAfter));
        EXPECT_EQ(g_manager.balance, c.balanceAfter);
        EXPECT_TRUE(std::equal(ownedBefore.begin(), ownedBefore.end(), Kinds(g_manager.usedProperty).begin()))
            << "what he owned stays where it was";
        EXPECT_TRUE(boxes.Records().empty()) << "no message";
    }
}

// After a purchase the amount is at most one less than what is left, and
// never below 0.
TEST_F(PropertyDlgTest, APurchaseLeavesAnAmountHeCanStillSpend) {
    struct Case {
        int32_t balance;
        std::vector<Button> clicks;  // before "buy"
        int32_t balanceAfter;
        int32_t amountAfter;
    };
    const Button increase = &PropertyLayout::increase;
    const Case cases[] = {
        {5000, {}, 0, 0},                      // the whole balance from the bar's left end
        {300, {increase, increase}, 170, 130},  // 130 spent, as much left
        {200, {increase, increase}, 70, 69},    // 130 spent, less left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        SetUp();
        g_manager.balance = c.balance;
        Play([&](CPropertyDlg& dlg) {
            if (c.clicks.empty())
                ClickBarLeftEnd(dlg);
            for (const Button b : c.clicks)
                Click(dlg, b);
            Click(dlg, &PropertyLayout::buy);
            EXPECT_EQ(dlg.Amount(), c.amountAfter);
        });
        EXPECT_EQ(g_manager.balance, c.balanceAfter);
    }
}

// "use" / "don't use" moves the selected item to the end of the other row,
// flips its flag and keeps it selected; without an item or room nothing
// moves. The first button's label follows the selected row.
TEST_F(PropertyDlgTest, UseAndDontUseMoveTheSelectedItem) {
    struct Case {
        const char* what;
        int used;
        int further;
        int slot;  // clicked before the button, -1 for none
        const char* label;
        int selected;
        int usedAfter;
        int furtherAfter;
    };
    const Case cases[] = {
        {"a used item", 3, 1, kUsedSlot + 1, "don't use", kFurtherSlot + 1, 2, 2},
        {"a further item", 2, 2, kFurtherSlot, "use", kUsedSlot + 2, 3, 1},
        {"into a full further row", 2, 4, kUsedSlot, "don't use", kUsedSlot, 2, 4},
        {"into a full used row", 4, 2, kFurtherSlot + 1, "use", kFurtherSlot + 1, 4, 2},
        {"an empty slot", 2, 0, kUsedSlot + 3, "don't use", kUsedSlot + 3, 2, 0},
        {"nothing selected", 2, 2, -1, "use", CPropertyDlg::kNoSlot, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Own(c.used, c.further);
        const CProperty* moving = nullptr;
        Play([&](CPropertyDlg& dlg) {
            if (c.slot >= 0)
                ClickSlot(dlg, c.slot);
            EXPECT_TRUE(Shows(PaintedTexts(dlg), c.label));
            moving = dlg.GetItemAt(c.slot);
            Click(dlg, &PropertyLayout::use);
            EXPECT_EQ(dlg.SelectedSlot(), c.selected);
            if (moving && c.selected != c.slot) {
                EXPECT_EQ(dlg.GetItemAt(c.selected), moving);
                EXPECT_EQ(moving->IsUsed(), c.selected < kRowSize);
            }
        });
        EXPECT_EQ(g_manager.usedProperty.size(), static_cast<size_t>(c.usedAfter));
        EXPECT_EQ(g_manager.furtherProperty.size(), static_cast<size_t>(c.furtherAfter));
    }
}

// Selling pays the item's value into his balance and keeps the slot
// selected, which now shows the item that moved up or nothing.
TEST_F(PropertyDlgTest, SellingKeepsTheSelectedSlot) {
    struct Case {
        const char* what;
        int slot;
        uint8_t nextKind;  // 0 for an empty slot after the sale
        int32_t balanceAfter;
    };
    const Case cases[] = {
        {"the first of three used", kUsedSlot, kBeamer + 1, 50800},
        {"the last further", kFurtherSlot + 1, 0, 51000},
        {"an empty slot", kUsedSlot + 3, 0, 50000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Own(3, 2, kBeamer);  // kinds 25-27 used, 28 and a tactic board further
        g_manager.furtherProperty.back()->kind = kFirstKind;
        Play([&](CPropertyDlg& dlg) {
            ClickSlot(dlg, c.slot);
            Click(dlg, &PropertyLayout::sell);
            EXPECT_EQ(dlg.SelectedSlot(), c.slot);
            const CProperty* next = dlg.GetItemAt(c.slot);
            EXPECT_EQ(next ? next->kind : 0, c.nextKind);
        });
        EXPECT_EQ(g_manager.balance, c.balanceAfter);
    }
}

// The bar's left end chooses the whole balance and its right end nothing;
// a manager in debt can choose nothing.
TEST_F(PropertyDlgTest, TheBarRunsFromTheWholeBalanceToNothing) {
    struct Case {
        int32_t balance;
        std::function<void(CPropertyDlg&)> click;
        int32_t amount;
    };
    const Case cases[] = {
        {50000, ClickBarLeftEnd, 50000},
        {3000, ClickBarRightEnd, 0},
        {-5000, ClickBarLeftEnd, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        g_manager.balance = c.balance;
        Play([&](CPropertyDlg& dlg) {
            c.click(dlg);
            EXPECT_EQ(dlg.Amount(), c.amount);
        });
    }
}

// A large balance divides first: the left end chooses it but for what one
// pixel of the bar is worth, in round hundreds.
TEST_F(PropertyDlgTest, TheBarChoosesALargeBalanceInHundreds) {
    g_manager.balance = 2000000;
    Play([&](CPropertyDlg& dlg) {
        ClickBarLeftEnd(dlg);
        EXPECT_EQ(dlg.Amount() % 100, 0);
        EXPECT_LE(dlg.Amount(), g_manager.balance);
        EXPECT_GE(dlg.Amount(), g_manager.balance - g_manager.balance / dlg.PaintedLayout().bar.Width() - 100);
    });
}

// The marker stands at the bar's right end for nothing and at its left end
// for the whole balance, also where a small balance's steps are coarse.
TEST_F(PropertyDlgTest, TheMarkerStaysOnTheBar) {
    for (const int32_t balance : {50000, 300, 3000000}) {
        SCOPED_TRACE(balance);
        g_manager.balance = balance;
        Play([&](CPropertyDlg& dlg) {
            const Rect& bar = dlg.PaintedLayout().bar;
            EXPECT_EQ(dlg.MarkerRect().right, bar.right);
            ClickBarLeftEnd(dlg);
            const Rect marker = dlg.MarkerRect();
            EXPECT_GE(marker.left, bar.left);
            EXPECT_LE(marker.left, bar.left + 1);
            EXPECT_EQ(marker.Width(), bar.Height());
        });
    }
}

// Increase multiplies by 1.3 (100 from nothing), decrease by 0.7; the
// amount stays within the balance and goes in tens, above 1000 in hundreds.
TEST_F(PropertyDlgTest, IncreaseAndDecreaseStepTheAmountInRoundSteps) {
    const Button up = &PropertyLayout::increase;
    const Button down = &PropertyLayout::decrease;
    struct Case {
        int32_t balance;
        bool fromWholeBalance;
        std::vector<Button> clicks;
        std::vector<int32_t> amounts;  // after each click
    };
    const Case cases[] = {
        {50000, false, {up, up, up, up, down, down}, {100, 130, 160, 200, 140, 90}},
        {50000, false, {up, down, down, down, down, down}, {100, 70, 40, 20, 10, 0}},
        {60, false, {up}, {60}},
        {55, false, {up}, {50}},
        {1500, true, {up, down, down}, {1500, 1000, 700}},
        {50000, true, {up, down, down}, {50000, 35000, 24500}},
        {-5000, false, {up, down}, {0, 0}},
        // Past 32 bits times thirteen: the fortune holds the step.
        {INT32_MAX, true, {down, down}, {1503238400, 1052266800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        g_manager.balance = c.balance;
        Play([&](CPropertyDlg& dlg) {
            if (c.fromWholeBalance)
                ClickBarLeftEnd(dlg);
            std::vector<int32_t> amounts;
            for (const Button b : c.clicks) {
                Click(dlg, b);
                amounts.push_back(dlg.Amount());
            }
            EXPECT_EQ(amounts, c.amounts);
        });
    }
}

// The boxes show the balance's last seven digits, then the euro sign; they
// follow a purchase and a sale.
TEST_F(PropertyDlgTest, TheBalanceBoxesFollowTheBalance) {
    using Texts = std::vector<std::string>;
    struct Case {
        int32_t balance;
        Texts boxes;
    };
    const Case cases[] = {
        {1234567, {"1", "2", "3", "4", "5", "6", "7", "\x80"}},
        {5000, {"0", "0", "0", "5", "0", "0", "0", "\x80"}},
        {12345678, {"2", "3", "4", "5", "6", "7", "8", "\x80"}},
    };
    for (const Case& c : cases) {
        g_manager.balance = c.balance;
        Play([&](CPropertyDlg& dlg) { EXPECT_EQ(BoxTexts(dlg), c.boxes) << c.balance; });
    }
    g_manager.balance = 5000;
    Own(1, 0, kBeamer);
    Play([&](CPropertyDlg& dlg) {
        Click(dlg, &PropertyLayout::increase);
        Click(dlg, &PropertyLayout::buy);
        EXPECT_EQ(BoxTexts(dlg), (Texts{"0", "0", "0", "4", "9", "0", "0", "\x80"}));
        ClickSlot(dlg, kUsedSlot);
        Click(dlg, &PropertyLayout::sell);
        EXPECT_EQ(BoxTexts(dlg), (Texts{"0", "0", "0", "5", "7", "0", "0", "\x80"}));
    });
}

// A card click selects its slot, also an empty one, and shows the item's
// description; the selected slot clicked again changes nothing.
TEST_F(PropertyDlgTest, ACardClickSelectsItsSlot) {
    Own(1, 0, kBeamer);
    const std::string description = g_manager.usedProperty[0]->GetDescription();
    Play({[&](CPropertyDlg& dlg) {
              EXPECT_FALSE(Shows(PaintedTexts(dlg), description)) << "no description before a selection";
              ClickSlot(dlg, kUsedSlot);
              EXPECT_EQ(dlg.SelectedSlot(), kUsedSlot);
              EXPECT_TRUE(Shows(PaintedTexts(dlg), description));
          },
          [&](CPropertyDlg& dlg) {
              ClickSlot(dlg, kUsedSlot);
              EXPECT_FALSE(dlg.IsInvalid());
              ClickSlot(dlg, kFurtherSlot + 3);
              EXPECT_EQ(dlg.SelectedSlot(), kFurtherSlot + 3);
              EXPECT_TRUE(dlg.IsInvalid());
              EXPECT_FALSE(Shows(PaintedTexts(dlg), description));
          }});
}

// Every part lies inside the dialog, none over another, and the balance's
// boxes split the bar's width into eighths.
TEST_F(PropertyDlgTest, ThePartsKeepApartInsideTheDialog) {
    Play([](CPropertyDlg& dlg) {
        const PropertyLayout& l = dlg.PaintedLayout();
        const Rect client = dlg.ClientRect();
        std::vector<Rect> parts(l.cards.begin(), l.cards.end());
        for (const Rect* r : {&l.titleBand, &l.usedHeading, &l.furtherHeading, &l.description, &l.balanceLabel,
                              &l.bar, &l.amount, &l.increase, &l.decrease, &l.use, &l.sell, &l.buy, &l.close})
            parts.push_back(*r);
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].Intersect(client), parts[i]) << i;
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_TRUE(parts[i].Intersect(parts[j]).IsEmpty()) << i << " and " << j;
        }
        for (int k = 0; k < PropertyLayout::kBalanceBoxes; ++k) {
            const Rect& box = l.balanceBoxes[static_cast<size_t>(k)];
            EXPECT_EQ(box.left, l.bar.left + k * l.bar.Width() / PropertyLayout::kBalanceBoxes) << k;
            EXPECT_EQ(box.Width(), l.bar.Width() / PropertyLayout::kBalanceBoxes) << k;
            EXPECT_TRUE(box.Intersect(l.bar).IsEmpty()) << k;
        }
    });
}

// The personal screen's property action, pressed as the navigation presses
// it, runs the dialog for the manager and repaints the whole screen.
TEST_F(PropertyDlgTest, ThePersonalScreensPropertyActionOpensIt) {
    const Rect pressed{-10, -10, 0, 0};
    g_screenButtonRects[kPropertyAction] = pressed;
    bool redraw = false;
    EXPECT_TRUE(OnPersonalScreenClick(pressed.Center(), &redraw));
    EXPECT_TRUE(redraw);
    ASSERT_EQ(boxes.Records().size(), 1u);
    EXPECT_EQ(boxes.Records()[0].kind, "property");
    EXPECT_EQ(boxes.Records()[0].text, "50000 \x80");
}

}  // namespace property_dlg_test
