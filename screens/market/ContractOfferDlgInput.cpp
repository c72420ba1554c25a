#include <algorithm>

#include "platform/DeviceContext.h"
#include "platform/GameOptions.h"
#include "screens/market/ContractOfferDlg.h"
#include "ui/PicturedNumbers.h"

// Clicks are tested in a fixed order: OK and cancel, the term markers, the
// flags, the mode button, the note cells and the small buttons; an easy-mode
// offer on the term just selected comes last.

namespace {

constexpr Size kMoneyNoteSize{60, 40};
constexpr Size kUnitSize{40, 40};
constexpr int kNoteRise = 20;  // the dragged note's top above the pointer

}  // namespace

void CContractOfferDlg::OnLButtonDown(unsigned, Point p) {
    tip_.Hide(Surface());
    const ContractOfferLayout& l = layout_;
    if (l.ok.Contains(p))
        return EndModal(running && !IsPlayer());
    if (l.cancel.Contains(p))
        return EndModal(false);
    const int selectable = moneyOnly ? kTermFirstBonus : kTermFifth;
    bool easyOffer = false;
    for (int t = 0; t <= selectable; ++t) {
        if (l.markers[static_cast<size_t>(t)].Contains(p)) {
            selectedTerm_ = t;
            easyOffer = !IsExpert();
            // The easy offer redraws once it is made.
            if (!easyOffer)
                RedrawContents();
        }
    }
    if (!moneyOnly) {
        for (int t = kTermFirstFlag; t < kContractTermCount; ++t) {
            if (!l.markers[static_cast<size_t>(t)].Contains(p) || (t == kTermProfessional && professionalLocked))
                continue;
            const bool switched = SwitchFlag(t);
            // Rows come or go with the professional flag: nothing may be hit
            // where it was until the table is painted again.
            if (IsPlayer() && t == kTermProfessional) {
                layout_.markers = {};
                Invalidate();
                return;
            }
            if (switched)
                RedrawContents();
        }
    }
    if (l.modeButton.Contains(p) && g_pOptions) {
        *g_pOptions ^= kOptContractExpertMode;
        RedrawContents();
    }
    if (ClickNotes(p))
        return;
    // Not redrawn after a signing, which has redrawn the dialog; at a patience
    // of 0 nothing was signed, and the changed terms would stay unshown.
    if (easyOffer) {
        MakeEasyOffer(selectedTerm_);
        if (!PlayerContent())
            RedrawContents();
    }
}

bool CContractOfferDlg::ClickNotes(Point p) {
    const ContractOfferLayout& l = layout_;
    for (size_t i = 0; i < kContractNoteCount; ++i) {
        if (!dragging_ && running && l.noteCells[i].Contains(p)) {
            StartDrag(static_cast<int>(i));
            return true;
        }
        const bool plus = l.plusButtons[i].Contains(p);
        if (plus || l.minusButtons[i].Contains(p)) {
            dragNote_ = static_cast<int>(i);
            DropNote((plus ? l.plusBox : l.minusBox).Center(), true);
            return true;
        }
    }
    return false;
}

void CContractOfferDlg::DropNote(Point p, bool redraw) {
    std::optional<NoteBox> box;
    if (layout_.plusBox.Contains(p))
        box = NoteBox::Plus;
    else if (layout_.minusBox.Contains(p))
        box = NoteBox::Minus;
    if (box && ApplyNote(selectedTerm_, NoteValue(selectedTerm_, dragNote_), *box) && redraw)
        RedrawContents();
}

void CContractOfferDlg::StartDrag(int note) {
    dragging_ = true;
    dragNote_ = note;
    noteCorner_.reset();
}

void CContractOfferDlg::OnMouseMove(unsigned, Point p) {
    if (dragging_)
        DrawDraggedNote(p);
    else
        MoveTip(p);
}

// Tips follow the mode as it stands: taken once at opening, a dialog opened
// in easy mode would never show one after a switch to expert.
bool CContractOfferDlg::TipsOn() const {
    return g_pOptions && (*g_pOptions & kOptToolTips) && IsExpert();
}

// The row stays where the eight cells stood when a term of one column
// empties the others.
Rect CContractOfferDlg::NoteRow() const { return layout_.noteRow; }

// A move takes a shown tip away; resting on the note cells shows it after the delay.
void CContractOfferDlg::MoveTip(Point p) {
    tip_.Hide(Surface());
    tipPointer_ = p;
    if (TipsOn() && NoteRow().Contains(p))
        SetTimer(kTipTimer, kTipDelayMs);
    else
        KillTimer(kTipTimer);
}

void CContractOfferDlg::OnLButtonUp(unsigned, Point p) {
    if (!dragging_)
        return;
    RestoreUnderNote();
    dragging_ = false;
    DropNote(p, true);
}

// The note's picture follows the pointer over a copy of what it covers.
void CContractOfferDlg::DrawDraggedNote(Point p) {
    RestoreUnderNote();
    const Size size = selectedTerm_ < kMoneyTermCount ? kMoneyNoteSize : kUnitSize;
    const Point corner{p.x - size.width / 2, p.y - kNoteRise};
    underNote_.Create(size.width, size.height);
    DeviceContext saver(&underNote_);
    saver.BitBlt(0, 0, size.width, size.height, Surface(), corner.x, corner.y, RasterOp::Copy);
    DeviceContext dc(&Surface());
    const Rect r{corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    const int32_t note = NoteValue(selectedTerm_, dragNote_);
    if (selectedTerm_ < kMoneyTermCount)
        DrawMoneyNotes(note, r, dc);
    else
        DrawUnitsAsIcons(note, r, dc);
    noteCorner_ = corner;
}

void CContractOfferDlg::RestoreUnderNote() {
    if (!noteCorner_)
        return;
    DeviceContext dc(&Surface());
    dc.BitBlt(noteCorner_->x, noteCorner_->y, underNote_.Width(), underNote_.Height(), underNote_, 0, 0,
              RasterOp::Copy);
    noteCorner_.reset();
}
