// The cup editor's four lists: places per source, the round each place
// starts in, and a continental cup's ranking points and loser links. Every
// change goes to the cup at once.
#include <algorithm>
#include <climits>

#include "platform/Text.h"
#include "screens/editor/EditCupDlg.h"
#include "screens/editor/EditPersonDlg.h"
#include "world/Cup.h"

namespace {

constexpr int kMaxSourcePlaces = 255;
constexpr int kMaxTotalPlaces = UINT16_MAX;  // the running totals are 16-bit
constexpr int kMaxPoints = UINT8_MAX;

// The selected row, kept where the refilled list still has it.
void Reselect(ListBox& list, int row) { list.Select(row < list.Count() ? row : ListBox::kNone); }

}  // namespace

// The arrays as the owner and the simple values need them: one running
// total per source, non-decreasing; a continental cup's points and links
// per round; one starting round per place, none 0.
void CEditCupDlg::FitArrays() {
    CCup& cup = *cup_;
    if (cup.kind != kCupPlayoff) {
        cup.cumulativePlaces.resize(owner_.sources.size(), 0);
        for (size_t i = 1; i < cup.cumulativePlaces.size(); ++i)
            cup.cumulativePlaces[i] = std::max(cup.cumulativePlaces[i], cup.cumulativePlaces[i - 1]);
    }
    if (cup.kind == kCupContinental) {
        cup.roundPoints.resize(static_cast<size_t>(ShownRounds()) + 1);
        cup.loserLinks.resize(static_cast<size_t>(ShownRounds()));
        if (groupPhase_.IsChecked())
            FitPositionPoints();
    }
    const size_t places = (cup.cumulativePlaces.empty() ? 0 : size_t{cup.cumulativePlaces.back()}) +
                          (extraPlace_.IsChecked() ? 1 : 0);
    if (cup.entryRounds.size() != places)
        cup.entryRounds.resize(places);
    for (uint8_t& round : cup.entryRounds)
        round = std::max<uint8_t>(round, 1);
}

void CEditCupDlg::FillLists() {
    FillPlaces();
    FillEntryRounds();
    FillPoints();
    FillLosers();
}

// A national cup's sources are cut to their maximum before they are shown.
void CEditCupDlg::FillPlaces() {
    const int row = places_.Selected();
    for (size_t s = 0; s < owner_.maxPlaces.size() && s < cup_->cumulativePlaces.size(); ++s)
        if (cup_->GetQualificationPlaces(static_cast<int>(s)) > owner_.maxPlaces[s])
            SetPlaces(static_cast<int>(s), owner_.maxPlaces[s]);
    places_.Clear();
    for (size_t s = 0; s < cup_->cumulativePlaces.size(); ++s)
        places_.AddString(Format("%d\t%s", cup_->GetQualificationPlaces(static_cast<int>(s)),
                                 s < owner_.sources.size() ? owner_.sources[s].c_str() : ""));
    Reselect(places_, row);
}

void CEditCupDlg::FillEntryRounds() {
    const int row = entryRounds_.Selected();
    const std::vector<uint8_t>& rounds = cup_->entryRounds;
    entryRounds_.Clear();
    size_t entry = 0;
    for (size_t s = 0; s < cup_->cumulativePlaces.size(); ++s) {
        const char* source = s < owner_.sources.size() ? owner_.sources[s].c_str() : "";
        for (int j = 1; j <= cup_->GetQualificationPlaces(static_cast<int>(s)) && entry < rounds.size(); ++j)
            entryRounds_.AddString(Format("%d\tTM %d - %s", rounds[entry++], j, source));
    }
    if (entry < rounds.size())
        entryRounds_.AddString(
            Format("%d\t%s", rounds[entry], CupHasOrganiser(cup_->kind) ? "organizer" : "titleholder"));
    Reselect(entryRounds_, row);
}

// Moves the places of a source to `count`: its block of starting rounds
// grows by rounds 1 at its end or loses its last entries, and the running
// totals from the source on move by the difference.
void CEditCupDlg::SetPlaces(int source, int count) {
    CCup& cup = *cup_;
    const int difference = count - cup.GetQualificationPlaces(source);
    const auto end = cup.entryRounds.begin() +
                     std::min<ptrdiff_t>(cup.cumulativePlaces[static_cast<size_t>(source)],
                                         static_cast<ptrdiff_t>(cup.entryRounds.size()));
    if (difference > 0)
        cup.entryRounds.insert(end, static_cast<size_t>(difference), 1);
    else
        cup.entryRounds.erase(std::max(end + difference, cup.entryRounds.begin()), end);
    for (size_t i = static_cast<size_t>(source); i < cup.cumulativePlaces.size(); ++i)
        cup.cumulativePlaces[i] = static_cast<uint16_t>(cup.cumulativePlaces[i] + difference);
}

// "plus 1", "minus 1" or, with enter, "change" on the selected source.
void CEditCupDlg::ChangePlaces(int delta, bool enter) {
    const int source = places_.Selected();
    // Without a row there is nothing to change.
    if (source == ListBox::kNone || source >= static_cast<int>(cup_->cumulativePlaces.size()))
        return;
    const int places = cup_->GetQualificationPlaces(source);
    const int total = cup_->cumulativePlaces.back();
    int count = places + delta;
    if (enter) {
        const std::optional<int> typed = EnterNumber(places);
        if (!typed || *typed < 0 || *typed > kMaxSourcePlaces)
            return;
        count = *typed;
    }
    if (count < 0 || total - places + count > kMaxTotalPlaces)
        return;
    SetPlaces(source, count);
    FillPlaces();
    FillEntryRounds();
}

// "plus 1", "minus 1" or "change" on the selected place's starting round,
// which stays within the rounds.
void CEditCupDlg::ChangeEntryRound(int delta, bool enter) {
    const int row = entryRounds_.Selected();
    // Without a row there is nothing to change.
    if (row == ListBox::kNone || row >= static_cast<int>(cup_->entryRounds.size()))
        return;
    uint8_t& round = cup_->entryRounds[static_cast<size_t>(row)];
    int wanted = round + delta;
    if (enter) {
        const std::optional<int> typed = EnterNumber(round);
        if (!typed)
            return;
        wanted = *typed;
    }
    if (wanted < 1 || wanted > ShownRounds())
        return;
    round = static_cast<uint8_t>(wanted);
    FillEntryRounds();
}

// The extra place is the last starting round.
void CEditCupDlg::ToggleExtraPlace() {
    if (extraPlace_.IsChecked())
        cup_->entryRounds.push_back(1);
    else if (!cup_->entryRounds.empty())
        cup_->entryRounds.pop_back();
    FillEntryRounds();
}

void CEditCupDlg::FillGroupRoundCombo() {
    const int row = groupRound_.Selected();
    groupRound_.Clear();
    for (int round = 1; round <= ShownRounds(); ++round)
        groupRound_.AddString(std::to_string(round));
    groupRound_.Select(std::min(row, groupRound_.Count() - 1));
}

void CEditCupDlg::OnRoundsChanged() {
    const int rounds = ShownRounds();
    for (uint8_t& round : cup_->entryRounds)
        round = static_cast<uint8_t>(std::min<int>(round, rounds));
    FillGroupRoundCombo();
    if (cup_->kind == kCupContinental) {
        cup_->roundPoints.resize(static_cast<size_t>(rounds) + 1);
        cup_->loserLinks.resize(static_cast<size_t>(rounds));
    }
    FillEntryRounds();
    FillPoints();
    FillLosers();
}

// A continental cup's group round ranks its groups: one entry of points per
// position.
void CEditCupDlg::FitPositionPoints() { cup_->stageSettings.resize(static_cast<size_t>(ShownNumber(teamsPerGroup_))); }

// The points for each round, the last for the win; the group positions,
// last first, follow the group round's row.
void CEditCupDlg::FillPoints() {
    if (cup_->kind != kCupContinental)
        return;
    const int row = points_.Selected();
    const std::vector<uint8_t>& points = cup_->roundPoints;
    const std::vector<uint8_t>& positions = cup_->stageSettings;
    const int groupRound = ShownGroupRound();
    points_.Clear();
    for (size_t k = 0; k < points.size(); ++k) {
        points_.AddString(k + 1 == points.size() ? Format("%d\twin", points[k])
                                                 : Format("%d\tround %d.", points[k], static_cast<int>(k) + 1));
        if (static_cast<int>(k) + 1 == groupRound)
            for (size_t j = positions.size(); j-- > 0;)
                points_.AddString(Format("%d\tposition %d.", positions[j], static_cast<int>(j) + 1));
    }
    Reselect(points_, row);
}

// The entry a row of the points list shows: a round's points or, behind the
// group round's row, a group position's.
void CEditCupDlg::ChangePoints() {
    const int row = points_.Selected();
    // Without a row there is nothing to change.
    if (row == ListBox::kNone)
        return;
    const int groupRound = ShownGroupRound();
    const int positions = groupRound > 0 ? static_cast<int>(cup_->stageSettings.size()) : 0;
    uint8_t* entry = nullptr;
    if (groupRound > 0 && row >= groupRound && row < groupRound + positions)
        entry = &cup_->stageSettings[static_cast<size_t>(positions - 1 - (row - groupRound))];
    else {
        const int round = row < groupRound ? row : row - positions;
        if (round < 0 || round >= static_cast<int>(cup_->roundPoints.size()))
            return;
        entry = &cup_->roundPoints[static_cast<size_t>(round)];
    }
    const std::optional<int> typed = EnterNumber(*entry);
    if (!typed)
        return;
    // A number beyond the entry's byte stops at its end rather than wrap
    // round to a small one.
    *entry = static_cast<uint8_t>(std::clamp(*typed, 0, kMaxPoints));
    FillPoints();
}

// The last round into which other cups pass teams; 0 when none does.
int CEditCupDlg::LastIncomingRound() const {
    for (size_t k = owner_.incoming.size(); k-- > 0;)
        if (owner_.incoming[k] != 0)
            return static_cast<int>(k);
    return 0;
}

// Before the last round that takes teams in, a round's losers leave the
// continent's cups ("OUT"); from it on they may be passed on.
void CEditCupDlg::FillLosers() {
    if (cup_->kind != kCupContinental)
        return;
    const int row = losers_.Selected();
    const int lastIncoming = LastIncomingRound();
    losers_.Clear();
    for (size_t r = 0; r < cup_->loserLinks.size(); ++r) {
        const size_t link = cup_->loserLinks[r];
        // A link past the further cups (one deleted in the continent editor) leads nowhere: shown as out.
        const std::string target = link > 0 && link <= owner_.clubCups.size() ? owner_.clubCups[link - 1]->name
                                   : static_cast<int>(r) < lastIncoming     ? "OUT"
                                                                            : "out";
        losers_.AddString(Format("%d\t%s", static_cast<int>(r) + 1, target.c_str()));
    }
    Reselect(losers_, row);
}

// Steps the selected round's link on to the next cup of the continent, past
// the edited one, and after the last back to none.
void CEditCupDlg::StepLoserLink() {
    const int row = losers_.Selected();
    // Without a row there is nothing to change.
    if (row == ListBox::kNone || row >= static_cast<int>(cup_->loserLinks.size()) || row < LastIncomingRound())
        return;
    size_t next = cup_->loserLinks[static_cast<size_t>(row)] + size_t{1};
    if (next <= owner_.clubCups.size() && owner_.clubCups[next - 1] == cup_)
        ++next;
    cup_->loserLinks[static_cast<size_t>(row)] = static_cast<uint8_t>(next > owner_.clubCups.size() ? 0 : next);
    FillLosers();
}
