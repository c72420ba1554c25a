#pragma once

// Whether this version has the screen button that the navigation's
// sub-button presses: a screen shown only by its frame has none of its
// buttons and the personal screen has only its club search and the
// property action. The main window says "not available" for the others.
bool HasScreenButton(int screenId, int button);
