#include "project/startup/office.h"

#include "base/code_page.h"
#include "platform/ini.h"

namespace project {

Footers readFooters() {
    const platform::IniFile settings(officeSettings);
    const auto value = [&settings](std::string_view key, std::string_view fallback) {
        return settings.text(officeSection, key, fallback);
    };
    const std::string customer = value("Fuss_N", "KUNDE");
    const bool ownLines = customer == "KUNDE";
    return {value("Fuss1", "Tessora - Programme für die Tragwerksplanung"_cp), ownLines ? value("Fuss2", "") : customer,
            ownLines ? value("Fuss3", "") : ""};
}

}
