/*
 * Tests how the manager's diary appointments with players are held: contract extensions, selling
 * or loaning his own players, buying another club's players, and signing free players. Each test
 * builds a NegotiationGame, books entries with BookDiaryEntry and DiaryHeadWord (kind, value,
 * number of extra words), then calls HoldAppointment for kDay. It checks the runner's dialog
 * records, squad and transfer-list membership, and how later diary entries were renumbered.
 * Several tests build a fresh game for each case, so every case starts from an untouched squad and
 * transfer list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/Diary.h"
#include "screens/market/ContractOfferDlg.h"
#include "screens/market/TransferNegotiationDlg.h"
#include "tests/career/DiaryFixture.h"
#include "tests/transfers/TransferNegotiationFixture.h"
#include "world/League.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"

namespace manager_appointments_test {

// The talks with players held on their diary day, with every dialog
// answered by the runner without a window.

constexpr int kDay = 10;
// A second entry booked on this day shows whether holding the kDay appointment shifts the indices
// stored in later entries.
constexpr int kLaterDay = 20;

class ManagerAppointmentsTest : public ::testing::Test {
protected:
    // Each record is flattened to "kind: title / text", so a test can compare the whole sequence
    // of dialogs with one vector.
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const ModalRecord& r : game.runner.Records())
            kinds.push_back(r.kind + ": " + r.title + (r.text.empty() ? "" : " / " + r.text));
        return kinds;
    }
    bool Holds(const CTeam& club, const CPlayer& player) const {
        size_t index = 0;
        return club.FindPlayer(&player, index);
    }
    // This is the head word of the entry on kLaterDay, whose value the loan test reads.
    uint32_t LaterHead() const { return g_manager.diary[g_manager.daySlots[kLaterDay]]; }

    NegotiationGame game;
};

// The squad position of the player PlayerOf returns, used as the value in the booked diary
// entries.
constexpr int kSquadIndex = 2;  // NegotiationGame::PlayerOf

TEST_F(ManagerAppointmentsTest, AContractExtensionOffersTheDemandAndSignsItAYearLonger) {
    const struct Case {
        const char* what;
        bool accept;
        bool changedTeam;
        int index;
        bool offered;
        bool signedLonger;
    } cases[] = {
        {"signed: a year longer than offered", true, false, kSquadIndex, true, true},
        {"refused: the contract stays", false, false, kSquadIndex, true, false},
        {"a player new this season is not offered", true, true, kSquadIndex, false, false},
        {"an index beyond the squad does nothing", true, false, 200, false, false},
    };
    for (const Case& c : cases) {
        NegotiationGame fresh;
        CPlayer& player = fresh.PlayerOf(fresh.Club());
        ASSERT_TRUE(fresh.Nation().AddToTransferList(&player, 0, false, false, false));
        if (c.changedTeam)
            player.styleTraits |= CPlayer::kChangedTeam;
        if (c.accept)
            fresh.runner.Script(ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice));
        else
            fresh.runner.Script(ModalAnswer::Cancel());
        BookDiaryEntry(kDay, DiaryHeadWord(DiaryKind::kContractExtension, c.index, 0), {});
        // The demand is computed before the appointment, from the contract as it stands, so the
        // expected years do not depend on what signing changes.
        const ContractDemand demand = player.ComputeContractDemand(
            true, 1, g_manager.league->GetMatchDayCount(true, true, true), g_manager.GetInflationPermille());

        g_manager.HoldAppointment(kDay);

        const auto& records = fresh.runner.Records();
        ASSERT_EQ(records.size(), c.offered ? 1u : 0u) << c.what;
        if (c.offered) {
            EXPECT_EQ(records[0].kind, "contract offer") << c.what;
            EXPECT_EQ(records[0].title, "contract negotiations of " + player.GetDisplayName(true)) << c.what;
        }
        // A signed contract runs one year longer than the demand, while every other case keeps the
        // fixture's two years. A signed player also leaves the transfer list.
        EXPECT_EQ(player.contractYears, c.signedLonger ? demand.years + 1 : 2) << c.what;
        EXPECT_EQ(player.IsOnTransferList(false), !c.signedLonger) << c.what;
    }
}

TEST_F(ManagerAppointmentsTest, AnOwnPlayerOnLoanIsLentAtOnceAndLaterEntriesMoveUp) {
    CPlayer& player = game.PlayerOf(game.Club());
    player.contractYears = 3;
    CTeam& interested = game.LeagueClub(0);
    ASSERT_TRUE(game.Nation().AddToTransferList(&player, 0, true, false, false));
    game.Nation().transferTalks.push_back({&player, &interested});
    BookDiaryEntry(kDay, DiaryHeadWord(DiaryKind::kOwnPlayerTalks, kSquadIndex, 0), {});
    // The later entry's value lies three squad places past the player's.
    BookDiaryEntry(kLaterDay, DiaryHeadWord(DiaryKind::kHospitalVisit, kSquadIndex + 3, 0), {});

    g_manager.HoldAppointment(kDay);

    EXPECT_TRUE(game.runner.Records().empty()) << "a loan is not negotiated";
    EXPECT_TRUE(Holds(interested, player));
    // The player at index 2 leaves the squad, so the later entry's index moves from 5 to 4.
    EXPECT_EQ(DiaryValueOf(LaterHead()), kSquadIndex + 2);
}

// Selling, the user is asked first; declining sends the fee page up at
// once, and leaving that unsettled disappoints the player.
TEST_F(ManagerAppointmentsTest, TalksAboutAnOwnPlayerAskTheUserAndOpenTheNegotiation) {
    CPlayer& player = game.PlayerOf(game.Club());
    // 110 is a baseline for detecting the motivation drop when the negotiation is left unsettled.
    player.motivation = 110;
    ASSERT_TRUE(game.Nation().AddToTransferList(&player, 0, false, false, false));
    game.Nation().transferTalks.push_back({&player, &game.LeagueClub(0)});
    BookDiaryEntry(kDay, DiaryHeadWord(DiaryKind::kOwnPlayerTalks, kSquadIndex, 0), {});
    game.runner.Script(ModalAnswer::Cancel());

    g_manager.HoldAppointment(kDay);

    const std::string name = player.GetDisplayName(false);
    const std::vector<std::string> expected = {
        "message: negotiation - own player / " + name + " does have a contract with your club. " +
            "Do you like to join negotiations with " + name + " ? ",
        "transfer negotiation: negotiation with " + player.firstName + " " + player.lastName +
            " / negotiation - transfer costs"};
    EXPECT_EQ(Kinds(), expected);
    EXPECT_TRUE(Holds(game.Club(), player));
    EXPECT_LT(player.motivation, 110);
    EXPECT_FALSE(player.IsOnTransferList(false));
}

TEST_F(ManagerAppointmentsTest, TalksAboutAnotherClubsPlayerNeedTheNationsTalks) {
    for (const bool talks : {true, false}) {
        NegotiationGame fresh;
        CTeam& holder = fresh.LeagueClub(0);
        CPlayer& player = fresh.PlayerOf(holder);
        ASSERT_TRUE(fresh.Nation().AddToTransferList(&player, 0, false, false, false));
        if (talks)
            fresh.Nation().transferTalks.push_back({&player, &fresh.Club()});
        // The one extra word is the holding club's team reference.
        BookDiaryEntry(kDay, DiaryHeadWord(DiaryKind::kOtherPlayerTalks, kSquadIndex, 1),
                       {g_manager.GetTeamRef(&holder)});
        fresh.runner.Script(ModalAnswer::Choice(CTransferNegotiationDlg::kCloseChoice));

        g_manager.HoldAppointment(kDay);

        const auto& records = fresh.runner.Records();
        // Without matching talks in the nation's list, the appointment opens no dialog.
        ASSERT_EQ(records.size(), talks ? 1u : 0u);
        if (!talks) {
            EXPECT_TRUE(player.IsOnTransferList(false)) << "talks that lapsed leave everything as it was";
            continue;
        }
        EXPECT_EQ(records[0].kind, "transfer negotiation");
        EXPECT_EQ(records[0].text, "negotiation - offers");
        EXPECT_FALSE(player.IsOnTransferList(false));
    }
}

TEST_F(ManagerAppointmentsTest, APlayerWithoutAClubJoinsOnSigning) {
    for (const bool accept : {true, false}) {
        NegotiationGame fresh;
        CNation& nation = fresh.Nation();
        for (int i = 0; i < 3; ++i)
            nation.freePlayers.push_back(MakeCalendarPlayer(1, 3, 7));
        CPlayer* player = nation.freePlayers[1].get();
        player->motivation = 110;
        // Value 0 with one extra word refers to freePlayers[1]; the later entry refers to
        // freePlayers[2].
        BookDiaryEntry(kDay, DiaryHeadWord(DiaryKind::kFreePlayerTalks, 0, 1), {1});
        BookDiaryEntry(kLaterDay, DiaryHeadWord(DiaryKind::kFreePlayerTalks, 0, 1), {2});
        fresh.runner.Script(accept ? ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice) : ModalAnswer::Cancel());
        const size_t squad = fresh.Club().squad.size();

        g_manager.HoldAppointment(kDay);

        ASSERT_EQ(fresh.runner.Records().size(), 1u);
        EXPECT_EQ(fresh.runner.Records()[0].title, "contract negotiations with " + player->GetDisplayName(true));
        EXPECT_EQ(Holds(fresh.Club(), *player), accept);
        EXPECT_EQ(fresh.Club().squad.size(), squad + (accept ? 1 : 0));
        EXPECT_EQ(nation.freePlayers.size(), accept ? 2u : 3u);
        // Signing removes freePlayers[1], so the later entry's index drops from 2 to 1; declining
        // leaves it at 2.
        EXPECT_EQ(g_manager.diary[g_manager.daySlots[kLaterDay] + 1], accept ? 1u : 2u);
        if (!accept) {
            EXPECT_LT(player->motivation, 110);
        }
    }
}

// A talk with a free player still in the diary when he has no club comes
// to nothing: no negotiation, nobody signs for the no-club placeholder.
TEST_F(ManagerAppointmentsTest, TalksWithoutAClubComeToNothing) {
    CNation& nation = game.Nation();
    nation.freePlayers.push_back(MakeCalendarPlayer(1, 3, 7));
    BookDiaryEntry(kDay, DiaryHeadWord(DiaryKind::kFreePlayerTalks, 0, 1), {0});
    game.runner.Script(ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice));
    // The club is taken away after booking, so the entry is still there when the appointment is
    // held.
    g_manager.club = &g_noClubTeam;

    g_manager.HoldAppointment(kDay);

    EXPECT_TRUE(game.runner.Records().empty());
    EXPECT_TRUE(g_noClubTeam.squad.empty());
    EXPECT_EQ(nation.freePlayers.size(), 1u);
}

}  // namespace manager_appointments_test
