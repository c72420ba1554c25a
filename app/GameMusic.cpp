/*
 * Finds the playable files of a music folder and plays background music through the window
 * system's sound player, keeping its state in the shared MusicSettings. RefreshMusicLists rescans
 * the folder and prunes both title lists against it. Play picks the start title or the next title
 * of a list, in order through a per-list index or at random, and opens it through OpenMusicFile,
 * which stops the title playing first. A title that fails to open asks the user whether to turn
 * the music off.
 */
#include "app/GameMusic.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "app/MessageDlg.h"
#include "platform/BinaryFile.h"
#include "platform/Path.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/Text.h"
#include "platform/WindowSystem.h"

namespace {

// Matched against the lower-cased text after the first point: "Song.MP3" gives "mp3" and matches,
// but "my.song.mp3" gives "song.mp3" and does not.
constexpr std::array<const char*, 19> kMusicFileTypes = {
    "mid", "midi", "wav", "cda", "aif", "aifc", "aiff", "au", "mp3", "snd",
    "wma", "mpeg", "mpg", "m1v", "mp2", "mpa", "mpe", "avi", "wmv",
};
// Only this many of a folder's entries are looked at, music files or not.
constexpr size_t kMaxFolderEntries = 10000;
constexpr int kQuestionIcon = 4;

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return LowerCp1252(a) == LowerCp1252(b);
}

// Drops each title with no case-blind match in found and keeps the others in order: titles {A.mp3,
// b.mp3} with found {a.MP3} leave {A.mp3}.
void KeepTitlesFound(std::vector<std::string>& titles, const std::vector<std::string>& found) {
    std::erase_if(titles, [&](const std::string& title) {
        return std::none_of(found.begin(), found.end(),
                            [&](const std::string& name) { return SameIgnoringCase(name, title); });
    });
}

}  // namespace

bool IsMusicFileType(const std::string& fileName) {
    const size_t point = fileName.find('.');
    if (point == std::string::npos || point == 0)
        return false;
    const std::string type = LowerCp1252(fileName.substr(point + 1));
    return std::find(kMusicFileTypes.begin(), kMusicFileTypes.end(), type) != kMusicFileTypes.end();
}

std::vector<std::string> ScanMusicFolder(const std::string& storedFolder) {
    std::vector<std::string> names;
    std::error_code error;
    size_t seen = 0;
    // An error from opening or stepping through the folder ends the scan, keeping the names found
    // so far.
    for (std::filesystem::directory_iterator it(ResolvePath(storedFolder), error), end;
         !error && it != end && seen < kMaxFolderEntries; it.increment(error), ++seen) {
        std::string name = StoredName(it->path().filename().string());
        // A folder named like a music file would fail to play each time; a
        // name longer than a stored string would fail every write of the
        // title lists, the options file's and each save game's.
        if (it->is_regular_file(error) && IsMusicFileType(name) && name.size() <= kLongestStoredString)
            names.push_back(std::move(name));
    }
    std::stable_sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return LowerCp1252(a.substr(0, 1)) < LowerCp1252(b.substr(0, 1));
    });
    return names;
}

GameMusic::~GameMusic() { CurrentWindowSystem().Sound().StopMusic(); }

std::string GameMusic::Folder() const {
    return !settings_.defaultFolder && !settings_.folder.empty() ? settings_.folder : kDefaultMusicFolder;
}

std::string GameMusic::StartTitle() const {
    return !settings_.defaultFolder && !settings_.startTitle.empty() ? settings_.startTitle : kDefaultStartTitle;
}

int GameMusic::OpenMusicFile(const std::string& storedPath) {
    SoundPlayer& sound = CurrentWindowSystem().Sound();
    sound.StopMusic();
    if (!settings_.on)
        return 0;
    return sound.PlayMusic(ResolvePath(storedPath).string(), &notify_);
}

void GameMusic::Play(int list, bool startTitle, bool fallBack) {
    // With the music off, OpenMusicFile also gives 0, so no list title is tried either; a start
    // title that fails to open falls through to the list.
    if (startTitle && OpenMusicFile(StartTitle()) == 0)
        return;
    // The chosen list decides here, whatever list was asked: when it is empty, only fallBack goes
    // on, and then with the folder list.
    if (settings_.titles2.empty()) {
        if (!fallBack)
            return;
        list = kFolderList;
    }
    const std::vector<std::string>& titles = list == kChosenList ? settings_.titles2 : settings_.titles;
    if (titles.empty())
        return;
    int k;
    if (settings_.random) {
        k = RandBelow(static_cast<int>(titles.size()));
    } else {
        // Each list keeps its own position, and one out of range starts over at 0: with 3 titles
        // and next 3, k is 0 and next becomes 1.
        int32_t& next = settings_.nextIndex[list == kChosenList ? 1 : 0];
        if (next < 0 || next >= static_cast<int32_t>(titles.size()))
            next = 0;
        k = next++;
    }
    const std::string path = Folder() + titles[k];
    const int code = OpenMusicFile(path);
    if (code != 0 && AskToTurnOff(path, code))
        settings_.on = false;
}

// The box names the file where it lies on the disk: the stored path leaves
// the program folder out, so that the folder may move with the settings.
bool GameMusic::AskToTurnOff(const std::string& path, int code) {
    CMessageDlg box;
    box.title = "sound error";
    box.text = "sound error with file '" + Utf8ToCp1252(ResolvePath(path).string()) + "' occured " +
               CurrentWindowSystem().Sound().MusicErrorText(code) + "Should the sound be turned off ?";
    return box.Open(MSG_YELLOW | MSG_OK | MSG_CANCEL | MSG_MESSAGE, kQuestionIcon);
}

void GameMusic::RefreshMusicLists() {
    std::vector<std::string> found = ScanMusicFolder(Folder());
    // A folder without music files is replaced by the default folder, and its start title is
    // cleared, before the lists are pruned against the new scan.
    if (found.empty()) {
        settings_.defaultFolder = true;
        settings_.folder = kDefaultMusicFolder;
        settings_.startTitle.clear();
        found = ScanMusicFolder(Folder());
    }
    KeepTitlesFound(settings_.titles, found);
    KeepTitlesFound(settings_.titles2, found);
    if (settings_.titles.empty())
        settings_.titles = found;
}
