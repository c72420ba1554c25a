#pragma once

#include <optional>
#include <string>

// The boxes about the world file: a missing world is looked for anywhere on
// the disk in the program's file browser; one that cannot be read is told
// in the painted box, at start-up in the system's plain one (the painted one
// where the desktop has none).

// The browser's caption: the question for the world's place.
constexpr const char* kMissingWorldTitle = "could not find game world, please indicate the location.";
constexpr const char* kWorldExtension = "kwl";

// The world file the player picks in the file browser, as a stored path
// (Path.h), or nothing when he cancels.
std::optional<std::string> AskForWorldFile();
void TellWorldUnreadable(const std::string& fileName);
void TellWorldUnreadableAtStartUp(const std::string& fileName);
// The editor's words for a world it cannot read or write back.
void TellWorldNotLoadedForEditing(const std::string& fileName);
void TellWorldNotSaved(const std::string& fileName);
