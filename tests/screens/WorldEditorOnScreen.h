#pragma once

#include "screens/EditWorldDlg.h"
#include "tests/screens/EditorOnScreen.h"

// The world editor on a scripted screen, the dialogs it opens windowless.
using WorldEditorOnScreen = EditorOnScreen<CEditWorldDlg>;
