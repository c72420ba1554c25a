#pragma once

#include <string>

#include "platform/BinaryFile.h"
#include "world/HighscoreList.h"

// Where the program keeps the highscore list, read at start.
constexpr const char* kHighscorePath = "Save\\Highscore.dat";

// The file holds the twenty strings (name, club of each entry), then the
// four number tables, unscrambled. A file that is missing or longer than the
// longest list gives false and leaves `tables` as it was; one that ends early
// gives false, and what was read up to its end stays in `tables`, each value
// whole or not at all.
constexpr uint64_t kLongestHighscoreFile =
    kHighscoreEntries * (2 * (1 + kLongestStoredString) + sizeof(uint8_t) + 2 * sizeof(uint16_t) + sizeof(uint8_t));
bool ReadHighscoreFile(const std::string& storedPath, HighscoreTables& tables);
// Writes beside the old file (making the folder when needed) and replaces
// it only when all went well.
bool WriteHighscoreFile(const std::string& storedPath, const HighscoreTables& tables);
