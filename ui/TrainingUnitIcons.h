#pragma once

// The training units' icons (CTeam::DrawTrainingUnitIcon) are drawn once
// per kind and size and copied after that; this lets them go.
void ForgetTrainingUnitIcons();
