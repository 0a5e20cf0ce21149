#pragma once

namespace project {
class Session;
}

namespace beam {

/// The beam calculation program: calculates and lists the position that `arbi` names, enters it into the plan list and
/// chains to the list output program, or to the batch program when no output is wanted.
///
/// When the calculation stops, the user is told why, the position is left without a list, and the batch goes on.
[[noreturn]] void Mivo2mw(project::Session& session);

}
