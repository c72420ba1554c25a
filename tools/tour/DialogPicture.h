#pragma once

#include <string>

#include "platform/Bitmap.h"
#include "platform/Geometry.h"

// A dialog as the user meets it: its picture laid over the main window's.
struct DialogPicture {
    std::string name;  // what the index calls it
    std::string file;  // the last part of its file name
    Bitmap picture;
};

class Window;

// The window's picture with the dialog's centred over it.
Bitmap DialogOverWindow(const Bitmap& window, const Bitmap& dialog);
// The dialog painted afresh, after the clicks a picture made on it once
// its loop had ended, over the window's picture.
Bitmap RepaintedOverWindow(const Bitmap& window, Window& dialog);
// A left click at a client point through the dialog's handlers, for a
// picture taken after its loop has ended.
void ClickThroughHandlers(Window& dialog, Point p);
