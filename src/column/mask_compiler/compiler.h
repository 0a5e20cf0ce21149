#pragma once

#include <string>

namespace column::masks {

struct CompilerReport {
    bool succeeded = false;
    std::string console; ///< the help text and one closing line
};

/// Compiles KVTMSK.TXT into KVTMSK.MSK and KVTMSK.NUM. `folder` is a real path.
[[nodiscard]] CompilerReport Kvtmsk(const std::string& folder);

}
