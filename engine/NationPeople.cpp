// Names and staff persons that a nation makes up for new people.
#include <algorithm>
#include <array>

#include "engine/GeneratedPeople.h"
#include "engine/NameTables.h"
#include "platform/Random.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"

namespace {

// Each try draws league, club and player afresh, so an empty level or empty name only costs a try.
constexpr int kNameDrawTries = 50;
constexpr int kCompetenceSpread = 5;  // base - 2 .. base + 2
constexpr int kMinCompetence = 1;
// (rand >> 11) - 8 is 0 about half the time, else an attitude 1-7.
constexpr int kAttitudeShift = 11;
constexpr int kAttitudeOffset = 8;
constexpr int kMinStaffAge = 25;
constexpr int kStaffAgeSpread = 40;

// Returning null on an empty list lets DrawNamePart stop its chain at the first empty level.
template <typename T, typename D>
T* DrawFrom(const std::vector<std::unique_ptr<T, D>>& list) {
    if (list.empty())
        return nullptr;
    return list[RandBelow(static_cast<int>(list.size()))].get();
}

}  // namespace

// One name part of a random player of a random club of a random league.
bool CNation::DrawNamePart(bool surname, std::string& part) const {
    for (int i = 0; i < kNameDrawTries; ++i) {
        const CLeague* league = DrawFrom(leagues);
        const CTeam* club = league ? DrawFrom(league->clubs) : nullptr;
        const CPlayer* player = club ? DrawFrom(club->squad) : nullptr;
        if (!player)
            continue;
        part = surname ? player->lastName : player->firstName;
        if (!part.empty())
            return true;
    }
    return false;
}

PersonName CNation::DrawNameFromPlayers(bool generated) const {
    PersonName name;
    name.nationality = nationNumber;
    // Either part failing drops both player names and generates a whole name instead; `generated`
    // skips player names altogether.
    if (!generated && !leagues.empty() && DrawNamePart(false, name.firstName) &&
        DrawNamePart(true, name.surname))
        return name;
    GeneratePersonName(name.firstName, name.surname);
    return name;
}

StaffPerson CNation::CreateRandomPerson(float base, bool withAttitude) const {
    StaffPerson person;
    // Staff always try player names first.
    const PersonName name = DrawNameFromPlayers(false);
    person.firstName = name.firstName;
    person.surname = name.surname;
    // The base truncates before the spread: base 1.7 with a draw of 0 gives 1 - 2 = -1, clamped up
    // to kMinCompetence.
    const int competence = std::clamp(static_cast<int>(base) + RandBelow(kCompetenceSpread) - 2,
                                      kMinCompetence, kMaxCompetence);
    int attitude = 0;
    if (withAttitude)
        attitude = std::max((Rand() >> kAttitudeShift) - kAttitudeOffset, 0);
    // Attitude goes above the low four bits, competence into them: attitude 3 with competence 5
    // gives 0x35.
    person.code = static_cast<uint8_t>(attitude << 4 | competence);
    const int age = kMinStaffAge + RandBelow(kStaffAgeSpread);
    // The birthday is drawn within the year lying `age` years before the game date's year.
    person.birthday = DrawBirthdayInYear(g_gameDate.Year() - age);
    return person;
}
