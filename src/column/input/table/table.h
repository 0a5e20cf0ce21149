#pragma once

// A table as it is edited. Every cell is a real, counts and codes too; rows and columns count from 1.

#include "base/array.h"
#include "base/numbers.h"

#include <vector>

namespace column::input {

inline constexpr int maxColumns = 11;

using Row = base::Array1<float, maxColumns>;

/// In a table with several types of rows this column holds the type.
inline constexpr int typeColumn = 1;

struct Place {
    int row = 1;
    int column = 1;

    bool operator==(const Place&) const = default;
};

struct Table {
    std::vector<Row> rows;
    int maxRows = 0;
    Place cursor; ///< where editing begins, and where it has ended

    [[nodiscard]] int rowCount() const { return static_cast<int>(rows.size()); }
    [[nodiscard]] Row& row(int number) { return rows.at(number - 1); }
    [[nodiscard]] const Row& row(int number) const { return rows.at(number - 1); }
};

/// A cell that holds a count or a code.
[[nodiscard]] inline int whole(const Row& row, int column) {
    return base::nint(row[column]);
}

/// A count or a code as a cell.
template <typename Whole>
[[nodiscard]] constexpr float cellOf(Whole value) {
    return static_cast<float>(value);
}

}
