#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/Path.h"
#include "tests/TempFolder.h"

namespace path_test {

namespace fs = std::filesystem;

class PathTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = temp_.Path();
        fs::create_directories(dir_ / "Save");
        fs::create_directories(dir_ / "Bitmaps" / "Original");
        std::ofstream(dir_ / "Save" / "Auto.ksv") << "x";
        SetProgramFolder(dir_);
    }
    void TearDown() override {
        SetProgramFolder(GetModulePath().parent_path());
    }
    TempFolder temp_;
    fs::path dir_;
};

TEST_F(PathTest, StoredPathsFindFilesWhateverTheirCase) {
    EXPECT_EQ(ResolvePath("Save\\auto.ksv"), dir_ / "Save" / "Auto.ksv");
    EXPECT_EQ(ResolvePath("SAVE\\AUTO.KSV"), dir_ / "Save" / "Auto.ksv");
    EXPECT_EQ(ResolvePath("bitmaps\\original\\"), dir_ / "Bitmaps" / "Original");
}

TEST_F(PathTest, MissingComponentsKeepTheirSpelling) {
    EXPECT_EQ(ResolvePath("save\\New.ksv"), dir_ / "Save" / "New.ksv");
    EXPECT_EQ(ResolvePath("Music\\Track.wav"), dir_ / "Music" / "Track.wav");
}

// From the root either separator may lead; the rest is kept whole.
TEST_F(PathTest, AbsolutePathsStayAbsolute) {
    std::string backslashed = (dir_ / "save" / "auto.ksv").string();
    std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
    for (const std::string& stored : {(dir_ / "save" / "auto.ksv").string(), backslashed})
        EXPECT_EQ(ResolvePath(stored), dir_ / "Save" / "Auto.ksv") << stored;
    EXPECT_EQ(ResolvePath("/home/nobody-here/My Music/"), fs::path("/home/nobody-here/My Music"));
}

// A place inside the program folder is stored relative to it, any other
// from the root; a folder's path ends with a backslash.
TEST_F(PathTest, PlacesOnTheDiskAreStoredRelativeInsideTheProgramFolderElseFromTheRoot) {
    struct Case {
        fs::path place;
        bool folder;
        std::string stored;
    };
    const std::string parent = ToStoredPath(dir_.parent_path(), true);
    const std::string name = dir_.filename().string();
    const Case cases[] = {
        {dir_ / "Save" / "Auto.ksv", false, "Save\\Auto.ksv"},
        {dir_ / "Bitmaps" / "Original", true, "Bitmaps\\Original\\"},
        {dir_ / "Save" / ".." / "Save" / "", true, "Save\\"},
        {dir_, true, ""},
        {dir_ / "..", true, parent},
        {dir_.string() + "-other/Welt.kwl", false, parent + name + "-other\\Welt.kwl"},
        {"/", true, "\\"},
    };
    ASSERT_TRUE(parent.starts_with("\\") && parent.ends_with("\\"));
    for (const Case& c : cases) {
        EXPECT_EQ(ToStoredPath(c.place, c.folder), c.stored) << c.place;
        EXPECT_EQ(ResolvePath(c.stored) / "", c.place.lexically_normal() / "") << c.place;
    }
}

// The characters no file name may hold on any system the game knows, and
// names of dots alone, which name a folder, or of blanks alone, which no
// one can tell in a list; dots and blanks among other letters do not.
TEST(PlainFileName, RefusesPathsDrivesForbiddenCharactersAndDotsOrBlanksAlone) {
    for (const char* name : {"Season 1", "a.b", "a..b", ".hidden", "M\xfcnchen", " a", ". a"})
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    for (const char* name : {"", ".", "..", "...", " ", "   ", ". .", "03/04", "a*", "a?", "a\"b", "<a>", "a|b",
                             "tab\there", "C:x"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

}  // namespace path_test
