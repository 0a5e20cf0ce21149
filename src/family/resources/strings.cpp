/*
 * Maps a program code to its one-line description by exact comparison, with a general text for an
 * unknown code.
 */
#include "family/resources/strings.h"

#include "base/code_page.h"

namespace family {

std::string_view programPurpose(std::string_view programCode) {
    if (programCode == columnProgramCode)
        return "Stahlbetonstütze nach Theorie II. Ordnung"_cp;
    if (programCode == beamProgramCode)
        return "Elastisch gebetteter Fundamentbalken";
    return "Berechnung und Bemessung von Stahlbetonbauteilen";
}

}
