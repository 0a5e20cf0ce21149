#pragma once

#include <string_view>

namespace column {

/// Is told how far a calculation has come. This base class ignores it.
class Progress {
public:
    virtual ~Progress() = default;

    /// The two lines of the progress window, of at most 25 characters each: the load case and the step within it.
    virtual void show(std::string_view /*loadCase*/, std::string_view /*step*/) {}
};

}
