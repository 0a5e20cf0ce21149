#pragma once

#include "support/column_models.h"
#include "support/printed_list.h"
#include "support/project.h"

namespace support {

/// Every table and no picture.
inline constexpr std::uint32_t allColumnTables = 0x7FE00;
inline constexpr std::uint32_t allColumnPictures = 0x780000;

/// A project to which column positions can be added as the input program would save them.
class ColumnProjectTest : public ProjectTest {
protected:
    static int addColumn(std::string_view name, columns::ColumnPosition position,
                         std::uint32_t outputFlags = allColumnTables);
    /// Changes a position's input: its results go.
    static void changeColumn(int number, columns::ColumnPosition position, std::uint32_t outputFlags = allColumnTables);

    /// Binds the vertical point load `loadNo` of load case 1 to the axial force of load case 1 of `source`.
    static void bindVerticalLoad(int number, int loadNo, std::string_view source, double factor = 1);

    /// Makes it the current position, without loading it.
    static void makeCurrent(int number);
    static PrintedList listOf(int number);
};

}
