#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "editor/WorldPartFiles.h"
#include "fuzz/WorldPartKindOf.h"

// The import of one kind of export file (the kind the build gives): a part
// that was read exports again as a file that reads as the same part.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Part = PartOf<CORVANTA_FUZZ_PART_KIND>;
    const std::unique_ptr<Part> part = ReadWorldPart<Part>(std::vector<uint8_t>(data, data + size));
    if (!part)
        return 0;
    const std::vector<uint8_t> written = WorldPartBytes(*part);
    const std::unique_ptr<Part> again = ReadWorldPart<Part>(written);
    if (written.empty() || !again || WorldPartBytes(*again) != written)
        std::abort();
    return 0;
}
