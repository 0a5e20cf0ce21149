/*
 * Solves the beam for one bedding set and answers queries from the stored result. The constructor
 * cuts partly lifted segments into pieces, builds one equation system over all pieces and keeps a
 * set of constants for each. The per-piece vectors run in parallel, and firstPiece_ leads from a
 * segment to its pieces. Later queries pick a piece, combine it with its constants and change
 * nothing.
 */
#include "beam/analysis/solution.h"

#include "beam/analysis/equations.h"
#include "beam/model/stop.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

namespace beam {

namespace {

/// Whether a segment lies on soil and has lifted off it in part or wholly.
bool liftsOff(const Segment& segment, int set) {
    // No contact counts whatever the modulus is; partial contact counts only with real bedding.
    const Contact contact = segment.contact[set];
    return contact.isNone() || (!contact.isWhole() && segment.bedding[set] > noBedding);
}

/// The modulus of every segment's stretches without contact. Between two hinges, or a hinge and an end, the beam is
/// one piece: where the soil holds it anywhere, what has lifted off carries nothing. Where nothing but supports hold
/// it, or nothing at all, the bedding that stands for none keeps the equations solvable, as on a segment without soil.
std::vector<float> standInsOf(const ComputationModel& beam, int set) {
    const auto rests = [set](const Segment& segment) {
        return segment.bedding[set] > noBedding && !segment.contact[set].isNone();
    };
    const std::span<const Segment> segments(beam.segments);
    std::vector<float> standIns(segments.size(), noBedding);
    for (std::size_t first = 0; first < segments.size();) {
        std::size_t end = first + 1;
        // Node `end` starts segment `end`, so a hinge there closes the run before it. With five
        // segments and a hinge at node 3, the runs are 0 to 2 and 3 to 4.
        while (end < segments.size() && beam.actions[end].support.type != SupportType::Hinge)
            ++end;
        if (std::ranges::any_of(segments.subspan(first, end - first), rests)) {
            for (std::size_t i = first; i < end; ++i)
                standIns[i] = liftsOff(segments[i], set) ? 0 : noBedding;
        }
        first = end;
    }
    return standIns;
}

}

Solution::Solution(const ComputationModel& beam, int set, const Progress& progress)
    : set_(set), standIn_(standInsOf(beam, set)) {
    // A piece between two stretches of a segment carries nothing, so it joins its neighbours as an unloaded node.
    std::vector<NodeActions> actions;
    // The segment's entry in firstPiece_ must be pushed before its pieces, because its size less
    // one serves as the segment index here. Contact from 0.25 to 0.75 of a 4 m segment gives
    // pieces of 1, 2 and 1 m, each with its share of the load.
    const auto addPiece = [&](Segment piece, float from, float to, bool bedded) {
        piece.length *= to - from;
        piece.load = piece.load.between(from, to);
        if (!bedded)
            piece.bedding[set] = standIn_[firstPiece_.size() - 1];
        // The first piece uses the node actions already pushed for the segment; only later pieces
        // need a node of their own.
        if (from > 0)
            actions.emplace_back();
        pieceData_.push_back(piece);
        pieces_.emplace_back(piece, set);
        pieceStart_.push_back(from);
    };

    for (int i = 0; i < std::ssize(beam.segments); ++i) {
        const Segment& segment = beam.segments[i];
        const Contact bedded = segment.contact[set];
        firstPiece_.push_back(static_cast<int>(pieces_.size()));
        actions.push_back(beam.actions[i]);
        if (bedded.isWhole() || bedded.isNone()) {
            addPiece(segment, 0, 1, !bedded.isNone());
        } else {
            if (bedded.from > 0)
                addPiece(segment, 0, bedded.from, false);
            addPiece(segment, bedded.from, bedded.to, true);
            if (bedded.to < 1)
                addPiece(segment, bedded.to, 1, false);
        }
        bedding_.push_back(bedded.isNone() ? noBedding : segment.bedding[set]);
    }
    // The extra entry closes the last segment's range, so that looking up the next segment's first
    // piece works there too.
    firstPiece_.push_back(static_cast<int>(pieces_.size()));
    actions.push_back(beam.actions.back());
    for (const NodeActions& node : beam.actions)
        isHeld_.push_back(node.support.holdsDeflection());

    EquationSystem system = Resyst(pieces_, actions);
    progress(Counter::Equations, static_cast<int>(system.size()));
    auto constants = Reglsy(std::move(system));
    if (!constants)
        throw Stop{Message::Singular};
    constants_ = std::move(*constants);
}

int Solution::pieceAt(NodeSide at) const {
    // The left side of a node belongs to the last piece of the segment before it. With firstPiece_
    // = {0, 1, 4}, segment 1 starts in piece 1 and ends in piece 3.
    return at.side == Side::Right ? firstPiece_[at.segment()] : firstPiece_[at.segment() + 1] - 1;
}

Values Solution::valuesAt(NodeSide at) const {
    const int piece = pieceAt(at);
    return pieces_[piece].Ergber(constants_[piece], at.side);
}

float Solution::pressureOn(NodeSide at, float modulus) const {
    const int piece = pieceAt(at);
    return pieces_[piece].pressureOn(modulus, constants_[piece], at.side);
}

Values Solution::valuesInside(int segment, float share) const {
    int piece = firstPiece_[segment];
    // A share exactly on a boundary goes to the piece that starts there.
    while (piece + 1 < firstPiece_[segment + 1] && pieceStart_[piece + 1] <= share)
        ++piece;
    const float pieceEnd = piece + 1 < firstPiece_[segment + 1] ? pieceStart_[piece + 1] : 1;
    const float pieceShare = pieceEnd - pieceStart_[piece];
    Segment part = pieceData_[piece];
    const float partShare = pieceShare > 0 ? (share - pieceStart_[piece]) / pieceShare : 0;
    // The piece is cut off at the wanted point and evaluated at its new end with the unchanged
    // constants. In a piece from 0.25 to 0.75, a share of 0.5 keeps half of its length and load.
    part.length *= partShare;
    part.load = part.load.between(0, partShare);
    if (part.length <= 0)
        return pieces_[piece].Ergber(constants_[piece], Side::Right);
    return BeddedSegment(part, set_).Ergber(constants_[piece], Side::Left);
}

Solution::EndPressures Solution::pressuresOn(int segment) const {
    const auto pressureAt = [&](NodeSide at, int piece) {
        return isHeld_[at.node] ? 0 : pieces_[piece].Durchb(constants_[piece], at.side);
    };
    return {pressureAt({segment, Side::Right}, firstPiece_[segment]),
            pressureAt({segment + 1, Side::Left}, firstPiece_[segment + 1] - 1)};
}

double Solution::carried(int piece) const {
    const double start = pieces_[piece].Ergber(constants_[piece], Side::Right).shear;
    return pieces_[piece].Ergber(constants_[piece], Side::Left).shear - start + pieces_[piece].loadResultant();
}

double Solution::hiddenForce() const {
    double force = 0;
    // Magnitudes are summed per piece so that opposite forces cannot cancel: 3 and -2 give 5 here,
    // whereas the signed sum in soilForce would give 1.
    for (int piece = 0; piece < std::ssize(pieces_); ++piece)
        force += pieces_[piece].bedding() > noBedding ? 0 : std::abs(carried(piece));
    return force;
}

double Solution::soilForce() const {
    double force = 0;
    for (int piece = 0; piece < std::ssize(pieces_); ++piece)
        force += pieces_[piece].bedding() > noBedding ? carried(piece) : 0;
    return force;
}

}
