/*
 * Builds two one-segment cantilevers through one helper, so that they differ just in section,
 * length, loads and imperfection; concrete strength and steel strain limit are set on the finished
 * model, after build(), and are the same for both.
 */
#include "support/stable_branch_cases.h"

namespace support::columns {
namespace {

ColumnPosition cantilever(float width, float depth, float length, float force, float shear, float imperfection) {
    Section section = rectangle(width, depth);
    section.sectionCode = 0;
    ColumnBuilder column;
    column.segment(length, section).imperfection(imperfection).planes(PlaneCode::ZX);
    ColumnPosition position = column.selfWeight().vertical(force).horizontal(0, shear).build();
    position.model.concreteStrength = 27;
    position.model.steelStrainLimit = -5;
    return position;
}

}

ColumnPosition squareCantilever() {
    return cantilever(0.30f, 0.30f, 4.10f, 510, 2.37f, 0.0273f);
}

ColumnPosition thinCantilever() {
    return cantilever(0.40f, 0.25f, 4.65f, 86, 1.58f, 0.031f);
}

}
