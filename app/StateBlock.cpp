#include "app/StateBlock.h"

#include <limits>
#include <utility>

#include "engine/ScreenWords.h"
#include "platform/BinaryFile.h"
#include "platform/FileFields.h"
#include "platform/GameOptions.h"
#include "screens/career/CalendarScreen.h"
#include "screens/shell/ScreenState.h"
#include "screens/statistics/StatisticsSelection.h"
#include "squad/LineupSlots.h"
#include "ui/PaintSettings.h"
#include "world/GameDate.h"

namespace {

// The block's fields in file order, the music settings' title lists last.
template <typename Io, typename Block>
void StateFields(Io&& io, Block& b) {
    io(b.gameDate, b.shownMonth, b.planWeek, b.leagueLevel, b.dayCodes, b.matchSheetSize, b.statContent, b.statPage,
       b.weekTrainingRow, b.matchAssistantToggle, b.matchEvents, b.matchTempo, b.matchShowPenalties,
       b.matchTextCountdown, b.matchTextSpeed, b.options, b.matchListTop, b.ticksPerDay, b.interestRates,
       b.cardOption1, b.cardOption2, b.skinFolder, b.fontFaceName, b.taxOption, b.showEvents);
    auto& m = b.music;
    io(m.on, m.random, m.defaultFolder, m.nextIndex, m.folder, m.startTitle);
}

// Reads each field into a copy and keeps it only when the whole field was
// there, so a file cut short changes no field halfway.
class WholeFieldReader {
public:
    explicit WholeFieldReader(BinaryFile& f) : f_(f) {}

    template <typename... T>
    void operator()(T&... fields) {
        (Take(fields), ...);
    }
    void TakeList(std::vector<std::string>& list) {
        std::vector<std::string> read;
        if (ReadStringList(f_, read))
            list = std::move(read);
    }

private:
    template <typename T>
    void Take(T& field) {
        T read = field;
        FieldReader whole(f_);
        whole(read);
        if (f_.Ok())
            field = std::move(read);
    }

    BinaryFile& f_;
};

// The day cycle divides by the ticks per day. A speed of 0 holds a match
// until its bar moves; read from a file it would hold the first match day,
// one of other clubs the player may not be shown, and the game with it.
void KeepRunnable(StateBlock& b) {
    if (b.ticksPerDay < kFewestTicksPerDay || b.ticksPerDay > kMostTicksPerDay)
        b.ticksPerDay = kDefaultTicksPerDay;
    for (size_t i = 0; i < b.matchTempo.size(); ++i)
        if (b.matchTempo[i] == 0)
            b.matchTempo[i] = kStartSliceSize[i];
}

// The statistics screen's values in the block's order.
std::array<int*, 3> StatisticsContentValues() {
    return {&g_statisticsTableTop, &g_statisticsStep, &g_statisticsTableRows};
}

std::array<int*, 12> StatisticsPageValues() {
    auto& lists = g_statisticsSelections;
    return {&g_statisticsPage,   &lists[0].selected, &lists[0].first, &lists[0].count,
            &lists[1].selected,  &lists[1].first,    &lists[1].count, &lists[2].selected,
            &lists[2].first,     &lists[2].count,    &g_statisticsBookmarkList.selected,
            &g_statisticsBookmarkList.first};
}

// The statistics screen indexes its names by the page; a row, step or entry
// beyond its table or list is brought back by the page's painter, but a
// negative one would be taken as it is.
int StatisticsPageOf(uint32_t stored) {
    return stored < static_cast<uint32_t>(kStatisticsPageCount) ? static_cast<int>(stored) : 0;
}

int StatisticsValueOf(uint32_t stored) {
    return stored <= static_cast<uint32_t>(std::numeric_limits<int>::max()) ? static_cast<int>(stored) : 0;
}

template <size_t N>
void CollectValues(std::array<uint32_t, N>& stored, const std::array<int*, N>& values) {
    for (size_t i = 0; i < N; ++i)
        stored[i] = static_cast<uint32_t>(*values[i]);
}

template <size_t N>
void ApplyValues(const std::array<uint32_t, N>& stored, const std::array<int*, N>& values) {
    for (size_t i = 0; i < N; ++i)
        *values[i] = StatisticsValueOf(stored[i]);
}

}  // namespace

bool WriteStateBlock(BinaryFile& f, const StateBlock& b) {
    StateFields(FieldWriter(f), b);
    return WriteStringList(f, b.music.titles) && WriteStringList(f, b.music.titles2) && f.Ok();
}

bool ReadStateBlock(BinaryFile& f, StateBlock& b) {
    WholeFieldReader reader(f);
    StateFields(reader, b);
    reader.TakeList(b.music.titles);
    reader.TakeList(b.music.titles2);
    KeepRunnable(b);
    return f.Ok();
}

void CollectGlobalState(StateBlock& b) {
    b.gameDate = g_gameDate;
    b.shownMonth = static_cast<uint32_t>(g_shownMonth);
    b.planWeek = static_cast<uint32_t>(g_planWeek);
    b.leagueLevel = g_trainingUnitsPerWeek;
    b.dayCodes = g_dayCodes;
    b.matchSheetSize = static_cast<uint32_t>(g_matchSheetSize);
    CollectValues(b.statContent, StatisticsContentValues());
    CollectValues(b.statPage, StatisticsPageValues());
    b.weekTrainingRow = g_weekTrainingRow;
    b.matchAssistantToggle = g_assistantSubstitutes;
    b.matchEvents = g_commentChance;
    b.matchTempo = g_matchSliceSize;
    b.matchShowPenalties = g_matchReportOn;
    b.matchTextCountdown = static_cast<uint8_t>(g_reportPauseTicks);
    b.matchTextSpeed = static_cast<uint8_t>(g_textSpeed);
    b.fontFaceName = g_fontFaceName;
    b.showEvents = g_optShowEvents;
    b.taxOption = g_taxOption;
    b.interestRates = g_interestRates.ToWords();
}

void ApplyGlobalState(const StateBlock& b) {
    g_gameDate = b.gameDate;
    g_shownMonth = ShownMonthOf(b.shownMonth);
    g_planWeek = static_cast<int>(b.planWeek);
    g_trainingUnitsPerWeek = b.leagueLevel;
    g_dayCodes = b.dayCodes;
    g_matchSheetSize = static_cast<int>(b.matchSheetSize);
    ApplyValues(b.statContent, StatisticsContentValues());
    ApplyValues(b.statPage, StatisticsPageValues());
    g_statisticsPage = StatisticsPageOf(b.statPage[0]);
    g_weekTrainingRow = b.weekTrainingRow;
    g_assistantSubstitutes = b.matchAssistantToggle;
    g_commentChance = b.matchEvents;
    g_matchSliceSize = b.matchTempo;
    g_matchReportOn = b.matchShowPenalties != 0;
    g_reportPauseTicks = b.matchTextCountdown;
    g_textSpeed = b.matchTextSpeed;
    g_fontFaceName = b.fontFaceName;
    g_optShowEvents = b.showEvents;
    g_taxOption = b.taxOption;
    g_interestRates = InterestRates::FromWords(b.interestRates);
}
