#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/Path.h"
#include "platform/Text.h"

namespace {

bool HoldsSeparatorOrNul(std::string_view s) { return s.find_first_of(std::string_view("/\\\0", 3)) != s.npos; }

}  // namespace

// The bytes are a name on the disk, as a folder may hold any name without a
// slash or NUL; the fuzzer cuts them there. Its stored name must hold no
// path separator or NUL, be ".." only for "..", lead back to the very name,
// and be as long as the code page reading of a UTF-8 name; a typed name
// without a slash or NUL must make a name on the disk without them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string disk(reinterpret_cast<const char*>(data), size);
    disk = disk.substr(0, disk.find_first_of(std::string_view("/\0", 2)));
    const std::string stored = StoredName(disk);
    if (HoldsSeparatorOrNul(stored) || (stored == ".." && disk != "..") || DiskName(stored) != disk)
        std::abort();
    if (IsUtf8(disk) && stored.find('%') == std::string::npos && stored != Utf8ToCp1252(disk))
        std::abort();
    const std::string typed = DiskName(disk);
    if (typed.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
        std::abort();
    return 0;
}
