#include "beam/soil/layered_soil.h"

#include "beam/soil/layer_depths.h"

#include <algorithm>

namespace beam {

namespace {

/// A layer thinner than this is absent, m.
constexpr float leastThickness = 0.0001f;

/// A value at the bottom of every layer.
using LayerValues = std::array<double, maxLayers>;

/// The characteristic points of a footing.
std::array<PlanPoint, 2> Sezber(const Footing& footing) {
    const auto pointAt = [&](float fraction) {
        return PlanPoint{footing.start + fraction * footing.length, fraction * footing.width - footing.width / 2};
    };
    return {pointAt(0.13f), pointAt(0.87f)};
}

/// One end of a footing as seen from a point: F(x, far) − F(x, near) at each layer bottom, where F is the signed
/// corner integral. A footing's integral is that of its end less that of its start.
struct Edge {
    double x = 0; ///< from the point, m
    float width = 0;
    LayerValues values{};
};

Edge edgeAt(double x, float width, float pointY, std::span<const float> depths) {
    Edge edge{x, width};
    const double near = -double{width} / 2 - pointY;
    const double far = double{width} / 2 - pointY;
    const SignedCorner farCorner(x, far);
    const SignedCorner nearCorner(x, near);
    for (std::size_t layer = 0; layer < depths.size(); ++layer)
        edge.values[layer] = farCorner.to(depths[layer]) - nearCorner.to(depths[layer]);
    return edge;
}

/// The settlements of one point per unit pressure on each footing, added with `weight` into the rows of both sets.
class PointColumn {
public:
    PointColumn(const Model& model, PlanPoint point) : model_(model), point_(point), depths_(Schsez(model, point.x)) {}

    void addTo(std::span<const Footing> footings, double weight, int setCount, PerSet<double*> rows) {
        Edge start = edgeAt(double{footings[0].start} - point_.x, footings[0].width, point_.y, depths_);
        for (std::size_t f = 0; f < footings.size(); ++f) {
            const Footing& footing = footings[f];
            const double startX = double{footing.start} - point_.x;
            if (start.x != startX || start.width != footing.width)
                start = edgeAt(startX, footing.width, point_.y, depths_);
            // The next footing begins where this one ends; its start is then this end.
            const bool touchesNext = f + 1 < footings.size() && footing.start + footing.length == footings[f + 1].start;
            const float endX = touchesNext ? footings[f + 1].start : footing.start + footing.length;
            Edge end = edgeAt(double{endX} - point_.x, footing.width, point_.y, depths_);
            for (int set = 0; set < setCount; ++set)
                rows[set][f] += weight * compression(start, end, set);
            start = end;
        }
    }

private:
    /// Σ over the layers of the footing's stress integral across the layer over its modulus, m3/kN.
    double compression(const Edge& start, const Edge& end, int set) const {
        double sum = 0;
        double above = 0;
        for (std::size_t layer = 0; layer < depths_.size(); ++layer) {
            const double atBottom = end.values[layer] - start.values[layer];
            if (depths_[layer] - (layer == 0 ? 0 : depths_[layer - 1]) >= leastThickness)
                sum += (atBottom - above) / model_.layers[layer].modulus[set];
            above = atBottom;
        }
        return sum;
    }

    const Model& model_;
    PlanPoint point_;
    std::vector<float> depths_;
};

}

LayeredSoil::LayeredSoil(const Model& model, std::span<const Footing> footings, const Progress& progress)
    : footingCount_(footings.size()) {
    const auto differs = [](const SoilLayer& layer) { return layer.modulus[0] != layer.modulus[1]; };
    setCount_ = std::ranges::any_of(model.layers, differs) ? 2 : 1;
    for (int set = 0; set < setCount_; ++set)
        flexibility_[set].assign(footingCount_ * footingCount_, 0.0);

    for (std::size_t i = 0; i < footingCount_; ++i) {
        progress(Counter::SoilSegment, static_cast<int>(i) + 1);
        PerSet<double*> rows{};
        for (int set = 0; set < setCount_; ++set)
            rows[set] = flexibility_[set].data() + i * footingCount_;
        for (const PlanPoint point : Sezber(footings[i]))
            PointColumn(model, point).addTo(footings, 0.5, setCount_, rows);
    }
}

std::vector<float> LayeredSoil::Setzen(std::span<const float> pressures, int set) const {
    std::vector<float> settlements;
    settlements.reserve(footingCount_);
    const double* row = flexibility_[set].data();
    for (std::size_t i = 0; i < footingCount_; ++i, row += footingCount_) {
        double sum = 0;
        for (std::size_t f = 0; f < footingCount_; ++f)
            sum += row[f] * pressures[f];
        settlements.push_back(static_cast<float>(sum));
    }
    return settlements;
}

}
