#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The career dialog over the main window: the career overview of a
// manager with eleven clubs and two national teams behind him (lent to him
// for the picture), a club left by dismissal selected, and the page that
// founds his own club filled in (names, a map point, a pool of names
// scrolled to its end, a capital and its split). The manager is left as
// he was.
std::vector<DialogPicture> ShowCareer(HeadlessGameWindow& game);
