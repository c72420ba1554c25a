#pragma once

#include <array>
#include <cstddef>

#include "platform/Geometry.h"
#include "squad/SpecialLineup.h"

// Where the special lineup's parts lie, worked out from its client rectangle
// alone: the title band; on the left the lists of the players always and
// never to nominate, each under its caption band; on the right the heading
// over the criterion buttons, the fill criteria and "clear lineup" first,
// then the assistant coach's line with his two lineups below it; the cancel
// picture in the bottom right corner.
struct SpecialLineupLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;

    Rect titleBand;
    Rect alwaysCaption;
    Rect alwaysList;
    Rect neverCaption;
    Rect neverList;
    Rect heading;
    Rect coachLine;
    Rect cancel;
    // The button of choice b at index b - 1; the coach's stand empty
    // without him.
    std::array<Rect, kSpecialLineupChoiceCount> criteria;

    const Rect& Criterion(int choice) const { return criteria[static_cast<size_t>(choice - 1)]; }
};

SpecialLineupLayout LayOutSpecialLineup(const Rect& client, bool withAssistantCoach);
