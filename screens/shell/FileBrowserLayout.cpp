/*
 * Places the file browser's parts inside the client rectangle as fractions of its working area,
 * and sizes a bitmap preview for the information panel.
 */
#include "screens/shell/FileBrowserLayout.h"

#include "ui/BoxMeasures.h"

// Row n lies two pixels inside the list's box, n row heights down.
Rect FileBrowserLayout::Row(int row) const {
    const int r = RowHeight();
    const int top = list.top + 2 + row * r;
    return {list.left + 2, top, list.right - 2, top + r};
}

FileBrowserLayout LayOutFileBrowser(const Rect& client) {
    FileBrowserLayout l;
    const int kTitle = FileBrowserLayout::kTitleHeight;
    const int kButton = FileBrowserLayout::kButtonSize;
    l.titleBand = {client.left, client.top, client.right, client.top + kTitle};
    // The working area drops the title band and is inset by kBoxInset on the other sides.
    const Rect q{client.left + kBoxInset, client.top + kTitle, client.right - kBoxInset, client.bottom - kBoxInset};
    l.work = q;
    const int w = q.Width(), h = q.Height();
    const int edge = kButton + kButtonMargin;
    l.ok = {q.right - edge, q.bottom - edge, q.right - edge + kButton, q.bottom - edge + kButton};
    l.cancel = {q.left + kButtonMargin, q.bottom - edge, q.left + kButtonMargin + kButton, q.bottom - edge + kButton};
    // For a 640×480 area the list spans left+40 to right-213 and top+60 to bottom-120.
    l.list = {q.left + (w >> 4), q.top + (h >> 3), q.right - w / 3, q.bottom - (h >> 2)};
    const Rect& f = l.list;
    // Height is h/16 + h/32, 45 for h=480, directly above the list.
    const int band = (h >> 4) + (h >> 5);
    l.folderBand = {f.left, f.top - band, f.right, f.top};
    // With a 40-pixel gap left of the list, the strip starts 10 in and is 30 wide, the arrows'
    // side.
    const int stripLeft = q.left + ((f.left - q.left) >> 2);
    const int side = f.left - stripLeft;
    l.up = {stripLeft, f.top, f.left, f.top + side};
    l.down = {stripLeft, f.bottom - side, f.left, f.bottom};
    l.track = {stripLeft, l.up.bottom, f.left, l.down.top};
    l.info = {f.right + (w >> 4), f.top + (w >> 5), q.right - (w >> 4), f.bottom - (w >> 5)};
    return l;
}

// A bitmap smaller than the panel fills it. A larger one keeps its shape:
// at the panel's width when it is wider (which may be taller than the
// panel), else at the panel's height.
Size PreviewSize(Size panel, Size bitmap) {
    int dw = panel.width, dh = panel.height;
    if (bitmap.width <= 0 || bitmap.height <= 0)
        return {dw, dh};
    // Bitmap 400×100 in panel 200×150: dh=50, then dw=200, so 200×50.
    if (panel.width < bitmap.width)
        dh = bitmap.height * panel.width / bitmap.width;
    if (dh < bitmap.height)
        dw = bitmap.width * dh / bitmap.height;
    return {dw, dh};
}
