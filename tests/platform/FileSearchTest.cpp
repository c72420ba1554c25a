#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/BinaryFile.h"
#include "platform/FileSearch.h"
#include "platform/Path.h"
#include "platform/Text.h"
#include "tests/TempFolder.h"

namespace file_search_test {

namespace fs = std::filesystem;

class FileSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path save = temp_ / "Save";
        fs::create_directories(save / "Folder.ksv");
        fs::create_directories(save / "Original");
        fs::create_directories(save / "Dark.old");
        fs::create_directories(save / "Z");
        fs::create_directories(save / ".hidden");
        for (const char* name : {"Beta.ksv", "alpha.KSV", "My.Club.ksv", "K\xC3\xB6ln.ksv", "notes.txt", "x.ksvx"})
            std::ofstream(save / name) << "12345";
        SetProgramFolder(temp_.Path());
    }
    void TearDown() override { ResetProgramFolder(); }

    TempFolder temp_;
};

std::vector<std::string> Titles(const std::vector<FoundFile>& found) {
    std::vector<std::string> titles;
    for (const FoundFile& f : found)
        titles.push_back(f.title);
    return titles;
}

// Files by their type in any case, folders without a point for no type;
// by name without regard to case; names in code page 1252.
TEST_F(FileSearchTest, FindsTheFilesOfATypeOrTheFoldersInNameOrder) {
    struct Case {
        const char* folder;
        const char* type;
        size_t limit;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"Save\\", "ksv", 10, {"alpha", "Beta", "K\xF6ln", "My.Club"}},
        {"save", "KSV", 2, {"alpha", "Beta"}},
        {"Save\\", "", 10, {"Original", "Z"}},
        {"Save\\", "bmp", 10, {}},
        {"Missing\\", "ksv", 10, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Titles(FindFiles(c.folder, c.type, c.limit)), c.titles) << c.folder << " " << c.type;
}

// Every sub-folder by its whole name, points and all, but the hidden ones.
TEST_F(FileSearchTest, FindsEverySubFolderButTheHiddenOnes) {
    std::vector<std::string> names;
    for (const FoundFile& f : FindSubFolders("Save\\", 10))
        names.push_back(f.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Dark.old", "Folder.ksv", "Original", "Z"}));
    EXPECT_EQ(FindSubFolders("Save\\", 1).size(), 1u);
    EXPECT_TRUE(FindSubFolders("Missing\\", 10).empty());
}

TEST_F(FileSearchTest, DescribesOneFileOrFolder) {
    const std::optional<FoundFile> file = FindFile("save\\my.club.KSV");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->name, "My.Club.ksv");
    EXPECT_EQ(file->title, "My.Club");
    EXPECT_FALSE(file->folder);
    EXPECT_EQ(file->size, 5u);
    std::tm now{};
    const std::time_t t = std::time(nullptr);
    localtime_r(&t, &now);
    const Date today(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
    EXPECT_LE(std::abs(file->created.DaysSince(today)), 1);

    const std::optional<FoundFile> folder = FindFile("Save\\Original");
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->folder);
    EXPECT_FALSE(FindFile("Save\\None.ksv"));
}

// Save games copied from a system that writes its names in Latin-1 have
// names that are not UTF-8 (an accent before the point once hid the file,
// one inside the title garbled it): each is listed with the bytes that are
// no UTF-8 as escapes, apart from a UTF-8 name of the same letters, and its
// stored path, in any capitals, opens that very file.
TEST_F(FileSearchTest, NamesThatAreNotUtf8AreListedAndOpen) {
    const std::vector<std::pair<std::string, std::string>> names = {{"Bl\xE5.ksv", "Bl%E5.ksv"},
                                                                    {"M\xE4rz.ksv", "M%E4rz.ksv"}};
    for (const auto& [name, stored] : names)
        std::ofstream(temp_ / "Save" / name) << name;
    EXPECT_EQ(Titles(FindFiles("Save\\", "ksv", 10)),
              (std::vector<std::string>{"alpha", "Beta", "Bl%E5", "K\xF6ln", "M%E4rz", "My.Club"}));
    for (const auto& [name, storedName] : names) {
        SCOPED_TRACE(name);
        const fs::path onDisk = temp_ / "Save" / name;
        for (const std::string& stored : {"Save\\" + storedName, "save\\" + LowerCp1252(storedName)}) {
            EXPECT_EQ(ResolvePath(stored), onDisk) << stored;
            std::unique_ptr<DiskFile> file = DiskFile::OpenRead(stored, 100);
            ASSERT_TRUE(file) << stored;
            std::string text;
            uint8_t b = 0;
            while (file->Read(b))
                text += static_cast<char>(b);
            EXPECT_EQ(text, name);
        }
        EXPECT_EQ(ToStoredPath(onDisk, false), "Save\\" + storedName);
    }
}

}  // namespace file_search_test
