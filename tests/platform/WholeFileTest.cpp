#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/WholeFile.h"
#include "tests/TempFolder.h"

namespace whole_file_test {

namespace fs = std::filesystem;

// A folder or a pipe in a file's place once threw out of the reader or
// waited for a writer that never came; each reads as no file.
TEST(WholeFile, ReadsPlainFilesWholeAndAnythingElseAsNoFile) {
    const TempFolder folder;
    std::vector<uint8_t> large(200000);  // more than one chunk of the reader
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<uint8_t>(i * 31 + i / 977);
    std::ofstream(folder / "large", std::ios::binary)
        .write(reinterpret_cast<const char*>(large.data()), static_cast<std::streamsize>(large.size()));
    std::ofstream(folder / "empty", std::ios::binary);
    fs::create_directory(folder / "folder");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);

    struct Case {
        const char* name;
        std::optional<std::vector<uint8_t>> bytes;
    };
    const Case cases[] = {
        {"large", large},
        {"empty", std::vector<uint8_t>{}},
        {"missing", std::nullopt},
        {"folder", std::nullopt},
        {"pipe", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadWholeFile(folder / c.name, large.size()), c.bytes) << c.name;
}

// Which entries open, for a reader that streams a file and for a load: the
// stream takes a plain file only, so nothing waits for a pipe's writer or
// opens a device; a load tries anything but a folder or a pipe, a device
// too, so that it can tell why it failed.
TEST(WholeFile, WhatOpensForAStreamAndForALoad) {
    const TempFolder folder;
    std::ofstream(folder / "four", std::ios::binary) << "abcd";
    fs::create_directory(folder / "folder");
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    const struct {
        fs::path file;
        bool streams;
        bool loads;
    } cases[] = {
        {folder / "four", true, true},    {folder / "missing", false, false}, {folder / "folder", false, false},
        {folder / "pipe", false, false},  {"/dev/null", false, true},
    };
    for (const auto& c : cases) {
        uint64_t size = 0;
        const int fd = OpenPlainFile(c.file, &size);
        EXPECT_EQ(fd >= 0, c.streams) << c.file;
        if (fd >= 0) {
            EXPECT_EQ(size, 4u);
            ::close(fd);
        }
        EXPECT_EQ(OpensForReading(c.file), c.loads) << c.file;
    }
}

// A file longer than its kind can be once took a buffer of its length, and
// a sparse terabyte ended the program; it gives no bytes, and says why.
TEST(WholeFile, AFileLongerThanItsKindGivesNoBytes) {
    const TempFolder folder;
    std::ofstream(folder / "huge");
    fs::resize_file(folder / "huge", uintmax_t{1} << 40);
    std::ofstream(folder / "four", std::ios::binary) << "abcd";
    struct Case {
        const char* name;
        uint64_t maxBytes;
        bool read;
        WholeFileFault fault;
    };
    const Case cases[] = {
        {"huge", 1u << 20, false, WholeFileFault::TooLong},
        {"four", 3, false, WholeFileFault::TooLong},
        {"four", 4, true, WholeFileFault::None},
        {"missing", 4, false, WholeFileFault::NoFile},
    };
    for (const Case& c : cases) {
        WholeFileFault fault = WholeFileFault::None;
        EXPECT_EQ(ReadWholeFile(folder / c.name, c.maxBytes, &fault).has_value(), c.read) << c.name;
        EXPECT_EQ(fault, c.fault) << c.name;
    }
}

// The system's own files tell a size of 0 and still have contents; a file
// that grew after it was measured is the same case.
TEST(WholeFile, ReadsOnPastTheSizeTheFileTold) {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::vector<uint8_t> expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(fs::file_size("/proc/self/cmdline"), 0u);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ReadWholeFile("/proc/self/cmdline", expected.size()), expected);
    // Its length is checked as it is read on.
    WholeFileFault fault = WholeFileFault::None;
    EXPECT_FALSE(ReadWholeFile("/proc/self/cmdline", expected.size() - 1, &fault));
    EXPECT_EQ(fault, WholeFileFault::TooLong);
}

}  // namespace whole_file_test
