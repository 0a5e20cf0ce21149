#pragma once

#include "beam/input/chapters.h"

namespace project {
class Session;
}

namespace beam {

enum class InputMode {
    New,   ///< the chapters open one after the other
    Modify ///< all are open, unless the stored input was interrupted
};

/// The chapter menu: runs the chapters that the user chooses, until "Ende der Eingabe" or Escape.
[[nodiscard]] InputEnd Mivo1w(project::Session& session, Model& model, InputMode mode);

}
