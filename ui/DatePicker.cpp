/*
 * A date entry box with three fields, day, month and year, drawn left to right with a separator
 * after the first two and two arrow buttons at the right edge. Digits typed into the active field
 * gather in typed_ until the field is complete; then CommitTyped turns them into a value through
 * SetField and SetDate, which clamp every part to its range. Arrow clicks and the Up and Down keys
 * step the active field, and clicks and the Left and Right keys choose a field through Activate;
 * both first commit any pending digits. Losing the focus commits them too.
 */
#include "ui/DatePicker.h"

#include <algorithm>
#include <array>

#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/ControlLook.h"
#include "ui/ScrollStrip.h"

namespace {

constexpr int kDatePickerTextMargin = 3;
constexpr const char* kSeparator = ".";
// OnKeyDown and OnChar index this array by the integer value of a Field, so its order has to
// follow the enum's order.
constexpr std::array<DatePicker::Field, 3> kFields = {DatePicker::Field::Day, DatePicker::Field::Month,
                                                      DatePicker::Field::Year};
constexpr unsigned kFieldFormat = TextLeft | TextVCenter | TextSingleLine;

Reaction ChangedOrTaken(bool changed) { return changed ? Reaction::Changed : Reaction::Taken; }

}  // namespace

// The day is clamped last because its upper bound depends on the already clamped year and month,
// so 31 in February 2023 becomes 28. Clearing typed_ drops any digits still being typed.
void DatePicker::SetDate(int year, int month, int day) {
    year_ = std::clamp(year, kFirstYear, kLastYear);
    month_ = std::clamp(month, 1, 12);
    day_ = std::clamp(day, 1, Date::DaysInMonth(year_, month_));
    typed_.clear();
}

int DatePicker::FieldValue(Field field) const {
    return field == Field::Day ? day_ : field == Field::Month ? month_ : year_;
}

int DatePicker::FieldLowest(Field field) const { return field == Field::Year ? kFirstYear : 1; }

int DatePicker::FieldHighest(Field field) const {
    return field == Field::Day ? Date::DaysInMonth(year_, month_) : field == Field::Month ? 12 : kLastYear;
}

// While digits are being typed, the active field shows them raw, e.g. "1" rather than the padded
// "01".
std::string DatePicker::FieldText(Field field) const {
    if (field == field_ && !typed_.empty())
        return typed_;
    return Format(field == Field::Year ? "%04d" : "%02d", FieldValue(field));
}

// Only one part is replaced, but SetDate may still pull the day down: setting month 2 on
// 31.01.2024 gives 29.02.2024. The result compares whole dates, so a clamped no-op reports no
// change.
bool DatePicker::SetField(Field field, int value) {
    const Date before = GetDate();
    SetDate(field == Field::Year ? value : year_, field == Field::Month ? value : month_,
            field == Field::Day ? value : day_);
    return !(GetDate() == before);
}

// Pending digits are committed first so the step applies to what was typed. The year stops at its
// bounds, while day and month wrap; the double modulo keeps a negative remainder in range. For
// example, month 1 minus 1 gives value 0, and ((0-1)%12+12)%12 = 11, so the month becomes 12.
bool DatePicker::Step(int delta) {
    const bool committed = CommitTyped();
    const int value = FieldValue(field_) + delta;
    const int lowest = FieldLowest(field_), highest = FieldHighest(field_);
    if (field_ == Field::Year)
        return SetField(field_, std::clamp(value, lowest, highest)) || committed;
    const int span = highest - lowest + 1;
    return SetField(field_, lowest + ((value - lowest) % span + span) % span) || committed;
}

// Digits that make no value of the field are dropped.
bool DatePicker::CommitTyped() {
    // typed_ holds only digits, at most four, because OnChar appends nothing else. It is cleared
    // before the range test, so "45" typed into the day field is discarded and the date stays.
    if (typed_.empty())
        return false;
    const int value = std::stoi(typed_);
    typed_.clear();
    if (value < FieldLowest(field_) || value > FieldHighest(field_))
        return false;
    return SetField(field_, value);
}

// Switching fields commits the old field's digits first. A click on the active field with nothing
// to commit only answers Taken.
Reaction DatePicker::Activate(Field field) {
    const bool changed = CommitTyped();
    if (field == field_ && !changed)
        return Reaction::Taken;
    field_ = field;
    return ChangedOrTaken(changed);
}

// The arrow strip sits inside the one-pixel frame at the right edge; the up arrow takes its upper
// half and the down arrow its lower half.
Rect DatePicker::UpRect() const {
    const Rect& r = GetRect();
    return {r.right - 1 - kScrollStripWidth, r.top + 1, r.right - 1, r.top + r.Height() / 2};
}

Rect DatePicker::DownRect() const {
    const Rect& r = GetRect();
    return {r.right - 1 - kScrollStripWidth, r.top + r.Height() / 2, r.right - 1, r.bottom - 1};
}

// Each field is placed by measuring the current text of the fields before it, so positions shift
// while digits are typed. A field's rectangle excludes its separator.
Rect DatePicker::FieldRect(Field field) const {
    const Rect& r = GetRect();
    int left = r.left + kDatePickerTextMargin;
    for (Field f : kFields) {
        const int width = ControlTextWidth(FieldText(f));
        if (f == field)
            return {left, r.top + 2, left + width, r.bottom - 2};
        left += width + ControlTextWidth(kSeparator);
    }
    return {};
}

Reaction DatePicker::OnLButtonDown(unsigned /*flags*/, Point p) {
    // Arrows are tested before fields because the field test below checks only x. pressed_ keeps
    // the arrow drawn pressed until the button comes up.
    if (UpRect().Contains(p) || DownRect().Contains(p)) {
        const bool up = UpRect().Contains(p);
        pressed_ = up ? Arrow::Up : Arrow::Down;
        return ChangedOrTaken(Step(up ? 1 : -1));
    }
    for (Field f : kFields) {
        const Rect field = FieldRect(f);
        // A field takes the whole height of the box and the separator after it.
        if (p.x >= field.left && p.x < field.right + ControlTextWidth(kSeparator))
            return Activate(f);
    }
    return Reaction::Taken;
}

Reaction DatePicker::OnLButtonUp(unsigned /*flags*/, Point /*p*/) {
    // Only a press that began on an arrow is claimed on release.
    if (pressed_ == Arrow::None)
        return Reaction::Ignored;
    pressed_ = Arrow::None;
    return Reaction::Taken;
}

Reaction DatePicker::OnKeyDown(unsigned key, unsigned /*flags*/) {
    const int index = static_cast<int>(field_);
    switch (key) {
    case Key::kLeft:
        // At the first and last field, Left and Right return Ignored instead of wrapping.
        return index > 0 ? Activate(kFields[index - 1]) : Reaction::Ignored;
    case Key::kRight:
        return index + 1 < static_cast<int>(kFields.size()) ? Activate(kFields[index + 1]) : Reaction::Ignored;
    case Key::kUp:
        return ChangedOrTaken(Step(1));
    case Key::kDown:
        return ChangedOrTaken(Step(-1));
    default:
        return Reaction::Ignored;
    }
}

// A field is complete with all its digits, or when one more digit would
// pass its highest value.
Reaction DatePicker::OnChar(unsigned character, unsigned /*flags*/) {
    if (character < '0' || character > '9')
        return Reaction::Ignored;
    typed_ += static_cast<char>(character);
    const size_t digits = field_ == Field::Year ? 4 : 2;
    // With highest 30, "3" waits because 30 <= 30, but "4" gives 40 > 30 and commits at once. In
    // the month field, "1" waits (10 <= 12) and "2" commits. After a commit the next field becomes
    // active, except after the year.
    if (typed_.size() < digits && std::stoi(typed_) * 10 <= FieldHighest(field_))
        return Reaction::Taken;
    const bool changed = CommitTyped();
    const int next = static_cast<int>(field_) + 1;
    if (next < static_cast<int>(kFields.size()))
        field_ = kFields[next];
    return ChangedOrTaken(changed);
}

void DatePicker::OnFocus(bool gained, bool /*byTab*/) {
    if (!gained) {
        // The commit's result is not reported, so a change made here raises no Changed reaction.
        CommitTyped();
        pressed_ = Arrow::None;
    }
}

void DatePicker::Draw(DeviceContext& dc) {
    PaintControlWell(dc, GetRect());
    SelectControlText(dc, IsEnabled());
    const Colour ink = dc.TextColour();
    for (Field f : kFields) {
        const Rect field = FieldRect(f);
        // Only the active field of a focused box is drawn highlighted. The ink colour is restored
        // after each field so that separators never take the selection colour.
        const bool active = f == field_ && HasFocus();
        if (active)
            dc.FillRect(field, kSelectionFill);
        dc.SetTextColour(active ? kSelectionText : ink);
        dc.DrawText(FieldText(f), field, kFieldFormat);
        dc.SetTextColour(ink);
        if (f != Field::Year)
            dc.DrawText(kSeparator, Rect{field.right, field.top, UpRect().left, field.bottom}, kFieldFormat);
    }
    PaintArrowButton(dc, UpRect(), ArrowDirection::Up, pressed_ == Arrow::Up, IsEnabled());
    PaintArrowButton(dc, DownRect(), ArrowDirection::Down, pressed_ == Arrow::Down, IsEnabled());
}
