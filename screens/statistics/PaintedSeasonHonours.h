#pragma once

#include "engine/SeasonHonours.h"

// The painted season honours behind the rules' honours while the main
// window lives. It hands back the dialog it replaced.
class PaintedSeasonHonours : public SeasonHonoursDialog {
public:
    PaintedSeasonHonours() : previous_(SetSeasonHonoursDialog(this)) {}
    ~PaintedSeasonHonours() override { SetSeasonHonoursDialog(previous_); }
    PaintedSeasonHonours(const PaintedSeasonHonours&) = delete;
    PaintedSeasonHonours& operator=(const PaintedSeasonHonours&) = delete;

    void Show(const SeasonHonours& honours) override;

private:
    SeasonHonoursDialog* previous_;
};
