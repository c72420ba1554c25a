#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Date.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/PlayerCardDlg.h"
#include "ui/PaintSettings.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Player.h"

namespace player_card_dlg_test {

// A left-handed professional centre back of 35 with something in every
// section: two character traits, two special skills off the normal level,
// a season's record, a few titles and a contract with both options.
CPlayer SamplePlayer() {
    CPlayer p;
    p.firstName = "Jan";
    p.nickname = "Jo";
    p.lastName = "Holm";
    p.positions = kCentreBack;
    p.strengthTalent = 0x92;  // class 9, talent "big"
    p.handAndSlot = CPlayer::kLeftHand;
    p.strengthOffset = 5;
    p.height = 186;
    p.birthday = PackDate(Date(1990, 5, 7));
    p.nationality = 5;
    // Twenty-six olympic titles: the count takes all five low bits.
    p.characterTraits = CPlayer::TraitBit(kLeader) | CPlayer::TraitBit(kHothead) | 26;
    p.SetSkillLevel(kSkillShotPower, 3);
    p.SetSkillLevel(kSkillJumping, kSkillDeficit);
    p.averageForm = 11.5f;
    p.averageGrade = 2.5f;
    p.popularityHealth = kIdol | kStrong << 2;
    p.cards = 1 << 3 | 2;
    p.leagueMatches = 12;
    p.leagueGoals = 30;
    p.league7mGoals = 4;
    p.cupGoals = 3;
    p.suspensions = 5;
    p.allMatches = 140;
    p.intlClubMatches = 6;
    p.intlGoals = 7;
    p.nationalMatches = 20;
    p.nationalGoals = 9;
    p.honours[kHonourLeague] = 0x21;
    p.honours[kHonourAwards] = 0x03;
    p.honours[kHonourNationalCups] = 1;
    p.honours[kHonourLeadingClubCup] = 1;
    p.honours[kHonourTournaments] = 0x10;
    p.contractFlags = CPlayer::kProfessional | CPlayer::kPlayerOption | CPlayer::kClubOption | 2;
    p.salaryHundreds = 1200;
    p.bonusTens = 50;
    p.contractYears = 2;
    p.fitness = 80;
    p.freshness = 25;
    p.motivation = 80;
    p.formByte = 5;
    for (int i = 0; i < kAttributeCount; ++i)
        p.SetAttribute(i, i + 5);
    return p;
}

const TextRecord* Find(const std::vector<TextRecord>& texts, const Rect& area, const std::string& text) {
    for (const TextRecord& t : texts)
        if (t.utf8 == text && area.Contains(t.rect.Center()))
            return &t;
    return nullptr;
}

// The value painted on the label's row inside area; none when the label is
// not there.
std::optional<std::string> ValueBeside(const std::vector<TextRecord>& texts, const Rect& area,
                                       const std::string& label) {
    const TextRecord* l = Find(texts, area, label);
    if (!l)
        return std::nullopt;
    for (const TextRecord& t : texts)
        if (t.rect == l->rect && (t.format & TextRight))
            return t.utf8;
    return std::string();
}

int CountOf(const std::vector<TextRecord>& texts, const std::string& text) {
    return static_cast<int>(
        std::count_if(texts.begin(), texts.end(), [&](const TextRecord& t) { return t.utf8 == text; }));
}

// The card of the sample player on a scripted screen at the start of a
// season's autumn.
class PlayerCardDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_gameDate = Date(2025, 9, 1);
        player = SamplePlayer();
    }

    // Shows the card in the mode on a screen of its own; look runs once it
    // has painted and may queue input, then Escape closes the card unless
    // it closed already. True when it closed with OK.
    bool Show(int mode, const std::function<void()>& look) {
        ScriptedWindowSystem screen;
        screen_ = &screen;
        stillOpen = false;
        screen.AddStep(look);
        screen.AddStep([&] {
            stillOpen = dlg.IsVisible();
            if (stillOpen)
                screen.Queue(InputEvent::KeyDown(Key::kEscape));
        });
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool ok = dlg.ShowPlayer(player, mode);
        SetModalRunner(previous);
        screen_ = nullptr;
        return ok;
    }
    std::vector<TextRecord> Painted() {
        RecordingDeviceContext dc(&dlg.Surface());
        dlg.OnPaint(dc);
        return dc.Texts();
    }
    // What the card shows in the mode.
    std::vector<TextRecord> TextsIn(int mode) {
        std::vector<TextRecord> texts;
        Show(mode, [&] { texts = Painted(); });
        return texts;
    }
    void Press(Point client) {
        const Point at = dlg.ClientToScreen(client);
        screen_->Queue(InputEvent::Down(at));
        screen_->Queue(InputEvent::Up(at));
    }

    CPlayer player;
    CPlayerCardDlg dlg;
    HeadlessModalRunner windowless;
    bool stillOpen = false;  // after look's input

private:
    ScriptedWindowSystem* screen_ = nullptr;
};

// The user's own player shows his ten skill values as balls whose colour
// tells weak from strong; any other player "?" for each, and the rest of
// the card alike.
TEST_F(PlayerCardDlgTest, TheModeShowsOrHidesTheSkillValues) {
    const char* names[kAttributeCount] = {"acceleration", "fitness",   "creativity", "duelling",      "trickshots",
                                          "shot power",   "blocking",  "jumping",    "sh. precision", "technique"};
    player.SetAttribute(0, 15);
    player.SetAttribute(1, 2);
    player.SetAttribute(2, 7);
    std::vector<TextRecord> shown[2];
    for (int mode : {CPlayer::kOtherPlayerCard, CPlayer::kOwnPlayerCard}) {
        Show(mode, [&] {
            shown[mode] = Painted();
            const PlayerCardLayout& l = dlg.PaintedLayout();
            for (int i = 0; i < kAttributeCount; ++i)
                EXPECT_NE(Find(shown[mode], l.skillValues[i], names[i]), nullptr) << mode << " " << names[i];
            EXPECT_EQ(CountOf(shown[mode], "?"), mode == CPlayer::kOwnPlayerCard ? 0 : kAttributeCount);
            if (mode != CPlayer::kOwnPlayerCard)
                return;
            // The ball's middle, in the room above the name.
            const auto ballPixel = [&](int i) {
                const Rect& cell = l.skillValues[i];
                return dlg.Surface().GetPixel(cell.Center().x, cell.top + (cell.Height() - cell.Height() / 5) / 2);
            };
            const Colour strong = ballPixel(0), weak = ballPixel(1), fair = ballPixel(2);
            EXPECT_GT(GreenOf(strong), RedOf(strong));
            EXPECT_GT(RedOf(weak), GreenOf(weak));
            EXPECT_GT(GreenOf(fair), BlueOf(fair) + 64);
            EXPECT_GT(RedOf(fair), BlueOf(fair) + 64);
        });
        EXPECT_EQ(g_playerCardMode, mode) << "the card leaves its mode behind";
    }
    std::vector<std::string> others[2];
    for (int mode : {0, 1})
        for (const TextRecord& t : shown[mode])
            if (t.utf8 != "?")
                others[mode].push_back(t.utf8);
    EXPECT_EQ(others[0], others[1]);
}

// The skill names at 0.4 of the cell's height in points and another club's
// "?" at 0.5, centred in the whole cell, each smaller only where the name's
// strip or the cell would cut it: each name keeps the largest size at which
// it fits, whatever the others need.
TEST_F(PlayerCardDlgTest, SkillNamesAndTheUnknownValuesKeepTheirSizeWhereTheyFit) {
    Show(CPlayer::kOtherPlayerCard, [&] {
        const std::vector<TextRecord> texts = Painted();
        const PlayerCardLayout& l = dlg.PaintedLayout();
        DeviceContext dc(&dlg.Surface());
        const auto fits = [&](const std::string& name, const Rect& cell, int tenths) {
            dc.SelectFont(Font::Point(g_fontFaceName, tenths));
            const Point size = dc.MeasureText(name);
            return size.x <= cell.Width() && size.y <= cell.Height() / 5;
        };
        int names = 0;
        for (int i = 0; i < kAttributeCount; ++i) {
            const Rect& c = l.skillValues[i];
            for (const TextRecord& t : texts) {
                if (!c.Contains(t.rect.Center()))
                    continue;
                if (t.utf8 == "?") {
                    EXPECT_EQ(t.rect, c);
                    EXPECT_EQ(t.font.tenthsOfPoint, 5 * c.Height()) << "a question mark fits its cell";
                    continue;
                }
                ++names;
                const int tenths = t.font.tenthsOfPoint;
                EXPECT_TRUE(fits(t.utf8, c, tenths)) << t.utf8;
                EXPECT_TRUE(tenths == 4 * c.Height() || !fits(t.utf8, c, tenths + 5)) << t.utf8 << ' ' << tenths;
            }
        }
        EXPECT_EQ(names, kAttributeCount);
    });
}

// A line too long for its section's size is written smaller; the other
// lines of the section keep theirs (half the row's height in points).
TEST_F(PlayerCardDlgTest, OnlyALineThatLacksRoomIsWrittenSmaller) {
    player.positions = kGoalkeeper;
    player.SetSkillLevel(kSkillShotPower, kNormalSkill);
    player.SetSkillLevel(kSkillJumping, kNormalSkill);
    player.SetSkillLevel(kKeeperRunForward, 3);
    player.SetSkillLevel(kKeeperReflexes, 2);
    Show(CPlayer::kOwnPlayerCard, [&] {
        const std::vector<TextRecord> texts = Painted();
        const PlayerCardLayout& l = dlg.PaintedLayout();
        const TextRecord* skill = Find(texts, l.skills, "run forward def. (excellent)");
        const TextRecord* shortSkill = Find(texts, l.skills, "reflexes (good)");
        ASSERT_TRUE(skill && shortSkill);
        const int full = 5 * skill->rect.Height();
        EXPECT_LT(skill->font.tenthsOfPoint, full) << "the long skill lacks room";
        EXPECT_EQ(shortSkill->font.tenthsOfPoint, full);
    });
}

// Every section under its title with its lines, each value on its label's
// row; honours, titles and awards never won are left out.
TEST_F(PlayerCardDlgTest, TheSectionsShowThePlayersData) {
    const std::vector<TextRecord> texts = TextsIn(CPlayer::kOwnPlayerCard);
    const PlayerCardLayout l = dlg.PaintedLayout();
    EXPECT_NE(Find(texts, l.titleBand, "Jan 'Jo' Holm"), nullptr);
    struct Case {
        Rect area;
        const char* label;
        std::optional<std::string> value;
    };
    const uint32_t worth = player.GetTransferValue(g_manager.GetInflationPermille());
    const Case cases[] = {
        {l.general, "general", ""},
        {l.general, "strength", "9"},
        {l.general, "position", "centre back"},
        {l.general, "alt. pos.", std::nullopt},
        {l.general, "shooting hand", "left"},
        {l.general, "age", "35"},
        {l.general, "defence bonus", "5%"},
        {l.general, "height", "1.86m"},
        {l.skills, "skills", ""},
        {l.skills, "shot power (excellent)", ""},
        {l.skills, "jumping (bad)", ""},
        {l.skills, "nationality", ""},
        {l.personal, "personal info", ""},
        {l.personal, "character", "leader"},
        {l.personal, "qualities", "none"},
        {l.personal, "average form", "11.5"},
        {l.personal, "birthday", "07.05.1990"},
        {l.personal, "health", "strong"},
        {l.personal, "popularity", "idol"},
        {l.personal, "average rating", "2.5"},
        {l.personal, "red cards", "1"},
        {l.personal, "exclusions", "2"},
        {l.national, "national", ""},
        {l.national, "matches", "12"},
        {l.national, "goals", "30"},
        {l.national, "of it penalty (7m)", "4"},
        {l.national, "goals in cup matches", "3"},
        {l.national, "suspensions", "5"},
        {l.national, "all matches", "140"},
        {l.national, "goal-getter", "2"},
        {l.national, "allstar-team", "1"},
        {l.national, "championships", std::nullopt},
        {l.national, "cup-winnings", "1"},
        {l.national, "player of the year", std::nullopt},
        {l.international, "international", ""},
        {l.international, "matches", "6"},
        {l.international, "goals", "7"},
        {l.international, "international matches", "20"},
        {l.international, "international goals", "9"},
        {l.international, "CC-Titels", "1"},
        {l.international, "ConC-Titels", std::nullopt},
        {l.international, "continental champion", "1"},
        {l.international, "world champion", std::nullopt},
        {l.international, "olympic champion", "26"},
        {l.international, "con. pl. of the year", "3"},
        {l.agreement, "contract", ""},
        {l.agreement, "basic sum", "120000 Euro"},
        {l.agreement, "bonus per match", "500 Euro"},
        {l.agreement, "contract until", "30.06.2027"},
        {l.agreement, "opt. Player opt. Club", "from 2. league"},
        {l.agreement, "fixed transfer fee", "none"},
        {l.agreement, "value", std::to_string(worth) + " Euro"},
        {l.readiness, "readiness for action", ""},
        {l.readiness, "ready", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValueBeside(texts, c.area, c.label), c.value) << c.label;
    const TextRecord* character = Find(texts, l.personal, "character");
    const TextRecord* second = Find(texts, l.personal, "hothead");
    ASSERT_TRUE(character && second);
    EXPECT_EQ(second->rect.top, character->rect.bottom) << "the second trait alone on the next row";
    EXPECT_TRUE(second->format & TextRight);
    const TextRecord* talent = Find(texts, l.general, "talent");
    const TextRecord* big = Find(texts, l.general, "big");
    ASSERT_TRUE(talent && big) << "the talent's label and its name";
    EXPECT_EQ(talent->rect, big->rect) << "on one row";
    EXPECT_EQ(talent->format & (TextCenter | TextRight), 0);
    EXPECT_EQ(big->format, TextCentred);
    EXPECT_NE(Find(texts, l.skills, NationName(5)), nullptr);
}

// Each thermometer names its condition under the bulb, shows the value on
// it and fills it red, yellow or green by its limits.
TEST_F(PlayerCardDlgTest, TheGaugesShowTheConditionInTheirLimitsColour) {
    enum Shade { kRed, kYellow, kGreen };
    struct Case {
        const char* label;
        const char* value;
        Shade shade;
    };
    const Case cases[PlayerCardLayout::kGaugeCount] = {
        {"fitness", "80", kGreen}, {"freshness", "25", kRed}, {"motivation", "80", kYellow}, {"form", "5", kRed}};
    Show(CPlayer::kOwnPlayerCard, [&] {
        const std::vector<TextRecord> texts = Painted();
        for (int k = 0; k < PlayerCardLayout::kGaugeCount; ++k) {
            const Case& c = cases[k];
            const Rect& gauge = dlg.PaintedLayout().gauges[k];
            EXPECT_NE(Find(texts, gauge, c.label), nullptr) << c.label;
            EXPECT_NE(Find(texts, gauge, c.value), nullptr) << c.label;
            // In the bulb (from 6/10 to 9/10 of the height), above the value.
            const Colour liquid = dlg.Surface().GetPixel(gauge.Center().x, gauge.top + gauge.Height() * 65 / 100);
            const int r = RedOf(liquid), g = GreenOf(liquid), b = BlueOf(liquid);
            switch (c.shade) {
            case kRed: EXPECT_TRUE(r > g + 64 && r > b + 64) << c.label; break;
            case kYellow: EXPECT_TRUE(r > b + 64 && g > b + 64) << c.label; break;
            case kGreen: EXPECT_TRUE(g > r + 64 && g > b + 64) << c.label; break;
            }
        }
    });
}

// A goalkeeper has five skill values under his own names; the rest stays empty.
TEST_F(PlayerCardDlgTest, AGoalkeeperShowsFiveSkillValues) {
    player.positions = kGoalkeeper;
    player.SetSkillLevel(kSkillShotPower, kNormalSkill);
    player.SetSkillLevel(kSkillJumping, kNormalSkill);
    player.SetSkillLevel(kKeeperReflexes, 4);
    Show(CPlayer::kOwnPlayerCard, [&] {
        const std::vector<TextRecord> texts = Painted();
        const PlayerCardLayout& l = dlg.PaintedLayout();
        const char* names[kKeeperAttributeCount] = {"reflexes", "passing", "7m-killer", "run forward def.",
                                                    "field overview"};
        for (int i = 0; i < kKeeperAttributeCount; ++i)
            EXPECT_NE(Find(texts, l.skillValues[i], names[i]), nullptr) << names[i];
        for (int i = kKeeperAttributeCount; i < kAttributeCount; ++i)
            for (const TextRecord& t : texts)
                EXPECT_FALSE(l.skillValues[i].Contains(t.rect.Center())) << t.utf8;
        EXPECT_NE(Find(texts, l.skills, "reflexes (brilliant)"), nullptr);
        EXPECT_EQ(Find(texts, l.skills, "acceleration (brilliant)"), nullptr);
    });
}

// Fewer lines share 17 sixtieths of the page's height: six in the general
// section when he has neither a second position nor a defence bonus.
TEST_F(PlayerCardDlgTest, FewerLinesGetTallerRows) {
    struct Case {
        int altPosition;
        int offset;
        size_t lines;
    };
    const Case cases[] = {{-1, 0, 6}, {kRightBack, 0, 7}, {-1, -10, 7}, {kLeftBack, 5, 8}};
    for (const Case& c : cases) {
        player.positions = static_cast<uint8_t>(kCentreBack | (c.altPosition + 1) << 4);
        player.strengthOffset = static_cast<int8_t>(c.offset);
        Show(CPlayer::kOwnPlayerCard, [&] {
            const std::vector<TextRecord> texts = Painted();
            const PlayerCardLayout& l = dlg.PaintedLayout();
            const TextRecord* strength = Find(texts, l.general, "strength");
            ASSERT_NE(strength, nullptr);
            EXPECT_EQ(strength->rect.Height(), l.page.Height() * 17 / 60 / static_cast<int>(c.lines))
                << c.lines;
            EXPECT_EQ(Find(texts, l.general, "alt. pos.") != nullptr, c.altPosition >= 0);
            EXPECT_EQ(Find(texts, l.general, "defence deficit") != nullptr, c.offset < 0);
        });
    }
}

// Only the OK picture closes the card, with OK; after another click
// Escape still has it to close.
TEST_F(PlayerCardDlgTest, OnlyTheOkPictureClosesTheCard) {
    using Where = std::function<Point(const PlayerCardLayout&)>;
    struct Case {
        const char* what;
        Where where;
        bool closes;
    };
    const Case cases[] = {
        {"the OK picture", [](const PlayerCardLayout& l) { return l.ok.Center(); }, true},
        {"the OK picture's corner", [](const PlayerCardLayout& l) { return Point{l.ok.left, l.ok.top}; }, true},
        {"left of the OK picture", [](const PlayerCardLayout& l) { return Point{l.ok.left - 2, l.ok.top + 5}; },
         false},
        {"above the OK picture", [](const PlayerCardLayout& l) { return Point{l.ok.left + 5, l.ok.top - 2}; }, false},
        {"the title", [](const PlayerCardLayout& l) { return l.titleBand.Center(); }, false},
        {"a gauge", [](const PlayerCardLayout& l) { return l.gauges[1].Center(); }, false},
        {"a skill value", [](const PlayerCardLayout& l) { return l.skillValues[3].Center(); }, false},
        {"the contract", [](const PlayerCardLayout& l) { return l.agreement.Center(); }, false},
    };
    for (const Case& c : cases) {
        const bool ok = Show(CPlayer::kOwnPlayerCard, [&] { Press(c.where(dlg.PaintedLayout())); });
        EXPECT_EQ(stillOpen, !c.closes) << c.what;
        EXPECT_EQ(ok, c.closes) << c.what;
    }
}

// Without a window the card is recorded with the player and the mode, and
// closes at once.
TEST_F(PlayerCardDlgTest, ARunnerWithoutAWindowRecordsTheCard) {
    ModalRunner* previous = SetModalRunner(&windowless);
    for (int mode : {CPlayer::kOwnPlayerCard, CPlayer::kOtherPlayerCard})
        player.ShowCard(mode);
    SetModalRunner(previous);
    ASSERT_EQ(windowless.Records().size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const ModalRecord& card = windowless.Records()[static_cast<size_t>(i)];
        EXPECT_EQ(card.kind, "player card");
        EXPECT_EQ(card.title, "Jan 'Jo' Holm");
        EXPECT_EQ(card.extra, i == 0 ? CPlayer::kOwnPlayerCard : CPlayer::kOtherPlayerCard);
    }
    EXPECT_EQ(g_playerCardMode, CPlayer::kOtherPlayerCard);
}

}  // namespace player_card_dlg_test
