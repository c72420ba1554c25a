// The fixed data of the player and team events: how often each comes up,
// how its text takes numbers and which picture its box shows.
#include <algorithm>

#include "career/PlayerEvents.h"

namespace {

// How many numbers an event's text shows: none, A, or A and B.
constexpr std::array<uint8_t, kPlayerEventKinds> kFormatKinds = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0-19
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 20-39
    0, 0, 2, 1, 2, 2, 2, 2, 2, 2, 2, 0, 2, 2, 2, 2, 2, 2, 2, 2,  // 40-59
    2, 2, 2, 2, 2, 2, 2, 2, 0, 2, 0, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 60-79
    2, 2, 2, 0, 0, 2, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 2, 2, 2,  // 80-99
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1,  // 100-119
    1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 120-139
    0, 0, 0, 0, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1,  // 140-159
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0,  // 160-179
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 180-199
};

// The picture of the event's box: 0 mostly for a gain, 1 for a loss, the
// others for kinds of their own (a new place in the team, money, learning,
// an upset, a surprise).
constexpr std::array<uint8_t, kPlayerEventKinds> kPictures = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // 0-19
    0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 20-39
    1, 1, 0, 1, 5, 5, 1, 0, 2, 0, 1, 4, 1, 1, 5, 1, 1, 5, 0, 4,  // 40-59
    3, 1, 4, 6, 0, 1, 1, 0, 4, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0,  // 60-79
    3, 3, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 0, 5, 6, 1, 0, 1,  // 80-99
    0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 3, 3, 3, 3,  // 100-119
    3, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 6, 0, 1, 1, 1, 1,  // 120-139
    0, 0, 1, 1, 0, 0, 6, 1, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 0, 0,  // 140-159
    0, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 6, 0, 1, 6, 1,  // 160-179
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 180-199
};

PlayerEventListener* g_listener = nullptr;

}  // namespace

const std::array<int32_t, kPlayerEventKinds> g_playerEventWeights = {
1, 2, 4, 6, 9, 11, 13, 16, 18, 20, 22, 24, 26, 27, 29, 31, 33, 34, 36, 38,  // 0-19
    40, 42, 43, 45, 47, 50, 52, 54, 57, 59, 61, 63, 65, 67, 68, 70, 72, 74, 75, 77,  // 20-39
    79, 81, 83, 86, 89, 93, 98, 102, 107, 110, 115, 120, 124, 128, 132, 135, 139, 142, 145, 150,  // 40-59
    154, 159, 162, 165, 170, 175, 180, 184, 188, 192, 195, 200, 205, 210, 213, 217, 222, 225, 230, 234,  // 60-79
    236, 240, 244, 247, 249, 253, 257, 260, 262, 267, 272, 276, 279, 283, 286, 291, 294, 296, 299, 304,  // 80-99
    5, 10, 15, 20, 25, 30, 33, 37, 40, 44, 47, 49, 51, 53, 55, 56, 57, 62, 67, 72,  // 100-119
    77, 82, 87, 92, 97, 102, 106, 110, 115, 120, 125, 130, 135, 140, 145, 150, 155, 160, 165, 170,  // 120-139
    175, 178, 181, 184, 187, 191, 194, 197, 201, 206, 208, 211, 215, 220, 225, 230, 235, 236, 238, 240,  // 140-159
    244, 249, 252, 256, 259, 261, 265, 268, 271, 275, 279, 282, 285, 288, 293, 298, 303, 308, 313, 318,  // 160-179
    323, 328, 333, 338, 343, 348, 353, 358, 363, 368, 373, 378, 383, 388, 393, 398, 403, 408, 413, 418,  // 180-199
};

int PlayerEventOfDraw(bool teamEvent, int draw) {
    const auto first = g_playerEventWeights.begin() + (teamEvent ? kFirstTeamEvent : 0);
    const auto last = first + kFirstTeamEvent;
    // A draw beyond the half's range takes its last event.
    const auto found = std::upper_bound(first, last, draw);
    return static_cast<int>((found == last ? last - 1 : found) - g_playerEventWeights.begin());
}

int PlayerEventFormatKind(int event) { return kFormatKinds[static_cast<size_t>(event)]; }

int PlayerEventPicture(int event) { return kPictures[static_cast<size_t>(event)]; }

PlayerEventScope::PlayerEventScope(PlayerEventListener& listener) : previous_(g_listener) { g_listener = &listener; }

PlayerEventScope::~PlayerEventScope() { g_listener = previous_; }

PlayerEventListener* GetPlayerEventListener() { return g_listener; }
