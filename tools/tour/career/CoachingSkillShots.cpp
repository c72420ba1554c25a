#include "tools/tour/career/CoachingSkillShots.h"

#include <algorithm>
#include <memory>

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/GameOptions.h"
#include "platform/WindowModalRunner.h"
#include "screens/career/CoachingSkillDlg.h"
#include "screens/career/SkillLevelsDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "ui/PaintSettings.h"
#include "world/CoachingSkill.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kSkillPanelColour = 3;
constexpr int kCards = 5;
constexpr size_t kUsePlayers = 7;
constexpr int kStepsShown = 2;

CCoachingSkill Skill(std::array<int8_t, 3> kinds, std::array<uint8_t, 3> amounts, uint8_t level, uint8_t group) {
    CCoachingSkill s;
    s.kinds = kinds;
    s.amounts = amounts;
    s.level = level;
    s.group = group;
    return s;
}

// A player's skill with a rule, a club's skill with a downside, a bright
// spot, an engagement's downside alone, and the contract extension.
std::array<CCoachingSkill, kCards> ShownSkills() {
    std::array<CCoachingSkill, kCards> skills;
    skills[0] = Skill({1, 5, 0}, {4, 3, 0}, 4, 1);
    skills[0].isOnePlayer = 1;
    skills[0].selectionRule = 2;
    skills[0].ruleParam = 22;
    skills[1] = Skill({18, 20, -22}, {3, 20, 4}, 7, 4);
    skills[2] = Skill({57, 0, 0}, {1, 0, 0}, CCoachingSkill::kTopLevel, 0);
    skills[2].isBrightSpot = 1;
    skills[3] = Skill({0, 0, -19}, {0, 0, 3}, CCoachingSkill::kTopLevel, 1);
    skills[3].fromEngagement = 1;
    skills[4] = Skill({11, 0, -14}, {1, 0, 5}, 8, 3);
    skills[4].isOnePlayer = 1;
    return skills;
}

// The cards in two rows, each a quarter of the window wide and three
// quarters as high, as the skills screen shows three in its row; the last
// in the women's wording.
Bitmap SkillCards(const Bitmap& window) {
    constexpr int kPerRow = 3;
    const int width = window.Width() / 4;
    const int height = width * 3 / 4;
    const int margin = width / 12;
    Bitmap picture;
    picture.Create(kPerRow * (width + margin) + margin, 2 * (height + margin) + margin, Skin(kSkillPanelColour));
    DeviceContext dc(&picture);
    const auto skills = ShownSkills();
    const uint32_t options = g_pOptions ? *g_pOptions : 0;
    for (int i = 0; i < kCards; ++i) {
        if (g_pOptions && i == kCards - 1)
            *g_pOptions |= kOptWomensGame;
        const int left = margin + i % kPerRow * (width + margin);
        const int top = margin + i / kPerRow * (height + margin);
        skills[static_cast<size_t>(i)].DrawCard({left, top, left + width, top + height}, dc);
    }
    if (g_pOptions)
        *g_pOptions = options;
    return picture;
}

// Each dialog runs on the window system until its first paint, then a key
// ends it.
Bitmap Announced(HeadlessGameWindow& game, const CCoachingSkill& skill, SkillAnnouncement mode,
                 const std::string& caption) {
    CCoachingSkillDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(skill, mode, caption);
    return dlg.Surface();
}

// The user's club as it stands for the use: its name and copies of its
// first players, so that the steps shown leave the game as it was.
std::unique_ptr<CTeam> ClubForUse(const CTeam& club) {
    auto copy = std::make_unique<CTeam>();
    copy->name = club.name;
    for (size_t i = 0; i < std::min(kUsePlayers, club.squad.size()); ++i)
        copy->AddPlayer(std::make_unique<CPlayer>(*club.squad[i]));
    return copy;
}

// The use mode runs on the window system: at its first paint the first
// row is chosen and "use skill" pressed; the timer's steps then arrive as
// they would every two seconds, and the picture is taken once two have
// been shown (or the use has ended), before a key closes the dialog.
Bitmap MidUse(HeadlessGameWindow& game, const CCoachingSkill& skill, CTeam& club) {
    CCoachingSkillDlg dlg;
    Bitmap shown;
    bool pressed = false;
    bool taken = false;
    auto previous = game.System().SetPaintObserver([&] {
        if (!pressed) {
            pressed = true;
            dlg.OnLButtonDown(0, dlg.PaintedLayout().rows[0].Center());
            dlg.OnLButtonDown(0, dlg.PaintedLayout().use.Center());
        } else if (!taken && (dlg.StepsDone() >= kStepsShown || dlg.UseFinished())) {
            taken = true;
            shown = dlg.Surface();
            game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
        }
    });
    dlg.Open(skill, club, skill.GetName() + " use");
    game.System().SetPaintObserver(previous);
    return shown;
}

}  // namespace

std::vector<std::unique_ptr<CCoachingSkill>> ShownCoachingSkills(size_t count) {
    std::vector<std::unique_ptr<CCoachingSkill>> list;
    for (const CCoachingSkill& skill : ShownSkills())
        if (list.size() < count)
            list.push_back(std::make_unique<CCoachingSkill>(skill));
    return list;
}

std::vector<DialogPicture> ShowCoachingSkills(HeadlessGameWindow& game) {
    const Bitmap& window = game.View().Surface();
    CManager& m = g_manager;
    const uint8_t level = m.coachingLevel;
    const auto points = m.skillGroupPoints;
    const auto groups = m.skillGroupLevel;
    const auto progress = m.skillGroupProgress;
    m.coachingLevel = 5;
    m.skillGroupPoints = {4, 4, 4, 4, 4, 4};
    m.skillGroupLevel = {5, 3, 0, 4, 2, 1};
    m.skillGroupProgress = {9, 0, 0, 0, 0, 0};

    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    const auto skills = ShownSkills();
    std::vector<DialogPicture> pictures = {
        {"coaching skill cards", "coaching-skill-cards", DialogOverWindow(window, SkillCards(window))},
        {"coaching skill from a commitment", "coaching-skill-commitment",
         DialogOverWindow(window, Announced(game, skills[3], SkillAnnouncement::kCommitment, "Commitment successful"))},
        {"coaching skill from work", "coaching-skill-work",
         DialogOverWindow(window, Announced(game, skills[0], SkillAnnouncement::kWork, "successful work"))},
        {"coaching skill from a title", "coaching-skill-title",
         DialogOverWindow(window, Announced(game, skills[1], SkillAnnouncement::kSuccess, "victory national cup"))},
    };
    if (const CTeam* club = game.View().UserTeam()) {
        const std::unique_ptr<CTeam> scratch = ClubForUse(*club);
        CCoachingSkill onePlayer = skills[0];
        onePlayer.kinds[2] = -6;
        onePlayer.amounts[2] = 2;
        pictures.push_back({"coaching skill use on a player", "coaching-skill-use-player",
                            DialogOverWindow(window, MidUse(game, onePlayer, *scratch))});
        pictures.push_back({"coaching skill use on the club", "coaching-skill-use-club",
                            DialogOverWindow(window, MidUse(game, skills[1], *scratch))});
    }
    CSkillLevelsDlg distribution;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    distribution.Open(false, 0);
    m.skillGroupPoints = {4, 4, 4, 4, 4, 4};
    CSkillLevelsDlg levels;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    levels.Open(true, 0);
    SetModalRunner(previous);

    // Seven points on the first group leave one too many.
    for (int press = 0; press < 7; ++press)
        distribution.OnLButtonDown(0, distribution.PaintedLayout().options[0].Center());
    DeviceContext dc(&distribution.Surface());
    distribution.OnPaint(dc);
    pictures.push_back({"skill levels: distribution", "skill-levels-distribution",
                        DialogOverWindow(window, distribution.Surface())});
    pictures.push_back({"skill levels: level of a group", "skill-levels-level", DialogOverWindow(window, levels.Surface())});

    m.coachingLevel = level;
    m.skillGroupPoints = points;
    m.skillGroupLevel = groups;
    m.skillGroupProgress = progress;
    return pictures;
}
