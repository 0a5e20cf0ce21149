/*
 * Reads and writes the 25 description lines, either beside the position's other files or in a work
 * file. Opening a position copies its description to the work file, and saving copies it back.
 */
#include "project/position/description.h"

#include "files/opener.h"
#include "platform/drives.h"
#include "project/chain/value_lines.h"
#include "project/position/work_files.h"

#include <algorithm>

namespace project {
namespace {

Description read(std::string_view path) {
    constexpr char endOfFileMark = 0x1A;
    const std::optional<files::File> file = files::openIfPresent(files::Directory::Current, path);
    std::string bytes = file ? file->bytes() : "";
    // Null characters become blanks before the text is split into lines.
    std::ranges::replace(bytes, '\0', ' ');

    Description description;
    LineReader lines(bytes);
    for (auto& line : description) {
        lines.text(line);
        // A line that starts with the end-of-file mark is blanked as a whole; the loop still goes
        // on to the lines after it.
        if (line[1] == endOfFileMark)
            line = "";
    }
    return description;
}

std::string encode(const Description& description) {
    LineWriter lines;
    for (const auto& line : description)
        lines.text(line);
    return lines.bytes();
}

}

Description Dat0(const CurrentPosition& position) {
    return read(position.filePath(kind::description));
}

Description Dat0rd() {
    return read(workFileName(kind::description));
}

std::error_code Dat0wp(const CurrentPosition& position, const Description& description) {
    // The error goes back to the caller, so that a failed save can be tried again.
    return platform::replaceFile(position.filePath(kind::description), encode(description));
}

void Dat0wa(const Description& description) {
    files::writeFile(files::Directory::Current, workFileName(kind::description), encode(description));
}

}
