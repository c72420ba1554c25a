#pragma once

#include <cstdint>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/squad/PlayerCardLayout.h"

class CPlayer;
class DeviceContext;

// How the open card shows the skill values: as coloured balls for the
// user's own players (CPlayer::kOwnPlayerCard), as "?" for any other. The
// card sets it when it opens and leaves it when it closes.
extern uint8_t g_playerCardMode;
void ResetPlayerCardMode();

// The player card: one painted page of everything about one player (his
// condition, skill values, data, special skills, nations, person, record,
// contract and readiness), which changes nothing and closes with its OK
// picture, Enter or Escape. Opened through CPlayer::ShowCard:
//
//     player.ShowCard(IsUserClubPlayer(&player) ? CPlayer::kOwnPlayerCard : CPlayer::kOtherPlayerCard);
//
// A runner without a window is told the player's name and the mode.
class CPlayerCardDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{600, 420};

    // Shows the player in the mode until the card is closed; true when it
    // was closed with OK.
    bool ShowPlayer(CPlayer& player, int mode);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;

    // What the last paint placed, for the clicks and the tests.
    const PlayerCardLayout& PaintedLayout() const { return layout_; }
    // The player on the card; null before ShowPlayer.
    const CPlayer* Player() const { return player_; }

private:
    void PaintFrame(DeviceContext& dc) const;
    void PaintTopBand(DeviceContext& dc) const;
    void PaintBottomBand(DeviceContext& dc) const;
    void PaintConditionGauges(DeviceContext& dc) const;
    void PaintSkillValues(DeviceContext& dc) const;

    CPlayer* player_ = nullptr;
    PlayerCardLayout layout_;
};
