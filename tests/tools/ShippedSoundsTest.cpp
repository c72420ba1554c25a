/*
 * Checks the sound files the build placed in the program folder against the descriptions the sound
 * builder reads. The game's effect loader must fill exactly the slots that have files. Each effect
 * wave must match its described channels, rate and loop length and be loud enough. Every described
 * music title must be in the music folder as an MP3 of plausible size. The fixture points the
 * headless game at the program folder and empties every effect slot afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/GameMusic.h"
#include "platform/EffectSounds.h"
#include "tests/app/HeadlessGame.h"
#include "tests/tools/WaveReader.h"
#include "tools/sound-builder/SoundDescription.h"

namespace shipped_sounds_test {

namespace fs = std::filesystem;

const fs::path kProgram = CORVANTA_PROGRAM_DIR;
const fs::path kSoundData = fs::path(CORVANTA_DATA_DIR) / "sounds";
// A twentieth of full scale: an effect below it everywhere would be near silence.
constexpr int kAudible = 32767 / 20;

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty vector, which the
// MP3 and size checks then reject.
std::vector<uint8_t> FileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first frame of an MPEG audio stream, after an ID3 tag if one leads.
bool StartsLikeMp3(const std::vector<uint8_t>& bytes) {
    if (bytes.size() >= 3 && std::equal(bytes.begin(), bytes.begin() + 3, "ID3"))
        return true;
    // Otherwise the bytes must begin with a frame sync: all of the first byte and the top three
    // bits of the second set. For example 0xFF 0xFB passes, since 0xFB & 0xE0 is 0xE0, while 0xFF
    // 0xC0 fails.
    return bytes.size() >= 2 && bytes[0] == 0xFF && (bytes[1] & 0xE0) == 0xE0;
}

// The program folder the build made, looked up as the game looks things up.
class ShippedSounds : public ::testing::Test, protected HeadlessGame {
protected:
    ShippedSounds() { SetProgramFolder(kProgram); }
    // Resetting every slot keeps waves loaded by one test from making the next test's slot check
    // pass.
    ~ShippedSounds() override { g_effectSounds.fill(SoundPlayer::kNoWave); }
};

TEST_F(ShippedSounds, TheGameLoadsAllEightEffects) {
    LoadEffectSounds();
    // Comparing two bools checks both directions at once: slots below kEffectFileCount must hold a
    // wave, and the rest must stay empty.
    for (int slot = 0; slot < kEffectSlotCount; ++slot)
        EXPECT_EQ(g_effectSounds[slot] != SoundPlayer::kNoWave, slot < kEffectFileCount) << "slot " << slot;
}

TEST_F(ShippedSounds, EveryEffectIsAnAudibleWaveOfItsDescribedLength) {
    std::vector<SoundSpec> effects;
    std::string error;
    ASSERT_TRUE(ReadSoundFile(kSoundData / "effects.txt", effects, &error)) << error;
    for (const SoundSpec& effect : effects) {
        const ReadBackWave wave = ReadWaveBytes(FileBytes(kProgram / "Effekte" / (effect.name + ".wav")));
        ASSERT_EQ(wave.fault, "") << effect.name;
        EXPECT_EQ(wave.channels, effect.channels) << effect.name;
        EXPECT_EQ(wave.rate, static_cast<uint32_t>(effect.rate)) << effect.name;
        // Samples are interleaved, so frames are samples / channels; 88200 stereo samples at 44100
        // Hz give 1 second.
        const double seconds = static_cast<double>(wave.samples.size()) / wave.channels / wave.rate;
        EXPECT_GT(seconds, 0.2) << effect.name;
        // Only looping effects carry a loop length, and their whole wave must last that loop to
        // within a millisecond.
        if (effect.loop > 0) {
            EXPECT_NEAR(seconds, effect.loop, 0.001) << effect.name;
        }
        EXPECT_GT(wave.Loudest(), kAudible) << effect.name;
    }
}

TEST_F(ShippedSounds, TheMusicFolderHoldsTheStartTitleAndEveryDescribedTitle) {
    std::vector<SoundSpec> titles;
    std::string error;
    ASSERT_TRUE(ReadSoundFile(kSoundData / "music.txt", titles, &error)) << error;
    std::vector<std::string> described;
    for (const SoundSpec& title : titles)
        described.push_back(title.name + ".mp3");
    std::vector<std::string> found = ScanMusicFolder(kDefaultMusicFolder);
    std::sort(described.begin(), described.end());
    std::sort(found.begin(), found.end());
    // includes on the two sorted lists lets the folder hold extra files, but every described title
    // must be among them.
    EXPECT_TRUE(std::includes(found.begin(), found.end(), described.begin(), described.end()));
    EXPECT_TRUE(fs::is_regular_file(ResolvePath(kDefaultStartTitle)));
    for (const std::string& name : described) {
        const std::vector<uint8_t> bytes = FileBytes(ResolvePath(kDefaultMusicFolder + name));
        EXPECT_TRUE(StartsLikeMp3(bytes)) << name;
        // 96 kbit/s for at least half a minute.
        EXPECT_GT(bytes.size(), 30u * 96000 / 8) << name;
    }
}

}  // namespace shipped_sounds_test
