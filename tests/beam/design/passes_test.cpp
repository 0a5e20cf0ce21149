#include "sites.h"

#include "beam/design/combination_design.h"
#include "beam/design/envelope_design.h"

#include <gmock/gmock.h>

namespace beam::checks {
namespace {

using support::rectangle;
using testing::ElementsAre;

/// Nodes 1 m apart, of which only the ends are main nodes, with the same forces on both sides.
Course courseOf(const std::vector<Forces>& first, const std::vector<Forces>& second = {}) {
    Course course{{}, SideTable<Values>(first.size()), second.empty() ? 1 : 2};
    for (int node = 0; node < std::ssize(first); ++node) {
        course.nodes.push_back({static_cast<float>(node), NodeKind::Plain, 1});
        const Forces other = second.empty() ? Forces{} : second[node];
        for (const Side side : {Side::Left, Side::Right})
            course.values[{node, side}] = {
                {{0, 0, first[node].moment, first[node].shear}, {0, 0, other.moment, other.shear}}};
    }
    course.nodes.front().kind = course.nodes.back().kind = NodeKind::Main;
    return course;
}

/// Designs the combinations, and an envelope that lies between the first and the last of them.
template <typename Passes>
Passes envelopeOf(const Model& model, const std::vector<std::vector<Forces>>& combinations) {
    DesignList list;
    std::vector<Design> designs;
    for (const auto& forces : combinations)
        designs.push_back(Rebeme(model, model.combinations.front(), courseOf(forces), list));
    std::vector<const Design*> pointers;
    for (const Design& design : designs)
        pointers.push_back(&design);

    Course envelope = courseOf(combinations.front(), combinations.back());
    envelope.nodes = list.nodes();
    SideTable<float> moments(envelope.nodes.size());
    for (const NodeSide at : resultSides(envelope.nodes))
        moments[at] = {envelope.values[at][0].moment, envelope.values[at][1].moment};
    return std::get<Passes>(Reexbe(model, envelope, moments, pointers));
}

std::vector<float> designSectionsOf(Course course) {
    Maxsch(course);
    std::vector<float> marked;
    for (const Node& node : course.nodes) {
        if (node.kind == NodeKind::Extreme)
            marked.push_back(node.x);
    }
    return marked;
}

TEST(DesignSections, AreTheTurningPointsAndTheOverallExtremesThatNoDesignedNodeHolds) {
    const struct {
        const char* name;
        std::vector<Forces> forces; ///< M, Q at x = 0, 1, 2, ...
        std::vector<float> marked;
    } cases[] = {
        // M turns at 2 and 4; the least M and Q and the greatest Q stand at the ends.
        {"turns", {{0, 0}, {10, 1}, {30, 2}, {20, 3}, {15, 4}, {18, 5}, {19, 6}, {25, 7}, {26, 8}}, {2, 4}},
        // A central force on a symmetric beam: the nodes beside the ends are no extremes of either side.
        {"symmetric", {{0, 0}, {0.25f, 0}, {9, 0}, {0.25000003f, 0}, {0, 0}}, {2}},
        // A turn over a level stretch is marked at both of its ends, as it is when the beam is read from the right.
        {"level crest", {{0, 0}, {5, 0}, {9, 0}, {9.001f, 0}, {5, 0}, {0, 0}}, {2, 3}},
        {"level trough", {{5, 0}, {3, -1}, {-4, -2}, {-4.001f, 3}, {6, 0}}, {2, 3}},
        // An even load on even bedding leaves float noise only, which has no turn and no extreme.
        {"noise", {{0, 0}, {1e-4f, -2e-4f}, {-1e-4f, 1e-4f}, {2e-4f, -1e-4f}, {0, 0}}, {}},
    };
    for (const auto& [name, forces, marked] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(designSectionsOf(courseOf(forces)), marked);
    }
}

TEST(CombinationDesign, RunsOnlyWhenAListNeedsIt) {
    Model model = beamOf(DesignCode::Din1045, rectangle(30, 60));
    Combination& combination = model.combinations.front();
    model.output.set({Output::BendingDesign, Output::ShearDesign}, Switch::No);
    EXPECT_TRUE(isDesigned(model, combination));
    combination.output.set({CombinationOutput::BendingDesign, CombinationOutput::ShearDesign}, Switch::No);
    EXPECT_FALSE(isDesigned(model, combination));
    model.output[Output::ShearDesign] = Switch::Yes;
    EXPECT_TRUE(isDesigned(model, combination));
}

TEST(CombinationDesign, TakesTheWorseBeddingSetForEachForce) {
    const Model model = beamOf(DesignCode::PartialFactor, rectangle(30, 60));
    DesignList list;
    const Course course = courseOf({{-90, 200}, {0, 0}}, {{-120, 150}, {0, 0}});
    const auto design = std::get<PartialFactorDesign>(Rebeme(model, model.combinations.front(), course, list));

    EXPECT_EQ(design.bending.front().moment, -120);
    EXPECT_EQ(design.shear.front().shear, 200);
    EXPECT_EQ(design.shear.front().moment, -90);
}

TEST(EnvelopeDesign, ReinforcesBothFacesWhereTheMomentChangesSign) {
    const Model model = beamOf(DesignCode::GlobalFactor, rectangle(30, 60));
    const auto design = envelopeOf<GlobalFactorDesign>(model, {{{-50, -90}, {10, 5}}, {{80, 60}, {40, 30}}});

    std::vector<float> moments;
    for (const GlobalFactorBending& row : design.bending)
        moments.push_back(row.moment);
    EXPECT_THAT(moments, ElementsAre(-50, 80, 40));
    EXPECT_EQ(design.shear.front().shear, -90);
    EXPECT_EQ(design.shear.back().shear, 30);
}

TEST(EnvelopeDesign, DesignsAnotherCombinationsSectionWithTheStirrupSteel) {
    Model model = beamOf(DesignCode::Din1045, rectangle(30, 60));
    model.stirrupSteel = 1;
    // Only the second combination has an extreme at the middle node; the first one governs there.
    const auto design = envelopeOf<DinDesign>(model, {{{130, 180}, {140, 190}, {150, 200}, {160, 210}, {170, 220}},
                                                      {{10, 10}, {20, 20}, {30, 30}, {20, 20}, {10, 10}}});

    const DinShear& middle = design.shear.at(1);
    ASSERT_EQ(middle.place.node.x, 2);
    EXPECT_NEAR(middle.stirrups[0], 10.69e-4 * 500 / 220, 0.05e-4);
}

TEST(EnvelopeDesign, TheWorstShearFailureGovernsInAnyOrder) {
    const Model model = beamOf(DesignCode::Din1045, rectangle(30, 60));
    const std::vector<std::vector<Forces>> combinations{
        {{100, 300}, {100, 300}}, {{100, 600}, {100, 50}}, {{100, 700}, {100, 40}}, {{100, 60}, {100, -250}}};
    std::vector order{0, 1, 2, 3};
    do {
        std::vector<std::vector<Forces>> shuffled;
        for (const int index : order)
            shuffled.push_back(combinations[index]);
        const auto design = envelopeOf<DinDesign>(model, shuffled);

        EXPECT_EQ(design.shear.front().range, ShearRange::AboveTau03);
        EXPECT_EQ(design.shear.front().shear, 700);
        EXPECT_EQ(design.shear.back().range, ShearRange::BesideAboveTau03);
    } while (std::ranges::next_permutation(order).found);
}

}
}
