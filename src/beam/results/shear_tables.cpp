/*
 * Turns the shear records of three design codes into printed tables. Each public function hands
 * its records to a `ShearRows` made for that one table: `changing` lists the sections that differ
 * from the one before, `governing` thins the DIN envelope to one side of a node where it can. The
 * chosen records pass through the `rowOf` overload for their type, which writes fixed columns.
 * Signs in a row also enter their footnotes in the shared `table_`, so rows and footnotes come
 * from the same pass.
 */
#include "beam/results/shear_tables.h"

#include "base/format.h"
#include "base/numbers.h"
#include "beam/design/din_code.h"
#include "beam/listing/chapters.h"
#include "beam/results/report.h"

#include <algorithm>
#include <cmath>

namespace beam {
namespace {

using family::ShearStatus;

// A row is left out when it lies this close to the one above and its shear force differs no more than this.
constexpr float samePlace = 0.01f;      ///< m
// The step for DIN combinations and for the envelopes of the other two codes, whose single
// combinations use the fine one.
constexpr float coarseShearStep = 0.5f; ///< kN
constexpr float fineShearStep = 0.002f;

/// Fills a shear table from the records of one code.
class ShearRows {
public:
    ShearRows(const Model& model, std::span<const Node> nodes, forms::TextRange head)
        : model_(model), nodes_(nodes), table_{head} {}

    /// The design sections among the records, as far as they differ from the one before.
    template <typename Record>
    DesignTable changing(const std::vector<Record>& records, float shearStep) {
        const Record* previous = nullptr;
        for (const Record& record : records) {
            if (!record.place.node.isDesignSection())
                continue;
            // The first design section has no predecessor and is listed unconditionally; testing
            // that first also keeps the null pointer from being read. `Quspru` can force a row
            // where neither place nor force has changed.
            if (!previous || record.place.node.x - previous->place.node.x > samePlace ||
                std::abs(record.shear - previous->shear) > shearStep || Quspru(model_, nodes_, record.place.at))
                table_.rows.emplace_back(rowOf(record));
            // Moves on past omitted records too, so each is measured against its neighbour, not
            // against the last row. With the coarse step, 10.0, 10.4 and 10.8 kN at one place give
            // only the first row, unless `Quspru` holds.
            previous = &record;
        }
        return table_;
    }

    /// Of the two sides of a node the one with the larger shear force, unless there is a reason for them to differ.
    DesignTable governing(const std::vector<DinShear>& records) {
        // Pointers into `records`, which must stay unchanged until the rows are made below.
        std::vector<const DinShear*> kept;
        for (const DinShear& record : records) {
            // At one x, -80 and then 75 kN keep the first record; 80 and then -80 keep the second,
            // as an equal force replaces it.
            if (kept.empty() || kept.back()->place.node.x != record.place.node.x || sidesCanDiffer(record.place))
                kept.push_back(&record);
            else if (std::abs(record.shear) >= std::abs(kept.back()->shear))
                kept.back() = &record;
        }
        for (const DinShear* record : kept)
            table_.rows.emplace_back(rowOf(*record, true));
        table_.dropRepeatedRows();
        return table_;
    }

private:
    const Part& partAt(NodeSide at) const { return model_.part(partNumberAt(nodes_, at)); }

    // Tells whether shear force or section may jump at this node, so that both sides must be
    // listed. The left side is looked up from the node of the right one.
    bool sidesCanDiffer(const Place& right) const {
        constexpr float nodeTolerance = 0.001f;
        const auto isHere = [&](float x) { return std::abs(x - right.node.x) <= nodeTolerance; };
        const auto isForceHere = [&](const Load& load) { return load.kind == LoadKind::Force && isHere(load.x); };
        const auto carriesHere = [&](const Support& support) {
            // Without a vertical spring such a support takes no vertical force, so the shear force
            // does not jump there.
            const bool isOnlySpring = support.type == SupportType::Guided || support.type == SupportType::Springs;
            return isHere(support.x) && (!isOnlySpring || support.verticalSpring != 0);
        };
        return std::ranges::any_of(model_.loads, isForceHere) ||
               (model_.usesSupports() && std::ranges::any_of(model_.supports, carriesHere)) ||
               Quspru(model_, nodes_, right.at) || partAt(right.at).isHaunched() ||
               partAt({right.at.node, Side::Left}).isHaunched();
    }

    // Sets sign and footnote together, so that a sign written here has its explanation among the
    // table's footnotes.
    void mark(Line& row, int column, std::string_view sign, Footnote footnote) {
        row.put(column, sign);
        table_.footnotes.insert(footnote);
    }

    // Column 19 is the gap between the shear force, which ends in 18, and the next value.
    void markHaunch(Line& row, NodeSide at) {
        if (partAt(at).isHaunched())
            mark(row, 19, "M", Footnote::Haunch);
    }

    Line rowOf(const DinShear& record, bool showsZeroLeverArm = false) {
        Line row = rowAt(record.place.node.x).put(9, record.shear, 10, 2).put(20, record.moment, 10, 2);
        markHaunch(row, record.place.at);
        // A negative lever arm is not printed, and zero only where the caller asks for it, as
        // `governing` does.
        if (record.leverArm > 0 || (showsZeroLeverArm && record.leverArm == 0))
            row.put(31, record.leverArm, 6, 3);
        // The text takes the place of stress and stirrups; place, forces and lever arm stay in the
        // row.
        if (record.range == ShearRange::Three && record.stirrups.back() == DinShear::impossible)
            return row.put(38, text::shearDesignImpossible);

        row.put(40, meganewtons(record.tau0), 6, 2);
        // Beyond the ranges a text replaces the stirrups. A range that matches no branch leaves
        // the row ending with tau0.
        if (record.range == ShearRange::AboveTau02)
            mark(row, 54, "Tau-0>Tau-02", Footnote::ShearBeyondRange);
        else if (record.range == ShearRange::AboveTau03)
            mark(row, 54, "Tau-0>Tau-03", Footnote::ShearBeyondRange);
        else if (record.range >= ShearRange::One && record.range <= ShearRange::Three)
            putStirrups(row, record);
        return row;
    }

    // The range must be One to Three, which `rowOf` checks, since it is used as an index into both
    // arrays.
    void putStirrups(Line& row, const DinShear& record) {
        constexpr float rangeOneShare = 0.4f;
        // The stress to design for, by range: a tau0 listed as 0.50 gives 0.20 in range one and
        // 0.50 in range three, while range two takes the separate `tau`.
        const std::array designStresses{rangeOneShare * record.tau0, record.tau, record.tau0};
        const int range = static_cast<int>(record.range);
        row.put(38, base::formatInteger(range, 1)).put(47, meganewtons(designStresses[range - 1]), 6, 2);
        row.put(61, record.stirrups[range - 1] * squareCentimetresPerSquareMetre, 6, 2);

        // A negative minimum is not an amount and is not printed. The signs below use the same
        // field, columns 54 to 59, side by side so that both fit in one row.
        if (record.minimumStirrups >= 0)
            row.put(54, record.minimumStirrups * squareCentimetresPerSquareMetre, 6, 2);
        if (record.minimumStirrups <= DinShear::slabWithContinuousBars)
            mark(row, 56, "1)", Footnote::ContinuousBars);
        if (record.minimumStirrups < 0 && partAt(record.place.at).shape == SectionShape::Rectangle)
            mark(row, 58, "2)", Footnote::WideRectangle);
    }

    // Static, because these rows carry neither signs nor footnotes. The stress is also listed as a
    // ratio: 0.6 against a `concreteTau` of 0.8 gives 0.75.
    static Line rowOf(const GlobalFactorShear& record) {
        Line row = rowAt(record.place.node.x).put(9, record.shear, 10, 2).put(20, record.leverArm, 6, 3);
        row.put(28, record.tau0, 6, 3).put(35, record.tau0 / record.concreteTau, 5, 2);
        return row.put(42, record.stirrupsForTauA, 6, 2)
            .put(51, record.minimumStirrups, 6, 2)
            .put(61, record.stirrups, 6, 2);
    }

    Line rowOf(const PartialFactorShear& record) {
        constexpr int failureColumn = 21;
        Line row = rowAt(record.place.node.x).put(9, record.shear, 10, 2);
        // A failed design ends the row with its reason after the shear force. Returning before
        // `markHaunch` keeps the footnote from being entered for a row without the sign.
        switch (record.status) {
        case ShearStatus::Overstressed: return row.put(failureColumn, text::strutOverstressed);
        case ShearStatus::InvalidSection: return row.put(failureColumn, text::shearSectionInvalid);
        case ShearStatus::InvalidStrut: return row.put(failureColumn, text::strutAngleInvalid);
        case ShearStatus::InvalidStirrups: return row.put(failureColumn, text::stirrupAngleInvalid);
        case ShearStatus::Designed: break;
        }
        markHaunch(row, record.place.at);
        row.put(20, record.concreteResistance, 10, 2).put(31, record.strutResistance, 10, 2);
        row.put(42, base::degrees(record.strutAngle), 4, 1).put(47, record.stirrups, 6, 2);
        return row.put(54, record.minimumStirrups, 6, 2).put(61, record.extraMainSteel, 6, 2);
    }

    // Model and nodes are not owned; the functions below use the object within one expression, so
    // both outlive it.
    const Model& model_;
    std::span<const Node> nodes_;
    DesignTable table_;
};

}

DesignTable shearTable(const Model& model, std::span<const Node> nodes, const DinDesign& design) {
    // A copy, as the design is const. Undesigned records go first, so that `Mxschb` and the
    // comparison of neighbours see only designed ones.
    std::vector<DinShear> levelled = design.shear;
    std::erase_if(levelled, [](const DinShear& record) { return !record.isDesigned(); });
    Mxschb(model, levelled);
    return ShearRows(model, nodes, text::dinShearHead).changing(levelled, coarseShearStep);
}

DesignTable shearTable(const Model& model, std::span<const Node> nodes, const GlobalFactorDesign& design) {
    return ShearRows(model, nodes, text::globalShearHead).changing(design.shear, fineShearStep);
}

DesignTable shearTable(const Model& model, std::span<const Node> nodes, const PartialFactorDesign& design) {
    return ShearRows(model, nodes, text::partialShearHead).changing(design.shear, fineShearStep);
}

// Unlike the table of a combination, this one takes the records unfiltered and without `Mxschb`.
DesignTable envelopeShearTable(const Model& model, std::span<const Node> nodes, const DinDesign& design) {
    return ShearRows(model, nodes, text::dinShearHead).governing(design.shear);
}

// With the coarse step, two sides 0.3 kN apart normally share a row; the fine step of a
// combination lists both.
DesignTable envelopeShearTable(const Model& model, std::span<const Node> nodes, const GlobalFactorDesign& design) {
    return ShearRows(model, nodes, text::globalShearHead).changing(design.shear, coarseShearStep);
}

DesignTable envelopeShearTable(const Model& model, std::span<const Node> nodes, const PartialFactorDesign& design) {
    return ShearRows(model, nodes, text::partialShearHead).changing(design.shear, coarseShearStep);
}

}
