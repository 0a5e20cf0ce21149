#pragma once

#include "column/analysis/results.h"
#include "column/drawing/pictures.h"
#include "column/listing/texts.h"
#include <span>

namespace project {
class Session;
}

namespace column {

/// Writes the whole result list of the session's position to the print list: header, input and results, with
/// references to the pictures. The session's binding table is the position's, and is open.
void writeResultList(const project::Session& session, ListingTexts& texts, const ColumnModel& model,
                     const Polygons& polygons, std::span<const CaseResults> results, const PictureTable& pictures);

}
