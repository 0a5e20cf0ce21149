/*
 * Turns the records of the bending design into the rows of the printed tables, for single
 * combinations and for the envelope. `forEachListed` first drops records that repeat a moment. The
 * rest either get a detailed row each, or are brought to a common form by `steelOf` and merged, so
 * that one row holds a hogging and a sagging moment. This relies on records running along the beam
 * with those of one place next to each other. Footnotes are collected while the rows are filled.
 */
#include "beam/results/bending_tables.h"

#include "beam/design/site.h"
#include "beam/results/report.h"

#include <cmath>
#include <optional>

namespace beam {
namespace {

using family::BendingStatus;

/// Moments at one x that lie closer together than this are the same, kNm.
template <typename Record>
constexpr float sameMoment = std::is_same_v<Record, DinBending> ? 0.02f : 0.002f;

/// Calls `list(record, opensSection)` for every record that tells something new. `opensSection` is set for the first
/// record at an x, and for the first behind a change of the cross-section.
template <typename Record>
void forEachListed(const Model& model, std::span<const Node> nodes, const std::vector<Record>& records, auto list) {
    const Record* previous = nullptr;
    for (const Record& record : records) {
        const Place& place = record.place;
        // The null test has to come first, as the other conditions read `previous`. The
        // cross-section is compared only when the side or node changes without a change of x.
        const bool opensSection = !previous || previous->place.node.x != place.node.x ||
                                  (previous->place.at != place.at && Quspru(model, nodes, place.at));
        if (!opensSection && std::abs(record.moment - previous->moment) < sameMoment<Record>)
            continue;
        list(record, opensSection);
        // Only a listed record becomes the reference, so small steps add up. With a tolerance of
        // 0.002, moments 10, 10.001 and 10.003 list the first and the third: the third is compared
        // with 10, not with 10.001.
        previous = &record;
    }
}

/// The steel for one moment, in cm2.
struct Steel {
    float moment;
    float top;
    float bottom;
    bool overReinforced = false;
    std::optional<forms::TextNumber> failure; ///< why the section is not designed; then it has no steel
};

std::optional<forms::TextNumber> failureOf(BendingStatus status) {
    switch (status) {
    case BendingStatus::InvalidSection: return text::bendingSectionInvalid;
    case BendingStatus::InvalidMaterial: return text::bendingMaterialInvalid;
    case BendingStatus::NoCompressionSteel: return text::compressionSteelImpossible;
    case BendingStatus::TooMuchSteel: return text::tooMuchSteel;
    // Being over-reinforced is no failure: the steel is known and gets listed.
    case BendingStatus::OverReinforced:
    case BendingStatus::Designed: break;
    }
    return std::nullopt;
}

Steel steelOf(const DinBending& record) {
    // These records hold square metres, those of the other two methods square centimetres already.
    // 0.00125 m2 is listed as 12.5 cm2.
    return {record.moment, record.topArea * squareCentimetresPerSquareMetre,
            record.bottomArea * squareCentimetresPerSquareMetre, record.status == BendingStatus::OverReinforced};
}

Steel steelOf(const GlobalFactorBending& record) {
    return {record.moment, record.topArea, record.bottomArea};
}

Steel steelOf(const PartialFactorBending& record) {
    // The areas are set to zero here, so that nothing left in a failed record can reach a table.
    if (const auto failure = failureOf(record.status))
        return {.moment = record.moment, .top = 0, .bottom = 0, .failure = failure};
    return {record.moment, record.topArea, record.bottomArea};
}

/// The steel at the top or the bottom of a section.
struct Face {
    float area = 0;
    bool compressed = false; ///< `area` is compression steel
    bool stretched = false;  ///< some moment needs tension steel here
    bool overReinforced = false;

    void require(float needed, bool inCompression) {
        // Keeps the greatest demand and what kind it was. Tension 4 followed by compression 6
        // leaves 6, marked as compression; on a tie the earlier kind stays. Zero or less changes
        // nothing, since the area starts at 0.
        if (needed <= area)
            return;
        area = needed;
        compressed = inCompression;
    }
};

/// A row with one column for a hogging and one for a sagging moment.
struct TwoMomentRow {
    float x = 0;
    std::optional<float> hogging; ///< or a moment that is listed as zero
    std::optional<float> sagging;
    Face top;
    Face bottom;
    float lastMoment = 0;
    std::optional<forms::TextNumber> failure; ///< of a moment that could not be designed here

    bool hasRoomFor(float moment) const {
        // A zero moment put in this column does not count as hogging, so a real hogging moment may
        // still replace it.
        const bool hogs = hogging && isHogging(*hogging);
        // A row takes another moment only after a change of sign, and only if the column for it is
        // free. After -20 there is room for 15, but a following -18 opens a new row, as would -25
        // directly after -20. Zero counts as not negative.
        const bool changesSign = (moment < 0) != (lastMoment < 0);
        return changesSign && !(hogs && (sagging || isHogging(moment))) && !(sagging && isSagging(moment));
    }

    void add(const Steel& steel) {
        // Set for a failed or zero moment too, because `hasRoomFor` compares the next sign with
        // it.
        lastMoment = steel.moment;
        if (steel.failure)
            failure = steel.failure;
        if (isSagging(steel.moment)) {
            sagging = steel.moment;
            reinforce(bottom, steel.bottom, top, steel.top, steel.overReinforced);
        } else if (isHogging(steel.moment)) {
            hogging = steel.moment;
            reinforce(top, steel.top, bottom, steel.bottom, steel.overReinforced);
        } else if (!hogging) {
            // A moment that is neither hogging nor sagging is shown only if the column is still
            // empty, and adds no steel.
            hogging = steel.moment;
        }
    }

    Line moments() const {
        Line row = rowAt(x);
        if (hogging)
            row.put(9, *hogging, 10, 2);
        if (sagging)
            row.put(20, *sagging, 10, 2);
        return row;
    }

private:
    static void reinforce(Face& stretched, float tension, Face& opposite, float compression, bool overReinforced) {
        // Without tension steel the moment asks nothing of either face, so a compression area is
        // not taken over alone.
        if (tension <= 0)
            return;
        stretched.require(tension, false);
        stretched.stretched = true;
        stretched.overReinforced = overReinforced;
        opposite.require(compression, true);
    }
};

template <typename Record>
std::vector<TwoMomentRow> twoMomentRows(const Model& model, std::span<const Node> nodes,
                                        const std::vector<Record>& records) {
    std::vector<TwoMomentRow> rows;
    forEachListed(model, nodes, records, [&](const Record& record, bool opensSection) {
        // The first record always opens a section, so `rows.back()` is not reached while there are
        // no rows.
        if (opensSection || !rows.back().hasRoomFor(record.moment))
            rows.push_back({.x = record.place.node.x});
        rows.back().add(steelOf(record));
    });
    return rows;
}

void putArea(Line& row, int column, float area) {
    // An area of zero leaves its column blank instead of printing 0.00.
    if (area > 0)
        row.put(column, area, 6, 2);
}

/// The area, its mark as compression steel, and a blank for the bars that the engineer chooses.
void putDinFace(DesignTable& table, Line& row, int column, const Face& face) {
    putArea(row, column, face.area);
    if (face.compressed) {
        row.put(column + 6, "D");
        table.footnotes.insert(Footnote::CompressionSteel);
    }
    // A face with compression steel only gets its area and the mark, but no blank for bars.
    if (!face.stretched)
        return;
    // Both texts are 8 characters long. For the top face they start at column 38 and end at 45,
    // clear of the bottom face at 48.
    row.put(column + 7, face.overReinforced ? "> 9% Ab " : "________");
    if (face.overReinforced)
        table.footnotes.insert(Footnote::OverReinforced);
}

DesignTable dinTable(forms::TextRange head, const std::vector<TwoMomentRow>& rows) {
    DesignTable table{head};
    for (const TwoMomentRow& row : rows) {
        Line line = row.moments();
        putDinFace(table, line, 31, row.top);
        putDinFace(table, line, 48, row.bottom);
        table.rows.emplace_back(line);
    }
    return table;
}

DesignTable plainEnvelopeTable(const std::vector<TwoMomentRow>& rows) {
    DesignTable table{text::envelopeBendingHead};
    for (const TwoMomentRow& row : rows) {
        Line line = row.moments();
        // One failed moment is enough: the areas of the other moment in the same row are left out
        // too.
        if (row.failure) {
            // A section that could not be designed has no steel to list, only the reason, as in each combination.
            table.rows.emplace_back(line.put(36, *row.failure));
            continue;
        }
        putArea(line, 36, row.top.area);
        putArea(line, 48, row.bottom.area);
        table.rows.emplace_back(line);
    }
    // Has to wait until the rows are complete, since it compares what they finally show.
    table.dropRepeatedRows();
    return table;
}

Line detailedRow(const GlobalFactorBending& record) {
    Line row = rowAt(record.place.node.x).put(9, record.moment, 10, 2).put(20, record.effectiveDepth, 7, 3);
    row.put(28, record.concreteStrain, 6, 2).put(35, record.steelStrain, 6, 2);
    row.put(42, record.omega * 100, 4, 2).put(47, record.minimumArea, 6, 2);
    // The bottom steel comes before the top steel here, the reverse of the tables with two
    // moments.
    putArea(row, 54, record.bottomArea);
    putArea(row, 61, record.topArea);
    return row;
}

Line detailedRow(const PartialFactorBending& record) {
    // Beyond these bounds the design library says that it has no value.
    constexpr float noLeverArmOrStrain = -99;
    constexpr float noDepthRatio = 999;
    constexpr float noLimitMoment = 99900;

    Line row = rowAt(record.place.node.x).put(9, record.moment, 10, 2);
    // The moment is still listed, and the reason begins where the lever arm would stand.
    if (const auto failure = failureOf(record.status))
        return row.put(20, *failure);
    // Each value is tested by itself, so one without a value blanks only its own column. A lever
    // arm of exactly -99 is left out; 0.45 is printed.
    if (record.leverArm > noLeverArmOrStrain)
        row.put(20, record.leverArm, 7, 3);
    if (record.depthRatio < noDepthRatio)
        row.put(28, record.depthRatio, 6, 3);
    if (record.steelStrain > noLeverArmOrStrain)
        row.put(35, record.steelStrain, 6, 3);
    if (record.limitMoment < noLimitMoment)
        row.put(43, record.limitMoment, 10, 2);
    putArea(row, 54, record.bottomArea);
    putArea(row, 61, record.topArea);
    return row;
}

template <typename Record>
DesignTable detailedTable(forms::TextRange head, const Model& model, std::span<const Node> nodes,
                          const std::vector<Record>& records) {
    DesignTable table{head};
    // Whether a section opens is ignored, because every record gets a row with its own x.
    forEachListed(model, nodes, records,
                  [&](const Record& record, bool) { table.rows.emplace_back(detailedRow(record)); });
    return table;
}

}

DesignTable bendingTable(const Model& model, std::span<const Node> nodes, const DinDesign& design) {
    // This design uses merged rows even for a single combination, where the other two list each
    // moment in detail.
    return dinTable(text::dinBendingHead, twoMomentRows(model, nodes, design.bending));
}

DesignTable bendingTable(const Model& model, std::span<const Node> nodes, const GlobalFactorDesign& design) {
    return detailedTable(text::globalBendingHead, model, nodes, design.bending);
}

DesignTable bendingTable(const Model& model, std::span<const Node> nodes, const PartialFactorDesign& design) {
    return detailedTable(text::partialBendingHead, model, nodes, design.bending);
}

DesignTable envelopeBendingTable(const Model& model, std::span<const Node> nodes, const DinDesign& design) {
    DesignTable table = dinTable(text::dinEnvelopeBendingHead, twoMomentRows(model, nodes, design.bending));
    // Only the envelope drops repeated rows; the table of a combination keeps them.
    table.dropRepeatedRows();
    return table;
}

DesignTable envelopeBendingTable(const Model& model, std::span<const Node> nodes, const GlobalFactorDesign& design) {
    return plainEnvelopeTable(twoMomentRows(model, nodes, design.bending));
}

DesignTable envelopeBendingTable(const Model& model, std::span<const Node> nodes, const PartialFactorDesign& design) {
    // The failure reasons that `steelOf` passes on for this design appear in the rows in place of
    // the areas.
    return plainEnvelopeTable(twoMomentRows(model, nodes, design.bending));
}

}
