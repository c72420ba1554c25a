#pragma once

// Skin colours (indices into the skin's colour table, see PaintSettings.h)
// that many painters give the same part.

// Rows of tables and lists alternate between these.
constexpr int kEvenRowColour = 4;
constexpr int kOddRowColour = 3;
// The heading row of the ranking tables.
constexpr int kRankingHeadingColour = 9;

// Parts of the screens and boxes.
constexpr int kButtonColour = 1;
constexpr int kDisabledButtonColour = 9;
constexpr int kHeadingColour = 1;
constexpr int kTitleBandColour = 1;
constexpr int kBandColour = 3;
constexpr int kBarColour = 3;
constexpr int kFrameColour = 3;
constexpr int kHeadColour = 3;
constexpr int kPanelColour = 3;
constexpr int kRowColour = 3;
constexpr int kListFillColour = 0;
constexpr int kListEdgeColour = 6;
