#pragma once

#include <optional>
#include <string>

// The boxes about the world file, painted by the program itself: a missing
// world is looked for among the program folder's world files, one that
// cannot be read is told.

// The browser's caption: the question for the world's place.
constexpr const char* kMissingWorldTitle = "could not find game world, please indicate the location.";
constexpr const char* kWorldExtension = "kwl";

// The world file the player picks in the file browser, as a stored path,
// or nothing when he cancels.
std::optional<std::string> AskForWorldFile();
void TellWorldUnreadable(const std::string& fileName);
// The editor's words for a world it cannot read or write back.
void TellWorldNotLoadedForEditing(const std::string& fileName);
void TellWorldNotSaved(const std::string& fileName);
