#pragma once

#include <ostream>

class ModalDialog;

// The career dialog's words of the trace (SurfaceTrace.h), centres on the
// screen, -1,-1 for what is not shown:
// "career-selected L S clubs x,y ... nations x,y ... arrows x,y x,y x,y x,y"
// while the career overview runs: the selected list (0 clubs, 1 national
// teams) and line, the centres of each list's eight rows and of the up and down
// arrows of both lists; else "career-selected -".
// "own-club x,y ... pool N selected S article A capital C" while the page
// that founds an own club runs: the centres of its buttons "change" of
// club name, article, nickname, arena, city and logo, of the map, "add
// name", "delete name", the pool's arrows, "change amount", the five
// investment bars, OK and cancel; then its names in the pool, the selected
// one, the article and the capital; else "own-club -".
void WriteCareerDialog(std::ostream& out, const ModalDialog* shown);
