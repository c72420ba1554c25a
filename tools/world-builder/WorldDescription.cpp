/*
 * Reads a world description text file into a WorldDescription, one keyword line at a time. A table
 * maps each keyword to its handler. Nations and leagues, and the cups that belong to them, are
 * attached to the most recent continent and nation, so the file's order defines the nesting. Each
 * handler checks ranges and returns false with message_ set, and reading stops at the first
 * failure. Cups, continents, nations and leagues keep their line number so later errors can point
 * back into the file. After the last line, CheckComplete enforces the rules that need the whole
 * world.
 */
#include "tools/world-builder/WorldDescription.h"

#include <cstdlib>
#include <functional>
#include <set>

#include "tools/world-builder/DescriptionLines.h"
#include "world/Vocabulary.h"

namespace fs = std::filesystem;

namespace {

// The nation tables' last entry stands for "miscellaneous", no country.
constexpr int kMiscellaneousNation = kNationCount - 1;
constexpr int kMaxCount = 255;
constexpr int kMaxPlaces = 255;
constexpr int kMaxRounds = 15;
constexpr int kMaxLevel = 15;
constexpr int kSeasonsOfPoints = 3;
constexpr int kAreaEdges = 4;  // left, top, right, bottom
// The largest coordinate a league area edge may take on the nation map.
constexpr int kMaxAreaEdge = 249;

// A region whose edges come in their order, each pair apart.
bool IsArea(const std::vector<int>& edges) {
    // Requires exactly four edges, with left strictly below right and top strictly below bottom.
    // For example, 10,20,60,90 passes, while 60,20,10,90 fails.
    return edges.size() == kAreaEdges && edges[0] < edges[2] && edges[1] < edges[3];
}

// Season point and club-count lists may hold up to three values, one per finished season, and may
// also be empty.
bool AtMostSeasons(const std::vector<int>& values) { return values.size() <= kSeasonsOfPoints; }

// Reads one description: the keywords say which part of the world a line
// describes; nations and leagues belong to the continent and nation above.
class DescriptionReader {
public:
    DescriptionReader(WorldDescription& world, std::string* error) : world_(world), error_(error) {}

    // The file path is stored before opening, because the words keyword resolves its word file
    // relative to this file's directory.
    bool Read(const fs::path& file) {
        world_.file = file;
        if (!file_.Open(file, error_))
            return false;
        // Each line goes to Handle. A false result stops reading, and the handler's message_ is
        // passed on with error_.
        if (!file_.ReadAll([this](DescriptionLine& line) { return Handle(line); }, message_, error_))
            return false;
        // Rules that span several lines can only be checked once the whole file has been read.
        return CheckComplete();
    }

private:
    // Returning false lets handlers write "return Say(...)" to set the message and fail in one
    // step.
    bool Say(const std::string& message) {
        message_ = message;
        return false;
    }

    // The keyword picks the handler. Only these keywords are accepted anywhere in the file.
    bool Handle(DescriptionLine& line) {
        const std::map<std::string, std::function<bool(DescriptionLine&)>> handlers = {
            {"seed", [this](DescriptionLine& l) { return Seed(l); }},
            {"start-year", [this](DescriptionLine& l) { return StartYear(l); }},
            {"federation", [this](DescriptionLine& l) { return Federation(l); }},
            {"words", [this](DescriptionLine& l) { return Words(l); }},
            {"level", [this](DescriptionLine& l) { return Level(l); }},
            {"pools", [this](DescriptionLine& l) { return Pools(l); }},
            {"sponsor", [this](DescriptionLine& l) { return Sponsor(l); }},
            {"world-cup", [this](DescriptionLine& l) { return Cup(l, world_.worldCup); }},
            {"olympia", [this](DescriptionLine& l) { return Cup(l, world_.olympia); }},
            {"continent", [this](DescriptionLine& l) { return Continent(l); }},
            {"main-club-cup", [this](DescriptionLine& l) { return ContinentCup(l, &ContinentPlan::mainClubCup); }},
            {"super-cup", [this](DescriptionLine& l) { return ContinentCup(l, &ContinentPlan::superCup); }},
            {"championship", [this](DescriptionLine& l) { return ContinentCup(l, &ContinentPlan::championship); }},
            {"club-cup", [this](DescriptionLine& l) { return FurtherClubCup(l); }},
            {"nation", [this](DescriptionLine& l) { return Nation(l); }},
            {"league", [this](DescriptionLine& l) { return League(l); }},
            {"national-cup", [this](DescriptionLine& l) { return NationCup(l, false); }},
            {"national-super-cup", [this](DescriptionLine& l) { return NationCup(l, true); }},
        };
        const auto it = handlers.find(line.Keyword());
        if (it == handlers.end())
            return Say("unknown keyword '" + line.Keyword() + "'");
        return it->second(line);
    }

    bool Seed(DescriptionLine& line) {
        std::string word;
        // The nine-digit limit keeps the value below 1,000,000,000, which fits in uint32_t, so
        // stoul cannot overflow here.
        if (!line.TakeWord(word) || word.find_first_not_of("0123456789") != std::string::npos || word.size() > 9)
            return Say("seed needs a whole number of up to nine digits");
        world_.seed = static_cast<uint32_t>(std::stoul(word));
        return true;
    }

    bool StartYear(DescriptionLine& line) {
        std::string word;
        if (!line.TakeWord(word) || word.size() != 4 || word.find_first_not_of("0123456789") != std::string::npos)
            return Say("start-year needs a year of four digits");
        // The four digits are checked first, then the year range. For example, "0999" passes the
        // digit test but fails the range.
        world_.startYear = std::stoi(word);
        if (world_.startYear < 1950 || world_.startYear > 2150)
            return Say("start-year must lie in 1950 to 2150");
        return true;
    }

    bool Federation(DescriptionLine& line) {
        if (!line.TakeWord(world_.federation))
            return Say("federation needs its shorthand");
        return true;
    }

    bool Words(DescriptionLine& line) {
        std::string name;
        if (!line.TakeWord(name))
            return Say("words needs the name of the word file");
        // The word file's name is taken relative to the description file's directory.
        return ReadWordFile(world_.file.parent_path() / name);
    }

    // Reads the named word file. Each line's keyword names one of six lists, and its words are
    // appended to that list. Keywords may repeat, and each repeat adds more words.
    bool ReadWordFile(const fs::path& file) {
        DescriptionFile words;
        if (!words.Open(file, &message_))
            return false;
        const std::map<std::string, std::vector<std::string>*> lists = {
            {"town-start", &world_.words.townStarts}, {"town-end", &world_.words.townEnds},
            {"club-prefix", &world_.words.clubPrefixes}, {"arena-word", &world_.words.arenaWords},
            {"fans-word", &world_.words.fansWords},      {"firm-kind", &world_.words.firmKinds},
        };
        DescriptionLine line;
        std::string error;
        // Next signals the end of the file and a read error in the same way, so error is checked
        // after the loop.
        while (words.Next(line, &error)) {
            const auto it = lists.find(line.Keyword());
            if (it == lists.end())
                return Say(words.Where("unknown word list '" + line.Keyword() + "'"));
            for (std::string word; line.TakeWord(word);)
                it->second->push_back(word);
            if (!line.CheckAllTaken(&message_))
                return Say(words.Where(message_));
        }
        if (!error.empty())
            return Say(error);
        // All six lists must end up non-empty. The first empty one, in map key order, is reported.
        for (const auto& [name, list] : lists)
            if (list->empty())
                return Say(words.Where("the word list '" + name + "' is missing"));
        return true;
    }

    bool Level(DescriptionLine& line) {
        std::string word;
        int number = 0;
        // atoi gives 0 for a non-number, which the lower bound of 1 rejects.
        if (!line.TakeWord(word) || (number = std::atoi(word.c_str())) < 1 || number > kMaxLevel)
            return Say("level needs its number, 1 to " + std::to_string(kMaxLevel));
        // operator[] creates the level on first use. A level described again is rewritten in place
        // by the values taken below.
        LevelPlan& l = world_.levels[number];
        // The chain stops at the first failing value, so its message is the one reported.
        return line.TakeFloat("strength", 1, 10, l.strength, &message_) &&
               line.TakeInt("spread", 0, 9, l.strengthSpread, &message_) &&
               line.TakeFloat("talent", 0, 3, l.talent, &message_) &&
               line.TakeFloat("talent-spread", 0, 3, l.talentSpread, &message_) &&
               line.TakeInt("places", 0, 30000, l.arenaPlaces, &message_) &&
               line.TakeInt("capital", -1000000, 1000000, l.capital, &message_) &&
               line.TakeInt("fans", 1, 6, l.fans, &message_) &&
               line.TakeInt("score-board", 0, 4, l.scoreBoard, &message_) &&
               line.TakeInt("staff", 1, 10, l.staff, &message_);
    }

    bool Pools(DescriptionLine& line) {
        PoolPlan& p = world_.pools;
        return line.TakeInt("referees", 0, kMaxCount, p.referees, &message_) &&
               line.TakeInt("sponsors", 0, kMaxCount, p.localSponsors, &message_) &&
               line.TakeInt("coaches", 0, kMaxCount, p.coaches, &message_) &&
               line.TakeInt("managers", 0, kMaxCount, p.managers, &message_) &&
               line.TakeInt("keeper-coaches", 0, kMaxCount, p.keeperCoaches, &message_);
    }

    bool Sponsor(DescriptionLine& line) {
        SponsorPlan s;
        if (!line.TakeWord(s.name))
            return Say("sponsor needs its name");
        line.TakeText("logo", s.logo);
        if (!line.TakeInt("level", 0, 7, s.level, &message_))
            return false;
        world_.sponsors.push_back(s);
        return true;
    }

    bool Cup(DescriptionLine& line, CupPlan& cup) {
        // Resetting the plan means a cup described twice keeps only its last description.
        cup = CupPlan();
        // The line is stored so BuildWorld can point a failed structure check back to this line.
        cup.line = file_.LineNumber();
        if (!line.TakeWord(cup.name))
            return Say(line.Keyword() + " needs its name");
        cup.extraPlace = line.TakeFlag("extra");
        std::vector<int> groupRound;
        // Rounds are taken before Slots runs, because each slot's entry round is bounded by
        // cup.rounds.
        if (!line.TakeInt("rounds", 1, kMaxRounds, cup.rounds, &message_) ||
            !line.TakeInt("legs", 1, 7, cup.legs, &message_) ||
            !line.TakeInt("group-round", 0, kMaxRounds, cup.groupRound, &message_) ||
            !line.TakeInt("groups", 1, 32, cup.groups, &message_) ||
            !line.TakeInt("per-group", 2, 16, cup.teamsPerGroup, &message_) ||
            !line.TakeInt("group-legs", 1, 7, cup.groupLegs, &message_) ||
            !line.TakeInt("sheet", 12, 14, cup.sheetSize, &message_) ||
            !line.TakeIntList("round-points", 0, 255, cup.roundPoints, &message_) ||
            !line.TakeIntList("second-stage", 1, 16, cup.secondStage, &message_) || !Slots(line, cup))
            return false;
        // A second stage is optional, but when it is given it needs exactly three numbers.
        if (!cup.secondStage.empty() && cup.secondStage.size() != 3)
            return Say("second-stage needs three numbers: going on, groups, teams per group");
        return true;
    }

    // places=8,8@2,4: the places of each slot, @ the round they enter.
    bool Slots(DescriptionLine& line, CupPlan& cup) {
        // Splits places= at commas. Each slot is rewritten as a small "slot places=N round=R" line
        // so the usual range checks apply to it.
        std::string text;
        if (!line.TakeText("places", text))
            return Say(line.Keyword() + " needs places=");
        size_t start = 0;
        while (true) {
            const size_t comma = text.find(',', start);
            // When no comma is left, comma is npos and substr takes the rest of the text.
            const std::string slot = text.substr(start, comma - start);
            const size_t at = slot.find('@');
            SlotPlan s;
            DescriptionLine parts;
            // For "8@2" the form is "slot places=8 round=2". Without "@", no round is given, and
            // the slot enters at round 1 by default.
            const std::string form = "slot places=" + slot.substr(0, at) +
                                     (at == std::string::npos ? "" : " round=" + slot.substr(at + 1));
            if (!parts.Parse(form, &message_) || !parts.TakeInt("places", 0, kMaxPlaces, s.places, &message_) ||
                !parts.TakeInt("round", 1, cup.rounds, s.entryRound, &message_))
                return Say("places: " + message_ + " (" + slot + ")");
            cup.slots.push_back(s);
            // The last slot ends the loop. Given "8,8@2,4", this pushes three slots with places 8,
            // 8 and 4, entering at rounds 1, 2 and 1.
            if (comma == std::string::npos)
                return true;
            start = comma + 1;
        }
    }

    bool Continent(DescriptionLine& line) {
        ContinentPlan c;
        // Continents need short= as well as a name. Every later nation and continental cup
        // attaches to the last continent read.
        c.line = file_.LineNumber();
        if (!line.TakeWord(c.name))
            return Say("continent needs its name");
        if (!line.TakeText("short", c.shortName))
            return Say("continent needs short=");
        world_.continents.push_back(c);
        return true;
    }

    // Returns the last continent read, or sets the error and returns null when no continent has
    // come yet.
    ContinentPlan* CurrentContinent() {
        if (world_.continents.empty()) {
            Say("a continent must come first");
            return nullptr;
        }
        return &world_.continents.back();
    }

    bool ContinentCup(DescriptionLine& line, CupPlan ContinentPlan::*cup) {
        ContinentPlan* c = CurrentContinent();
        // The member pointer picks which of the continent's three fixed cups this line describes.
        return c && Cup(line, c->*cup);
    }

    bool FurtherClubCup(DescriptionLine& line) {
        ContinentPlan* c = CurrentContinent();
        if (!c)
            return false;
        // Each club-cup line appends a new further cup, keeping the order of the lines.
        c->clubCups.emplace_back();
        return Cup(line, c->clubCups.back());
    }

    bool Nation(DescriptionLine& line) {
        ContinentPlan* c = CurrentContinent();
        if (!c)
            return false;
        NationPlan n;
        n.line = file_.LineNumber();
        std::string number, name;
        if (!line.TakeWord(number) || !line.TakeWord(name))
            return Say("nation needs its number and its name from the nation table");
        n.number = std::atoi(number.c_str());
        // The digit test catches text that atoi would read partly, such as "12x". The bound
        // rejects numbers past the nation table.
        if (number.find_first_not_of("0123456789") != std::string::npos || n.number >= kNationCount)
            return Say("no nation has the number " + number);
        // The table's last entry is not a country, so it cannot be described as one.
        if (n.number == kMiscellaneousNation)
            return Say("nation " + number + " is no country");
        // The given name must match the table's name exactly, which guards against a mistyped
        // number.
        if (NationName(n.number) != name)
            return Say("nation " + number + " is \"" + NationName(n.number) + "\", not \"" + name + "\"");
        // The set spans every continent, so a nation can appear only once in the whole world.
        if (!nationNumbers_.insert(n.number).second)
            return Say("nation " + number + " is described twice");
        if (!line.TakeIntList("points", 0, 65535, n.seasonPoints, &message_) ||
            !line.TakeIntList("club-counts", 0, 255, n.clubCounts, &message_))
            return false;
        // Both lists hold at most the three finished seasons.
        if (!AtMostSeasons(n.seasonPoints) || !AtMostSeasons(n.clubCounts))
            return Say("points and club-counts hold the three finished seasons");
        c->nations.push_back(n);
        return true;
    }

    NationPlan* CurrentNation() {
        ContinentPlan* c = CurrentContinent();
        if (!c)
            return nullptr;
        if (c->nations.empty()) {
            Say("a nation must come first");
            return nullptr;
        }
        return &c->nations.back();
    }

    // Adds a league to the last nation read. The level it names must be described earlier in the
    // file.
    bool League(DescriptionLine& line) {
        NationPlan* n = CurrentNation();
        if (!n)
            return false;
        LeaguePlan l;
        l.line = file_.LineNumber();
        if (!line.TakeWord(l.name))
            return Say("league needs its name");
        l.professional = line.TakeFlag("pro");
        l.passive = line.TakeFlag("passive");
        l.championshipPlayoffGroup = line.TakeFlag("playoff-group");
        // The chain stops at the first failing value, so its message is the one reported.
        if (!line.TakeInt("division", 1, 15, l.division, &message_) ||
            !line.TakeInt("clubs", 2, kMaxCount, l.clubs, &message_) ||
            !line.TakeInt("level", 1, kMaxLevel, l.level, &message_) ||
            !line.TakeInt("stored-clubs", 0, kMaxCount, l.storedClubs, &message_) ||
            !line.TakeInt("relegated", 0, kMaxCount, l.relegated, &message_) ||
            !line.TakeInt("rounds", 1, 8, l.rounds, &message_) ||
            !line.TakeInt("sheet", 12, 14, l.playersPerMatch, &message_) ||
            !line.TakeInt("training", 3, 15, l.trainingUnits, &message_) ||
            !line.TakeInt("championship-playoff", 0, kMaxCount, l.championshipPlayoff, &message_) ||
            !line.TakeInt("relegation-playoff", 0, kMaxCount, l.relegationPlayoff, &message_) ||
            !line.TakeInt("playoff-matches", 1, 7, l.playoffMatches, &message_) ||
            !line.TakeIntList("area", 0, kMaxAreaEdge, l.area, &message_))
            return false;
        if (!l.area.empty() && !IsArea(l.area))
            return Say("area needs left,top,right,bottom, left below right and top below bottom");
        // The taken range begins at 2, so 0 can only be the LeaguePlan default.
        if (l.clubs == 0)
            return Say("league needs clubs=");
        // Relegation needs fewer places than clubs, and both play-offs together may fill at most
        // all the clubs. For example, 18 clubs allow 10 plus 8, but not 10 plus 9.
        if (l.relegated >= l.clubs || l.championshipPlayoff + l.relegationPlayoff > l.clubs)
            return Say("the league has fewer clubs than its places for relegation and play-offs");
        // A play-off of one club is rejected, while 0 means there is no play-off.
        if (l.championshipPlayoff == 1 || l.relegationPlayoff == 1)
            return Say("a play-off needs two clubs or more");
        // Without level=, the division doubles as the level. For example, division 2 draws its
        // clubs from level 2.
        if (l.level == 0)
            l.level = l.division;
        // Looking the level up at this point is what requires level lines to come before the
        // leagues that use them.
        if (!world_.levels.count(l.level))
            return Say("no level " + std::to_string(l.level) + " is described above");
        n->leagues.push_back(l);
        return true;
    }

    // Describes the last nation's national cup or national super cup, and marks that the nation
    // has it.
    bool NationCup(DescriptionLine& line, bool super) {
        NationPlan* n = CurrentNation();
        if (!n)
            return false;
        (super ? n->hasNationalSuperCup : n->hasNationalCup) = true;
        return Cup(line, super ? n->nationalSuperCup : n->nationalCup);
    }

    bool CheckComplete() {
        if (world_.continents.empty()) {
            *error_ = file_.WhereAt(file_.LineNumber(), "the world has no continent");
            return false;
        }
        for (const ContinentPlan& c : world_.continents)
            for (const NationPlan& n : c.nations) {
                // Every nation needs at least one league, passive or not.
                if (n.leagues.empty()) {
                    *error_ = file_.WhereAt(n.line, "the nation has no league");
                    return false;
                }
                // A nation with any non-passive league must describe both national cups, and the
                // error points at the nation's line.
                if (n.IsActive() && !(n.hasNationalCup && n.hasNationalSuperCup)) {
                    *error_ = file_.WhereAt(n.line, "an active nation needs a national-cup and a national-super-cup");
                    return false;
                }
            }
        return true;
    }

    WorldDescription& world_;
    std::string* error_;
    std::string message_;
    DescriptionFile file_;
    std::set<int> nationNumbers_;
};

}  // namespace

// A nation counts as active when at least one of its leagues is not passive. A nation without
// leagues is not active.
bool NationPlan::IsActive() const {
    for (const LeaguePlan& l : leagues)
        if (!l.passive)
            return true;
    return false;
}

bool LoadWorldDescription(const fs::path& file, WorldDescription* world, std::string* error) {
    *world = WorldDescription();
    // Clearing both first means leftovers from an earlier read cannot mix into this result.
    error->clear();
    return DescriptionReader(*world, error).Read(file);
}
