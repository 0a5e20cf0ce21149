#pragma once

// The listing of a beam's input. The caller has read the model with `readWorkModel`, so that the session's binding
// table is open, has begun the print list with its head, and shows its progress box.

#include "beam/listing/print_file.h"
#include "beam/model/model.h"
#include "project/bindings/bindings.h"

namespace beam {

/// For the input program (mode 1): prints the listing into the print list and clears the screen. It counts in the box
/// of `text::listingProgress`. Returns the number of pictures.
int Geninp(project::Session& session, const Model& model);

/// For the calculation program (mode 2): writes the listing into the print file, where the results go on.
void Geninp(PrintFile& file, const Model& model, const project::BindingTable& bindings, ProgressLine progress);

}
