/*
 * Compiles a text source of screen masks into a file of fixed-length records and an index that
 * tells where each mask's text begins. `compile` reads the source and probes both targets,
 * `translate` builds both files in memory, and only then are they written. A failure travels
 * upward as the finished closing line, an empty `Failure` meaning success. `Kvtmsk` puts the help
 * text before that line or before the closing line of a good run.
 */
#include "column/mask_compiler/compiler.h"

#include "base/code_page.h"
#include "base/format.h"
#include "base/records.h"
#include "base/text.h"
#include "column/mask_compiler/mask_files.h"
#include "platform/real_file.h"

namespace column::masks {
namespace {

constexpr int consoleWidth = 62;
constexpr char doubleRule = "═"_cp[0];
constexpr std::string_view indexWriteFailure = "### RDCTXT : SCHREIBFEHLER INDEXDATEI: IOSTAT= ";

constexpr std::string_view helpLines[] = {
    "GEHöRT ZU: Stütze nach Theorie 2. Ordnung ( RALK1.EXE )"_cp,
    "",
    "FUNKTION: Nach jeder Änderung an den Maskentexten in"_cp,
    "          KVTMSK.TXT sind mit diesem Programm die Dateien",
    "          KVTMSK.MSK und KVTMSK.NUM zu regenerieren.",
    "",
    "FORMAT DER KVTMSK.TXT:",
    "   ASCII-Datei, maximal 80 Zeichen/Zeile",
    "  │C Das ist Kommentar ....      │ Kommentarzeilen"_cp,
    "  │C  noch Kommentar ...         │  ."_cp,
    "  │$999 999 999 999 999 999 999  │ 1 Schlüsselzeile"_cp,
    "  │  │   └───┤   └───┤   └───┴───── beliebige Verwendung"_cp,
    "  │  │       │       └───────────── Spalte, Zeile (Maskenpos.)"_cp,
    "  │  │       └───────────────────── Breite, Höhe (Spa./Zeilen)"_cp,
    "  │  └───────────────────────────── Schlüsselnummer der Maske"_cp,
    "  │Erste Zeile Maskentext        │ Maskentextzeilen"_cp,
    "  │Zweite Zeile Maskentext       │ Anzahl = 3. Wert der"_cp,
    "  │ ....                         │   Schlüsselzeile"_cp,
    "    Die Sequenz Kommentar-,Schlüssel-,Textzeilen kann 200 mal"_cp,
    "    wiederholt werden. Kommentar kann entfallen.",
    "",
};

/// The closing line of a run that has failed.
using Failure = std::optional<std::string>;

std::string consoleLine(std::string_view text) {
    return base::padded(text, consoleWidth) + '\n';
}

std::string helpText() {
    // The 7 characters of the name and 62 of the rule make 69; `consoleLine` cuts them to 62, so
    // the rule runs to the right edge.
    std::string text = consoleLine("KVTMSK " + std::string(consoleWidth, doubleRule));
    for (const std::string_view line : helpLines)
        text += consoleLine(line);
    return text;
}

// An error code of zero gives no failure, so the result of a file operation can be passed in
// directly.
Failure failure(std::string_view message, std::error_code error) {
    if (!error)
        return std::nullopt;
    return base::concat(message, std::to_string(error.value()), " ##########");
}

Failure enterKeyLine(std::string_view line, int lineNumber, std::string& index) {
    std::int32_t maskNumber = 0;
    IndexEntry entry{.firstRecord = lineNumber + 1};
    // Each value takes five columns, one skipped and four read; the first skipped column is the
    // one that holds the key mark.
    if (!base::scan("(7(1X,I4))", line, maskNumber, entry.width, entry.height, entry.column, entry.row,
                    entry.freeValue1, entry.freeValue2))
        return base::concat(sourceName, ", Zeile ", std::to_string(lineNumber), ": Ein Wert ist keine ganze Zahl.");
    if (maskNumber < 1)
        return failure(indexWriteFailure, std::make_error_code(std::errc::invalid_argument));
    // A number above `maxMasks` gets no index entry and raises no failure, though its lines are
    // still in the mask file. When a number occurs twice, the later key line replaces the earlier
    // entry.
    if (maskNumber <= maxMasks)
        entry.store(index, maskNumber);
    return std::nullopt;
}

/// Stops at the first key line that cannot be entered; what came before it stays.
Failure translate(std::string_view source, std::string& maskFile, std::string& index) {
    int lineNumber = 0;
    for (const std::string_view line : base::splitLines(source)) {
        // Comment and key lines are stored too. Leaving them out would shift the records against
        // the line numbers on which `firstRecord` is based.
        base::putDirectRecord(maskFile, ++lineNumber, lineLength, line, ' ');
        if (!line.starts_with(keyMark))
            continue;
        if (Failure failed = enterKeyLine(line, lineNumber, index))
            return failed;
    }
    return std::nullopt;
}

Failure compile(const std::string& folder) {
    const std::string maskPath = base::concat(folder, '/', maskFileName);
    const std::string indexPath = base::concat(folder, '/', indexName);

    std::error_code error;
    const std::optional<std::string> source = platform::readRealFile(base::concat(folder, '/', sourceName), &error);
    if (Failure failed = failure(maskFileFailure, source ? platform::realWriteObstacle(maskPath) : error))
        return failed;
    // Both targets are probed before either is written, so an obstacle at the index leaves the
    // existing mask file untouched.
    if (Failure failed = failure(indexFailure, platform::realWriteObstacle(indexPath)))
        return failed;

    // A direct-access file is never shortened: the records of a longer source stay behind the new ones.
    std::string maskFile = platform::readRealFile(maskPath).value_or("");
    // Unlike the mask file, the index starts afresh: 200 records of 28 bytes, 5600 in all, so a
    // mask dropped from the source loses its old entry.
    std::string index(maxMasks * IndexEntry::recordLength, '\0');
    Failure badKeyLine = translate(*source, maskFile, index);

    if (Failure failed = failure(maskFileFailure, platform::replaceRealFile(maskPath, maskFile)))
        return failed;
    if (Failure failed = failure(indexWriteFailure, platform::replaceRealFile(indexPath, index)))
        return failed;
    // Returned only now, so that the entries made before the bad key line reach the disk. A write
    // failure above takes precedence over it.
    return badKeyLine;
}

}

CompilerReport Kvtmsk(const std::string& folder) {
    constexpr int ruleLength = 45;
    if (const Failure failed = compile(folder))
        return {.succeeded = false, .console = helpText() + *failed + '\n'};
    return {.succeeded = true,
            .console = helpText() + consoleLine("ok. by! " + std::string(ruleLength, doubleRule) + " 11.91")};
}

}
