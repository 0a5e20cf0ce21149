/*
 * Moves a column position between its project files and the work files ARB1 and ARB2. Loading
 * clears both work files, decodes the data set and then the polygon companion, and writes the work
 * files once both have been read. Saving runs the other way: it reads the work files, picks the
 * polygons the model uses and stores data set and companion as a pair, undoing the first when the
 * second fails. The position's own record of its companion changes after both are stored.
 */
#include "column/position/position_files.h"

#include "column/model/data_set.h"
#include "column/position/damage_report.h"
#include "column/position/work_files.h"
#include "family/services/messages.h"
#include "files/opener.h"
#include "platform/drives.h"
#include "platform/host.h"
#include "project/position/current_position.h"

namespace column {
namespace {

using files::Directory;
using project::CurrentPosition;
namespace kind = project::kind;

std::optional<ColumnModel> loadModel(const CurrentPosition& position) {
    const files::File file = files::Openan(Directory::Project, position.fileName(kind::data), files::Open::Existing);
    std::optional<ColumnModel> model = Kvtrd(file.bytes());
    if (!model)
        reportDamage(dataSetReadFault, file.path());
    return model;
}

std::optional<Polygons> loadPolygons(const CurrentPosition& position) {
    const std::optional<files::File> file =
        files::openIfPresent(Directory::Project, position.fileName(kind::companion));
    // A position without a companion file is a normal case and gives an empty set; a companion
    // that cannot be decoded gives nullopt, which makes the load fail.
    if (!file)
        return Polygons();
    std::optional<Polygons> polygons = decodePolygonCompanion(file->bytes());
    if (!polygons)
        reportDamage("#### RALKL: FEHLER LESEN ####", file->path());
    return polygons;
}

std::string positionFile(const CurrentPosition& position, int fileKind) {
    return files::fullName(Directory::Project, position.fileName(fileKind));
}

/// Without bytes the position has no such file.
std::error_code store(const std::string& path, const std::optional<std::string>& bytes) {
    return bytes ? platform::replaceFile(path, *bytes) : platform::removeFiles(path);
}

/// The data set names its polygons by number, so the two files change together or not at all.
bool storeTogether(const CurrentPosition& position, const std::string& dataSet,
                   const std::optional<std::string>& companion) {
    const std::string dataPath = positionFile(position, kind::data);
    const std::string companionPath = positionFile(position, kind::companion);
    // Read before the data set is overwritten, because the undo below needs the old bytes. If
    // there was no data set, this is empty and the undo removes the new one.
    const std::optional<std::string> formerDataSet = platform::readFile(dataPath);
    if (const std::error_code error = store(dataPath, dataSet)) {
        family::Error_Message_Openan(dataPath, error);
        return false;
    }
    const std::error_code error = store(companionPath, companion);
    if (!error)
        return true;

    platform::host().showMessage({.title = std::string(fileFaultCaption), .text = "## RALKS: FEHLER SCHREIBEN ####"});
    family::Error_Message_Openan(companionPath, error);
    if (const std::error_code undoError = store(dataPath, formerDataSet))
        family::Error_Message_Openan(dataPath, undoError);
    return false;
}

}

bool ralkl(const CurrentPosition& position) {
    removeWorkFiles();
    const std::optional<ColumnModel> model = loadModel(position);
    // A model that failed to load skips the polygons, so the user sees one message and the test of
    // `polygons` covers both failures.
    const std::optional<Polygons> polygons = model ? loadPolygons(position) : std::nullopt;
    if (!polygons)
        return false;
    writeWorkModel(*model);
    if (const std::error_code error = replaceWorkPolygons(*polygons)) {
        platform::host().showMessage(
            {.title = std::string(fileFaultCaption), .text = "#### RALKL: FEHLER SCHREIBEN ARB2 ####"});
        family::Error_Message_Openan(files::fullName(Directory::Work, "ARB2"), error);
        return false;
    }
    return true;
}

bool ralks(CurrentPosition& position) {
    const std::optional<ColumnModel> model = readWorkModel();
    const std::optional<Polygons> polygons = model ? readWorkPolygons() : std::nullopt;
    if (!polygons)
        return false;

    const PolygonMask used = usedPolygons(*model);
    std::optional<std::string> companion;
    // When no polygon is in use, `companion` stays empty and `storeTogether` deletes any companion
    // file left from an earlier save.
    if (used.any())
        companion = encodePolygonCompanion(*polygons, used);
    if (!storeTogether(position, Kvtwr(*model), companion))
        return false;
    // Set after the files are stored, so that a failed save does not leave the position recording
    // a companion that does not match the disk.
    position.setFile(kind::companion, used.any());
    return project::storeArbi(position);
}

}
