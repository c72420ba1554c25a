/*
 * Reads and writes the highscore list in the layout Highscore.h describes: each entry's name and
 * club strings in turn, then the level, score, season and years tables. Reading is bounded by
 * kLongestHighscoreFile, and its result is the file's state after every read. Writing goes through
 * DiskFile and counts only when Commit succeeds.
 */
#include "app/Highscore.h"

#include <filesystem>
#include <memory>

#include "platform/BinaryFile.h"
#include "platform/Path.h"

namespace {

// Each table goes out in entry order at its element type's own width, so ReadTable must be given
// arrays of the same types.
template <typename T>
void WriteTable(BinaryFile& f, const std::array<T, kHighscoreEntries>& table) {
    for (T v : table)
        f.Write(v);
}

template <typename T>
void ReadTable(BinaryFile& f, std::array<T, kHighscoreEntries>& table) {
    for (T& v : table)
        f.Read(v);
}

}  // namespace

bool ReadHighscoreFile(const std::string& storedPath, HighscoreTables& tables) {
    std::unique_ptr<DiskFile> file = DiskFile::OpenRead(storedPath, kLongestHighscoreFile);
    if (!file)
        return false;
    // Strings are interleaved per entry, name then club, matching the order of the write loop.
    for (int i = 0; i < kHighscoreEntries; ++i) {
        file->ReadString(tables.names[i]);
        file->ReadString(tables.clubs[i]);
    }
    ReadTable(*file, tables.level);
    ReadTable(*file, tables.score);
    ReadTable(*file, tables.season);
    ReadTable(*file, tables.years);
    return file->Ok();
}

bool WriteHighscoreFile(const std::string& storedPath, const HighscoreTables& tables) {
    // The folder may not exist yet; the old list is replaced only once the
    // new one is written whole.
    std::error_code error;
    // A failure to make the folder is caught in error and not checked, so the open that follows
    // decides the result.
    std::filesystem::create_directories(ResolvePath(storedPath).parent_path(), error);
    std::unique_ptr<DiskFile> file = DiskFile::OpenWrite(storedPath);
    if (!file)
        return false;
    for (int i = 0; i < kHighscoreEntries; ++i) {
        file->WriteString(tables.names[i]);
        file->WriteString(tables.clubs[i]);
    }
    WriteTable(*file, tables.level);
    WriteTable(*file, tables.score);
    WriteTable(*file, tables.season);
    WriteTable(*file, tables.years);
    return file->Commit();
}
