#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

// Every entry under a folder, by its path relative to the folder: a file
// as FileEntry of its bytes, a folder as kFolderEntry, a link as LinkEntry
// of its target (never followed), anything else (a pipe) as kOtherEntry,
// unopened. Two snapshots compare equal when nothing
// under the folder was added, removed, moved or changed.
using FolderSnapshot = std::map<std::string, std::string>;

constexpr const char* kFolderEntry = "folder";
constexpr const char* kOtherEntry = "other";

inline std::string FileEntry(const std::string& bytes) { return "file " + bytes; }
inline std::string LinkEntry(const std::filesystem::path& target) { return "link to " + target.string(); }

inline FolderSnapshot SnapshotOf(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    FolderSnapshot entries;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(e.path(), folder).string();
        if (e.is_symlink()) {
            entries[name] = LinkEntry(fs::read_symlink(e.path()));
        } else if (e.is_directory()) {
            entries[name] = kFolderEntry;
        } else if (!e.is_regular_file()) {
            entries[name] = kOtherEntry;
        } else {
            std::ifstream in(e.path(), std::ios::binary);
            entries[name] = FileEntry(std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }
    return entries;
}
