#pragma once

#include "project/plan/plan_list.h"
#include "project/session/session.h"
#include "support/installation.h"

#include <optional>
#include <string>
#include <string_view>

namespace support {

/// An installation whose current project is the empty "HALLE", C:\TESSORA\W1\D1\, with the path table loaded, and a
/// program's session.
class ProjectTest : public InstallationTest {
protected:
    static constexpr std::string_view projectDirectory = "C:\\TESSORA\\W1\\D1\\";

    ProjectTest();
    ~ProjectTest() override;

    /// Enters a saved position into the first free slot, with `data` as its data file, and returns its number.
    static int addPosition(std::string_view name, std::string_view code, std::string_view data);

    static project::PlanEntry planEntry(int number);
    static void setPlanEntry(int number, const project::PlanEntry& entry);

    /// `C:\TESSORA\W1\D1\dat0012.003`
    static std::string positionFile(int number, int kind);

    /// Leaves the files as they are and forgets all else, as between two programs.
    static void startNewProcess();

    /// The program's, for the test's time.
    static inline std::optional<project::Session> session;
};

}
