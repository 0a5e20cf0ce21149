/*
 * Runs the beam program on a model inside the test process and hands back its printed list.
 */
#pragma once

#include "beam/model/model_file.h"
#include "beam/results/program.h"
#include "project/chain/batch_list.h"
#include "support/beam_models.h"
#include "support/printed_list.h"
#include "support/project.h"

#include <gmock/gmock.h>

namespace beam {

/// A project with one beam position, which the calculation program is run on in this process.
class BeamCalculationTest : public support::ProjectTest {
protected:
    // The data file must be written before the calculation is prepared, and both must be done
    // before the program runs.
    platform::ProgramEnd run(std::string_view data) {
        writeFile(positionFile(number, project::kind::data), data);
        EXPECT_TRUE(project::prepareCalculation(*session, {number, planEntry(number)}, project::beamPair));
        startNewProcess();
        return endOf([] { Mivo2mw(*session); });
    }

    // Any message fails the test, but the list is still read and returned.
    support::PrintedList listOf(const Model& model) {
        run(Datout(model));
        EXPECT_EQ(messageTexts(), "");
        return support::PrintedList(readFile(positionFile(number, project::kind::list)));
    }

    const int number = addPosition("F 1", project::beamPair.code, "");
};

}
