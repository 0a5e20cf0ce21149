/*
 * Checks the reactions that PONDO writes for other programs to take over. Without forces it writes
 * names and kinds alone, and the data counts as not calculated; with the foot forces of each load
 * case it adds values. Which reactions appear depends on the directions the foot holds and on
 * whether the loads of a case share one factor.
 */
#include "column/position/reaction_export.h"

#include "family/load_transfer/reactions.h"
#include "support/column_project.h"

#include <gmock/gmock.h>

namespace {

using namespace support::columns;
using testing::ElementsAre;
using ReactionExport = support::ColumnProjectTest;

// Joins each name with the number of its kind, so that one comparison covers wording, kind and
// order.
std::vector<std::string> namesOf(const family::LoadReactions& load) {
    std::vector<std::string> names;
    for (const family::Reaction& reaction : load.reactions)
        names.push_back(reaction.name + " " + std::to_string(static_cast<int>(reaction.kind)));
    return names;
}

TEST_F(ReactionExport, NamesFollowTheFootSupportsAndTheLoadFactors) {
    ColumnBuilder builder;
    // The foot holds displacement along y and, by a spring, rotation about z. Therefore My and Qz
    // are missing from the expected names.
    builder.segment(3, rectangle(0.3f, 0.3f)).foot({.displacementY = rigidSupport, .rotationZ = -5000}).vertical(1);
    // From load case 2 on, the loads have the factors 1.75 and 1.5. Second-order moments cannot be
    // divided by one common factor then, so just the three first-order reactions remain, and an
    // unnamed case is labelled as first order.
    for (int loadCaseNo = 2; loadCaseNo <= 10; ++loadCaseNo)
        builder.loadCase(loadCaseNo == 10 ? " Wind" : "").factors(1.75f, 0).vertical(1).factors(1.5f, 0).vertical(1);
    ASSERT_TRUE(PONDO(builder.build().model));

    const family::ReactionData data = family::LoadSerializeData("Arb17").content;
    EXPECT_FALSE(data.calculated);
    const family::SupportReactions& foot = data.supports.at(0);
    EXPECT_EQ(foot.name, "Stützenfuß"_cp);
    EXPECT_EQ(foot.loads.at(0).name, "1 Vollast");
    EXPECT_THAT(namesOf(foot.loads[0]),
                ElementsAre("N  I. Ord. 1", "Mz I. Ord. 10", "Qy I. Ord. 2", "Mz zus. II. Ord. 13", "Mz II. Ord. 16"));
    EXPECT_EQ(foot.loads.at(8).name, "9 - Th.I.Ord.");
    EXPECT_EQ(foot.loads.at(9).name, "10 Wind");
    EXPECT_THAT(namesOf(foot.loads[9]), ElementsAre("N  I. Ord. 1", "Mz I. Ord. 10", "Qy I. Ord. 2"));
}

TEST_F(ReactionExport, SecondOrderMomentsAreDividedByTheFactorAndCanBeWithdrawn) {
    const ColumnPosition column = ColumnBuilder().segment(3, rectangle(0.3f, 0.3f)).factors(2, 0).vertical(1).build();
    const int number = addColumn("S 1", column);
    makeCurrent(number);
    // The first group holds the first-order forces, the second the second-order moments under
    // loads multiplied by the factor 2.
    const FootForces forces{{{.n = 100, .qy = 1, .qz = 2, .my = 30, .mz = -40}}, {{.my = 70, .mz = -100}}};
    ASSERT_TRUE(PONDO(session->position, column.model, std::span(&forces, 1)));

    const auto values = [&] {
        std::vector<std::optional<double>> found;
        const auto data = family::LoadSerializeData(positionFile(number, project::kind::reactions)).content;
        for (const family::Reaction& reaction : data.supports.at(0).loads.at(0).reactions)
            found.push_back(reaction.value);
        return found;
    };
    // The order is N, My, Mz, Qy, Qz, the added moments and the whole second-order moments. For
    // My, 70 / 2 = 35 in all, of which 35 - 30 = 5 is added; for Mz, -100 / 2 = -50 and -50 + 40 =
    // -10.
    EXPECT_THAT(values(), ElementsAre(100, 30, -40, 1, 2, 5, -10, 35, -50));
    ASSERT_TRUE(withdrawReactionValues(session->position));
    // Withdrawing empties the nine values but keeps the entries, so the names can still be chosen
    // for a transfer.
    EXPECT_EQ(values(), std::vector<std::optional<double>>(9));
}

}
