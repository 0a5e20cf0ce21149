#pragma once

namespace project {
class Session;
}

namespace column {

/// The column calculation program: calculates the position that `arbi` names and chains on.
///
/// A run that is given up ends with a failure status and without a successor. Its position is then unlocked, has its
/// data as before and has no results, and no recalculation chain is left to be taken up.
[[noreturn]] void Ralk2(project::Session& session);

}
