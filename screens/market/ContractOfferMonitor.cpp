#include <algorithm>

#include "platform/DeviceContext.h"
#include "platform/EffectSounds.h"
#include "screens/market/ContractOfferDlg.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"

// The other side's heart on the monitor: one sweep is one beat, drawn a
// few pixels a tick straight into the window's picture, the trace wiped an
// eighth of the width behind its head.

namespace {

constexpr int kGridLines = 8;
constexpr int kGlowPen = 3;
constexpr int kLinePen = 2;
constexpr int kWipePen = 7;
// A player's time runs on the ticks whose sweep position has this bit.
constexpr int kTimeLineBit = 16;
constexpr int kSteadyInterval = 18;  // slower than this the trace is red
constexpr int kQuickInterval = 9;    // faster than this it is green

int Square(int v) { return v * v; }

// The beat's shape in two-hundredths of a period, as a percentage of the height.
int BeatShape(int p) {
    if (p >= 40 && p <= 60)
        return (500 - Square(p - 50) * 100 / 20) / 100;
    if (p >= 80 && p <= 90)
        return (80 - p) / 2;
    if (p >= 91 && p <= 100)
        return (p - 90) * 5 - 5;
    if (p >= 101 && p <= 110)
        return 50 - 6 * (p - 100);
    if (p >= 111 && p <= 120)
        return p - 120;
    if (p >= 145 && p <= 175)
        return (1000 - Square(p - 160) * 100 / 45) / 100;
    return 0;
}

}  // namespace

int CContractOfferDlg::GetHeartbeatAmplitude(int x, int period, int height) const {
    // A period of 0 would divide by zero.
    if (!running || period == 0)
        return 0;
    return BeatShape(x * 200 / period) * height / 100;
}

void CContractOfferDlg::SetHeartRate(int bpm) {
    const int steps = layout_.trace.Width() / kSweepStep;
    if (bpm <= 0 || steps == 0)
        return;
    const int i = 60'000'000 / bpm / steps / 1000;
    if (i > kSteadyInterval) {
        glow_ = Rgb(64, 16, 16);
        line_ = Rgb(196, 64, 64);
    } else if (i >= kQuickInterval) {
        glow_ = Rgb(64, 64 - 5 * (i - 9), 16);
        line_ = Rgb(196, 196 - 15 * (i - 9), 64);
    } else {
        glow_ = Rgb(5 * i + 16, 64, 16);
        line_ = Rgb(15 * i + 64, 196, 64);
    }
    // A pulse raised far above the start gives less than a millisecond a step;
    // a timer of 0 would fire without a pause.
    interval_ = static_cast<unsigned>(std::max(1, i));
    // The heart of a player who is content has stopped: the redraw that
    // shows his signing must not start it again.
    if (closeCountdown_ == 0)
        SetTimer(kMonitorTimer, interval_);
}

void CContractOfferDlg::DrawMonitorGrid(DeviceContext& dc) const {
    const Rect& t = layout_.trace;
    const int saved = dc.Save();
    dc.SelectPen(Pen::Dotted(glow_));
    const int mid = t.top + t.Height() / 2;
    for (int k = -3; k <= 3; ++k) {
        const int y = mid + k * t.Height() / kGridLines;
        dc.MoveTo(t.left, y);
        dc.LineTo(t.right, y);
    }
    for (int k = 0; k < kGridLines; ++k) {
        const int x = t.left + k * t.Width() / kGridLines;
        dc.MoveTo(x, t.top);
        dc.LineTo(x, t.bottom);
    }
    dc.Restore(saved);
}

void CContractOfferDlg::DrawTimeBar(DeviceContext& dc) const {
    const Rect& bar = layout_.timeBar;
    const int filled = bar.Width() * timeLine / 1000;
    dc.FillRect(bar, kMonitorGreen);
    if (filled > 0)
        // The tube fills its bottom row too: one row less keeps it off the monitor's frame.
        FillTubeRect(g_skinColours[kYellow], {bar.left, bar.top, bar.left + filled, bar.bottom - 1}, dc, 0);
}

void CContractOfferDlg::DrawTrace(DeviceContext& dc) {
    const Rect& t = layout_.trace;
    const int w = t.Width();
    const int h = t.Height();
    const int mid = t.top + h / 2;
    if (sweep_ == 0)
        previous_ = current_ = {t.left, mid};
    const int saved = dc.Save();
    dc.SetClipRect(t);
    if (sweep_ < w) {
        const Point next{t.left + sweep_, mid - GetHeartbeatAmplitude(sweep_, w, h)};
        dc.SelectPen(Pen::Solid(kGlowPen, glow_));
        dc.MoveTo(previous_.x, previous_.y);
        dc.LineTo(current_.x, current_.y);
        dc.SelectPen(Pen::Solid(kLinePen, line_));
        dc.LineTo(next.x, next.y);
        previous_ = current_;
        current_ = next;
    }
    int wipe = sweep_ - w / kGridLines;
    if (wipe < 0)
        wipe += w;
    // The fixed trace is a whole number of steps wide: the wipe never passes its edge.
    const int end = std::min(wipe + kSweepStep, w);
    dc.SelectPen(Pen::Solid(kWipePen, kMonitorGreen));
    dc.MoveTo(t.left + wipe, mid - GetHeartbeatAmplitude(wipe, w, h));
    dc.LineTo(t.left + end, mid - GetHeartbeatAmplitude(end, w, h));
    dc.Restore(saved);
}

void CContractOfferDlg::MonitorTick() {
    DeviceContext dc(&Surface());
    DrawTrace(dc);
    if (IsPlayer() && running && (sweep_ & kTimeLineBit)) {
        if (!TickTimeLine())
            RedrawContents();
        DrawTimeBar(dc);
    }
    DrawMonitorGrid(dc);
    const int w = layout_.trace.Width();
    sweep_ += kSweepStep;
    if (sweep_ / kSweepStep == w / 12 && patience >= 0)
        PlayEffect(kEffectPulse, false);
    if (sweep_ > w)
        sweep_ = 0;
}
