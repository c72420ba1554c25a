/*
 * Showing the window arms a timer whose handler kills it and starts the folder music. Escape asks
 * before quitting through the window system, and each title that finishes successfully starts the
 * next one.
 */
#include "app/GameView.h"

#include "app/MessageDlg.h"
#include "platform/GameOptions.h"
#include "platform/WindowSystem.h"

namespace {

constexpr int kGameViewMessagesQuestionIcon = 4;

}  // namespace

void CGameView::OnShowWindow(bool show) {
    if (show)
        SetTimer(kMusicStartTimer, kDayTickMs);
}

void CGameView::StartMusicOnShow() {
    // The timer is killed first so that it starts the music only once per showing.
    KillTimer(kMusicStartTimer);
    music_.Play(GameMusic::kFolderList, true, false);
}

void CGameView::OnKeyDown(unsigned key, unsigned, unsigned) {
    if (key != Key::kEscape)
        return;
    CMessageDlg box;
    box.title = "quit game";
    box.text = "Do you really want to quit the game ?";
    if (box.Open(MSG_YELLOW | MSG_OK | MSG_CANCEL | MSG_MESSAGE, kGameViewMessagesQuestionIcon))
        ExitProgram();
}

// A title that ran out is followed by the next; the match day plays the
// user's chosen list.
void CGameView::OnMusicNotify(MusicNotify how) {
    if (how != MusicNotify::Successful)
        return;
    // Match day counts only while the game runs and any screen from the match screen to the
    // figures screen is shown.
    const bool matchDay = running_ && screenId_ >= kMatchScreen && screenId_ <= kMatchFiguresScreen;
    music_.Play(matchDay ? GameMusic::kChosenList : GameMusic::kFolderList, false, true);
}

void CGameView::ExitProgram() { CurrentWindowSystem().Quit(0); }
