#pragma once

#include "beam/model/model.h"

namespace beam {

/// Goes through a model that has just been read. A file holds many fields that the other entries leave without a
/// meaning, such as the flange of a rectangle, and another writer may have left anything in them.
///
/// An impossible value, that is a code beyond its range or a real that is no number, gives way to the default in such
/// a field. In a field that is in use it is damage, and the result is false.
[[nodiscard]] bool siftStoredValues(Model& model);

}
