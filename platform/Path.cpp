#include "platform/Path.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Text.h"

namespace fs = std::filesystem;

namespace {

std::optional<fs::path>& FolderOverride() {
    static std::optional<fs::path> folder;
    return folder;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

// The entry of dir whose stored name is name: the very entry it names when
// there is one, else one whose stored name differs only in capitals; the
// name on the disk when there is none.
std::string FindEntry(const fs::path& dir, const std::string& name) {
    const std::string disk = DiskName(name);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(dir / disk, ec)))
        return disk;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (SameIgnoringCase(StoredName(entry), name))
            return entry;
    }
    return disk;
}

std::vector<std::string> SplitComponents(const std::string& path) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!current.empty())
                parts.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(std::move(current));
    return parts;
}

// Whether a name is something else than dots or blanks alone and holds
// neither a control character nor one of `forbidden`.
bool IsPlainName(const std::string& name, std::string_view forbidden) {
    constexpr unsigned char kFirstPrintable = 0x20;
    if (name.find_first_not_of(". ") == std::string::npos)
        return false;
    return std::none_of(name.begin(), name.end(), [&](char c) {
        return static_cast<unsigned char>(c) < kFirstPrintable || forbidden.find(c) != std::string_view::npos;
    });
}

}  // namespace

fs::path ResolvePath(const std::string& storedPath) {
    const bool absolute = !storedPath.empty() && (storedPath[0] == '/' || storedPath[0] == '\\');
    fs::path result = absolute ? fs::path("/") : ProgramFolder();
    for (const std::string& part : SplitComponents(storedPath)) {
        if (part == "." || part == "..")
            result /= part;
        else
            result /= FindEntry(result, part);
    }
    return result;
}

std::string ToStoredPath(const fs::path& path, bool folder) {
    const fs::path whole = fs::absolute(path).lexically_normal();
    const fs::path inside = whole.lexically_relative(ProgramFolder().lexically_normal());
    const bool relative = !inside.empty() && *inside.begin() != "..";
    std::string stored = relative ? std::string() : "\\";
    for (const fs::path& part : relative ? inside : whole.relative_path()) {
        if (part.empty() || part == ".")
            continue;
        stored += StoredName(part.string()) + "\\";
    }
    if (!folder && !stored.empty())
        stored.pop_back();
    return stored;
}

// The name is checked as typed, where a backslash would part a stored
// path, and as the name it writes, whose escapes are decoded: "%2E%2E"
// would write "..". A backslash an escape gives is a plain character of
// the name on the disk, stored as its escape again.
bool IsPlainFileName(const std::string& name) {
    constexpr std::string_view kForbiddenTyped = "\\/:*?\"<>|";
    constexpr std::string_view kForbiddenOnDisk = kForbiddenTyped.substr(1);
    return IsPlainName(name, kForbiddenTyped) && IsPlainName(DiskName(name), kForbiddenOnDisk);
}

bool EntryStands(const std::string& storedPath) {
    std::error_code ec;
    return fs::symlink_status(ResolvePath(storedPath), ec).type() != fs::file_type::not_found;
}

// Read at any length: a path cut short would name a folder that does not
// exist. Without the link the program is taken to stand in the working folder.
fs::path GetModulePath() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() / "corvanta" : exe;
}

const fs::path& ProgramFolder() {
    static const fs::path programFolder = GetModulePath().parent_path();
    const auto& override = FolderOverride();
    return override ? *override : programFolder;
}

void SetProgramFolder(const fs::path& folder) { FolderOverride() = folder; }
void ResetProgramFolder() { FolderOverride().reset(); }
