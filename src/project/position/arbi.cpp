/*
 * Turns a position into the lines of the `arbi` file and back, and reads or writes that file in
 * the work directory. Encoder and decoder share a fixed line order and the lines carry no labels,
 * so a line added on one side must be read or skipped on the other. Decoding gives either a
 * complete position, with its texts mended, or nothing.
 */
#include "base/format.h"
#include "files/opener.h"
#include "project/chain/value_lines.h"
#include "project/position/current_position.h"
#include "project/startup/text_columns.h"

namespace project {
namespace {

using FileName = base::FixedText<14>;
using PathLine = base::FixedText<80>;

constexpr int highestPositionNumber = 9999;

/// Blanks a text from its first control character on, and tells how many characters are kept.
int cutAtControl(base::FixedText<50>& text) {
    const int kept = Ctrlln(text);
    text = text.view().substr(0, kept);
    return kept;
}

// `text1` also gets a full stop in its last column, 50, if fewer than 49 characters are kept: with
// 10 kept, columns 11 to 49 are blank and column 50 holds the stop. With 49 or 50 kept nothing is
// added.
void mendTexts(CurrentPosition& position) {
    constexpr int lastColumn = decltype(position.text1)::size();
    if (cutAtControl(position.text1) + 1 < lastColumn)
        position.text1[lastColumn] = '.';
    cutAtControl(position.text2);
    cutAtControl(position.programTitle);
}

}

std::string encodeArbi(const CurrentPosition& position) {
    constexpr std::array<float, 15> unusedReals{};
    LineWriter lines;
    lines.text(position.flags).text(base::format("(15I5)", position.controls));
    lines.text(base::format("(15F10.3)", unusedReals));
    lines.text(base::format("(I5)", position.number)).text(base::format("(I5)", 1));
    lines.text(position.text1).text(position.text2).text(position.text3).text(position.name);
    lines.text(FileName(position.fileName(kind::data)));
    lines.text(position.code).text(base::format("(I5)", position.codeIndex));
    lines.text(position.version).text(position.programTitle);
    lines.text(FileName(position.fileName(kind::list))).text(FileName(position.fileName(kind::companion)));
    lines.text(FileName(position.fileStem()));
    lines.text(position.directory).text(position.programName).text(FileName());
    return lines.bytes();
}

std::optional<CurrentPosition> decodeArbi(std::string_view bytes) {
    CurrentPosition position;
    base::FixedText<75> controls;
    PathLine directory;
    PathLine programName;
    LineReader lines(bytes);
    lines.text(position.flags).text(controls).skip().Lstint(position.number).skip();
    lines.text(position.text1).text(position.text2).text(position.text3).text(position.name).skip();
    lines.text(position.code).Lstint(position.codeIndex).text(position.version).text(position.programTitle);
    // The three skipped lines are the list name, the companion name and the stem, which `fileName`
    // and `fileStem` derive again from the number.
    lines.skip(3).text(directory).text(programName);

    // The thirteenth integer may be a version text, as in the plan list.
    const std::span<std::int16_t> integers(position.controls.elements);
    // Each integer takes five columns, so `5X` passes over columns 61 to 65 and the last two
    // integers come from columns 66 to 75.
    if (lines.failed() || !base::scan("(12I5,5X,2I5)", controls, integers.first(12), integers.last(2)))
        return std::nullopt;
    // Zero passes here, meaning that no position is open; `Pllir` refuses it.
    if (position.number < 0 || position.number > highestPositionNumber)
        return std::nullopt;
    position.control(Control::Format) = versionedFormat;
    position.directory = withoutFilling(directory);
    position.programName = withoutFilling(programName);
    mendTexts(position);
    return position;
}

std::optional<CurrentPosition> readArbi() {
    const std::optional<files::File> file = files::openIfPresent(files::Directory::Work, arbiName);
    return file ? decodeArbi(file->bytes()) : std::nullopt;
}

void writeArbi(const CurrentPosition& position) {
    files::writeFile(files::Directory::Work, arbiName, encodeArbi(position));
}

bool storeArbi(const CurrentPosition& position) {
    return files::storeFile(files::Directory::Work, arbiName, encodeArbi(position));
}

}
