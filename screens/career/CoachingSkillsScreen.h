#pragma once

#include <cstddef>
#include <string>

#include "platform/DeviceContext.h"

class CTeam;

// The coaching skills screen, screen 11: the manager's six work
// engagements (diary kinds 5-10) booked on a day he chooses, his coaching
// level, his six skill groups with their points, the level each works for
// and its progress, and a row of three of his coaching skill cards,
// scrolled by g_manager.skillScroll; a card clicked is played.

// The screen's entries of g_screenButtonRects: the engagements 0-5, the
// "change" button of each group, and the skill row's arrows and the band
// between them.
constexpr int kFirstEngagementButton = 0;
constexpr int kFirstGroupChangeButton = 8;
constexpr int kSkillRowLeftArrow = 14;
constexpr int kSkillRowRightArrow = 15;
constexpr int kSkillRowBand = 16;

constexpr int kSkillCardsShown = 3;
// The first card the row shows: g_manager.skillScroll, kept within the
// skills he holds.
int FirstShownSkill();

// A skill used leaves his list, and the row moves back so that it stays
// full.
void RemoveUsedSkill(size_t index);

// An engagement (0-5) with bookings left this season; another is drawn
// grey and takes no click.
bool IsEngagementBookable(int engagement);
// What the status column of a skill group says: whether it works for a
// level, and for which ("--" for none).
std::string GroupStateText(int group);
std::string GroupTargetText(int group);

// "full" paints the engagements, the level panel, the groups and the
// row's header with its arrows; the cards and the band are painted on
// every paint.
void DrawCoachingSkillsScreen(DeviceContext& dc, const Rect& rect, bool full);
// An engagement asks for its day and books it; "change" sets the level a
// group works for; a card is played on club and leaves the row once used;
// the arrows and the band scroll the row, which repaints the row alone.
bool OnCoachingSkillsScreenClick(CTeam& club, Point p, bool* redrawBackground);
// Over the row the wheel scrolls it while three cards stay in view.
bool OnCoachingSkillsScreenWheel(Point p, int rows);
