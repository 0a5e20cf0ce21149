/*
 * Finds the steel that covers the whole envelope, side by side of its design sections. Reexbe
 * marks the extremes and then builds an EnvelopeDesigner, whose list of sites fixes the order of
 * the records. Bending is designed for the envelope's least and greatest moments. Shear takes one
 * of two paths: by DIN 1045 the combinations' own rows are levelled and compared, while the other
 * codes design anew for the largest shear force.
 */
#include "beam/design/envelope_design.h"

#include "beam/design/combination_design.h"
#include "beam/design/din_code.h"
#include "beam/design/global_factor_code.h"
#include "beam/design/partial_factor_code.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace beam {

namespace {

/// The stirrups of a row's own range; those of range 3 in and beside a failed row.
float governingStirrups(const DinShear& row) {
    // Range One reads entry 0, and a failed row (range 4 or higher) is cut to Three and reads
    // entry 2. The row must be designed, as None would give the index -1.
    return row.stirrups[static_cast<int>(std::min(row.range, ShearRange::Three)) - 1];
}

/// Orders the rows of one side: a failure is worse than the neighbourhood of one, and that is worse than any stirrups.
std::tuple<int, ShearRange, float> severityOf(const DinShear& row) {
    // The range is left out for sound rows, so that only their stirrups are compared.
    if (row.range <= ShearRange::Three)
        return {0, ShearRange::None, governingStirrups(row)};
    // The first number has to decide, because the enumerators for neighbours of a failure rank
    // above those for the failure itself.
    const bool hasFailed = row.range <= ShearRange::AboveTau03;
    return {hasFailed ? 2 : 1, row.range, row.tau0};
}

// Keeps references to its arguments, so they must outlive it.
class EnvelopeDesigner {
public:
    EnvelopeDesigner(const Model& model, const Course& envelope, const SideTable<float>& momentAtShear,
                     const Progress& progress)
        : model_(model), envelope_(envelope), momentAtShear_(momentAtShear), progress_(progress) {
        for (const NodeSide at : resultSides(envelope.nodes)) {
            if (envelope.nodes[at.node].isDesignSection())
                sites_.emplace_back(model, envelope.nodes, at);
        }
    }

    DinDesign byDin(std::span<const Design* const> combinations) const {
        DinDesign design;
        forEachMoment([&](const Site& site, float moment) { design.bending.push_back(Dinbie(site, moment).record); });

        for (const Design* combination : combinations) {
            // `std::get` throws if the combination was designed by another code.
            const std::vector<DinShear> rows = levelledRows(std::get<DinDesign>(*combination));
            if (design.shear.empty())
                design.shear = rows;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                // Rows are matched by index, which works because each combination yields them for
                // the same sites. On a tie the later combination wins.
                if (severityOf(rows[i]) >= severityOf(design.shear[i]))
                    design.shear[i] = rows[i];
            }
        }
        // Has to wait until the last combination is compared, as any of them may still replace a
        // row.
        for (DinShear& row : design.shear)
            row.stirrups.fill(governingStirrups(row));
        return design;
    }

    GlobalFactorDesign byGlobalFactor() const {
        GlobalFactorDesign design;
        forEachMoment([&](const Site& site, float moment) { design.bending.push_back(Oenbie(site, moment).record); });
        for (const Site& site : sites_) {
            // The lever arm comes from a second bending design, for the moment that accompanies
            // this shear force; the bending records above belong to other moments.
            const Forces forces = largestShearAt(site.place.at);
            design.shear.push_back(Oensch(site, forces.shear, Oenbie(site, forces.moment).leverArm));
        }
        return design;
    }

    PartialFactorDesign byPartialFactors() const {
        PartialFactorDesign design;
        forEachMoment([&](const Site& site, float moment) { design.bending.push_back(O47BIE(site, moment)); });
        for (const Site& site : sites_)
            design.shear.push_back(O47SCH(site, largestShearAt(site.place.at)));
        return design;
    }

private:
    /// Hands over the worst moment for each face that is ever stretched.
    void forEachMoment(auto designFor) const {
        for (const Site& site : sites_) {
            progress_(Counter::EnvelopeDesignNode, site.place.at.node + 1);
            const auto& [least, greatest] = envelope_.values[site.place.at];
            // Moments of -80 and 50 give two designs, -80 and -20 only the one for -80. Since zero
            // passes the second test, a side without any moment still gets a record.
            if (least.moment < 0)
                designFor(site, least.moment);
            if (greatest.moment >= 0)
                designFor(site, greatest.moment);
        }
    }

    Forces largestShearAt(NodeSide at) const {
        const auto& [least, greatest] = envelope_.values[at];
        // For -90 and 60 the least column is taken, and the force keeps its sign. The moment must
        // come from the same column to belong to it.
        const int column = std::abs(greatest.shear) > std::abs(least.shear) ? greatestColumn : leastColumn;
        return {momentAtShear_[at][column], envelope_.values[at][column].shear};
    }

    /// A combination's row for each of the envelope's sites, designed now where it had no design section there.
    std::vector<DinShear> levelledRows(const DinDesign& combination) const {
        std::vector<DinShear> rows;
        for (const DinShear& row : combination.shear) {
            if (!envelope_.nodes[row.place.at.node].isDesignSection())
                continue;
            // The number of rows gathered so far is the index of the site, so the combination's
            // rows must run in the order of `sites_`.
            const Site& site = sites_[rows.size()];
            rows.push_back(row.isDesigned() ? row
                                            : Dinsch(site, {row.moment, row.shear}, Dinbie(site, row.moment).leverArm));
            // The combination's node may be of another kind than the envelope's, whose extremes
            // are marked separately.
            rows.back().place = site.place;
        }
        // Levelling comes after the gathering, so that newly designed rows count in their zones.
        // It changes copies; the combination's design stays as it was.
        Mxschb(model_, rows);
        return rows;
    }

    const Model& model_;
    const Course& envelope_;
    const SideTable<float>& momentAtShear_;
    const Progress& progress_;
    std::vector<Site> sites_;
};

}

Design Reexbe(const Model& model, Course& envelope, const SideTable<float>& momentAtShear,
              std::span<const Design* const> combinations, const Progress& progress) {
    if (!isEnvelopeDesigned(model))
        return {};

    // Must come before the designer is built, since its constructor picks the sites by these
    // marks.
    Maxsch(envelope);
    const EnvelopeDesigner designer(model, envelope, momentAtShear, progress);
    if (model.designCode == DesignCode::Din1045)
        return designer.byDin(combinations);
    if (model.designCode == DesignCode::GlobalFactor)
        return designer.byGlobalFactor();
    return designer.byPartialFactors();
}

}
