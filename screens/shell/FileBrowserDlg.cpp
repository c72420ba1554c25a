#include "screens/shell/FileBrowserDlg.h"

#include <algorithm>
#include <filesystem>

#include "platform/BinaryFile.h"
#include "platform/Path.h"
#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "ui/CrestBitmap.h"
#include "ui/DialogUnits.h"
#include "ui/SkinFiles.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kBitmapType = "bmp";
constexpr size_t kShortestFolderName = 2;

// The kinds known by their type, in the order of their icons: continent,
// nation, league, team, player and cup exports, save games, bitmaps, folders.
constexpr const char* kFileKinds[kFileKindCount] = {"kkn", "knt", "klg", "kmn", "ksp", "kpk", "ksv", "bmp", ""};
constexpr int kFolderIconColumn = (kFileKindCount - 1) * kFileKindIconSide;
constexpr const char* kUpEntry = "..";

// The question before a file is overwritten: OK and cancel, "message" lit,
// the asking face.
constexpr uint32_t kOverwriteFlags = MSG_BLUE | MSG_OK | MSG_CANCEL | MSG_MESSAGE;
constexpr int kOverwriteIcon = 4;

// A typed name that would leave the folder or name no file is refused.
constexpr uint32_t kRefusedNameFlags = MSG_YELLOW | MSG_OK | MSG_MESSAGE;
constexpr int kRefusedNameIcon = 1;

void TellRefusedName(const std::string& name) {
    TellPlayer({"invalid file name",
                "The name '" + name +
                    "' cannot be used. A file name may not contain \\ / : * ? \" < > | and may not be dots or blanks alone.",
                kRefusedNameFlags, kRefusedNameIcon});
}

}  // namespace

bool FitsStoredPath(const std::string& path, const std::string& caption) {
    if (path.size() <= kLongestStoredString)
        return true;
    TellPlayer({caption, "The path '" + path + "' is too long to be kept. A path may have 255 characters at most.",
                kRefusedNameFlags, kRefusedNameIcon});
    return false;
}

void SortByFirstCharacter(std::vector<FoundFile>& files) {
    auto first = [](const FoundFile& f) { return f.title.empty() ? 0 : static_cast<unsigned char>(f.title[0]); };
    std::stable_sort(files.begin(), files.end(),
                     [&](const FoundFile& a, const FoundFile& b) { return first(a) < first(b); });
}

CFileBrowserDlg::CFileBrowserDlg() { controls_.Add(nameLine_); }

bool CFileBrowserDlg::Open(FileBrowserMode mode, const std::string& extension, const std::string& folder) {
    mode_ = mode;
    extension_ = extension;
    folder_ = folder;
    chosen_ = false;
    chosenPath_.clear();
    if (walksFolders) {
        std::error_code error;
        const fs::path start = ResolvePath(folder);
        folder_ = ToStoredPath(fs::is_directory(start, error) ? start : ProgramFolder(), true);
    }
    BuildList();
    LoadBitmapFromFile(kFileKindIconsPath, kindIcons_);
    iconColumn_.reset();
    for (int kind = 0; kind < kFileKindCount; ++kind)
        if (extension_ == kFileKinds[kind])
            iconColumn_ = kind * kFileKindIconSide;
    selection_ = -1;
    firstRow_ = 0;
    selectionShown_ = false;
    if (!CurrentModalRunner().Run(*this))
        return false;
    if (walksFolders)
        return chosen_;
    return mode_ == FileBrowserMode::Save ? IsPlainFileName(chosenName) : HasValidSelection();
}

// In folder mode the names without a point are the sub-folders; a name of
// one character goes with the dot entries a file search brings.
void CFileBrowserDlg::BuildList() {
    entries_.clear();
    entryNames_.clear();
    folderCount_ = 0;
    if (walksFolders) {
        const fs::path shown = ResolvePath(folder_);
        if (shown.has_relative_path())
            AddEntry(kUpEntry, kUpEntry);
        for (const FoundFile& f : FindSubFolders(folder_, kMaxEntries - 1))
            AddEntry(f.name, f.name);
        folderCount_ = EntryCount();
        if (extension_.empty())
            return;
    }
    std::vector<FoundFile> files = FindFiles(folder_, extension_, kMaxEntries - entries_.size());
    SortByFirstCharacter(files);
    for (const FoundFile& f : files)
        if (!extension_.empty() || f.title.size() >= kShortestFolderName)
            AddEntry(f.title, f.name);
}

void CFileBrowserDlg::AddEntry(const std::string& shown, const std::string& name) {
    entries_.push_back(shown);
    entryNames_.push_back(name);
}

std::string CFileBrowserDlg::GetFileName() const {
    if (walksFolders) {
        const size_t end = chosenPath_.ends_with('\\') ? chosenPath_.size() - 1 : chosenPath_.size();
        const size_t slash = end == 0 ? std::string::npos : chosenPath_.rfind('\\', end - 1);
        return chosenPath_.substr(slash == std::string::npos ? 0 : slash + 1);
    }
    // The name line still holding a row's title stands for the very file
    // the row was listed from, its type as the disk spells it.
    const bool row = HasValidSelection() && chosenName == entries_[selection_];
    const std::string name = row                  ? entryNames_[selection_]
                             : extension_.empty() ? chosenName
                                                  : chosenName + "." + extension_;
    return extension_.empty() ? name + "\\" : name;
}

std::string CFileBrowserDlg::GetFullPath() const { return walksFolders ? chosenPath_ : folder_ + GetFileName(); }

std::string CFileBrowserDlg::ShownTitle() const {
    if (!title.empty())
        return title;
    return mode_ == FileBrowserMode::Save ? "save file" : "load file";
}

std::optional<int> CFileBrowserDlg::IconColumnOf(int entry) const {
    return IsFolderEntry(entry) ? std::optional<int>(kFolderIconColumn) : iconColumn_;
}

// The shown folder as the player's system writes it.
std::string CFileBrowserDlg::ShownFolderText() const {
    return walksFolders ? Utf8ToCp1252(ResolvePath(folder_).string()) : folder_;
}

ModalRecord CFileBrowserDlg::Describe() const {
    ModalRecord r;
    r.kind = "file browser";
    r.title = ShownTitle();
    r.text = folder_ + "*." + extension_;
    r.extra = static_cast<int>(mode_);
    r.choiceLabels = entries_;
    r.inputText = chosenName;
    return r;
}

void CFileBrowserDlg::Accept(const ModalAnswer& answer) {
    if (!answer.ok)
        return;
    if (walksFolders) {
        std::string text = answer.inputText.value_or("");
        if (answer.choice && *answer.choice >= 0 && *answer.choice < EntryCount()) {
            selection_ = *answer.choice;
            text = entries_[selection_];
        }
        if (const std::optional<fs::path> target = WalkTarget(text))
            Choose(*target);
        return;
    }
    if (mode_ == FileBrowserMode::Save) {
        if (answer.inputText)
            chosenName = *answer.inputText;
        // Told here; Open then ends with no choice.
        RefusesChosenName();
        return;
    }
    if (answer.choice) {
        selection_ = *answer.choice;
    } else if (answer.inputText) {
        const auto at = std::find(entries_.begin(), entries_.end(), *answer.inputText);
        selection_ = at == entries_.end() ? -1 : static_cast<int>(at - entries_.begin());
    }
    if (HasValidSelection())
        chosenName = entries_[selection_];
}

void CFileBrowserDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutFileBrowser(ClientRect());
    nameLine_.SetRectInDialogUnits(kNameLineInDialogUnits);
    nameLine_.SetText(chosenName);
    controls_.FocusFirst();
}

void CFileBrowserDlg::OnShowWindow(bool show) {
    if (show)
        nameLine_.SetReadOnly(mode_ == FileBrowserMode::Load && !walksFolders);
}

void CFileBrowserDlg::OnOK() {
    if (walksFolders)
        return WalkOn(nameLine_.GetText(), false);
    if (mode_ == FileBrowserMode::Save && !nameLine_.GetText().empty())
        return SaveUnderNameLine();
    chosenName = nameLine_.GetText();
    EndModal(true);
}

// An empty name is no choice and says nothing.
bool CFileBrowserDlg::RefusesChosenName() const {
    if (mode_ != FileBrowserMode::Save || chosenName.empty() || IsPlainFileName(chosenName))
        return false;
    TellRefusedName(chosenName);
    return true;
}

void CFileBrowserDlg::OnOkPicture() {
    if (walksFolders)
        return WalkOn(nameLine_.GetText(), true);
    if (mode_ == FileBrowserMode::Save)
        return SaveUnderNameLine();
    if (HasValidSelection())
        EndModal(true);
}

// The question comes whenever the save would replace a file, by Enter as by
// the OK picture: the name is looked up as the write will find it, in any
// capitals and whether listed or not, so no other file is written over
// unasked.
void CFileBrowserDlg::SaveUnderNameLine() {
    chosenName = nameLine_.GetText();
    if (chosenName.empty() || RefusesChosenName())
        return;
    if (!FindFile(GetFullPath()) || TellPlayer({"file exists", "Do you want to " + chosenName + " overwrite the file ?",
                                                kOverwriteFlags, kOverwriteIcon}))
        EndModal(true);
}

void CFileBrowserDlg::OnLButtonDown(unsigned flags, Point p) {
    if (controls_.OnLButtonDown(flags, p))
        return Invalidate();
    if (layout_.ok.Contains(p))
        return OnOkPicture();
    if (layout_.cancel.Contains(p))
        return OnCancel();
    const int selected = selection_;
    if (!OnListClick(p))
        return;
    const bool newSelection = selection_ != selected;
    if (newSelection)
        ShowSelection();
    RepaintList(newSelection);
}

bool CFileBrowserDlg::OnListClick(Point p) {
    const int firstRow = firstRow_;
    const int selected = selection_;
    if (layout_.down.Contains(p)) {
        firstRow_ = std::max(0, std::min(firstRow_ + 1, LastFirstRow()));
    } else if (layout_.up.Contains(p)) {
        firstRow_ = std::max(0, firstRow_ - 1);
    } else if (layout_.track.Contains(p)) {
        const int n = (p.y - layout_.track.top) * (EntryCount() - (kRows - 1)) / layout_.track.Height();
        if (n >= 0 && n <= LastFirstRow())
            firstRow_ = n;
    } else if (layout_.list.Contains(p)) {
        const int k = (p.y - layout_.list.top) * kRows / layout_.list.Height() + firstRow_;
        if (k >= 0 && k < EntryCount())
            selection_ = k;
    }
    return firstRow_ != firstRow || selection_ != selected;
}

// The first click of a double click has already selected the row.
void CFileBrowserDlg::OnLButtonDblClk(unsigned flags, Point p) {
    if (controls_.OnLButtonDblClk(flags, p))
        return Invalidate();
    if (mode_ != FileBrowserMode::Load || !layout_.list.Contains(p) || !HasValidSelection())
        return;
    if (walksFolders)
        WalkOn(entries_[selection_], false);
    else
        EndModal(true);
}

void CFileBrowserDlg::OnMouseWheel(unsigned, int delta, Point screenPoint) {
    if (!layout_.list.Contains(ScreenToClient(screenPoint)))
        return;
    const int row = firstRow_ - delta / kWheelDelta;
    if (row >= 0 && row <= LastFirstRow() && row != firstRow_) {
        firstRow_ = row;
        RepaintList(false);
    }
}

// While a name is typed in save mode the keys are the name line's; in load
// mode, whose line is read-only, a key or character moves the list.
void CFileBrowserDlg::OnKeyDown(unsigned key, unsigned, unsigned flags) {
    if (controls_.OnKeyDown(key, flags))
        Invalidate();
    else if (mode_ == FileBrowserMode::Load && JumpTo(key))
        RepaintList(false);
}

void CFileBrowserDlg::OnChar(unsigned character, unsigned, unsigned flags) {
    if (controls_.OnChar(character, flags))
        Invalidate();
    else if (mode_ == FileBrowserMode::Load && JumpTo(character))
        RepaintList(false);
}

bool CFileBrowserDlg::JumpTo(unsigned character) {
    const auto at = std::find_if(entries_.begin(), entries_.end(), [&](const std::string& e) {
        return !e.empty() && static_cast<unsigned char>(e[0]) == character;
    });
    if (at == entries_.end())
        return false;
    firstRow_ = static_cast<int>(at - entries_.begin());
    return true;
}

// The selected entry goes into the name line; the panel shows a bitmap's
// picture or the file's details.
void CFileBrowserDlg::ShowSelection() {
    chosenName = entries_[selection_];
    nameLine_.SetText(chosenName);
    selectionShown_ = true;
    details_.reset();
    preview_ = Bitmap();
    const std::string path = folder_ + entryNames_[selection_];
    if (!IsFolderEntry(selection_) && extension_ == kBitmapType) {
        previewSource_ = LoadCrestBitmap(path, preview_);
        previewSize_ = PreviewSize({layout_.info.Width(), layout_.info.Height()}, previewSource_);
    } else {
        details_ = FindFile(path);
    }
}

// A selected file's entry is its name without the type; a typed name
// without it is tried with it.
std::optional<fs::path> CFileBrowserDlg::WalkTarget(const std::string& text) const {
    if (text.empty())
        return extension_.empty() ? std::optional<fs::path>(ResolvePath(folder_)) : std::nullopt;
    const bool fromRoot = text[0] == '/' || text[0] == '\\';
    std::string stored = fromRoot ? text : folder_ + text;
    if (HasValidSelection() && !IsFolderEntry(selection_) && text == entries_[selection_])
        stored = folder_ + entryNames_[selection_];
    std::error_code error;
    const fs::path target = ResolvePath(stored).lexically_normal();
    if (fs::exists(target, error))
        return target;
    if (extension_.empty())
        return std::nullopt;
    const fs::path typed = ResolvePath(stored + "." + extension_).lexically_normal();
    return fs::is_regular_file(typed, error) ? std::optional<fs::path>(typed) : std::nullopt;
}

// Enter and a double click enter a folder the text names; the OK picture
// takes it when a folder is wanted. A text that names nothing does nothing.
void CFileBrowserDlg::WalkOn(const std::string& text, bool okPicture) {
    const std::optional<fs::path> target = WalkTarget(text);
    if (!target)
        return;
    std::error_code error;
    if (fs::is_directory(*target, error) && !text.empty() && !(okPicture && extension_.empty()))
        return EnterFolder(*target);
    if (Choose(*target))
        EndModal(true);
}

bool CFileBrowserDlg::Choose(const fs::path& target) {
    std::error_code error;
    const bool folder = fs::is_directory(target, error);
    if (folder && !extension_.empty())
        return false;
    // A folder is wanted: a file stands for the folder it lies in.
    chosenPath_ = extension_.empty() ? ToStoredPath(folder ? target : target.parent_path(), true)
                                     : ToStoredPath(target, false);
    chosen_ = true;
    return true;
}

void CFileBrowserDlg::EnterFolder(const fs::path& folder) {
    folder_ = ToStoredPath(folder, true);
    BuildList();
    selection_ = -1;
    firstRow_ = 0;
    selectionShown_ = false;
    chosenName.clear();
    nameLine_.SetText("");
    Invalidate();
}
