#pragma once

#include <string>

#include "app/BlockScrambler.h"
#include "app/StateBlock.h"
#include "platform/WholeFile.h"

// The options file beside the program: one state block, scrambled in
// blocks of 1024 bytes, so its length is always a whole number of blocks.
constexpr const char* kConfigFileName = "Config.dat";
// The longest block in whole blocks of the file; a longer file is damaged.
constexpr uint64_t kLongestConfigFile =
    (kLongestStateBlock + kConfigBlockWords * 4 - 1) / (kConfigBlockWords * 4) * (kConfigBlockWords * 4);

// True when the file holds a whole state block, even in a last block cut
// short. A file longer than the longest is not read: it changes nothing.
// Whatever it holds of the block is taken either way, field by field: a
// file cut short keeps the fields before the cut, and the others stay as
// they were in `block`; a missing file changes nothing. `fault`, when
// given, tells a file that gave no bytes (WholeFile.h) from one that was
// read but held no whole block.
bool ReadConfigFile(const std::string& storedPath, StateBlock& block, WholeFileFault* fault = nullptr);
// Writes beside the old file and replaces it only when all went well.
bool WriteConfigFile(const std::string& storedPath, const StateBlock& block);
