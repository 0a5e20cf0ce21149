/*
 * Small helpers shared by the sketches: the beam's level, titles, decades for scales and number
 * labels.
 */
#include "beam/sketch/drafting.h"

#include "base/format.h"
#include "base/numbers.h"

namespace beam {

float beamLevel(const Graphics& graphics, Storey storey) {
    return graphics.world().height() * (storey == Storey::System ? 5.0f / 6 : 0.5f);
}

void writeTitle(Graphics& graphics, forms::TextNumber title, Pen pen, int indent) {
    graphics.Gratxi(mask::Pixel{graphics.Grapix(indent), graphics.Grapiy(15)}, title, pen);
}

int decimalExponent(float value) {
    // The logarithm of zero is minus infinity; the limit keeps it convertible to an integer. 250
    // gives 2, and 0.05 gives -1.
    constexpr float widestExponent = 38;
    return base::truncated(std::clamp(std::log10(value), -widestExponent, widestExponent));
}

float powerOfTen(int exponent) {
    return std::pow(10.0f, static_cast<float>(exponent));
}

std::string valueLabel(float value) {
    return std::string(base::trimLeft(base::formatFixed(value, 15, 1)));
}

}
