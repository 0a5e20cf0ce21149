/*
 * Turns the internal forces of one combination into bending and shear records for the chosen
 * design code. Rebeme first has the design sections marked and entered in the list, then walks the
 * result sides of the nodes. At each side the governing forces of the bedding sets are reduced to
 * one demand, and the overload of designSide for the code's record type appends the results.
 */
#include "beam/design/combination_design.h"

#include "beam/design/din_code.h"
#include "beam/design/global_factor_code.h"
#include "beam/design/partial_factor_code.h"

#include <cmath>

namespace beam {

namespace {

/// What governs at one side of a node.
struct Demand {
    float moment;
    Forces forShear;
};

// Compares magnitudes but keeps signs, and a tie goes to the first column. With moments -80 and 60
// and shear forces 20 and 35, bending gets -80, while shear gets the pair 60 and 35 from the
// second column, so that its moment and shear force belong to one solution.
Demand demandAt(const Course& course, NodeSide at) {
    const Values& first = course.values[at][0];
    const Values& last = course.values[at][course.columnCount - 1];
    const auto larger = [&](Quantity quantity) {
        return std::abs(last.*quantity) > std::abs(first.*quantity) ? last : first;
    };
    const Values sheared = larger(&Values::shear);
    return {larger(&Values::moment).moment, {sheared.moment, sheared.shear}};
}

/// The forces of the plain nodes are recorded too: the envelope may come to design them.
void designSide(DinDesign& design, const Site& site, Demand demand) {
    // Stays 0 at a plain node, where no bending design yields a lever arm.
    float leverArm = 0;
    if (site.place.node.isDesignSection()) {
        const auto bending = Dinbie(site, demand.moment);
        design.bending.push_back(bending.record);
        leverArm = bending.leverArm;
    }
    design.shear.push_back(Dinsch(site, Qabmin(site, demand.forShear, leverArm), leverArm));
}

// Both records are skipped at plain nodes, so bending and shear entries pair up by index here,
// unlike in the other two overloads.
void designSide(GlobalFactorDesign& design, const Site& site, Demand demand) {
    if (!site.place.node.isDesignSection())
        return;
    const auto bending = Oenbie(site, demand.moment);
    design.bending.push_back(bending.record);
    design.shear.push_back(Oensch(site, demand.forShear.shear, bending.leverArm));
}

void designSide(PartialFactorDesign& design, const Site& site, Demand demand) {
    if (site.place.node.isDesignSection())
        design.bending.push_back(O47BIE(site, demand.moment));
    design.shear.push_back(O47SCH(site, demand.forShear));
}

template <typename Passes>
Passes designAllSides(const Model& model, const Course& course, const Progress& progress) {
    Passes design;
    for (const NodeSide at : resultSides(course.nodes)) {
        // Counts a node once, though both its sides may be designed.
        if (at.side == Side::Left)
            progress(Counter::DesignNode, at.node + 1);
        designSide(design, Site(model, course.nodes, at), demandAt(course, at));
    }
    return design;
}

}

bool isEnvelopeDesigned(const Model& model) {
    return model.designCode != DesignCode::None &&
           (model.output.isOn(Output::BendingDesign) || model.output.isOn(Output::ShearDesign));
}

bool isDesigned(const Model& model, const Combination& combination) {
    const bool isListed =
        model.output.isOn(Output::EachCombination) && (combination.output.isOn(CombinationOutput::BendingDesign) ||
                                                       combination.output.isOn(CombinationOutput::ShearDesign));
    return isEnvelopeDesigned(model) || (model.designCode != DesignCode::None && isListed);
}

Design Rebeme(const Model& model, const Combination& combination, Course course, DesignList& designList,
              const Progress& progress) {
    const DesignCode code = isDesigned(model, combination) ? model.designCode : DesignCode::None;
    // Must precede both the list entry and the design, which read the node kinds it sets; it marks
    // only this call's copy of the course.
    if (code != DesignCode::None)
        Maxsch(course);
    designList.enter(course.nodes);

    switch (code) {
    case DesignCode::Din1045: return designAllSides<DinDesign>(model, course, progress);
    case DesignCode::GlobalFactor: return designAllSides<GlobalFactorDesign>(model, course, progress);
    case DesignCode::PartialFactor: return designAllSides<PartialFactorDesign>(model, course, progress);
    case DesignCode::None: break;
    }
    return {};
}

}
