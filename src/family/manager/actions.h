#pragma once

// What the buttons of the manager's window do. Each returns when its chain has ended or was refused with a message.

#include "project/installation/program_pairs.h"
#include "project/installation/projects.h"
#include "project/plan/plan_list.h"

#include <vector>

namespace family::manager {

/// Starts the input program in its main menu.
void openProgram(const project::ProgramPair& pair);

/// Starts the input of a new position; the program asks for its name.
void enterNewPosition(const project::ProgramPair& pair);

// For the next three the position's program must be installed.

void modifyPosition(const project::PlanEntry& position);

/// Shows the list of a calculated position, and the input listing of any other.
void showList(const project::PlanEntry& position);

/// Calculates a position and shows its list.
void calculatePosition(const project::PlanEntry& position);

/// Calculates the positions and shows what has become of each.
void calculateAll(const std::vector<project::ListedPosition>& positions);

/// Makes a project the current one.
void chooseProject(const project::Project& project);

/// Asks for the name and drive of a new project, creates it and makes it the current one.
void enterNewProject();

}
