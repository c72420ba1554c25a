// corvanta_match_day_save: a new game at a club, played through the main
// window on the headless window system up to the club's first match day,
// and written as a save game that stands just before that day, so that a
// test of the match day in the real window need not play the weeks before
// it.
//
//   corvanta_match_day_save --club NAME --out FILE [--seed S] [--world FILE]
//                           [--without-main-sponsor] [--before-transfer-decisions]
//                           [--before-season-end] [--next-match home|away]
//
// With --without-main-sponsor the club's main sponsor has left it at the
// start, as one does whose last season ended, so that the sponsors' page
// of the saved game offers new ones.
//
// With --before-transfer-decisions the game is written instead on the eve
// of the computer clubs' first weekly transfer decisions, with every club
// of the user's nation about to plan its squad and the manager without
// free talks (TransferDecisionsEve.h): in the coming week the clubs seek
// only those of his players he has listed in the saved game.
//
// With --next-match the game is written on the first day on which the
// club's next match is played at home, or away, as asked.
//
// With --before-season-end the new game is written on the eve of the last
// day of its first season, the weeks between left out, so that the next
// day brings the season's end with its tax and figures.
//
// Exit status: 0 with the file written; 1 when the day did not come or the
// file could not be written; 2 on bad arguments or an unreadable
// world.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameView.h"
#include "app/SaveGameFile.h"
#include "app/StateBlock.h"
#include "platform/BinaryFile.h"
#include "platform/Text.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "tools/match-day-save/TransferDecisionsEve.h"
#include "world/Finance.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

// A club plays within its first weeks; a game that has not come to a match
// day of the club by then never will.
constexpr int kDayLimit = 120;

struct Arguments {
    HeadlessGameWindow::Settings settings;
    std::string club;
    std::string out;
    uint32_t seed = 1;
    bool withoutMainSponsor = false;
    bool beforeTransferDecisions = false;
    bool beforeSeasonEnd = false;
    std::string nextMatch;  // "home" or "away", or empty
};

bool ParseArguments(int argc, char** argv, Arguments& args) {
    args.settings.worldFile = std::string(CORVANTA_PROGRAM_DIR) + "/Welt.kwl";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--without-main-sponsor") {
            args.withoutMainSponsor = true;
            continue;
        }
        if (arg == "--before-transfer-decisions") {
            args.beforeTransferDecisions = true;
            continue;
        }
        if (arg == "--before-season-end") {
            args.beforeSeasonEnd = true;
            continue;
        }
        if (i + 1 == argc)
            return false;
        const char* value = argv[++i];
        if (arg == "--club")
            args.club = Utf8ToCp1252(value);
        else if (arg == "--out")
            args.out = value;
        else if (arg == "--seed")
            args.seed = static_cast<uint32_t>(std::strtoul(value, nullptr, 10));
        else if (arg == "--world")
            args.settings.worldFile = value;
        else if (arg == "--next-match" && (std::string(value) == "home" || std::string(value) == "away"))
            args.nextMatch = value;
        else
            return false;
    }
    return !args.club.empty() && !args.out.empty();
}

const SaveProgress kSilent = [](int) {};

// The game as "save game" writes it.
bool GameStream(CGameView& view, std::vector<uint8_t>& bytes) {
    CollectGlobalState(view.State());
    MemoryFile stream;
    if (!WriteGameStream(stream, view.World(), g_manager, view.State(), kSilent))
        return false;
    bytes = stream.Bytes();
    return true;
}

bool WriteFile(const std::string& out, const std::vector<uint8_t>& stream) {
    if (WriteSaveFile(out, stream, kSilent))
        return true;
    std::cerr << "cannot write '" << out << "'\n";
    return false;
}

bool WriteTransferDecisionsEve(HeadlessGameWindow& game, const std::string& out) {
    if (!RunToTransferDecisionsEve(game, kDayLimit)) {
        std::cerr << "the clubs' first transfer decisions did not come within " << kDayLimit << " days\n";
        return false;
    }
    AwaitListedPlayers();
    std::vector<uint8_t> eve;
    if (!GameStream(game.View(), eve)) {
        std::cerr << "cannot write the game into a save game\n";
        return false;
    }
    return WriteFile(out, eve);
}

bool WriteSeasonEndEve(HeadlessGameWindow& game, const std::string& out) {
    g_gameDate = Date(SeasonYearOf(g_gameDate) + 1, kSeasonEndMonth, kSeasonEndDay - 1);
    std::vector<uint8_t> eve;
    if (!GameStream(game.View(), eve)) {
        std::cerr << "cannot write the game into a save game\n";
        return false;
    }
    return WriteFile(out, eve);
}

bool WriteBeforeNextMatch(HeadlessGameWindow& game, bool away, const std::string& out) {
    const CTeam& club = *g_manager.club;
    for (int day = 0; day < kDayLimit; ++day) {
        if (((club.flags & kTeamAwayMatch) != 0) == away && g_manager.daysToNextMatch > 0) {
            std::vector<uint8_t> stream;
            if (!GameStream(game.View(), stream)) {
                std::cerr << "cannot write the game into a save game\n";
                return false;
            }
            return WriteFile(out, stream);
        }
        if (!game.RunDay())
            break;
    }
    std::cerr << "no day before a match " << (away ? "away" : "at home") << " came within " << kDayLimit
              << " days\n";
    return false;
}

// Lets the day run; true when it stops for the user's match, false when
// the next day is about to begin.
bool DayBringsUserMatch(HeadlessGameWindow& game) {
    CGameView& view = game.View();
    const Date day = g_gameDate;
    for (int tick = 0; tick < HeadlessGameWindow::kTickLimit; ++tick) {
        if (view.WaitsForUserMatch())
            return true;
        if (view.ShowsMatchDayFigures())
            view.OnLButtonDown(0, {});
        else if (!view.Running())
            view.LetTimeRun();
        game.System().AdvanceTime(CGameView::kDayTickMs);
        if (g_gameDate != day && view.TicksIntoDay() == 0)
            return false;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!ParseArguments(argc, argv, args)) {
        std::cerr << "usage: corvanta_match_day_save --club NAME --out FILE [--seed S] [--world FILE] "
                     "[--without-main-sponsor] [--before-transfer-decisions] [--before-season-end] "
                     "[--next-match home|away]\n";
        return 2;
    }
    HeadlessGameWindow game(args.settings);
    if (!game.Error().empty() || !game.StartNewGame(args.club, args.seed)) {
        std::cerr << game.Error() << '\n';
        return 2;
    }
    if (args.withoutMainSponsor) {
        ContractRecord none;
        g_manager.club->account.SetContract(kContractMainSponsor, none);
    }
    if (args.beforeTransferDecisions)
        return WriteTransferDecisionsEve(game, args.out) ? 0 : 1;
    if (args.beforeSeasonEnd)
        return WriteSeasonEndEve(game, args.out) ? 0 : 1;
    if (!args.nextMatch.empty())
        return WriteBeforeNextMatch(game, args.nextMatch == "away", args.out) ? 0 : 1;
    // Each day's steps run in its first tick, so the game taken before a
    // day begins brings that day first when it is loaded.
    for (int day = 0; day < kDayLimit; ++day) {
        std::vector<uint8_t> eve;
        if (!GameStream(game.View(), eve)) {
            std::cerr << "cannot write the game into a save game\n";
            return 1;
        }
        if (!DayBringsUserMatch(game))
            continue;
        return WriteFile(args.out, eve) ? 0 : 1;
    }
    std::cerr << "the club's first match day did not come within " << kDayLimit << " days\n";
    return 1;
}
