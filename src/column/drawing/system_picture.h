#pragma once

#include "column/drawing/drafting.h"
#include "mask/plot/world/bar_system.h"

#include <optional>

namespace column::drawing {

enum class NodePlace { Head, Joint, Foot };

/// The symbol for a node's two support values of one plane; none for a free node.
std::optional<mask::SupportMark> supportMark(float displacement, float rotation, NodePlace place);

/// Draws the static system of one plane between two heights of the page.
void Stmeta(WorldPlot& plot, float lower, float upper, const ColumnModel& model, Plane plane);

}
