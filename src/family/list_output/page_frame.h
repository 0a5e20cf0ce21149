#pragma once

// What every page of a list bears above and below its body.

#include "platform/page.h"
#include "project/startup/office.h"

#include <optional>
#include <string>

namespace family::list_output {

struct PageFrame {
    std::string project;
    std::string position;
    std::string firstText;
    std::string secondText;
    std::string programTitle;
    std::string program;
    std::string date;
    project::Footers footers;
    /// Marks every page, so that no single sheet of a faulty list passes for part of a whole one.
    bool incomplete = false;
};

void drawFrame(platform::Page& page, const PageFrame& frame, std::optional<int> pageNumber);

}
