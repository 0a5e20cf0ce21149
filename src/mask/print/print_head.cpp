/*
 * Writes the block that introduces a position in the print list, and separately fills single
 * fields of a page header. `Potxa` sends list control codes and text lines to the same list, so
 * their order is the order on paper: new page, heading, section, then the description if the
 * program keeps one.
 */
#include "mask/print/print_head.h"

#include "files/list_control.h"
#include "mask/print/print_lines.h"

#include <span>

namespace mask {
namespace {

using namespace std::string_view_literals;

std::string headingOf(const PositionDescription& position, std::optional<std::string_view> title) {
    constexpr std::size_t longestTitle = 40;
    constexpr int longestProgramName = 30;
    // Both prefixes have six characters, so the name starts in the same column either way. A title
    // that is given but empty still replaces the program's name.
    const std::string name = base::padded(position.name, PrintHeader().positionName.size());
    const std::string heading = base::concat(
        position.planMode ? "PLAN: " : "POS.: ", base::columns(name, 1, base::trimmedLength(name)), "   ",
        title ? std::string(title->substr(0, longestTitle)) : base::padded(position.programName, longestProgramName));
    return base::padded(heading, printWidth - 1);
}

/// The programs for series of cross-sections and of meshes keep no description.
bool hasDescription(std::string_view programCode) {
    return !base::equalPadded(programCode, "K.341") && !base::equalPadded(programCode, "K.342");
}

void writeDescription(std::span<const std::string> lines) {
    // Drops lines at the end that are empty or hold only blanks and NULs; blank lines in between
    // stay. The `sv` suffix keeps the NUL in the set, where a plain literal would end before it.
    while (!lines.empty() && lines.back().find_first_not_of(" \0"sv) == std::string::npos)
        lines = lines.first(lines.size() - 1);
    // Without any text, the closing blank line is left out too.
    if (lines.empty())
        return;
    for (const std::string& line : lines)
        Fnwz7(base::columns(line, 1, std::min(base::trimmedLength(line), printWidth)));
    Fnwz7(" ");
}

}

void Potxa(const PositionDescription& position, std::optional<std::string_view> title) {
    constexpr int inputTextSection = 1;
    files::Zeilzn(files::ListCode::NewPage);
    files::Zeilzn(files::ListCode::Heading, 0, "POSITIONSBESCHREIBUNG");
    // Kept in a variable because the loop below only views the text.
    const std::string heading = headingOf(position, title);
    for (const std::string_view line : {" "sv, " "sv, std::string_view(heading), " "sv, " "sv})
        Fnwz7(line);
    files::Zeilzn(files::ListCode::Section, inputTextSection);
    if (hasDescription(position.programCode))
        writeDescription(position.lines);
}

void Drucom(PrintHeader& header, PrintHeader::Field field, std::string_view text) {
    constexpr std::size_t textWidth = 37;
    switch (field) {
    case PrintHeader::Field::PositionName: header.positionName = text; break;
    case PrintHeader::Field::FirstText: header.firstText = text.substr(0, textWidth); break;
    case PrintHeader::Field::SecondText: header.secondText = text.substr(0, textWidth); break;
    case PrintHeader::Field::FurtherText:
        // The full stop is set first and the text laid over it from column 1, so a text that fills
        // all 50 columns replaces the stop.
        header.furtherText = base::rightAligned(".", header.furtherText.size());
        header.furtherText.put(1, text);
        break;
    case PrintHeader::Field::ProgramCode: header.programCode = text; break;
    }
}

}
