#pragma once

class CPlayer;

// What a player's individual skill training may work on: choice 0 is his
// general training, choice i + 1 his special skill i (five for a
// goalkeeper, ten for a field player). A skill above his talent or at the
// top level cannot be chosen; the skill in training always can.

constexpr int kGeneralChoice = 0;
// General and the ten field skills.
constexpr int kMostSkillChoices = 11;
// The levels a choice is shown with.
constexpr int kShownSkillLevels = 4;

struct SkillChoiceRow {
    bool choosable = false;
    int level = 0;  // 0-3
    int progress = 0;  // 0-200: what he keeps when he switches to it
};

// General and his special skills.
int SkillChoiceCount(const CPlayer& player);
// A choice outside his list cannot be chosen.
SkillChoiceRow DescribeSkillChoice(const CPlayer& player, int choice);
// His present focus: the skill in training, else general.
int CurrentSkillChoice(const CPlayer& player);
// The entry of the skill words (g_skillNames) that names the choice's skill.
int SkillChoiceNameIndex(const CPlayer& player, int choice);
// Switches his training to the choice, with the progress the row shows; a
// choice that cannot be chosen, or is his focus already, changes nothing.
// True when it changed him.
bool ApplySkillChoice(CPlayer& player, int choice);
