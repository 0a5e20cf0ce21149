#include "beam/listing/work_file.h"

#include "beam/model/model_file.h"
#include "files/opener.h"

#include <limits>

namespace beam {
namespace {

constexpr std::string_view workFileName = "ARB1";

double currentValue(int loadNumber, double storedValue) {
    const std::optional<float> value = project::lw_wert(static_cast<float>(storedValue), loadField(loadNumber));
    return value ? *value : std::numeric_limits<double>::max();
}

}

bool openLoadBindings() {
    return project::lw_init(project::BindFile::Work, loadField(maxLoads));
}

std::optional<WorkModel> readWorkModel() {
    const files::File file = files::Openan(files::Directory::Work, workFileName, files::Open::Existing);
    const bool bindingsRead = openLoadBindings();
    std::optional<LoadedModel> loaded = Datinp(file.bytes(), currentValue);
    if (!loaded)
        return std::nullopt;
    return WorkModel{std::move(loaded->model), std::move(loaded->unresolvedLoads), !bindingsRead};
}

void writeWorkModel(const Model& model) {
    files::writeFile(files::Directory::Work, workFileName, Datout(model));
}

bool storeWorkModel(const Model& model) {
    return files::storeFile(files::Directory::Work, workFileName, Datout(model));
}

}
