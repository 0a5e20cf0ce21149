#pragma once

// What is calculated once per run and written into the model. The model must be free of defects.

#include "beam/model/model.h"

namespace beam {

/// Turns every column into the springs of its support: 3 EI/l or 4 EI/l by its far end, and EA/l.
void Restil(Model& model);

/// E and I of the constant parts, from their concrete and dimensions.
void Reemtm(Model& model);

/// E and I at both ends of the haunched parts.
void Reetlv(Model& model);

}
