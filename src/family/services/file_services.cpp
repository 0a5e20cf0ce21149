/*
 * Copies files whole, formats modification times and keeps the page numbering in an INI file, with
 * nothing held in memory between calls. Loading and storing the numbering share one section and
 * two keys, so a renamed key loses what users have stored. Only storing reports its failure to the
 * user itself.
 */
#include "family/services/file_services.h"

#include "base/format.h"
#include "family/services/messages.h"
#include "platform/drives.h"
#include "platform/ini.h"

namespace family {

namespace {

constexpr std::string_view printSettings = "tesorarz.ini";
constexpr std::string_view pageSection = "Seiten";
constexpr std::string_view numberingKey = "Nummerierung";
constexpr std::string_view firstPageKey = "ErsteSeite";

}

std::error_code copyf(std::string_view source, std::string_view target, platform::Durability durability) {
    std::error_code error;
    const std::optional<std::string> bytes = platform::readFile(source, &error);
    // The test is on the optional, not on the text: an empty source is copied as an empty file,
    // and a failed read leaves the target untouched.
    return bytes ? platform::replaceFile(target, *bytes, durability) : error;
}

std::string modify_date(std::string_view path) {
    const std::optional<platform::Timestamp> time = platform::modificationTime(path);
    if (!time)
        return {};
    const auto [year, month, day, hour, minute, second] = platform::toLocalTime(*time);
    return base::format("(I2.2,'/',I2.2,'/',I4.4,1X,I2.2,':',I2.2,':',I2.2)", day, month, year, hour, minute, second);
}

PageNumbering RW_Page_dbs() {
    const platform::IniFile settings(printSettings);
    const PageNumbering standard;
    // Only the integer 1 means enabled; a stored 0 or 2 gives false.
    return {settings.integer(pageSection, numberingKey, standard.enabled) == 1,
            settings.integer(pageSection, firstPageKey, standard.firstPage)};
}

void RW_Page_dbs(PageNumbering numbering) {
    platform::IniFile settings(printSettings);
    settings.set(pageSection, numberingKey, numbering.enabled ? "1" : "0");
    settings.set(pageSection, firstPageKey, std::to_string(numbering.firstPage));
    if (const std::error_code error = settings.save())
        Error_Message_Openan(printSettings, error);
}

}
