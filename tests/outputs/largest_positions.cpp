// Enters the largest column and beams into the current project of the installation in TESSORA_HOME, as the input
// programs would save them, so that a batch can calculate them beside the examples.

#include "beam/model/model_file.h"
#include "files/path_table.h"
#include "project/installation/program_pairs.h"
#include "support/beam_models.h"
#include "support/column_project.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The fixture's helpers work on whatever installation the process has; no fixture is made, so none is set up anew,
// but they are given a session as a program would have.
struct LargestPositions : support::ColumnProjectTest {
    static void enter() {
        session.emplace();
        files::Pfadx();
        using support::columns::largestColumn;
        using support::columns::SectionShape;
        constexpr std::uint32_t everything = support::allColumnTables | support::allColumnPictures;
        addColumn("SMAX", largestColumn(SectionShape::Rectangle), everything);
        addColumn("SPOL", largestColumn(SectionShape::Polygon), everything);
        addPosition("FMOD", project::beamPair.code, beam::Datout(support::largestBeam(beam::BeddingMethod::Modulus)));
        addPosition("FLAY", project::beamPair.code,
                    beam::Datout(support::largestBeam(beam::BeddingMethod::SoilLayers)));
        session.reset();
    }
};

}

int main() {
    if (!std::getenv("TESSORA_HOME")) {
        std::fputs("TESSORA_HOME names no installation.\n", stderr);
        return EXIT_FAILURE;
    }
    LargestPositions::enter();
    return testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
