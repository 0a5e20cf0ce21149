#include "../../start_up_measure.h"

using bench::startToMainMenu;

BENCHMARK_CAPTURE(startToMainMenu, ralk1, "ralk1")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
