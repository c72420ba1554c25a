// corvanta_match_day_save: a new game at a club, played through the main
// window on the headless window system up to the club's first match day,
// and written as a save game that stands just before that day, so that a
// test of the match day in the real window need not play the weeks before
// it.
//
//   corvanta_match_day_save --club NAME --out FILE [--seed S] [--world FILE]
//                           [--without-main-sponsor] [--first-cup-match]
//                           [--days-ahead N] [--before-transfer-decisions]
//                           [--before-season-end] [--next-match home|away]
//                           [--late-june-talk DAY] [--before-level-rise]
//                           [--one-contract-year] [--without-club]
//                           [--skill-card] [--own-club-june]
//                           [--injured-players N] [--before-honours DAYS]
//                           [--national-coach]
//
// With --without-main-sponsor the club's main sponsor has left it at the
// start, as one does whose last season ended, so that the sponsors' page
// of the saved game offers new ones.
//
// With --first-cup-match the day is the club's first match day of a cup of
// its nation, the league matches before it played as the assistant lines
// the club up. With --days-ahead N the game stands N days before the
// match day instead of just before it (1: before its eve), so that a test
// sees the days up to it pass.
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
// With --late-june-talk DAY the game is played on instead to late June,
// the manager kept in his job, and written with a contract talk with one
// of the club's players in the diary on season day DAY (LateJuneTalk.h):
// a test sees whether the new season holds it again on that day.
//
// With --before-level-rise the game is played on instead to the eve of the
// first Monday of a fourth season week, the manager kept in his job, and
// written with his coaching level five below what his evaluation deserves
// and his first group's progress past its threshold (LevelCheckEve.h): on
// that Monday the board raises his level and his work brings a skill.
//
// With --one-contract-year the manager's contract has one season left and
// neither side an option to extend it, his committee and fans behind him,
// and the game is written at once, before its first day. With
// --without-club the board has sent him away at the start; with
// --before-season-end the game then stands on 29 June without a club.
//
// With --skill-card the manager holds one skill card that works on one
// player of his squad (SkillCardInHand.h), and the game is written at
// once, before its first day.
//
// With --own-club-june the game is written at once on 10 June of its first
// season, the weeks between left out, the manager at the top coaching level
// with the money to found his own club (OwnClubJune.h).
//
// With --injured-players N the club's first N players lie injured
// (InjuredPlayers.h), and the game is written at once, before its first
// day.
//
// With --before-honours DAYS the season is played on to DAYS days before
// the season honours of 14 June, the manager kept in his job (HonoursEve.h).
//
// With --national-coach the manager coaches the national team of the
// world's first nation, its squad cut to twelve (NationalCoach.h),
// and the game is written at once, before its first day.
//
// A relative FILE is taken from the folder the tool was started in.
//
// Exit status: 0 with the file written; 1 when the day did not come or the
// file could not be written; 2 on bad arguments, a relative FILE when the
// folder the tool was started in is gone, or an unreadable world.

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/GameView.h"
#include "app/SaveGameFile.h"
#include "app/StateBlock.h"
#include "engine/MatchOptions.h"
#include "platform/BinaryFile.h"
#include "platform/Text.h"
#include "squad/LineupSlots.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "tools/match-day-save/HonoursEve.h"
#include "tools/match-day-save/InjuredPlayers.h"
#include "tools/match-day-save/LateJuneTalk.h"
#include "tools/match-day-save/LevelCheckEve.h"
#include "tools/match-day-save/ManagerContractEnd.h"
#include "tools/match-day-save/NationalCoach.h"
#include "tools/match-day-save/OwnClubJune.h"
#include "tools/match-day-save/SkillCardInHand.h"
#include "tools/match-day-save/TransferDecisionsEve.h"
#include "world/CompetitionMask.h"
#include "world/Finance.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

// A club plays within its first weeks, and its first cup match within
// half a season; a game that has not come to that match day by then never
// will.
constexpr int kDayLimit = 120;
constexpr int kCupDayLimit = 190;
// Any match day of the club.
constexpr CompetitionMask kAnyCompetition = 0xFFFF;

struct Arguments {
    HeadlessGameWindow::Settings settings;
    std::string club;
    std::string out;
    uint32_t seed = 1;
    bool withoutMainSponsor = false;
    CompetitionMask wanted = kAnyCompetition;
    int daysAhead = 0;
    bool beforeTransferDecisions = false;
    bool beforeSeasonEnd = false;
    std::string nextMatch;  // "home" or "away", or empty
    int talkDay = -1;
    bool beforeLevelRise = false;
    bool oneContractYear = false;
    bool withoutClub = false;
    bool skillCard = false;
    bool ownClubJune = false;
    bool nationalCoach = false;
    int injuredPlayers = 0;
    int honoursDaysBefore = -1;
};

// The game resolves a relative save path in its program folder, which
// for the tool is a temporary one deleted at exit: a relative --out is
// taken from the folder the tool was started in instead. False, with the
// reason said, when that folder cannot be named (it was removed).
bool FromStartFolder(std::string& out) {
    std::error_code failed;
    const std::filesystem::path whole = std::filesystem::absolute(out, failed);
    if (failed) {
        std::cerr << "cannot write the relative --out '" << out
                  << "': the folder the tool was started in cannot be named (" << failed.message() << ")\n";
        return false;
    }
    out = whole.string();
    return true;
}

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
        if (arg == "--first-cup-match") {
            args.wanted = DayCode::kNationalCupField;
            continue;
        }
        if (arg == "--before-season-end") {
            args.beforeSeasonEnd = true;
            continue;
        }
        if (arg == "--before-level-rise") {
            args.beforeLevelRise = true;
            continue;
        }
        if (arg == "--one-contract-year") {
            args.oneContractYear = true;
            continue;
        }
        if (arg == "--without-club") {
            args.withoutClub = true;
            continue;
        }
        if (arg == "--skill-card") {
            args.skillCard = true;
            continue;
        }
        if (arg == "--national-coach") {
            args.nationalCoach = true;
            continue;
        }
        if (arg == "--own-club-june") {
            args.ownClubJune = true;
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
        else if (arg == "--days-ahead")
            args.daysAhead = std::atoi(value);
        else if (arg == "--late-june-talk")
            args.talkDay = std::atoi(value);
        else if (arg == "--injured-players")
            args.injuredPlayers = std::atoi(value);
        else if (arg == "--before-honours")
            args.honoursDaysBefore = std::atoi(value);
        else
            return false;
    }
    return !args.club.empty() && !args.out.empty() && args.daysAhead >= 0 &&
           (args.talkDay < 0 || args.talkDay < CManager::kDiaryDays);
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

bool WriteGame(CGameView& view, const std::string& out) {
    std::vector<uint8_t> stream;
    if (!GameStream(view, stream)) {
        std::cerr << "cannot write the game into a save game\n";
        return false;
    }
    return WriteFile(out, stream);
}

bool WriteTransferDecisionsEve(HeadlessGameWindow& game, const std::string& out) {
    if (!RunToTransferDecisionsEve(game, kDayLimit)) {
        std::cerr << "the clubs' first transfer decisions did not come within " << kDayLimit << " days\n";
        return false;
    }
    AwaitListedPlayers();
    return WriteGame(game.View(), out);
}

bool WriteSeasonEndEve(HeadlessGameWindow& game, const std::string& out) {
    g_gameDate = Date(SeasonYearOf(g_gameDate) + 1, kSeasonEndMonth, kSeasonEndDay - 1);
    return WriteGame(game.View(), out);
}

bool WriteBeforeNextMatch(HeadlessGameWindow& game, bool away, const std::string& out) {
    const CTeam& club = *g_manager.club;
    for (int day = 0; day < kDayLimit; ++day) {
        if (((club.flags & kTeamAwayMatch) != 0) == away && g_manager.daysToNextMatch >= 0)
            return WriteGame(game.View(), out);
        if (!game.RunDay())
            break;
    }
    std::cerr << "no day before a match " << (away ? "away" : "at home") << " came within " << kDayLimit
              << " days\n";
    return false;
}

// Lets the day run; true when it stops for the user's match in one of the
// wanted competitions, false when the next day is about to begin. His
// other matches are played as the assistant lines the club up.
bool DayBringsUserMatch(HeadlessGameWindow& game, CompetitionMask wanted) {
    CGameView& view = game.View();
    const Date day = g_gameDate;
    for (int tick = 0; tick < HeadlessGameWindow::kTickLimit; ++tick) {
        if (view.WaitsForUserMatch() && !g_matchDayStarted && (g_dayMatchMask & wanted) != 0)
            return true;
        game.Tick(true);
        if (g_gameDate != day && view.TicksIntoDay() == 0)
            return false;
    }
    return false;
}

// Each day's steps run in its first tick, so the game taken before a day
// begins brings that day first when it is loaded; the one taken daysAhead
// days before the match day is written.
bool WriteMatchDayEve(HeadlessGameWindow& game, const Arguments& args) {
    const int dayLimit = args.wanted == kAnyCompetition ? kDayLimit : kCupDayLimit;
    std::deque<std::vector<uint8_t>> eves;  // the games before the last days began, the latest last
    for (int day = 0; day < dayLimit; ++day) {
        if (!GameStream(game.View(), eves.emplace_back())) {
            std::cerr << "cannot write the game into a save game\n";
            return false;
        }
        if (eves.size() > static_cast<size_t>(args.daysAhead) + 1)
            eves.pop_front();
        if (!DayBringsUserMatch(game, args.wanted))
            continue;
        if (eves.size() <= static_cast<size_t>(args.daysAhead)) {
            std::cerr << "the club's match day came within " << args.daysAhead << " days of the start\n";
            return false;
        }
        return WriteFile(args.out, eves.front());
    }
    std::cerr << "the club's match day did not come within " << dayLimit << " days\n";
    return false;
}

bool WriteLateJune(HeadlessGameWindow& game, int talkDay, const std::string& out) {
    if (!RunToLateJune(game)) {
        std::cerr << "the game did not come to late June\n";
        return false;
    }
    if (!BookContractTalk(talkDay)) {
        std::cerr << "no talk could be booked on season day " << talkDay << '\n';
        return false;
    }
    return WriteGame(game.View(), out);
}

bool WriteLevelRiseEve(HeadlessGameWindow& game, const std::string& out) {
    if (!RunToLevelCheckEve(game)) {
        std::cerr << "the game did not come to the eve of a fourth week\n";
        return false;
    }
    if (!PrepareLevelRise()) {
        std::cerr << "no coaching level five below the evaluation's fits\n";
        return false;
    }
    return WriteGame(game.View(), out);
}

}  // namespace

constexpr const char* kUsage =
    "usage: corvanta_match_day_save --club NAME --out FILE [--seed S] [--world FILE] "
    "[--without-main-sponsor] [--first-cup-match] [--days-ahead N] "
    "[--before-transfer-decisions] [--before-season-end] [--next-match home|away] "
    "[--late-june-talk DAY] [--before-level-rise] [--one-contract-year] [--without-club] "
    "[--skill-card] [--own-club-june] [--injured-players N] [--before-honours DAYS] "
    "[--national-coach]\n";
constexpr const char* kHelp =
    "A new game at the club, written as a save game just before the club's first match day, or:\n"
    "  --club NAME                  the manager's club\n"
    "  --out FILE                   the save game to write (a relative path from the current folder)\n"
    "  --seed S                     the random generator's seed (1)\n"
    "  --world FILE                 the world file (the program folder's Welt.kwl)\n"
    "  --without-main-sponsor       the club's main sponsor has left it at the start\n"
    "  --first-cup-match            before the club's first match day in its nation's cup\n"
    "  --days-ahead N               N days before that match day (0)\n"
    "  --before-transfer-decisions  on the eve of the computer clubs' first weekly transfer decisions\n"
    "  --before-season-end          on the eve of the first season's last day (with --without-club: 29 June)\n"
    "  --next-match home|away       on the first day whose next match of the club is at home, or away\n"
    "  --late-june-talk DAY         on 28 June, a contract talk in the diary on season day DAY\n"
    "  --before-level-rise          on the eve of a fourth week's Monday, the coaching level five below\n"
    "                               what the work deserves\n"
    "  --one-contract-year          at once, the manager's contract with one season left and no option\n"
    "  --without-club               the board has sent the manager away at the start\n"
    "  --skill-card                 at once, the manager holding one skill card for a player\n"
    "  --own-club-june              on 10 June, the manager at the top level with 3,000,000 euros\n"
    "  --injured-players N          at once, the club's first N players injured\n"
    "  --before-honours DAYS        DAYS days before the season honours of 14 June\n"
    "  --national-coach             at once, the manager coaching the first nation's national team\n"
    "  --help                       print this text\n";

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::cout << kUsage << kHelp;
        return 0;
    }
    Arguments args;
    if (!ParseArguments(argc, argv, args)) {
        std::cerr << kUsage;
        return 2;
    }
    if (!FromStartFolder(args.out))
        return 2;
    HeadlessGameWindow game(args.settings);
    if (!game.Error().empty() || !game.StartNewGame(args.club, args.seed)) {
        std::cerr << game.Error() << '\n';
        return 2;
    }
    if (args.withoutMainSponsor) {
        ContractRecord none;
        g_manager.club->account.SetContract(kContractMainSponsor, none);
    }
    if (args.withoutClub)
        SendManagerAway();
    if (args.injuredPlayers > 0) {
        InjureClubPlayers(args.injuredPlayers);
        return WriteGame(game.View(), args.out) ? 0 : 1;
    }
    if (args.oneContractYear) {
        LeaveOneContractYear();
        return WriteGame(game.View(), args.out) ? 0 : 1;
    }
    if (args.skillCard) {
        GiveOnePlayerSkillCard();
        return WriteGame(game.View(), args.out) ? 0 : 1;
    }
    if (args.nationalCoach) {
        if (!MakeNationalCoach()) {
            std::cerr << "the world has no nation\n";
            return 1;
        }
        return WriteGame(game.View(), args.out) ? 0 : 1;
    }
    if (args.ownClubJune) {
        PrepareOwnClubJune();
        return WriteGame(game.View(), args.out) ? 0 : 1;
    }
    if (args.beforeTransferDecisions)
        return WriteTransferDecisionsEve(game, args.out) ? 0 : 1;
    if (args.beforeSeasonEnd)
        return WriteSeasonEndEve(game, args.out) ? 0 : 1;
    if (!args.nextMatch.empty())
        return WriteBeforeNextMatch(game, args.nextMatch == "away", args.out) ? 0 : 1;
    if (args.talkDay >= 0)
        return WriteLateJune(game, args.talkDay, args.out) ? 0 : 1;
    if (args.honoursDaysBefore >= 0) {
        if (!RunToHonoursEve(game, args.honoursDaysBefore)) {
            std::cerr << "the game did not come to the honours' eve\n";
            return 1;
        }
        return WriteGame(game.View(), args.out) ? 0 : 1;
    }
    if (args.beforeLevelRise)
        return WriteLevelRiseEve(game, args.out) ? 0 : 1;
    return WriteMatchDayEve(game, args) ? 0 : 1;
}
