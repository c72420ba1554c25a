// A cup's fields shown in and taken from the editor's "edit cup" dialog,
// and the sources of its places as its owner names them.
#include <algorithm>
#include <cstdint>

#include "platform/Text.h"
#include "screens/editor/EditCupDlg.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/World.h"

// The dialog counts from zero where the cup counts from one, so 5 rounds show as 4. With no group
// phase the group round is 0 and shows as -1, with groupPhase off. The sheet size shows as its
// difference from the default.
CupEditValues CupEditValuesOf(const CCup& cup) {
    CupEditValues v;
    v.name = cup.name;
    v.rounds = cup.roundCount - 1;
    v.legs = cup.legs - 1;
    v.groupRound = cup.groupRound - 1;
    v.groupPhase = cup.groupRound != 0;
    v.groups = cup.groups;
    v.teamsPerGroup = cup.teamsPerGroup;
    v.groupLegs = cup.groupLegs - 1;
    v.extraPlace = (cup.flags & kCupExtraPlace) != 0;
    v.sheetSize = cup.sheetSize - CCup::kDefaultSheetSize;
    return v;
}

namespace {

constexpr int kMaxAmateurPlaces = 255;

uint8_t ClampedByte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, static_cast<int>(UINT8_MAX))); }

// Undoes each shift made by CupEditValuesOf, so rounds of 4 become 5 again. The group round
// becomes 0 whenever the group phase is off.
void TakeCupValues(CCup& cup, const CupEditValues& v) {
    cup.name = v.name;
    cup.roundCount = ClampedByte(v.rounds + 1);
    cup.legs = ClampedByte(v.legs + 1);
    cup.groupRound = v.groupPhase ? ClampedByte(v.groupRound + 1) : 0;
    // Numbers beyond the stored bytes stop at their ends rather than wrap.
    cup.groups = ClampedByte(v.groups);
    cup.teamsPerGroup = ClampedByte(v.teamsPerGroup);
    cup.groupLegs = ClampedByte(v.groupLegs + 1);
    // Only the extra place bit is replaced; every other flag bit is kept.
    cup.flags = static_cast<uint8_t>((cup.flags & ~kCupExtraPlace) | (v.extraPlace ? kCupExtraPlace : 0));
    cup.sheetSize = ClampedByte(v.sheetSize + CCup::kDefaultSheetSize);
}

bool RunEditor(CCup& cup, const CupEditOwner& owner) {
    CEditCupDlg dlg;
    dlg.values = CupEditValuesOf(cup);
    // On cancel the cup is left as it was.
    if (!dlg.Open(cup, owner))
        return false;
    TakeCupValues(cup, dlg.values);
    return true;
}

// A national cup's sources after the first are the nation's leagues, each
// with no more places than it has clubs.
void AddLeagues(CupEditOwner& owner, const CNation& nation) {
    // maxPlaces[0] pairs with the first source the caller set, which may take up to 255 places;
    // then comes one entry per league.
    owner.maxPlaces = {kMaxAmateurPlaces};
    for (const auto& league : nation.leagues) {
        owner.sources.push_back(league->name);
        owner.maxPlaces.push_back(league->GetTeamCount());
    }
}

// A continental cup's rounds take the losers of the continent's other club
// cups, which its loser links may name in turn.
void AddClubCups(CupEditOwner& owner, const CCup& cup, const CContinent& continent) {
    for (const auto& other : continent.clubCups)
        owner.clubCups.push_back(other.get());
    const std::vector<int> late = cup.CountLateEntrants(continent.GetCupOwnerView());
    // Every late entrant count but the first is kept.
    owner.incoming.assign(late.begin() + 1, late.end());
}

}  // namespace

CupEditOwner CupEditOwnerOf(const CCup& cup, const CWorld& world) {
    CupEditOwner owner;
    // A world cup's sources are the last championship and then each continent; an Olympia cup has
    // the last world cup alone; any other kind gets an empty owner.
    if (cup.kind == kCupWorldCup) {
        owner.sources = {"last championship"};
        for (const auto& continent : world.continents)
            owner.sources.push_back(continent->name);
    } else if (cup.kind == kCupOlympia) {
        owner.sources = {"last wc"};
    }
    return owner;
}

CupEditOwner CupEditOwnerOf(const CCup& cup, const CContinent& continent) {
    CupEditOwner owner;
    if (cup.kind == kCupContinental) {
        // One table place per nation: with 12 nations the sources run from "1. of the table" to
        // "12. of the table".
        for (size_t i = 0; i < continent.nations.size(); ++i)
            owner.sources.push_back(Format("%d. of the table", static_cast<int>(i) + 1));
        AddClubCups(owner, cup, continent);
    } else if (cup.kind == kCupContinentalSuper) {
        // A continental super cup draws from the continent's main club cup and then from each
        // further club cup.
        owner.sources = {continent.clubCup.name};
        for (const auto& further : continent.clubCups)
            owner.sources.push_back(further->name);
    } else if (cup.kind == kCupChampionship) {
        owner.sources = {"last championship", "qualification"};
    }
    return owner;
}

CupEditOwner CupEditOwnerOf(const CCup& cup, const CNation& nation) {
    CupEditOwner owner;
    if (cup.kind == kCupNational) {
        owner.sources = {"amateur team"};
        AddLeagues(owner, nation);
    } else if (cup.kind == kCupNationalSuper) {
        // The name of the nation's first cup, or an empty name when the nation has no cup.
        owner.sources = {nation.cups.empty() ? std::string() : nation.cups.front()->name};
        AddLeagues(owner, nation);
    }
    return owner;
}

// Each overload builds the owner for the level the cup belongs to and runs the same editor.
bool CCup::Edit(CWorld& world) { return RunEditor(*this, CupEditOwnerOf(*this, world)); }
bool CCup::Edit(CContinent& continent) { return RunEditor(*this, CupEditOwnerOf(*this, continent)); }
bool CCup::Edit(CNation& nation) { return RunEditor(*this, CupEditOwnerOf(*this, nation)); }
