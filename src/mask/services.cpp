/*
 * Keeps only the address of the program's services, and answers with a do-nothing object until one
 * is set.
 */
#include "mask/services.h"

#include "mask/screen/screen_state.h"

namespace mask {

ProgramServices& services() {
    static ProgramServices none;
    return maske().services ? *maske().services : none;
}

void useServices(ProgramServices& services) {
    maske().services = &services;
}

}
