#pragma once

#include <filesystem>
#include <string>

// Paths as the game stores them: code page 1252, backslashes, any case,
// relative to the program folder ("Save\auto.ksv", "Bitmaps\Original\"),
// or from the root of the disk when they begin with a separator
// ("\home\anna\Music\", "/home/anna/Music/"). ResolvePath maps them onto
// the file system: "\" becomes "/", each existing component is found without
// regard to case, the rest is kept as given.
std::filesystem::path ResolvePath(const std::string& storedPath);
// The name of a file or folder on the disk as the game stores and shows it:
// a UTF-8 name in code page 1252, and a name that is not UTF-8 (as a system
// that writes its names in Latin-1 or code page 1252 leaves them) byte for
// byte. ResolvePath finds an entry by this name.
std::string StoredName(const std::string& diskName);
// The stored path of a place on the disk: relative to the program folder
// when it lies inside it, else from the root; a folder's ends with "\".
std::string ToStoredPath(const std::filesystem::path& path, bool folder);

// Whether a name the user typed names a file of its own inside the folder
// it is meant for: not empty, no path separator, no drive's colon, no
// character that no file name may hold, and not dots or blanks alone
// (".", "..", " "), which name a folder or a file no one can tell.
bool IsPlainFileName(const std::string& name);

// The folder of the running program; tests and tools may set another one.
const std::filesystem::path& ProgramFolder();
void SetProgramFolder(const std::filesystem::path& folder);
// Back to the running program's own folder.
void ResetProgramFolder();

// Full path of the running program file.
std::filesystem::path GetModulePath();
