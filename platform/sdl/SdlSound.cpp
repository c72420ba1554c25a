#include "platform/sdl/SdlSound.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <utility>

#include <unistd.h>

#include "platform/Text.h"
#include "platform/WholeFile.h"

namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 2048;
// Waves play one at a time, as the game expects: a new one replaces the last.
constexpr int kWaveChannel = 0;
constexpr int kPlayOnce = 1;
constexpr int kLoopForever = -1;

// Read by the mixer's thread when a title ends.
std::atomic<uint32_t> g_endEvent{0};
std::atomic<int32_t> g_playingSerial{0};
// Set while the program halts a title itself: that is no end of a title.
std::atomic<bool> g_halting{false};

void OnMusicFinished() {
    if (g_halting)
        return;
    SDL_Event event{};
    event.type = g_endEvent;
    event.user.code = g_playingSerial;
    SDL_PushEvent(&event);
}

bool OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkSize) == 0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

// Whether SDL reads the bytes as a wave file; no device is needed for that.
bool IsWave(const std::vector<uint8_t>& bytes) {
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &format, &samples,
                        &length))
        return false;
    SDL_FreeWAV(samples);
    return true;
}

// The kinds of title the mixer would take from a file's name, as its own
// loader of named files does: a title without a tag of its kind (an MP3
// without an ID3 tag) is not told by its first bytes alone. Any other name
// leaves the kind to the bytes.
constexpr std::array<std::pair<const char*, Mix_MusicType>, 6> kMusicTypes = {{
    {"wav", MUS_WAV}, {"mid", MUS_MID}, {"midi", MUS_MID}, {"mp3", MUS_MP3}, {"mpeg", MUS_MP3}, {"mpg", MUS_MP3},
}};

Mix_MusicType MusicTypeOf(const std::string& path) {
    const std::string type = LowerCp1252(std::filesystem::path(path).extension().string());
    for (const auto& [name, kind] : kMusicTypes)
        if (type == std::string(".") + name)
            return kind;
    return MUS_NONE;
}

// The title's file opened only when it is a plain file, so that a pipe or a
// device in its place cannot hold the program; the mixer reads it from
// there while it plays and closes it with the title.
SDL_RWops* OpenTitle(const std::string& path) {
    const int fd = OpenPlainFile(path);
    if (fd < 0)
        return nullptr;
    FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* title = SDL_RWFromFP(file, SDL_TRUE);
    if (!title)
        std::fclose(file);
    return title;
}

}  // namespace

SdlSound::SdlSound(uint32_t endEvent) { g_endEvent = endEvent; }

bool SdlSound::Open() {
    if (tried_)
        return open_;
    tried_ = true;
    open_ = OpenDevice();
    if (!open_) {
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        open_ = OpenDevice();
    }
    if (open_) {
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG | MIX_INIT_MID | MIX_INIT_FLAC);
        Mix_HookMusicFinished(OnMusicFinished);
    }
    return open_;
}

SdlSound::~SdlSound() {
    if (!open_)
        return;
    StopMusic();
    FreeMusic();
    Mix_HaltChannel(-1);
    for (const Wave& wave : waves_)
        if (wave.chunk)
            Mix_FreeChunk(wave.chunk);
    Mix_HookMusicFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::TitleEnded(int32_t serialCode) {
    if (serialCode == static_cast<int32_t>(MusicSerial()))
        MusicEnded(MusicSerial());
}

std::string SdlSound::MusicErrorText(int code) const {
    std::string what = code == kMusicCannotOpen ? "The file cannot be opened. " : "The file cannot be played. ";
    return what + lastError_;
}

int SdlSound::LoadWave(const std::vector<uint8_t>& bytes) {
    if (bytes.empty() || !IsWave(bytes))
        return kNoWave;
    waves_.push_back({bytes, nullptr});
    return static_cast<int>(waves_.size()) - 1;
}

void SdlSound::PlayWave(int id, bool loop) {
    if (id < 0 || id >= static_cast<int>(waves_.size()) || !Open())
        return;
    Wave& wave = waves_[id];
    if (!wave.chunk)
        wave.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.bytes.data(), static_cast<int>(wave.bytes.size())), 1);
    if (wave.chunk)
        Mix_PlayChannel(kWaveChannel, wave.chunk, loop ? kLoopForever : 0);
}

// The wait ends with the wave's own length at the latest, so that a
// device that stops playing never holds the game.
void SdlSound::PlayWaveToEnd(int id) {
    constexpr Uint32 kPollMs = 10;
    constexpr Uint32 kLatestEndMs = 250;  // past the wave's length
    PlayWave(id, false);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (id < 0 || id >= static_cast<int>(waves_.size()) || !waves_[id].chunk ||
        !Mix_QuerySpec(&frequency, &format, &channels))
        return;
    const uint64_t bytesPerSecond = uint64_t{static_cast<uint32_t>(frequency)} * static_cast<uint32_t>(channels) *
                                    (SDL_AUDIO_BITSIZE(format) / 8);
    const Uint32 lengthMs =
        bytesPerSecond ? static_cast<Uint32>(uint64_t{waves_[id].chunk->alen} * 1000 / bytesPerSecond) : 0;
    const Uint32 end = SDL_GetTicks() + lengthMs + kLatestEndMs;
    while (Mix_Playing(kWaveChannel) && !SDL_TICKS_PASSED(SDL_GetTicks(), end))
        SDL_Delay(kPollMs);
}

void SdlSound::StopWave() {
    if (open_)
        Mix_HaltChannel(kWaveChannel);
}

int SdlSound::StartMusic(const std::string& path) {
    if (!Open())
        return 0;
    FreeMusic();
    SDL_RWops* title = OpenTitle(path);
    if (!title) {
        lastError_.clear();
        return kMusicCannotOpen;
    }
    music_ = Mix_LoadMUSType_RW(title, MusicTypeOf(path), SDL_TRUE);
    if (!music_) {
        lastError_ = Mix_GetError();
        return kMusicCannotOpen;
    }
    g_playingSerial = static_cast<int32_t>(MusicSerial());
    if (Mix_PlayMusic(music_, kPlayOnce) != 0) {
        lastError_ = Mix_GetError();
        FreeMusic();
        return kMusicCannotPlay;
    }
    return 0;
}

void SdlSound::HaltMusic() {
    if (!open_)
        return;
    g_halting = true;
    Mix_HaltMusic();
    g_halting = false;
}

void SdlSound::FreeMusic() {
    if (!music_)
        return;
    g_halting = true;
    Mix_FreeMusic(music_);
    g_halting = false;
    music_ = nullptr;
}
