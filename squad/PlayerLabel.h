#pragma once

#include <array>
#include <string>

// A player's label of three words (two adjectives and a noun) that says
// what stands out about him: he is scored on eighteen aspects, and the
// three that lie furthest from his own average give the words, the
// furthest the noun (CPlayer::MakeCharacterisation).

constexpr int kLabelAspects = 18;
constexpr int kLabelGrades = 4;

// The label of a player with these scores.
std::string LabelFromScores(const std::array<int, kLabelAspects>& scores);
