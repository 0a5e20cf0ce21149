/*
 * Turns results into a string of binary records and back. One set of templates walks `Results` in
 * a fixed order, the combinations first and then the envelope; the writer takes the values from it
 * and the reader puts them into the same places. The walk follows the containers of the `Results`
 * at hand, so decoding needs one that already has the right combinations, nodes, design kinds and
 * design rows. What the records do not hold, such as reactions, load factors and soil forces,
 * stays as it was passed in.
 */
#include "beam/analysis/scratch_file.h"

#include "base/record_layout.h"

#include <type_traits>

namespace beam {

namespace {

/// The envelope's design records carry this in place of a combination's number.
constexpr std::int32_t envelopeNumber = 64;

constexpr int itemSize = 4;
// Six items that `placedRecord` puts first, then deflection, pressure, moment and shear: 6 + 4 =
// 10.
constexpr int resultRecordItems = 10;

/// The second item of a design record that has no status.
constexpr std::int32_t noStatus = 1;

/// A node as its records hold it: its code, then its x.
template <typename NodeField>
struct StoredNode {
    // A reference, to a const node when writing. `load`, which assigns to it, is compiled only
    // where it is called, so the writer can use the same type.
    NodeField& node;

    void store(base::RecordWriter& record) const { record.write(nodeCode(node), node.x); }

    bool load(base::RecordReader& record) const {
        // The code is read in a statement of its own because the order in which a call's arguments
        // are evaluated is not fixed, and the code stands before x. The whole node is then
        // replaced.
        const auto code = record.next<std::int32_t>();
        node = Cdicas(code, record.next<float>());
        return true;
    }
};

template <typename NodeField>
StoredNode<NodeField> stored(NodeField& node) {
    return {node};
}

/// A switch stored as an integer: -1 when set, and anything but 0 reads as set.
template <typename Flag>
struct StoredFlag {
    Flag& isSet;

    void store(base::RecordWriter& record) const { record.write(std::int32_t{isSet ? -1 : 0}); }

    bool load(base::RecordReader& record) const {
        isSet = record.next<std::int32_t>() != 0;
        return true;
    }
};

template <typename Flag>
StoredFlag<Flag> storedFlag(Flag& isSet) {
    return {isSet};
}

/// The record of zero items that closes a table.
struct ClosingRecord {
    // Counted in items of four bytes: 10 items make 40 zero bytes. It must agree with the table
    // that it closes, so a field added to a table's rows changes this count too.
    int items;

    std::string zeros() const { return std::string(items * itemSize, '\0'); }
    void store(base::RecordWriter& record) const { record.write(zeros()); }
    bool load(base::RecordReader& record) const { return record.nextText(items * itemSize) == zeros(); }
};

/// A record that belongs to a node's side begins: combination, one item of its own, side, node from 1, node code, x.
void placedRecord(auto& file, const std::int32_t number, auto& second, const NodeSide at, auto& node, auto&... items) {
    file.record(number, second, at.side, std::int32_t{at.node + 1}, stored(node), items...);
}

void closingRecord(auto& file, int items) {
    file.record(ClosingRecord{items});
}

// The layout is written down once, below, for both directions: `file` is a base::LayoutWriter or a LayoutReader.

template <typename Given, typename Wanted>
concept Is = std::is_same_v<std::remove_const_t<Given>, Wanted>;

// Without a design nothing is recorded, not even closing records.
void designRecords(auto&, std::int32_t, Is<std::monostate> auto&) {}

void designRecords(auto& file, const std::int32_t number, Is<DinDesign> auto& design) {
    for (auto& row : design.bending) {
        placedRecord(file, number, noStatus, row.place.at, row.place.node, row.moment, row.topArea, row.bottomArea,
                     row.depthRatio, row.status);
    }
    // 6 leading items and 5 of the row make 11.
    closingRecord(file, 11);
    for (auto& row : design.shear) {
        placedRecord(file, number, noStatus, row.place.at, row.place.node, row.moment, row.shear, row.leverArm);
        // A shear row takes two records. The closing one has the length of the first, 6 + 3 = 9
        // items.
        file.record(row.stirrups, row.minimumStirrups, row.range, row.tau0, row.tau, row.height);
    }
    closingRecord(file, 9);
}

void designRecords(auto& file, const std::int32_t number, Is<GlobalFactorDesign> auto& design) {
    for (auto& row : design.bending) {
        placedRecord(file, number, noStatus, row.place.at, row.place.node, row.moment, row.effectiveDepth,
                     row.concreteStrain, row.steelStrain, row.omega, row.minimumArea, row.bottomArea, row.topArea);
    }
    closingRecord(file, 14);
    for (auto& row : design.shear) {
        placedRecord(file, number, noStatus, row.place.at, row.place.node, row.leverArm, row.shear, row.concreteTau,
                     row.tau0, row.stirrups, row.stirrupsForTauA, row.minimumStirrups);
    }
    closingRecord(file, 13);
}

// Here the second leading item carries the row's status, where the other two designs put
// `noStatus`.
void designRecords(auto& file, const std::int32_t number, Is<PartialFactorDesign> auto& design) {
    for (auto& row : design.bending) {
        placedRecord(file, number, row.status, row.place.at, row.place.node, row.moment, row.topArea, row.bottomArea,
                     row.raisedArea, row.depthRatio, row.leverArm, row.steelStrain, row.limitMoment);
    }
    closingRecord(file, 14);
    for (auto& row : design.shear) {
        placedRecord(file, number, row.status, row.place.at, row.place.node, row.moment, row.shear);
        file.record(row.concreteResistance, row.strutResistance, row.strutAngle, row.stirrups, row.minimumStirrups,
                    row.trussStirrups, row.extraMainSteel);
    }
    // As long as the first of the row's two records: 6 + 2 = 8 items.
    closingRecord(file, 8);
}

void designRecords(auto& file, const std::int32_t number, Is<Design> auto& design) {
    // The alternative that the design already holds picks the layout. Reading does not change it,
    // so the design passed in must be of the kind that was written.
    std::visit([&](auto& passes) { designRecords(file, number, passes); }, design);
}

void combinationRecords(auto& file, auto& combination) {
    auto& course = combination.course;
    file.record(storedFlag(combination.upliftFailed));
    // Both counts are passed as temporaries. The loops below run over the course as it stands, and
    // reading does not resize it.
    file.record(static_cast<std::int32_t>(course.nodes.size()), std::int32_t{course.columnCount});
    for (const NodeSide at : resultSides(course.nodes)) {
        for (int set = 0; set < course.columnCount; ++set) {
            const std::int32_t setNumber = set + 1;
            // The names are references into the course, so reading fills it through them.
            auto& [deflection, pressure, moment, shear] = course.values[at][set];
            placedRecord(file, combination.number, setNumber, at, course.nodes[at.node], deflection, pressure, moment,
                         shear);
        }
    }
    closingRecord(file, resultRecordItems);
    designRecords(file, combination.number, combination.design);
}

/// The extreme value, its x, and the other three values in their order.
void extremeRecord(auto& file, auto& extreme, Quantity quantity) {
    std::vector<Quantity> others(allQuantities.begin(), allQuantities.end());
    // Removes the one quantity that leads the record, which leaves three for the indices 0 to 2.
    std::erase(others, quantity);
    auto& values = extreme.values;
    file.record(values.*quantity, extreme.x, values.*others[0], values.*others[1], values.*others[2]);
}

void envelopeRecords(auto& file, auto& envelope) {
    const auto nodeCount = static_cast<std::int32_t>(envelope.course.nodes.size());
    file.record(nodeCount);
    // Unlike a combination, the envelope records both sides of every node, also a side without
    // results, which holds `emptyRange`. That makes five records a node, four of quantities and
    // one of moments, with no side or node number in them, so their order alone tells what they
    // are.
    for (int node = 0; node < nodeCount; ++node) {
        const NodeSide leftSide{node, Side::Left};
        const NodeSide rightSide{node, Side::Right};
        auto& left = envelope.course.values[leftSide];
        auto& right = envelope.course.values[rightSide];
        for (const Quantity quantity : allQuantities) {
            file.record(left[leastColumn].*quantity, left[greatestColumn].*quantity, right[leastColumn].*quantity,
                        right[greatestColumn].*quantity);
        }
        file.record(envelope.momentAtShear[leftSide], envelope.momentAtShear[rightSide]);
    }
    // Eight records follow, the least and then the greatest of each of the four quantities.
    for (const Quantity quantity : allQuantities) {
        extremeRecord(file, envelope.extremes[quantity].least, quantity);
        extremeRecord(file, envelope.extremes[quantity].greatest, quantity);
    }
    designRecords(file, envelopeNumber, envelope.design);
}

void allRecords(auto& file, auto& results) {
    // The number of combinations is not recorded.
    for (auto& combination : results.combinations)
        combinationRecords(file, combination);
    envelopeRecords(file, results.envelope);
}

}

std::string encodeScratchFile(const Results& results) {
    base::LayoutWriter file;
    allRecords(file, results);
    return file.bytes();
}

// `run` is a copy that gives the shape and receives the values. When the bytes prove damaged
// halfway, the partly filled copy is dropped and the caller gets nothing; other exceptions pass
// through.
std::optional<Results> decodeScratchFile(std::string bytes, Results run) {
    try {
        base::LayoutReader file(std::move(bytes), "Die Zwischenergebnisse sind fehlerhaft.");
        allRecords(file, run);
    } catch (const base::DamagedFile&) {
        return std::nullopt;
    }
    return run;
}

}
