#pragma once

#include "beam/model/model.h"
#include "beam/sketch/drafting.h"

#include <vector>

namespace beam {

/// What `Ppabsc` draws. The values are the family's kinds.
enum class BeamView {
    Dimensioned = 1,  ///< low in the window, with its bedding, the parts' numbers and their lengths
    Numbered = 2,     ///< in the middle, with the parts' numbers and the length scale
    OnSoil = 4,       ///< high in the window, with the length scale on its top
    SystemLoaded = 5, ///< thin, in the top of the system sketch
    SystemOnSoil = 6, ///< thin, in its middle, with the parts' numbers
    ScaleOnly = 7,    ///< no beam, only the length scale along the window's bottom
    Plain = 8,        ///< in the middle, with the length scale
};

struct BeamPens {
    Pen dimensions;
    Pen beam;
    Pen ground;
};

/// Draws the beam and its parts, and returns where the length scale's numbers stand.
std::vector<forms::Window> Ppabsc(Graphics& graphics, const Model& model, BeamView view, BeamPens pens);

/// Marks the calculation points on a line of their own: part borders, supports and the ends of loads.
void Ppberp(Graphics& graphics, const Model& model, Storey storey, Pen pen);

/// Marks the additional result points below that line.
void Ppzupk(Graphics& graphics, const Model& model, Storey storey, Pen pen);

}
