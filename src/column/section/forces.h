#pragma once

#include <cmath>

namespace column::section {

/// Forces on a section in kN and kNm.
struct Forces {
    float n = 0;  ///< ∫σ dA, negative in compression
    float my = 0; ///< ∫σ·z dA: a positive one compresses the side of negative z
    float mz = 0; ///< −∫σ·y dA: a positive one compresses the side of positive y

    [[nodiscard]] float moment() const { return std::sqrt(my * my + mz * mz); }
};

}
