/*
 * Keeps two small line files of a project, whose layout is nothing but the order of the LineReader
 * and LineWriter calls, so the reading and the writing side must change together. Reading gives
 * defaults where the content is unusable, and reading the last position may itself write its file.
 */
#include "project/chain/project_files.h"

#include "files/opener.h"
#include "project/chain/value_lines.h"

#include <algorithm>
#include <tuple>

namespace project {
namespace {

constexpr std::string_view lastPositionName = "LPOSN";
/// A position's number has four digits in the names of its files.
constexpr int mostPages = 9999 / slotsPerPage;

}

LastPosition Llposn() {
    if (const auto file = files::openIfPresent(files::Directory::Project, lastPositionName)) {
        LastPosition last;
        LineReader lines(file->bytes());
        // The values go into a local that is returned only when all five lines could be read, so a
        // file that breaks off halfway never gives a mixture of stored and default values.
        if (!lines.Lstint(last.number).text(last.name).text(last.text1).text(last.text2).text(last.code).failed())
            return last;
    }
    // A write-protected project does without the file.
    std::ignore = Slposn({});
    return {};
}

bool Slposn(const LastPosition& position) {
    auto file = files::openUnlessProtected(files::Directory::Project, lastPositionName);
    if (!file)
        return false;
    LineWriter lines;
    lines.Sstint(position.number).text(position.name).text(position.text1).text(position.text2).text(position.code);
    file->edit() = lines.bytes();
    file->close();
    return true;
}

ProjectControl Lsteun(std::string_view bytes) {
    ProjectControl control;
    LineReader lines(bytes);
    lines.Lstint(control.pageCount);
    for (int& value : control.reserved)
        lines.Lstint(value);
    lines.Lstint(control.printValue);
    if (control.pageCount < 1)
        control.pageCount = standardPageCount;
    // A number can be legible and still too large, so the upper bound is applied after reading.
    control.pageCount = std::min(control.pageCount, mostPages);
    return control;
}

std::string Ssteun(const ProjectControl& control) {
    LineWriter lines;
    // These lines are five columns wide, not the 14 that Sstint writes.
    const auto write = [&lines](int value) { lines.text(base::padded(std::to_string(value), 5)); };
    write(control.pageCount);
    std::ranges::for_each(control.reserved, write);
    write(control.printValue);
    return lines.bytes();
}

}
