#include "screens/shell/MeetingDateLayout.h"

#include <cstddef>

namespace {

constexpr int kFirstRowCards = 3;

}  // namespace

// Places each part from the client rectangle alone: w is a fifth of the width and h is 1.5 w. For
// a 500-wide client at the origin, w is 100 and h is 150. The cards then start at top 30 + 18 =
// 48, with lefts 50, 200 and 350. The second row starts at 48 + 150 + 37 = 235, with lefts 100 and
// 250.
MeetingDateLayout LayOutMeetingDate(const Rect& client) {
    MeetingDateLayout l;
    const int button = MeetingDateLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + MeetingDateLayout::kTitleHeight};
    l.close = {client.right - button, client.top, client.right, client.top + button};
    const int w = client.Width() / MeetingDateLayout::kDays;
    const int h = 3 * w / 2;
    const int top = l.titleBand.bottom + h / 8;
    for (int i = 0; i < kFirstRowCards; ++i) {
        const int left = client.left + w / 2 + i * (w + w / 2);
        l.days[static_cast<size_t>(i)] = {left, top, left + w, top + h};
    }
    const int secondTop = top + h + h / 4;
    const int fourth = l.days[0].left + w / 2;
    l.days[3] = {fourth, secondTop, fourth + w, secondTop + h};
    const int fifth = fourth + w + w / 2;
    l.days[4] = {fifth, secondTop, fifth + w, secondTop + h};
    return l;
}
