/*
 * Builds a picture of a dialog over the main window. The window bitmap is copied and the dialog's
 * surface is blitted, centred, onto the copy.
 */
#include "tools/tour/DialogPicture.h"

#include "platform/DeviceContext.h"
#include "platform/Window.h"

Bitmap DialogOverWindow(const Bitmap& window, const Bitmap& dialog) {
    Bitmap picture = window;
    DeviceContext dc(&picture);
    // When the dialog is larger than the window, the offsets go negative.
    dc.BitBlt((window.Width() - dialog.Width()) / 2, (window.Height() - dialog.Height()) / 2, dialog.Width(),
              dialog.Height(), dialog, 0, 0, RasterOp::Copy);
    return picture;
}

Bitmap RepaintedOverWindow(const Bitmap& window, Window& dialog) {
    DeviceContext dc(&dialog.Surface());
    dialog.OnPaint(dc);
    return DialogOverWindow(window, dialog.Surface());
}

void ClickThroughHandlers(Window& dialog, Point p) {
    dialog.OnLButtonDown(0, p);
    dialog.OnLButtonUp(0, p);
}
