#pragma once

#include "column/analysis/cross_section.h"
#include "column/analysis/results.h"
#include "support/fibre_section.h"

namespace support {

/// The fibres of a designed section in the axes in which it is stored. `steelArea` is in cm².
inline FibreSection fibresOf(const column::CrossSection& stored, const column::section::Materials& materials,
                             double steelArea) {
    if (const auto* rectangle = std::get_if<column::section::OutlinedRectangle>(&stored.shape))
        return {rectangle->rectangle, materials, steelArea};
    if (const auto* circle = std::get_if<column::section::Circle>(&stored.shape))
        return {*circle, materials, steelArea};
    return {std::get<column::section::Polygon>(stored.shape), materials, steelArea};
}

/// Of the results, a positive My compresses the side of positive z and a positive Mz that of negative y.
inline column::section::Forces inStoredAxes(const column::OrderResult& result) {
    return {.n = result.n, .my = -result.my, .mz = -result.mz};
}

}
