#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "tools/tour/DialogPicture.h"
#include "world/CoachingSkill.h"

class HeadlessGameWindow;

// The coaching skills over the main window as it stands, sized to it: a
// panel of cards (a one-player skill with a rule, a club skill with a
// downside, a bright spot, an engagement's skill with a downside only, and
// a one-player skill in the women's wording), the coaching skill dialog
// announcing a skill from an engagement, from work and from a title, the
// dialog playing a skill on a player and on the club two steps into its
// use (on copies of the club's first players, so the game stays as it
// was), and the skill levels dialog distributing the points after a rise,
// with one point too many, and choosing a group's level. The manager and
// the options are left as they were.
std::vector<DialogPicture> ShowCoachingSkills(HeadlessGameWindow& game);

// Up to five skills of the cards' panel, for the skills screen's row.
std::vector<std::unique_ptr<CCoachingSkill>> ShownCoachingSkills(size_t count);
