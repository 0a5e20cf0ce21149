#pragma once

#include "beam/analysis/results.h"
#include "beam/listing/print_file.h"

namespace beam {

/// Appends the result lists that the output scope asks for to the print file, prints the whole file into the print
/// list and ends that with its closing control line. Returns the number of pictures.
int Genout(project::Session& session, PrintFile& file, const Results& results);

}
