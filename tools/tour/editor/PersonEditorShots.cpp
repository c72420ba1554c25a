/*
 * Pictures the person editor once per mode in CEditPersonDlg::kModes. Each is filled with the same
 * made-up person, closed by a queued Escape, and runs under the window's modal runner with
 * windowed dialogs left to their windows.
 */
#include "tools/tour/editor/PersonEditorShots.h"

#include <string>

#include "app/GameView.h"
#include "platform/WindowModalRunner.h"
#include "screens/editor/EditPersonDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"

namespace {

Bitmap PersonEditorPicture(HeadlessGameWindow& game, uint16_t mode) {
    CEditPersonDlg dlg;
    const bool value = mode == CEditPersonDlg::kValue;
    // Only the value mode puts a number in the name field; every other mode shows the surname.
    dlg.name = value ? "12" : "Brandt";
    dlg.firstName = "Ole";
    dlg.secondName = "Lindqvist";
    dlg.competence = 6;
    dlg.toughness = 3;
    dlg.attitude = 1;
    dlg.financialSituation = 5;
    dlg.logoFile = "acme.bmp";
    dlg.birthday = Date(1968, 5, 14);
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(mode);
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

// "goalkeeper coach" as "goalkeeper-coach".
std::string FilePart(std::string caption) {
    for (char& c : caption)
        if (c == ' ')
            c = '-';
    return caption;
}

}  // namespace

std::vector<DialogPicture> ShowPersonEditor(HeadlessGameWindow& game) {
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    game.Boxes().LeaveWindowedDialogsToTheirWindows(true);
    std::vector<DialogPicture> pictures;
    for (const uint16_t mode : CEditPersonDlg::kModes) {
        const std::string caption = CEditPersonDlg::CaptionOf(mode);
        // A mode captioned "goalkeeper coach" gives the description "person editor: goalkeeper
        // coach" and the file name "person-goalkeeper-coach".
        pictures.push_back({"person editor: " + caption, "person-" + FilePart(caption), PersonEditorPicture(game, mode)});
    }
    game.Boxes().LeaveWindowedDialogsToTheirWindows(false);
    SetModalRunner(previous);
    return pictures;
}
