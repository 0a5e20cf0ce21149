#include "beam/analysis/scratch_file.h"

#include "base/records.h"

#include <type_traits>

namespace beam {

namespace {

/// The envelope's design records carry this in place of a combination's number.
constexpr std::int32_t envelopeNumber = 64;

constexpr int itemSize = 4;
constexpr int resultRecordItems = 10;

/// The second item of a design record that has no status.
constexpr std::int32_t noStatus = 1;

// A record that belongs to a node's side begins: combination, one item of its own, side, node from 1, node code, x.

class Encoder {
public:
    void record(const auto&... items) { file_.write(items...); }
    void flag(bool isSet) { record(std::int32_t{isSet ? -1 : 0}); }

    void placedRecord(std::int32_t number, const auto& second, NodeSide at, const Node& node, const auto&... items) {
        record(number, second, at.side, std::int32_t{at.node + 1}, nodeCode(node), node.x, items...);
    }

    void closingRecord(int items) { file_.writeRecord(std::string(items * itemSize, '\0')); }
    const std::string& bytes() const { return file_.bytes(); }

private:
    base::SequentialWriter file_;
};

/// Fills the items that are variables, and demands that the constant ones stand in the file as they are.
class Decoder {
public:
    explicit Decoder(std::string bytes) : file_(std::move(bytes)) {}

    void record(auto&&... items) {
        base::RecordReader record = file_.nextRecord();
        (take(record, std::forward<decltype(items)>(items)), ...);
        require(record.remaining() == 0);
    }

    void flag(bool& isSet) {
        std::int32_t status = 0;
        record(status);
        isSet = status != 0;
    }

    void placedRecord(const std::int32_t number, auto&& second, const NodeSide at, Node& node, auto&... items) {
        std::int32_t code = 0;
        float x = 0;
        record(number, second, at.side, std::int32_t{at.node + 1}, code, x, items...);
        node = Cdicas(code, x);
    }

    void closingRecord(int items) {
        require(file_.nextRecord().nextText(items * itemSize) == std::string(items * itemSize, '\0'));
    }

private:
    static void require(bool sound) {
        if (!sound)
            throw base::DamagedFile("Die Zwischenergebnisse sind fehlerhaft.");
    }

    template <typename Item>
    static void take(base::RecordReader& record, Item&& item) {
        if constexpr (std::is_lvalue_reference_v<Item> && !std::is_const_v<std::remove_reference_t<Item>>)
            record.read(item);
        else
            require(record.next<std::remove_cvref_t<Item>>() == item);
    }

    base::SequentialReader file_;
};

// The layout is written down once, below, for both directions: `file` is an Encoder or a Decoder.

template <typename Given, typename Wanted>
concept Is = std::is_same_v<std::remove_const_t<Given>, Wanted>;

void designRecords(auto&, std::int32_t, Is<std::monostate> auto&) {}

void designRecords(auto& file, const std::int32_t number, Is<DinDesign> auto& design) {
    for (auto& row : design.bending) {
        file.placedRecord(number, noStatus, row.place.at, row.place.node, row.moment, row.topArea, row.bottomArea,
                          row.depthRatio, row.status);
    }
    file.closingRecord(11);
    for (auto& row : design.shear) {
        file.placedRecord(number, noStatus, row.place.at, row.place.node, row.moment, row.shear, row.leverArm);
        file.record(row.stirrups, row.minimumStirrups, row.range, row.tau0, row.tau, row.height);
    }
    file.closingRecord(9);
}

void designRecords(auto& file, const std::int32_t number, Is<GlobalFactorDesign> auto& design) {
    for (auto& row : design.bending) {
        file.placedRecord(number, noStatus, row.place.at, row.place.node, row.moment, row.effectiveDepth,
                          row.concreteStrain, row.steelStrain, row.omega, row.minimumArea, row.bottomArea, row.topArea);
    }
    file.closingRecord(14);
    for (auto& row : design.shear) {
        file.placedRecord(number, noStatus, row.place.at, row.place.node, row.leverArm, row.shear, row.concreteTau,
                          row.tau0, row.stirrups, row.stirrupsForTauA, row.minimumStirrups);
    }
    file.closingRecord(13);
}

void designRecords(auto& file, const std::int32_t number, Is<PartialFactorDesign> auto& design) {
    for (auto& row : design.bending) {
        file.placedRecord(number, row.status, row.place.at, row.place.node, row.moment, row.topArea, row.bottomArea,
                          row.raisedArea, row.depthRatio, row.leverArm, row.steelStrain, row.limitMoment);
    }
    file.closingRecord(14);
    for (auto& row : design.shear) {
        file.placedRecord(number, row.status, row.place.at, row.place.node, row.moment, row.shear);
        file.record(row.concreteResistance, row.strutResistance, row.strutAngle, row.stirrups, row.minimumStirrups,
                    row.trussStirrups, row.extraMainSteel);
    }
    file.closingRecord(8);
}

void designRecords(auto& file, const std::int32_t number, Is<Design> auto& design) {
    std::visit([&](auto& passes) { designRecords(file, number, passes); }, design);
}

void combinationRecords(auto& file, auto& combination) {
    auto& course = combination.course;
    file.flag(combination.upliftFailed);
    file.record(static_cast<std::int32_t>(course.nodes.size()), std::int32_t{course.columnCount});
    for (const NodeSide at : resultSides(course.nodes)) {
        for (int set = 0; set < course.columnCount; ++set) {
            const std::int32_t setNumber = set + 1;
            auto& [deflection, pressure, moment, shear] = course.values[at][set];
            file.placedRecord(combination.number, setNumber, at, course.nodes[at.node], deflection, pressure, moment,
                              shear);
        }
    }
    file.closingRecord(resultRecordItems);
    designRecords(file, combination.number, combination.design);
}

/// The extreme value, its x, and the other three values in their order.
void extremeRecord(auto& file, auto& extreme, Quantity quantity) {
    std::vector<Quantity> others(allQuantities.begin(), allQuantities.end());
    std::erase(others, quantity);
    auto& values = extreme.values;
    file.record(values.*quantity, extreme.x, values.*others[0], values.*others[1], values.*others[2]);
}

void envelopeRecords(auto& file, auto& envelope) {
    const auto nodeCount = static_cast<std::int32_t>(envelope.course.nodes.size());
    file.record(nodeCount);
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
    for (const Quantity quantity : allQuantities) {
        extremeRecord(file, envelope.extremes[quantity].least, quantity);
        extremeRecord(file, envelope.extremes[quantity].greatest, quantity);
    }
    designRecords(file, envelopeNumber, envelope.design);
}

void allRecords(auto& file, auto& results) {
    for (auto& combination : results.combinations)
        combinationRecords(file, combination);
    envelopeRecords(file, results.envelope);
}

}

std::string encodeScratchFile(const Results& results) {
    Encoder file;
    allRecords(file, results);
    return file.bytes();
}

std::optional<Results> decodeScratchFile(std::string bytes, Results run) {
    try {
        Decoder file(std::move(bytes));
        allRecords(file, run);
    } catch (const base::DamagedFile&) {
        return std::nullopt;
    }
    return run;
}

}
