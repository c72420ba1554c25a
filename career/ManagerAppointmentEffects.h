#pragma once

#include <cstdint>

#include "world/Diary.h"

class CTeam;

// The diary's appointments that open no negotiation, held on their day
// (CManager::HoldAppointment passes them on): a hospital visit cheers an
// own player up, a work engagement may bring a coaching skill, and the
// club's commitments move its climate and its players. A training camp's
// further days and kinds of none of these do nothing. The player hears of
// them through TellPlayer and the skill card; the commitments with the
// club's public also go into his news list.
void HoldAppointmentEffects(int kind, int value, uint32_t data);

// The club's commitments by diary kind.
namespace CommitmentKind {

constexpr int kPressConference = DiaryKind::kFirstCommitment;
constexpr int kSponsorPresentation = 16;
constexpr int kClubPresentation = 17;
constexpr int kSeasonEndParty = 18;
constexpr int kTeamTrip = 19;
constexpr int kTeamParty = 20;
constexpr int kMotivationSeminar = 21;
constexpr int kSpecialHospitalVisit = 22;
constexpr int kShortTrainingCamp = 23;
constexpr int kTrainingCamp = DiaryKind::kTrainingCamp;
constexpr int kFriendlyMatch = 25;
constexpr int kTournament = DiaryKind::kLastCommitment;

}  // namespace CommitmentKind

// One commitment of the club in the variant booked (0 cheap to 2
// exclusive; a larger one counts as 2): every base of g_commitmentEffects
// works variant + 1 times.
// The four with the public end in a box and a news line; the ones with
// the team work on each squad player in squad order, silently.
void HoldCommitment(CTeam& club, int kind, uint32_t variant);
