#pragma once

#include <optional>
#include <string_view>

namespace project {
class Session;
}

namespace beam {

/// The beam input program: the main menu and its runs, or the position that the command line names. It ends by
/// chaining to the next program.
[[noreturn]] void Mivomw(project::Session& session, std::optional<std::string_view> namedPosition = std::nullopt);

}
