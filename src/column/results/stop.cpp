#include "column/results/stop.h"

#include "family/services/messages.h"
#include "project/position/current_position.h"

namespace column {

void stopRun(std::string_view reason, int status) {
    family::Error_Message(
        base::concat("Die Position ", project::compos().name.trimmed(), " wird nicht berechnet.\n", reason));
    platform::endProgram(status);
}

}
