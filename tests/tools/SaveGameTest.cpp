#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/GameView.h"
#include "app/MatchDayClock.h"
#include "app/SaveGameFile.h"
#include "engine/MatchOptions.h"
#include "engine/SeasonCalendar.h"
#include "platform/BinaryFile.h"
#include "platform/GameOptions.h"
#include "platform/Path.h"
#include "platform/Random.h"
#include "screens/statistics/StatisticsSelection.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "tools/simulate/SeasonReport.h"
#include "world/CompetitionMask.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace save_game_test {

namespace fs = std::filesystem;

const fs::path kProgramFolder = CORVANTA_PROGRAM_DIR;
constexpr const char* kClub = "SV Zellmouth";
constexpr uint32_t kSeed = 11;

std::vector<uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A game at a club of the shipped world, saved and loaded through the main
// window as the game menu does it, the file name answered from the script.
class SavedGame : public ::testing::Test {
protected:
    SavedGame() : game_({kProgramFolder / "Welt.kwl", {}}) {}

    void SetUp() override {
        ASSERT_EQ(game_.Error(), "");
        ASSERT_TRUE(game_.StartNewGame(kClub, kSeed));
    }

    bool Save(const std::string& name) {
        game_.Boxes().Script(ModalAnswer::Input(name));
        return game_.View().SaveGame(false);
    }
    bool Load(const std::string& name) {
        game_.Boxes().Script(ModalAnswer::Input(name));
        return game_.View().LoadGame();
    }
    static fs::path SavePath(const std::string& name) { return ProgramFolder() / "Save" / (name + ".ksv"); }

    void RunDays(int days) {
        for (int i = 0; i < days; ++i)
            ASSERT_TRUE(game_.RunDay());
    }
    // Up to the first day of matches on or after the date, its matches not
    // yet played.
    void RunToMatchDayFrom(const Date& date) {
        while (g_gameDate < date || !CarriesMatches(GetDayCode(GetSeasonDayIndex(g_gameDate))))
            ASSERT_TRUE(game_.RunDay());
    }

    bool LastBoxWas(const std::string& title) const {
        const auto& records = game_.Boxes().Records();
        return !records.empty() && records.back().title == title;
    }

    HeadlessGameWindow game_;
};

TEST_F(SavedGame, SaveLoadSaveGivesTheSameFileAtTheStartOnAMatchDayAndAfterTheSeasonChange) {
    const uint16_t year = g_gameDate.Year();
    struct Point {
        const char* name;
        std::optional<Date> matchDayFrom;  // none: where the game stands
    };
    for (const Point& point : {Point{"start", {}}, Point{"matchday", Date(year, 10, 1)},
                               Point{"nextseason", Date(year + 1, 7, 2)}}) {
        if (point.matchDayFrom)
            RunToMatchDayFrom(*point.matchDayFrom);
        ASSERT_TRUE(Save(point.name));
        const Date date = g_gameDate;
        ASSERT_TRUE(Load(point.name));
        EXPECT_EQ(g_gameDate, date);
        ASSERT_TRUE(Save(std::string(point.name) + "2"));
        EXPECT_EQ(FileBytes(SavePath(point.name)), FileBytes(SavePath(std::string(point.name) + "2")))
            << point.name;
    }
}

// A loaded game goes on exactly as the game that was saved: a month run
// from the save and a month run from its reload, on the same random
// numbers, end in the same world.
TEST_F(SavedGame, ALoadedGameGoesOnAsTheSavedOne) {
    RunToMatchDayFrom(Date(g_gameDate.Year(), 9, 15));
    ASSERT_TRUE(Save("here"));
    SeedRandom(kSeed);
    RunDays(30);
    const Date reached = g_gameDate;
    const uint64_t checksum = WorldChecksum(game_.View().World());

    ASSERT_TRUE(Load("here"));
    SeedRandom(kSeed);
    RunDays(30);
    EXPECT_EQ(g_gameDate, reached);
    EXPECT_EQ(WorldChecksum(game_.View().World()), checksum);
}

// Whatever the file, a load that fails leaves the running game as it was.
TEST_F(SavedGame, AFileThatCannotBeLoadedLeavesTheRunningGame) {
    ASSERT_TRUE(Save("good"));
    const std::vector<uint8_t> good = FileBytes(SavePath("good"));
    RunDays(3);
    // The game as it is, saved with a date it cannot have.
    const auto savedOn = [&](const Date& date) {
        StateBlock state = game_.View().State();
        state.gameDate = date;
        MemoryFile stream;
        EXPECT_TRUE(WriteGameStream(stream, game_.View().World(), g_manager, state, {}) &&
                    WriteSaveFile("Save\\dated.ksv", stream.Bytes(), {}));
        return FileBytes(SavePath("dated"));
    };
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The game as it is, with a possession of a kind the tables do not know.
    const auto unknownProperty = [&] {
        CProperty& item = *g_manager.usedProperty.at(0);
        const uint8_t kind = item.kind;
        item.kind = CProperty::kKinds;
        MemoryFile stream;
        EXPECT_TRUE(WriteGameStream(stream, game_.View().World(), g_manager, game_.View().State(), {}) &&
                    WriteSaveFile("Save\\property.ksv", stream.Bytes(), {}));
        item.kind = kind;
        return FileBytes(SavePath("property"));
    };
    // And with a coaching skill of an effect kind beyond the tables.
    const auto unknownSkill = [&] {
        CCoachingSkill& skill = *g_manager.coachingSkills.at(0);
        const int8_t kind = skill.kinds[0];
        skill.kinds[0] = CCoachingSkill::kMaxBenefitKind + 1;
        MemoryFile stream;
        EXPECT_TRUE(WriteGameStream(stream, game_.View().World(), g_manager, game_.View().State(), {}) &&
                    WriteSaveFile("Save\\skill.ksv", stream.Bytes(), {}));
        skill.kinds[0] = kind;
        return FileBytes(SavePath("skill"));
    };
    // The game as it is, its stream cut in the middle of the manager's history.
    const auto cutInHistory = [&] {
        MemoryFile stream, history;
        EXPECT_TRUE(WriteGameStream(stream, game_.View().World(), g_manager, game_.View().State(), {}) &&
                    g_manager.history.Write(history));
        const std::vector<uint8_t>& all = stream.Bytes();
        const auto at = std::search(all.begin(), all.end(), history.Bytes().begin(), history.Bytes().end());
        EXPECT_NE(at, all.end());
        const std::vector<uint8_t> cut(all.begin(), at + static_cast<long>(history.Bytes().size() / 2));
        EXPECT_TRUE(WriteSaveFile("Save\\history.ksv", cut, {}));
        return FileBytes(SavePath("history"));
    };
    const std::vector<Case> cases = {
        {"short", std::vector<uint8_t>(good.begin(), good.begin() + 100)},
        {"history", cutInHistory()},
        {"property", unknownProperty()},
        {"skill", unknownSkill()},
        {"half", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 8192 * 4096))},
        {"noise", std::vector<uint8_t>(4096 * 3, 0xA5)},
        {"world", FileBytes(kProgramFolder / "Welt.kwl")},
        {"1899", savedOn(Date())},
    };
    const CWorld* world = &game_.View().World();
    const uint64_t checksum = WorldChecksum(*world);
    const Date date = g_gameDate;
    const CTeam* club = g_manager.club;
    const CHistory history = g_manager.history;
    for (const Case& c : cases) {
        std::ofstream(SavePath(c.name), std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), static_cast<std::streamsize>(c.bytes.size()));
        EXPECT_FALSE(Load(c.name)) << c.name;
        ASSERT_TRUE(LastBoxWas("save-game couldn't be loaded")) << c.name;
        EXPECT_EQ(game_.Boxes().Records().back().text,
                  "The file '" + std::string(c.name) + ".ksv'cannot be loaded. It's not possible to play this game.");
        EXPECT_EQ(&game_.View().World(), world);
        EXPECT_EQ(WorldChecksum(*world), checksum) << c.name;
        EXPECT_EQ(g_gameDate, date);
        EXPECT_EQ(g_manager.club, club);
        EXPECT_EQ(g_manager.history, history) << c.name;
    }
    // A sparse terabyte once took a buffer of its length and ended the game.
    std::ofstream(SavePath("huge")).close();
    fs::resize_file(SavePath("huge"), uintmax_t{1} << 40);
    EXPECT_FALSE(Load("huge"));
    ASSERT_TRUE(LastBoxWas("save-game couldn't be loaded"));
    EXPECT_EQ(&game_.View().World(), world);
    EXPECT_EQ(WorldChecksum(*world), checksum);
    EXPECT_EQ(g_manager.club, club);
    fs::remove(SavePath("huge"));
    // A listed pipe is not opened, as it would never end: like a file that
    // cannot be opened, it ends the load without a box. A device opens and
    // is no save game, which is told. The game stays untouched either way.
    ASSERT_EQ(mkfifo(SavePath("pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", SavePath("device"));
    const std::pair<const char*, const char*> lastBoxes[] = {{"pipe", "load game"},
                                                             {"device", "save-game couldn't be loaded"}};
    for (const auto& [name, lastBox] : lastBoxes) {
        game_.Boxes().ClearRecords();
        EXPECT_FALSE(Load(name)) << name;
        EXPECT_TRUE(LastBoxWas(lastBox)) << name;
        EXPECT_EQ(&game_.View().World(), world);
        EXPECT_EQ(WorldChecksum(*world), checksum) << name;
        fs::remove(SavePath(name));
    }
    // A name the browser does not list is no choice: nothing is said.
    game_.Boxes().ClearRecords();
    EXPECT_FALSE(Load("missing"));
    EXPECT_TRUE(LastBoxWas("load game"));
}

// A day whose slot points past the diary holds nothing once loaded: no
// appointment, no label, and it can be booked again.
TEST_F(SavedGame, ADaySlotPastTheDiaryLoadsAsAFreeDay) {
    const int day = GetSeasonDayIndex(g_gameDate) + 10;
    g_manager.daySlots[static_cast<size_t>(day)] = static_cast<uint16_t>(g_manager.diary.size() + 5);
    ASSERT_TRUE(Save("pastdiary"));
    ASSERT_TRUE(Load("pastdiary"));
    EXPECT_EQ(g_manager.daySlots[static_cast<size_t>(day)], 0);
    EXPECT_TRUE(g_manager.BookPlayerMeeting(day, g_manager.club->squad.at(0).get()));
}

// Every file under the folder, with its size.
std::map<std::string, uintmax_t> FilesUnder(const fs::path& folder) {
    std::map<std::string, uintmax_t> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files[entry.path().string()] = entry.is_regular_file() ? entry.file_size() : 0;
    return files;
}

// A typed name stays in the save folder: one with a path, a drive, or
// nothing (or a blank) in it is refused, the player told why (an empty name says
// nothing), and not a byte is written, inside the program folder or above.
TEST_F(SavedGame, ASaveNameWithAPathPartIsRefusedAndNothingWritten) {
    struct Case {
        const char* name;
        bool saved;
    };
    const Case cases[] = {
        {"Season 1", true}, {"a.b", true},   {"../x", false}, {"..\\x", false}, {"a/b", false},
        {"a\\b", false},   {"C:x", false}, {"", false},     {"../../x", false}, {" ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::map<std::string, uintmax_t> before = FilesUnder(ProgramFolder());
        game_.Boxes().ClearRecords();
        EXPECT_EQ(Save(c.name), c.saved);
        const fs::path target = ResolvePath(std::string("Save\\") + c.name + ".ksv");
        EXPECT_EQ(fs::exists(target), c.saved);
        if (c.saved)
            continue;
        EXPECT_EQ(FilesUnder(ProgramFolder()), before);
        const bool told = *c.name != '\0';
        EXPECT_EQ(LastBoxWas("invalid file name"), told);
        if (told) {
            EXPECT_EQ(game_.Boxes().Records().back().text,
                      "The name '" + std::string(c.name) +
                          "' cannot be used. A file name may not contain \\ / : * ? \" < > | and may not be dots or blanks alone.");
        }
    }
}

// The match options set on the live match, the statistics screen's page and
// row, the live match's first result line, the day's length and the card
// options are the saved game's: they come back with it, the next tick
// begins a new day, and saving again gives the same file.
TEST_F(SavedGame, EveryValueOfTheStateBlockComesBackWithTheGame) {
    ASSERT_TRUE(Save("plain"));
    StateBlock state = game_.View().State();
    state.matchAssistantToggle = 1;
    state.matchEvents = 222;
    state.matchTempo = {3, 41};
    state.matchShowPenalties = 0;
    state.matchTextCountdown = 6;
    state.matchTextSpeed = 4;
    state.matchListTop = 3;
    state.ticksPerDay = 9;
    state.statContent = {11};
    state.statPage = {8};
    state.cardOption1 = 0;
    state.cardOption2 = 0;
    MemoryFile stream;
    ASSERT_TRUE(WriteGameStream(stream, game_.View().World(), g_manager, state, {}) &&
                WriteSaveFile("Save\\bound.ksv", stream.Bytes(), {}));

    ASSERT_TRUE(Load("bound"));
    EXPECT_EQ(g_assistantSubstitutes, 1);
    EXPECT_EQ(g_commentChance, 222);
    EXPECT_EQ(g_matchSliceSize, (std::array<uint8_t, 2>{3, 41}));
    EXPECT_FALSE(g_matchReportOn);
    EXPECT_EQ(g_reportPauseTicks, 6);
    EXPECT_EQ(g_textSpeed, 4);
    EXPECT_EQ(game_.View().ResultsTop(), 3);
    EXPECT_EQ(g_statisticsTableTop, 11);
    EXPECT_EQ(g_statisticsPage, 8);
    EXPECT_EQ(game_.View().TicksPerDay(), 9);
    EXPECT_EQ(game_.View().TicksIntoDay(), 0) << "the next tick begins a new day";
    EXPECT_EQ(game_.View().State().cardOption1, 0);
    EXPECT_EQ(game_.View().State().cardOption2, 0);

    ASSERT_TRUE(Save("bound2"));
    EXPECT_EQ(FileBytes(SavePath("bound")), FileBytes(SavePath("bound2")));
    ASSERT_TRUE(Load("plain"));
    EXPECT_EQ(g_commentChance, kStartCommentChance);
    EXPECT_EQ(g_matchSliceSize, kStartSliceSize);
    EXPECT_EQ(g_statisticsPage, 0);
}

TEST_F(SavedGame, TheProgramsOwnSettingsSurviveALoad) {
    StateBlock& state = game_.View().State();
    ASSERT_TRUE(Save("settings"));
    const StateBlock before = state;
    state.fontFaceName = "Other Face";
    state.skinFolder = "Bitmaps\\Other\\";
    state.music.on = !state.music.on;
    state.options ^= kOptSoundEffects;
    state.matchTextSpeed = 3;
    ASSERT_TRUE(Load("settings"));
    EXPECT_EQ(state.fontFaceName, "Other Face");
    EXPECT_EQ(state.skinFolder, "Bitmaps\\Other\\");
    EXPECT_EQ(state.music.on, !before.music.on);
    EXPECT_EQ(state.options & kOptSoundEffects, ~before.options & kOptSoundEffects);
    EXPECT_EQ(state.matchTextSpeed, before.matchTextSpeed);

    // A face chosen in the game menu's options stays too.
    GameOptionValues options = game_.View().CurrentGameOptions();
    options.fontFaceName = "Chosen Face";
    game_.View().ApplyGameOptions(options);
    ASSERT_TRUE(Load("settings"));
    EXPECT_EQ(g_fontFaceName, "Chosen Face");
    EXPECT_EQ(state.fontFaceName, "Chosen Face");
}

TEST_F(SavedGame, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    ASSERT_TRUE(Save("kept"));
    const std::vector<uint8_t> old = FileBytes(SavePath("kept"));
    RunDays(2);
    fs::create_directories(SavePath("kept").string() + ".part/blocked");
    EXPECT_FALSE(Save("kept"));
    ASSERT_TRUE(LastBoxWas("saving is not possible"));
    EXPECT_EQ(game_.Boxes().Records().back().text, "Error while saving, the file 'kept.ksv'couldn't be saved.");
    EXPECT_EQ(FileBytes(SavePath("kept")), old);
}

// The box names the automatic save by its name "auto" and the extension,
// whatever the case of the file on disk.
TEST_F(SavedGame, AFailedAutomaticSaveNamesItsFile) {
    fs::create_directories(ProgramFolder() / "Save/Auto.new.part/blocked");
    EXPECT_FALSE(game_.View().SaveGame(true));
    ASSERT_TRUE(LastBoxWas("saving is not possible"));
    EXPECT_EQ(game_.Boxes().Records().back().text, "Error while saving, the file 'auto.ksv'couldn't be saved.");
    EXPECT_FALSE(fs::exists(ProgramFolder() / "Save/Auto.ksv"));
}

// A save killed at any moment of its writing leaves the save before it,
// whole: a child process writes the next save over it and is killed at
// points spread over the writing.
TEST_F(SavedGame, ASaveKilledWhileWritingLeavesThePreviousSaveWhole) {
    ASSERT_TRUE(Save("safe"));
    const std::vector<uint8_t> previous = FileBytes(SavePath("safe"));
    RunDays(5);
    MemoryFile next;
    StateBlock state = game_.View().State();
    ASSERT_TRUE(WriteGameStream(next, game_.View().World(), g_manager, state, {}));
    const std::string target = "Save\\safe.ksv";
    for (int point = 0; point < 20; ++point) {
        const int killAt = 50 + point * 5 / 2;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            WriteSaveFile(target, next.Bytes(), [killAt](int percent) {
                if (percent >= killAt)
                    raise(SIGKILL);
            });
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << point;
        ASSERT_EQ(FileBytes(SavePath("safe")), previous) << point;
    }
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadSaveFile(target, bytes, {}));
    MemoryFile stream(std::move(bytes));
    LoadedGame loaded;
    EXPECT_TRUE(ReadGameStream(stream, loaded, {}));
}

}  // namespace save_game_test
