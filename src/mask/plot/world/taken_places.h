#pragma once

#include "mask/plot/plot.h"

#include <span>
#include <string_view>
#include <vector>

namespace mask {

/// The page areas that the labels of a picture take so far, each kept as the bounds of its turned character cells,
/// so that a later label can step aside from those before it.
class TakenPlaces {
public:
    /// Page units, between any two labels.
    static constexpr float gap = 0.5f;

    /// The first start of `tries`, given in the frame turned by `frame`, at which `text`, running at `direction` from
    /// that frame in characters of `size` times the normal, leaves every place taken clear; the first one where none
    /// does. Takes it.
    PlotPoint take(std::string_view text, float frame, float direction, std::span<const PlotPoint> tries,
                   float size = 1);
    /// Whether `text`, starting there, would leave every place taken clear. Takes nothing.
    [[nodiscard]] bool isClear(std::string_view text, float frame, float direction, PlotPoint start) const;
    /// Whether an upright area of the page, from `low` to `high`, leaves every place taken clear.
    [[nodiscard]] bool isClear(PlotPoint low, PlotPoint high) const;
    /// Takes such an area, as a label with its strokes needs.
    void take(PlotPoint low, PlotPoint high);

private:
    struct Bounds {
        PlotPoint low;
        PlotPoint high;
    };

    static Bounds boundsOf(std::string_view text, float frame, float direction, PlotPoint start, float size = 1);
    [[nodiscard]] bool isClear(const Bounds& bounds) const;

    std::vector<Bounds> taken_;
};

}
