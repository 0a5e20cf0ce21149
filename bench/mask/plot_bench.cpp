/*
 * Times a picture of three diagrams on its way into a metafile, and from that file to the screen
 * of the headless host. Both cases use writeDiagrams and the same file name.
 */
#include "mask/plot/sketch_viewer.h"
#include "mask/plot/world/diagram.h"
#include "open_window.h"

#include <benchmark/benchmark.h>

namespace mask {
namespace {

/// A result picture: three diagrams of 100 stations each.
void writeDiagrams(WorldPlot& plot) {
    std::vector<DiagramStation> curve;
    // The step of 0.25 is exact in binary, so the loop gives exactly 100 stations, from 0 to
    // 24.75.
    for (float x = 0; x < 25; x += 0.25f)
        curve.push_back({x, x * x});
    plot.Metini("BENCH.MTF", {1, 1, 1, 1});
    for (const DiagramBand band : {DiagramBand::UpperThird, DiagramBand::MiddleThird, DiagramBand::LowerThird})
        Msskfu(plot, curve, {.heading = "Biegemoment", .unit = "kNm", .band = band}, {.markKinks = true});
    plot.Metend();
}

void pictureToFile(benchmark::State& state) {
    OpenWindow window;
    WorldPlot plot;
    for ([[maybe_unused]] auto run : state)
        writeDiagrams(plot);
}
BENCHMARK(pictureToFile)->Unit(benchmark::kMillisecond);

void pictureFromFileToScreen(benchmark::State& state) {
    OpenWindow window;
    WorldPlot plot;
    // The file has to be complete before drawmeta reads it, and writing it here keeps it out of
    // the time.
    writeDiagrams(plot);
    for ([[maybe_unused]] auto run : state)
        drawmeta("BENCH.MTF");
}
BENCHMARK(pictureFromFileToScreen)->Unit(benchmark::kMillisecond);

}
}
