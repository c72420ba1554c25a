#pragma once

#include <cstdint>
#include <vector>

class CContinent;

// The two orders of a continent's nations in the continent editor.

// The nation indexes by coefficient, best first: of the nations left, the
// first whose coefficient beats all others strictly is taken next, starting
// from 0.0, so equal coefficients (and coefficients of 0 or below) keep the
// list's order.
std::vector<uint8_t> NationRowsByCoefficient(const CContinent& continent);

// Puts the nations in the order nation names are listed in
// (g_nationDisplayOrder); a number beyond the table goes last, equal places
// keep their order.
void OrderNationsByName(CContinent& continent);
