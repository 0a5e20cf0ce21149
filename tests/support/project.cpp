/*
 * Gives each test a project on disk and a session to work on it. The constructor starts the
 * session, creates the work files and the project, and then loads the path table; positions are
 * added by writing their data file and then their plan entry.
 */
#include "support/project.h"

#include "family/services/file_services.h"
#include "files/path_table.h"
#include "files/position_names.h"
#include "project/installation/set_up.h"

namespace support {

ProjectTest::ProjectTest() {
    session.emplace();
    EXPECT_FALSE(project::createWorkFiles());
    EXPECT_FALSE(project::createProject('C', 1, "HALLE"));
    files::Pfadx();
}

ProjectTest::~ProjectTest() {
    // The session is static and would outlive the installation, so it ends here, before the base
    // class removes its members.
    session.reset();
}

int ProjectTest::addPosition(std::string_view name, std::string_view code, std::string_view data) {
    const int number = project::plannh().slotForNew(name).value();
    const std::string dataFile = positionFile(number, project::kind::data);
    writeFile(dataFile, data);
    // The file must be written by now, because its date becomes that of the entry.
    const std::string date = family::modify_date(dataFile);
    project::PlanEntry entry{.authorship = {"", "anna", date, date}, .name = name, .code = code};
    entry.setFile(project::kind::data, true);
    setPlanEntry(number, entry);
    return number;
}

project::PlanEntry ProjectTest::planEntry(int number) {
    return project::plannh().stored(number);
}

void ProjectTest::setPlanEntry(int number, const project::PlanEntry& entry) {
    EXPECT_TRUE(project::changePlanList([&](project::PlanList& list) { list.Plwr(number, entry); }));
    EXPECT_FALSE(project::renewNameIndex(project::projectDirectory()));
}

std::string ProjectTest::positionFile(int number, int kind) {
    return project::projectDirectory() + files::Posnsr(number, kind);
}

void ProjectTest::startNewProcess() {
    session.emplace();
    files::Pfadx();
}

}
