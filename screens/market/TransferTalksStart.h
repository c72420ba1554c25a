#pragma once

#include <cstdint>

#include "platform/PlayerMessages.h"

// The box that tells the talks have started.
constexpr uint32_t kTalksFlags = MSG_BLUE | MSG_OK | MSG_MESSAGE;
constexpr int kStartedIcon = 0;

class CPlayer;

// Transfer talks with another club's player for the manager's club, as the
// player search and the search by club start them: a player who changed
// team this season cannot move; a listed player whose nation already holds
// talks about him keeps their day, any other is asked for a day in the
// meeting date dialog (cancelling it starts nothing); a professional off
// the list talks only when his club would let him go (its rating of him
// and his contract satisfaction), when at most a year of his contract is
// left or when it has a fixed fee. Each outcome is told to the user.
// Nothing happens for an own player or one outside the league clubs; true
// when the talks stand.
//
// The two dialogs show the club's refusal with different pictures.
bool StartTransferTalks(CPlayer* player, int noInterestIcon);

// Whether a club lets a professional off the list talk: its rating of
// him (1000 neutral) plus ten times his contract satisfaction (percent)
// stays within 2000, at most a year of his contract is left, or it has a
// fixed fee.
bool ClubLetsProfessionalTalk(int rating, int satisfaction, int contractYears, uint32_t fixedFee);
