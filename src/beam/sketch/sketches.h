#pragma once

// The sketches of a beam. Each draws into the open graphics window, on the screen or into the print file, and copes
// with a model that is only partly entered:
//
//     .sketch = SketchWindow{{.rows = 11, .column = 20}, [&](Graphics& graphics, int row) { Plaste(graphics, model,
//     row); }}

#include "beam/model/model.h"
#include "forms/plot/graphics.h"

namespace beam {

/// The parts with their numbers and lengths, on springs or on the ground.
void Pabsch(forms::Graphics& graphics, const Model& model);

/// The three section shapes with the names of their dimensions.
void Pschni(forms::Graphics& graphics);

/// The bedding moduli of both sets.
void Pbettm(forms::Graphics& graphics, const Model& model);

/// The soil layers.
void Pschgr(forms::Graphics& graphics, const Model& model);

/// The loads beside their mask: the largest of each kind bears its value, and so does `highlightedLoad` (from 1).
void Plaste(forms::Graphics& graphics, const Model& model, int highlightedLoad = 0);

/// The loads in the listing, all with their values.
void Plasta(forms::Graphics& graphics, const Model& model);

/// The supports.
void Paufla(forms::Graphics& graphics, const Model& model);

/// The supports and columns under the numbered parts.
void Pstiel(forms::Graphics& graphics, const Model& model);

/// The points at which the calculation gives results in any case.
void Pberpk(forms::Graphics& graphics, const Model& model);

/// Those points and the additional result points.
void Pzupkt(forms::Graphics& graphics, const Model& model);

/// The whole system: loads and supports, the soil, and the points, one below the other.
void Pgeome(forms::Graphics& graphics, const Model& model);

}
