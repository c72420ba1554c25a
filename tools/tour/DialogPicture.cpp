#include "tools/tour/DialogPicture.h"

#include "platform/DeviceContext.h"

Bitmap DialogOverWindow(const Bitmap& window, const Bitmap& dialog) {
    Bitmap picture = window;
    DeviceContext dc(&picture);
    dc.BitBlt((window.Width() - dialog.Width()) / 2, (window.Height() - dialog.Height()) / 2, dialog.Width(),
              dialog.Height(), dialog, 0, 0, RasterOp::Copy);
    return picture;
}
