#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the coaching skill dialog's parts lie in its client rectangle. Both
// modes have the title band and the box that closes it in the bottom right
// corner. Announcing a skill, its card is in the middle with the line under
// it. Playing one, the effect rows (the slots and the rule of a one-player
// skill) come first, then the candidates: a heading row and four player
// rows, each with its "information" button right of it and the scroll bar
// beside them (a club's skill shows the headings over empty rows); under
// them the use button with the reason beside it, the log below, the three
// result boxes at the right and, once the skill is used, the finishing box
// where the close box was.
struct CoachingSkillLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kEffectRows = 4;
    static constexpr int kCandidateRows = 4;
    static constexpr int kResultBoxes = 3;
    // The candidates' columns: name, position, strength, talent, age,
    // contract years, in per cent of the row's width.
    static constexpr int kColumns = 6;
    static constexpr std::array<int, kColumns> kColumnShares = {40, 16, 11, 11, 11, 11};

    Rect titleBand;
    Rect close;
    // Announcing.
    Rect card;
    Rect line;
    // Playing.
    std::array<Rect, kEffectRows> effects;
    Rect heads;
    std::array<Rect, kCandidateRows> rows;
    std::array<Rect, kCandidateRows> information;
    Rect listArea;  // the heading row and the four rows: a fifth of it each
    Rect scrollBar;
    Rect use;
    Rect reason;
    Rect log;
    std::array<Rect, kResultBoxes> results;
    Rect finish;

    // The column's part of a band as wide as the rows.
    Rect Cell(int column, const Rect& band) const;
    // What the wheel scrolls over: the list with its buttons and bar.
    Rect CandidateBlock() const { return {listArea.left, listArea.top, scrollBar.right, listArea.bottom}; }
};

CoachingSkillLayout LayOutCoachingSkill(const Rect& client);
CoachingSkillLayout LayOutSkillUse(const Rect& client);
