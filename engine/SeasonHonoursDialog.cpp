// The season honours shown to the user: where the goal-getter plays, the
// words of the honours, and the dialog the program installs.
#include <utility>
#include <variant>

#include "engine/SeasonHonours.h"
#include "platform/Text.h"
#include "world/Continent.h"
#include "world/DummyPlayer.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

// The dialog installed through SetSeasonHonoursDialog; while it is null, the plain box below shows
// the honours.
SeasonHonoursDialog* g_seasonHonoursDialog = nullptr;

// Resolves the reference at the given level and returns the object only when the resolved variant
// holds a T*, so a level that resolves to some other kind of object gives null.
template <typename T>
T* ResolvedAs(WorldRef ref, RefLevel level) {
    const WorldObject found = g_manager.ResolveRef(ref, level);
    T* const* object = std::get_if<T*>(&found);
    return object ? *object : nullptr;
}

// A null player or team gives an empty name, so the record's text can be built without checking
// each honour first.
std::string HonourName(const CPlayer* p) { return p ? p->GetDisplayName(false) : std::string(); }

std::string HonourName(const CTeam* team) { return team ? team->name : std::string(); }

// A box that only tells the honours.
class PlainHonoursBox : public ModalDialog {
public:
    explicit PlainHonoursBox(ModalRecord record) : record_(std::move(record)) {}
    // Hands out a copy of the record on each call; Accept ignores the answer because the box only
    // tells the honours.
    ModalRecord Describe() const override { return record_; }
    void Accept(const ModalAnswer&) override {}

private:
    ModalRecord record_;
};

class PlainHonoursDialog : public SeasonHonoursDialog {
public:
    void Show(const SeasonHonours& honours) override {
        PlainHonoursBox box(SeasonHonoursRecord(honours));
        CurrentModalRunner().Run(box);
    }
};

SeasonHonoursDialog& CurrentSeasonHonoursDialog() {
    // The fallback is built on first use and is used whenever no dialog is installed.
    static PlainHonoursDialog plain;
    return g_seasonHonoursDialog ? *g_seasonHonoursDialog : plain;
}

}  // namespace

// Placeholders make every player and team non-null from the start; league, nation and continent
// stay null until LocateGoalGetter fills them.
SeasonHonours::SeasonHonours()
    : continentalPlayer(&g_dummyPlayer),
      nationalPlayer(&g_dummyPlayer),
      goalGetter(&g_dummyPlayer),
      cupWinner(&g_noClubTeam),
      champion(&g_noClubTeam) {
    allStars.fill(&g_dummyPlayer);
}

// The placeholder and null never reach the lookup; a player the manager cannot find also gets the
// no-club team. The squad index is only an output of the lookup and is not used.
CTeam* ClubOfPlayer(const CPlayer* player) {
    if (!player || player == &g_dummyPlayer)
        return &g_noClubTeam;
    uint8_t squadIndex = 0;
    const WorldRef ref = g_manager.GetPlayerRef(player, squadIndex);
    return ref == kRefNotFound ? &g_noClubTeam : g_manager.ResolveTeam(ref);
}

void LocateGoalGetter(SeasonHonours& honours) {
    uint8_t squadIndex = 0;
    const WorldRef ref = honours.goalGetter && honours.goalGetter != &g_dummyPlayer
                             ? g_manager.GetPlayerRef(honours.goalGetter, squadIndex)
                             : kRefNotFound;
    // The manager's place is used both when the goal-getter is not found and when his reference
    // does not resolve to a league; nation and continent come from the same reference and can
    // still be null.
    CLeague* league = ref == kRefNotFound ? nullptr : ResolvedAs<CLeague>(ref, RefLevel::kLeague);
    if (!league) {
        honours.league = g_manager.league;
        honours.nation = g_manager.nation;
        honours.continent = g_manager.continent;
        return;
    }
    honours.league = league;
    honours.nation = ResolvedAs<CNation>(ref, RefLevel::kNation);
    honours.continent = ResolvedAs<CContinent>(ref, RefLevel::kContinent);
}

std::string SeasonHonoursTitle() {
    // The season ends in the game date's year, so a year of 10 gives "9/10".
    return Format("honoring for the season %d/%d", g_gameDate.Year() - 1, g_gameDate.Year());
}

ModalRecord SeasonHonoursRecord(const SeasonHonours& h) {
    ModalRecord r;
    r.kind = "season honours";
    r.title = SeasonHonoursTitle();
    const std::string nation = h.nation ? NationName(h.nation->nationNumber) : std::string();
    std::string allStars;
    // Position codes are two characters per position, so position 1 reads characters 2 and 3; only
    // the first entry has no comma before it.
    for (size_t position = 0; position < h.allStars.size(); ++position)
        allStars += std::string(position == 0 ? "" : ", ") + std::string(g_positionCodes + 2 * position, 2) + " " +
                    HonourName(h.allStars[position]);
    // The goal count is the goal-getter's league goals, the placeholder's own count included.
    r.text = "player of the year " + nation + ": " + HonourName(h.nationalPlayer) + "\n" +
             "player of the year " + (h.continent ? h.continent->name : std::string()) + ": " +
             HonourName(h.continentalPlayer) + "\n" +
             "goal-getter " + (h.league ? h.league->name : std::string()) + ": " + HonourName(h.goalGetter) + ", " +
             Format("%d goals", h.goalGetter ? h.goalGetter->leagueGoals : 0) + "\n" +
             "allstar-team: " + allStars + "\n" +
             "champion " + nation + ": " + HonourName(h.champion) + "\n" +
             "cup-winner: " + HonourName(h.cupWinner);
    return r;
}

void ShowSeasonHonours(const SeasonHonours& honours) { CurrentSeasonHonoursDialog().Show(honours); }

// Returning the previous dialog lets a caller put it back later.
SeasonHonoursDialog* SetSeasonHonoursDialog(SeasonHonoursDialog* dialog) {
    SeasonHonoursDialog* previous = g_seasonHonoursDialog;
    g_seasonHonoursDialog = dialog;
    return previous;
}
