#pragma once

#include "base/array.h"
#include "mask/tables/mask_reader.h"

#include <string>
#include <vector>

namespace mask {

/// The mask that was shown last, as mask_file.h reads and changes it.
struct CurrentMask {
    base::Array1<int, maskParameterCount> parameters{};
    base::Array1<std::string, maskLineCount> lines;
    std::vector<MaskElement> pullDowns;
};

}
