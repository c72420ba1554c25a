#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/BlockScrambler.h"
#include "app/ConfigFile.h"
#include "app/Highscore.h"
#include "app/MatchDayClock.h"
#include "app/StateBlock.h"
#include "engine/MatchOptions.h"
#include "finance/InterestRates.h"
#include "platform/BinaryFile.h"
#include "platform/GameOptions.h"
#include "platform/Path.h"
#include "screens/career/CalendarScreen.h"
#include "screens/statistics/StatisticsSelection.h"
#include "tests/TempFolder.h"

namespace settings_files_test {

namespace fs = std::filesystem;

std::vector<uint8_t> CountingBytes(size_t n) {
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 3);
    return bytes;
}

StateBlock ChangedState() {
    StateBlock s;
    s.gameDate = Date(2007, 3, 14, 12, 30);
    s.planWeek = 33;
    s.dayCodes[0] = 0x1234;
    s.dayCodes[365] = 0xFFFF;
    s.statContent[0] = 14;
    s.statPage = {6};
    s.statPage[11] = 9;
    s.weekTrainingRow[14] = 3;
    s.matchAssistantToggle = 1;
    s.matchEvents = 240;
    s.matchTempo = {4, 5};
    s.matchShowPenalties = 0;
    s.matchTextCountdown = 7;
    s.matchTextSpeed = 2;
    s.options = 0x13C80000;
    s.matchListTop = 0xBEEF;
    s.ticksPerDay = 8;
    s.interestRates = {1, 2, 3};
    s.cardOption1 = 0;
    s.cardOption2 = 0;
    s.skinFolder = "Bitmaps\\Night\\";
    s.fontFaceName = "Times New Roman";
    s.showEvents = false;
    s.music.on = false;
    s.music.nextIndex = {-1, 70000};
    s.music.folder = "/home/me/music/";
    s.music.titles = {"a.mp3", "b.ogg.mp3"};
    s.music.titles2 = {std::string(255, 'x')};
    return s;
}

std::vector<uint8_t> BlockBytes(const StateBlock& s) {
    MemoryFile f;
    EXPECT_TRUE(WriteStateBlock(f, s));
    return f.Bytes();
}

// A program folder of the test's own.
class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override { SetProgramFolder(folder.Path()); }
    void TearDown() override { SetProgramFolder(GetModulePath().parent_path()); }

    void CutFile(const fs::path& file, size_t size) { fs::resize_file(file, size); }

    TempFolder folder;
};

TEST(BlockScrambler, IsItsOwnInverseAndKeepsTheFourKeyWords) {
    for (size_t words : {kConfigBlockWords, kSaveGameBlockWords}) {
        for (uint32_t blockNumber : {0u, 1u, 77u}) {
            const std::vector<uint8_t> plain = CountingBytes(words * 4);
            std::vector<uint8_t> block = plain;
            ScrambleBlock(block.data(), words, blockNumber);
            EXPECT_NE(block, plain);
            ScrambleBlock(block.data(), words, blockNumber);
            EXPECT_EQ(block, plain) << words << " words, block " << blockNumber;
        }
    }
}

TEST(BlockScrambler, AZeroBlockIsScrambledWithTheFallbackKeys) {
    std::vector<uint8_t> block(kConfigBlockWords * 4, 0);
    ScrambleBlock(block.data(), kConfigBlockWords, 0);
    // All four key words are word 0, which stays; the others change.
    EXPECT_EQ(block[0] | block[1] | block[2] | block[3], 0);
    EXPECT_NE(block[4] | block[5] | block[6] | block[7], 0);
    ScrambleBlock(block.data(), kConfigBlockWords, 0);
    EXPECT_EQ(block, std::vector<uint8_t>(kConfigBlockWords * 4, 0));
}

TEST(BlockScrambler, PadsTheStreamToWholeBlocks) {
    EXPECT_EQ(ScrambleBlocks(CountingBytes(8192), kSaveGameBlockWords).size(), 8192u);
    EXPECT_EQ(ScrambleBlocks(CountingBytes(8193), kSaveGameBlockWords).size(), 3 * 4096u);
    EXPECT_TRUE(ScrambleBlocks({}, kConfigBlockWords).empty());
}

TEST(StateBlock, TheDefaultBlockIs905Bytes) { EXPECT_EQ(BlockBytes(StateBlock{}).size(), 905u); }

TEST(StateBlock, RoundTripsEveryFieldAndFailsWhenCutShort) {
    const StateBlock original = ChangedState();
    const std::vector<uint8_t> bytes = BlockBytes(original);
    MemoryFile in(bytes);
    StateBlock read;
    ASSERT_TRUE(ReadStateBlock(in, read));
    EXPECT_EQ(BlockBytes(read), bytes);
    EXPECT_EQ(in.Position(), bytes.size());

    for (size_t cut : {size_t{0}, size_t{11}, size_t{800}, bytes.size() - 1}) {
        MemoryFile shortFile(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut));
        StateBlock partial;
        EXPECT_FALSE(ReadStateBlock(shortFile, partial)) << cut;
    }
}

// The year's interest rates are game state: a save game and the options
// file take them from the game and give them back.
TEST(StateBlock, CarriesTheInterestRatesOfTheGame) {
    g_interestRates = {31, 88, 120};
    StateBlock block;
    CollectGlobalState(block);
    EXPECT_EQ(block.interestRates, (InterestRates::Words{31, 88, 120}));
    ResetInterestRates();
    ApplyGlobalState(block);
    EXPECT_EQ(g_interestRates.ToWords(), (InterestRates::Words{31, 88, 120}));
}

// Whether the season calculation is shown is the user's option: a save
// game and the options file keep it, and a game loaded or started from them
// shows it or not as they say.
TEST(StateBlock, CarriesTheSeasonCalculationOption) {
    for (const uint8_t option : {uint8_t{0}, uint8_t{1}}) {
        g_taxOption = option;
        StateBlock block;
        CollectGlobalState(block);
        EXPECT_EQ(block.taxOption, option);
        const std::vector<uint8_t> bytes = BlockBytes(block);
        MemoryFile in(bytes);
        StateBlock read;
        ASSERT_TRUE(ReadStateBlock(in, read));
        g_taxOption = option ^ 1;
        ApplyGlobalState(read);
        EXPECT_EQ(g_taxOption, option);
    }
}

// The calendar's month is game state in field 2; a month the list cannot
// show comes back as July.
TEST(StateBlock, CarriesTheCalendarsMonth) {
    g_shownMonth = 11;
    StateBlock block;
    CollectGlobalState(block);
    EXPECT_EQ(block.shownMonth, 11u);
    const std::vector<uint8_t> bytes = BlockBytes(block);
    EXPECT_EQ(bytes[12], 11) << "the field after the 12 bytes of the date";
    for (const uint32_t stored : {3u, 0u, 13u}) {
        block.shownMonth = stored;
        ApplyGlobalState(block);
        EXPECT_EQ(g_shownMonth, stored == 3 ? 3 : 7) << stored;
    }
}

TEST_F(SettingsFiles, ConfigFileIsWholeScrambledBlocksAndReadsBack) {
    const StateBlock original = ChangedState();
    ASSERT_TRUE(WriteConfigFile(kConfigFileName, original));
    const fs::path file = folder / kConfigFileName;
    EXPECT_EQ(fs::file_size(file) % 1024, 0u);
    EXPECT_GT(fs::file_size(file), 1024u);

    std::ifstream raw(file, std::ios::binary);
    std::vector<uint8_t> stored((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    const std::vector<uint8_t> plain = BlockBytes(original);
    EXPECT_FALSE(std::equal(plain.begin(), plain.end(), stored.begin()));  // not readable as it is

    StateBlock read;
    ASSERT_TRUE(ReadConfigFile(kConfigFileName, read));
    EXPECT_EQ(BlockBytes(read), plain);
}

// A file cut short keeps the fields before the cut; a field the cut runs
// through and those after it keep the values in memory. The changed block
// takes two blocks of the file, its last list running into the second; a
// cut into the padding after it still reads the whole block.
TEST_F(SettingsFiles, ConfigFileCutShortKeepsTheFieldsItHolds) {
    const StateBlock stored = ChangedState();
    ASSERT_EQ(BlockBytes(stored).size(), 1197u);
    StateBlock memory;
    memory.planWeek = 5;
    memory.ticksPerDay = 12;
    memory.music.titles2 = {"kept.mp3"};
    struct Case {
        size_t cut;
        bool planWeek, ticksPerDay, fontFace, titles, titles2;
    };
    // A cut block is read only as far as its key words are left: the date's
    // first word points the first block's at word 171 (bytes 684 to 687),
    // the second block's first is at its byte 388, there at 2047 but not at
    // 1100. The ticks per day are bytes 848 to 851, the font face ends at
    // 890, the first title list at 938.
    const Case cases[] = {
        {0, false, false, false, false, false},    {20, false, false, false, false, false},
        {687, false, false, false, false, false},  {688, true, false, false, false, false},
        {851, true, false, false, false, false},   {852, true, true, false, false, false},
        {1024, true, true, true, true, false},     {1100, true, true, true, true, false},
        {2047, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        ASSERT_TRUE(WriteConfigFile(kConfigFileName, stored));
        CutFile(folder / kConfigFileName, c.cut);
        StateBlock read = memory;
        EXPECT_EQ(ReadConfigFile(kConfigFileName, read), c.titles2);
        EXPECT_EQ(read.planWeek, c.planWeek ? stored.planWeek : memory.planWeek);
        EXPECT_EQ(read.ticksPerDay, c.ticksPerDay ? stored.ticksPerDay : memory.ticksPerDay);
        EXPECT_EQ(read.fontFaceName, c.fontFace ? stored.fontFaceName : memory.fontFaceName);
        EXPECT_EQ(read.music.titles, c.titles ? stored.music.titles : memory.music.titles);
        EXPECT_EQ(read.music.titles2, c.titles2 ? stored.music.titles2 : memory.music.titles2);
    }
}

TEST_F(SettingsFiles, ConfigFileThatIsMissingOrASaveGameBlockGivesFalse) {
    StateBlock settings;
    settings.ticksPerDay = 12;
    EXPECT_FALSE(ReadConfigFile(kConfigFileName, settings));
    EXPECT_EQ(settings.ticksPerDay, 12u);

    // The same block scrambled as a save game's 4096-byte block.
    const std::vector<uint8_t> asSaveGame = ScrambleBlocks(BlockBytes(ChangedState()), kSaveGameBlockWords);
    std::ofstream(folder / kConfigFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(asSaveGame.data()), asSaveGame.size());
    StateBlock misread = settings;
    if (ReadConfigFile(kConfigFileName, misread)) {
        EXPECT_NE(BlockBytes(misread), BlockBytes(ChangedState()));
    }
}

// Every string and both title lists at their longest make the longest
// options file, which reads whole; anything longer (a sparse terabyte once
// ended the program before its start screen) is refused unread and changes
// no setting, and the start-up then writes the file anew.
TEST_F(SettingsFiles, TheLongestConfigFileReadsAndALongerOneChangesNothing) {
    StateBlock longest;
    longest.skinFolder = longest.fontFaceName = std::string(kLongestStoredString, 's');
    longest.music.folder = longest.music.startTitle = std::string(kLongestStoredString, 'm');
    longest.music.titles.assign(UINT16_MAX, std::string(kLongestStoredString, 't'));
    longest.music.titles2 = longest.music.titles;
    EXPECT_EQ(BlockBytes(longest).size(), kLongestStateBlock);
    ASSERT_TRUE(WriteConfigFile(kConfigFileName, longest));
    EXPECT_EQ(fs::file_size(folder / kConfigFileName), kLongestConfigFile);
    StateBlock read;
    EXPECT_TRUE(ReadConfigFile(kConfigFileName, read));
    EXPECT_EQ(read.music.titles2.size(), size_t{UINT16_MAX});

    for (const uintmax_t length : {uintmax_t{kLongestConfigFile + 1024}, uintmax_t{1} << 40}) {
        fs::resize_file(folder / kConfigFileName, length);
        StateBlock kept;
        kept.ticksPerDay = 12;
        EXPECT_FALSE(ReadConfigFile(kConfigFileName, kept)) << length;
        EXPECT_EQ(BlockBytes(kept), [] {
            StateBlock s;
            s.ticksPerDay = 12;
            return BlockBytes(s);
        }()) << length;
    }
}

// The day cycle divides by the ticks per day, and a match of speed 0 never
// ends: values the options cannot set are read as the defaults.
TEST(StateBlock, ReadsValuesTheGameCannotRunWithAsTheDefaults) {
    struct Case {
        uint32_t ticksPerDay;
        std::array<uint8_t, 2> tempo;
        uint32_t ticksRead;
        std::array<uint8_t, 2> tempoRead;
    };
    const Case cases[] = {
        {4, {1, 60}, 4, {1, 60}},       {32, {255, 1}, 32, {255, 1}}, {0, {0, 7}, 16, {10, 7}},
        {3, {7, 0}, 16, {7, 10}},      {33, {0, 0}, 16, {10, 10}},   {0xFFFFFFFF, {9, 9}, 16, {9, 9}},
    };
    for (const Case& c : cases) {
        StateBlock stored;
        stored.ticksPerDay = c.ticksPerDay;
        stored.matchTempo = c.tempo;
        MemoryFile in(BlockBytes(stored));
        StateBlock read;
        ASSERT_TRUE(ReadStateBlock(in, read));
        EXPECT_EQ(read.ticksPerDay, c.ticksRead) << c.ticksPerDay;
        EXPECT_EQ(read.matchTempo, c.tempoRead) << c.ticksPerDay;
    }
}

// The live match's options and the statistics screen's state go with the
// block: the first row, the step and the rows; the page, the lists and the
// bookmark list's place. A page the screen cannot show is its first, and a
// value that would be negative is 0.
TEST(StateBlock, CarriesTheMatchOptionsAndTheStatisticsState) {
    g_assistantSubstitutes = 1;
    g_commentChance = 31;
    g_matchSliceSize = {3, 44};
    g_matchReportOn = false;
    g_reportPauseTicks = 9;
    g_textSpeed = 27;
    g_statisticsPage = 7;
    g_statisticsTableTop = 40;
    g_statisticsStep = 2;
    g_statisticsTableRows = 55;
    g_statisticsSelections = {{{1, 0, 4}, {8, 3, 12}, {2, 0, 6}}};
    g_statisticsBookmarkList = {5, 1, 9};
    StateBlock block;
    block.statContent = {1, 2, 3};
    block.statPage.fill(5);
    CollectGlobalState(block);
    EXPECT_EQ(block.matchAssistantToggle, 1);
    EXPECT_EQ(block.matchEvents, 31);
    EXPECT_EQ(block.matchTempo, (std::array<uint8_t, 2>{3, 44}));
    EXPECT_EQ(block.matchShowPenalties, 0);
    EXPECT_EQ(block.matchTextCountdown, 9);
    EXPECT_EQ(block.matchTextSpeed, 27);
    EXPECT_EQ(block.statContent, (std::array<uint32_t, 3>{40, 2, 55}));
    EXPECT_EQ(block.statPage, (std::array<uint32_t, 12>{7, 1, 0, 4, 8, 3, 12, 2, 0, 6, 5, 1}));

    ResetMatchOptions();
    ResetMatchDayGlobals();
    ResetStatisticsSelections();
    ApplyGlobalState(block);
    EXPECT_EQ(g_assistantSubstitutes, 1);
    EXPECT_EQ(g_commentChance, 31);
    EXPECT_EQ(g_matchSliceSize, (std::array<uint8_t, 2>{3, 44}));
    EXPECT_FALSE(g_matchReportOn);
    EXPECT_EQ(g_reportPauseTicks, 9);
    EXPECT_EQ(g_textSpeed, 27);
    EXPECT_EQ(g_statisticsPage, 7);
    EXPECT_EQ(g_statisticsTableTop, 40);
    EXPECT_EQ(g_statisticsStep, 2);
    EXPECT_EQ(g_statisticsTableRows, 55);
    EXPECT_EQ(g_statisticsSelections[1].selected, 8);
    EXPECT_EQ(g_statisticsSelections[1].first, 3);
    EXPECT_EQ(g_statisticsSelections[2].count, 6);
    EXPECT_EQ(g_statisticsBookmarkList.selected, 5);
    EXPECT_EQ(g_statisticsBookmarkList.first, 1);
    EXPECT_EQ(g_statisticsBookmarkList.count, 0) << "not in the block";

    struct Case {
        uint32_t page, top;
        int pageShown, topShown;
    };
    const Case cases[] = {{9, 0x7FFFFFFF, 9, 0x7FFFFFFF}, {10, 0x80000000, 0, 0}, {0xFFFFFFFF, 0xFFFFFFFF, 0, 0}};
    for (const Case& c : cases) {
        block.statPage[0] = c.page;
        block.statContent = {c.top, c.top, c.top};
        block.statPage[4] = c.top;
        ApplyGlobalState(block);
        EXPECT_EQ(g_statisticsPage, c.pageShown) << c.page;
        EXPECT_EQ(g_statisticsTableTop, c.topShown) << c.top;
        EXPECT_EQ(g_statisticsStep, c.topShown) << c.top;
        EXPECT_EQ(g_statisticsSelections[1].selected, c.topShown) << c.top;
    }
    ResetMatchOptions();
    ResetMatchDayGlobals();
    ResetStatisticsSelections();
}

TEST_F(SettingsFiles, HighscoreRoundTripsLongNamesAndAShortFileKeepsWhatWasRead) {
    HighscoreTables tables;
    tables.names[0] = std::string(255, 'N');
    tables.clubs[0] = "HC Lindholm";
    tables.names[9] = "Ann \xE9lan";
    tables.level = {11, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    tables.score = {32768, 5, 5, 5, 5, 5, 5, 5, 5, 1};
    tables.season[4] = 2009;
    tables.years[9] = 7;
    ASSERT_TRUE(WriteHighscoreFile(kHighscorePath, tables));  // makes "Save\"

    HighscoreTables read;
    ASSERT_TRUE(ReadHighscoreFile(kHighscorePath, read));
    EXPECT_EQ(read.names, tables.names);
    EXPECT_EQ(read.clubs, tables.clubs);
    EXPECT_EQ(read.level, tables.level);
    EXPECT_EQ(read.score, tables.score);
    EXPECT_EQ(read.season, tables.season);
    EXPECT_EQ(read.years, tables.years);

    // Cut inside the score table, after three scores and half the fourth:
    // the strings, the levels and three scores are taken, the rest stays.
    const fs::path file = ResolvePath(kHighscorePath);
    const uintmax_t scores = fs::file_size(file) - 2 * 10 - 10 - 2 * 10;
    CutFile(file, scores + 2 * 3 + 1);
    HighscoreTables kept;
    kept.score.fill(77);
    kept.season[4] = 1999;
    EXPECT_FALSE(ReadHighscoreFile(kHighscorePath, kept));
    EXPECT_EQ(kept.names, tables.names);
    EXPECT_EQ(kept.clubs, tables.clubs);
    EXPECT_EQ(kept.level, tables.level);
    EXPECT_EQ(kept.score, (std::array<uint16_t, kHighscoreEntries>{32768, 5, 5, 77, 77, 77, 77, 77, 77, 77}));
    EXPECT_EQ(kept.season[4], 1999);
    fs::remove(file);
    EXPECT_FALSE(ReadHighscoreFile(kHighscorePath, kept));
    EXPECT_EQ(kept.names, tables.names) << "no file changes nothing";
}

// Every name and club at its longest makes the longest list, which reads;
// a longer file, a sparse terabyte among them, is refused unread.
TEST_F(SettingsFiles, TheLongestHighscoreReadsAndALongerOneChangesNothing) {
    HighscoreTables longest;
    longest.names.fill(std::string(kLongestStoredString, 'N'));
    longest.clubs.fill(std::string(kLongestStoredString, 'C'));
    ASSERT_TRUE(WriteHighscoreFile(kHighscorePath, longest));
    const fs::path file = ResolvePath(kHighscorePath);
    EXPECT_EQ(fs::file_size(file), kLongestHighscoreFile);
    HighscoreTables read;
    EXPECT_TRUE(ReadHighscoreFile(kHighscorePath, read));
    EXPECT_EQ(read.clubs, longest.clubs);
    for (const uintmax_t length : {uintmax_t{kLongestHighscoreFile + 1}, uintmax_t{1} << 40}) {
        fs::resize_file(file, length);
        HighscoreTables kept;
        kept.names[0] = "kept";
        EXPECT_FALSE(ReadHighscoreFile(kHighscorePath, kept)) << length;
        EXPECT_EQ(kept.names[0], "kept") << length;
    }
}

}  // namespace settings_files_test
