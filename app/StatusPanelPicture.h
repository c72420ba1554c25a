#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/StatusPanel.h"
#include "platform/Bitmap.h"

// The status panel kept as a picture of the panel's size, so that a day
// paints only what changed. What stays from day to day - the background
// stretched over the panel and every part's frame - is painted once for
// the size, the skin, the font and the club's crest, and of it the ground
// under each part's contents is kept: as one colour where it is one, else
// its pixels, a row of them where its rows are alike. A frame that follows the contents (the calendar's sheet) is
// painted again, and its ground kept again, only when the contents call
// for another. A part is painted again, over its ground, only when its
// contents differ from those it shows, and of its place only what the
// change reaches (StatusPanelRepaintRect).
//
// The work comes in pieces small enough for a tick of the day timer: a
// band of the background, a part's frame, the grounds found, a part's
// ground kept, a part's frame painted again with its ground, a part's
// contents.
class StatusPanelPicture {
public:
    using Contents = std::shared_ptr<const StatusPanelContents>;

    // Paints the next piece of the work that makes the picture show these
    // contents at that size; false when it shows them already.
    bool PaintPiece(Size size, const Contents& contents);
    // Every piece that is left.
    void Paint(Size size, const Contents& contents);
    // Takes and touches the memory of a picture of that size, which the
    // pieces then paint without waiting for fresh memory.
    void Reserve(Size size);

    const Bitmap& Picture() const { return picture_; }
    // The contents the part shows; null until it is painted.
    const StatusPanelContents* Shown(StatusPanelPart part) const {
        return shown_[static_cast<size_t>(part)].get();
    }
    // The layout of the panel the pieces were painted for last.
    const StatusPanelLayout& Layout() const { return layout_; }
    // The bounds of what the pieces painted in the part's place since it
    // was last taken, empty for nothing: a window that showed the picture
    // then needs only that much of the part copied again.
    Rect TakeRepainted(StatusPanelPart part);

private:
    // What the frames are painted from, besides the layout's rectangles.
    struct Look {
        Size size;
        uint64_t skin = 0;
        std::string fontFace;
        bool gradientStrips = false;
        CrestContents crest;
        bool operator==(const Look&) const = default;
    };

    // What a part's contents are painted on: one colour, or the pixels kept
    // in the grounds' picture from its row on - only the first row where
    // every row is alike, as beside the calendar's rings.
    struct Ground {
        Rect place;
        std::optional<Colour> colour;
        bool rowsAlike = false;
        int row = 0;
    };

    static Look LookOf(Size size, const StatusPanelContents& contents);
    int FramePieces() const;
    void PaintFramePiece(int piece, const Contents& contents);
    void PaintFrameAgain(int part, const Contents& contents);
    void FindGrounds();
    void KeepGround(int part);
    void PaintGround(int part, const Rect& r);
    void PaintPart(int part, const Contents& contents);

    Bitmap picture_;
    std::array<Ground, kStatusPanelParts> grounds_;
    // The grounds of more than one colour, one below the other.
    Bitmap groundPixels_;
    std::optional<Look> look_;  // of the frames painted or being painted
    int framePiecesDone_ = 0;
    StatusPanelLayout layout_;
    // What each part's frame was painted for.
    std::array<Contents, kStatusPanelParts> framed_;
    // What each part shows; none until it is painted on its ground.
    std::array<Contents, kStatusPanelParts> shown_;
    std::array<Rect, kStatusPanelParts> repainted_;
    FittedText calendarLabel_;
};
