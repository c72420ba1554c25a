#include "app/GameView.h"

#include <filesystem>
#include <optional>

#include "app/ConfigFile.h"
#include "app/Highscore.h"
#include "app/LeftoverFiles.h"
#include "app/MainWindowState.h"
#include "app/MessageDlg.h"
#include "app/SaveGameFile.h"
#include "app/SavingFailed.h"
#include "app/WorldFileBoxes.h"
#include "platform/BinaryFile.h"
#include "platform/EffectSounds.h"
#include "platform/FontEngine.h"
#include "platform/GameOptions.h"
#include "platform/Path.h"
#include "platform/Random.h"
#include "ui/CrestBitmap.h"
#include "ui/PaintSettings.h"
#include "ui/SkinFiles.h"
#include "ui/SkinLoader.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/NoClubTeam.h"

CompetitionMask* g_pCompetitionMask = nullptr;
CTeam** g_pUserTeamSlot = nullptr;
std::vector<std::string>* g_pStatusLines = nullptr;

void ResetMainWindowState() {
    g_pCompetitionMask = nullptr;
    g_pUserTeamSlot = nullptr;
    g_pRunning = nullptr;
    g_pLayoutRect = nullptr;
    g_pStatusLines = nullptr;
}

namespace {

constexpr int kFirstGameDay = 7;
constexpr int kMatchListTopBits = 0xFFFF;
constexpr int kStartUpFontTenths = 100;
constexpr int kOptionsUnreadableIcon = 1;

void TellOptionsUnreadable() {
    CMessageDlg box;
    box.title = "options could not be loaded";
    box.text = std::string("The file '") + kConfigFileName +
               "'cannot be loaded. It is written again when an option is changed.";
    box.Open(MSG_MESSAGE | MSG_OK | MSG_YELLOW, kOptionsUnreadableIcon);
}

}  // namespace

CGameView::CGameView() : userTeam_(&g_noClubTeam) {
    if (trace_)
        trace_->WatchDialogs([this] { Trace(); });
    StartUp();
}

CGameView::~CGameView() {
    g_pOptions = nullptr;
    ResetMainWindowState();
    if (g_manager.world == world_.get())
        g_manager.world = nullptr;
    if (g_manager.shownTeam == &userTeam_)
        g_manager.shownTeam = nullptr;
    if (g_manager.newsList == &statusLines_)
        g_manager.newsList = nullptr;
}

// A world file that cannot be read leaves an empty world, and the start
// picture, the options file and the highscore are passed over; the rest of
// the start-up still runs, so the start screen comes up either way. The
// dialogs' skin comes first: the boxes about the world are painted ones.
// What a kill in the middle of a write left is tidied before the player
// can look for it.
void CGameView::StartUp() {
    ClearGame();
    LoadDialogSkin(state_.skinFolder);
    if (ReadWorldFile()) {
        startPicture_.Show();
        variantWorldExists_ =
            std::filesystem::exists(ResolvePath(worldFolder_ + kVariantWorldPrefix + worldFileName_));
        LoadConfig();
        ReadHighscoreFile(kHighscorePath, g_highscores);
        if (state_.options & kOptWomensGame) {
            state_.options &= ~kOptWomensGame;
            ToggleWorldFile();
        }
    }
    TidyLeftoverFiles(worldFolder_, worldFileName_);
    LoadSkin();
    // The font configuration looks at every installed font the first time
    // it is asked for one: asked now, no paint of the game waits for it.
    FindFontFace(Font::Point(g_fontFaceName, kStartUpFontTenths));
    LoadBitmapFromFile(kMatchPicturesPath, matchPictures_);
    LoadEffectSounds();
    SeedRandom(static_cast<uint32_t>(Clock::NowSeconds()));
    screenId_ = kStartScreen;
    SetDateBeforeTheGame();
}

void CGameView::SetDateBeforeTheGame() { g_gameDate = Date(world_->startYear, kSeasonStartMonth, kFirstGameDay); }

void CGameView::PublishMembers() {
    g_pOptions = &state_.options;
    g_manager.world = world_.get();
    g_manager.shownTeam = &userTeam_;
    // The manager's news are the status panel's lines.
    g_manager.newsList = &statusLines_;
    g_pCompetitionMask = &competitionMask_;
    g_pUserTeamSlot = &userTeam_;
    g_pRunning = &running_;
    g_pLayoutRect = &layoutRect_;
    g_pStatusLines = &statusLines_;
}

// A missing world may be picked anywhere on the disk; when the player
// cancels, or his file does not open, the game goes on with an empty world,
// on which no game starts. A world read from elsewhere is read from there
// again for each new game and the editor, its variant beside it; the skin,
// the sounds, the options and the saves stay the program folder's.
bool CGameView::ReadWorldFile() {
    std::unique_ptr<DiskFile> file = DiskFile::OpenRead(WorldFilePath(), CWorld::kLongestFile);
    std::optional<std::string> picked;
    if (!file) {
        picked = AskForWorldFile();
        if (picked)
            file = DiskFile::OpenRead(*picked, CWorld::kLongestFile);
        if (!file)
            return true;
    }
    // The box names the file that failed: a picked one, not the default that
    // was never read.
    const size_t slash = picked ? picked->rfind('\\') : std::string::npos;
    const std::string name = !picked ? worldFileName_ : slash == std::string::npos ? *picked : picked->substr(slash + 1);
    if (!world_->Read(*file, 0)) {
        TellWorldUnreadableAtStartUp(name);
        world_->Clear();
        return false;
    }
    if (picked) {
        worldFolder_ = picked->substr(0, slash == std::string::npos ? 0 : slash + 1);
        worldFileName_ = name;
    }
    return true;
}

// What the file holds of the block takes the place of the values in
// memory; a file that is missing, cut short or damaged is written anew.
// One that stands there but cannot be read (a link to nothing, a folder, a
// file the player may not read) is told and left as it is, until the
// player changes an option. A whole block read lets the next tick of the
// day timer begin a new day.
void CGameView::LoadConfig() {
    CollectStateBlock();
    WholeFileFault fault = WholeFileFault::None;
    const bool whole = ReadConfigFile(kConfigFileName, state_, &fault);
    ApplyStateBlock();
    if (whole)
        dayTick_ = 0;
    else if (fault == WholeFileFault::NoFile && EntryStands(kConfigFileName))
        TellOptionsUnreadable();
    else
        SaveConfig();
    music_.RefreshMusicLists();
}

// Written quietly after every change of the options: a box each time
// would only repeat itself on a folder that cannot be written. The old
// file, if any, stays as it was.
void CGameView::SaveConfig() {
    CollectStateBlock();
    WriteConfigFile(kConfigFileName, state_);
}

void CGameView::CollectStateBlock() {
    CollectGlobalState(state_);
    state_.matchListTop = static_cast<uint16_t>(resultsTop_);
}

// The block holds only the low 16 bits of the results list's first line.
void CGameView::ApplyStateBlock() {
    ApplyGlobalState(state_);
    resultsTop_ = (resultsTop_ & ~kMatchListTopBits) | state_.matchListTop;
}

void CGameView::ToggleWorldFile() {
    if (state_.options & kOptWomensGame) {
        worldFileName_.erase(0, 1);
        state_.options &= ~kOptWomensGame;
    } else if (variantWorldExists_) {
        worldFileName_ = kVariantWorldPrefix + worldFileName_;
        state_.options |= kOptWomensGame;
    }
}

void CGameView::LoadSkin() {
    LoadSkinBitmaps(state_.skinFolder, skin_);
    MeasureSkinBitmaps(skin_);
}
