#pragma once

#include "project/installation/projects.h"

#include <optional>

namespace project {

struct ProgramState;

/// Shows the current project and, while the project may be changed, offers another. None when it is cancelled.
std::optional<Project> projdlg(Project current);

/// Lets the user choose a drive and one of its projects. None when it is cancelled.
std::optional<Project> projchoose(const Project& current);

/// The window's project command. True when another project has been made the current one, which the program
/// notes for its main menu.
bool changeProject(ProgramState& program);

/// Forbids or allows the change of project. It is allowed only between positions.
void setprjlock(bool locked);

/// Asks whether an unfinished input is to be saved for the time being.
[[nodiscard]] bool tempsavedlg();

}
