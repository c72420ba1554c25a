#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/SaveGameFile.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzProgramFolder.h"
#include "platform/BinaryFile.h"
#include "squad/Training.h"
#include "squad/WeekPlanNames.h"
#include "world/World.h"

namespace {

const std::filesystem::path kSaveFile = std::filesystem::path("Save") / "Fuzz.ksv";
constexpr const char* kSavePath = "Save\\Fuzz.ksv";

// The low bit of the first byte says what the rest is: 1 the file as it is
// stored, read through the save-file reader into `stream`; 0 the stream
// after unscrambling, which reaches the game readers without the block
// padding and is read in place.
std::unique_ptr<BinaryFile> StreamOf(const FuzzProgramFolder& folder, const uint8_t* data, size_t size) {
    if (!(data[0] & 1))
        return std::make_unique<InputFile>(data + 1, size - 1);
    folder.WriteFile(kSaveFile, data + 1, size - 1);
    std::vector<uint8_t> stream;
    if (!ReadSaveFile(kSavePath, stream, {}))
        return nullptr;
    return std::make_unique<MemoryFile>(std::move(stream));
}

}  // namespace

// A read game writes back. A manager read whole takes over the free week
// plans and their names: they go back to the program's start after each
// input so that no input sees another's.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzProgramFolder folder;
    if (size == 0)
        return 0;
    const std::unique_ptr<BinaryFile> file = StreamOf(folder, data, size);
    if (!file)
        return 0;
    LoadedGame game;
    if (ReadGameStream(*file, game, {})) {
        WrittenBack out;
        if (!WriteGameStream(out, *game.world, *game.manager, game.state, {}))
            std::abort();
    }
    ResetFreeWeekPlans();
    ResetWeekPlanNames();
    return 0;
}
