// The nation's number and federation values shown in and taken from the
// editor's "edit nation" dialog; its lists, cups and coach the dialog
// changes in place.
#include "platform/Date.h"
#include "screens/editor/EditNationDlg.h"
#include "world/Nation.h"

namespace {

// The running season (index 0) is not edited.
constexpr size_t kFirstEditedSeason = 1;

}  // namespace

NationEditValues NationEditValuesOf(const CNation& nation) {
    NationEditValues v;
    v.nationNumber = nation.nationNumber;
    v.president = nation.president;
    v.shorthand = nation.shorthand;
    v.presidentBirthday = UnpackDate(nation.presidentBirthday);
    for (size_t season = 0; season < NationEditValues::kSeasons; ++season) {
        v.seasonPoints[season] = nation.seasonPoints[kFirstEditedSeason + season];
        v.clubCounts[season] = nation.clubCounts[kFirstEditedSeason + season];
    }
    return v;
}

bool CNation::Edit() {
    CEditNationDlg dlg;
    dlg.values = NationEditValuesOf(*this);
    if (!dlg.Open(*this))
        return false;
    const NationEditValues& v = dlg.values;
    nationNumber = static_cast<uint16_t>(v.nationNumber);
    president = v.president;
    shorthand = v.shorthand;
    presidentBirthday = PackDate(v.presidentBirthday);
    for (size_t season = 0; season < NationEditValues::kSeasons; ++season) {
        seasonPoints[kFirstEditedSeason + season] = static_cast<uint16_t>(v.seasonPoints[season]);
        clubCounts[kFirstEditedSeason + season] = static_cast<uint8_t>(v.clubCounts[season]);
    }
    return true;
}
