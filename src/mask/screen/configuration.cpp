/*
 * Keeps the configuration file in memory in three forms: its text lines, the parameters and the
 * palette colours of the settings. `Lbconf` fills the lines first and derives the other two from
 * them. Afterwards `setbpar` changes a parameter together with its line, and `Sbconf` writes the
 * lines, not the parameters, back to the file. While a `HeldConfiguration` lives, a save is just
 * noted in the shared record, and `finish` of the last holder carries it out.
 */
#include "mask/screen/configuration.h"

#include "base/text.h"
#include "files/opener.h"
#include "mask/screen/cell.h"
#include "mask/screen/colours.h"
#include "mask/screen/tokens.h"
#include "mask/screen_record.h"

#include <algorithm>
#include <array>
#include <bit>

namespace mask {
namespace {

constexpr int lineCount = Configuration::lineCount;
constexpr int parameterCount = Configuration::parameterCount;
constexpr int settingsLine = 19;

enum class Holds { Integers, RewritableIntegers, Reals };

/// Neighbouring numbers of a line that become neighbouring parameters.
struct ParameterRun {
    int line;
    int firstParameter;
    int count;
    Holds holds = Holds::Integers;
    int firstToken = 1;

    bool contains(int parameter) const { return parameter >= firstParameter && parameter < firstParameter + count; }
    // In the run that starts with parameter 74 at token 17, parameter 75 is token 18.
    int tokenOf(int parameter) const { return firstToken + parameter - firstParameter; }
};

// Parameters that no run covers are not read from the file and keep their value in the record.
// Runs marked `RewritableIntegers` are those that `setbpar` also writes into the lines.
constexpr ParameterRun parameterRuns[] = {
    {1, 1, 1},
    {2, 64, 2, Holds::Reals},
    {3, 2, 4},
    {4, 66, 1, Holds::Reals},
    {5, 6, 6, Holds::RewritableIntegers},
    {6, 12, 1},
    {7, 13, 1},
    {8, 77, 2, Holds::Reals},
    {9, 14, 1},
    {10, 15, 1},
    {11, 16, 1},
    {12, 17, 3},
    {13, 20, 3},
    {14, 23, 6},
    {15, 29, 5, Holds::RewritableIntegers},
    {16, 34, 3},
    {17, 63, 1, Holds::RewritableIntegers},
    {18, 37, 5},
    {settingsLine, 42, 16},
    {settingsLine, 74, 3, Holds::Integers, 17},
    {20, 58, 1},
    {21, 59, 4},
    {30, 67, 7},
    {30, 86, 3, Holds::Integers, 8},
    {33, 85, 1},
};

Configuration& qwmeta() {
    return screenRecord().configuration;
}

/// Always the current directory's, where the sketch viewer and the window set-up look for it too.
files::TextFile openConfiguration() {
    return files::TextFile(files::Openan(files::Directory::Current, "bconf", files::Open::Existing));
}

bool exists(Parameter parameter) {
    const int number = static_cast<int>(parameter);
    return number >= 1 && number <= parameterCount;
}

void readParameters(const ParameterRun& run) {
    const std::string line = getbcl(run.line);
    for (int parameter = run.firstParameter; run.contains(parameter); ++parameter) {
        const int token = run.tokenOf(parameter);
        // Parameters are stored as integers, so a real goes in bit by bit and comes back through
        // `realParameter`. `Uwbcx` on such a parameter gives the bits, not a rounded value.
        putbpar(Parameter{parameter},
                run.holds == Holds::Reals ? std::bit_cast<int>(Idp13r(line, token)) : Idp13(line, token));
    }
}

}

void Lbconf() {
    // The lines in memory are newer than the file while a save is pending, and reading now would
    // lose them.
    if (qwmeta().savePending)
        return;
    files::TextFile file = openConfiguration();
    // A file with fewer lines leaves the rest blank, so nothing of an earlier load survives.
    for (int line = 1; line <= lineCount; ++line)
        putbcl(line, file.readLine().value_or(""));
    for (const ParameterRun& run : parameterRuns)
        readParameters(run);

    constexpr int paletteBits = 0xF;
    std::string_view numbers = qwmeta().lines[settingsLine - 1];
    for (Colour& setting : qwmeta().settings)
        setting = Colour{Lmrbco(numbers) & paletteBits};
}

void Sbconf() {
    // The holder count must be down to zero before a save can reach the file; until then this call
    // just leaves a mark.
    if (qwmeta().holders > 0) {
        qwmeta().savePending = true;
        return;
    }
    qwmeta().savePending = false;
    files::TextFile file = openConfiguration();
    // The old content has to be taken before the first line is written, as it is what the new
    // content is compared with.
    const std::string stored = file.bytes();
    for (const std::string& line : qwmeta().lines)
        file.writeLine(base::padded(line, base::trimmedLength(line)));
    // Every picture saves its area, mostly the same as the last, and each write would wait for the disk.
    if (file.bytes() == stored)
        file.discard();
    file.close();
}

HeldConfiguration::HeldConfiguration() {
    ++qwmeta().holders;
}

HeldConfiguration::~HeldConfiguration() {
    // After `finish` this holder is already counted out, and counting it again would end another
    // holder's scope early.
    if (finished_)
        return;
    // The held lines are dropped with the file's; the next `Lbconf` reads the file again.
    if (--qwmeta().holders == 0)
        qwmeta().savePending = false;
}

void HeldConfiguration::finish() {
    // Set before the save, so that an exception from `Sbconf` does not make the destructor count
    // down a second time. For the same reason `finish` may be called once per holder. With nested
    // holders the inner one leaves the pending save to the outer one.
    finished_ = true;
    if (--qwmeta().holders == 0 && qwmeta().savePending)
        Sbconf();
}

int Uwbcx(Parameter parameter) {
    return exists(parameter) ? qwmeta().parameters[static_cast<int>(parameter) - 1] : 0;
}

float realParameter(Parameter parameter) {
    return std::bit_cast<float>(Uwbcx(parameter));
}

void putbpar(Parameter parameter, int value) {
    if (exists(parameter))
        qwmeta().parameters[static_cast<int>(parameter) - 1] = value;
}

void setbpar(Parameter parameter, int value) {
    putbpar(parameter, value);
    const int number = static_cast<int>(parameter);
    for (const ParameterRun& run : parameterRuns) {
        if (run.holds == Holds::RewritableIntegers && run.contains(number)) {
            std::string line = getbcl(run.line);
            Idp13w(line, run.tokenOf(number), value);
            putbcl(run.line, line);
        }
    }
}

SketchArea sketchArea() {
    return {Uwbcx(Parameter::SketchLeft), Uwbcx(Parameter::SketchBottom), Uwbcx(Parameter::SketchRight),
            Uwbcx(Parameter::SketchTop)};
}

void saveSketchArea(SketchArea area) {
    setbpar(Parameter::SketchLeft, area.leftColumn);
    setbpar(Parameter::SketchBottom, area.bottomRow);
    setbpar(Parameter::SketchRight, area.rightColumn);
    setbpar(Parameter::SketchTop, area.topRow);
    // One save after the four changes, so the file never gets a half-changed area from here.
    Sbconf();
}

std::string getbcl(int line) {
    return base::padded(line >= 1 && line <= lineCount ? qwmeta().lines[line - 1] : "", screenColumns);
}

void putbcl(int line, std::string_view text) {
    if (line >= 1 && line <= lineCount)
        qwmeta().lines[line - 1] = base::padded(text, screenColumns);
}

Colour colourOf(Setting setting) {
    const int number = static_cast<int>(setting);
    // Settings count from 1 and the array from 0: setting 3 is at index 2. Index 0, the text
    // colour, also serves numbers out of range.
    return qwmeta().settings[number >= 1 && number <= settingCount ? number - 1 : 0];
}

}
