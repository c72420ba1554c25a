/*
 * Reads the effect wave files into the window system's sound player once and keeps each wave id in
 * its slot of g_effectSounds. Playing looks only at the user's sound option and that id, so
 * LoadEffectSounds must have run for any sound to play. Slots without a file keep the player's
 * no-wave id.
 */
#include "platform/EffectSounds.h"

#include <optional>
#include <vector>

#include "platform/GameOptions.h"
#include "platform/Path.h"
#include "platform/Sound.h"
#include "platform/WholeFile.h"
#include "platform/WindowSystem.h"

namespace {

constexpr std::array<int, kEffectSlotCount> NoWaves() {
    std::array<int, kEffectSlotCount> ids{};
    ids.fill(SoundPlayer::kNoWave);
    return ids;
}

}  // namespace

std::array<int, kEffectSlotCount> g_effectSounds = NoWaves();

void ResetEffectSounds() { g_effectSounds = NoWaves(); }

namespace {

// An effect lasts seconds; a minute of CD sound is about 10 MB.
constexpr uint64_t kLongestEffectFile = 32u << 20;

constexpr std::array<const char*, kEffectFileCount> kEffectFiles = {
    "Effekte\\Puls.wav",   "Effekte\\Pfiff.wav",  "Effekte\\Jubel.wav",     "Effekte\\Abgang.wav",
    "Effekte\\Abpfiff.wav", "Effekte\\Jubel2.wav", "Effekte\\LevelPlus.wav", "Effekte\\LevelMinus.wav",
};

}  // namespace

void LoadEffectSounds() {
    SoundPlayer& sound = CurrentWindowSystem().Sound();
    // Cleared first, so a file missing on this load leaves its slot empty rather than the wave of
    // an earlier load.
    ResetEffectSounds();
    // Only the slots that have a file are filled; the slots after them stay without a wave.
    for (int slot = 0; slot < kEffectFileCount; ++slot) {
        // Files over the size limit, unreadable or empty give no wave.
        const std::optional<std::vector<uint8_t>> bytes = ReadWholeFile(ResolvePath(kEffectFiles[slot]), kLongestEffectFile);
        if (bytes && !bytes->empty())
            g_effectSounds[slot] = sound.LoadWave(*bytes);
    }
}

void PlayEffect(EffectSound effect, bool loop) {
    // Without options, or with effects turned off, nothing plays.
    if (g_pOptions && (*g_pOptions & kOptSoundEffects))
        CurrentWindowSystem().Sound().PlayWave(g_effectSounds[effect], loop);
}

void PlayEffectToEnd(EffectSound effect) {
    if (g_pOptions && (*g_pOptions & kOptSoundEffects))
        CurrentWindowSystem().Sound().PlayWaveToEnd(g_effectSounds[effect]);
}
