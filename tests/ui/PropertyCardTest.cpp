#include <gtest/gtest.h>

#include "platform/RecordingDeviceContext.h"
#include "world/Property.h"

namespace property_card_test {

constexpr Colour kBehind = Rgb(1, 2, 3);

// However low its place, a card lays its colour and writes its name; what
// does not fit is written small.
TEST(PropertyCard, ALowCardIsDrawnAllTheSame) {
    for (const int height : {60, 9, 2}) {
        SCOPED_TRACE(height);
        Bitmap picture{200, 80, kBehind};
        RecordingDeviceContext dc(&picture);
        CProperty item;
        item.DrawCard({0, 0, 160, height}, false, dc);
        EXPECT_NE(picture.GetPixel(80, height / 2), kBehind) << "the card's colour";
        EXPECT_EQ(picture.GetPixel(180, height / 2), kBehind) << "nothing beside it";
        ASSERT_FALSE(dc.Texts().empty());
        EXPECT_EQ(dc.Texts()[0].utf8, item.GetName());
    }
}

}  // namespace property_card_test
