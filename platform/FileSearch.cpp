/*
 * Lists and describes files and folders at stored paths. Each entry is described through statx
 * into a FoundFile. The list is filtered by a rule, sorted by name without regard to case, then
 * cut to the limit.
 */
#include "platform/FileSearch.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "platform/Path.h"
#include "platform/Text.h"

namespace fs = std::filesystem;

namespace {

// Broken down in the local time zone, as the clock does it.
Date LocalDate(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    return Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

// The birth time where the file system keeps one, else the last write.
std::optional<FoundFile> Describe(const fs::path& path) {
    struct statx info {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &info) != 0)
        return std::nullopt;
    FoundFile f;
    f.name = StoredName(path.filename().string());
    // The last point decides: "game.save.bak" has the title "game.save".
    const size_t point = f.name.rfind('.');
    f.title = point == std::string::npos ? f.name : f.name.substr(0, point);
    f.folder = S_ISDIR(info.stx_mode);
    f.size = f.folder ? 0 : info.stx_size;
    // A birth time of 0 is taken as none kept.
    const bool born = (info.stx_mask & STATX_BTIME) && info.stx_btime.tv_sec != 0;
    f.created = LocalDate(static_cast<std::time_t>(born ? info.stx_btime.tv_sec : info.stx_mtime.tv_sec));
    return f;
}

bool EndsWithType(const std::string& name, const std::string& type) {
    const std::string suffix = "." + LowerCp1252(type);
    // The name must be longer than the suffix, so a name of just ".sav" is no file of type "sav".
    return name.size() > suffix.size() && LowerCp1252(name.substr(name.size() - suffix.size())) == suffix;
}

bool Matches(const FoundFile& f, const std::string& type) {
    if (type.empty())
        return f.folder && f.name.find('.') == std::string::npos;
    return !f.folder && EndsWithType(f.name, type);
}

template <class Wanted>
std::vector<FoundFile> FindEntries(const std::string& storedFolder, size_t limit, Wanted wanted) {
    std::vector<FoundFile> found;
    std::error_code error;
    // Errors go to the error code, not exceptions: a missing folder gives an empty list, and a
    // failed step ends the listing with what was found so far.
    for (fs::directory_iterator it(ResolvePath(storedFolder), error), end; !error && it != end; it.increment(error)) {
        // An entry that statx cannot read is passed over.
        std::optional<FoundFile> f = Describe(it->path());
        if (f && wanted(*f))
            found.push_back(std::move(*f));
    }
    std::sort(found.begin(), found.end(),
              [](const FoundFile& a, const FoundFile& b) { return LowerCp1252(a.name) < LowerCp1252(b.name); });
    // Cut after sorting, so the entries kept are the first by name, not the first the folder gave.
    if (found.size() > limit)
        found.resize(limit);
    return found;
}

}  // namespace

std::vector<FoundFile> FindFiles(const std::string& storedFolder, const std::string& type, size_t limit) {
    return FindEntries(storedFolder, limit, [&](const FoundFile& f) { return Matches(f, type); });
}

std::vector<FoundFile> FindSubFolders(const std::string& storedFolder, size_t limit) {
    return FindEntries(storedFolder, limit, [](const FoundFile& f) { return f.folder && !f.name.starts_with('.'); });
}

// The path is resolved as the searches resolve it, so a stored name from them finds the same
// entry.
std::optional<FoundFile> FindFile(const std::string& storedPath) { return Describe(ResolvePath(storedPath)); }
