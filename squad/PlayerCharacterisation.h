#pragma once

#include <array>
#include <string>

#include "squad/CharacterisationWords.h"

class CPlayer;

// The two steps of CPlayer::MakeCharacterisation: the player's scores on
// the eighteen aspects, then the label made of the three that stand out
// most from his own average.
using CharacterisationScores = std::array<int, kLabelAspectCount>;

CharacterisationScores ScoreCharacterisation(const CPlayer& p, int referenceStrength, int matchDays);
std::string CharacterisationLabel(const CharacterisationScores& scores, bool womensGame);
