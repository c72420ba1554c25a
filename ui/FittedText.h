#pragma once

#include <optional>
#include <string>

#include "platform/DeviceContext.h"

// A text written as DrawFittingText writes it, by a painter that writes the
// same words in the same place day after day: the size they fit at is
// measured once for the words, the rectangle's size, the font and the
// format, and again only when one of them changes.
class FittedText {
public:
    void Draw(DeviceContext& dc, const std::string& text, const Rect& r, unsigned format);

private:
    struct Key {
        std::string text;
        Size size;
        Font font;
        std::string programFace;  // the face a shrunk text takes
        unsigned format = 0;
        bool operator==(const Key&) const = default;
    };

    std::optional<Key> measured_;
    Font fitting_;
};
