#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/GameSurfaceLayout.h"
#include "app/StartScreen.h"

class CTeam;
class ModalDialog;

// For the test of the program on a virtual display, which clicks with a
// real pointer: with the environment variable CORVANTA_TRACE naming a file,
// the main window writes into it, after every paint and click, its screen,
// whether time runs, the centres of the navigation buttons, the
// sub-buttons, the window's controls (the start screen's menu, the match
// day's mode buttons) and the screen's buttons, where the lineup screens
// last drew their cards and list with the user's lineup and how many of
// its places are filled, the week's training units, the dialog that is
// open and the days a meeting date dialog offers, the points the skill
// levels dialog distributes and the skill the coaching skill dialog shows,
// the manager's coaching level and skills, the rows, use button and filled
// result boxes of the coaching skill dialog playing a skill, the property
// dialog's balance boxes, amount, selection and buttons, the hospital's
// lines and whether it lets the manager visit, the game options' OK and
// cancel pictures and "speed" slider, the day's ticks, the skills
// screen's engagements and skill groups, the calendar's
// month, its commitment cards, the diary's appointments on its days and
// whether its day rows keep their texts whole and apart, the club's
// money, loans
// and main sponsor, its squad, its players on the transfer list and its
// season's transfer fees, the days to the next match as the status panel
// counts them, and the game's date and club, one line that replaces the
// last.
// The player never sets it.
class SurfaceTrace {
public:
    static constexpr const char* kVariable = "CORVANTA_TRACE";

    // Null when the variable is not set.
    static std::unique_ptr<SurfaceTrace> FromEnvironment();
    explicit SurfaceTrace(std::string file);
    ~SurfaceTrace();

    // From now on, while the trace lives, every dialog that runs is named in
    // the line; rewrite writes the line again when one opens and when it
    // closes, as the main window does not paint meanwhile, and after each
    // paint of the screen while it runs.
    void WatchDialogs(std::function<void()> rewrite);

    // The current screen's first buttons (the game menu's six among them).
    static constexpr size_t kTracedScreenButtons = 11;

    // "screen S running R nav x,y ... sub x,y ... ctl x,y ... btn x,y ...
    // cards x,y ... list L T R B top F rows N finance-top G lineup V ... filled P system Y
    // match ... dialog K box T says X meeting D ... points S L P ... options
    // x,y ... card I coaching C G ... skills K use-rows x,y x,y x,y x,y
    // use-button x,y results R offers x,y ... career-selected ... own-club ... (the
    // career dialog, CareerDialogTrace.h) property-digits D ...
    // property-amount A property-selected S property-value V property-bar L T
    // R B property-buttons x,y ... hospital-lines x,y ... hospital-visit x,y A
    // browser-ok x,y sound-ok x,y sound-cancel x,y sound-transfer x,y
    // sound-row x,y sound-remove x,y sound-playlist N
    // news N C T engagements B ...
    // groups S T calendar M commitment-cards x,y x,y variant-buttons x,y x,y
    // commitments N V C L N V C L diary K ... money M transactions T sponsor Y
    // day-rows L C O
    // squad N listed L lent E transfers B S away A fees F G jerseys J K
    // coach C E youth Y Q A arena P W S contract Y N next X date D club C"
    // with the
    // nineteen navigation buttons, fifteen
    // sub-buttons, eight controls, the screen's first buttons and the twenty
    // lineup cards, an empty one as -1,-1; the lineup list's rectangle, first
    // row shown and rows; the first row the loans screen shows; the team's twenty lineup slots, the places of the
    // match sheet that hold a player, and its defence system; the live
    // match's words and the status panel's (CGameView's MatchTraceWords and
    // StatusPanelTraceWords); the kind of the dialog
    // that runs, its blanks as hyphens ("player-card"), or "-", and its title
    // and its text the same way, line breaks as hyphens too; while a meeting
    // date dialog runs, the season day of each of its five cards (today
    // first), -1 for a day it does not offer, else "-"; while the skill
    // levels dialog distributes, its line under the groups, the points left
    // and the six values, else "-", and while it runs its twelve option
    // buttons' centres, else "-"; while the coaching skill dialog runs, the
    // place of its card's skill among the manager's skills, else "-"; his
    // coaching level, six group points and skills held; while the coaching
    // skill dialog plays a skill, the centres of its four candidate rows
    // (-1,-1 for a row without a player) and of its use button and the
    // result boxes filled, else "-" for each; while the job
    // offers dialog runs, the centres of its three rows (-1,-1 for a row it
    // does not show) and of its accept button, else "-"; while the property
    // dialog runs, the digits of its balance boxes, the chosen amount, the
    // selected slot and its item's value, the bar's rectangle on the screen
    // and the centres of its five buttons, else "-"; while the hospital
    // runs, the centres of its ten lines (-1,-1 for a line without a
    // patient), of its "visit player" button and whether a visit is allowed
    // (1) or the button grey (0), else "-" for each; while the file
    // browser runs, the centre of its OK picture, else "-"; while the sound
    // options run, the centres of their OK and cancel pictures, "transfer
    // all", the playlist's first row and the remove button and the titles
    // in the playlist, else "-" for each; the news lines,
    // the last one's colour (six hex digits, 0xBBGGRR) and its text as one
    // word, or "-" for both; whether each of the six work engagements has
    // bookings left (1) or is grey (0) and what each skill group's status
    // column says ("active for-lvl.-1", "inactive --"); the calendar's
    // shown month, the centres of its two commitment cards and their
    // variant buttons, each card's commitment (0-11), variant, cost at it
    // and bookings left, and the kind of the diary's appointment on each
    // day of the shown month ("-" for none); the club's money (balance and
    // capital), its running loans and
    // investments and the years left of its
    // main sponsor's contract; on the calendar, the days of the shown month
    // whose row shows a label and the texts of the rows cut or drawn over
    // another of their row ("-" elsewhere); the club's players, those of them on the
    // nation's transfer list and those of these listed for lending; the fees
    // it paid and took for players this season; whether its next match is
    // away, its bench and seat fees in cents, the jerseys in stock and the
    // season's merchandise costs; the open places of its arena, the weeks
    // its building works still take and the season's stadium costs; the
    // manager's contract years left and whether he has agreed a contract
    // for next season (1) or not (0); the days to the user's
    // next match (-1 for none); then the date and the club the information
    // panel shows.
    void Write(int screenId, bool running, const GameSurfaceLayout& layout, const ControlRects& controls,
               const CTeam& team, const std::string& matchWords, const std::string& shownDate) const;

private:
    class DialogWatch;

    std::string file_;
    std::string openDialog_ = "-";
    std::string openTitle_ = "-";
    std::string openText_ = "-";
    const ModalDialog* shownDialog_ = nullptr;  // the innermost that runs
    std::string meetingDays_ = "-";
    std::unique_ptr<DialogWatch> watch_;
};
