#pragma once

// A game for the real-window test of the national team screen: the
// manager coaches the national team of the world's first nation, whose
// squad keeps at most twelve players, so that he may nominate more.

// False when the world has no nation.
bool MakeNationalCoach();
