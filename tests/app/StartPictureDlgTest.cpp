/*
 * Checks the start picture dialog against a headless window system whose clock the tests move. It
 * covers where the window sits, what it paints from the bitmap under the program folder, that it
 * closes on the sixth timer tick or on a click, and that it still opens, black, without the
 * bitmap.
 */
#include <gtest/gtest.h>

#include "tests/TempFolder.h"
#include "app/StartPictureDlg.h"
#include "platform/HeadlessWindowSystem.h"
#include "platform/Input.h"
#include "platform/Path.h"
#include "ui/SkinFiles.h"

namespace start_picture_dlg_test {

// A program folder of the test's own, holding a start picture larger than
// the window and a headless screen with a clock to move.
class StartPicture : public ::testing::Test {
protected:
    void SetUp() override {
        // The previous window system is kept so TearDown can put it back; meanwhile the dialog's
        // window and timer run on this headless screen.
        previous_ = SetWindowSystem(&system);
        std::filesystem::create_directories(folder / "Bitmaps");
        Bitmap picture(kStartPictureWidth + 20, kStartPictureHeight + 20, Rgb(10, 20, 30));
        // The file is 20 pixels wider and taller than the window, and one odd pixel sits at the
        // window's last pixel, so a scaled or shifted copy would fail the two pixel checks.
        picture.SetPixel(kStartPictureWidth - 1, kStartPictureHeight - 1, Rgb(200, 100, 50));
        ASSERT_TRUE(picture.SaveBmp24(folder / "Bitmaps" / "Startbild.bmp"));
        // Points the dialog's file lookup at the temporary folder; TearDown puts back the
        // executable's own folder.
        SetProgramFolder(folder.Path());
    }
    void TearDown() override {
        SetProgramFolder(GetModulePath().parent_path());
        SetWindowSystem(previous_);
    }

    TempFolder folder;
    HeadlessWindowSystem system;

private:
    WindowSystem* previous_ = nullptr;
};

TEST_F(StartPicture, ShowsTheFilesTopLeftCentredAndGoesWithTheSixthTick) {
    CStartPictureDlg dlg;
    dlg.Show();
    ASSERT_TRUE(dlg.IsVisible());
    EXPECT_EQ(dlg.WindowRect(), (Rect{228, 229, 228 + kStartPictureWidth, 229 + kStartPictureHeight}));
    EXPECT_FALSE(dlg.IsInvalid());  // painted at once
    EXPECT_EQ(dlg.Surface().GetPixel(0, 0), Rgb(10, 20, 30));
    EXPECT_EQ(dlg.Surface().GetPixel(kStartPictureWidth - 1, kStartPictureHeight - 1), Rgb(200, 100, 50));

    system.AdvanceTime(5 * CStartPictureDlg::kTickMs);
    EXPECT_TRUE(dlg.IsVisible());
    system.AdvanceTime(CStartPictureDlg::kTickMs);
    EXPECT_FALSE(dlg.IsVisible());
    EXPECT_EQ(dlg.Ticks(), 6);
    system.AdvanceTime(5 * CStartPictureDlg::kTickMs);
    EXPECT_EQ(dlg.Ticks(), 6);  // the timer went with the window
}

TEST_F(StartPicture, AClickClosesItBeforeTheTimeIsUp) {
    CStartPictureDlg dlg;
    dlg.Show();
    system.AdvanceTime(CStartPictureDlg::kTickMs);
    system.Deliver(InputEvent::Down(dlg.WindowRect().Center()));
    EXPECT_FALSE(dlg.IsVisible());
}

TEST_F(StartPicture, WithoutItsFileTheWindowStaysBlack) {
    std::filesystem::remove(folder / "Bitmaps" / "Startbild.bmp");
    CStartPictureDlg dlg;
    dlg.Show();
    EXPECT_TRUE(dlg.IsVisible());
    EXPECT_EQ(dlg.Surface().GetPixel(100, 100), kBlack);
}

}  // namespace start_picture_dlg_test
