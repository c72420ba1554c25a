#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/FileSearch.h"
#include "screens/shell/FileBrowserLayout.h"
#include "ui/ControlDialog.h"
#include "ui/EditLine.h"

// The one dialog through which the user picks a file or a folder: inside
// the program folder the save games, exports, crests, sponsors' logos and
// the skin; anywhere on the disk, when the caller lets it walk folders, the
// world file and the music.
// It lists the files of one type in one sub-folder, ten rows at a time with
// an icon of the kind, shows the details of the selected file (a bitmap as
// a preview), and in save mode takes a new name in its name line and asks
// before an existing file is overwritten. An empty type chooses a folder.
//
// The caller sets the title and, when saving, a proposed name, then opens
// the dialog and on success reads GetFileName or GetFullPath:
//
//     CFileBrowserDlg browser;
//     browser.title = "save game";
//     browser.chosenName = clubName;
//     if (browser.Open(FileBrowserMode::Save, "ksv", "Save\\"))
//         Save(browser.GetFullPath());
//
// The dialog paints itself in the skin; its only standard control is the
// name line, read-only in load mode. A runner without a window answers in
// the user's place as Enter would: OK saves under the answer's text (or the
// proposed name), and loads the entry the answer's choice numbers or its
// text names exactly; a load without either is no choice. A name that would
// leave the folder is refused with a message: the window stays open for
// another, a runner without one ends with no choice.
//
// Walking folders (load mode), the list begins with ".." (but at the root)
// and the sub-folders, each with the folder's icon, before the files. The
// name line takes a path, from the root or from the shown folder, as well
// as a selected entry's name: Enter or a double click enters a folder and
// chooses a file; a file of another type may be typed. With an empty type
// the choice is a folder: the OK picture takes the selected one, else the
// shown one, and a typed file's folder is taken. A runner without a window
// takes its answer's text or choice as that last word.
enum class FileBrowserMode : uint8_t { Save = 0, Load = 1 };

class CFileBrowserDlg : public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{353, 222};
    static constexpr Rect kNameLineInDialogUnits{70, 180, 70 + 205, 180 + 14};
    static constexpr int kRows = FileBrowserLayout::kRows;
    static constexpr size_t kMaxEntries = 1000;

    CFileBrowserDlg();
    CFileBrowserDlg(const CFileBrowserDlg&) = delete;
    CFileBrowserDlg& operator=(const CFileBrowserDlg&) = delete;

    // Lists the folder's files of the type (without its point; empty for
    // the sub-folders) and runs the dialog. The folder is a stored path
    // relative to the program folder with a trailing backslash ("Save\").
    // True when it ended with a choice: a name in save mode, an entry of
    // the list in load mode.
    bool Open(FileBrowserMode mode, const std::string& extension, const std::string& folder);
    // The chosen name with its point and type; a folder's with a backslash.
    // A chosen row's is the name of the very entry it was listed from.
    std::string GetFileName() const;
    // The folder and the file name: the choice's stored path, relative to the
    // program folder that every file function of platform/ puts in front;
    // walking folders, from the root when the choice lies outside it.
    std::string GetFullPath() const;

    // The caption; "save file" or "load file" when empty.
    std::string title;
    // Set before Open: the folder given is only where the walk begins, and
    // the choice is a stored path anywhere (Path.h).
    bool walksFolders = false;
    // The name in the name line, without the type; callers propose one for saving.
    std::string chosenName;

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;

    void OnInitDialog() override;
    void OnShowWindow(bool show) override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnLButtonDblClk(unsigned flags, Point p) override;
    void OnMouseWheel(unsigned flags, int delta, Point screenPoint) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnChar(unsigned character, unsigned repeat, unsigned flags) override;
    // Enter takes the name line's text; saving over a file asks first, as
    // the OK picture does.
    void OnOK() override;

    // What the last layout placed, and the state the tests check.
    const FileBrowserLayout& PaintedLayout() const { return layout_; }
    const std::vector<std::string>& Entries() const { return entries_; }
    int FirstRow() const { return firstRow_; }
    int Selection() const { return selection_; }
    const EditLine& NameLine() const { return nameLine_; }

private:
    void BuildList();
    void AddEntry(const std::string& shown, const std::string& name);
    bool HasValidSelection() const { return selection_ >= 0 && selection_ < EntryCount(); }
    int EntryCount() const { return static_cast<int>(entries_.size()); }
    int LastFirstRow() const { return EntryCount() - kRows; }
    std::string ShownTitle() const;
    bool IsFolderEntry(int entry) const { return entry < folderCount_; }
    std::optional<int> IconColumnOf(int entry) const;

    // Walking folders: where the name line's text leads (nothing when it
    // names nothing), entering a folder, and the choice that ends the walk.
    std::optional<std::filesystem::path> WalkTarget(const std::string& text) const;
    void WalkOn(const std::string& text, bool okPicture);
    // What a choice of that target is; false when it is none.
    bool Choose(const std::filesystem::path& target);
    void EnterFolder(const std::filesystem::path& folder);
    std::string ShownFolderText() const;

    // In save mode, whether the chosen name has a path, a drive or a
    // character no file name may hold; such a name is told to the player.
    bool RefusesChosenName() const;
    // The OK picture: in save mode the question before overwriting.
    void OnOkPicture();
    void SaveUnderNameLine();
    // One click on the scroll strip or the list; true when it changed something.
    bool OnListClick(Point p);
    void ShowSelection();
    // The first entry that begins with the character goes to the top row.
    bool JumpTo(unsigned character);

    // The tools the parts are painted with, as the whole paint sets them.
    static void SelectTools(DeviceContext& dc);
    // After a scroll, a jump or a new selection the list is painted again
    // alone onto the dialog's picture; after a new selection also the
    // information panel and the name line.
    void RepaintList(bool withSelection);
    void PaintFrame(DeviceContext& dc) const;
    void PaintList(DeviceContext& dc) const;
    void PaintSelection(DeviceContext& dc) const;
    void PaintDetails(DeviceContext& dc) const;

    FileBrowserMode mode_ = FileBrowserMode::Save;
    std::string extension_;
    std::string folder_;
    std::vector<std::string> entries_;
    // Each entry's stored name as it was found, with its type as the disk
    // spells it: what the row opens, whatever other entry shares its title.
    std::vector<std::string> entryNames_;
    // Walking folders: the first entries are folders, ".." among them.
    int folderCount_ = 0;
    // Walking folders: the stored path chosen, and whether one was.
    std::string chosenPath_;
    bool chosen_ = false;
    int firstRow_ = 0;
    int selection_ = -1;
    // The kind's icon in the icon picture, when the type is a known kind.
    std::optional<int> iconColumn_;
    Bitmap kindIcons_;
    // What the information panel shows of the selected entry.
    bool selectionShown_ = false;
    Bitmap preview_;
    Size previewSource_;  // the part of the preview's picture that is the bitmap
    Size previewSize_;
    std::optional<FoundFile> details_;

    FileBrowserLayout layout_;
    EditLine nameLine_;
};

// Whether a choice fits the string a file keeps it in: a name or a path
// whose stored form is longer would make every later write of that file
// fail, so it is told to the player under the caption and not taken.
bool FitsStoredPath(const std::string& path, const std::string& caption);

// The order of the list: by the first character of the title alone (a
// byte comparison, so capitals come first); titles with the same first
// character keep the order they came in.
void SortByFirstCharacter(std::vector<FoundFile>& files);
