#pragma once

#include "beam/input/chapters.h"

namespace beam {

/// Checks the whole input. The user corrects each finding in its chapter, skips it, or skips all that are left.
/// `Escaped` when a finding or such a chapter was left by Escape.
[[nodiscard]] InputEnd Contrl(project::Session& session, Model& model);

}
