#pragma once

#include "project/installation/projects.h"

namespace family::manager {

/// The project of the path table. One without a name file goes by its folder, "W3".
[[nodiscard]] project::Project currentProject();

}
