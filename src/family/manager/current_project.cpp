/*
 * Falls back to the folder when `projname` names no project: the number is read from column 2 on,
 * so "W3" gives 3 and text that is no number gives 0; the drive is the directory's first
 * character.
 */
#include "family/manager/current_project.h"

#include "family/load_transfer/positions.h"
#include "project/plan/plan_list.h"

namespace family::manager {

project::Project currentProject() {
    const std::string directory = project::projectDirectory();
    if (const std::optional<project::Project> named = project::projname(directory))
        return *named;
    const std::string folder = Get_Gruppe_Name(directory);
    const int number = base::parseInteger(base::columns(folder, 2, base::length(folder))).value_or(0);
    return {base::characterAt(directory, 1), number, folder};
}

}
