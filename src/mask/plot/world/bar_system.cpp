#include "mask/plot/world/bar_system.h"

#include "mask/plot/world/taken_places.h"

#include "base/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace mask {
namespace {

constexpr float halfTurn = base::pi;
constexpr float quarterTurn = halfTurn / 2;
constexpr LineStyle fine{.pen = 1, .lineType = 1};
constexpr LineStyle heavy{.pen = 4, .lineType = 1};
constexpr float triangleHeight = 4.2f;
constexpr float numberDrop = 5.04f;

void drawBy(WorldPlot& plot, std::initializer_list<PlotPoint> offsets) {
    for (const PlotPoint offset : offsets)
        plot.Miplot(offset);
}

/// Parallel strokes, drawn to and fro.
void drawHatching(WorldPlot& plot, int strokes, PlotPoint stroke, PlotPoint spacing) {
    for (int drawn = 0; drawn < strokes; ++drawn) {
        plot.Miplot(stroke);
        plot.Mimove(spacing);
        stroke = {-stroke.x, -stroke.y};
    }
}

/// A hatched ground line whose middle lies `drop` below the current point.
void drawGround(WorldPlot& plot, float drop) {
    plot.Mimove({-2, -drop});
    plot.Miplot({4, 0});
    drawHatching(plot, 5, {-1, -1.2f}, {-1, 0});
}

void drawTriangle(WorldPlot& plot) {
    drawBy(plot, {{2, -triangleHeight}, {-4, 0}, {2, triangleHeight}});
}

void drawWall(WorldPlot& plot) {
    plot.Mpen(heavy.pen);
    plot.Mimove({0, 3.5f});
    plot.Miplot({0, -7});
    plot.Mpen(fine.pen);
    drawHatching(plot, 8, {-2, -1}, {0, 1});
}

/// Draws from the node, and returns how far below it a rotational spring ends.
float drawBody(WorldPlot& plot, SupportSymbol body) {
    switch (body) {
    case SupportSymbol::Sliding:
    case SupportSymbol::Pinned: {
        const float drop = body == SupportSymbol::Sliding ? 5.2f : triangleHeight;
        drawTriangle(plot);
        drawGround(plot, drop);
        return drop;
    }
    case SupportSymbol::Spring:
        drawTriangle(plot);
        plot.Mimove({0, -triangleHeight});
        drawBy(plot, {{0, -1}, {-2, -1}, {4, -1.5f}, {-2, -1}, {0, -1}});
        drawGround(plot, 0);
        return 9.7f;
    case SupportSymbol::RotationalSpring: {
        constexpr float postTop = 5;
        plot.Mimove({0, -postTop});
        plot.Miplot({0, -triangleHeight});
        drawGround(plot, 0);
        return postTop;
    }
    case SupportSymbol::Clamped: drawWall(plot); return 0;
    default: return 0;
    }
}

/// Page units.
constexpr float springRadius = 5;

bool hasRotationalSpring(const SupportMark& mark) {
    const int code = static_cast<int>(mark.symbol);
    return code < 0 || mark.symbol == SupportSymbol::RotationalSpring;
}

/// A spiral from the node round its right side and its top to `drop` below it.
void drawRotationalSpring(WorldPlot& plot, PlotPoint node, float drop) {
    constexpr float chordDegrees = 2;
    constexpr float radius = springRadius;
    plot.Mcirc({chordDegrees, node + PlotPoint{0, radius / 2}, radius / 2, radius / 2, -quarterTurn, halfTurn});
    plot.Mcirc({chordDegrees, node, radius, radius, quarterTurn, quarterTurn});
    plot.Mcirc({chordDegrees, node, radius, drop, halfTurn, quarterTurn});
}

std::optional<PlotPoint> nodeAt(const BarSystem& system, int number) {
    if (number < 1 || number > std::ssize(system.nodes))
        return std::nullopt;
    return system.nodes[static_cast<std::size_t>(number - 1)];
}

/// The direction along a line in which a text does not stand upside down.
float readable(float direction) {
    if (direction > quarterTurn)
        direction -= halfTurn;
    if (direction <= -quarterTurn)
        direction += halfTurn;
    return direction;
}

float widthOf(std::string_view text) {
    return characterPitch * static_cast<float>(text.size());
}

/// A row of numbers lower than the one before: a character and a little more.
constexpr float rowStep = characterPitch + 1;
/// How far a number may step aside, in rows or columns, before it stays where it belongs in spite of a neighbour.
constexpr int asideRows = 4;

/// Below the middle of the bar; where that is taken, above it, then a row farther out on either side in turn.
void writeBarNumber(WorldPlot& plot, TakenPlaces& places, int number, PlotPoint start, PlotPoint end) {
    const PlotPoint along = plot.Mwtran(end) - plot.Mwtran(start);
    const std::string text = '(' + std::to_string(number) + ')';
    plot.Mpen(fine.pen);
    const TurnedFrame alongBar(plot, readable(plot.angle() + std::atan2(along.y, along.x)));
    plot.Mcsize(1, 1, 0);
    const PlotPoint middle = plot.Mwtran({(start.x + end.x) / 2, (start.y + end.y) / 2});
    const PlotPoint below = middle - PlotPoint{widthOf(text) / 2, numberDrop};
    const PlotPoint above{below.x, middle.y + numberDrop - characterPitch};
    std::vector<PlotPoint> tries;
    for (int row = 0; row < asideRows; ++row)
        tries.insert(tries.end(), {below - PlotPoint{0, rowStep * row}, above + PlotPoint{0, rowStep * row}});
    plot.Mmove(places.take(text, plot.angle(), 0, tries));
    plot.Mcplot(text);
}

/// A spiral, whichever way it is turned, keeps the number of its node from the node's lower left.
bool carriesRotationalSpring(const BarSystem& system, int node) {
    return std::ranges::any_of(system.supports, [node](const SystemSupport& support) {
        return support.node == node && hasRotationalSpring(support.mark);
    });
}

struct NodeNumber {
    std::string text;
    PlotPoint at; ///< as handed to `Mmove` at the plot's angle
};

/// At the lower left of each node; a number that would meet one of a node close by goes a row lower or a column to
/// the left, farther in turn.
std::vector<NodeNumber> placeNodeNumbers(WorldPlot& plot, TakenPlaces& places, const BarSystem& system) {
    constexpr float unusedNode = 9.9e37f;
    constexpr float gap = 2.5f;
    std::vector<NodeNumber> numbers;
    int number = 0;
    for (const PlotPoint node : system.nodes) {
        std::string text = std::to_string(++number);
        if (std::abs(node.x) > unusedNode || std::abs(node.y) > unusedNode)
            continue;
        const float clearance = carriesRotationalSpring(system, number) ? gap + springRadius : gap;
        const PlotPoint first = plot.Mwtran(node) - PlotPoint{clearance + widthOf(text), numberDrop};
        std::vector<PlotPoint> tries{first};
        for (int step = 1; step < asideRows; ++step) {
            const float columnStep = widthOf(text) + characterPitch / 2;
            tries.insert(tries.end(), {first - PlotPoint{0, rowStep * step}, first - PlotPoint{columnStep * step, 0}});
        }
        const PlotPoint at = places.take(text, plot.angle(), 0, tries);
        numbers.push_back({std::move(text), at});
    }
    return numbers;
}

void writeNodeNumbers(WorldPlot& plot, std::span<const NodeNumber> numbers) {
    plot.Mpen(fine.pen);
    plot.Mcsize(1, 1, 0);
    for (const NodeNumber& number : numbers) {
        plot.Mmove(number.at);
        plot.Mcplot(number.text);
    }
}

}

void Msaufl(WorldPlot& plot, PlotPoint node, const SupportMark& mark) {
    const int code = static_cast<int>(mark.symbol);
    const auto body = static_cast<SupportSymbol>(std::abs(code));

    plot.use(fine);
    const TurnedFrame frame(plot, plot.angle() + mark.turn);
    const PlotPoint onPage = plot.Mwtran(node);
    plot.Mmove(onPage);
    const float drop = drawBody(plot, body);
    if (hasRotationalSpring(mark))
        drawRotationalSpring(plot, onPage, drop);

    // The letter stands upright, and beside a symbol that reaches down to it.
    const bool reachesLetter = body == SupportSymbol::Spring || body == SupportSymbol::RotationalSpring;
    plot.Mmove(onPage);
    plot.setAngle(0);
    plot.Mcsize(1, 1, 0);
    plot.Mimove({reachesLetter ? 2.5f : 0, -10});
    plot.Mcplot({&mark.letter, 1});
}

void Mssyst(WorldPlot& plot, const BarSystem& system) {
    // The numbers of the nodes keep their places beside the nodes; those of the bars step aside from them.
    TakenPlaces places;
    const std::vector<NodeNumber> nodeNumbers =
        system.nodeNumbers ? placeNodeNumbers(plot, places, system) : std::vector<NodeNumber>{};
    int number = 0;
    for (const SystemBar bar : system.bars) {
        ++number;
        const auto start = nodeAt(system, bar.startNode);
        const auto end = nodeAt(system, bar.endNode);
        if (!start || !end)
            continue;
        plot.Mwline(heavy, *start, *end);
        if (system.barNumbers)
            writeBarNumber(plot, places, number, *start, *end);
    }
    for (const SystemSupport& support : system.supports) {
        if (const auto node = nodeAt(system, support.node))
            Msaufl(plot, *node, support.mark);
    }
    writeNodeNumbers(plot, nodeNumbers);
    plot.use(fine);
}

}
