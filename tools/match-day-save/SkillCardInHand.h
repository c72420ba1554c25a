#pragma once

// A game for the real-window test of playing a skill card: the manager
// holds one card that works on one player, any of his squad.

// Gives him a card that raises a player's motivation by 4 and his fitness
// by 3, and makes room for both in his first player, so that each step
// shows on that player's card.
void GiveOnePlayerSkillCard();
