#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/DeviceContext.h"

// Small pictures drawn the same way again and again - a training unit's
// icon, say - whose pixels depend on nothing but what they show and their
// size. Each is drawn once into a bitmap and copied after that, until its
// source picture or the skin changes. A picture that does not cover a
// rectangle whole, or whose pixels depend on what lies below them, is
// found out at its first drawing and drawn directly from then on; so a copy
// gives exactly the pixels the drawing would give, under a clip too.
class KeptPictures {
public:
    using Draw = std::function<void(DeviceContext&, const Rect&)>;

    // Paints the picture `kind` of `source` over r as draw would, leaving
    // the device context's current position where draw leaves it.
    void Paint(DeviceContext& dc, const Rect& r, int kind, const Bitmap& source, const Draw& draw);
    // Lets every kept picture go.
    void Forget();

private:
    struct Key {
        int kind = 0;
        const uint32_t* source = nullptr;
        int width = 0;
        int height = 0;
        uint64_t skin = 0;
        bool operator==(const Key&) const = default;
    };
    struct Kept {
        Key key;
        bool copied = false;  // false: drawn directly
        Bitmap pixels;
        Point at;              // of the pixels, from the rectangle's corner
        bool moves = false;    // the drawing moves the current position
        Point position;        // to there, from the rectangle's corner
    };

    static Kept Keep(const Key& key, const Draw& draw);

    std::vector<Kept> kept_;
};
