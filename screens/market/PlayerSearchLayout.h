#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the player search's parts lie, worked out from its client
// rectangle alone: under the title band two rows of captioned panels with
// the filters (name with "Domestic"; strength; age; positions in court
// formation; skills; the attributes' qualities and character lists; talent
// and contract), then the strip of "search", "negotiation", "information"
// and the close picture, then the result list of eight rows under its
// header, with the scroll bar at its right.
struct PlayerSearchLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kRows = 8;
    static constexpr int kColumns = 8;
    static constexpr int kStrengthButtons = 10;
    static constexpr int kAgeBands = 4;
    static constexpr int kPositions = 7;
    static constexpr int kSkills = 15;
    static constexpr int kFieldSkills = 10;
    static constexpr int kTalents = 4;
    static constexpr int kTraitLists = 2;

    // The captioned panels in the order they are painted.
    enum Panel { kName, kStrength, kAge, kPositionPanel, kSkillPanel, kAttributes, kQualities, kCharacter,
                 kTalentPanel, kContract, kPanelCount };

    Rect titleBand;
    std::array<Rect, kPanelCount> panels;
    Rect nameEdit;
    Rect domestic;
    std::array<Rect, kStrengthButtons> strength;
    std::array<Rect, kAgeBands> ages;
    std::array<Rect, kPositions> positions;  // by position number
    std::array<Rect, kSkills> skills;
    std::array<Rect, kTraitLists> qualityLists;    // each reaching down over its dropped list
    std::array<Rect, kTraitLists> characterLists;
    std::array<Rect, kTalents> talents;
    Rect fixedFee;
    Rect endingContract;
    Rect search;
    Rect negotiation;
    Rect information;
    Rect close;
    std::array<Rect, kColumns> headers;
    Rect list;  // the rows
    Rect scrollBar;

    int RowHeight() const { return list.Height() / kRows; }
    Rect Row(int row) const;
    Rect Cell(int column, const Rect& row) const;
};

PlayerSearchLayout LayOutPlayerSearch(const Rect& client);
