#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/PlayerCache.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/editor/PlayerCacheDlg.h"
#include "tests/screens/editor/EditorCaption.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/Team.h"

namespace player_cache_dlg_test {

std::unique_ptr<CPlayer> MakePlayer(const std::string& last, const std::string& nick, int position, int alt,
                                    int strength, int talent) {
    auto p = std::make_unique<CPlayer>();
    p->firstName = "Jon";
    p->nickname = nick;
    p->lastName = last;
    p->positions = static_cast<uint8_t>((alt + 1) << 4 | position);
    p->strengthTalent = static_cast<uint8_t>(strength << 4 | talent);
    return p;
}

// Three cached players from two clubs.
struct ThreeCached {
    PlayerCache cache;

    ThreeCached() {
        cache.players.push_back(MakePlayer("Aalto", "Ice", kCentreBack, kLeftBack, 7, 3));
        cache.players.push_back(MakePlayer("Berg", "", kGoalkeeper, -1, 12, 0));
        cache.players.push_back(MakePlayer("Cruz", "", kLinePlayer, -1, 3, 1));
        cache.clubs = {"SV Zellmouth", "FC Orlen", "SV Zellmouth"};
        g_playerCache = &cache;
    }
    ~ThreeCached() { g_playerCache = nullptr; }
};

// A row: the name with the nickname in quotes, class, talent mark,
// position with the alternative in brackets, the club he came from.
TEST(PlayerCacheDlg, ListsEachCachedPlayerWithHisClub) {
    ThreeCached cached;
    CPlayerCacheDlg dlg;
    dlg.Fill(&cached.cache);
    ASSERT_EQ(dlg.CacheList().Count(), 3);
    EXPECT_EQ(dlg.CacheList().Row(0), "Jon 'Ice' Aalto\t7\t++\tCB(LB)\tSV Zellmouth");
    EXPECT_EQ(dlg.CacheList().Row(1), "Jon Berg\t12\t-\tGK\tFC Orlen");
    EXPECT_EQ(dlg.CacheList().Row(2), "Jon Cruz\t3\t0\tLP\tSV Zellmouth");
    EXPECT_TRUE(dlg.CacheList().SelectedRows().empty());
    dlg.Fill(nullptr);
    EXPECT_EQ(dlg.CacheList().Count(), 0) << "no world editor, no cache";
}

// "transfer player" gives the rows chosen in ascending order and the
// chosen players join the squad, the last row first; with none chosen
// nobody moves; Cancel gives nothing.
TEST(PlayerCacheDlg, TransfersTheChosenRows) {
    struct Case {
        ModalAnswer answer;
        bool ok;
        std::vector<int> chosen;
        std::vector<std::string> joined;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {ModalAnswer::Input("2 0"), true, {0, 2}, {"Cruz", "Aalto"}, {"Berg"}},
        {ModalAnswer::Ok(), true, {}, {}, {"Aalto", "Berg", "Cruz"}},
        {ModalAnswer::Cancel(), false, {}, {}, {"Aalto", "Berg", "Cruz"}},
    };
    for (const Case& c : cases) {
        ThreeCached cached;
        HeadlessModalRunner windowless;
        ModalRunner* previous = SetModalRunner(&windowless);
        windowless.Script(c.answer);
        std::vector<int> chosen = {1};
        CPlayerCacheDlg dlg;
        EXPECT_EQ(dlg.Open(chosen), c.ok);
        SetModalRunner(previous);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(windowless.Records().at(0).title, "select players from cache");

        CTeam club;
        club.name = "HC Vend";
        TakeFromCache(cached.cache, chosen, club);
        std::vector<std::string> joined, left;
        for (const auto& p : club.squad)
            joined.push_back(p->lastName);
        for (const auto& p : cached.cache.players)
            left.push_back(p->lastName);
        EXPECT_EQ(joined, c.joined);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(cached.cache.clubs.size(), left.size());
        if (left.size() == 1) {
            EXPECT_EQ(cached.cache.clubs[0], "FC Orlen") << "the one left keeps his club";
        }
    }
}

// A row outside the cache ends the move; "in cache" parks a squad player
// with his club's name.
TEST(PlayerCacheDlg, PutsInAndTakesOutOfTheCache) {
    ThreeCached cached;
    CTeam club;
    club.name = "HC Vend";
    TakeFromCache(cached.cache, {0, 5}, club);
    EXPECT_TRUE(club.squad.empty());
    EXPECT_EQ(cached.cache.players.size(), 3u);

    TakeFromCache(cached.cache, {1}, club);
    ASSERT_EQ(club.squad.size(), 1u);
    const CPlayer* berg = club.squad[0].get();
    EXPECT_TRUE(PutInCache(cached.cache, club, berg));
    EXPECT_TRUE(club.squad.empty());
    EXPECT_EQ(cached.cache.players.back().get(), berg);
    EXPECT_EQ(cached.cache.clubs.back(), "HC Vend");
    EXPECT_FALSE(PutInCache(cached.cache, club, berg)) << "no longer in the squad";
}

// A player taken from the cache keeps every value, his shirt number even
// where a squad member wears it; his days out still run on the injury list.
TEST(PlayerCacheDlg, ATakenPlayerKeepsHisValues) {
    constexpr uint16_t kOutFiveDays = 0x0580;
    constexpr uint8_t kNominationMarks = 0x06;
    ThreeCached cached;
    CPlayer& berg = *cached.cache.players[1];
    berg.number = 7;
    berg.status = kOutFiveDays;
    berg.handAndSlot = kNominationMarks;
    CTeam club;
    club.AddPlayer(MakePlayer("Dahl", "", kLeftWing, -1, 5, 1));
    club.squad[0]->number = 7;
    TakeFromCache(cached.cache, {1}, club);
    ASSERT_EQ(club.squad.size(), 2u);
    EXPECT_EQ(club.squad[0]->number, 7);
    EXPECT_EQ(club.squad[1]->number, 7);
    EXPECT_EQ(club.squad[1]->status, kOutFiveDays);
    EXPECT_EQ(club.squad[1]->handAndSlot, kNominationMarks);
    ASSERT_EQ(club.injuries.size(), 1u);
    EXPECT_EQ(club.injuries[0] & CTeam::kInjurySquadIndexMask, 1);
}

// In the window: a click chooses row 0, Ctrl+click adds row 2, and the
// "transfer player" button ends the dialog with both; the cancel button
// gives none. The headings stand over the columns.
TEST(PlayerCacheDlg, ClicksChooseSeveralRows) {
    for (const bool transfer : {true, false}) {
        ThreeCached cached;
        ScriptedWindowSystem screen;
        HeadlessModalRunner windowless;
        WindowModalRunner onScreen(screen, windowless);
        CPlayerCacheDlg dlg;
        screen.AddStep([&] {
            const std::vector<std::string> texts = PaintedTexts(dlg);
            for (const char* text : {"select players from cache", "name", "st.", "tal.", "pos.", "from club",
                                     "transfer player", "Cancel"})
                EXPECT_TRUE(Shows(texts, text)) << text;
            ExpectEditorCaption(dlg, "select players from cache");
            const std::vector<Rect> headings = dlg.HeadingRects();
            ASSERT_EQ(headings.size(), 5u);
            for (size_t i = 1; i < headings.size(); ++i)
                EXPECT_GT(headings[i].left, headings[i - 1].left);
            EXPECT_LE(headings.back().bottom, dlg.CacheList().GetRect().top);
            dlg.OnLButtonDown(0, dlg.CacheList().RowRect(0).Center());
            dlg.OnLButtonUp(0, dlg.CacheList().RowRect(0).Center());
            dlg.OnLButtonDown(MK_CONTROL, dlg.CacheList().RowRect(2).Center());
            dlg.OnLButtonUp(MK_CONTROL, dlg.CacheList().RowRect(2).Center());
            EXPECT_EQ(dlg.CacheList().SelectedRows(), (std::vector<int>{0, 2}));
            const Point button = (transfer ? dlg.TransferButton() : dlg.CancelButton()).GetRect().Center();
            dlg.OnLButtonDown(0, button);
            dlg.OnLButtonUp(0, button);
        });
        ModalRunner* previous = SetModalRunner(&onScreen);
        std::vector<int> chosen;
        EXPECT_EQ(dlg.Open(chosen), transfer);
        SetModalRunner(previous);
        EXPECT_EQ(chosen, transfer ? std::vector<int>({0, 2}) : std::vector<int>());
    }
}

}  // namespace player_cache_dlg_test
