/*
 * Holds the small helpers shared by the result lists: the test whether a list is wanted, the
 * numbered heading and the start of a row.
 */
#include "beam/results/report.h"

#include "base/format.h"
#include "forms/texts/text_table.h"

namespace beam {

bool Report::wants(const CombinationResults& combination, CombinationOutput list) const {
    // Both switches must be on; combination numbers count from 1.
    return model.output.isOn(Output::EachCombination) && model.combinations[combination.number - 1].output.isOn(list);
}

void Report::Drueb3(forms::TextNumber heading, int keptLines, int number) {
    file.Druebe(base::format("(A,1X,I2)", forms::Extqel(heading), number), keptLines);
}

Line rowAt(float x) {
    return Line().put(1, x, 7, 3);
}

}
