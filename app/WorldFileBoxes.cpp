#include "app/WorldFileBoxes.h"

#include "app/MessageDlg.h"
#include "screens/FileBrowserDlg.h"

namespace {

constexpr const char* kProgramFolder = "";
constexpr int kBoxErrorIcon = 1;

}  // namespace

std::optional<std::string> AskForWorldFile() {
    CFileBrowserDlg browser;
    browser.title = kMissingWorldTitle;
    if (!browser.Open(FileBrowserMode::Load, kWorldExtension, kProgramFolder))
        return std::nullopt;
    return browser.GetFullPath();
}

void TellWorldUnreadable(const std::string& fileName) {
    CMessageDlg box;
    box.title = "world could not be loaded";
    box.text = "The file '" + fileName + "'cannot be loaded. It's not possible to play this game.";
    box.Open(MSG_MESSAGE | MSG_OK | MSG_YELLOW, kBoxErrorIcon);
}
