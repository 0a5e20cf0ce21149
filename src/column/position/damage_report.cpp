/*
 * Shows a message box with the given fault and, on the next line, the path of the damaged file.
 */
#include "column/position/damage_report.h"

#include "base/text.h"
#include "platform/host.h"

namespace column {

void reportDamage(std::string_view fault, std::string_view path) {
    platform::host().showMessage(
        {.title = std::string(fileFaultCaption),
         .text = base::concat(fault, "\nDie Datei ", path, " ist beschädigt oder unvollständig."_cp)});
}

}
