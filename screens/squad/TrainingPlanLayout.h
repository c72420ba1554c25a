#pragma once

#include <array>

#include "engine/ScreenWords.h"
#include "platform/Geometry.h"

// Where the training unit dialog's parts lie, worked out from its client
// rectangle alone: the title band, the cancel picture bottom left and the
// OK picture bottom right in a strip of their own, and above them a ring of labels about a circle in the
// middle that holds the chosen kind's picture. Clockwise from the top the
// ring holds each group's caption followed by its kinds' labels, down the
// right side in rows and up the left side.
struct TrainingPlanLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kGroupCount = 5;
    static constexpr int kRingSlots = kTrainingUnitKindCount + kGroupCount;
    static constexpr int kRingRows = kRingSlots / 2;

    Rect titleBand;
    Rect ok;
    Rect cancel;
    Rect circle;
    Rect picture;
    // Kind k's label at entry k - 1.
    std::array<Rect, kTrainingUnitKindCount> labels{};
    std::array<Rect, kGroupCount> captions{};

    int RowHeight() const { return labels[0].Height(); }
    // The kind (1-29) whose label holds the point; 0 when none.
    int KindAt(Point p) const;
};

// The group captions, in the ring's order.
extern const std::array<const char*, TrainingPlanLayout::kGroupCount> kTrainingGroupCaptions;

TrainingPlanLayout LayOutTrainingPlan(const Rect& client);
