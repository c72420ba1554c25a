// The club's fields shown in and taken from the editor's "edit team" dialog.
#include <algorithm>
#include <climits>
#include <cstdint>

#include "platform/Date.h"
#include "screens/editor/EditTeamDlg.h"
#include "world/Team.h"

namespace {

// Capital is shown in thousands: a stored 12345678 shows as 12345 and is written back as 12345000,
// so the last three digits are lost on each accepted edit.
constexpr int kThousand = 1000;
constexpr int kHighNibbleShift = 4;
constexpr uint8_t kLowNibble = 0x0F;

// Packs two values into one byte, each masked to 4 bits: low 3 and high 10 give 0xA3. Any value
// above 15 loses its upper bits.
uint8_t Nibbles(int low, int high) {
    return static_cast<uint8_t>((high & kLowNibble) << kHighNibbleShift | (low & kLowNibble));
}

}  // namespace

TeamEditValues TeamEditValuesOf(const CTeam& team) {
    TeamEditValues v;
    v.name = team.name;
    v.article = team.article;
    v.foundingYear = team.foundingYear;
    v.chiefFirstName = team.chiefFirstName;
    v.chiefSurname = team.chiefSurname;
    v.cupTeam = team.flags & kTeamCupTeam;
    v.mediaTown = team.flags & kTeamMediaTown;
    v.amateurTeamName = team.amateurTeamName;
    v.shorthand = team.shorthand;
    v.fansNickname = team.fansNickname;
    v.fanAmount = team.GetFanAmount();
    v.maxFanAmount = team.GetMaxFanAmount();
    v.fansMood = team.GetFanMood();
    v.financialEnvironment = team.GetFinancialEnvironment();
    v.capitalThousands = team.capital / kThousand;
    v.coachFirstName = team.coachFirstName;
    v.coachSurname = team.coachSurname;
    v.coachBirthday = UnpackDate(team.coachBirthday);
    // Competences are shown one lower than stored, so a stored 1 shows as 0. TakeValues adds the 1
    // back.
    v.coachCompetence = team.GetCoachCompetence() - 1;
    v.coachAttitude = team.GetCoachAttitude();
    v.managerFirstName = team.managerFirstName;
    v.managerSurname = team.managerSurname;
    v.managerBirthday = UnpackDate(team.managerBirthday);
    v.managerCompetence = team.managerCompetence - 1;
    v.logoFile = team.logoFile;
    v.mapPosition = team.mapPosition;
    v.homeColour = team.homeColour;
    v.awayColour = team.awayColour;
    return v;
}

namespace {

void TakeValues(CTeam& team, const TeamEditValues& v) {
    team.name = v.name;
    team.article = static_cast<uint8_t>(v.article);
    // A year beyond the stored range stops at its ends rather than wrap.
    team.foundingYear = static_cast<uint16_t>(std::clamp(v.foundingYear, 0, UINT16_MAX));
    team.chiefFirstName = v.chiefFirstName;
    team.chiefSurname = v.chiefSurname;
    // Only the two flags the dialog shows are replaced. Every other bit already in team.flags is
    // kept.
    const uint8_t dialogFlags = kTeamCupTeam | kTeamMediaTown;
    team.flags = static_cast<uint8_t>((team.flags & ~dialogFlags) | (v.cupTeam ? kTeamCupTeam : 0) |
                                      (v.mediaTown ? kTeamMediaTown : 0));
    team.amateurTeamName = v.amateurTeamName;
    team.shorthand = v.shorthand;
    team.fansNickname = v.fansNickname;
    // The fan amount goes in the low nibble and the maximum in the high one. The mood and
    // financial environment share the next byte the same way.
    team.fanAmount = Nibbles(v.fanAmount, v.maxFanAmount);
    team.fansAndFinance = Nibbles(v.fansMood, v.financialEnvironment);
    // Thousands beyond the range of the stored euros stop at its ends.
    team.capital = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{v.capitalThousands} * kThousand, INT32_MIN, INT32_MAX));
    team.coachFirstName = v.coachFirstName;
    team.coachSurname = v.coachSurname;
    team.coachBirthday = PackDate(v.coachBirthday);
    // The shown competence gets its 1 back and goes in the low nibble, with the attitude in the
    // high one.
    team.coachCode = Nibbles(v.coachCompetence + 1, v.coachAttitude);
    team.managerFirstName = v.managerFirstName;
    team.managerSurname = v.managerSurname;
    team.managerBirthday = PackDate(v.managerBirthday);
    team.managerCompetence = static_cast<uint8_t>(v.managerCompetence + 1);
    team.logoFile = v.logoFile;
    team.mapPosition = v.mapPosition;
    team.homeColour = v.homeColour;
    team.awayColour = v.awayColour;
}

}  // namespace

// SetTeam runs after the values are filled. The team is changed only when Open returns true.
bool CTeam::Edit() {
    CEditTeamDlg dlg;
    dlg.values = TeamEditValuesOf(*this);
    dlg.SetTeam(this);
    if (!dlg.Open())
        return false;
    TakeValues(*this, dlg.values);
    return true;
}
