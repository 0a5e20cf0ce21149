#include "project/startup/program_state.h"

namespace project {

ProgramIdentity calculationProgram(const ProgramPair& pair, ProgramHooks* hooks) {
    return {.code = pair.code, .title = std::string(pair.title), .hooks = hooks};
}

ProgramIdentity inputProgram(const ProgramPair& pair, ProgramHooks* hooks) {
    return {.code = pair.code,
            .programs = {std::string(pair.input), std::string(pair.calculation)},
            .title = std::string(pair.title),
            .version = pair.version,
            .date = pair.date,
            .allowedCodes = {pair.code},
            .fileKinds = {pair.fileKinds.begin(), pair.fileKinds.end()},
            .hooks = hooks};
}

ProgramHooks& ProgramIdentity::hooksOrLibrarys() const {
    // It holds nothing, so one serves every session.
    static ProgramHooks librarys;
    return hooks ? *hooks : librarys;
}

}
