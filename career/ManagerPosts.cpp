/*
 * Moves the manager into and out of a club's coach and manager posts by writing or clearing the
 * club's name fields. He is recognised by first name and surname together. His diary bookings of
 * some kinds are cancelled from today to the season's end, displaced staff join a nation's pools,
 * and a club's league, nation and continent are found by walking the world's lists.
 */
#include "career/ManagerPosts.h"

#include "world/Continent.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/World.h"

namespace {

bool IsHim(const CManager& manager, const std::string& firstName, const std::string& surname) {
    return firstName == manager.firstName && surname == manager.lastName;
}

}  // namespace

void TakeClubPosts(const CManager& manager, CTeam& club) {
    // A coach surname shorter than kShortestStaffName counts as no coach, and only then does he
    // take that post too.
    if (club.coachSurname.size() < CTeam::kShortestStaffName) {
        club.coachFirstName = manager.firstName;
        club.coachSurname = manager.lastName;
        club.coachBirthday = manager.birthday;
        club.coachCode = manager.coachingLevel;
    }
    club.managerFirstName = manager.firstName;
    club.managerSurname = manager.lastName;
    club.managerBirthday = manager.birthday;
    club.managerCompetence = manager.coachingLevel;
}

bool CoachesClub(const CManager& manager, const CTeam& club) {
    return IsHim(manager, club.coachFirstName, club.coachSurname);
}

void LeaveClubPosts(const CManager& manager, CTeam& club) {
    club.managerFirstName.clear();
    club.managerSurname.clear();
    // A coach who is someone else keeps his post.
    if (CoachesClub(manager, club)) {
        club.coachFirstName.clear();
        club.coachSurname.clear();
    }
}

void CancelOldClubAppointments(CManager& m) {
    for (int day = GetSeasonDayIndex(g_gameDate); day < CManager::kDiaryDays; ++day) {
        const size_t head = m.daySlots[static_cast<size_t>(day)];
        // Slot 0 marks a day with nothing booked, and a head outside the diary is skipped rather
        // than read.
        if (head == 0 || head >= m.diary.size())
            continue;
        const int kind = DiaryKindOf(m.diary[head]);
        // Kinds up to kHospitalVisit and from kFirstCommitment on are cancelled; those in between
        // stay booked.
        if (kind <= DiaryKind::kHospitalVisit || kind >= DiaryKind::kFirstCommitment)
            m.CancelAppointment(day);
    }
}

void SendCoachToPool(const CTeam& club, CNation& nation) {
    nation.coachPool.push_back({club.coachFirstName, club.coachSurname, club.coachBirthday, club.coachCode});
}

void SendManagerToPool(const CTeam& club, CNation& nation) {
    nation.managerPool.push_back(
        {club.managerFirstName, club.managerSurname, club.managerBirthday, club.managerCompetence});
}

bool FindClubPlace(const CWorld& world, const CTeam* club, ClubPlace& place) {
    int number = 0;
    for (const auto& continent : world.continents)
        for (const auto& nation : continent->nations)
            for (const auto& league : nation->leagues)
                if (league->FindTeam(club, number)) {
                    place = {continent.get(), nation.get(), league.get()};
                    return true;
                }
    return false;
}

bool IsOwnClub(const CTeam& club) { return (club.flags & kTeamJobSafetyCounter) == kTeamJobSafetyCounter; }
