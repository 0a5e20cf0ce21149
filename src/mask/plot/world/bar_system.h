#pragma once

#include "mask/plot/world/world_plot.h"

#include <span>

namespace mask {

/// The values are the family's symbol codes; a negative one adds the rotational spring.
enum class SupportSymbol {
    Sliding = 1,          ///< a triangle clear of its ground line
    Pinned = 2,           ///< a triangle standing on its ground line
    Clamped = 3,          ///< a hatched wall across the node
    Spring = 4,           ///< a triangle on a zigzag spring
    RotationalSpring = 5, ///< a spiral ending on a post
    SlidingWithRotationalSpring = -1,
    PinnedWithRotationalSpring = -2,
    SpringWithRotationalSpring = -4
};

struct SupportMark {
    SupportSymbol symbol = SupportSymbol::Pinned;
    float turn = 0;    ///< radians; unturned, the symbol stands below the node
    char letter = ' '; ///< written upright below the node
};

/// Nodes count from 1. A bar that starts at node 0 is left out but keeps its number.
struct SystemBar {
    int startNode = 0;
    int endNode = 0;
};

struct SystemSupport {
    int node = 0;
    SupportMark mark;
};

/// A plane system of bars, in world coordinates.
struct BarSystem {
    std::span<const PlotPoint> nodes;
    std::span<const SystemBar> bars;
    std::span<const SystemSupport> supports;
    bool barNumbers = true;
    bool nodeNumbers = true;
};

/// Draws the bars, their supports and the numbers.
void Mssyst(WorldPlot& plot, const BarSystem& system);

/// Draws one support symbol at a world point.
void Msaufl(WorldPlot& plot, PlotPoint node, const SupportMark& mark);

}
