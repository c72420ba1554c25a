#pragma once

#include <filesystem>
#include <string>

// Paths as the game stores them: code page 1252, backslashes, any case,
// relative to the program folder ("Save\auto.ksv", "Bitmaps\Original\"),
// or from the root of the disk when they begin with a separator
// ("\home\anna\Music\", "/home/anna/Music/"). ResolvePath maps them onto
// the file system: "\" becomes "/", each existing component is found without
// regard to case (its very own name first), the rest is kept as given.
std::filesystem::path ResolvePath(const std::string& storedPath);
// The name of a file or folder on the disk as the game stores and shows it,
// in code page 1252: each character of a UTF-8 name that the code page
// has as itself, and every other byte as "%" and two hexadecimal digits
// (a byte that is no UTF-8, as a system writing Latin-1 leaves it, each
// byte of a character the code page lacks, a backslash, a control
// character, and a "%" that would read as such an escape). Each name on
// the disk has a stored name of its own, without a path separator, and
// ResolvePath finds that very entry by it.
std::string StoredName(const std::string& diskName);
// The name on the disk that a stored name stands for, the inverse of
// StoredName; a name the player typed becomes UTF-8.
std::string DiskName(const std::string& storedName);
// The stored path of a place on the disk: relative to the program folder
// when it lies inside it, else from the root; a folder's ends with "\".
std::string ToStoredPath(const std::filesystem::path& path, bool folder);
// Whether anything at all stands under a stored path, a link to nothing
// too: a file that is there but cannot be read is no missing file.
bool EntryStands(const std::string& storedPath);

// Whether a name the user typed names a file of its own inside the folder
// it is meant for: not empty, no path separator, no drive's colon, no
// character that no file name may hold, and not dots or blanks alone
// (".", "..", " "), which name a folder or a file no one can tell; and the
// same of the name it writes, its escapes decoded ("%2E%2E" is ".."), where
// only a backslash may stand: it is stored as its escape again.
bool IsPlainFileName(const std::string& name);

// The folder of the running program; tests and tools may set another one.
// It is the program file's own folder, not the folder it was started from:
// a desktop launcher starts programs in the home folder.
const std::filesystem::path& ProgramFolder();
void SetProgramFolder(const std::filesystem::path& folder);
// Back to the running program's own folder.
void ResetProgramFolder();

// Full path of the running program file.
std::filesystem::path GetModulePath();
