#pragma once

class CContinent;
class CCup;
class CLeague;
class CNation;
class CTeam;
class CWorld;

// The editors' export and import of world parts (editor/WorldPartFiles.h):
// the file browser in the folder "Export\" (made when missing) under the
// kind's caption, then the file. An export proposes the part's name (a
// nation's from the nation-name table) and is true once the file is
// written; a file that cannot be written is told, and an older file of its
// name stays whole. An import is true once the part stands in its place;
// cancel changes nothing. A file that cannot be read, is cut, holds more or
// holds another kind is refused with a message and leaves the world as it
// was; so does a list that is full.
bool ExportContinent(const CContinent& continent);
bool ImportContinent(CWorld& world);
bool ExportNation(const CNation& nation);
bool ImportNation(CContinent& continent);
bool ExportLeague(const CLeague& league);
bool ImportLeague(CNation& nation);
bool ExportTeam(const CTeam& team);
bool ImportTeam(CLeague& league);
bool ExportCup(const CCup& cup);
bool ImportCup(CContinent& continent);
