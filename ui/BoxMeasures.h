#pragma once

// Measures in pixels that the layouts of many boxes share.

// The free edge around a box's contents.
constexpr int kBoxMargin = 10;
// The narrow edge around the parts of a box.
constexpr int kBoxInset = 5;
// Between the buttons at the foot of a box and its edge.
constexpr int kButtonMargin = 10;
// Between a box's button pictures.
constexpr int kPictureGap = 15;
// A box's title is drawn 15 points high.
constexpr int kTitleTenths = 150;
