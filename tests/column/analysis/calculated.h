/*
 * Runs the column calculation for a test, from a finished position or from a builder, and keeps
 * only the first load case.
 */
#pragma once

#include "column/analysis/calculation.h"
#include "support/column_models.h"

#include <gtest/gtest.h>

#include <cmath>

namespace support::columns {

/// The results of the first load case.
inline CaseResults calculated(const ColumnPosition& position) {
    return calculateColumn(position.model, position.polygons).cases.at(0);
}

inline CaseResults calculated(const ColumnBuilder& column) {
    return calculated(column.build());
}

}

// An expected zero leaves no tolerance at all.
#define EXPECT_WITHIN(actual, expected, share) EXPECT_NEAR(actual, expected, (share)*std::abs(expected))
