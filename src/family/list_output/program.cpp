/*
 * Turns the command line into a request, finds the project and position it names, has the list
 * written, and then prints it or shows a preview. Zurn32 runs these steps in order, and each needs
 * the one before it: the project gives the data directory, the plan list found there gives the
 * position, and both go to writeListPdf. The first step that fails shows a message and ends the
 * run with the failure status.
 */
#include "family/list_output/program.h"

#include "base/text.h"
#include "family/list_output/list_output.h"
#include "family/services/messages.h"
#include "platform/host.h"
#include "platform/process.h"

namespace family::list_output {

namespace {

using base::concat;

struct Request {
    bool print = false;
    std::string project;
    std::string position;
};

/// A name that holds blanks may come as one argument or as several.
std::optional<Request> requestOf(std::span<const std::string> arguments) {
    Request request;
    std::string caller;
    // Points to the text that takes the next plain words. It is null before the first option and
    // after /p, where a plain word makes the whole call invalid.
    std::string* value = nullptr;
    for (const std::string& argument : arguments) {
        // The position's name comes last, and may look like an option.
        const auto isOption = [&](std::string_view option) {
            // Behind /pos every argument belongs to the name: /pos A /p asks for the position "A
            // /p" and does not print.
            return value != &request.position && base::equalIgnoringCase(argument, option);
        };
        if (isOption("/p")) {
            request.print = true;
            value = nullptr;
        } else if (isOption("/s")) {
            value = &caller;
        } else if (isOption("/prj")) {
            value = &request.project;
        } else if (isOption("/pos")) {
            value = &request.position;
        } else if (value) {
            *value += value->empty() ? argument : ' ' + argument;
        } else {
            return std::nullopt;
        }
    }
    // Columns count from 1, so C:\W3 has the colon and backslash in 2 and 3. projectAt relies on
    // this check when it takes the first character and cuts off three.
    const bool complete = base::columns(request.project, 2, 3) == ":\\" && !base::isBlank(request.position);
    return complete ? std::optional(request) : std::nullopt;
}

/// `X:\NAME`. A project that the drive's catalogue lacks is called by its folder, `X:\W3`.
std::optional<project::Project> projectAt(std::string_view place) {
    const std::string_view name = base::trimRight(place.substr(3));
    std::optional<project::Project> byFolder;
    for (const project::Project& project : project::projectsOn(base::toUpper(place.front()))) {
        if (base::equalIgnoringCase(project.name, name))
            return project;
        // Only remembered, since a project that is itself named W3 may still follow and goes
        // before the one with number 3.
        if (base::equalIgnoringCase("W" + std::to_string(project.number), name))
            byFolder = project;
    }
    return byFolder;
}

int failWith(std::string_view message) {
    Error_Message(message);
    return platform::failureStatus;
}

std::string faultReport(std::string_view position, std::span<const std::string> faults) {
    constexpr std::size_t mostShown = 8;
    std::string report = concat("Position ", position, ':');
    for (const std::string& fault : faults.first(std::min(faults.size(), mostShown)))
        report += '\n' + fault;
    // Ten faults give eight lines and the dots; eight faults give no dots.
    return faults.size() > mostShown ? report + "\n..." : report;
}

int output(const ListDocument& list, const Request& request) {
    if (!list.isWhole())
        Error_Message(faultReport(request.position, list.faults));
    // A faulty list is shown instead of printed: whether it is worth the paper is for the user to say.
    if (request.print && list.isWhole())
        return platform::host().print(list.document) ? 0 : failWith("Die Liste konnte nicht gedruckt werden.");
    if (!list.document.pages.empty())
        platform::host().preview(list.document, list.pdfPath.empty() ? "" : "PDF: " + base::fromUtf8(list.pdfPath));
    return list.isWhole() ? 0 : platform::failureStatus;
}

}

int Zurn32(std::span<const std::string> arguments) {
    const std::optional<Request> request = requestOf(arguments);
    if (!request)
        return failWith("Aufruf: zurn32 [/p] [/s Programm] /prj X:\\Projekt /pos Position");
    const std::optional<project::Project> project = projectAt(request->project);
    if (!project)
        return failWith(concat("Das Projekt ", request->project, " gibt es nicht."));
    // Here project:: still means the namespace, because a name in front of :: is never looked up
    // as a variable.
    const std::optional<project::PlanList> plan = project::plannl(project->dataDirectory());
    if (!plan)
        return failWith(concat("Die Planliste des Projekts ", project->name, " kann nicht gelesen werden."));
    const std::optional<project::ListedPosition> position = plan->find(request->position);
    if (!position)
        return failWith(concat("Im Projekt ", project->name, " gibt es keine Position ", request->position, '.'));
    // The PDF is written before the choice between printing and preview is looked at, so a call
    // with /p writes it too.
    return output(writeListPdf(*project, *position, RW_Page_dbs()), *request);
}

}
