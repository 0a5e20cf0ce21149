#include "platform/module.h"

#include "platform/installation.h"

#include <dlfcn.h>

#include <filesystem>

namespace platform {

std::string moduleFolder() {
    return std::filesystem::path(programFolder()).parent_path() / "lib/tessora";
}

std::variant<void*, std::string> moduleFunction(std::string_view name, const char* symbol) {
    // A path with a slash is taken as it stands: no variable of the environment can put another module in its place.
    const std::string path = moduleFolder() + '/' + std::string(name);
    void* module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module)
        return std::string(::dlerror());
    ::dlerror();
    void* function = ::dlsym(module, symbol);
    if (const char* error = ::dlerror())
        return std::string(error);
    return function;
}

}
