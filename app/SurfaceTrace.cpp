#include "app/SurfaceTrace.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <utility>

#include "app/DialogTrace.h"
#include "app/StatusPanelLayout.h"
#include "platform/ModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "platform/TextCuts.h"
#include "platform/WindowSystem.h"
#include "screens/career/CalendarScreen.h"
#include "screens/career/CoachingSkillsScreen.h"
#include "screens/career/CommitmentDrag.h"
#include "screens/shell/MeetingDateDlg.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/statistics/StatisticsPages.h"
#include "screens/statistics/StatisticsScreen.h"
#include "screens/statistics/StatisticsSelection.h"
#include "squad/LineupSlots.h"
#include "squad/Training.h"
#include "squad/YouthTeams.h"
#include "world/CoachingSkill.h"
#include "world/Diary.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

// Stands in front of the runner it found and names each modal dialog in
// the trace while it runs.
class SurfaceTrace::DialogWatch : public ModalRunner {
public:
    DialogWatch(SurfaceTrace& trace, std::function<void()> rewrite)
        : trace_(trace), rewrite_(std::move(rewrite)), inner_(*SetModalRunner(this)) {}
    ~DialogWatch() override { SetModalRunner(&inner_); }
    DialogWatch(const DialogWatch&) = delete;
    DialogWatch& operator=(const DialogWatch&) = delete;

    // While it runs, each paint of the screen writes the line again: the
    // main window, below the dialog, does not paint.
    bool Run(ModalDialog& dialog) override {
        const ModalRecord record = dialog.Describe();
        const std::string outer = std::exchange(trace_.openDialog_, Word(record.kind));
        const std::string outerTitle = std::exchange(trace_.openTitle_, Word(record.title));
        const std::string outerText = std::exchange(trace_.openText_, Word(record.text));
        const std::string outerDays = std::exchange(trace_.meetingDays_, OfferedMeetingDays(dialog));
        const ModalDialog* outerShown = std::exchange(trace_.shownDialog_, &dialog);
        std::function<void()> outerObserver = CurrentWindowSystem().SetPaintObserver(rewrite_);
        rewrite_();
        const bool ok = inner_.Run(dialog);
        CurrentWindowSystem().SetPaintObserver(std::move(outerObserver));
        trace_.openDialog_ = outer;
        trace_.openTitle_ = outerTitle;
        trace_.openText_ = outerText;
        trace_.meetingDays_ = outerDays;
        trace_.shownDialog_ = outerShown;
        rewrite_();
        return ok;
    }
    void ShowModeless(ModalDialog& dialog) override { inner_.ShowModeless(dialog); }
    void RefreshModeless(ModalDialog& dialog) override { inner_.RefreshModeless(dialog); }
    void CloseModeless(ModalDialog& dialog) override { inner_.CloseModeless(dialog); }

private:
    // One word of the trace: blanks and line breaks as hyphens, "-" for
    // none.
    static std::string Word(std::string text) {
        std::replace_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; }, '-');
        return text.empty() ? "-" : text;
    }
    // The season day of each of a meeting date dialog's cards, -1 for a
    // day it does not let the user choose; "-" for any other dialog.
    static std::string OfferedMeetingDays(ModalDialog& dialog) {
        if (!dynamic_cast<CMeetingDateDlg*>(&dialog))
            return "-";
        std::string words;
        for (int card = 1; card <= MeetingDateLayout::kDays; ++card) {
            const int day = MeetingDayIndex(card);
            words += (card > 1 ? " " : "") + std::to_string(IsFreeDiaryDay(day) ? day : -1);
        }
        return words;
    }

    SurfaceTrace& trace_;
    std::function<void()> rewrite_;
    ModalRunner& inner_;
};

namespace {

void WriteCentres(std::ofstream& out, const char* name, const auto& rects) {
    out << ' ' << name;
    for (const Rect& r : rects) {
        const Point c = r.IsEmpty() ? Point{-1, -1} : r.Center();
        out << ' ' << c.x << ',' << c.y;
    }
}

// "squad N listed L lent E": the club's players, those of them on the
// nation's transfer list and those listed for lending.
void WriteSquad(std::ofstream& out, const CTeam& team) {
    int listed = 0;
    int lent = 0;
    TransferEntry entry;
    for (const auto& player : team.squad)
        if (g_manager.nation && g_manager.nation->GetTransferEntryOfPlayer(player.get(), entry)) {
            ++listed;
            lent += entry.loan ? 1 : 0;
        }
    out << " squad " << team.squad.size() << " listed " << listed << " lent " << lent;
}

// "national N F": the squad size of the national team the manager
// coaches (-1 for none) and the last name of its first player ("-").
void WriteNationalTeam(std::ofstream& out) {
    const CTeam* team = g_manager.HasNationalTeam() ? g_manager.nationalTeam : nullptr;
    std::string first = team && !team->squad.empty() ? team->squad[0]->lastName : "-";
    std::replace(first.begin(), first.end(), ' ', '_');
    out << " national " << (team ? static_cast<int>(team->squad.size()) : -1) << ' ' << first;
}

// The places of the match sheet that hold a player.
int FilledPlaces(const CTeam& team) {
    const int used = SlotsInUse(g_matchSheetSize);
    return static_cast<int>(std::count_if(team.lineup.begin(), team.lineup.begin() + used,
                                          [](uint8_t slot) { return slot != 0; }));
}

// "news N C T": the news lines the status panel holds, and the last one's
// colour (0xBBGGRR in six hex digits) and text as one word; "-" for both
// without a line.
void WriteNews(std::ofstream& out) {
    const std::vector<std::string>* news = g_manager.newsList;
    const size_t count = news ? news->size() : 0;
    out << " news " << count;
    if (count == 0) {
        out << " - -";
        return;
    }
    const std::string& line = news->back();
    const Colour colour = StatusLineColour(line);
    std::string text = StatusLineText(line);
    std::replace(text.begin(), text.end(), ' ', '-');
    char hex[8];
    std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(colour & kColourMask));
    out << ' ' << hex << ' ' << (text.empty() ? "-" : text);
}

// "engagements B B B B B B groups S T ...": whether each work engagement
// of the skills screen has bookings left (0: drawn grey), and what the
// status column of each skill group says, its blanks as hyphens.
void WriteSkillsScreen(std::ofstream& out) {
    out << " engagements";
    for (int i = 0; i < CCoachingSkill::kEngagements; ++i)
        out << ' ' << (IsEngagementBookable(i) ? 1 : 0);
    out << " groups";
    for (int group = 0; group < CManager::kSkillGroups; ++group) {
        std::string target = GroupTargetText(group);
        std::replace(target.begin(), target.end(), ' ', '-');
        out << ' ' << GroupStateText(group) << ' ' << target;
    }
}

// "calendar M commitment-cards x,y x,y variant-buttons x,y x,y commitments
// N V C L N V C L diary K ...": the calendar's shown month, the centres of
// its two commitment cards and their variant buttons, for each card its
// commitment, variant, cost at that variant and bookings left, and the
// diary's kind on each day of the shown month ("-" for a free day).
void WriteCalendar(std::ofstream& out) {
    const CManager& m = g_manager;
    out << " calendar " << g_shownMonth;
    const std::span rects(g_screenButtonRects);
    WriteCentres(out, "commitment-cards", rects.subspan(kFirstCommitmentCard, kCommitmentCards));
    WriteCentres(out, "variant-buttons", rects.subspan(kFirstVariantButton, kCommitmentCards));
    out << " commitments";
    for (int card = 0; card < kCommitmentCards; ++card) {
        const auto n = static_cast<size_t>(CommitmentOnCard(card));
        const int variant = std::clamp(m.commitmentVariant[n], 0, kCommitmentVariants - 1);
        const int64_t cost = int64_t{m.commitmentCostBase[n]} << variant;
        out << ' ' << n << ' ' << variant << ' ' << cost << ' '
            << static_cast<int>(m.remainingCount[DiaryKind::kFirstCommitment + n]);
    }
    out << " diary";
    const CalendarMonth shown = ShownCalendarMonth();
    for (int day = 1; day <= shown.days; ++day) {
        const int index = GetSeasonDayIndex(Date(shown.year, shown.month, day));
        const size_t head = index >= 0 && index < CManager::kDiaryDays ? m.daySlots[static_cast<size_t>(index)] : 0;
        if (head == 0 || head >= m.diary.size())
            out << " -";
        else
            out << ' ' << DiaryKindOf(m.diary[head]);
    }
}

// "day-rows L C O": on the calendar, the days of the shown month whose row
// shows a label, the texts the rows cut and the pairs of a row's texts
// drawn over each other, the rows painted again as the window has them;
// "-" on other screens and while a card is dragged, whose every step
// rewrites the trace and must not wait for the rows.
void WriteCalendarRows(std::ofstream& out, bool calendar) {
    out << " day-rows ";
    const Rect& list = g_screenListRect;
    if (!calendar || list.IsEmpty() || g_commitmentDrag.active) {
        out << '-';
        return;
    }
    Bitmap scratch(list.right, list.bottom);
    DeviceContext dc(&scratch);
    TextCutWatch watch(true);
    DrawCalendarDayRows(dc);
    const std::vector<CutText> drawn = watch.TakeDrawn();
    const size_t textsWithoutLabels = 2 * static_cast<size_t>(ShownCalendarMonth().days);
    out << drawn.size() - std::min(drawn.size(), textsWithoutLabels) << ' ' << watch.Take().size() << ' '
        << FindOverlappingTexts(drawn).size();
}

// "caption W last-row L": the caption of the table drawn, its blanks as
// "_" ("-" when there is none), and the last of the table's rows shown,
// which on a ranked page is the last place in view.
void WriteStatisticsCaption(std::ofstream& out) {
    std::string caption = g_statisticsCaption.empty() ? "-" : g_statisticsCaption;
    std::replace(caption.begin(), caption.end(), ' ', '_');
    out << " caption " << caption << " last-row " << g_statisticsTableTop + StatisticsVisibleRows(g_statisticsPage) - 1;
}

// "history-texts A|B|...": on the history page, the texts of its shown
// rows as the page paints them, blanks as hyphens; "-" on other pages.
void WriteHistoryTexts(std::ofstream& out) {
    out << " history-texts ";
    const StatisticsSelection& group = g_statisticsSelections[0];
    const StatisticsSelection& page = g_statisticsSelections[1];
    if (g_statisticsPage != kStatisticsRecordsPage || page.count == 0) {
        out << '-';
        return;
    }
    RecordingDeviceContext dc;
    int first = g_statisticsTableTop, total = 0;
    std::string title;
    g_manager.history.DrawTables(group.selected, page.selected, kStatisticsTableRows, first, total, title,
                                 g_screenListRect, dc);
    std::string texts;
    for (const TextRecord& t : dc.Texts())
        texts += (texts.empty() ? "" : "|") + Utf8ToCp1252(t.utf8);
    std::replace(texts.begin(), texts.end(), ' ', '-');
    out << (texts.empty() ? "-" : texts);
}

// "statistics P bookmark-mode M bookmarks K lists S F N S F N S F N table-top T
// table-rows R sort C step S boxes l,t,r,b l,t,r,b l,t,r,b toggle x,y": the
// statistics screen's page, whether it shows the bookmarks alone and how
// many the manager keeps, each list's selected and first entry and count,
// the table's first row, scroll range and step (the ranked tables' sort
// column), the list
// boxes and the centre of the favourites toggle.
void WriteStatistics(std::ofstream& out) {
    out << " statistics " << g_statisticsPage << " bookmark-mode " << (g_statisticsBookmarkMode ? 1 : 0)
        << " bookmarks " << g_manager.statisticsBookmarks.size() << " lists";
    for (const StatisticsSelection& s : g_statisticsSelections)
        out << ' ' << s.selected << ' ' << s.first << ' ' << s.count;
    out << " table-top " << g_statisticsTableTop << " table-rows " << g_statisticsTableRows << " step "
        << g_statisticsStep << " boxes";
    for (int list = 0; list < kStatisticsSelectionLists; ++list) {
        const Rect& r = g_screenButtonRects[static_cast<size_t>(kFirstSelectionList + list)];
        out << ' ' << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom;
    }
    WriteCentres(out, "toggle", std::span(g_screenButtonRects).subspan(kFavouritesToggle, 1));
    WriteStatisticsCaption(out);
    WriteHistoryTexts(out);
}

}  // namespace

std::unique_ptr<SurfaceTrace> SurfaceTrace::FromEnvironment() {
    const char* file = std::getenv(kVariable);
    return file && *file ? std::make_unique<SurfaceTrace>(file) : nullptr;
}

SurfaceTrace::SurfaceTrace(std::string file) : file_(std::move(file)) {}

SurfaceTrace::~SurfaceTrace() = default;

void SurfaceTrace::WatchDialogs(std::function<void()> rewrite) {
    watch_ = std::make_unique<DialogWatch>(*this, std::move(rewrite));
}

// Written beside and renamed, so that a reader never sees half a line.
void SurfaceTrace::Write(int screenId, bool running, const GameSurfaceLayout& layout, const ControlRects& controls,
                         const CTeam& team, const std::string& matchWords, const std::string& shownDate) const {
    const std::string partial = file_ + ".new";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << "screen " << screenId << " running " << (running ? 1 : 0);
        WriteCentres(out, "nav", layout.navRects);
        WriteCentres(out, "sub", layout.subButtonRects);
        WriteCentres(out, "ctl", controls);
        WriteCentres(out, "btn", std::span(g_screenButtonRects).first<kTracedScreenButtons>());
        WriteCentres(out, "cards", g_lineupCardRects);
        const Rect& list = g_screenListRect;
        out << " list " << list.left << ' ' << list.top << ' ' << list.right << ' ' << list.bottom << " top "
            << g_screenListTop << " rows " << g_screenListA.size() << " finance-top " << g_financeListTop << " lineup";
        for (const uint8_t slot : team.lineup)
            out << ' ' << static_cast<int>(slot);
        out << " filled " << FilledPlaces(team) << " system " << static_cast<int>(team.defenceSystem) << " week";
        for (const uint8_t unit : g_weekTrainingRow)
            out << ' ' << static_cast<int>(unit);
        out << ' ' << matchWords << " dialog " << openDialog_ << " box " << openTitle_ << " says " << openText_
            << " meeting " << meetingDays_;
        WriteDialogWords(out, shownDialog_);
        WriteNews(out);
        WriteSkillsScreen(out);
        WriteCalendar(out);
        out << " money " << int64_t{team.account.GetBalance()} + team.capital << " transactions "
            << team.account.TransactionCount() << " sponsor "
            << team.account.GetContract(kContractMainSponsor).term;
        WriteCalendarRows(out, screenId == kScreenCalendar);
        WriteSquad(out, team);
        WriteNationalTeam(out);
        out << " transfers " << team.account.GetFigure(kCostTransfer) << ' ' << team.account.GetFigure(kIncomeTransfer);
        out << " away " << ((team.flags & kTeamAwayMatch) ? 1 : 0) << " fees "
            << team.account.GetAdmissionFee(kBenchAdmission) << ' ' << team.account.GetAdmissionFee(kSeatAdmission)
            << " jerseys " << g_manager.merchandiseStock[0] << ' ' << team.account.GetFigure(kCostMerchandise);
        // A surname may hold blanks; the trace's words may not.
        std::string coach = team.coachSurname.empty() ? "-" : team.coachSurname;
        std::replace(coach.begin(), coach.end(), ' ', '_');
        const auto firstTeamAge = std::count_if(team.youth.begin(), team.youth.end(),
                                                [](const auto& p) { return p->GetAge() >= kFirstTeamAge; });
        out << " coach " << coach << ' ' << team.account.GetFigure(kCostEmployees) << " youth " << team.youth.size()
            << ' ' << team.account.GetFigure(kCostYouthTeam) << ' ' << firstTeamAge;
        out << " arena " << team.arena.GetCapacity() << ' ' << team.arena.GetLongestBuildTime() << ' '
            << team.account.GetFigure(kCostStadium);
        WriteStatistics(out);
        out << " contract " << g_manager.contractYears << ' ' << static_cast<int>(g_manager.hasNextContract);
        out << " next " << g_manager.daysToNextMatch << " date " << shownDate << " club " << team.name << '\n';
    }
    std::rename(partial.c_str(), file_.c_str());
}
