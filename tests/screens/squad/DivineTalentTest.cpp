#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/BinaryFile.h"
#include "platform/Date.h"
#include "screens/editor/EditPlayerDlg.h"
#include "screens/squad/PlayerCardLines.h"
#include "squad/EvaluationBreakdown.h"
#include "squad/SquadEvaluation.h"
#include "tests/screens/editor/EditorScriptFixture.h"
#include "tests/world/PlayerSamples.h"
#include "ui/ListBox.h"
#include "world/League.h"
#include "world/Player.h"
#include "world/PlayerSearchCriteria.h"
#include "world/Team.h"

namespace divine_talent_test {

constexpr int kDivine = 4;
constexpr int kVeryBig = 3;

// A youth team now and then brings forth a divine talent (4), one above
// the editor's lists and the tables that stop at a very big one (3). One
// such player of 18, class 6, in his club's only year, goes through every
// place that reads a talent.
class DivineTalent : public EditorScriptTest<CEditPlayerDlg> {
protected:
    DivineTalent() { windowless.LeaveWindowedDialogsToTheirWindows(true); }

    CEditPlayerDlg& Shown() override { return dlg; }

    static CPlayer Youth(int talent, int strength = 6) {
        CPlayer p;
        p.firstName = "Ole";
        p.lastName = "Brandt";
        p.strengthTalent = static_cast<uint8_t>(strength << 4 | talent);
        p.birthday = PackDate(Date(1989, 1, 1));
        p.positions = kCentreBack;
        p.height = 190;
        p.motivation = 100;
        p.averageForm = 10;
        p.contractYears = 1;
        return p;
    }

    // His club at the fifth match day of a passive league of six clubs, with
    // him alone in its squad.
    CTeam& ClubOf(const CPlayer& p) {
        league.flags = kLeaguePassive;
        league.storedClubCount = 6;
        league.currentMatchDay = 5;
        league.division = 1;
        club.AddPlayer(std::make_unique<CPlayer>(p));
        return club;
    }

    GameDateScope date{Date(2007, 9, 10)};
    CLeague league;
    CTeam club;
    CEditPlayerDlg dlg;
};

TEST_F(DivineTalent, EveryPlaceThatReadsTalentTakesHimAsTheHighest) {
    CPlayer p = Youth(kDivine);
    const CPlayer veryBig = Youth(kVeryBig);

    // The card names the talent and paints its badge in the fifth colour.
    bool carded = false;
    for (const CardLine& line : GeneralLines(p))
        if (line.label == "talent") {
            EXPECT_EQ(line.value, "divinely");
            EXPECT_EQ(line.mark, CardMark::kTalentBadge);
            EXPECT_EQ(line.markIndex, kDivine);
            carded = true;
        }
    EXPECT_TRUE(carded);

    // The search's highest talent bit finds him, the lower ones do not.
    const std::pair<uint8_t, bool> masks[] = {{0x00, true}, {0x08, true}, {0x0F, true}, {0x07, false}, {0x04, false}};
    for (auto [mask, found] : masks) {
        PlayerSearchFilter filter;
        filter.talentMask = mask;
        EXPECT_EQ(PlayerSearchCriteria(filter).Passes(p), found) << int{mask};
    }

    // Young on a contract: (25 - 18) x (4 + 1) x |7 - 4| x (1 + 1) x 2 =
    // 420 per mille over the neutral rating, the same in the evaluation.
    const CTeam& team = ClubOf(p);
    EXPECT_EQ(team.RateSquadPlayers(league), std::vector<uint16_t>{1420});
    const SquadEvaluation e = EvaluateSquad(team, league, 0);
    EXPECT_EQ(BreakDownBenefit(*team.squad[0], e)[6].value, 420);
    EXPECT_EQ(BreakDownPoints(*team.squad[0], 0, e).lines[0].label, "strength and talent (6,divinely)");

    // His wage takes no step down for talent, as a very big one's; his
    // value counts five talent steps, the value per year four quarters off,
    // the compensation (18 - 16) x 500 x (4 x 45 + 6 x 20) / 1000 x 10.
    EXPECT_EQ(p.GetWageDemand(false, 1, false, false, 0), veryBig.GetWageDemand(false, 1, false, false, 0));
    EXPECT_GT(p.GetTransferValue(0), veryBig.GetTransferValue(0));
    EXPECT_EQ(p.GetContractValuePerYear(0), p.GetTransferValue(0) * 3 / 4 * 3 / 4 * 3 / 4 * 3 / 4);
    EXPECT_EQ(p.GetTrainingCompensation(), 3000u);

    // He grows on past class 10, where a very big talent stops, up to 12.
    for (int strength : {10, 11, 12}) {
        CPlayer grown = Youth(kDivine, strength);
        grown.contractFlags = CPlayer::kProfessional;
        EXPECT_GT(grown.GetDevelopmentTrend(), 0) << strength;
        grown.ChangeStrength(1, true);
        EXPECT_EQ(grown.GetStrengthClass(), std::min(strength + 1, 12)) << strength;
    }
    CPlayer stopped = Youth(kVeryBig, 10);
    stopped.contractFlags = CPlayer::kProfessional;
    EXPECT_EQ(stopped.GetDevelopmentTrend(), 0);

    // The league file and the save game keep him as he is.
    for (uint8_t saveGame : {0, 1}) {
        MemoryFile out;
        ASSERT_TRUE(p.Write(out, saveGame));
        MemoryFile in(out.Bytes());
        CPlayer read;
        ASSERT_TRUE(read.Read(in, saveGame));
        EXPECT_EQ(read.strengthTalent, p.strengthTalent) << int{saveGame};
    }

    // The editor lists no divine talent: it shows none chosen, the twelve
    // classes his talent allows, and OK keeps both.
    Step([this] {
        EXPECT_EQ(dlg.ComboById(CEditPlayerDlg::kTalent)->Selected(), ListBox::kNone);
        EXPECT_EQ(dlg.ComboById(CEditPlayerDlg::kStrength)->Count(), 12);
        EXPECT_EQ(dlg.ComboById(CEditPlayerDlg::kStrength)->Selected(), 5);
    });
    ClickControl(CEditPlayerDlg::kOk);
    ASSERT_TRUE(OnScreen([&] { return p.EditInDialog(dlg); }));
    EXPECT_EQ(p.GetTalent(), kDivine);
    EXPECT_EQ(p.GetStrengthClass(), 6);
}

}  // namespace divine_talent_test
