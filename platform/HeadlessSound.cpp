/*
 * Records each accepted sound request as a line of text in calls_ and plays nothing.
 */
#include "platform/HeadlessSound.h"

#include <unistd.h>

#include <cstring>

#include "platform/WholeFile.h"

namespace {
// Bytes 0-3 must read RIFF and bytes 8-11 WAVE; bytes 4-7 go unchecked.
constexpr size_t kWaveHeaderSize = 12;  // "RIFF", length, "WAVE"
}

std::string HeadlessSound::MusicErrorText(int code) const {
    return code == kMusicCannotOpen ? "The file cannot be opened." : "The file cannot be played.";
}

int HeadlessSound::LoadWave(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < kWaveHeaderSize || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return kNoWave;
    // Ids count up from 0 in load order; the play calls ignore any id outside them.
    return waveCount_++;
}

void HeadlessSound::PlayWave(int wave, bool loop) {
    if (wave < 0 || wave >= waveCount_)
        return;
    calls_.push_back((loop ? "loop wave " : "wave ") + std::to_string(wave));
}

void HeadlessSound::PlayWaveToEnd(int wave) {
    if (wave >= 0 && wave < waveCount_)
        calls_.push_back("wave " + std::to_string(wave) + " to its end");
}

void HeadlessSound::StopWave() { calls_.push_back("stop wave"); }

int HeadlessSound::StartMusic(const std::string& path) {
    // The file is opened only to prove it opens, then closed; on failure nothing is recorded.
    const int fd = OpenPlainFile(path);
    if (fd < 0)
        return kMusicCannotOpen;
    ::close(fd);
    calls_.push_back("music " + path);
    return 0;
}

void HeadlessSound::HaltMusic() { calls_.push_back("stop music"); }
