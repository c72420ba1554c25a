#include "screens/shell/ChangeValueDlg.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/Input.h"
#include "ui/DialogUnits.h"

namespace {

constexpr int kReferenceBand = 4;
constexpr int kWheelBands = 10;

}  // namespace

bool CChangeValueDlg::Open(int scale, int digits, int lowestPlace, bool money, bool rate) {
    scale_ = scale;
    digits_ = digits;
    lowestPlace_ = lowestPlace;
    money_ = money;
    rate_ = rate;
    roll_ = {};
    layout_ = {};
    return CurrentModalRunner().Run(*this);
}

ValueKind CChangeValueDlg::Kind() const {
    return money_ ? ValueKind::kMoney : rate_ ? ValueKind::kRate : ValueKind::kCount;
}

bool CChangeValueDlg::IsShown(int column) const {
    return column >= kLastWholeColumn + 1 - digits_ && column <= kLastWholeColumn - scale_ &&
           column < ChangeValueLayout::kDigitColumns;
}

bool CChangeValueDlg::IsChangeable(int column) const {
    return column >= kLastWholeColumn + 1 - digits_ && column <= kLastWholeColumn - lowestPlace_ &&
           column < ChangeValueLayout::kDigitColumns;
}

// Column 0 of a value in hundredths stands for 10^10, beyond 32 bits.
uint64_t CChangeValueDlg::PlaceValue(int column) const {
    uint64_t v = 1;
    for (int i = 0; i < kLastWholeColumn - scale_ - column; ++i)
        v *= 10;
    return v;
}

int CChangeValueDlg::DigitOf(int column) const { return static_cast<int>(value / PlaceValue(column) % 10); }

void CChangeValueDlg::StepDigit(int column, int delta) {
    if (!IsChangeable(column))
        return;
    const int a = DigitOf(column);
    const int n = ((a + delta) % 10 + 10) % 10;
    if (n == a)
        return;
    const uint64_t v = PlaceValue(column);
    const uint64_t next = value - static_cast<uint64_t>(a) * v + static_cast<uint64_t>(n) * v;
    value = static_cast<uint32_t>(std::min<uint64_t>(next, maximum));

    // The wheel turns the shorter way round, upward on a tie.
    const int step = layout_.DigitHeight() * 3 / 2;
    roll_.direction = (a + 15 - n) % 10 < 6 ? -1 : 1;
    roll_.offset = roll_.direction < 0 ? step : 0;
    roll_.passedAt = roll_.direction < 0 ? 0 : step;
    roll_.digit = roll_.direction < 0 ? (a + 1) % 10 : a;
    roll_.target = n;
    roll_.column = column;
    roll_.rolling = true;
    SetTimer(kRollTimer, kRollTickMs);
}

void CChangeValueDlg::OnTimer(unsigned id) {
    if (id == kRollTimer && roll_.rolling)
        TickRoll();
}

// Each tick shows the wheel where it stands, then moves it a pixel. A digit
// has passed when the wheel moved by a whole step: the roll ends at the
// target, where the body shows the new value, or starts on the next digit.
void CChangeValueDlg::TickRoll() {
    PaintRollFrame();
    roll_.offset += roll_.direction;
    if (roll_.direction * roll_.offset < roll_.passedAt)
        return;
    if (roll_.direction > 0)
        roll_.digit = (roll_.digit + 9) % 10;
    if (roll_.digit == roll_.target) {
        EndRoll();
        return PaintBodyOnWindow();
    }
    const int step = layout_.DigitHeight() * 3 / 2;
    roll_.offset = roll_.direction > 0 ? 0 : step;
    if (roll_.direction < 0)
        roll_.digit = (roll_.digit + 1) % 10;
}

void CChangeValueDlg::EndRoll() {
    KillTimer(kRollTimer);
    roll_.rolling = false;
}

void CChangeValueDlg::Close(bool ok) {
    if (roll_.rolling)
        EndRoll();
    EndModal(ok);
}

ModalRecord CChangeValueDlg::Describe() const {
    ModalRecord r;
    r.kind = "change value";
    r.title = caption;
    r.inputText = std::to_string(value);
    r.extra = static_cast<int>(std::min<uint32_t>(maximum, INT_MAX));
    r.flags = static_cast<unsigned>(Kind());
    return r;
}

// A typed number that is not one whole number leaves the value as it was.
void CChangeValueDlg::Accept(const ModalAnswer& answer) {
    if (!answer.ok)
        return;
    if (answer.inputText) {
        const std::string& text = *answer.inputText;
        uint64_t typed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), typed);
        if (error == std::errc{} && end == text.data() + text.size())
            value = static_cast<uint32_t>(std::min<uint64_t>(typed, UINT32_MAX));
        else if (error == std::errc::result_out_of_range)
            value = UINT32_MAX;
    }
    value = std::min(value, maximum);
}

void CChangeValueDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutChangeValue(ClientRect(), Kind(), scale_);
}

// Enter ends here too: no caller may be handed a value above its most.
void CChangeValueDlg::OnOK() {
    value = std::min(value, maximum);
    Close(true);
}

void CChangeValueDlg::OnCancel() { Close(false); }

void CChangeValueDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.ok.Contains(p))
        return OnOK();
    if (layout_.cancel.Contains(p))
        return OnCancel();
    for (int j = 0; j < ChangeValueLayout::kDigitColumns; ++j) {
        const auto i = static_cast<size_t>(j);
        if (layout_.plus[i].Contains(p))
            return StepDigit(j, 1);
        if (layout_.minus[i].Contains(p))
            return StepDigit(j, -1);
    }
    // A click on a digit shown on a wheel turns the wheel to it.
    const int height = layout_.panel.Height();
    for (int j = 0; j < ChangeValueLayout::kDigitColumns && height > 0; ++j) {
        if (!layout_.Wheel(j).Contains(p))
            continue;
        const int band = (p.y - layout_.panel.top) * kWheelBands / height;
        if (band != kReferenceBand)
            StepDigit(j, band - kReferenceBand);
        return;
    }
}

// One digit per message, whatever the wheel's distance.
void CChangeValueDlg::OnMouseWheel(unsigned, int delta, Point screenPoint) {
    const Point p = ScreenToClient(screenPoint);
    const int steps = -(delta / kWheelDelta);
    // A touchpad sends parts of a notch: each would turn the wheel a whole
    // round for nothing.
    if (steps == 0)
        return;
    for (int j = 0; j < ChangeValueLayout::kDigitColumns; ++j)
        if (layout_.Wheel(j).Contains(p))
            StepDigit(j, steps > 0 ? 1 : -1);
}
