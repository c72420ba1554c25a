// A nation's season end: the leagues close their season, clubs move up and
// down between the divisions, the lowest division's last clubs leave the
// leagues, the play-offs go and the champion is credited; then the people
// turn over (NationSeasonTurnover.cpp).
//
// Between an upper division and the next lower one with leagues, every
// upper league sends down its last `relegated places` clubs and every
// lower league sends up its first `direct` clubs; the remaining places
// go to the winners of the pair's promotion play-off, placed before the
// direct risers. A play-off club of the upper division that wins stays up,
// in the upper league nearest to him with room, one that loses goes down; a lower club that wins goes up,
// one that loses is placed again among the lower leagues with the clubs
// coming down, and takes the blow of a relegation as they do.
// When the play-off cannot name all its winners (it did not finish, or
// there was none), the best-placed lower clubs not yet going up take the
// places left, table place by table place over the lower leagues. So
// every league keeps its size and every club stays in exactly one league.
// A club that moves takes the slot of a club that left its new league,
// nearest to it on the map first.
#include <algorithm>
#include <map>

#include "engine/NationDivisions.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"

namespace {

constexpr int kPaddingLevel = 100, kPaddingSpread = 50;
constexpr int kPromotedPaddingLevel = 100, kPromotedPaddingSpread = 60;
constexpr int kNewcomerLevel = 70, kNewcomerSpread = 50;

// A promoted club takes the best placed of the slots its new league's
// leavers freed, a relegated club the worst placed: the clubs going down,
// best placed first, fill the lower league's freed places from the bottom.
enum class FreedSlot { kBestPlaced, kWorstPlaced };

// The 0-based table place of a club slot; past the table when it has none.
size_t TablePlace(const CLeague& league, size_t slot) {
    const auto at = std::find(league.tableOrder.begin(), league.tableOrder.end(), static_cast<uint8_t>(slot + 1));
    return static_cast<size_t>(at - league.tableOrder.begin());
}

// The clubs of one move between divisions, taken out of their leagues (or
// the extra teams) before any is put into its new one.
class ClubMove {
public:
    explicit ClubMove(CNation& nation) : nation_(nation) {}

    // Takes the club out of its league, leaving its slot free, or out of
    // the extra teams.
    std::unique_ptr<CTeam> TakeOut(CTeam* club) {
        for (const auto& league : nation_.leagues)
            for (size_t slot = 0; slot < league->clubs.size(); ++slot)
                if (league->clubs[slot].get() == club) {
                    freedSlots_[league.get()].push_back(slot);
                    return std::move(league->clubs[slot]);
                }
        auto& extras = nation_.extraTeams;
        const auto found = std::find_if(extras.begin(), extras.end(), [club](const auto& t) { return t.get() == club; });
        if (found == extras.end())
            return nullptr;
        auto taken = std::move(*found);
        extras.erase(found);
        return taken;
    }

    // Into the nearest of the leagues that still has room, in a slot its
    // leavers freed, else at the end of its table.
    void PutIn(std::unique_ptr<CTeam> club, const std::vector<CLeague*>& leagues, std::map<CLeague*, int>& room,
               FreedSlot which) {
        CLeague* target = nullptr;
        int best = 0;
        for (CLeague* league : leagues) {
            if (room[league] <= 0)
                continue;
            const int distance = AreaDistance(*league, *club);
            if (!target || distance < best) {
                target = league;
                best = distance;
            }
        }
        // With no room left anywhere (lower tables too short to send up as
        // many clubs as come down), the first league takes him.
        if (!target)
            target = leagues.front();
        --room[target];
        std::vector<size_t>& free = freedSlots_[target];
        if (!free.empty()) {
            const auto byPlace = [target](size_t a, size_t b) {
                return TablePlace(*target, a) < TablePlace(*target, b);
            };
            const auto taken = which == FreedSlot::kBestPlaced ? std::min_element(free.begin(), free.end(), byPlace)
                                                               : std::max_element(free.begin(), free.end(), byPlace);
            target->clubs[*taken] = std::move(club);
            free.erase(taken);
            return;
        }
        target->clubs.push_back(std::move(club));
        target->tableOrder.push_back(static_cast<uint8_t>(target->clubs.size()));
    }

    // Slots nobody took are closed up, the table numbers following.
    void CloseFreeSlots() {
        for (auto& [league, slots] : freedSlots_) {
            std::sort(slots.rbegin(), slots.rend());
            for (size_t slot : slots) {
                league->clubs.erase(league->clubs.begin() + static_cast<std::ptrdiff_t>(slot));
                std::erase(league->tableOrder, static_cast<uint8_t>(slot + 1));
                for (uint8_t& entry : league->tableOrder)
                    if (entry > slot + 1)
                        --entry;
            }
            slots.clear();
        }
    }

private:
    CNation& nation_;
    std::map<CLeague*, std::vector<size_t>> freedSlots_;
};

// The pair's play-off: the first of the nation's play-off cups whose
// field reaches down to the lower division.
const CCup* FindPairPlayoff(const CNation& nation, const DivisionPair& pair) {
    const size_t first = CNation::kFixedCupCount + (nation.HasParallelTopLeagues() ? 1 : 0);
    for (size_t i = first; i < nation.cups.size(); ++i) {
        const auto& divisions = nation.cups[i]->participantNations;
        // A further cup that never drew its field has no division bytes to compare.
        if (!divisions.empty() && *std::max_element(divisions.begin(), divisions.end()) == pair.lower)
            return nation.cups[i].get();
    }
    return nullptr;
}

bool Contains(const std::vector<CTeam*>& clubs, const CTeam* club) {
    return std::find(clubs.begin(), clubs.end(), club) != clubs.end();
}

CLeague* LeagueOf(const std::vector<CLeague*>& leagues, const CTeam* club) {
    int number = 0;
    for (CLeague* league : leagues)
        if (league->FindTeam(club, number))
            return league;
    return nullptr;
}

// The play-off's entrants with the league places they came from. A club
// made up for a short table's place stands for that place: the room it
// leaves is its league's. An upper one that won stays up for his place, so
// that no club made up now comes down for it: there would be one more club
// coming down than the lower leagues have places.
class PlayoffEntrants {
public:
    PlayoffEntrants(const CNation& nation, const DivisionPair& pair, const CCup* playoff,
                    const std::vector<CTeam*>& winners)
        : winners_(winners) {
        if (!playoff)
            return;
        const std::vector<LeaguePlace> places = PromotionPlayoffPlaces(nation, pair);
        // A field that does not match its leagues' places comes only from a
        // damaged save: its clubs are then known by their leagues alone, and
        // a made-up winner rises without offering a place.
        if (places.size() != playoff->participants.size())
            return;
        for (size_t i = 0; i < places.size(); ++i)
            entrants_.push_back({places[i], playoff->participants[i]});
    }

    // The club at the place, else the play-off's stand-in for it when he
    // won, else a club made up now (a stand-in that lost stays outside).
    CTeam* CandidateAt(CNation& nation, const CLeague& league, int place, int level, int spread) const {
        if (CTeam* club = ClubAtPlace(league, place))
            return club;
        if (CTeam* standIn = EntrantAt(league, place); standIn && Contains(winners_, standIn))
            return standIn;
        return ClubOrStandIn(nation, league, place, level, spread);
    }

    // The play-off's entrant from the place; null for a place it drew none from.
    CTeam* EntrantAt(const CLeague& league, int place) const {
        for (const auto& [at, club] : entrants_)
            if (at.league == &league && at.place == place)
                return club;
        return nullptr;
    }

    // The league the club came from; null for a made-up club the field
    // does not name.
    CLeague* OriginOf(const CTeam* club, const std::vector<CLeague*>& upper, const std::vector<CLeague*>& lower) const {
        for (const auto& [at, entrant] : entrants_)
            if (entrant == club)
                return at.league;
        if (CLeague* league = LeagueOf(upper, club))
            return league;
        return LeagueOf(lower, club);
    }

private:
    const std::vector<CTeam*>& winners_;
    std::vector<std::pair<LeaguePlace, CTeam*>> entrants_;
};

void ExchangeClubs(CNation& nation, const DivisionPair& pair) {
    const std::vector<CLeague*> upper = LeaguesOfDivision(nation, pair.upper);
    const std::vector<CLeague*> lower = LeaguesOfDivision(nation, pair.lower);
    std::vector<CTeam*> winners;
    const CCup* playoff = FindPairPlayoff(nation, pair);
    if (playoff) {
        const size_t w = std::min<size_t>(pair.playoff, playoff->ranking.size());
        winners.assign(playoff->ranking.begin(), playoff->ranking.begin() + static_cast<std::ptrdiff_t>(w));
    }
    const PlayoffEntrants entrants(nation, pair, playoff, winners);

    std::vector<CTeam*> goingDown, goingUp;
    std::map<CLeague*, int> upperRoom, lowerRoom;
    for (CLeague* league : upper) {
        const int first = static_cast<int>(league->clubs.size()) - league->relegatedPlaces;
        for (int place = first; place < first + league->relegatedPlaces; ++place) {
            CTeam* club = entrants.CandidateAt(nation, *league, place, kPaddingLevel, kPaddingSpread);
            if (club && !Contains(winners, club)) {
                goingDown.push_back(club);
                ++upperRoom[league];
            }
        }
    }
    // Each riser gets his bundle as he is placed, before the next one is
    // found (or made up), so that the draws come club by club. The league
    // he leaves (or stood in for) offers his place to the clubs coming down.
    auto goUp = [&](CTeam* club, CLeague* from) {
        goingUp.push_back(club);
        if (from)
            ++lowerRoom[from];
        club->ApplyPromotion();
    };
    // The play-off's winners are placed first, in their ranking's order; an
    // upper club among them stays up, in the upper league nearest to him
    // with room (his own, unless parallel leagues lie nearer).
    std::vector<CTeam*> stayingUp;
    for (CTeam* club : winners) {
        CLeague* from = entrants.OriginOf(club, upper, lower);
        if (from && from->division == pair.upper) {
            goingUp.push_back(club);
            stayingUp.push_back(club);
            ++upperRoom[from];
        } else {
            goUp(club, from);
        }
    }
    const auto risers = [&] { return goingUp.size() - stayingUp.size(); };
    for (CLeague* league : lower)
        for (int place = 0; place < pair.direct; ++place)
            if (CTeam* club = ClubOrStandIn(nation, *league, place, kPromotedPaddingLevel, kPromotedPaddingSpread))
                // A damaged save's table order may name one club twice.
                if (!Contains(goingUp, club))
                    goUp(club, league);
    // Places a play-off did not fill go to the best-placed lower clubs not
    // yet going up, so that every league keeps its size.
    for (int place = pair.direct; risers() < goingDown.size(); ++place) {
        bool anyLeft = false;
        for (CLeague* league : lower) {
            CTeam* club = ClubAtPlace(*league, place);
            anyLeft = anyLeft || club;
            if (club && risers() < goingDown.size() && !Contains(goingUp, club))
                goUp(club, league);
        }
        if (!anyLeft)
            break;
    }
    // With a play-off every lower league offers a place more: the lower
    // clubs it left below are placed again among the lower leagues with the
    // clubs coming down. A league whose entrant went up has offered his
    // place already; a made-up entrant that lost leaves no club to place.
    if (playoff)
        for (CLeague* league : lower) {
            CTeam* club = ClubAtPlace(*league, pair.direct);
            CTeam* entrant = club ? club : entrants.EntrantAt(*league, pair.direct);
            if (entrant && Contains(goingUp, entrant))
                continue;
            ++lowerRoom[league];
            if (club)
                goingDown.push_back(club);
        }

    ClubMove move(nation);
    std::vector<std::unique_ptr<CTeam>> down, up;
    // A damaged save may name a club twice (a doubled table entry or
    // ranking): he moves once, and the second naming finds him gone.
    const auto takeOut = [&move](const std::vector<CTeam*>& clubs, std::vector<std::unique_ptr<CTeam>>& into) {
        for (CTeam* club : clubs)
            if (auto taken = move.TakeOut(club))
                into.push_back(std::move(taken));
    };
    takeOut(goingDown, down);
    takeOut(goingUp, up);
    for (auto& club : up)
        move.PutIn(std::move(club), upper, upperRoom, FreedSlot::kBestPlaced);
    for (auto& club : down) {
        club->ApplyRelegation();
        move.PutIn(std::move(club), lower, lowerRoom, FreedSlot::kWorstPlaced);
    }
    move.CloseFreeSlots();
}

// The lowest division's last clubs leave the leagues for the clubs outside
// them, each place taken by a club from outside (or a new one).
void DropLowestDivisionClubs(CNation& nation) {
    const int lowest = nation.GetMaxDivision();
    // The clubs leaving one league must not come back in another's place.
    std::vector<std::unique_ptr<CTeam>> leaving;
    for (CLeague* league : LeaguesOfDivision(nation, lowest)) {
        if (league->IsPassive())
            continue;
        const int playoffSide = (league->flags & kLeagueRelegation) ? league->promotionSideCount : 0;
        // An edited league may relegate more than it holds.
        const int first = std::max(static_cast<int>(league->clubs.size()) - league->relegatedPlaces + playoffSide, 0);
        for (int place = first; place < static_cast<int>(league->tableOrder.size()); ++place) {
            const size_t slot = league->tableOrder[place] - 1u;
            // An edited league's stored order may name no club.
            if (slot >= league->clubs.size())
                continue;
            std::unique_ptr<CTeam> newcomer;
            auto& extras = nation.extraTeams;
            const auto free = std::find_if(extras.begin(), extras.end(), [&](const auto& t) {
                return !nation.IsTeamInvolved(t.get(), true, false);
            });
            if (free != extras.end()) {
                newcomer = std::move(*free);
                extras.erase(free);
            } else if (nation.CreateExtraTeam(lowest, kNewcomerLevel, kNewcomerSpread)) {
                newcomer = std::move(extras.back());
                extras.pop_back();
            } else {
                // Without a newcomer the club stays where it is: the no-club
                // team never stands in a league.
                continue;
            }
            leaving.push_back(std::move(league->clubs[slot]));
            league->clubs[slot] = std::move(newcomer);
        }
    }
    for (auto& club : leaving)
        nation.extraTeams.push_back(std::move(club));
}

// The league's championship is worth a skill two levels above the
// manager's.
constexpr int kChampionshipLevelBonus = 2;

void CreditChampion(const CNation& nation) {
    CTeam* champion = nation.GetChampion();
    if (!champion)
        return;
    if (IsUserTeam(champion)) {
        ++g_manager.championships;
        g_manager.AddHonourSkill("", kChampionshipLevelBonus, true, false);
    }
    champion->account.BookSponsorTitleBonus();
    champion->account.BookTitleBonuses(*champion);
}

}  // namespace

void CNation::EndSeason() {
    for (const auto& league : leagues)
        league->EndSeason();
    cups[kNationalCup]->OnSeasonEnd();
    cups[kNationalSuperCup]->OnSeasonEnd();
    for (const auto& club : extraTeams)
        club->ProcessSeasonChange();
    for (const auto& league : leagues)
        for (const auto& club : league->clubs)
            club->account.PayTax(*club, *league, *this);

    if (!IsInactive())
        for (const DivisionPair& pair : PairDivisions(TallyDivisions(*this)))
            ExchangeClubs(*this, pair);
    DropLowestDivisionClubs(*this);
    const size_t firstPlayoff = kFixedCupCount + (HasParallelTopLeagues() ? 1 : 0);
    if (cups.size() > firstPlayoff)
        cups.resize(firstPlayoff);
    // The champion is credited once the clubs have changed leagues: his
    // bonuses come after the tax, into the figures of the season ahead.
    CreditChampion(*this);
    // The championship play-off keeps only its ranking, so that next
    // season's starts afresh: left taking place, the season start would fill
    // it with stand-ins and the play-off days would never start it. A
    // damaged save may hold parallel top leagues without that cup.
    if (HasParallelTopLeagues() && cups.size() > kChampionshipPlayoff)
        cups[kChampionshipPlayoff]->CancelParticipants();
    TurnOverPeople();
}
