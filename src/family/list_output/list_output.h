#pragma once

// A position's list as a document: A4 pages and their PDF. Nothing here needs a screen or shows a message.

#include "family/services/file_services.h"
#include "platform/page.h"
#include "project/installation/projects.h"
#include "project/plan/plan_list.h"

#include <string>
#include <vector>

namespace family::list_output {

struct ListDocument {
    /// None when there is no list.
    platform::Document document;
    /// The real path, pdf/PROJECT/POSITION.pdf in the installation; empty when no PDF was written.
    std::string pdfPath;
    /// What is missing or damaged, or could not be written, as sentences for the user. The pages say so as well.
    std::vector<std::string> faults;

    [[nodiscard]] bool isWhole() const { return faults.empty(); }
};

/// Sets the list of a position on pages and writes the PDF of a calculated one. Without a PDF, an earlier one is
/// removed.
[[nodiscard]] ListDocument writeListPdf(const project::Project& project, const project::ListedPosition& position,
                                        PageNumbering numbering);

/// Removes the PDF of a list that is no longer valid. False when it is still there.
[[nodiscard]] bool removeListPdf(const project::Project& project, const project::ListedPosition& position);

/// A PDF must not pass for results that have changed since it was written: a source that a chain has calculated
/// again, or a position whose input has been saved since. The PDF is written again from a newer list and removed where
/// the position has no list. Gives what could not be done, as sentences for the user.
[[nodiscard]] std::vector<std::string> renewOutdatedPdfs(const project::Project& project,
                                                         const std::vector<project::ListedPosition>& positions,
                                                         PageNumbering numbering);

}
