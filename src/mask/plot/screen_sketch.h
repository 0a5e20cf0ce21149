#pragma once

#include "mask/plot/metafile.h"
#include "mask/plot/stroke_font.h"
#include "mask/screen/geometry.h"

namespace mask {

/// Where a sketch is drawn, and how large a pixel is.
struct SketchScreen {
    float widthCm = 0; ///< of `whole`
    float heightCm = 0;
    PixelBox whole;
    PixelBox area;
    /// The pixels' height by their width: a flat line needs fewer strokes than a steep one of the same width.
    int thinningNumerator = 1;
    int thinningDenominator = 1;
};

/// What one sketch leaves for all later ones of the program's run.
struct SketchMemory {
    float fixedScale = 0;
};

/// Draws a sketch in the middle of the screen's area, reduced by the smallest multiple of 0.05 that makes it fit.
/// Nothing is drawn as long as the screen or the sketch has no extent.
void metascreen(std::span<const meta::Record> records, const SketchScreen& screen, const StrokeFont& font,
                SketchMemory& memory);

}
