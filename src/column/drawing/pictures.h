#pragma once

// The pictures of a column's result list: one metafile each, beside the position's other files.

#include "column/analysis/results.h"
#include "column/model/model.h"
#include "column/model/polygon.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace column {

enum class PictureContent {
    None, ///< the picture was not made
    Drawn,
    Notice, ///< it only says, under its title, that there is no load or no result
};

struct Picture {
    PictureContent content = PictureContent::None;
    /// Such as dat0012.101. The list refers to a picture by this name, so it need not count for itself.
    std::string fileName;

    bool exists() const { return content != PictureContent::None; }
};

struct CasePictures {
    Picture loadsY;
    Picture loadsZ;
    Picture loadsX;
    Picture diagramsYX;
    Picture diagramsZX;
};

struct PictureTable {
    Picture geometry; ///< sections and views
    Picture system;
    std::vector<CasePictures> cases; ///< one for each load case of the model
    int count = 0;                   ///< of the files written
};

/// Draws the pictures that the model's output flags ask for, perhaps none, as the position's files of the kinds 101,
/// 102, … in `directory`. `model` holds its section areas (`enterResults`). A failure to write ends the program.
PictureTable Stmet(std::string_view directory, int positionNumber, const ColumnModel& model, const Polygons& polygons,
                   std::span<const CaseResults> results);

}
