/*
 * Shows a message with the position's name and, on a second line, the reason, then ends the
 * program with the given status.
 */
#include "column/results/stop.h"

#include "base/text.h"
#include "family/services/messages.h"

namespace column {

void stopRun(const project::PlanEntry& position, std::string_view reason, int status) {
    family::Error_Message(base::concat("Die Position ", position.name.trimmed(), " wird nicht berechnet.\n", reason));
    platform::endProgram(status);
}

}
