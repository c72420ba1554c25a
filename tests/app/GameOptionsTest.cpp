#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/ConfigFile.h"
#include "app/GameView.h"
#include "app/MatchDayClock.h"
#include "platform/GameOptions.h"
#include "platform/WholeFile.h"
#include "platform/WindowModalRunner.h"
#include "screens/shell/GameMenuScreen.h"
#include "screens/shell/GameOptionsDlg.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "tests/app/SampleGame.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinFiles.h"

namespace game_options_test {

namespace fs = std::filesystem;

constexpr Rect kClient{0, 0, 1280, 800};
constexpr int kGameOptionsItem = 3;

// The start screen of the sample world with the shipped skin at 1280 x 800;
// the game options play on the headless screen, which the script clicks.
class GameOptions : public ::testing::Test, protected SampleGame {
protected:
    void SetUp() override {
        fs::create_directory_symlink(fs::path(CORVANTA_PROGRAM_DIR) / "Bitmaps", folder.Path() / "Bitmaps");
        ASSERT_TRUE(OpenSampleGame());
        Restart();
    }
    void TearDown() override {
        view.reset();
        g_fontFaceName = savedFace_;
        g_optShowEvents = true;
        ResetMatchDayGlobals();
    }

    void Restart() {
        view.reset();
        view = std::make_unique<CGameView>();
        view->MoveWindow(kClient);
        DeviceContext dc(&view->Surface());
        view->OnPaint(dc);
    }

    // Runs the game options from the start screen on the screen.
    void ClickGameOptions() {
        WindowModalRunner onScreen(system, runner);
        ModalRunner* previous = SetModalRunner(&onScreen);
        view->OnLButtonDown(0, view->Controls()[kGameOptionsItem].Center());
        SetModalRunner(previous);
    }

    CGameOptionsDlg& Dialog() const {
        auto* dlg = dynamic_cast<CGameOptionsDlg*>(system.InnermostModal());
        EXPECT_NE(dlg, nullptr);
        return *dlg;
    }
    void Press(std::function<Point(CGameOptionsDlg&)> where) {
        system.AddStep([this, where] {
            CGameOptionsDlg& dlg = Dialog();
            const Point at = dlg.ClientToScreen(where(dlg));
            system.Queue(InputEvent::Down(at));
            system.Queue(InputEvent::Up(at));
        });
    }
    // The "speed" slider dragged past its right end.
    void DragSpeedRight() {
        system.AddStep([this] {
            CGameOptionsDlg& dlg = Dialog();
            const TrackBar& bar = dlg.DaySpeedBar();
            const Point from = dlg.ClientToScreen(bar.ThumbRect().Center());
            const Point to{dlg.ClientToScreen(Point{bar.GetRect().right + 40, 0}).x, from.y};
            system.Queue(InputEvent::Down(from));
            system.Queue(InputEvent::Move(to, MK_LBUTTON));
            system.Queue(InputEvent::Up(to));
        });
    }
    void PressOk() {
        Press([](CGameOptionsDlg& dlg) { return dlg.OkPicture().Center(); });
    }
    void PressCancel() {
        Press([](CGameOptionsDlg& dlg) { return dlg.CancelPicture().Center(); });
    }

    uint32_t StoredTicksPerDay() const {
        StateBlock stored;
        EXPECT_TRUE(ReadConfigFile(kConfigFileName, stored));
        return stored.ticksPerDay;
    }

private:
    std::string savedFace_ = g_fontFaceName;
};

// "speed" at its right end and the OK picture: four ticks a day, kept in
// the options file, and there again after a restart.
TEST_F(GameOptions, TheStartScreensOkPictureKeepsTheNewSpeedOverARestart) {
    DragSpeedRight();
    PressOk();
    ClickGameOptions();
    EXPECT_EQ(view->State().ticksPerDay, 4u);
    EXPECT_EQ(view->TicksIntoDay(), 0);
    EXPECT_EQ(StoredTicksPerDay(), 4u);
    Restart();
    EXPECT_EQ(view->State().ticksPerDay, 4u);
    system.AddStep([this] { EXPECT_EQ(Dialog().DaySpeedBar().GetPos(), 32); });
    PressCancel();
    ClickGameOptions();
}

// Moved sliders and switches, then the cancel picture or Enter: nothing
// changes, and the start screen writes the options file all the same.
TEST_F(GameOptions, TheCancelPictureAndEnterChangeNothingButTheFileIsWritten) {
    const std::vector<std::function<void()>> ends = {
        [this] { PressCancel(); },
        [this] { system.AddStep([this] { system.Queue(InputEvent::KeyDown(Key::kReturn)); }); },
    };
    for (const auto& end : ends) {
        fs::remove(folder / kConfigFileName);
        const GameOptionValues before = view->CurrentGameOptions();
        DragSpeedRight();
        Press([](CGameOptionsDlg& dlg) { return dlg.ControlById(CGameOptionsDlg::kShowEvents)->GetRect().Center(); });
        end();
        ClickGameOptions();
        EXPECT_EQ(view->CurrentGameOptions(), before);
        EXPECT_EQ(StoredTicksPerDay(), 16u);
    }
}

// The skin is loaded again only when the folder changed; a folder without
// pictures gives the small blank ones, not the default skin's.
TEST_F(GameOptions, OnlyANewSkinFolderLoadsTheSkin) {
    fs::create_directories(folder / "Bitmaps-of-the-user");
    GameOptionValues v = view->CurrentGameOptions();
    const uint64_t loads = SkinLoads();
    view->ApplyGameOptions(v);
    EXPECT_EQ(SkinLoads(), loads);
    ASSERT_NE(g_bmpBackDialog.Width(), kMissingSkinBitmapSide);
    v.skinFolder = "Bitmaps-of-the-user\\";
    view->ApplyGameOptions(v);
    EXPECT_GT(SkinLoads(), loads);
    EXPECT_EQ(view->State().skinFolder, "Bitmaps-of-the-user\\");
    EXPECT_EQ(g_bmpBackDialog.Width(), kMissingSkinBitmapSide);
}

// What the OK picture gives back reaches the window's settings and the
// globals the rest of the game reads.
TEST_F(GameOptions, TheGivenBackValuesReachTheSettingsAndTheGlobals) {
    GameOptionValues v = view->CurrentGameOptions();
    v.matchTempo = {3, 57};
    v.textSpeed = 2;
    v.ticksPerDay = 30;
    v.options ^= kOptToolTips | kOptNoOverview;
    v.cardOption1 = 0;
    v.cardOption2 = 0;
    v.fontFaceName = "DejaVu Serif";
    v.taxOption = 0;
    v.showEvents = false;
    view->ApplyGameOptions(v);
    EXPECT_EQ(g_matchSliceSize, (std::array<uint8_t, 2>{3, 57}));
    EXPECT_EQ(g_textSpeed, 2);
    EXPECT_EQ(g_fontFaceName, "DejaVu Serif");
    EXPECT_EQ(g_taxOption, 0);
    EXPECT_FALSE(g_optShowEvents);
    EXPECT_EQ(view->State().options, v.options);
    EXPECT_EQ(view->State().ticksPerDay, 30u);
    EXPECT_EQ(view->CurrentGameOptions(), v);
}

// From the game menu the dialog changes the running game's settings but
// leaves the options file alone.
TEST_F(GameOptions, TheGameMenuDoesNotWriteTheOptionsFile) {
    ASSERT_TRUE(StartAtFirstClub());
    DeviceContext dc(&view->Surface());
    view->OnPaint(dc);
    view->OnLButtonDown(0, view->SurfaceLayout().navRects[kScreenGameMenu - 1].Center());
    ASSERT_EQ(view->ScreenId(), kScreenGameMenu);
    const std::optional<std::vector<uint8_t>> before = ReadWholeFile(ResolvePath(kConfigFileName), kLongestConfigFile);
    DragSpeedRight();
    PressOk();
    WindowModalRunner onScreen(system, runner);
    ModalRunner* previous = SetModalRunner(&onScreen);
    view->OnLButtonDown(0, g_screenButtonRects[kChoiceGameOptions - 1].Center());
    SetModalRunner(previous);
    EXPECT_EQ(view->State().ticksPerDay, 4u);
    EXPECT_EQ(ReadWholeFile(ResolvePath(kConfigFileName), kLongestConfigFile), before);
}

}  // namespace game_options_test
