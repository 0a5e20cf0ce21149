/*
 * Reads, writes and removes the two work files of the open position, the model in ARB1 and the
 * polygons in ARB2. The writing functions share the same encoders and differ in how a failure
 * reaches the caller, so the choice between them decides whether the caller can go on.
 */
#include "column/position/work_files.h"

#include "column/model/data_set.h"
#include "column/position/damage_report.h"
#include "files/opener.h"
#include "platform/drives.h"

namespace column {
namespace {

using files::Directory;

constexpr std::string_view modelName = "ARB1";
constexpr std::string_view polygonsName = "ARB2";

}

std::optional<ColumnModel> readWorkModel() {
    const std::optional<files::File> file = files::openIfPresent(Directory::Work, modelName);
    // A missing file and an undecodable one both end up as an empty model and get the same
    // message, since an open position must have ARB1. A missing ARB2, in contrast, just means no
    // polygons.
    std::optional<ColumnModel> model = file ? Kvtrd(file->bytes()) : std::nullopt;
    if (!model)
        reportDamage(dataSetReadFault, files::fullName(Directory::Work, modelName));
    return model;
}

void writeWorkModel(const ColumnModel& model) {
    files::writeFile(Directory::Work, modelName, Kvtwr(model));
}

bool storeWorkModel(const ColumnModel& model) {
    return files::storeFile(Directory::Work, modelName, Kvtwr(model));
}

std::optional<Polygons> readWorkPolygons() {
    const std::optional<files::File> file = files::openIfPresent(Directory::Work, polygonsName);
    if (!file)
        return Polygons();
    std::optional<Polygons> polygons = decodePolygonWorkFile(file->bytes());
    if (!polygons)
        reportDamage("#### RALKS: FEHLER LESEN ARB2 ####", file->path());
    return polygons;
}

void writeWorkPolygons(const Polygons& polygons) {
    if (polygons.empty())
        files::remove(Directory::Work, polygonsName);
    else
        files::writeFile(Directory::Work, polygonsName, encodePolygonWorkFile(polygons));
}

std::error_code replaceWorkPolygons(const Polygons& polygons) {
    const std::string path = files::fullName(Directory::Work, polygonsName);
    // An empty set is expressed by the absence of the file, which `readWorkPolygons` turns back
    // into an empty set.
    if (polygons.empty())
        return platform::removeFiles(path);
    return platform::replaceFile(path, encodePolygonWorkFile(polygons), platform::Durability::Scratch);
}

bool tryWriteWorkPolygons(const Polygons& polygons) {
    // An error code converts to true when there is an error, hence the negation.
    return !platform::replaceFile(files::fullName(Directory::Work, polygonsName), encodePolygonWorkFile(polygons),
                                  platform::Durability::Scratch);
}

void removeWorkFiles() {
    files::remove(Directory::Work, modelName);
    files::remove(Directory::Work, polygonsName);
}

}
