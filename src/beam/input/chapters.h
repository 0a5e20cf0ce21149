#pragma once

// The chapters of the beam input. Each edits the model in place, so what was entered stays however it is left.

#include "beam/model/model.h"

namespace project {
class FieldBindings;
class Session;
}

namespace beam {

/// By their numbers in the chapter menu and in the plan entry of an interrupted input.
enum class Chapter { GeneralData = 1, Parts, Soil, Loads, Supports, Combinations, OutputScope };

enum class InputEnd { Finished, Escaped };

/// Runs a chapter, and notes it in the session's program as the one in which a temporary save interrupts the input.
[[nodiscard]] InputEnd runChapter(project::Session& session, Chapter chapter, Model& model);

/// The methods, the design code with its materials and options, and whether there are supports.
[[nodiscard]] InputEnd Allgem(Model& model);

/// The parts with their sections, then the haunches.
[[nodiscard]] InputEnd Abschn(Model& model);

/// The bedding moduli or the soil layers.
[[nodiscard]] InputEnd Kennwt(Model& model);

/// The loads. Their values are bound in `bindings`, whose table is open.
[[nodiscard]] InputEnd Lasten(Model& model, project::FieldBindings& bindings);

/// The supports, then the columns among them.
[[nodiscard]] InputEnd Auflag(Model& model);

/// The load-case combinations.
[[nodiscard]] InputEnd Lfkomb(Model& model);

/// What the lists contain, then the additional result points.
[[nodiscard]] InputEnd Ausumf(Model& model);

}
