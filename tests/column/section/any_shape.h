/*
 * Forwards each call, by the type of its first argument, to the routine for that shape, and passes
 * the remaining arguments on as const references.
 */
#pragma once

#include "column/section/design.h"
#include "column/section/stiffness.h"

/// One name for all shapes, so that a check is written once.
namespace column::section {

inline Design design(const Rectangle& shape, const auto&... rest) {
    return Rechtk(shape, rest...);
}
inline Design design(const Circle& shape, const auto&... rest) {
    return Kreisr(shape, rest...);
}
inline Design design(const Polygon& shape, const auto&... rest) {
    return Polyp(shape, rest...);
}

inline Stiffness stiffness(const Circle& shape, const auto&... rest) {
    return Steikr(shape, rest...);
}
// Overload resolution prefers the Circle version above as the more specialised one, so only the
// other shapes land here.
inline Stiffness stiffness(const auto& shape, const auto&... rest) {
    return Steirp(shape, rest...);
}

inline SectionValues grossValues(const Polygon& polygon) {
    return polygon.values;
}

}
