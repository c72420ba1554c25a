#pragma once

#include <cstdint>
#include <span>

#include "platform/Colour.h"
#include "platform/Geometry.h"

// The files of a skin folder: the 28 bitmaps in the order the skin loader
// reads them, and the colour file. Each bitmap names the smallest size its
// painters need (the cells they cut from it reach that far) and the cell
// grid a person uses to look at it; the skin builder and its tests check
// against the same table.
struct SkinFile {
    const char* name;      // file name as the game asks for it
    const char* receiver;  // the picture object it is loaded into
    int minWidth;
    int minHeight;
    int cellWidth;  // the grid the painters cut it into; the whole picture
    int cellHeight;  // when the picture is not cut into cells
};

constexpr int kSkinBitmapCount = 28;

// The default skin, always present, relative to the program folder.
constexpr const char* kDefaultSkinFolder = "Bitmaps\\Original\\";
constexpr const char* kSkinColourFile = "Grafik.txt";
// A hundred colour entries with their labels take a few kilobytes; a longer
// colour file is no skin's and is taken as missing.
constexpr uint64_t kLongestSkinColourFile = 1u << 20;
// The two pictures the dialogs of the start-up need before the skin is known.
constexpr const char* kDialogBackgroundFile = "BGDIALOG.BMP";
constexpr const char* kDialogButtonsFile = "DBUTTONS.BMP";

// Pictures outside the skin that every skin shares: the crest of a club
// without its own, and the picture shown while the game starts (567 × 310).
constexpr const char* kFallbackCrestPath = "Wappen\\ohne.bmp";
constexpr const char* kStartPicturePath = "Bitmaps\\Startbild.bmp";
constexpr int kStartPictureWidth = 567;
constexpr int kStartPictureHeight = 310;
// The file browser's icons of the file kinds: 16 × 16 pictures side by side
// in the top row, their masks (black where the icon shows) in the row below.
constexpr const char* kFileKindIconsPath = "Bitmaps\\FileKinds.bmp";
constexpr int kFileKindIconSide = 16;
constexpr int kFileKindCount = 9;
// The world editor's tree pictures, 16 × 16 side by side, the mask colour
// around them: continent, nation, league, team, player, cup.
constexpr const char* kEditorTreeImagesPath = "Bitmaps\\EditorTree.bmp";
constexpr int kEditorTreeImageSide = 16;
constexpr int kEditorTreeImageCount = 6;
constexpr Colour kEditorTreeMaskColour = Rgb(216, 216, 216);

// The live match's pictures: the court, 150 × 100, stretched over the
// court panel, and beside it the assistant coach's switch, 50 × 50, off
// above on.
constexpr const char* kMatchPicturesPath = "Bitmaps\\Match.bmp";
constexpr Rect kCourtPicture{0, 0, 150, 100};
constexpr Rect kAssistantOffIcon{150, 0, 200, 50};
constexpr Rect kAssistantOnIcon{150, 50, 200, 100};

// The skin loader gives a picture it cannot read this small black one.
constexpr int kMissingSkinBitmapSide = 10;

std::span<const SkinFile> SkinBitmapFiles();
// The entry of a file name (any case); null when it is no skin bitmap.
const SkinFile* FindSkinFile(const char* name);
