#pragma once

// A haunch belongs to a part and a column to a support, and each names its owner by number. These routines keep them
// with their owners while the owners' table is edited.

#include "beam/model/model.h"

namespace beam {

int haunchedPartCount(const Model& model);

/// Leaves one haunch for each haunched part, as far as there is room. A part that had none gets an empty one.
void matchHaunchesToParts(Model& model);

/// Leaves one column for each support of a column type. A support that had none gets an empty one.
void matchColumnsToSupports(Model& model);

// The entry with this number has just been doubled or removed.
void afterPartInserted(Model& model, int partNumber);
void afterPartDeleted(Model& model, int partNumber);
void afterSupportInserted(Model& model, int supportNumber);
void afterSupportDeleted(Model& model, int supportNumber);

/// The depths of a layer stand in every profile.
void afterLayerInserted(Model& model, int layerNumber);
void afterLayerDeleted(Model& model, int layerNumber);

}
