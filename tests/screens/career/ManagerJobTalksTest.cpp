#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/Random.h"
#include "screens/market/ContractOfferDlg.h"
#include "tests/career/DiaryFixture.h"
#include "tests/career/ManagerFixture.h"
#include "world/Diary.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"

namespace manager_job_talks_test {

// The manager's talks about his own contract and his job talks with other
// clubs, held on their diary day or asked for directly, with the contract
// offer dialog answered by the runner without a window: its accept choice
// means the club signs the terms it proposed.

constexpr int kDay = 120;

// Keeps, of the contract offer, the terms proposed and the generator's state
// as it opens: what the board does after the talks draws from there.
struct TalksRunner : HeadlessModalRunner {
    bool Run(ModalDialog& dialog) override {
        if (const auto* talks = dynamic_cast<const ContractNegotiation*>(&dialog)) {
            proposed = talks->terms;
            stateAtTalks = random_detail::g_state;
        }
        return HeadlessModalRunner::Run(dialog);
    }
    std::vector<std::string> Kinds() const {
        std::vector<std::string> kinds;
        for (const ModalRecord& r : Records())
            kinds.push_back(r.kind + ": " + r.title + (r.text.empty() ? "" : " / " + r.text));
        return kinds;
    }

    ContractTerms proposed{};
    uint32_t stateAtTalks = 0;
};

// His club is club 3 of league 0.1; the other club plays in the first league of nation 1.
struct JobTalks : ManagerAtClub {
    TalksRunner talks;
    CTeam* shown = nullptr;

    JobTalks() {
        SetModalRunner(&talks);
        g_manager.contractYears = 1;
        g_manager.salary = 50000;
        g_manager.StartClubSeason(true);  // his posts, record 21 and his career row
        shown = &Club();
        g_manager.shownTeam = &shown;
    }
    CTeam& Other() { return *fixture.League(0, 1).clubs[1]; }
    void Answer(bool accept) {
        talks.Script(accept ? ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice) : ModalAnswer::Cancel());
    }
    void Book(int kind, int day = kDay) {
        if (kind == DiaryKind::kJobTalks || kind == DiaryKind::kJobTalksNextSeason)
            BookDiaryEntry(day, DiaryHeadWord(kind, 0, 1), {g_manager.GetTeamRef(&Other())});
        else
            BookDiaryEntry(day, DiaryHeadWord(kind, 0, 0), {});
    }
};

// What a refusal or failed talks must leave as it was.
struct Snapshot {
    ManagerContract contract, next;
    uint8_t hasNext;
    CTeam* nextClub;
    CTeam* club;
    CLeague* league;
    CNation* nation;
    std::vector<uint32_t> diary;
    std::array<uint16_t, CManager::kDiaryDays> daySlots;
    std::array<int8_t, CManager::kDiaryKinds> counts;
    int32_t balance;
    int64_t clubMoney;

    static Snapshot Take(const CTeam& team) {
        return {g_manager.GetContract(), g_manager.GetNextContract(), g_manager.hasNextContract,
                g_manager.nextClub,      g_manager.club,            g_manager.league,
                g_manager.nation,        g_manager.diary,           g_manager.daySlots,
                g_manager.remainingCount, g_manager.balance,        team.account.GetBalance()};
    }
    void ExpectSame(const CTeam& team, const std::string& what) const {
        const Snapshot now = Take(team);
        EXPECT_TRUE(now.contract == contract) << what;
        EXPECT_TRUE(now.next == next) << what;
        EXPECT_EQ(now.hasNext, hasNext) << what;
        EXPECT_EQ(now.nextClub, nextClub) << what;
        EXPECT_EQ(now.club, club) << what;
        EXPECT_EQ(now.league, league) << what;
        EXPECT_EQ(now.nation, nation) << what;
        EXPECT_EQ(now.diary, diary) << what;
        EXPECT_EQ(now.daySlots, daySlots) << what;
        EXPECT_EQ(now.counts, counts) << what;
        EXPECT_EQ(now.balance, balance) << what;
        EXPECT_EQ(now.clubMoney, clubMoney) << what;
    }
};

// Each refusal says why before any dialog opens; refused or failed talks
// leave his contracts, diary, counts, money and place as they were.
TEST(ManagerJobTalks, RefusedJobTalksChangeNothing) {
    struct Case {
        const char* what;
        bool nextContract;
        bool passive;
        bool nextSeason;
        std::vector<std::string> kinds;
    };
    const Case cases[] = {
        {"a contract for next season exists", true, false, true,
         {"message: contract already exists / A contract for the next season already exists."}},
        {"a passive league", false, true, false,
         {"message: negotiation not possible / The selected team plays in a passiv league. It is not possible to "
          "work as a coach in that team."}},
        {"the club does not sign", false, false, false, {"contract offer: own contract"}},
        {"the club does not sign for next season", false, false, true, {"contract offer: own contract"}},
    };
    for (const Case& c : cases) {
        JobTalks g;
        if (c.nextContract) {
            g_manager.hasNextContract = 1;
            g_manager.nextClub = g.fixture.League(0, 1).clubs[0].get();
        }
        if (c.passive)
            g.fixture.League(0, 1).flags |= kLeaguePassive;
        g.Book(DiaryKind::kHospitalVisit, kDay + 1);
        g.Answer(false);
        const Snapshot before = Snapshot::Take(g.Club());

        EXPECT_FALSE(g_manager.NegotiateJob(&g.Other(), c.nextSeason)) << c.what;

        EXPECT_EQ(g.talks.Kinds(), c.kinds) << c.what;
        if (c.kinds[0].starts_with("message")) {
            EXPECT_EQ(g.talks.Records()[0].extra, 4) << c.what;
        }
        before.ExpectSame(g.Club(), c.what);
        EXPECT_EQ(g.shown, &g.Club()) << c.what;
    }
}

// Talks about his own contract, asked for by him (11) or by his club (14),
// are held while his contract runs out and none for next season is agreed.
// Agreed, the new term counts from the next season on; failed, they cost
// the club's confidence, more when the club asked. Only his own request is
// given back to the season's bookings.
TEST(ManagerJobTalks, TalksAboutHisOwnContract) {
    struct Case {
        const char* what;
        int kind;
        int yearsLeft;
        bool accept;
        bool talks;
        int confidenceChange;
        int8_t countAfter;
    };
    const Case cases[] = {
        {"his request agreed", DiaryKind::kOwnContractTalks, 1, true, true, 0, 1},
        {"his request failed", DiaryKind::kOwnContractTalks, 1, false, true, -7, 1},
        {"the club's inquiry agreed", DiaryKind::kOwnExtensionInquiry, 1, true, true, 0, 0},
        {"the club's inquiry failed", DiaryKind::kOwnExtensionInquiry, 0, false, true, -12, 0},
        {"two seasons left: no talks", DiaryKind::kOwnContractTalks, 2, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        JobTalks g;
        CTeam& club = g.Club();
        club.clubConfidence = 70;
        g_manager.contractYears = c.yearsLeft;
        g_manager.remainingCount[static_cast<size_t>(c.kind)] = 0;
        g.Book(c.kind);
        g.Answer(c.accept);

        g_manager.HoldAppointment(kDay);

        ASSERT_EQ(g.talks.Kinds(), c.talks ? std::vector<std::string>{"contract offer: own contract"}
                                           : std::vector<std::string>{})
            << c.what;
        EXPECT_EQ(g.talks.Records().empty() ? 0 : g.talks.Records()[0].extra, c.talks ? kManagerContract : 0);
        EXPECT_EQ(g_manager.remainingCount[static_cast<size_t>(c.kind)], c.countAfter) << c.what;
        EXPECT_EQ(g_manager.club, &club) << c.what;
        if (c.talks && c.accept) {
            const int32_t agreed = g.talks.proposed[kTermYears];
            EXPECT_EQ(g_manager.contractYears, agreed + 1) << c.what;
            EXPECT_EQ(club.account.GetContract(kContractManager).term, static_cast<uint32_t>(agreed + 1)) << c.what;
            EXPECT_EQ(g_manager.salary, g.talks.proposed[kTermBasicSum]) << c.what;
            EXPECT_EQ(club.clubConfidence, 70) << c.what;
            EXPECT_EQ(g_manager.clubCareerNames.size(), 1u) << "an extension opens no new row: " << c.what;
            continue;
        }
        EXPECT_EQ(g_manager.contractYears, c.yearsLeft) << c.what;
        // The board's step after the talks, drawn where the dialog left the generator.
        CTeam twin;
        twin.clubConfidence = 70;
        twin.boardAndMedia = club.boardAndMedia;
        SeedRandom(g.talks.stateAtTalks);
        if (c.confidenceChange != 0)
            twin.ChangeClubConfidence(c.confidenceChange);
        EXPECT_EQ(club.clubConfidence, twin.clubConfidence) << c.what;
        if (c.confidenceChange != 0) {
            EXPECT_LT(club.clubConfidence, 70) << c.what;
        }
    }
}

// Job talks give their booking back; they stay in the diary, but late in
// the season, from day 356 on, they are over once held.
TEST(ManagerJobTalks, JobTalksLeaveTheDiaryAfterDay355) {
    for (const int day : {355, 356}) {
        JobTalks g;
        g_manager.remainingCount[DiaryKind::kJobTalks] = 0;
        g.Book(DiaryKind::kJobTalks, day);

        g_manager.HoldAppointment(day);

        EXPECT_EQ(g.talks.Kinds(), std::vector<std::string>{"contract offer: own contract"}) << day;
        EXPECT_EQ(g_manager.remainingCount[DiaryKind::kJobTalks], 1) << day;
        EXPECT_EQ(DiaryEntryOn(day).empty(), day == 356) << day;
        EXPECT_EQ(g_manager.club, &g.Club()) << day;
    }
}

// Agreed for now, he moves at once: the screens show the new club, the club
// he leaves takes a manager and, as he coached it too, a coach from its
// nation's pool, each for a season, and his own player leaves its squad.
// His career row there closes as the new club's opens.
TEST(ManagerJobTalks, AClubHeLeavesTakesStaffFromThePool) {
    JobTalks g;
    CTeam& old = g.Club();
    CTeam& other = g.Other();
    ASSERT_EQ(old.coachSurname, "Lindqvist");
    const auto level = static_cast<uint8_t>(old.GetAverageStrength() + 1);
    g.Nation().managerPool.push_back({"Nils", "Berg", PackDate(Date(1965, 5, 5)), level});
    g.Nation().coachPool.push_back({"Lars", "Eklund", PackDate(Date(1960, 1, 1)), level});
    g_manager.ownPlayer = std::make_unique<CPlayer>();
    g_manager.ownPlayer->styleTraits |= CManager::kOwnPlayerMarks;
    CPlayer* own = g_manager.ownPlayer.get();
    g_manager.TogglePlayerManager(false);
    g.Book(DiaryKind::kJobTalks);
    // What he booked at the old club goes with it; his own engagement stays.
    const std::vector<int> later = {DiaryKind::kContractExtension, DiaryKind::kHospitalVisit,
                                    DiaryKind::kFirstCommitment, DiaryKind::kFirstWorkEngagement};
    for (size_t i = 0; i < later.size(); ++i)
        BookDiaryEntry(kDay + 1 + static_cast<int>(i), DiaryHeadWord(later[i], 0, 0), {});
    g.Answer(true);

    g_manager.HoldAppointment(kDay);

    for (size_t i = 0; i < later.size(); ++i)
        EXPECT_EQ(g_manager.daySlots[kDay + 1 + i] != 0, later[i] == DiaryKind::kFirstWorkEngagement)
            << "kind " << later[i];
    EXPECT_EQ(g_manager.club, &other);
    EXPECT_EQ(g_manager.league, &g.fixture.League(0, 1));
    EXPECT_EQ(g_manager.nation, &g.fixture.Nation(0, 1));
    EXPECT_EQ(g.shown, &other);
    EXPECT_EQ(other.managerSurname, "Lindqvist");
    EXPECT_EQ(g_manager.contractYears, g.talks.proposed[kTermYears]);
    EXPECT_EQ(old.managerSurname, "Berg");
    EXPECT_EQ(old.coachSurname, "Eklund");
    EXPECT_EQ(old.account.GetContract(kContractManager).term, 1u);
    EXPECT_EQ(old.account.GetContract(kContractCoach).term, 1u);
    size_t index = 0;
    EXPECT_FALSE(old.FindPlayer(own, index));
    EXPECT_EQ(g_manager.ownPlayer.get(), own);
    ASSERT_EQ(g_manager.clubCareerNames, (std::vector<std::string>{old.name, other.name}));
    EXPECT_EQ(g_manager.clubCareerRows.size(), 11u);
    EXPECT_EQ(g_manager.clubCareerRows[0], 2003u << 16 | 2003u);
    EXPECT_EQ(g_manager.clubCareerRows[10], 2003u);
}

// Agreed for next season, he stays until his contract ends on 30 June and
// then takes up the new club under the terms agreed.
TEST(ManagerJobTalks, ANextSeasonContractStartsAsTheOldOneEnds) {
    JobTalks g;
    CTeam& old = g.Club();
    CTeam& other = g.Other();
    g.Book(DiaryKind::kJobTalksNextSeason);
    g.Answer(true);

    g_manager.HoldAppointment(kDay);

    EXPECT_EQ(g_manager.club, &old);
    EXPECT_EQ(g_manager.league, &g.fixture.League(0, 0));
    EXPECT_EQ(g_manager.hasNextContract, 1);
    EXPECT_EQ(g_manager.nextClub, &other);
    EXPECT_EQ(g_manager.contractYears, 1);
    EXPECT_EQ(other.managerSurname, "");

    g_gameDate = Date(2004, 6, 30);
    g_manager.EndSeason();

    EXPECT_EQ(g_manager.club, &other);
    EXPECT_EQ(g.shown, &other);
    EXPECT_EQ(g_manager.hasNextContract, 0);
    EXPECT_EQ(g_manager.salary, g.talks.proposed[kTermBasicSum]);
    EXPECT_EQ(g_manager.contractYears, g.talks.proposed[kTermYears]);
    EXPECT_EQ(other.managerSurname, "Lindqvist");
    EXPECT_TRUE(old.managerSurname.empty());
}

}  // namespace manager_job_talks_test
