#pragma once

#include "base/fixed_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mask {

/// What the head of a printout says about its position.
struct PositionDescription {
    bool planMode = false; ///< the position is a plan
    std::string name;
    std::string programCode; ///< such as "K.517"
    std::string programName; ///< from the program register
    std::vector<std::string> lines;
};

/// Writes the position's description block to the print list. Without a title, the program's name is taken.
void Potxa(const PositionDescription& position, std::optional<std::string_view> title = std::nullopt);

/// The fields of a printed page's header.
struct PrintHeader {
    enum class Field { PositionName = 1, FirstText, SecondText, FurtherText, ProgramCode };

    base::FixedText<16> positionName;
    base::FixedText<50> firstText;
    base::FixedText<50> secondText;
    base::FixedText<50> furtherText;
    base::FixedText<5> programCode;
};

/// Sets one field. The first and second text keep 37 characters; a further text of less than 50 ends in a full stop
/// in column 50.
void Drucom(PrintHeader& header, PrintHeader::Field field, std::string_view text);

}
