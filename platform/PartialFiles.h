#pragma once

#include <string>
#include <vector>

// A file is written under a temporary name beside its target and renamed
// onto it only once it is whole on disk (DiskFile), so a write cut short
// by a kill leaves the target as it was and the temporary file beside it.

// What a written file is called beside its target until it is whole.
constexpr const char* kPartialFileSuffix = ".part";

// The temporary name of a target's name on the disk: the name and
// ".part", cut at the front where the whole would be longer than a name on
// the disk may be, so that a file of the longest name can be written over
// too; it still ends with the target's type.
std::string PartialFileName(const std::string& diskName);

// What writes cut short left in a folder (a stored path, Path.h): each
// plain file under the temporary name of one of `names` (stored names) or
// of a name of one of `types` (without the point) goes, in any capitals;
// every other file stays. A temporary file is never known to be whole: its
// rename is the write's last step, so the target it would replace holds
// the last whole write.
void RemovePartialFiles(const std::string& storedFolder, const std::vector<std::string>& names,
                        const std::vector<std::string>& types);
