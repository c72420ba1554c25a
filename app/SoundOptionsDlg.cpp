#include "app/SoundOptionsDlg.h"

#include <algorithm>
#include <utility>

#include "app/GameMusic.h"
#include "platform/GameOptions.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "screens/shell/FileBrowserDlg.h"
#include "ui/DialogUnits.h"

namespace {

constexpr SoundTitleLists::Pane kPanes[] = {SoundTitleLists::kPlaylist, SoundTitleLists::kAllSounds};
constexpr CSoundOptionsDlg::Panes kNoPane{false, false};
constexpr CSoundOptionsDlg::Panes kBothPanes{true, true};

CSoundOptionsDlg::Panes Only(SoundTitleLists::Pane pane) {
    CSoundOptionsDlg::Panes panes = kNoPane;
    panes[pane] = true;
    return panes;
}

// Where the standard controls lie, in dialog units: the check boxes in the
// group "general options", the start title's and the folder's lines with
// their "search" buttons in the group "source of sound", and the search
// line for the titles below the all-sounds pane.
constexpr Rect kMusicOnUnits{35, 33, 175, 43};
constexpr Rect kEffectsOnUnits{35, 48, 175, 58};
constexpr Rect kStandardFolderUnits{35, 63, 175, 73};
constexpr Rect kStartTitleLabelUnits{200, 35, 262, 45};
constexpr Rect kStartTitleUnits{265, 32, 405, 46};
constexpr Rect kStartTitleSearchUnits{410, 32, 455, 46};
constexpr Rect kFolderLabelUnits{200, 60, 262, 70};
constexpr Rect kFolderUnits{265, 57, 405, 71};
constexpr Rect kFolderSearchUnits{410, 57, 455, 71};
constexpr Rect kSearchLabelUnits{278, 267, 308, 277};
constexpr Rect kSearchTextUnits{310, 265, 410, 279};

// A start title is looked for among the files of its own type; the
// program's start title is an mp3.
constexpr const char* kDefaultStartType = "mp3";

bool SameFolder(const std::string& a, const std::string& b) { return LowerCp1252(a) == LowerCp1252(b); }

// "Sound\Start.mp3" gives "Sound\" and "mp3".
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('\\');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string TypeOf(const std::string& path) {
    const std::string name = path.substr(FolderOf(path).size());
    const size_t point = name.rfind('.');
    return IsMusicFileType(name) && point != std::string::npos ? name.substr(point + 1) : kDefaultStartType;
}

// The options file keeps the paths chosen.
bool FitsTheOptionsFile(const std::string& path) { return FitsStoredPath(path, "sound options"); }

}  // namespace

CSoundOptionsDlg::CSoundOptionsDlg() {
    musicOn_.SetText("sound enabled");
    effectsOn_.SetText("sound effects on");
    standardFolder_.SetText("use standard folder");
    startTitleLabel_.SetText("starting sound");
    folderLabel_.SetText("sound folder");
    searchStartTitle_.SetText("search");
    searchFolder_.SetText("search");
    searchLabel_.SetText("search");
    controls_.Add({&musicOn_, &effectsOn_, &standardFolder_, &startTitleLabel_, &startTitle_, &searchStartTitle_,
                   &folderLabel_, &folder_, &searchFolder_, &searchLabel_, &searchText_});
}

bool CSoundOptionsDlg::Open(MusicSettings& music, uint32_t& options) {
    music_ = &music;
    options_ = &options;
    musicOn_.SetChecked(music.on);
    effectsOn_.SetChecked((options & kOptSoundEffects) != 0);
    standardFolder_.SetChecked(music.defaultFolder);
    random_ = music.random;
    startTitle_.SetText(music.startTitle);
    folder_.SetText(music.folder);
    searchText_.SetText("");
    titles_ = SoundTitleLists{};
    titles_.playlist = music.titles;
    titles_.second = music.titles2;
    lastButton_ = LastButton::Add;
    RefreshTitles(true);
    if (!CurrentModalRunner().Run(*this))
        return false;
    WriteBack();
    return true;
}

// The effects' bit last: cleared, then set from its check box.
void CSoundOptionsDlg::WriteBack() {
    MusicSettings& m = *music_;
    m.on = musicOn_.IsChecked();
    m.defaultFolder = standardFolder_.IsChecked();
    m.random = random_;
    m.startTitle = startTitle_.GetText();
    m.folder = folder_.GetText();
    m.titles = titles_.playlist;
    m.titles2 = titles_.second;
    *options_ &= ~kOptSoundEffects;
    if (effectsOn_.IsChecked())
        *options_ |= kOptSoundEffects;
}

ModalRecord CSoundOptionsDlg::Describe() const {
    ModalRecord r;
    r.kind = "sound options";
    r.title = "sound options";
    r.text = ShownFolder();
    r.choiceLabels = titles_.playlist;
    return r;
}

std::string CSoundOptionsDlg::ShownFolder() const {
    return !standardFolder_.IsChecked() && !folder_.GetText().empty() ? folder_.GetText() : kDefaultMusicFolder;
}

void CSoundOptionsDlg::RefreshTitles(bool keep) { titles_.Refill(ScanMusicFolder(ShownFolder()), keep); }

void CSoundOptionsDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutSoundOptions(ClientRect());
    const std::pair<Control*, Rect> places[] = {
        {&musicOn_, kMusicOnUnits},         {&effectsOn_, kEffectsOnUnits},
        {&standardFolder_, kStandardFolderUnits}, {&startTitleLabel_, kStartTitleLabelUnits},
        {&startTitle_, kStartTitleUnits},   {&searchStartTitle_, kStartTitleSearchUnits},
        {&folderLabel_, kFolderLabelUnits}, {&folder_, kFolderUnits},
        {&searchFolder_, kFolderSearchUnits}, {&searchLabel_, kSearchLabelUnits},
        {&searchText_, kSearchTextUnits},
    };
    for (const auto& [control, units] : places)
        control->SetRectInDialogUnits(units);
    controls_.FocusFirst();
}

// The two path lines only show what the "search" buttons chose.
void CSoundOptionsDlg::OnShowWindow(bool show) {
    if (!show)
        return;
    startTitle_.Enable(false);
    folder_.Enable(false);
    EnableSearchButtons();
}

void CSoundOptionsDlg::EnableSearchButtons() {
    const bool own = !standardFolder_.IsChecked();
    searchStartTitle_.Enable(own);
    searchFolder_.Enable(own);
}

// Another folder in sight empties both title lists: their names belong to
// the folder they were chosen from.
CSoundOptionsDlg::Panes CSoundOptionsDlg::OnUseStandardFolder() {
    EnableSearchButtons();
    const std::string& own = folder_.GetText();
    if (own.empty() || SameFolder(own, kDefaultMusicFolder))
        return kNoPane;
    RefreshTitles(false);
    return kBothPanes;
}

// The files of the start title's type in its folder (the shown folder's
// while the program's start title plays); the walk may go anywhere.
void CSoundOptionsDlg::OnSearchStartTitle() {
    const std::string current = startTitle_.GetText();
    CFileBrowserDlg browser;
    browser.title = "select starting sound";
    browser.walksFolders = true;
    const std::string folder = current.empty() ? ShownFolder() : FolderOf(current);
    if (browser.Open(FileBrowserMode::Load, current.empty() ? kDefaultStartType : TypeOf(current), folder) &&
        FitsTheOptionsFile(browser.GetFullPath()))
        startTitle_.SetText(browser.GetFullPath());
    Invalidate();
}

// The walk begins in the shown folder and may go anywhere.
void CSoundOptionsDlg::OnSearchFolder() {
    CFileBrowserDlg browser;
    browser.title = "select file from sound folder";
    browser.walksFolders = true;
    if (browser.Open(FileBrowserMode::Load, "", ShownFolder()) && FitsTheOptionsFile(browser.GetFullPath())) {
        const std::string chosen = browser.GetFullPath();
        if (!chosen.empty() && !SameFolder(chosen, folder_.GetText())) {
            folder_.SetText(chosen);
            RefreshTitles(false);
        }
    }
    Invalidate();
}

// The first title that begins with the search text and goes on after it
// comes to the top of the all-sounds pane, as far as the pane can scroll:
// a top row past the arrows' last would put the thumb below its strip.
CSoundOptionsDlg::Panes CSoundOptionsDlg::OnSearchChange() {
    const std::string& text = searchText_.GetText();
    if (text.empty())
        return kNoPane;
    const auto found = std::find_if(titles_.all.begin(), titles_.all.end(), [&](const std::string& title) {
        return title.size() > text.size() && title.compare(0, text.size(), text) == 0;
    });
    if (found == titles_.all.end())
        return kNoPane;
    const int row = static_cast<int>(found - titles_.all.begin());
    titles_.top[SoundTitleLists::kAllSounds] = std::min(row, titles_.LastTop(SoundTitleLists::kAllSounds));
    return Only(SoundTitleLists::kAllSounds);
}

// The controls fill their own ground; a click may take the focus from one
// to another, so they are all painted again, with the panes that changed.
void CSoundOptionsDlg::OnControlEvent(const ControlEvent& e) {
    const bool wasEmpty = titles_.playlist.empty();
    Panes changed = kNoPane;
    if (e.Is(standardFolder_, Reaction::Changed))
        changed = OnUseStandardFolder();
    else if (e.Is(searchStartTitle_, Reaction::Clicked))
        OnSearchStartTitle();
    else if (e.Is(searchFolder_, Reaction::Clicked))
        OnSearchFolder();
    else if (e.Is(searchText_, Reaction::Changed))
        changed = OnSearchChange();
    if (e)
        Repaint(changed, wasEmpty, true);
}

void CSoundOptionsDlg::OnOK() {
    if (controls_.Focused() == &searchStartTitle_)
        OnSearchStartTitle();
    else if (controls_.Focused() == &searchFolder_)
        OnSearchFolder();
    else
        EndModal(true);
}

void CSoundOptionsDlg::OnLButtonDown(unsigned flags, Point p) {
    if (const ControlEvent e = controls_.OnLButtonDown(flags, p))
        return OnControlEvent(e);
    if (layout_.ok.Contains(p))
        return EndModal(true);
    if (layout_.cancel.Contains(p))
        return EndModal(false);
    const bool wasEmpty = titles_.playlist.empty();
    Repaint(OnPaintedClick(p), wasEmpty, false);
}

// Adding and removing change the playlist and the marks of all sounds;
// "random" is inverted on the picture at once and touches no pane.
CSoundOptionsDlg::Panes CSoundOptionsDlg::OnPaintedClick(Point p) {
    for (const SoundTitleLists::Pane pane : kPanes) {
        if (layout_.insides[pane].Contains(p))
            return OnPaneClick(pane, p) ? Only(pane) : kNoPane;
        if (OnStripClick(pane, p))
            return Only(pane);
    }
    if (layout_.add.Contains(p)) {
        lastButton_ = LastButton::Add;
        return titles_.Add() ? kBothPanes : kNoPane;
    }
    if (layout_.remove.Contains(p)) {
        lastButton_ = LastButton::Remove;
        return titles_.Remove() ? kBothPanes : kNoPane;
    }
    if (layout_.moveUp.Contains(p))
        return titles_.MoveUp() ? Only(SoundTitleLists::kPlaylist) : kNoPane;
    if (layout_.moveDown.Contains(p))
        return titles_.MoveDown() ? Only(SoundTitleLists::kPlaylist) : kNoPane;
    if (layout_.random.Contains(p)) {
        random_ = !random_;
        InvertRandom();
        return kNoPane;
    }
    if (layout_.transferAll.Contains(p)) {
        titles_.TransferOrClearAll();
        return kBothPanes;
    }
    return kNoPane;
}

bool CSoundOptionsDlg::OnPaneClick(SoundTitleLists::Pane pane, Point p) {
    const Rect& in = layout_.insides[pane];
    const int row = (p.y - in.top) * SoundTitleLists::kRows / in.Height() + titles_.top[pane];
    return titles_.SelectRow(pane, row);
}

bool CSoundOptionsDlg::OnStripClick(SoundTitleLists::Pane pane, Point p) {
    const int top = titles_.top[pane];
    if (layout_.up[pane].Contains(p))
        return titles_.ScrollTo(pane, top - 1);
    if (layout_.down[pane].Contains(p))
        return titles_.ScrollTo(pane, top + 1);
    const Rect& track = layout_.tracks[pane];
    if (!track.Contains(p))
        return false;
    return titles_.ScrollTo(pane, (p.y - track.top) * (titles_.Count(pane) - (SoundTitleLists::kRows - 1)) /
                                      track.Height());
}

// The first press of the double click has selected the row. In the
// playlist the second repeats the last of add and remove: after add it
// moves the entry up, after remove it removes the entry. Off the panes it
// counts as a click, so quick presses of a button each take effect.
void CSoundOptionsDlg::OnLButtonDblClk(unsigned flags, Point p) {
    if (const ControlEvent e = controls_.OnLButtonDblClk(flags, p))
        return OnControlEvent(e);
    const bool wasEmpty = titles_.playlist.empty();
    Panes changed = kNoPane;
    if (layout_.insides[SoundTitleLists::kAllSounds].Contains(p))
        changed = titles_.Add() ? kBothPanes : kNoPane;
    else if (layout_.insides[SoundTitleLists::kPlaylist].Contains(p) && lastButton_ == LastButton::Add)
        changed = titles_.MoveUp() ? Only(SoundTitleLists::kPlaylist) : kNoPane;
    else if (layout_.insides[SoundTitleLists::kPlaylist].Contains(p))
        changed = titles_.Remove() ? kBothPanes : kNoPane;
    else
        return OnLButtonDown(flags, p);
    Repaint(changed, wasEmpty, false);
}

void CSoundOptionsDlg::OnMouseWheel(unsigned flags, int delta, Point screenPoint) {
    const Point p = ScreenToClient(screenPoint);
    if (const ControlEvent e = controls_.OnMouseWheel(flags, delta, p))
        return OnControlEvent(e);
    for (const SoundTitleLists::Pane pane : kPanes)
        if (layout_.insides[pane].Contains(p) && titles_.ScrollTo(pane, titles_.top[pane] - delta / kWheelDelta))
            Repaint(Only(pane), titles_.playlist.empty(), false);
}

