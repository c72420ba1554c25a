#pragma once

class CPlayer;

// The one player that stands for "no player": an honour nobody won, an
// empty place. It is never placed in a squad, and callers compare player
// pointers against its address. He is named "empty" "occupied" and has
// neither shirt number nor strength.
extern CPlayer g_dummyPlayer;
// Makes him the placeholder again at the same address.
void ResetDummyPlayer();
