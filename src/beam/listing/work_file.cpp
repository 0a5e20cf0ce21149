/*
 * Loads and stores the work model, replacing stored load values with bound ones while the file is
 * decoded. Reading joins two sources, the model file and the binding table; writing encodes the
 * whole model and touches no bindings.
 */
#include "beam/listing/work_file.h"

#include "beam/model/model_file.h"
#include "files/opener.h"

#include <limits>

namespace beam {
namespace {

constexpr std::string_view workFileName = "ARB1";

double currentValue(const project::BindingTable& bindings, int loadNumber, double storedValue) {
    const std::optional<float> value =
        project::lw_wert(bindings, static_cast<float>(storedValue), loadField(loadNumber));
    // Without a result the decoder gets the largest double in place of a load value.
    return value ? *value : std::numeric_limits<double>::max();
}

}

bool openLoadBindings(project::BindingTable& bindings) {
    return project::lw_init(bindings, project::BindFile::work(), loadField(maxLoads));
}

std::optional<WorkModel> readWorkModel(project::BindingTable& bindings) {
    const files::File file = files::Openan(files::Directory::Work, workFileName, files::Open::Existing);
    // Has to precede `Datinp`, whose callback looks values up in this table. A failure does not
    // end the read; it only sets `bindingsDamaged`.
    const bool bindingsRead = openLoadBindings(bindings);
    std::optional<LoadedModel> loaded = Datinp(file.bytes(), [&bindings](int loadNumber, double storedValue) {
        return currentValue(bindings, loadNumber, storedValue);
    });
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
