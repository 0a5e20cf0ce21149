#pragma once

#include "beam/results/report.h"

namespace beam {

/// The bending and the shear design of a combination.
void Obemer(Report& report, const CombinationResults& combination);

/// The bending and the shear design of the envelope.
void Oextbe(Report& report);

}
