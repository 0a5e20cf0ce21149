#pragma once

#include "platform/graphics.h"

namespace mask {

using platform::screenColumns;
using platform::screenRows;
constexpr int statusRow = screenRows;

/// A place on the character grid; both count from 1.
struct Cell {
    int row = 0;
    int column = 0;

    constexpr Cell below(int rows) const { return {row + rows, column}; }
    constexpr Cell right(int columns) const { return {row, column + columns}; }
    bool operator==(const Cell&) const = default;
};

/// A block of cells, given by its top left cell and its size.
struct CellArea {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;

    constexpr Cell origin() const { return {row, column}; }
    constexpr int lastRow() const { return row + rows - 1; }
    constexpr int lastColumn() const { return column + columns - 1; }
    constexpr bool contains(Cell cell) const {
        return cell.row >= row && cell.row <= lastRow() && cell.column >= column && cell.column <= lastColumn();
    }
    bool operator==(const CellArea&) const = default;
};

/// `width` cells of one row.
constexpr CellArea span(Cell first, int width) {
    return {first.row, first.column, 1, width};
}

}
