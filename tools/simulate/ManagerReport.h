#pragma once

#include <iosfwd>

class CManager;

// The manager of a managed club after a change of season: his own money,
// the seasons his club reached his target, what he owns, and his diary,
// which the new season starts afresh (its marker alone; anything more is a
// fault). False on a fault.
bool PrintManagerReport(std::ostream& out, const CManager& manager, int year);
