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

// A name found as it is stored is that very entry, even where another
// differs from it only in capitals or was stored alike before.
TEST_F(PathTest, AStoredNameFindsItsVeryEntry) {
    for (const char* name : {"Caf\xC3\xA9.ksv", "Caf\xE9.ksv", "CAF\xC3\xA9.ksv", "a\\b.ksv", "Auto.KSV"}) {
        std::ofstream(dir_ / "Save" / name) << name;
        EXPECT_EQ(ResolvePath("Save\\" + StoredName(name)), dir_ / "Save" / name) << name;
        EXPECT_EQ(ResolvePath(ToStoredPath(dir_ / "Save" / name, false)), dir_ / "Save" / name) << name;
    }
    fs::create_directories(dir_ / "Save" / "a" / "b.ksv");
    EXPECT_EQ(ResolvePath("Save\\a%5Cb.ksv"), dir_ / "Save" / "a\\b.ksv");
    EXPECT_EQ(ResolvePath("Save\\new%E9.ksv"), dir_ / "Save" / "new\xE9.ksv");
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

// A name on the disk is stored in code page 1252 where it can be, and
// byte by byte as "%" and two digits where it cannot; each stored name
// leads back to its own name alone and holds no path separator.
TEST(StoredNames, EveryNameOnTheDiskHasOneOfItsOwn) {
    const struct {
        std::string disk;
        std::string stored;
    } cases[] = {
        {"Season 1.ksv", "Season 1.ksv"},
        {"Caf\xC3\xA9", "Caf\xE9"},
        {"Caf\xE9", "Caf%E9"},
        {"\xE2\x82\xAC", "\x80"},
        {"\xD0\x9F\xD1\x80", "%D0%9F%D1%80"},
        {"\x81", "%81"},
        {"\xC2\x81", "%C2%81"},  // a control character that code page 1252 has no letter for
        {"\xE0\x80\xAE\xE0\x80\xAE\xE0\x80\xAFOut", "%E0%80%AE%E0%80%AE%E0%80%AFOut"},
        {"x\xE0\x80\xAFy", "x%E0%80%AFy"},
        {"a\xE0\x80\x80", "a%E0%80%80"},
        {"a\\b", "a%5Cb"},
        {"tab\there", "tab%09here"},
        {"100%", "100%"},
        {"100%41", "100%2541"},
        {"%4", "%4"},
        {"%%41", "%%2541"},
        {"%\xE9", "%%E9"},
        {"..", ".."},
        {"a?b*c", "a?b*c"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredName(c.disk), c.stored) << c.disk;
        EXPECT_EQ(DiskName(c.stored), c.disk) << c.stored;
    }
}

// A typed name becomes UTF-8; an escape of a slash or NUL, which no name on
// the disk holds, stays as typed.
TEST(StoredNames, ATypedNameBecomesUtf8AndNoEscapeMakesASeparator) {
    EXPECT_EQ(DiskName("M\xFCnchen \x80"), "M\xC3\xBCnchen \xE2\x82\xAC");
    EXPECT_EQ(DiskName("a%2Fb%00c%2f"), "a%2Fb%00c%2f");
    EXPECT_EQ(DiskName("caf%e9"), "caf\xE9");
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
