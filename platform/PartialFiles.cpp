#include "platform/PartialFiles.h"

#include <climits>
#include <filesystem>
#include <system_error>

#include "platform/Path.h"
#include "platform/Text.h"

namespace fs = std::filesystem;

namespace {

// Whether an entry of a folder is the temporary name of a file the game
// writes there.
bool IsPartialFileOf(const std::string& diskName, const std::vector<std::string>& names,
                     const std::vector<std::string>& types) {
    const std::string suffix = kPartialFileSuffix;
    if (!diskName.ends_with(suffix))
        return false;
    const std::string target = LowerCp1252(StoredName(diskName.substr(0, diskName.size() - suffix.size())));
    for (const std::string& name : names)
        if (target == LowerCp1252(name))
            return true;
    for (const std::string& type : types)
        if (target.ends_with("." + LowerCp1252(type)))
            return true;
    return false;
}

}  // namespace

std::string PartialFileName(const std::string& diskName) {
    const std::string whole = diskName + kPartialFileSuffix;
    return whole.size() <= NAME_MAX ? whole : whole.substr(whole.size() - NAME_MAX);
}

// The entries are gathered first: a folder read while its entries go may
// skip one.
void RemovePartialFiles(const std::string& storedFolder, const std::vector<std::string>& names,
                        const std::vector<std::string>& types) {
    std::vector<fs::path> leftovers;
    std::error_code ec;
    for (fs::directory_iterator it(ResolvePath(storedFolder), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (it->symlink_status(kind).type() == fs::file_type::regular &&
            IsPartialFileOf(it->path().filename().string(), names, types))
            leftovers.push_back(it->path());
    }
    for (const fs::path& leftover : leftovers)
        fs::remove(leftover, ec);
}
