#pragma once

#include <string>
#include <vector>

#include "platform/DeviceContext.h"

// What every painted dialog stands on: the skin's dialog picture stretched
// over its area and the shaded title band with the title centred in it, in
// the text colour the dialog has chosen.

// The side of the pictures of "DBUTTONS.BMP", copied 1:1; their cells are
// in ui/SkinPictureCells.h.
constexpr int kDialogPictureSide = 50;

// False when the skin has no dialog picture, so the caller may fill the area itself.
bool DrawDialogBackground(DeviceContext& dc, const Rect& area);
// The picture stretched over `background` as a whole paint lays it, laid
// again under `area` alone: the ground of a partial paint.
void DrawDialogBackgroundUnder(DeviceContext& dc, const Rect& background, const Rect& area);
// The program's font sized from the height of the band it writes in.
Font FontForHeight(int pixels);
// The largest size, from tenths of a point down in small steps, at which
// every text fits the width; that font is left selected.
int FittingTenths(DeviceContext& dc, const std::vector<std::string>& texts, int width, int tenths);
// The same for one-line texts in a box: each fits its width, and the
// font's height fits the box's.
int FittingTenthsInBox(DeviceContext& dc, const std::vector<std::string>& texts, Point box, int tenths);
// The text drawn at the selected font where it fits the rectangle, smaller
// where it would be cut: one line by its width, a text wrapped at blanks
// (TextWordBreak) by its lines' width and height. The font stays as it was.
void DrawFittingText(DeviceContext& dc, const std::string& text, const Rect& r, unsigned format);
// The font DrawFittingText writes the text in; the selected font stays.
Font FittingFont(DeviceContext& dc, const std::string& text, const Rect& r, unsigned format);
// An empty title leaves the band without text; one too long for the band
// is written smaller.
void DrawDialogTitle(DeviceContext& dc, const Rect& band, const std::string& title);
// The start of a dialog's paint: pictures stretched by the nearest pixel,
// transparent text in the skin's text colour, the title band at the top of
// the client area and the background below it. The caller saves and
// restores the context around its paint.
void DrawDialogFrame(DeviceContext& dc, const Rect& client, const Rect& titleBand, const std::string& title);
