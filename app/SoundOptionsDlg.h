#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/SoundOptionsLayout.h"
#include "app/SoundTitleLists.h"
#include "app/StateBlock.h"
#include "ui/CheckBox.h"
#include "ui/ControlDialog.h"
#include "ui/EditLine.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"

// "sound options": music on or off, the wave effects on or off, the
// program's own sound folder or the user's folder and start title (each
// chosen in the program's file browser), random order, and the playlist,
// which the user builds from the titles of the sound folder. It works on
// copies and gives everything back only when it ends with OK (the OK
// picture or Enter); the cancel picture and Escape change nothing.
//
//     CSoundOptionsDlg dlg;
//     if (dlg.Open(state.music, state.options))
//         music.Play(GameMusic::kFolderList, true, false);
//
// A runner without a window is told the folder and the playlist; OK gives
// the settings back as they came.
class CSoundOptionsDlg : public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{490, 325};
    // The panes a change touched, by SoundTitleLists::Pane.
    using Panes = std::array<bool, SoundTitleLists::kPanes>;

    CSoundOptionsDlg();
    CSoundOptionsDlg(const CSoundOptionsDlg&) = delete;
    CSoundOptionsDlg& operator=(const CSoundOptionsDlg&) = delete;

    // True when it ended with OK and wrote `music` and the effects' bit of
    // `options` back.
    bool Open(MusicSettings& music, uint32_t& options);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}

    void OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonDblClk(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;
    // Enter on a "search" button presses it; anywhere else it ends with OK.
    void OnOK() override;

    // What the last layout placed, and the state the tests check.
    const SoundOptionsLayout& PaintedLayout() const { return layout_; }
    const SoundTitleLists& Titles() const { return titles_; }
    // The folder the panes show: the user's, or the program's "Sound\".
    std::string ShownFolder() const;
    CheckBox& MusicCheck() { return musicOn_; }
    CheckBox& EffectsCheck() { return effectsOn_; }
    CheckBox& StandardFolderCheck() { return standardFolder_; }
    PushButton& StartTitleSearch() { return searchStartTitle_; }
    PushButton& FolderSearch() { return searchFolder_; }
    EditLine& SearchText() { return searchText_; }
    const EditLine& FolderLine() const { return folder_; }
    const EditLine& StartTitleLine() const { return startTitle_; }

private:
    enum class LastButton : uint8_t { Add, Remove };

    // The titles of the shown folder anew; without keeping, both title
    // lists are emptied.
    void RefreshTitles(bool keep);
    void EnableSearchButtons();
    // Each of these gives the panes it changed.
    Panes OnUseStandardFolder();
    void OnSearchStartTitle();
    void OnSearchFolder();
    Panes OnSearchChange();
    Panes OnPaintedClick(Point p);
    bool OnPaneClick(SoundTitleLists::Pane pane, Point p);
    bool OnStripClick(SoundTitleLists::Pane pane, Point p);
    void OnControlEvent(const ControlEvent& e) override;
    void WriteBack();

    // The changed panes painted again alone onto the dialog's picture, with
    // the controls when they took the input; wasEmpty: the playlist before.
    void Repaint(const Panes& panes, bool wasEmpty, bool controls);
    void InvertRandom();
    static void SelectPaneTools(DeviceContext& dc);
    void PaintGroups(DeviceContext& dc) const;
    void PaintPane(DeviceContext& dc, SoundTitleLists::Pane pane) const;
    void PaintButtons(DeviceContext& dc) const;
    void PaintTransferAll(DeviceContext& dc) const;

    MusicSettings* music_ = nullptr;
    uint32_t* options_ = nullptr;
    SoundTitleLists titles_;
    bool random_ = false;
    LastButton lastButton_ = LastButton::Add;

    SoundOptionsLayout layout_;
    CheckBox musicOn_;
    CheckBox effectsOn_;
    CheckBox standardFolder_;
    StaticText startTitleLabel_;
    EditLine startTitle_;
    PushButton searchStartTitle_;
    StaticText folderLabel_;
    EditLine folder_;
    PushButton searchFolder_;
    StaticText searchLabel_;
    EditLine searchText_;
};
