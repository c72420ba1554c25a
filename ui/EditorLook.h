#pragma once

#include "platform/Colour.h"

// The game-data editor's dialogs share one plain look: the client and the
// labels' background in this colour, texts drawn transparent on it.
constexpr Colour kEditorBackground = Rgb(150, 170, 195);
