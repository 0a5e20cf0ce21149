#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// lib/tessora beside the folder of the executables: the shared modules that a program loads only when it needs them.
[[nodiscard]] std::string moduleFolder();

/// The address of the function `symbol` in the module `name` (such as "desktop.so") of `moduleFolder()`, or the
/// loader's reason why there is none. A module stays loaded until the process ends, since what it made may live
/// as long.
[[nodiscard]] std::variant<void*, std::string> moduleFunction(std::string_view name, const char* symbol);

}
