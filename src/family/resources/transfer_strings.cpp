/*
 * Reads the numbered texts from their file into a map, skipping lines that do not begin with a
 * number.
 */
#include "family/resources/transfer_strings.h"

#include "base/text.h"
#include "platform/drives.h"

namespace family {

std::optional<TransferStrings> loadTransferStrings() {
    const std::optional<std::string> text = platform::readFile(transferStringsFile);
    if (!text)
        return std::nullopt;
    TransferStrings strings;
    for (const std::string_view line : base::splitLines(*text)) {
        // Without a blank, find gives npos and the whole line is the number, with an empty text.
        // If a number occurs twice, the later line wins.
        const std::string_view number = line.substr(0, line.find(' '));
        if (const std::optional<int> id = base::parseInteger(number))
            strings[TransferString{*id}] = base::trim(line.substr(number.size()));
    }
    return strings;
}

}
