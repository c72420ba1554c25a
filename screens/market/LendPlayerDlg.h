#pragma once

#include <string>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/market/LendPlayerLayout.h"
#include "transfers/ListingOffer.h"

class CLeague;
class CNation;
class CPlayer;
class CTeam;

// The lending and transfer status of a player of the user's club: before
// it opens, the dialog works out whether he is willing to go on the
// transfer list (and what his consent would cost) or whether he can be
// lent (and why not), and proposes a price. The user then lists him with a
// negotiable price, with his price, free, or for lending; he may change
// the price, pay for the player's consent or use a free listing. A refused
// lending shows only its reason.
//
//     CLendPlayerDlg dlg;
//     if (dlg.Open(nation, league, club, player, lending))
//         ... he was listed (or the list refused him);
//
// A runner without a window answers with a choice: the button of that
// number (LendPlayerButton) is pressed, once.
class CLendPlayerDlg : public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{320, 300};

    // lending: to lend him rather than sell him. True when the dialog ended
    // with a listing.
    bool Open(CNation& nation, CLeague& league, CTeam& club, CPlayer& player, bool lending);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;

    // What the last paint placed, and the state the tests check.
    const LendPlayerLayout& PaintedLayout() const { return layout_; }
    const ListingOffer& Offer() const { return offer_; }
    std::string Title() const;
    std::string Sentence() const;

private:
    LendPlayerShown Shown() const;
    std::string PriceLabel() const;
    // A button's action; true when it listed him and the dialog ends.
    bool Press(int button);
    bool ChangeAmountActive() const;
    void AskForAmount();

    void PaintRows(DeviceContext& dc) const;
    void PaintButton(DeviceContext& dc, int button, const std::string& label, bool active) const;

    CNation* nation_ = nullptr;
    CTeam* club_ = nullptr;
    CPlayer* player_ = nullptr;
    ListingOffer offer_;
    bool listed_ = false;
    LendPlayerLayout layout_;
};
