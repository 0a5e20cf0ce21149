#include "beam/analysis/node_layout.h"

#include "base/numbers.h"
#include "beam/model/node_sharing.h"
#include "beam/model/stop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>

namespace beam {

namespace {

/// No result point and no halving node is placed this near to the end of a line load, m.
constexpr float lineLoadClearance = 0.005f;

/// A haunch, and a stretch of varying bedding, is followed in this many steps.
constexpr int stepsOfVaryingStretch = 5;

// The longest segment is 1.1 times the beam's length over one of these.
constexpr int divisionsOnModuli = 40;
constexpr int divisionsOnLayers = 30;
constexpr int divisionsForUplift = 60;

/// On layers each segment is a footing of its own pressure, which changes steeply at the beam's ends, supports and
/// forces. There the footings shrink to 1.1 times the beam's length over one of these, the first that the node limit
/// allows, and grow by half their distance.
constexpr std::array divisionsBesidePeaks{180, 90, 60, 45};

// The spacing of a line load's sub-nodes is a hundredth of its length, doubled up to the beam's length over 150.
constexpr int divisionsOfLineLoad = 100;
constexpr int finestDivisions = 150;

/// While nodes are inserted their indices change, so the entries of the model are tied to their nodes' positions.
class NodePlacer {
public:
    /// `besidePeaks` is the number of divisions next to the pressure's peaks on layers, or 0 for none.
    NodePlacer(const Model& model, LoadCaseSet cases, int besidePeaks)
        : model_(model), cases_(cases), length_(model.length()), besidePeaks_(besidePeaks),
          loadAnchors_(model.loads.size()) {}

    NodeLayout place() {
        placeParts();
        if (!model_.usesSoilLayers())
            placeBeddingPoints();
        if (model_.usesSupports())
            placeSupports();
        placeConcentratedLoads();
        if (model_.hasResultPoints == Switch::Yes)
            placeResultPoints();

        subdivide(model_.usesSoilLayers() ? divisionsOnLayers : divisionsOnModuli, NodeKind::Plain);
        if (besidePeaks_ > 0)
            refineBesidePeaks();
        if (model_.upliftMode > UpliftMode::AllowTension)
            subdivide(divisionsForUplift, NodeKind::Sub);

        // The sub-nodes come after every line load's ends, so that a later end cannot cut their even spacing.
        placeLineLoadEnds();
        for (std::size_t i = 0; i < model_.loads.size(); ++i)
            placeSubNodes(model_.loads[i], loadAnchors_[i]);
        return finish();
    }

private:
    struct LoadAnchors {
        float start = 0;
        float end = 0;
    };

    int lastNode() const { return static_cast<int>(nodes_.size()) - 1; }
    float segmentLength(int segment) const { return nodes_[segment + 1].x - nodes_[segment].x; }
    float midpoint(int segment) const { return (nodes_[segment].x + nodes_[segment + 1].x) / 2; }

    int firstNodeFrom(float x) const {
        return static_cast<int>(std::ranges::lower_bound(nodes_, x, {}, &Node::x) - nodes_.begin());
    }

    Node& split(int segment, float x, NodeKind kind) {
        if (nodes_.size() == maxNodes)
            throw Stop{Message::TooManyNodes};
        return *nodes_.insert(nodes_.begin() + segment + 1, {x, kind, nodes_[segment].partNumber});
    }

    /// Finds the node at `x` or inserts one; a node is never made less than it is.
    Node& Teilab(float x, NodeKind kind) {
        const auto isNear = [x](const Node& node) { return sharePlace(node.x, x); };
        if (const auto found = std::ranges::find_if(nodes_, isNear); found != nodes_.end()) {
            found->kind = std::max(found->kind, kind);
            return *found;
        }
        const int next = firstNodeFrom(x);
        if (next == 0 || next > lastNode())
            throw Stop{Message::OutsideBeam};
        return split(next - 1, x, kind);
    }

    /// The end of a line load, acting or not, that lies too near to `x`.
    std::optional<float> ZUNAHL(float x) const {
        for (const Load& load : model_.loads) {
            for (const float end : {load.x, load.endX}) {
                if (load.kind == LoadKind::Line && std::abs(x - end) < lineLoadClearance)
                    return end;
            }
        }
        return std::nullopt;
    }

    void placeParts() {
        for (int number = 1; const Part& part : model_.parts) {
            float x = model_.partStart(number);
            nodes_.push_back({x, NodeKind::Main, number});
            for (int step = 1; part.isHaunched() && step < stepsOfVaryingStretch; ++step) {
                x += part.length / stepsOfVaryingStretch;
                nodes_.push_back({x, NodeKind::Plain, number});
            }
            ++number;
        }
        nodes_.push_back({length_, NodeKind::Main});
    }

    void placeBeddingPoints() {
        const auto& points = model_.profiles;
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            beddingAnchors_.push_back(Teilab(points[i].x, NodeKind::Plain).x);
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (points[i - 1].modulusRight != points[i].modulusLeft)
                followVaryingBedding(points[i - 1].x, points[i].x);
        }
    }

    void followVaryingBedding(float start, float end) {
        constexpr float beforeEnd = 0.00001f;
        const float step = (end - start) / stepsOfVaryingStretch;
        const int inner = firstNodeFrom(end - beforeEnd) - 1;
        if (inner < 0 || nodes_[inner].x <= start) {
            divide(start, end, stepsOfVaryingStretch);
            return;
        }
        // The upper segment comes first, which leaves the lower one's index as it is.
        for (const int segment : {inner, inner - 1}) {
            if (segment >= 0 && segment < lastNode() && segmentLength(segment) > step) {
                const int pieces = std::min(base::truncated(segmentLength(segment) / step), maxNodes) + 1;
                divide(nodes_[segment].x, nodes_[segment + 1].x, pieces);
            }
        }
    }

    void divide(float start, float end, int pieces) {
        const float step = (end - start) / static_cast<float>(pieces);
        for (int i = 1; i < pieces; ++i)
            Teilab(start + static_cast<float>(i) * step, NodeKind::Plain);
    }

    /// Gives the position of the node at which a support or a concentrated load has come to stand.
    float placeEntry(float x, LoadCase loadCase, int Node::*numberField, int number) {
        const bool acts = cases_.contains(loadCase);
        Node& node = Teilab(x, acts ? NodeKind::Main : NodeKind::Plain);
        if (acts)
            node.*numberField = number;
        return node.x;
    }

    void placeSupports() {
        for (int number = 1; const Support& support : model_.supports)
            supportAnchors_.push_back(placeEntry(support.x, support.loadCase, &Node::supportNumber, number++));
    }

    void placeConcentratedLoads() {
        for (int i = 0; i < std::ssize(model_.loads); ++i) {
            const Load& load = model_.loads[i];
            if (load.kind == LoadKind::Line)
                continue;
            const float x = placeEntry(load.x, load.loadCase, &Node::loadNumber, i + 1);
            loadAnchors_[i] = {x, x};
        }
    }

    void placeResultPoints() {
        for (const ResultPoint& point : model_.resultPoints) {
            if (!ZUNAHL(point.x))
                Teilab(point.x, NodeKind::Main);
        }
    }

    /// Halves the segments until none is too long.
    void subdivide(int divisions, NodeKind kind) {
        const float longest = 1.1f * (length_ / static_cast<float>(divisions));
        for (int segment = 0; segment < lastNode();) {
            if (segmentLength(segment) > longest)
                halve(segment, kind);
            else
                ++segment;
        }
    }

    /// The end of a line load that lies at the middle takes the place of the halving node.
    void halve(int segment, NodeKind kind) {
        const std::size_t before = nodes_.size();
        if (const auto loadEnd = ZUNAHL(midpoint(segment)))
            Teilab(*loadEnd, NodeKind::Main);
        if (nodes_.size() == before)
            split(segment, midpoint(segment), kind);
    }

    /// Where the soil's pressure peaks: the beam's ends, and every support and force whether it acts or not, so that
    /// all combinations share their nodes.
    std::vector<float> pressurePeaks() const {
        std::vector<float> peaks{0, length_};
        if (model_.usesSupports()) {
            for (const Support& support : model_.supports)
                peaks.push_back(support.x);
        }
        for (const Load& load : model_.loads) {
            if (load.kind == LoadKind::Force)
                peaks.push_back(load.x);
        }
        return peaks;
    }

    void refineBesidePeaks() {
        const std::vector<float> peaks = pressurePeaks();
        const float shortest = 1.1f * (length_ / static_cast<float>(besidePeaks_));
        const auto longestAt = [&](float x) {
            float distance = length_;
            for (const float peak : peaks)
                distance = std::min(distance, std::abs(x - peak));
            return shortest + distance / 2;
        };
        for (int segment = 0; segment < lastNode();) {
            if (segmentLength(segment) > longestAt(midpoint(segment)))
                halve(segment, NodeKind::Plain);
            else
                ++segment;
        }
    }

    void placeLineLoadEnds() {
        for (std::size_t i = 0; i < model_.loads.size(); ++i) {
            const Load& load = model_.loads[i];
            if (load.kind == LoadKind::Line)
                loadAnchors_[i] = {Teilab(load.x, NodeKind::Main).x, Teilab(load.endX, NodeKind::Main).x};
        }
    }

    /// Every segment under a line load gets a sub-node at one end at least, however short it is.
    void placeSubNodes(const Load& load, LoadAnchors anchors) {
        if (anchors.start == anchors.end)
            return;

        float spacing = (load.endX - load.x) / divisionsOfLineLoad;
        while (spacing < length_ / finestDivisions)
            spacing *= 2;

        for (int segment = firstNodeFrom(anchors.start); nodes_[segment].x < anchors.end;) {
            const bool lacksSubNode = nodes_[segment].hasResults() && nodes_[segment + 1].hasResults();
            if (lacksSubNode || segmentLength(segment) > spacing)
                split(segment, midpoint(segment), NodeKind::Sub);
            else
                ++segment;
        }
    }

    NodeLayout finish() const {
        NodeLayout layout{.nodes = nodes_};
        for (const float x : supportAnchors_)
            layout.supportNodes.push_back(firstNodeFrom(x));
        for (const auto [start, end] : loadAnchors_)
            layout.loadNodes.push_back({firstNodeFrom(start), firstNodeFrom(end)});
        for (const float x : beddingAnchors_)
            layout.beddingPointNodes.push_back(firstNodeFrom(x));
        return layout;
    }

    const Model& model_;
    const LoadCaseSet cases_;
    const float length_;
    const int besidePeaks_;
    std::vector<Node> nodes_;
    std::vector<LoadAnchors> loadAnchors_;
    std::vector<float> supportAnchors_;
    std::vector<float> beddingAnchors_;
};

}

NodeLayout layOutNodes(const Model& model, LoadCaseSet cases) {
    // The nodes' places depend on the model alone, so every combination makes the same choice.
    if (model.usesSoilLayers()) {
        for (const int divisions : divisionsBesidePeaks) {
            try {
                return NodePlacer(model, cases, divisions).place();
            } catch (const Stop& stop) {
                if (stop.message != Message::TooManyNodes)
                    throw;
            }
        }
    }
    return NodePlacer(model, cases, 0).place();
}

}
