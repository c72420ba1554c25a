/*
 * Holds the state of the nation information dialog and answers its questions. Open stores the
 * world, continent and nation, resets the selected cup, the listed cup and both scroll tops, then
 * runs the modal loop. Cup indices run over the continent's further club cups in order, then
 * clubCup at index CupCount() − 1. Clicks and the wheel move cupsTop_ or participantsTop_ within
 * their limits and repaint only the lists. Describe gives the same facts as text for a runner
 * without a window.
 */
#include "screens/statistics/NationInfoDlg.h"

#include <variant>

#include "engine/SeasonHonours.h"
#include "platform/Text.h"
#include "ui/DialogUnits.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/NationRankPlace.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"
#include "world/Vocabulary.h"
#include "world/World.h"

bool CNationInfoDlg::Open(CWorld& world, CContinent& continent, CNation& nation) {
    world_ = &world;
    continent_ = &continent;
    nation_ = &nation;
    // Reset on every Open, so a reused dialog starts again at the first cup.
    selectedCup_ = listedCup_ = cupsTop_ = participantsTop_ = 0;
    return CurrentModalRunner().Run(*this);
}

std::string CNationInfoDlg::Title() const { return "information " + NationName(nation_->nationNumber); }

ModalRecord CNationInfoDlg::Describe() const {
    ModalRecord r;
    r.kind = "nation information";
    r.title = Title();
    // Champion() falls back to g_noClubTeam, so the text always has a name.
    r.text = "champion: " + Champion().name + "\ncup-winner: " + CupWinner().name + "\n" + RankText();
    return r;
}

void CNationInfoDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    // Laid out here as well as in OnPaint, so clicks can be hit-tested before the first paint.
    layout_ = LayOutNationInfo(ClientRect());
}

int CNationInfoDlg::CupCount() const { return static_cast<int>(continent_->clubCups.size()) + 1; }

CCup* CNationInfoDlg::CupAt(int index) const {
    // Example: 2 further cups give CupCount 3, so 0 and 1 are further cups, 2 is the main cup, and
    // −1 or 3 give null.
    const int further = CupCount() - 1;
    if (index < 0 || index > further)
        return nullptr;
    return index == further ? &continent_->clubCup : continent_->clubCups[static_cast<size_t>(index)].get();
}

// Example: 5 further cups give 6 cups and a limit of 3. Tops 0..2 are reachable, and top 2 shows
// cups 2..5 in the four rows.
int CNationInfoDlg::CupsLimit() const { return CupCount() - 1 - 2; }

// Example: 5 names give a limit of 3. Tops 0..2 are reachable, and top 2 shows names 2..4 in the
// three rows.
int CNationInfoDlg::ParticipantsLimit() const { return static_cast<int>(Participants().size()) - 2; }

std::vector<std::string> CNationInfoDlg::Participants() const {
    std::vector<std::string> names;
    if (const CCup* cup = CupAt(listedCup_))
        cup->GetParticipantNamesOfNation(names, nation_->nationNumber);
    return names;
}

std::string CNationInfoDlg::ParticipantsHeading() const {
    const CCup* cup = CupAt(listedCup_);
    // Without a cup at listedCup_ the rank gives no places, so every participant counts as one
    // beyond them.
    const int places = cup ? cup->GetQualificationPlaces(RankPlace()) : 0;
    const int count = static_cast<int>(Participants().size());
    const std::string counts = places == count ? Format(" (%d)", places) : Format(" (%d + %d)", places, count - places);
    return "national participants" + counts;
}

int CNationInfoDlg::RankPlace() const { return NationRankPlace(*continent_, *nation_); }

std::string CNationInfoDlg::RankText() const {
    // Place 0 is shown as rank 1.
    return Format("%d. rank ( %.1f points)", RankPlace() + 1, static_cast<double>(nation_->GetCoefficient()));
}

CTeam& CNationInfoDlg::Champion() const {
    CTeam* champion = nation_->GetChampion();
    return champion ? *champion : g_noClubTeam;
}

CTeam& CNationInfoDlg::CupWinner() const { return *NationalCupWinnerShown(*nation_); }

const CCup& CNationInfoDlg::TournamentShown() const {
    return g_gameDate.Year() % 2 ? world_->worldCup : continent_->championship;
}

int CNationInfoDlg::NationNumberOf(const CTeam& team) const {
    // Resolves the team's reference down to nation level; any result that is not a nation gives
    // −1.
    const WorldObject found = world_->ResolveRef(world_->GetTeamRef(&team), RefLevel::kNation);
    CNation* const* nation = std::get_if<CNation*>(&found);
    return nation ? (*nation)->nationNumber : -1;
}

std::string CNationInfoDlg::LeagueBadge(const CTeam& club) const {
    const WorldObject found = world_->ResolveRef(world_->GetTeamRef(&club), RefLevel::kLeague);
    CLeague* const* league = std::get_if<CLeague*>(&found);
    return league ? Format("%d", (*league)->division) : std::string("A");
}

int CNationInfoDlg::Scrolled(int top, int steps, int limit) {
    // The top is clamped to limit − 1 first and then to 0, so a limit of 1 or less always gives 0.
    // Example: top 1, steps 3, limit 3 gives 4, clamped to 2.
    int moved = top + steps;
    if (moved >= limit)
        moved = limit - 1;
    return moved < 0 ? 0 : moved;
}

// The arrows first, then the tracks, then the cups' rows.
void CNationInfoDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.ok.Contains(p))
        return OnOK();
    struct Scroll {
        const NationInfoList& list;
        int& top;
        int limit;
    };
    const Scroll lists[] = {{layout_.cups, cupsTop_, CupsLimit()},
                            {layout_.participants, participantsTop_, ParticipantsLimit()}};
    for (const Scroll& s : lists) {
        const bool up = s.list.up.Contains(p);
        if (!up && !s.list.down.Contains(p))
            continue;
        // An arrow moves the top only within 0..limit − 1 and repaints only when it moved. Either
        // way, the click is consumed by the first arrow hit.
        if (up ? s.top > 0 : s.top < s.limit - 1) {
            s.top += up ? -1 : 1;
            RepaintLists();
        }
        return;
    }
    for (const Scroll& s : lists) {
        const Rect& track = s.list.track;
        if (!track.Contains(p))
            continue;
        // The click's depth maps proportionally onto 0..limit − 1. Example: track 60 tall, limit
        // 3, click 25 below the top gives 75 / 60 = 1. Out-of-range values leave the top unchanged
        // but still repaint.
        const int v = (p.y - track.top) * s.limit / track.Height();
        if (v >= 0 && v < s.limit)
            s.top = v;
        return RepaintLists();
    }
    if (layout_.cups.box.Contains(p))
        SelectCupAt(p);
}

// A cup's row lists its participants from the first; an empty row below
// the last cup selects nothing to list, so the participants stay.
void CNationInfoDlg::SelectCupAt(Point p) {
    const Rect& box = layout_.cups.box;
    // Row 0 of the box is the heading, hence the −1. A click on the heading at top 0 gives −1,
    // which becomes cup 0.
    const int index = (p.y - box.top) * NationInfoLayout::kListRows / box.Height() + cupsTop_ - 1;
    selectedCup_ = index < 0 ? 0 : index;
    if (CupAt(selectedCup_)) {
        listedCup_ = selectedCup_;
        participantsTop_ = 0;
    }
    RepaintLists();
}

void CNationInfoDlg::OnMouseWheel(unsigned, int delta, Point screenPoint) {
    const Point p = ScreenToClient(screenPoint);
    // Positive deltas scroll up. Integer division means a partial notch below kWheelNotch moves
    // nothing. Example: 240 gives −2.
    const int steps = -(delta / kWheelNotch);
    if (layout_.cups.box.Contains(p))
        cupsTop_ = Scrolled(cupsTop_, steps, CupsLimit());
    else if (layout_.participants.box.Contains(p))
        participantsTop_ = Scrolled(participantsTop_, steps, ParticipantsLimit());
    else
        return;
    RepaintLists();
}
