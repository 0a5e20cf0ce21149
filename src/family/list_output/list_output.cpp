/*
 * Turns a position's stored print list into a document of pages and keeps the PDF beside it in
 * step. Writing reads and parses the list, stacks its rows while loading the pictures, breaks them
 * into pages and draws frame and body on each. Faults are gathered as sentences along the way, and
 * they have to be complete before the first frame is drawn, because it marks the pages of a faulty
 * list. Only a calculated position gets a PDF; where none is written, an earlier one is removed or
 * reported as outdated. Renewal compares file times and then goes through the same writing.
 */
#include "family/list_output/list_output.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "family/list_output/page_body.h"
#include "family/list_output/page_frame.h"
#include "family/list_output/page_picture.h"
#include "family/list_output/pdf_writer.h"
#include "files/position_names.h"
#include "platform/drives.h"
#include "platform/installation.h"
#include "project/installation/program_pairs.h"

#include <filesystem>

namespace family::list_output {

namespace {

using base::concat;
using project::ListedPosition;
using project::Project;

/// The name as one part of a real path. What cannot stand in one is written %XX, so that two names never meet.
std::string safeFileName(std::string_view name) {
    // The percent sign belongs to the set itself: the name "/" becomes %2F, while a name spelled
    // "%2F" becomes %252F, so the two stay apart.
    constexpr std::string_view unsafe = "%/\\:*?\"<>|";
    std::string safe;
    for (const char character : base::trimRight(name)) {
        const auto code = static_cast<unsigned char>(character);
        // A dot is escaped only at the beginning, which is enough to keep "." and ".." from
        // reaching the path: ".." becomes "%2E.".
        if (code < ' ' || unsafe.find(character) != unsafe.npos || (safe.empty() && character == '.'))
            safe += concat('%', "0123456789ABCDEF"[code / 16], "0123456789ABCDEF"[code % 16]);
        else
            safe += character;
    }
    // A blank name is empty after trimming. No other name can give a bare %20, since a percent
    // sign in a name is written %25.
    return safe.empty() ? "%20" : base::toUtf8(safe);
}

/// Only the position's own files can be its pictures, whatever the list names.
bool isPictureName(std::string_view name, int positionNumber) {
    constexpr int firstPictureKind = 101;
    const std::optional<int> kind = base::parseInteger(name.substr(name.find('.') + 1));
    // An empty optional compares less than any number, so a name without a number fails before the
    // dereference. The comparison with the name built from position and kind then refuses other
    // positions' files and any directory in the name.
    return kind >= firstPictureKind && base::equalIgnoringCase(name, files::Posnsr(positionNumber, *kind));
}

LoadedPicture loadPicture(const Project& project, int positionNumber, std::string_view name) {
    if (!isPictureName(name, positionNumber))
        return {.fault = std::string("Die Liste verweist auf ein Bild, das nicht zur Position gehört."_cp)};
    const std::optional<std::string> bytes = platform::readFile(concat(project.dataDirectory(), name));
    if (!bytes)
        return {.fault = concat("Das Bild ", name, " fehlt oder kann nicht gelesen werden.")};
    mask::meta::Metafile file = mask::meta::parse(*bytes);
    // A missing final line end is taken as a sign that the file was cut off. The window is
    // demanded here because drawPicture draws nothing without one, and the reader would see an
    // unexplained gap.
    if (file.damaged || !bytes->ends_with('\n') || !pictureWindow(file.records))
        return {.fault = concat("Das Bild ", name, " ist beschädigt."_cp)};
    return {std::move(file.records)};
}

std::string dateOf(std::string_view path) {
    // Without a time the date stays empty, and the frame leaves its place free.
    const std::optional<platform::Timestamp> time = platform::modificationTime(path);
    if (!time)
        return {};
    const platform::DateTime date = platform::toLocalTime(*time);
    return base::format("(I2.2,'.',I2.2,'.',I4.4)", date.day, date.month, date.year);
}

std::string programOf(const ListHeader& header, const project::PlanEntry& entry) {
    // What the list names as its program counts as a version only where it differs from the plain
    // code. Otherwise the plan entry's version is used, and if that is empty the word "Version"
    // goes as well.
    const bool listNamesVersion = header.program && entry.code != *header.program;
    const std::string version = printable(listNamesVersion ? *header.program : entry.version.view());
    return concat("Tessora ", base::trim(entry.code.view()), version.empty() ? "" : " Version ", version);
}

/// What the list does not say about its position, the plan entry does.
PageFrame frameOf(const ListHeader& header, const Project& project, const project::PlanEntry& entry) {
    const project::ProgramPair* pair = project::findProgramPair(entry.code);
    return {.project = project.name,
            .position = header.positionName.value_or(printable(entry.name.view())),
            .firstText = header.firstText.value_or(printable(entry.text1.view())),
            .secondText = header.secondText.value_or(printable(entry.text2.view())),
            .programTitle = header.title.value_or(std::string(pair ? pair->title : "")),
            .program = programOf(header, entry),
            .footers = project::readFooters()};
}

std::string listPath(const Project& project, const ListedPosition& position) {
    return project.dataDirectory() + files::Posnsr(position.number, project::kind::list);
}

std::vector<Row> rowsOf(const PrintList& list, const Project& project, int positionNumber,
                        std::vector<std::string>& faults) {
    std::optional<std::string> warning;
    // The sentence is noted as a fault and copied into the warning, so the user's message and the
    // printed page say the same.
    if (!list.ended)
        warning = faults.emplace_back("Die Liste ist unvollständig: abgebrochen oder beschädigt."_cp);
    const auto loadAndNote = [&](std::string_view name) {
        LoadedPicture picture = loadPicture(project, positionNumber, name);
        // The fault is copied, not moved, because the picture goes on to the row stacking with it.
        if (picture.fault)
            faults.push_back(*picture.fault);
        return picture;
    };
    return stackRows(list.items, loadAndNote, warning);
}

ListDocument typeset(const PrintList& list, const Project& project, const ListedPosition& position,
                     PageNumbering numbering) {
    ListDocument result;
    // Has to come before the frame is completed: loading the pictures here fills the faults from
    // which `incomplete` is taken.
    const std::vector<Row> rows = rowsOf(list, project, position.number, result.faults);
    PageFrame frame = frameOf(list.header, project, position.entry);
    frame.date = dateOf(listPath(project, position));
    frame.incomplete = !result.isWhole();

    result.document.title = concat(frame.project, ", Position ", frame.position);
    // Measured over the whole list and not page by page, so that the type size stays the same from
    // page to page.
    const float columnWidth = columnWidthFor(rows);
    for (const PageRows& pageRows : breakIntoPages(rows)) {
        platform::Page& page = result.document.pages.emplace_back();
        drawFrame(page, frame, numbering.enabled ? std::optional(numbering.firstPage) : std::nullopt);
        drawBody(page, pageRows, columnWidth);
        // The parameter is this function's own copy and serves as the running page number; the
        // caller's numbering stays as it was. The sum is formed in floating point, where the
        // largest int plus one does not overflow.
        numbering.firstPage = base::truncated(numbering.firstPage + 1.0);
    }
    return result;
}

std::string pdfFolder(const Project& project) {
    return concat(platform::installationFolder(), "/pdf/", safeFileName(project.name));
}

std::string pdfPath(const Project& project, const ListedPosition& position) {
    return concat(pdfFolder(project), '/', safeFileName(position.entry.name.view()), ".pdf");
}

ListDocument withOutdatedPdf(ListDocument list, const std::string& path) {
    // The path holds UTF-8 names, so it is converted back before it joins the sentence.
    list.faults.push_back(concat("Die Datei ", base::fromUtf8(path), " ist veraltet."));
    return list;
}

}

ListDocument writeListPdf(const Project& project, const ListedPosition& position, PageNumbering numbering) {
    const std::string path = pdfPath(project, position);
    ListDocument result;
    if (const std::optional<std::string> bytes = platform::readFile(listPath(project, position))) {
        result = typeset(parseList(*bytes), project, position, numbering);
        // An input listing stands where the results' list belongs, and among the PDFs it would pass for it.
        if (!position.entry.isCalculated())
            return removeListPdf(project, position) ? result : withOutdatedPdf(std::move(result), path);
        std::error_code error = platform::makeRealFolder(pdfFolder(project));
        // A folder that cannot be made skips the writing, and its error leads to the same message
        // as a failed write.
        if (!error)
            error = platform::replaceRealFile(
                path, [&](const platform::ByteSink& sink) { return writePdf(result.document, sink); },
                platform::Durability::Scratch);
        if (!error) {
            result.pdfPath = path;
            return result;
        }
        result.faults.push_back(concat("Die Datei ", base::fromUtf8(path), " kann nicht geschrieben werden."));
    } else {
        result.faults.emplace_back("Die Liste fehlt oder kann nicht gelesen werden.");
    }
    // An earlier PDF would pass for this list's.
    return removeListPdf(project, position) ? result : withOutdatedPdf(std::move(result), path);
}

bool removeListPdf(const Project& project, const ListedPosition& position) {
    const std::string path = pdfPath(project, position);
    // What counts is whether anything can still be read there, so a PDF that never existed passes
    // as removed.
    return !platform::removeRealFile(path) || !platform::readRealFile(path);
}

std::vector<std::string> renewOutdatedPdfs(const Project& project, const std::vector<ListedPosition>& positions,
                                           PageNumbering numbering) {
    namespace fs = std::filesystem;
    std::vector<std::string> faults;
    for (const ListedPosition& position : positions) {
        std::error_code error;
        const std::string pdf = pdfPath(project, position);
        const fs::file_time_type pdfTime = fs::last_write_time(pdf, error);
        // No time usually means no PDF. Such a position is passed over, for renewal replaces PDFs
        // and does not make first ones.
        if (error)
            continue;
        // The file clock may count from another epoch than the system clock, so the time is
        // converted before it is compared with that of the list.
        const auto written = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::file_clock::to_sys(pdfTime).time_since_epoch());
        // A saved input drops the list. Seconds would not do here: a chain lists a source and its asker within one.
        const std::optional<std::chrono::nanoseconds> listed = platform::changedAt(listPath(project, position));
        // Without a list there is nothing to write the PDF from again, so it can only go.
        if (!listed) {
            if (!removeListPdf(project, position))
                faults.push_back(concat("Die Datei ", base::fromUtf8(pdf), " ist veraltet."));
        } else if (*listed > written) {
            // Each position starts from the same first page number, since the numbering is passed
            // by value.
            const ListDocument renewed = writeListPdf(project, position, numbering);
            faults.insert(faults.end(), renewed.faults.begin(), renewed.faults.end());
        }
    }
    return faults;
}

}
