#include "project/position/work_files.h"

#include "family/services/file_services.h"
#include "family/services/messages.h"
#include "platform/drives.h"
#include "platform/process.h"
#include "project/chain/chain.h"
#include "project/menu/masks.h"
#include "project/session/session.h"
#include "project/startup/program_state.h"

namespace project {

std::string workFileName(int kind) {
    return "arb" + std::to_string(kind);
}

std::error_code Datu(const CurrentPosition& position, int kind, Copy direction) {
    const std::string positionFile = position.filePath(kind);
    if (direction == Copy::ToPosition)
        return family::copyf(workFileName(kind), positionFile);
    if (platform::fileExists(positionFile) && platform::writeObstacle(positionFile))
        return std::make_error_code(std::errc::permission_denied);
    // A work file is fetched again from the position, which stays as it was. One that holds the position's bytes
    // already, as after the input has been saved, is left as it is.
    std::error_code error;
    const std::optional<std::string> bytes = platform::readFile(positionFile, &error);
    if (!bytes)
        return error;
    const std::string workFile = workFileName(kind);
    if (!platform::writeObstacle(workFile) && platform::readFile(workFile) == bytes)
        return {};
    return platform::replaceFile(workFile, *bytes, platform::Durability::Work);
}

bool copyOrTell(Session& session, const CurrentPosition& position, int kind, Copy direction) {
    const std::error_code error = Datu(position, kind, direction);
    if (!error)
        return true;
    const ProgramState& program = session.program;
    if (program.continuesChain && direction == Copy::ToWorkFile && error == std::errc::permission_denied) {
        showMessage(program, MessageMask::WriteProtected);
        stopProgram(session, platform::failureStatus);
    }
    const bool lacksWorkFile = direction == Copy::ToPosition && !platform::fileExists(workFileName(kind));
    family::Error_Message_Openan(lacksWorkFile ? workFileName(kind) : position.filePath(kind), error);
    return false;
}

bool fetchWorkFiles(Session& session, CurrentPosition& position, std::span<const int> kinds) {
    for (const int fileKind : kinds) {
        if (fileKind <= kind::lastFlagged)
            position.setFile(fileKind, true);
        if (platform::fileExists(position.filePath(fileKind))) {
            if (!copyOrTell(session, position, fileKind, Copy::ToWorkFile))
                return false;
        } else if (const std::error_code error = platform::removeFiles(workFileName(fileKind))) {
            family::Error_Message_Openan(workFileName(fileKind), error);
            return false;
        }
    }
    return true;
}

bool Ldatena(Session& session) {
    const ProgramState& program = session.program;
    if (program.continuesChain)
        showPositionName(session.position.name);
    return program.hooksOrLibrarys().Ldatena(session);
}

bool fetchPosition(Session& session) {
    const ProgramState& program = session.program;
    // The bindings come first, since a program's loader reads them with the data.
    return fetchWorkFiles(session, session.position, program.fileKinds) &&
           (program.keepsOwnDataFile || Ldatena(session));
}

bool Sdatena(Session& session) {
    return session.program.hooksOrLibrarys().Sdatena(session);
}

bool ProgramHooks::Ldatena(Session& session) {
    return copyOrTell(session, session.position, kind::data, Copy::ToWorkFile);
}

bool ProgramHooks::Sdatena(Session& session) {
    return copyOrTell(session, session.position, kind::data, Copy::ToPosition);
}

}
