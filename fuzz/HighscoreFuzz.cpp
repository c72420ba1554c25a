#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/Highscore.h"
#include "fuzz/FuzzProgramFolder.h"

namespace {

const std::filesystem::path kHighscoreFile = std::filesystem::path("Save") / "Highscore.dat";

}  // namespace

// The bytes are the highscore file. A file cut short keeps what it held,
// so only a whole one is checked: read tables write back as the part of
// the file that was read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzProgramFolder folder;
    folder.WriteFile(kHighscoreFile, data, size);
    HighscoreTables tables;
    if (!ReadHighscoreFile(kHighscorePath, tables))
        return 0;
    if (!WriteHighscoreFile(kHighscorePath, tables))
        std::abort();
    std::ifstream in(folder / kHighscoreFile, std::ios::binary);
    const std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (written.size() > size || std::memcmp(written.data(), data, written.size()) != 0)
        std::abort();
    return 0;
}
