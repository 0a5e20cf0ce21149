/*
 * Checks that exchanging the axes swaps whatever belongs to y with its counterpart in z, for
 * sections by exchangeAxes and for the footing by exchangePlanes, both of which change the object
 * in place.
 */
#include "column/model/model.h"
#include "support/column_models.h"

#include <gtest/gtest.h>

namespace support::columns {
namespace {

/// Mirrored about the diagonal y = z, a section's extents, moments of inertia and bar rows trade places.
TEST(AxisExchange, MirrorsEachShapeAboutTheDiagonal) {
    const Section rectangular = rectangle(0.3f, 0.5f, 0.04f, {3, 5});
    const Section mirrored = rectangle(0.5f, 0.3f, 0.04f, {5, 3});

    // A ring looks the same from both axes, so it must come out unchanged.
    const Section ring = circle(0.6f, 0.3f, 0.05f);
    const Section elastic = elasticRectangle(0.3f, 0.5f);

    for (const auto& [before, after] :
         {std::pair{rectangular, mirrored}, std::pair{ring, ring}, std::pair{elastic, elasticRectangle(0.5f, 0.3f)}}) {
        Section exchanged = before;
        exchanged.exchangeAxes();
        EXPECT_EQ(exchanged, after);
    }
}

TEST(AxisExchange, TheFootingTurnsWithItsSprings) {
    // The spring derived about y becomes one about z and the sides swap; the modulus has no
    // direction and stays.
    FootSpring footing = {.derivedAboutY = true, .sideY = 1.2f, .sideZ = 2.5f, .beddingModulus = 40000};
    footing.exchangePlanes();
    EXPECT_EQ(footing, (FootSpring{.derivedAboutZ = true, .sideY = 2.5f, .sideZ = 1.2f, .beddingModulus = 40000}));
}

}
}
