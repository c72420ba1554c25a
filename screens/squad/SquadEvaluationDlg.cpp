#include "screens/squad/SquadEvaluationDlg.h"

#include <algorithm>

#include "platform/Input.h"
#include "ui/DialogUnits.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

bool CSquadEvaluationDlg::EvaluateTeam(CTeam& team, CLeague& league) {
    team_ = &team;
    evaluation_ = EvaluateSquad(team, league, g_manager.GetInflationPermille());
    scrollPos_ = 0;
    selected_ = 0;
    return CurrentModalRunner().Run(*this);
}

ModalRecord CSquadEvaluationDlg::Describe() const {
    ModalRecord r;
    r.kind = "players evaluation";
    r.title = "players evaluation";
    if (team_) {
        r.text = team_->name;
        for (int entry = 0; entry < evaluation_.Listed(); ++entry)
            r.choiceLabels.push_back(ListedPlayer(entry)->GetDisplayName(true));
    }
    r.extra = evaluation_.Listed();
    return r;
}

void CSquadEvaluationDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutSquadEvaluation(ClientRect());
}

int CSquadEvaluationDlg::LastScrollPos() const { return std::max(evaluation_.Listed() - kShownPlayers, 0); }

int CSquadEvaluationDlg::EntryAtHeight(int y) const {
    const Rect& t = layout_.table;
    return scrollPos_ - 1 + (y - t.top) * SquadEvaluationLayout::kTableRows / std::max(t.Height(), 1);
}

CPlayer* CSquadEvaluationDlg::ListedPlayer(int entry) const {
    if (entry < 0 || entry >= evaluation_.Listed())
        return nullptr;
    const size_t index = evaluation_.order[static_cast<size_t>(entry)];
    return index < team_->squad.size() ? team_->squad[index].get() : nullptr;
}

// The bar's whole height reaches every first row, and never past the last
// page, so a short list stays at its top.
void CSquadEvaluationDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.close.Contains(p))
        return EndModal(true);
    const int listed = evaluation_.Listed();
    if (layout_.scrollBar.Contains(p)) {
        const Rect& bar = layout_.scrollBar;
        scrollPos_ = std::clamp((p.y - bar.top) * (listed - kShownPlayers + 1) / std::max(bar.Height(), 1), 0,
                                LastScrollPos());
        RepaintTable();
    }
    // With nobody listed there is no row to select: the clamp's range would be empty.
    if (layout_.table.Contains(p) && listed > 0) {
        selected_ = std::clamp(EntryAtHeight(p.y), 0, listed - 1);
        // The whole window: the player's label is written on the dialog's
        // background, so painted alone it would write over the last one.
        Invalidate();
    }
}

void CSquadEvaluationDlg::OnRButtonDown(unsigned, Point p) {
    if (!layout_.table.Contains(p))
        return;
    if (CPlayer* player = ListedPlayer(EntryAtHeight(p.y)))
        player->ShowCard(CPlayer::kOwnPlayerCard);
}

void CSquadEvaluationDlg::OnMouseWheel(unsigned, int delta, Point screenPoint) {
    if (!layout_.table.Contains(ScreenToClient(screenPoint)))
        return;
    scrollPos_ = std::max(std::min(scrollPos_ - delta / kWheelDelta, evaluation_.Listed() - kShownPlayers), 0);
    RepaintTable();
}
