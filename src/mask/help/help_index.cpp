#include "mask/help/help_index.h"

#include "base/format.h"
#include "base/records.h"

namespace mask {
namespace {

constexpr std::string_view layout = "(2I4,A12,4I2)";

}

std::optional<HelpIndexEntry> HelpIndexEntry::find(std::string_view index, int number) {
    const auto record = base::directRecord(index, number, recordLength);
    HelpIndexEntry entry;
    base::FixedText<sketchNameLength> name;
    auto& [column, row, width, height] = entry.window;
    if (!record || !base::scan(layout, *record, entry.firstLine, entry.lastLine, name, column, row, width, height))
        return std::nullopt;
    entry.sketchFile = name.trimmed();
    return entry;
}

std::string HelpIndexEntry::encode() const {
    return base::format(layout, firstLine, lastLine, base::padded(sketchFile, sketchNameLength), window.column,
                        window.row, window.width, window.height);
}

}
