#pragma once

#include "mask/plot/world/taken_places.h"
#include "mask/plot/world/world_plot.h"

#include <span>
#include <string_view>

/// Diagrams of values along a bar of several segments. An abscissa counts in metres from the start of its segment:
/// 0 at any station but the first begins the next segment, and a segment's last abscissa is its length.
namespace mask {

struct DiagramStation {
    float x = 0;
    float value = 0;
};

/// A station at which the value may jump.
struct DiagramJump {
    float x = 0;
    float left = 0;
    float right = 0;
};

struct ValueRange {
    float lowest = 0;
    float highest = 0;
};

/// The part of the plot window that a diagram takes.
enum class DiagramBand { Whole, UpperThird, MiddleThird, LowerThird };

struct DiagramFrame {
    std::string_view heading;
    std::string_view unit;
    ValueRange reach; ///< what the axis must cover besides the curve, such as further curves
    DiagramBand band = DiagramBand::Whole;
    bool dimensioned = true;      ///< with the dimension line at the foot of the picture, which has room for only one
    TakenPlaces* taken = nullptr; ///< where given, the places of its labels are added to it
};

struct CurveStyle {
    bool negativeOnly = false;    ///< leaves out the parts above the base line
    bool flipped = false;         ///< positive values point down; the labels keep the true sign
    bool markKinks = false;       ///< a line to the base at every kink inside a segment
    TakenPlaces* lines = nullptr; ///< where given, every straight part drawn is added to it as a line
};

/// Draws the frame of a new diagram and its first curve. Returns the ends of the value axis, in true sign.
/// Afterwards the plot's world is the diagram: x along the whole bar, y the value as drawn.
ValueRange Msskfu(WorldPlot& plot, std::span<const DiagramStation> curve, const DiagramFrame& frame, CurveStyle style);
/// Draws a further curve into the latest diagram, with the current pen.
void Msskfu(WorldPlot& plot, std::span<const DiagramStation> curve, CurveStyle style);

/// As `Msskfu`, for values with jumps.
ValueRange Msskli(WorldPlot& plot, std::span<const DiagramJump> curve, const DiagramFrame& frame, CurveStyle style);
void Msskli(WorldPlot& plot, std::span<const DiagramJump> curve, CurveStyle style);

}
