#pragma once

#include "screens/editor/EditWorldDlg.h"
#include "tests/screens/editor/EditorOnScreen.h"

// The world editor on a scripted screen, the dialogs it opens windowless.
using WorldEditorOnScreen = EditorOnScreen<CEditWorldDlg>;
