#pragma once

#include "mask/plot/plot.h"
#include "mask/plot/segment_grid.h"

#include <limits>
#include <span>
#include <string_view>
#include <vector>

namespace mask {

/// The page areas that the labels of a picture take so far, each kept as the bounds of its turned character cells,
/// so that a later label can step aside from those before it. Lines that a label should not cross, as the edges of the
/// concrete, are kept apart: where no place leaves those clear too, a label rather crosses a line than another label.
class TakenPlaces {
public:
    /// Page units, between any two labels.
    static constexpr float gap = 0.5f;

    /// The first start of `tries`, given in the frame turned by `frame`, at which `text`, running at `direction` from
    /// that frame in characters of `size` times the normal, leaves every place and line taken clear; else the first
    /// that leaves the places clear; else the first. Takes it.
    PlotPoint take(std::string_view text, float frame, float direction, std::span<const PlotPoint> tries,
                   float size = 1);
    /// Whether `text`, starting there, would leave every place and line taken clear. Takes nothing.
    [[nodiscard]] bool isClear(std::string_view text, float frame, float direction, PlotPoint start) const;
    /// The same for the places of labels alone.
    [[nodiscard]] bool isClearOfLabels(std::string_view text, float frame, float direction, PlotPoint start) const;
    /// Whether an upright area of the page, from `low` to `high`, leaves every place taken clear.
    [[nodiscard]] bool isClear(PlotPoint low, PlotPoint high) const;
    /// The same for the places of labels alone.
    [[nodiscard]] bool isClearOfLabels(PlotPoint low, PlotPoint high) const;
    /// How many of the lines taken such an area meets, counted no further than `most`.
    [[nodiscard]] int linesMet(PlotPoint low, PlotPoint high, int most = std::numeric_limits<int>::max()) const;
    /// Takes such an area, as a label with its strokes needs.
    void take(PlotPoint low, PlotPoint high);
    /// Takes a straight line of the page, which no later label should cross.
    void takeLine(PlotPoint from, PlotPoint to);

private:
    struct Bounds {
        PlotPoint low;
        PlotPoint high;
    };

    static Bounds boundsOf(std::string_view text, float frame, float direction, PlotPoint start, float size = 1);
    static bool meet(const Bounds& first, const Bounds& second);
    static bool meet(const Bounds& bounds, const PlotSegment& line);
    static bool isFiled(PlotPoint point);
    [[nodiscard]] bool isClearOfLabels(const Bounds& bounds) const;
    [[nodiscard]] bool isClear(const Bounds& bounds) const;
    [[nodiscard]] int linesMet(const Bounds& bounds, int most) const;

    std::vector<Bounds> taken_;
    std::vector<PlotSegment> lines_;
    /// The lines again, filed by where they lie, but for those of `unfiled_`.
    mutable SegmentGrid filedLines_;
    std::vector<PlotSegment> unfiled_;
};

}
