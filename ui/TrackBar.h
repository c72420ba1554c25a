#pragma once

#include "ui/Control.h"

// A horizontal track bar: a sunken channel across the control with a thumb
// that stands at the position within the range, and a tick below it at each
// end. A click on the channel beside the thumb moves it a page that way; the
// thumb dragged follows the mouse, to either end of the range. Left and
// Right (Up and Down) move it by one, Page Up and Page Down by a page, Home
// and End to the ends. A move ends in Changed.
class TrackBar : public Control {
public:
    void SetRange(int low, int high);
    void SetPageSize(int page) { page_ = page; }
    // Kept within the range.
    void SetPos(int pos);
    int GetPos() const { return pos_; }
    int RangeMax() const { return high_; }

    // Where the thumb stands, and the client x of a position along the
    // channel: what a click or a drag is measured against.
    Rect ThumbRect() const;
    int XOfPos(int pos) const;

    Reaction OnLButtonDown(unsigned flags, Point p) override;
    Reaction OnMouseMove(unsigned flags, Point p) override;
    Reaction OnLButtonUp(unsigned flags, Point p) override;
    Reaction OnKeyDown(unsigned key, unsigned flags) override;
    void OnFocus(bool gained, bool byTab) override;

protected:
    void Draw(DeviceContext& dc) override;

private:
    int PosAt(int x) const;
    int ThumbTop() const;
    // The first and last x the thumb's centre reaches.
    int TrackLeft() const;
    int TrackRight() const;
    Reaction MoveTo(int pos);

    int low_ = 0;
    int high_ = 100;
    int page_ = 10;
    int pos_ = 0;
    bool dragging_ = false;
    int grip_ = 0;  // from the thumb's centre to where the mouse took it
};
