#pragma once

// The positions of the example project.

#include "beam/model/model.h"
#include "column/model/model.h"
#include "column/model/polygon.h"
#include "family/load_transfer/bind_file.h"

#include <string_view>
#include <vector>

namespace tools::examples {

template <typename Model>
struct Example {
    std::string_view name;
    /// The manager shows its first line.
    std::vector<std::string_view> description;
    Model model;
    std::vector<family::LoadBinding> bindings;
};

struct ColumnExample : Example<column::ColumnModel> {
    column::Polygons polygons;
};
using BeamExample = Example<beam::Model>;

/// Each comes after those from which it takes loads.
std::vector<ColumnExample> columns();
std::vector<BeamExample> beams();

/// Binds a downward load to the axial force at the foot of a column in its first load case.
inline family::LoadBinding footForceOf(std::string_view column, family::FieldIndex field, int number) {
    return {.field = field,
            .number = number,
            .fieldKind = family::FieldKind::Force,
            .source = std::string(column),
            .reaction = {.kind = family::ReactionKind::AxialForce}};
}

}
