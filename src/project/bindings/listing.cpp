#include "project/bindings/table.h"

#include "base/format.h"
#include "family/load_transfer/positions.h"
#include "files/list_control.h"
#include "files/path_table.h"
#include "mask/tables/mask_file.h"
#include "project/startup/text_columns.h"

#include <algorithm>

namespace project {
namespace {

using files::ListCode;

/// The lines of the print mask. The first two are each followed by the formats for numbers of two to five digits.
enum MaskLine { ReactionFormat = 1, FixedValueFormat = 6, FactorFormat = 10, NoReaction = 11, NoLoad = 12, Title = 13 };

constexpr int printMask = 100;
constexpr int firstValueColumn = 58;
constexpr int lastValueColumn = 80;

/// Writes the lines of `text`. When its value is not known, `remark` takes the place of that in the last line.
void writeLines(std::string_view text, bool valueKnown, MaskLine remark) {
    const std::vector<std::string_view> formatted = base::splitLines(text);
    std::vector<std::string> lines(formatted.begin(), formatted.end());
    if (!valueKnown && !lines.empty())
        Substr(lines.back(), firstValueColumn, lastValueColumn, mask::msktxt(remark));
    for (const std::string& line : lines)
        files::printList().writeLine(base::trimRight(line));
}

/// The engineer knows a project by its name; drive and folder say where it lies only when it has none.
std::string projectTitle(std::string_view directory) {
    const std::string name = family::Get_Project_Name(directory);
    return name.empty() ? base::concat(family::Get_Volume_Name(directory), " - ", family::Get_Gruppe_Name(directory))
                        : name;
}

/// All sources lie in the position's own project, so one heading serves a whole table.
void writeHeading() {
    constexpr int linesKeptTogether = 8;
    const std::string directory = files::Pfadget(files::Directory::Project);
    Zeilzn(ListCode::KeepTogether, linesKeptTogether);
    Zeilzn(ListCode::TableHead);
    files::printList().writeLine(base::trimRight(mask::msktxt(Title)));
    files::printList().writeLine(projectTitle(directory));
    Zeilzn(ListCode::TableRows);
}

void writeBinding(const LoadBinding& binding) {
    using Name = base::FixedText<17>;
    const BoundValue bound = fetchValue(binding);
    const double value = bound.value.value_or(0);
    const int number = std::abs(binding.number);
    const int furtherDigits = base::length(std::to_string(number)) - 1;
    const int formatLine = binding.isFixedValue() ? std::min<int>(FixedValueFormat + furtherDigits, FactorFormat - 1)
                                                  : ReactionFormat + furtherDigits;

    writeLines(base::format(mask::msktxt(formatLine), number, Name(binding.source), Name(bound.loadName),
                            Name(bound.supportName), Name(bound.reactionName), value),
               bound.value.has_value(), NoReaction);
    writeLines(base::format(mask::msktxt(FactorFormat), binding.factor, binding.factor * value),
               bound.value.has_value(), NoLoad);
}

int writeGroup(const BindingTable& table, int group) {
    int count = 0;
    for (const auto& [field, binding] : table.bindings) {
        if (field.group != group)
            continue;
        if (++count == 1) {
            mask::rdmsk("..\\drurz.msk", printMask);
            writeHeading();
        }
        writeBinding(binding);
    }
    if (count > 0)
        Zeilzn(ListCode::TableEnd);
    return count;
}

}

int lw_ausg(const BindingTable& table, int group) {
    if (group != 0)
        return writeGroup(table, group);
    int count = 0;
    for (group = 1; group <= table.lastField.group; ++group)
        count = writeGroup(table, group);
    return count;
}

}
