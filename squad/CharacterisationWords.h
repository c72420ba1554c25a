#pragma once

#include <cstdint>

// The word tables of the player label (CPlayer::MakeCharacterisation):
// per aspect four grades, far above the player's own average, above, below,
// far below, at aspect × 4 + grade. The nouns and adjectives live in
// data/label-words/ and are made into these tables at build time.
constexpr int kLabelAspectCount = 18;
constexpr int kLabelGrades = 4;
constexpr int kLabelWordCount = kLabelAspectCount * kLabelGrades;
constexpr int kLabelEndingCount = 3;

extern const char* const g_labelNouns[kLabelWordCount];
// The nouns of the women's game; the same words in this build.
extern const char* const g_labelNounsAlt[kLabelWordCount];
extern const char* const g_labelAdjectives[kLabelWordCount];
// The adjectives' endings by the noun's ending class; all empty in English.
extern const char* const g_labelEndings[kLabelEndingCount];
// The ending class of each noun: g_labelNouns, then g_labelNounsAlt.
extern const uint8_t g_labelEndingClass[2 * kLabelWordCount];
