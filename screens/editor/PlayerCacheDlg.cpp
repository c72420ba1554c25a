/*
 * Lists the players in g_playerCache in a multi-select list, one tab-separated row each, and
 * paints headings over the columns. Open fills the list, runs the dialog through the current modal
 * runner and, only when the run returns true, copies out the selected row indexes. When there is
 * no window, Describe offers the rows as choice labels and Accept selects the rows named in the
 * answer. The transfer button ends the dialog with true and cancel ends it with false.
 */
#include "screens/editor/PlayerCacheDlg.h"

#include <sstream>

#include "editor/PlayerCache.h"
#include "platform/Text.h"
#include "ui/ControlLook.h"
#include "ui/DialogUnits.h"
#include "ui/EditorFrame.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

namespace {

// In dialog units: the headings over the list's columns, the list and the
// two buttons under it.
constexpr Rect kListUnits{7, 32, 313, 176};
constexpr int kHeadingTop = 20;
constexpr Rect kTransferUnits{7, 183, 87, 198};
constexpr Rect kCancelUnits{233, 183, 313, 198};
// Where each column starts, from the start of a row's text.
const std::vector<int> kColumnStops = {0, 135, 155, 175, 205};
const char* const kCacheHeadings[] = {"name", "st.", "tal.", "pos.", "from club"};
// Where a row's text starts inside the list's frame, in pixels.
constexpr int kRowTextInset = 3;

}  // namespace

std::string PlayerCacheRow(const CPlayer& player, const std::string& club) {
    std::string position = PositionCode(player.GetPosition());
    // A negative alternative means there is none. Otherwise its code follows the main one in
    // brackets.
    if (player.GetAltPosition() >= 0)
        position += "(" + PositionCode(player.GetAltPosition()) + ")";
    return player.GetDisplayName(true) + "\t" + Format("%d", player.GetStrengthClass()) + "\t" +
           TalentMark(player.GetTalent()) + "\t" + position + "\t" + club;
}

CPlayerCacheDlg::CPlayerCacheDlg() {
    list_.SetSelectionMode(ListBox::Selection::Multiple);
    list_.SetTabStops(kColumnStops);
    transfer_.SetText("transfer player");
    cancel_.SetText("Cancel");
    controls_.Add({&list_, &transfer_, &cancel_});
}

bool CPlayerCacheDlg::Open(std::vector<int>& chosen) {
    // Clearing first means a cancelled run returns false with chosen empty, not holding an earlier
    // result.
    chosen.clear();
    Fill(g_playerCache);
    if (!CurrentModalRunner().Run(*this))
        return false;
    chosen = list_.SelectedRows();
    return true;
}

void CPlayerCacheDlg::Fill(const PlayerCache* cache) {
    list_.Clear();
    if (!cache)
        return;
    // A player with no matching entry in clubs gets an empty club column instead of reading past
    // the end of clubs.
    for (size_t i = 0; i < cache->players.size(); ++i)
        list_.AddString(PlayerCacheRow(*cache->players[i], i < cache->clubs.size() ? cache->clubs[i] : ""));
}

ModalRecord CPlayerCacheDlg::Describe() const {
    ModalRecord r;
    r.kind = "player cache";
    r.title = kTitle;
    for (int row = 0; row < list_.Count(); ++row)
        r.choiceLabels.push_back(list_.Row(row));
    return r;
}

void CPlayerCacheDlg::Accept(const ModalAnswer& answer) {
    if (!answer.ok)
        return;
    // Selections only add up: the choice's row and every row in the text end up selected, and
    // nothing is deselected.
    if (answer.choice)
        list_.SetSelected(*answer.choice, true);
    if (!answer.inputText)
        return;
    std::istringstream rows(*answer.inputText);
    // The text is read as whitespace-separated integers, so "0 2" selects rows 0 and 2. Reading
    // stops at the first token that is not a number.
    for (int row = 0; rows >> row;)
        list_.SetSelected(row, true);
}

void CPlayerCacheDlg::OnInitDialog() {
    // The fixed dialog-unit size is converted to pixels and the window is centred. The controls
    // are then placed from their own unit rects.
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    list_.SetRectInDialogUnits(kListUnits);
    transfer_.SetRectInDialogUnits(kTransferUnits);
    cancel_.SetRectInDialogUnits(kCancelUnits);
    controls_.SetFocus(&list_);
}

std::vector<Rect> CPlayerCacheDlg::HeadingRects() const {
    const Rect list = DialogUnits::ToPixels(kListUnits);
    const int top = DialogUnits::ToPixelsY(kHeadingTop);
    std::vector<Rect> rects;
    for (size_t i = 0; i < kColumnStops.size(); ++i) {
        // Each heading spans from its column's stop to the next stop, and the last one runs to the
        // list's right edge. The kRowTextInset offset lines the headings up with where the row
        // text starts.
        const int left = list.left + kRowTextInset + DialogUnits::ToPixelsX(kColumnStops[i]);
        const int right = i + 1 < kColumnStops.size()
                              ? list.left + kRowTextInset + DialogUnits::ToPixelsX(kColumnStops[i + 1])
                              : list.right;
        // The heading band runs from kHeadingTop down to the list's top edge.
        rects.push_back({left, top, right, list.top});
    }
    return rects;
}

void CPlayerCacheDlg::OnPaint(DeviceContext& dc) {
    PaintEditorFrame(dc, ClientRect(), kTitle);
    // Saving and restoring around the drawing keeps the transparent mode, colour and font changes
    // from staying on dc.
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(kControlText);
    SelectControlText(dc, true);
    const std::vector<Rect> headings = HeadingRects();
    for (size_t i = 0; i < headings.size(); ++i)
        dc.DrawText(kCacheHeadings[i], headings[i], TextLeft | TextVCenter | TextSingleLine);
    controls_.Paint(dc);
    dc.Restore(saved);
}

void CPlayerCacheDlg::OnControlEvent(const ControlEvent& e) {
    if (e.Is(transfer_, Reaction::Clicked))
        return EndModal(true);
    if (e.Is(cancel_, Reaction::Clicked))
        return EndModal(false);
    // Any other event that tests true triggers a repaint.
    if (e)
        Invalidate();
}

