#pragma once

#include "career/NationInfoDialog.h"

// The painted nation information behind the rules' new season while the
// main window lives. It hands back the dialog it replaced.
class PaintedNationInfo : public NationInfoDialog {
public:
    PaintedNationInfo() : previous_(SetNationInfoDialog(this)) {}
    ~PaintedNationInfo() override { SetNationInfoDialog(previous_); }
    PaintedNationInfo(const PaintedNationInfo&) = delete;
    PaintedNationInfo& operator=(const PaintedNationInfo&) = delete;

    void Show(CWorld& world, CContinent& continent, CNation& nation) override;

private:
    NationInfoDialog* previous_;
};
