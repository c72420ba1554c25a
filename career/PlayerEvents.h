#pragma once

#include <array>
#include <cstdint>

class CTeam;

// The random events of the training weeks (CManager::RunPlayerEvents): the
// first hundred happen to one player of a squad, the others to the whole
// team. Each call applies at most one.
constexpr int kPlayerEventKinds = 200;
constexpr int kFirstTeamEvent = 100;

// Titles and texts of each event in the men's game, then the same in the
// women's wording (data/player-events/). A player event's text follows his
// name.
constexpr int kWomensEventWording = kPlayerEventKinds;
extern const char* const g_playerEventTitles[2 * kPlayerEventKinds];
extern const char* const g_playerEventTexts[2 * kPlayerEventKinds];

// Cumulative weights in two runs, of the player and of the team events: an
// event's weight is its entry less the one before it in its run.
extern const std::array<int32_t, kPlayerEventKinds> g_playerEventWeights;
constexpr int kPlayerEventDrawRange = 304;
constexpr int kTeamEventDrawRange = 418;

// The event a draw of its half (0 to the half's range - 1) falls on.
int PlayerEventOfDraw(bool teamEvent, int draw);
// How many numbers the event's text shows (0, 1 or 2), and the picture of
// its box (0-6).
int PlayerEventFormatKind(int event);
int PlayerEventPicture(int event);

// Applies the event to the team, with the draws it needs, and tells the
// user of his own team; false when it found nothing to happen to (an empty
// squad, nobody with the trait to lose, a player who cannot take it...).
bool RunPlayerEvent(CTeam& team, int event);

// Whoever wants to count the events (the simulation tool) installs a
// listener for a scope; without one they go unheard.
class PlayerEventListener {
public:
    virtual ~PlayerEventListener() = default;
    virtual void EventHappened(const CTeam& team, int event) = 0;
};

// Installs the listener until the scope ends; the one before comes back.
class PlayerEventScope {
public:
    explicit PlayerEventScope(PlayerEventListener& listener);
    ~PlayerEventScope();
    PlayerEventScope(const PlayerEventScope&) = delete;
    PlayerEventScope& operator=(const PlayerEventScope&) = delete;

private:
    PlayerEventListener* previous_;
};

// The listener of the moment, or nullptr.
PlayerEventListener* GetPlayerEventListener();
