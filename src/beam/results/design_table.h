#pragma once

#include "beam/listing/print_file.h"

#include <set>
#include <string>
#include <vector>

namespace beam {

/// In the order in which they stand below a table.
enum class Footnote {
    CompressionSteel,
    OverReinforced,
    Haunch,
    ContinuousBars,
    WideRectangle,
    ShearBeyondRange,
    NoResult
};

/// The rows of a bending or shear design, with the footnotes that their marks call for.
struct DesignTable {
    forms::TextRange head;
    std::vector<std::string> rows;
    std::set<Footnote> footnotes;

    /// Leaves out every row that repeats the one above it.
    void dropRepeatedRows();
    /// Writes the table below a heading that the caller has written.
    void write(PrintFile& file) const;
};

}
