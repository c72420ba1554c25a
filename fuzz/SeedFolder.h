#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/BinaryFile.h"
#include "world/World.h"

// What every seed writer shares: the corpus folder it is given, the
// shipped world some of them start from, and the files they write.

// The folder named on the command line, or an empty path after a usage
// line. A writer that starts from the shipped world is given its file
// after the folder (`withWorld`).
inline std::filesystem::path SeedFolder(int argc, char** argv, bool withWorld = false) {
    if (argc != (withWorld ? 3 : 2)) {
        std::fprintf(stderr, "usage: %s <corpus folder>%s\n", argv[0], withWorld ? " <world file>" : "");
        return {};
    }
    return argv[1];
}

inline std::vector<uint8_t> FileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The world file named after the folder, read; null after a message.
inline std::unique_ptr<CWorld> ReadShippedWorld(char** argv) {
    auto world = std::make_unique<CWorld>();
    MemoryFile file(FileBytes(argv[2]));
    if (world->Read(file, 0))
        return world;
    std::fprintf(stderr, "%s: cannot read the world file %s\n", argv[0], argv[2]);
    return nullptr;
}

inline bool WriteSeed(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// The bytes behind a leading byte that tells the fuzz target their form.
inline bool WriteSeed(const std::filesystem::path& file, uint8_t form, const std::vector<uint8_t>& bytes) {
    std::string seed(1, static_cast<char>(form));
    seed.append(bytes.begin(), bytes.end());
    return WriteSeed(file, seed);
}
