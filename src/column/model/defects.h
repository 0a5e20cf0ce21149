#pragma once

#include "column/model/model.h"

#include <optional>
#include <string>

namespace column {

/// What keeps a model from being calculated.
struct Defect {
    enum class Kind {
        GeneralData,
        NoSegments,
        Section,     ///< `number` is the section
        TooManyBars, ///< `number` is the section
        Segment,     ///< `number` is the segment
        Supports,    ///< `number` is the node
        Load,        ///< `number` is the load, within `loadCaseNo`
    };

    Kind kind;
    int number = 0;
    int loadCaseNo = 0;

    /// One line for the user.
    std::string message() const;

    bool operator==(const Defect&) const = default;
};

/// The first value that no finished input can hold: a section number, division or load range that points nowhere,
/// a dimension that is not positive, a number that is not finite. In a model without a defect every stored number
/// can be used as an index. Sections that no segment uses are not looked at, nor are the polygon records.
[[nodiscard]] std::optional<Defect> findDefect(const ColumnModel& model);

}
