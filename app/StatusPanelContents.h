#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Date.h"
#include "ui/CalendarDay.h"
#include "ui/ConditionBars.h"
#include "ui/InfoPanelRows.h"
#include "world/Player.h"

class CTeam;

// What each part of the status panel shows, read from the game at once:
// a part whose contents read the same as when it was painted looks the
// same, so a day paints again only the parts whose contents changed.

struct TrainingContents {
    bool seasonOver = false;  // "end of season" in place of the attributes
    std::array<int, kAttributeCount> averages{};
    bool operator==(const TrainingContents&) const = default;
};

// The rows of the next match, as they are written; none without one. The
// first row, the days to the match, changes every day, the advance sales
// of a home match in the last rows from day to day before it, and the
// rest seldom.
struct NextMatchContents {
    bool hasMatch = false;
    int days = -1;  // -1 without a match
    std::string daysLine;  // or "no match"
    bool away = false;
    std::string pairing;
    IconGroup ownStrength;
    IconGroup opponentStrength;
    int sales = 0;
    std::string salesLine;
    bool operator==(const NextMatchContents&) const = default;
    // The rows of the pairing and the strengths, and those of the sales.
    bool SameMatch(const NextMatchContents& o) const;
    bool SameSales(const NextMatchContents& o) const;
};

struct CoachingContents {
    std::string name;
    int level = 0;
    bool operator==(const CoachingContents&) const = default;
};

// The club whose crest the card shows, by what the crest is made of.
struct CrestContents {
    const CTeam* club = nullptr;
    std::string logoFile;
    uint32_t homeColour = 0;
    bool operator==(const CrestContents&) const = default;
};

struct StatusPanelContents {
    Date date;
    std::optional<CalendarDayEntry> dayEntry;  // none for a day without one
    ConditionValues condition;
    std::vector<std::string> statusLines;
    TrainingContents training;
    CrestContents crest;
    InfoPanelRows infoRows;
    NextMatchContents nextMatch;
    CoachingContents coaching;
};

// The panel's contents for the user's team (g_noClubTeam without a club),
// the manager's club and the game's date, with the days from that date to
// the next match (-1 for none).
StatusPanelContents ReadStatusPanelContents(const CTeam& userTeam, const std::vector<std::string>& statusLines,
                                            int daysToNextMatch);
