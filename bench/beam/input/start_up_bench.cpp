/*
 * Times ten starts of `mivo1` up to its main menu.
 */
#include "../../start_up_measure.h"

using bench::startToMainMenu;

BENCHMARK_CAPTURE(startToMainMenu, mivo1, "mivo1")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
