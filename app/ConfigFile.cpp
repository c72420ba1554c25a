/*
 * Reads and writes the options file as one state block. Reading loads at most kLongestConfigFile
 * bytes, unscrambles them with UnscrambleHeld so a cut last block still yields its held words, and
 * parses the result. Writing serialises into memory and hands the bytes to WriteScrambledFile.
 */
#include "app/ConfigFile.h"

#include <optional>
#include <vector>

#include "app/BlockScrambler.h"
#include "platform/BinaryFile.h"
#include "platform/Path.h"
#include "platform/WholeFile.h"

bool ReadConfigFile(const std::string& storedPath, StateBlock& block, WholeFileFault* fault) {
    std::optional<std::vector<uint8_t>> stored = ReadWholeFile(ResolvePath(storedPath), kLongestConfigFile, fault);
    if (!stored)
        return false;
    MemoryFile plain(UnscrambleHeld(std::move(*stored), kConfigBlockWords));
    return ReadStateBlock(plain, block);
}

bool WriteConfigFile(const std::string& storedPath, const StateBlock& block) {
    MemoryFile plain;
    if (!WriteStateBlock(plain, block))
        return false;
    return WriteScrambledFile(storedPath, plain.Bytes(), kConfigBlockWords);
}
