#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// Why a whole file gave no bytes.
enum class WholeFileFault : uint8_t {
    None,
    NoFile,   // missing, not a plain file, not readable, or a failed read
    TooLong,  // longer than the reader's kind of file can be
};

// A file read into memory at once, for the readers of whole files (pictures,
// a skin's colour file, sounds, the game's files). Nothing but a plain file
// is read: a folder or a pipe in the file's place, a file that cannot be
// opened or a failed read gives no bytes at all (no exception, no wait for a
// writer), so the caller treats it as a missing file. A file longer than
// `maxBytes`, the longest file of the reader's kind, gives no bytes either
// and is never held in memory: a huge or sparse file in a game file's place
// cannot exhaust the memory. `fault`, when given, tells the two apart.
// A plain file opened for reading without waiting for a writer: its
// descriptor, which the caller closes, or -1 when it is missing, cannot be
// opened or is anything but a plain file (a pipe, a folder, a device).
// `size`, when given, gets the file's length.
int OpenPlainFile(const std::filesystem::path& file, uint64_t* size = nullptr);

// Whether a file can be opened for reading, without waiting for a writer
// and without reading from it. A folder or a pipe never counts: a folder is
// no file, and a pipe would hold its reader until a writer comes. A device
// counts when it opens.
bool OpensForReading(const std::filesystem::path& file);

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path& file, uint64_t maxBytes,
                                                  WholeFileFault* fault = nullptr);
