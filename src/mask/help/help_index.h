#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mask {

/// A help text or a sketch on the screen of 80 x 25 cells; column and row count from 1.
struct HelpWindow {
    int column = 0;
    int row = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const HelpWindow&, const HelpWindow&) = default;
};

/// Record n of a program's help index (.num). It describes help text n, message -n and sketch n alike.
struct HelpIndexEntry {
    static constexpr std::string_view indexExtension = ".num";
    static constexpr std::string_view textExtension = ".hlp";
    static constexpr int recordLength = 28;
    static constexpr int textRecordLength = 78; ///< one line of the text file, which has no line ends
    static constexpr int sketchNameLength = 12;

    int firstLine = 0; ///< records of the text file, from 1
    int lastLine = 0;
    std::string sketchFile;
    HelpWindow window; ///< of a message or a sketch; a help text has a place of its own

    /// Nothing when the index does not hold the record, or the record cannot be read.
    [[nodiscard]] static std::optional<HelpIndexEntry> find(std::string_view index, int number);
    [[nodiscard]] std::string encode() const;
};

}
