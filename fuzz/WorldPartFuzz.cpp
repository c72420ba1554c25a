#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "editor/WorldPartFiles.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

// A part that was read exports again as a file that reads as the same part.
template <typename Part>
void ReadPart(std::vector<uint8_t> bytes) {
    const std::unique_ptr<Part> part = ReadWorldPart<Part>(std::move(bytes));
    if (!part)
        return;
    const std::vector<uint8_t> written = WorldPartBytes(*part);
    const std::unique_ptr<Part> again = ReadWorldPart<Part>(written);
    if (written.empty() || !again || WorldPartBytes(*again) != written)
        std::abort();
}

}  // namespace

// The first byte picks the kind (continent, nation, league, team, cup by
// its value modulo 5); the rest is the export file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    std::vector<uint8_t> file(data + 1, data + size);
    switch (static_cast<WorldPartKind>(data[0] % 5)) {
        case WorldPartKind::Continent:
            ReadPart<CContinent>(std::move(file));
            break;
        case WorldPartKind::Nation:
            ReadPart<CNation>(std::move(file));
            break;
        case WorldPartKind::League:
            ReadPart<CLeague>(std::move(file));
            break;
        case WorldPartKind::Team:
            ReadPart<CTeam>(std::move(file));
            break;
        case WorldPartKind::Cup:
            ReadPart<CCup>(std::move(file));
            break;
    }
    return 0;
}
