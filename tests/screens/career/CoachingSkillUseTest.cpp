#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/career/CoachingSkillDlg.h"
#include "tests/screens/market/PartialPaint.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/CoachingSkill.h"
#include "world/Player.h"
#include "world/Team.h"

namespace coaching_skill_use_test {

using Dlg = CCoachingSkillDlg;

// The smallest rectangle around all of them.
Rect Around(std::initializer_list<Rect> rects) {
    Rect around = *rects.begin();
    for (const Rect& r : rects)
        around = {std::min(around.left, r.left), std::min(around.top, r.top), std::max(around.right, r.right),
                  std::max(around.bottom, r.bottom)};
    return around;
}

CCoachingSkill ClubSkill() {
    CCoachingSkill s;
    s.kinds = {16, 18, -16};
    s.amounts = {4, 2, 3};
    s.level = 5;
    s.group = 1;
    return s;
}

CCoachingSkill PlayerSkill(uint8_t rule) {
    CCoachingSkill s;
    s.kinds = {1, 5, -2};
    s.amounts = {3, 2, 1};
    s.level = 5;
    s.group = 1;
    s.isOnePlayer = 1;
    s.selectionRule = rule;
    s.ruleParam = 24;
    return s;
}

int Lines(const std::string& log) { return static_cast<int>(std::count(log.begin(), log.end(), '\n')); }

// A club of `size` players; the dialog plays on a scripted screen, each
// step a click at a rectangle's centre, a timer tick or a look. When the
// steps run out its timer fires as it falls due until the use is done.
class CoachingSkillUse : public ::testing::Test {
protected:
    void SetUp() override { previous_ = SetWindowSystem(&screen); }
    void TearDown() override { SetWindowSystem(previous_); }

    void MakeClub(int size) {
        for (int i = 0; i < size; ++i) {
            auto p = std::make_unique<CPlayer>();
            p->firstName = "First";
            p->lastName = "Player" + std::to_string(i);
            club.AddPlayer(std::move(p));
        }
    }
    void Click(const Rect& r) {
        screen.AddStep([this, &r] { dlg.OnLButtonDown(0, r.Center()); });
    }
    void Tick() {
        screen.AddStep([this] { dlg.OnTimer(Dlg::kTimerId); });
    }
    void Look() {
        screen.AddStep([this] { texts = PaintedTexts(dlg); });
    }
    void Step(std::function<void()> step) { screen.AddStep(std::move(step)); }
    bool Run(const CCoachingSkill& skill) {
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool used = dlg.Open(skill, club, "coaching skill use");
        SetModalRunner(previous);
        return used;
    }
    const CoachingSkillLayout& L() const { return dlg.PaintedLayout(); }

    CTeam club;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    Dlg dlg;
    std::vector<std::string> texts;

private:
    WindowSystem* previous_ = nullptr;
};

// A one-player skill finds no player in an empty squad: the use is not
// possible, says why, and neither a click nor a runner's OK uses it.
TEST_F(CoachingSkillUse, NoCandidateMakesTheUseImpossible) {
    const CCoachingSkill skill = PlayerSkill(0);
    Look();
    Click(L().use);
    Click(L().close);
    EXPECT_FALSE(Run(skill));
    EXPECT_FALSE(dlg.UsePossible());
    EXPECT_FALSE(dlg.UseStarted());
    EXPECT_EQ(dlg.Reason(), "No player available for that skill.");
    for (const char* text : {"use not possible", "No player available for that skill.", "effects player",
                             "The motivation is increasing by 3 point(s).", "The form is decreasing by 1 point(s)."})
        EXPECT_TRUE(Shows(texts, text)) << text;
    EXPECT_FALSE(Shows(texts, "use skill"));

    Dlg headless;
    ModalRunner* previous = SetModalRunner(&windowless);
    EXPECT_FALSE(headless.Open(skill, club, "coaching skill use"));
    SetModalRunner(previous);
    ASSERT_EQ(windowless.Records().size(), 1u);
    EXPECT_EQ(windowless.Records()[0].extra, Dlg::kUseMode);
    EXPECT_NE(windowless.Records()[0].text.find("No player available for that skill."), std::string::npos);
}

// Closed right after "use skill", before any tick, the use still carries
// out every step and counts as used, whichever way the dialog closes.
TEST_F(CoachingSkillUse, ClosingRightAfterTheStartRunsEveryStep) {
    MakeClub(3);
    const struct {
        const char* what;
        CCoachingSkill skill;
        std::function<void(Dlg&)> close;
        int steps;
    } cases[] = {
        {"club, close box", ClubSkill(), [](Dlg& d) { d.OnLButtonDown(0, d.PaintedLayout().close.Center()); }, 3},
        {"player, Escape", PlayerSkill(0), [](Dlg& d) { d.OnCancel(); }, 3},
        {"a downside alone, close box", [] { CCoachingSkill s = ClubSkill(); s.kinds = {0, 0, -19}; return s; }(),
         [](Dlg& d) { d.OnLButtonDown(0, d.PaintedLayout().close.Center()); }, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Click(L().rows[1]);
        Click(L().use);
        Step([&] { c.close(dlg); });
        EXPECT_TRUE(Run(c.skill));
        EXPECT_TRUE(dlg.UseStarted());
        EXPECT_EQ(dlg.StepCount(), c.steps);
        EXPECT_EQ(dlg.StepsDone(), c.steps);
    }
}

// Each tick carries out one slot into the log and the next result box; a
// club's log keeps all three lines, a player's only the last two, the
// line of a player chosen at random among them. Then "skill used" ends it.
TEST_F(CoachingSkillUse, TheStepsFillTheLogAndTheResultBoxes) {
    MakeClub(2);
    const struct {
        const char* what;
        CCoachingSkill skill;
        std::vector<int> linesAfterTicks;
    } cases[] = {
        {"club", ClubSkill(), {1, 2, 3}},
        {"chosen player", PlayerSkill(0), {1, 2, 2}},
        {"random player", PlayerSkill(1), {2, 2, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> lines;
        std::vector<int> filled;
        std::vector<std::string> before;
        Click(L().rows[0]);
        Click(L().use);
        for (int tick = 0; tick < 3; ++tick) {
            Step([&] { before = PaintedTexts(dlg); });
            Tick();
            Step([&] {
                lines.push_back(Lines(dlg.Log()));
                filled.push_back(dlg.FilledResults());
            });
        }
        Look();
        Click(L().finish);
        EXPECT_TRUE(Run(c.skill));
        EXPECT_EQ(lines, c.linesAfterTicks);
        EXPECT_EQ(filled, (std::vector<int>{1, 2, 3}));
        EXPECT_FALSE(Shows(before, "skill used"));
        EXPECT_TRUE(Shows(texts, "skill used"));
        EXPECT_TRUE(dlg.UseFinished());
        EXPECT_EQ(dlg.StepsDone(), 3);
    }
}

// Left alone after "use skill", the dialog's timer runs one step every two
// seconds until the skill is used.
TEST_F(CoachingSkillUse, TheTimerRunsAStepEveryTwoSeconds) {
    Step([this] { screen.Queue(InputEvent::Down(dlg.ClientToScreen(L().use.Center()))); });
    EXPECT_TRUE(Run(ClubSkill()));
    EXPECT_TRUE(dlg.UseFinished());
    EXPECT_EQ(dlg.FilledResults(), 3);
    EXPECT_EQ(screen.Now(), 3 * Dlg::kStepMs);
}

// The wheel and the scroll bar move the first row within 0 … candidates − 4;
// with four candidates or fewer neither moves it.
TEST_F(CoachingSkillUse, TheListScrollsWithinItsCandidates) {
    const struct {
        int players;
        int wheelDown;
        int afterWheelDown;
        int afterBarMiddle;
    } cases[] = {{3, 5, 0, 0}, {4, 5, 0, 0}, {5, 5, 1, 1}, {9, 3, 3, 3}, {9, 10, 5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.players);
        club.squad.clear();
        MakeClub(c.players);
        std::vector<int> first;
        auto wheel = [&](int delta) {
            return [&, delta] { dlg.OnMouseWheel(0, delta, dlg.ClientToScreen(L().rows[0].Center())); };
        };
        auto note = [&] { first.push_back(dlg.FirstRow()); };
        for (int k = 0; k < c.wheelDown; ++k)
            Step(wheel(-kWheelDelta));
        Step(note);
        Step(wheel(kWheelDelta * 20));
        Step(note);
        Click(L().scrollBar);
        Step(note);
        Step([&] { dlg.OnLButtonDown(0, {L().scrollBar.Center().x, L().scrollBar.top}); });
        Step(note);
        Click(L().close);
        EXPECT_FALSE(Run(PlayerSkill(0)));
        EXPECT_EQ(first, (std::vector<int>{c.afterWheelDown, 0, c.afterBarMiddle, 0}));
    }
}

// The scroll bar stands beside a list of more than four candidates only.
TEST_F(CoachingSkillUse, OnlyALongListHasAScrollBar) {
    constexpr Colour kBehind = Rgb(1, 2, 3);
    for (const auto& [players, bar] : {std::pair{4, false}, std::pair{5, true}}) {
        SCOPED_TRACE(players);
        club.squad.clear();
        MakeClub(players);
        Colour middle = kBehind;
        Step([&] {
            Bitmap& surface = dlg.Surface();
            DeviceContext(&surface).FillRect({0, 0, surface.Width(), surface.Height()}, kBehind);
            DeviceContext dc(&surface);
            dlg.OnPaint(dc);
            middle = surface.GetPixel(L().scrollBar.Center().x, L().scrollBar.Center().y);
        });
        Click(L().close);
        Run(PlayerSkill(0));
        EXPECT_EQ(middle != kBehind, bar);
    }
}

// A skill for the whole club shows the list's headings over empty rows:
// no player, no "information" and no bar.
TEST_F(CoachingSkillUse, AClubSkillShowsTheHeadingsOverEmptyRows) {
    MakeClub(5);
    club.name = "HC Listless";
    Look();
    Click(L().close);
    Run(ClubSkill());
    for (const char* heading : {"name", "pos", "st", "tal", "ag", "cl"})
        EXPECT_TRUE(Shows(texts, heading)) << heading;
    EXPECT_FALSE(Shows(texts, "information"));
    EXPECT_FALSE(ShowsPart(texts, "HC Listless"));
    EXPECT_FALSE(ShowsPart(texts, "Player0"));
}

// A click on the list, the bar or the wheel paints the list alone; "use
// skill" paints its button pressed alone, and the log waits for the first
// step. None paints the whole, nothing else changes, and the part painted
// is what a whole paint gives there.
TEST_F(CoachingSkillUse, AClickPaintsOnlyWhatItChanges) {
    using Layout = CoachingSkillLayout;
    using Region = Rect (*)(const Layout&);
    const Region list = [](const Layout& l) { return l.CandidateBlock(); };
    const Region use = [](const Layout& l) { return Around({l.use, l.log}); };
    // A step writes the log and a result box; the last one also the finishing box.
    const Region step = [](const Layout& l) {
        return Around({l.log, l.results[0], l.results[2], l.close, l.finish});
    };
    const std::function<void()> tick = [this] { dlg.OnTimer(Dlg::kTimerId); };
    struct Case {
        const char* what;
        std::function<void()> act;
        Region part;
    };
    const auto at = [this](Point (*where)(const Layout&)) {
        return [this, where] { dlg.OnLButtonDown(0, where(L())); };
    };
    const std::function<void()> pressUse = at([](const Layout& l) { return l.use.Center(); });
    const struct {
        CCoachingSkill skill;
        std::vector<Case> cases;
    } runs[] = {
        {PlayerSkill(0),
         {{"a row", at([](const Layout& l) { return l.rows[1].Center(); }), list},
          {"another row", at([](const Layout& l) { return l.rows[3].Center(); }), list},
          {"the same row", at([](const Layout& l) { return l.rows[3].Center(); }), list},
          {"the bar", at([](const Layout& l) { return Point{l.scrollBar.Center().x, l.scrollBar.bottom - 1}; }), list},
          {"the wheel", [this] { dlg.OnMouseWheel(0, kWheelDelta, dlg.ClientToScreen(L().rows[0].Center())); }, list},
          {"use skill", pressUse, use}}},
        {PlayerSkill(1), {{"use skill picking a player", pressUse, use}}},
        {ClubSkill(),
         {{"use skill for the club", pressUse, use},
          {"a step", tick, step},
          {"another step", tick, step},
          {"the last step", tick, step}}},
    };
    MakeClub(7);
    const PatternedDialogBackground background;
    for (const auto& run : runs) {
        Step([&] {
            for (const Case& c : run.cases) {
                SCOPED_TRACE(c.what);
                const std::vector<uint32_t> before = PictureOf(dlg.Surface());
                c.act();
                EXPECT_FALSE(dlg.IsInvalid());
                const Rect part = c.part(L());
                const std::vector<uint32_t> after = PictureOf(dlg.Surface());
                const int width = dlg.Surface().Width();
                int changedOutside = 0;
                for (size_t i = 0; i < after.size(); ++i)
                    changedOutside += after[i] != before[i] &&
                                      !part.Contains({static_cast<int>(i) % width, static_cast<int>(i) / width});
                EXPECT_EQ(changedOutside, 0);
                EXPECT_TRUE(PaintsAsTheWhole(dlg, part));
                dlg.UpdateWindow();
            }
        });
        Click(L().close);
        EXPECT_TRUE(Run(run.skill));
    }
}

// A click on a row chooses its player, counted from the first row shown;
// "use skill" acts on him.
TEST_F(CoachingSkillUse, AClickedRowIsTheTarget) {
    MakeClub(7);
    Step([&] { dlg.OnMouseWheel(0, -2 * kWheelDelta, dlg.ClientToScreen(L().rows[0].Center())); });
    Click(L().rows[2]);
    Click(L().use);
    Click(L().close);
    EXPECT_TRUE(Run(PlayerSkill(0)));
    EXPECT_EQ(dlg.Selected(), 4);
    EXPECT_EQ(dlg.Target(), club.squad[4].get());
}

// A click on a row below the last candidate selects no one, so "use skill"
// does nothing until a player is chosen again.
TEST_F(CoachingSkillUse, AnEmptyRowSelectsNoOne) {
    const struct {
        const char* what;
        std::vector<size_t> rows;
        int selected;
        bool used;
    } cases[] = {
        {"the second player", {1}, 1, true},
        {"an empty row after a player", {0, 3}, 3, false},
        {"a player again after an empty row", {3, 0}, 0, true},
    };
    MakeClub(2);
    const CCoachingSkill skill = PlayerSkill(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dlg fresh;
        const auto click = [&fresh](auto rect) { return [&fresh, rect] { fresh.OnLButtonDown(0, rect(fresh.PaintedLayout()).Center()); }; };
        for (const size_t row : c.rows)
            Step(click([row](const CoachingSkillLayout& l) { return l.rows[row]; }));
        Step(click([](const CoachingSkillLayout& l) { return l.use; }));
        Step(click([](const CoachingSkillLayout& l) { return l.close; }));
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        EXPECT_EQ(fresh.Open(skill, club, "coaching skill use"), c.used);
        SetModalRunner(previous);
        EXPECT_EQ(fresh.Selected(), c.selected);
        EXPECT_EQ(fresh.Target() != nullptr, c.used);
    }
}

// Rule 1 chooses the player itself: a click on the list chooses nobody,
// and "use skill" takes one of the candidates at random, named in the log.
TEST_F(CoachingSkillUse, ARandomRuleChoosesACandidateAndSaysWhom) {
    MakeClub(6);
    std::set<const CPlayer*> chosen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SeedRandom(seed * 0x9E3779B9u);
        std::string log;
        Click(L().rows[0]);
        Click(L().use);
        Step([&] { log = dlg.Log(); });
        Click(L().close);
        EXPECT_TRUE(Run(PlayerSkill(1)));
        EXPECT_EQ(dlg.Selected(), -1);
        ASSERT_NE(dlg.Target(), nullptr);
        EXPECT_EQ(log, dlg.Target()->GetDisplayName(false) + " selected.\n");
        chosen.insert(dlg.Target());
    }
    ResetRandom();
    EXPECT_GT(chosen.size(), 2u);
}

// A runner without a window: OK uses the skill on the candidate its choice
// names, or the first; cancel leaves it unused.
TEST_F(CoachingSkillUse, ARunnerWithoutAWindowUsesTheSkillOnOk) {
    MakeClub(3);
    const struct {
        const char* what;
        ModalAnswer answer;
        bool used;
        int target;
    } cases[] = {
        {"OK", ModalAnswer::Ok(), true, 0},
        {"choice", ModalAnswer::Choice(2), true, 2},
        {"choice beyond the list", ModalAnswer::Choice(3), false, -1},
        {"cancel", ModalAnswer::Cancel(), false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        windowless.Script(c.answer);
        ModalRunner* previous = SetModalRunner(&windowless);
        EXPECT_EQ(dlg.Open(PlayerSkill(0), club, "use"), c.used);
        SetModalRunner(previous);
        EXPECT_EQ(dlg.Target(), c.target < 0 ? nullptr : club.squad[static_cast<size_t>(c.target)].get());
        EXPECT_EQ(dlg.StepsDone(), c.used ? 3 : 0);
    }
    EXPECT_EQ(windowless.Records().back().choiceLabels,
              (std::vector<std::string>{"First Player0", "First Player1", "First Player2"}));
}

}  // namespace coaching_skill_use_test
