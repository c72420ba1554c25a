/*
 * Shows the boxes about the world file: a file browser to pick a missing world, and message boxes
 * for a world that cannot be loaded or saved. Each error box goes through one helper that fills a
 * message dialog with a title and a text. At start-up the system's message is tried first, and the
 * painted box is the fallback.
 */
#include "app/WorldFileBoxes.h"

#include "app/MessageDlg.h"
#include "platform/SystemMessage.h"
#include "screens/shell/FileBrowserDlg.h"

namespace {

constexpr const char* kProgramFolder = "";
constexpr int kBoxErrorIcon = 1;
constexpr const char* kWorldNotLoadedTitle = "world could not be loaded";
// The system's box has the program's name for its caption.
constexpr const char* kProgramName = "Corvanta";

std::string UnreadableWorldText(const std::string& fileName) {
    // Both the painted box and the system's message use this text, so they show the same words.
    return "The file '" + fileName + "'cannot be loaded. It's not possible to play this game.";
}

void TellWorldFileError(const char* title, const std::string& text) {
    CMessageDlg box;
    box.title = title;
    box.text = text;
    box.Open(MSG_MESSAGE | MSG_OK | MSG_YELLOW, kBoxErrorIcon);
}

}  // namespace

std::optional<std::string> AskForWorldFile() {
    CFileBrowserDlg browser;
    browser.title = kMissingWorldTitle;
    browser.walksFolders = true;
    // A false result from the browser, such as a cancel, gives nothing. The path is read only
    // after it succeeds.
    if (!browser.Open(FileBrowserMode::Load, kWorldExtension, kProgramFolder))
        return std::nullopt;
    return browser.GetFullPath();
}

void TellWorldUnreadable(const std::string& fileName) {
    TellWorldFileError(kWorldNotLoadedTitle, UnreadableWorldText(fileName));
}

// A desktop without a message system gets the painted box, whose skin is
// loaded by then.
void TellWorldUnreadableAtStartUp(const std::string& fileName) {
    // A false result means no system message was shown, so the painted box is opened instead.
    if (!ShowSystemMessage(kProgramName, UnreadableWorldText(fileName)))
        TellWorldUnreadable(fileName);
}

void TellWorldNotLoadedForEditing(const std::string& fileName) {
    TellWorldFileError(kWorldNotLoadedTitle, "The file '" + fileName + "'couldn't be loaded. No game possible.");
}

void TellWorldNotSaved(const std::string& fileName) {
    TellWorldFileError("world could not be saved", "The file '" + fileName + "' couldn't be saved. No game possible.");
}
