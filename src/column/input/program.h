#pragma once

#include <string>
#include <vector>

namespace project {
class Session;
}

namespace column::input {

/// The column input program. A single argument names a position, which is opened at once and is the only one.
/// It ends by starting the next program.
[[noreturn]] int Ralk1(project::Session& session, const std::vector<std::string>& arguments);

}
