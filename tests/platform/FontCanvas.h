#pragma once

#include <gtest/gtest.h>

#include "platform/Bitmap.h"
#include "platform/RecordingDeviceContext.h"

// A white picture to draw text on in a face of ten points, over a
// transparent background; its tests are skipped where no font is installed.
class FontCanvas : public ::testing::Test {
protected:
    FontCanvas(int width, int height) : picture(width, height, kWhite) {}
    void SetUp() override {
        dc.SelectFont(Font::Point("Verdana", 100));
        dc.SetBackMode(BackMode::Transparent);
        if (dc.LineHeight() == 0)
            GTEST_SKIP() << "no font installed";
    }

    Bitmap picture;
    RecordingDeviceContext dc{&picture};
};
