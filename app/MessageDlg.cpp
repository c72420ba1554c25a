/*
 * Runs a message box either modally through the current modal runner or modelessly. A modeless box
 * keeps the runner that showed it, so later refreshes and the destructor go to that same runner.
 * Clicks are tested against the rectangles held in painted_, and the entry line shows only with
 * MSG_INPUT. Describe and Accept let a runner read the box and hand an answer back to it.
 */
#include "app/MessageDlg.h"

#include "platform/DeviceContext.h"
#include "platform/Input.h"
#include "ui/DialogUnits.h"

CMessageDlg::~CMessageDlg() {
    if (modelessRunner_)
        modelessRunner_->CloseModeless(*this);
}

bool CMessageDlg::IsSuppressed() const { return IsSuppressedMessage(flags); }

int CMessageDlg::ChoiceCount() const {
    int n = 0;
    // Labels are counted up to the first empty one, so a label after a gap is neither counted nor
    // described.
    while (n < kMaxChoices && !choiceLabels[n].empty())
        ++n;
    return n;
}

bool CMessageDlg::Open(uint32_t flagWord, int iconNumber) {
    flags = flagWord;
    icon = iconNumber;
    // A suppressed message is never shown and reads as not confirmed.
    if (IsSuppressed())
        return false;
    return CurrentModalRunner().Run(*this);
}

bool CMessageDlg::ShowModeless(uint32_t flagWord, int iconNumber) {
    flags = flagWord;
    icon = iconNumber;
    if (IsSuppressed())
        return false;
    modeless = true;
    // The first call shows the box; later calls repaint the box already shown, with the new flags.
    if (!modelessRunner_) {
        modelessRunner_ = &CurrentModalRunner();
        modelessRunner_->ShowModeless(*this);
    } else {
        Invalidate();
        modelessRunner_->RefreshModeless(*this);
    }
    return true;
}

// The bar is the only part that changes between two steps of the caller's
// work: it is painted alone onto the box's picture, which is then shown.
// A box not yet painted shows the bar with its first paint.
void CMessageDlg::DrawProgress() {
    // The value is clamped even when no box is shown, so the stored percent never exceeds
    // kFullPercent.
    if (percent > kFullPercent)
        percent = kFullPercent;
    if (!modelessRunner_)
        return;
    if (IsVisible() && !IsInvalid()) {
        DeviceContext dc(&Surface());
        PaintBar(dc, painted_.progress);
    }
    modelessRunner_->RefreshModeless(*this);
}

void CMessageDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    input_.SetRect(DialogUnits::ToPixels(kInputInDialogUnits));
    input_.SetText(inputText);
    input_.Show(false);
}

void CMessageDlg::OnShowWindow(bool show) { input_.Show(show && (flags & MSG_INPUT)); }

void CMessageDlg::OnLButtonDown(unsigned, Point p) {
    // OK wins over Cancel, and both win over the choices. A click on a choice records its index
    // before confirming.
    if (painted_.ok.Contains(p))
        return OnOK();
    if (painted_.cancel.Contains(p))
        return OnCancel();
    for (int i = 0; i < kMaxChoices; ++i) {
        if (painted_.choices[i].Contains(p)) {
            choice = i;
            return OnOK();
        }
    }
}

// The entry line takes the shift and control keys held with a key, for its
// selection and the clipboard.
void CMessageDlg::OnKeyDown(unsigned key, unsigned, unsigned keyFlags) {
    // A repaint follows only a key that the visible entry line takes.
    if (input_.IsVisible() && input_.OnKeyDown(key, keyFlags))
        Invalidate();
}

void CMessageDlg::OnChar(unsigned character, unsigned, unsigned keyFlags) {
    if (input_.IsVisible() && input_.OnChar(character, keyFlags))
        Invalidate();
}

void CMessageDlg::OnOK() {
    // The entry's text is copied before the dialog ends, and only for boxes that ask for input.
    if (flags & MSG_INPUT)
        inputText = input_.GetText();
    EndModal(true);
}

ModalRecord CMessageDlg::Describe() const {
    ModalRecord r;
    r.kind = "message";
    r.title = title;
    r.text = text;
    r.flags = flags;
    r.extra = icon;
    r.choiceLabels.assign(choiceLabels.begin(), choiceLabels.begin() + ChoiceCount());
    r.inputText = inputText;
    r.modeless = modeless;
    return r;
}

void CMessageDlg::Accept(const ModalAnswer& answer) {
    if (!answer.ok)
        return;
    // A refusing answer changes nothing. A choice outside the counted labels is ignored, as is
    // input text for a box without MSG_INPUT.
    if (answer.choice && *answer.choice >= 0 && *answer.choice < ChoiceCount())
        choice = *answer.choice;
    if (answer.inputText && (flags & MSG_INPUT))
        inputText = *answer.inputText;
}
