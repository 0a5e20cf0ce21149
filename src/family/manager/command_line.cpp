/*
 * Decides from the arguments between the window, a silent end, the setup, a calculation and the
 * usage text, and turns the outcome into an exit status. The window is tested first, so the
 * branches after it may rely on at least one argument. Errors thrown by `initialise` are not
 * caught here.
 */
#include "family/manager/command_line.h"

#include "family/manager/calculation.h"
#include "family/manager/initialisation.h"
#include "family/manager/window.h"
#include "platform/installation.h"
#include "project/chain/batch_list.h"

#include <algorithm>
#include <cstdio>

namespace family::manager {
namespace {

using Arguments = std::vector<std::string>;

constexpr int usageStatus = 2;
constexpr std::string_view usage =
    "Aufruf:\n"
    "  rzman                      öffnet die Projektverwaltung\n"
    "  rzman --init [--examples]  richtet Tessora ein, auf Wunsch mit dem Beispielprojekt\n"
    "  rzman --calculate NAME...  berechnet bis zu 60 Positionen des aktuellen Projekts und schreibt die Listen als PDF"_cp;

void print(std::string_view line, std::FILE* stream = stdout) {
    std::fputs((base::toUtf8(line) + '\n').c_str(), stream);
}

/// A chain that ends in the manager starts it with "/s" and its program's short name.
bool comesFromChain(const Arguments& arguments) {
    return !arguments.empty() && arguments.front() == "/s";
}

int initialiseAndTell(FirstProject contents) {
    // False is no failure: a project existed already, and only the program data was renewed.
    const bool created = initialise(contents);
    const std::string_view outcome =
        created ? "Tessora ist eingerichtet: " : "Programmdaten erneuert, Projekte und Einstellungen unverändert: "_cp;
    std::printf("%s%s\n", base::toUtf8(outcome).c_str(), platform::installationFolder().c_str());
    return 0;
}

int calculateAndTell(const Arguments& names) {
    // Checked before a runner is made, so a list that is too long does not take the work
    // directory's lock.
    if (names.size() > project::batchCapacity) {
        print(base::concat("Ein Stapel fasst höchstens "_cp, std::to_string(project::batchCapacity), " Positionen."),
              stderr);
        return platform::failureStatus;
    }
    // Its constructor has already shown the message when another chain holds the work directory.
    // It must live until the last chain has ended.
    const ChainRunner runner;
    if (!runner.isReady())
        return platform::failureStatus;
    const std::vector<CalculationReport> reports = calculate(runner, names);
    for (const CalculationReport& report : reports) {
        const std::string place = report.pdfPath.empty() ? "" : " -> " + report.pdfPath;
        std::printf("%s%s\n", base::toUtf8(report.name + ": " + report.text).c_str(), place.c_str());
    }
    // One name that failed is enough for the failure status, even though the others may have their
    // PDFs.
    return std::ranges::all_of(reports, &CalculationReport::succeeded) ? 0 : platform::failureStatus;
}

}

bool opensWindow(const Arguments& arguments) {
    return arguments.empty() || (comesFromChain(arguments) && !managerIsWaiting());
}

int Rzman(const Arguments& arguments) {
    if (opensWindow(arguments))
        return runWindow();
    // Here a manager is waiting for this very chain, so ending quietly hands control back to it
    // instead of opening a second window.
    if (comesFromChain(arguments))
        return 0;
    if (arguments == Arguments{"--init"})
        return initialiseAndTell(FirstProject::Empty);
    if (arguments == Arguments{"--init", "--examples"})
        return initialiseAndTell(FirstProject::Examples);
    if (arguments.front() == "--calculate" && arguments.size() > 1)
        return calculateAndTell({arguments.begin() + 1, arguments.end()});

    const bool asked = arguments == Arguments{"--help"};
    print(usage, asked ? stdout : stderr);
    return asked ? 0 : usageStatus;
}

}
