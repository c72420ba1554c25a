#include "screens/career/NationalTeamScreen.h"

#include <algorithm>
#include <array>
#include <string>

#include "finance/FormatMoney.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenState.h"
#include "ui/Buttons.h"
#include "ui/ConditionBars.h"
#include "ui/DialogFrame.h"
#include "ui/InfoPanelRows.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "ui/Shading.h"
#include "world/CompetitionMask.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"
#include "world/World.h"

namespace {

constexpr int kNationalBoxColour = 3;
constexpr int kNationalButtonColour = 1;
constexpr int kSquadListEdgeColour = 0;
constexpr int kSquadListFillColour = 6;
constexpr int kSquadRowColour = 7;
constexpr int kSelectedSquadRowColour = 78;
constexpr int kCoachTenthsPerUnit = 5;
constexpr int kTeamTenthsPerUnit = 6;
constexpr int kSuccessTenthsPerUnit = 5;
// Acceptance, its pictures, the heading, and a name and a trophy line for
// each of three competitions.
constexpr int kSuccessLines = 9;
constexpr int kNationalPicturesPerKind = 5;
constexpr int kMaxNationalPictures = 15;
constexpr int kLowestAcceptance = 40;
constexpr int kAcceptanceStep = 4;
// The strength pictures: one mask, a picture for each of the three kinds
// leftward from the first.
constexpr Point kStrengthMask{120, 0};
constexpr int kFirstStrengthPicture = 80;
// The trophies: one mask, a picture for each competition leftward.
constexpr Point kTrophyMask{440, 80};
constexpr Point kFirstTrophy{400, 80};
const char* const kFinalResult = "final result ";

// The squad list's header: the columns of a player's row, named as this
// screen names them.
constexpr std::array<const char*, kDetailColumnCount> kSquadDetailHeadings = {
    "name", "pos", "st", "fo", "mt", "no", "rs", "ski", "height", "ta", "fr", "fi", "mt", "ag", "na", "nat",
};
// "nat" is two units wide, not the rest of the row.
constexpr int kNationsHeadUnits = 2;

// The national team's nation and continent.
struct NationalPlace {
    CNation* nation = nullptr;
    CContinent* continent = nullptr;
};

NationalPlace NationalPlaceOf(const CTeam& team) {
    const WorldRef ref = g_manager.GetTeamRef(&team);
    return {WorldObjectAs<CNation>(g_manager.ResolveRef(ref, RefLevel::kNation)),
            WorldObjectAs<CContinent>(g_manager.ResolveRef(ref, RefLevel::kContinent))};
}

struct NationalLayout {
    int u = 0;
    Rect coachBox;
    Rect list;
    int rowHeight = 0;
    Rect conditions;
    Rect teamBox;
    Rect successes;
};

NationalLayout NationalLayoutOf(const Rect& rect) {
    NationalLayout l;
    const int w = rect.Width(), h = rect.Height();
    const int u = h / kScreenUnitsPerHeight / 3;
    l.u = u;
    l.coachBox = {rect.right - w / 2 + u, rect.top + u, rect.right - 2 * u, rect.top + 5 * u};
    l.list = {rect.left + u, rect.top + 7 * u, rect.right - (w / 4 - w / 16), rect.top + 7 * u + h / 2 - 3 * u};
    l.rowHeight = l.list.Height() / kNationalSquadRows;
    l.conditions = {l.list.right + u / 2, l.list.top - l.rowHeight, rect.right - u, l.list.bottom};
    const int boxTop = l.list.bottom + u;
    const int boxBottom = rect.bottom - u;
    l.teamBox = {rect.right - u - (boxBottom - boxTop), boxTop, rect.right - u, boxBottom};
    const int middle = (boxTop + boxBottom) / 2;
    l.successes = {rect.left + u, middle - 3 * u, l.teamBox.left - 2 * u, boxBottom};
    return l;
}

Rect& NationalButton(int entry) { return g_screenButtonRects[static_cast<size_t>(entry)]; }

Rect BoxLine(const Rect& box, int u, int i) { return {box.left, box.top + i * u, box.right, box.top + (i + 1) * u}; }

// The lines of a box in gradient bars turned alternately, and the rest
// below the last whole line in the box's colour; returns the lines.
int FillBoxLines(const Rect& box, int u, DeviceContext& dc) {
    // A screen under 36 pixels high has no line height to divide by.
    const int lines = u > 0 ? box.Height() / u : 0;
    for (int i = 0; i < lines; ++i)
        FillGradientRect(BoxLine(box, u, i), Skin(kNationalBoxColour), i % 2 == 1, kShadeLimit, dc);
    dc.FillRect({box.left, box.top + lines * u, box.right, box.bottom}, Skin(kNationalBoxColour));
    return lines;
}

// Pictures u by u from the line's right end leftward; the j-th shows the
// cell picture(j).
template <typename PictureOf>
void DrawPictureRow(const Rect& line, int count, Point mask, PictureOf picture, DeviceContext& dc) {
    const int u = line.Height();
    for (int j = 0; j < count; ++j) {
        const int right = line.right - j * u;
        DrawMaskedIcon(dc, {right - u, line.top, right, line.bottom}, {mask, picture(j)});
    }
}

void DrawCoachBox(const NationalPlace& place, const NationalLayout& l, DeviceContext& dc) {
    const Rect& box = l.coachBox;
    DrawShadowFrame(box, l.u / 2, Skin(kNationalBoxColour), kShadeLimit, dc);
    FillBoxLines(box, l.u, dc);
    dc.SelectFont(Font::Point(g_fontFaceName, kCoachTenthsPerUnit * l.u));
    const int single = TextVCenter | TextSingleLine;
    dc.DrawText("nation", BoxLine(box, l.u, 0), TextLeft | single);
    dc.DrawText(place.nation ? NationName(place.nation->nationNumber) : std::string(), BoxLine(box, l.u, 1),
                TextRight | single);
    dc.DrawText("salary", BoxLine(box, l.u, 2), TextLeft | single);
    dc.DrawText(FormatMoney(g_manager.nationalCoachSalary), BoxLine(box, l.u, 3), TextRight | single);
}

// The header's cells stand a row above the list, each cut at its right edge.
void DrawNationalSquad(CTeam& team, const NationalLayout& l, DeviceContext& dc) {
    const Rect& list = l.list;
    DrawEdgedBox(dc, list, Skin(kSquadListEdgeColour), Skin(kSquadListFillColour));
    const int unit = DetailRowUnit(list.left, list.right);
    for (int i = 0; i < kDetailColumnCount; ++i) {
        Rect cell = DetailColumnRect(i, list.left, list.right, list.top - l.rowHeight, list.top);
        if (i == kColumnNations)
            cell.right = cell.left + kNationsHeadUnits * unit;
        cell.right = std::min(cell.right, list.right);
        DrawCushionButton(cell, kSquadDetailHeadings[static_cast<size_t>(i)], Skin(kNationalBoxColour), dc, kShadeLimit);
    }
    // A squad beyond the list's rows (a damaged save) would paint over the buttons.
    const int rows = std::min(static_cast<int>(team.squad.size()), kNationalSquadRows);
    for (int k = 0; k < rows; ++k) {
        const int bottom = list.top + l.u + k * l.rowHeight;
        const int colour = k == g_nationalSquadRow ? kSelectedSquadRowColour : kSquadRowColour;
        team.squad[static_cast<size_t>(k)]->DrawDetailView({list.left, bottom - l.rowHeight, list.right, bottom}, dc,
                                                           Skin(colour));
    }
}

std::string StatusInCup(const CCup& cup, const CTeam& team) { return cup.GetTeamStatusText(&team); }

// A qualification the team is not drawn into counts as qualified.
std::string QualificationStatus(const CCup& cup, const CTeam& team) {
    int index = 0;
    return cup.FindParticipant(&team, index) ? cup.GetTeamStatusText(&team) : "qualified";
}

std::string TournamentName(const CCup& cup, bool finished) { return (finished ? kFinalResult : "") + cup.name; }

// The twelve lines of the team box: even lines on the left, odd ones on
// the right.
std::array<std::string, 12> TeamBoxTexts(const CTeam& team, const NationalPlace& place) {
    std::array<std::string, 12> texts;
    texts[0] = "team strength";
    const int year = SeasonYearOf(g_gameDate);
    const CContinent& continent = *place.continent;
    const CCup& first = continent.extraCups[CContinent::kChampionshipQualification];
    const CCup& second = continent.extraCups[CContinent::kWorldCupQualification];
    texts[2] = first.name;
    texts[3] = QualificationStatus(first, team);
    texts[4] = TournamentName(continent.championship, IsWorldCupSeason(year));
    texts[5] = StatusInCup(continent.championship, team);
    texts[6] = second.name;
    texts[7] = QualificationStatus(second, team);
    const CWorld& world = *g_manager.world;
    texts[8] = TournamentName(world.worldCup, !IsWorldCupSeason(year));
    texts[9] = StatusInCup(world.worldCup, team);
    texts[10] = TournamentName(world.olympia, !IsOlympicSeason(year));
    texts[11] = StatusInCup(world.olympia, team);
    return texts;
}

void DrawTeamBox(const CTeam& team, const NationalPlace& place, const NationalLayout& l, DeviceContext& dc) {
    const Rect& box = l.teamBox;
    DrawShadowFrame(box, l.u / 2, Skin(kNationalBoxColour), kShadeLimit, dc);
    const int lines = FillBoxLines(box, l.u, dc);
    const std::array<std::string, 12> texts = TeamBoxTexts(team, place);
    // A long competition's name is written smaller rather than cut off; the
    // other lines keep their size.
    dc.SelectFont(Font::Point(g_fontFaceName, kTeamTenthsPerUnit * l.u));
    for (int i = 0; i < std::min(lines, static_cast<int>(texts.size())); ++i)
        DrawFittingText(dc, texts[static_cast<size_t>(i)], BoxLine(box, l.u, i),
                        (i % 2 == 0 ? TextLeft : TextRight) | TextVCenter | TextSingleLine);
    const int pictures = StrengthIconValue(team.GetStrength());
    const int kind = (pictures - 1) / kNationalPicturesPerKind;
    DrawPictureRow(BoxLine(box, l.u, 1), pictures == 0 ? 0 : (pictures - 1) % kNationalPicturesPerKind + 1, kStrengthMask,
                 [kind](int) { return Point{kFirstStrengthPicture - kIconCell * kind, 0}; }, dc);
}

// Acceptance, then the titles: a competition's name on one line, its
// trophies on the next.
void DrawNationalSuccesses(const CTeam& team, const NationalPlace& place, const NationalLayout& l, DeviceContext& dc) {
    const Rect& box = l.successes;
    const int u = l.u;
    DrawShadowFrame(box, u / 2, Skin(kNationalBoxColour), kShadeLimit, dc);
    // Unlike the other boxes' lines, these stand on the background; only
    // the box's rest below them is filled.
    const int restTop = std::min(box.top + kSuccessLines * u, box.bottom);
    dc.FillRect({box.left, restTop, box.right, box.bottom}, Skin(kNationalBoxColour));
    dc.SelectFont(Font::Point(g_fontFaceName, kSuccessTenthsPerUnit * u));
    dc.DrawText("acceptance", BoxLine(box, u, 0), TextCentred);
    const Rect pictures = BoxLine(box, u, 1);
    DrawPictureRow(pictures, AcceptancePictures(team.GetSupportLevel()), kSatisfactionMask,
                 [](int j) { return Point{kGlummestFace.x - kIconCell * (j / kNationalPicturesPerKind), 0}; }, dc);
    dc.DrawText("successes of the national team", BoxLine(box, u, 2), TextCentred);
    struct Title {
        std::string name;
        int counter;
    };
    const Title titles[] = {
        {place.continent->championship.name, kTitleEuropeanChampionships},
        {g_manager.world->worldCup.name, kTitleChampionships},
        {g_manager.world->olympia.name, kTitleChampionCups},
    };
    for (int k = 0; k < 3; ++k) {
        const Title& title = titles[k];
        const int line = 3 + 2 * k;
        dc.DrawText(title.name, BoxLine(box, u, line), TextLeft | TextVCenter | TextSingleLine);
        const Point trophy{kFirstTrophy.x - kIconCell * k, kFirstTrophy.y};
        DrawPictureRow(BoxLine(box, u, line + 1), team.titles[static_cast<size_t>(title.counter)], kTrophyMask,
                     [trophy](int) { return trophy; }, dc);
    }
    NationalButton(kResignButton) = {pictures.left, pictures.top, pictures.left + pictures.Width() / 3, pictures.bottom};
}

void DrawNationalButtons(const NationalLayout& l, const Rect& rect, DeviceContext& dc) {
    const int u = l.u;
    const int third = l.list.Width() / 3;
    const int top = l.list.bottom + u / 4;
    NationalButton(kCompletePoolButton) = {rect.left + u, top, rect.left + u + third + 2 * u, top + u + u / 2};
    const Rect& pool = NationalButton(kCompletePoolButton);
    NationalButton(kSendBackButton) = {pool.left + third + 4 * u, pool.top, rect.right - 15 * u, pool.bottom};
    NationalButton(kBestPlayersButton) = {pool.left, pool.bottom + u / 4, rect.right - 15 * u,
                                  pool.bottom + u / 4 + pool.Height()};
    const std::pair<int, const char*> buttons[] = {
        {kCompletePoolButton, "complete pool of players"},
        {kSendBackButton, "send back player"},
        {kResignButton, "resign"},
        {kBestPlayersButton, "select best players automatically"},
    };
    for (const auto& [entry, text] : buttons)
        DrawBevelButton(NationalButton(entry), text, Skin(kNationalButtonColour), dc, kShadeLimit);
}

}  // namespace

// The step is counted from 40 toward zero, so 37 to 39 still make one.
int AcceptancePictures(int fanCount) {
    return std::clamp((fanCount - kLowestAcceptance) / kAcceptanceStep + 1, 0, kMaxNationalPictures);
}

CTeam* CoachedNationalTeam() { return g_manager.HasNationalTeam() ? g_manager.nationalTeam : nullptr; }

void DrawNationalTeamScreen(DeviceContext& dc, const Rect& rect, bool full) {
    CTeam* team = CoachedNationalTeam();
    if (!team)
        return;
    const NationalLayout l = NationalLayoutOf(rect);
    const NationalPlace place = NationalPlaceOf(*team);
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    if (full)
        DrawCoachBox(place, l, dc);
    g_screenListRect = l.list;
    DrawNationalSquad(*team, l, dc);
    DrawConditionBars(dc, l.conditions, ConditionOf(*team));
    dc.SetTextColour(Skin(kTextColour));
    DrawTeamBox(*team, place, l, dc);
    DrawNationalSuccesses(*team, place, l, dc);
    DrawNationalButtons(l, rect, dc);
    dc.Restore(saved);
}
