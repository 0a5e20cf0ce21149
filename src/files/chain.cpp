/*
 * Turns a chain word into the end of this program and the start of the next. The normal way closes
 * the print list first and then picks the successor by the word's beginning; the way after a file
 * error compares the whole word and leaves the list alone. For the list output it also builds a
 * command line, which needs the project's directory under its catalogue name rather than its
 * folder.
 */
#include "files/chain.h"

#include "base/text.h"
#include "family/services/programs.h"
#include "files/list_control.h"
#include "files/opener.h"

namespace files {

namespace {

constexpr int longestChainWord = 30;
constexpr int longestErrorWord = 5;

// A project's data directory reads `C:\TESSORA\W12\D1\`: the family's directory, then the project's folder.
constexpr int familyDirectoryLength = 11;
constexpr int folderKeyLength = 3;
constexpr int catalogueValueColumn = 20;
constexpr int catalogueLineLength = 128;

}

platform::ProgramCall listOutputCall(std::string_view word, const ChainContext& context) {
    platform::ProgramCall call{.name = "Zurn32.exe"};
    if (context.outputMode == OutputMode::Print)
        call.arguments.emplace_back("/p");
    if (!context.directPrint)
        call.arguments.insert(call.arguments.end(), {"/s", std::string(base::trim(context.registerField))});

    const bool looseList = word.starts_with("AUSGQW");
    std::string project = looseList ? "c:\\tessora\\" : Chaiprj();
    // The directory ends with a backslash in both cases, and the argument goes without it:
    // "c:\tessora\" becomes "c:\tessora".
    project.pop_back();
    const std::string list(looseList ? "druck.lst" : base::trimRight(context.positionName));
    call.arguments.insert(call.arguments.end(), {"/prj", project, "/pos", list});
    return call;
}

void Chai30(std::string_view word, const std::function<ChainContext()>& context) {
    // Nothing below returns, so this is the last chance to write the list and to report a failure.
    endList();
    if (word.starts_with("ENDE") || word.starts_with("START") || base::characterAt(word, 1) == ' ')
        family::SetForeground_TessoraRZManager();
    // The prefix also covers "AUSGQW"; listOutputCall tells the two apart.
    if (word.starts_with("AUSG"))
        family::Run_Next_Windows_Program(listOutputCall(word, context()));
    if (word.starts_with("BIBV"))
        family::Run_Next_Windows_Program({"RZMAN.EXE", {"/s", std::string(base::trim(context().registerField))}});
    family::Run_Next_Program(word.substr(0, longestChainWord));
}

void Chaiet(std::string_view word) {
    // Trimming makes a padded "ENDE " equal to "ENDE".
    const std::string_view name = base::trimRight(word.substr(0, longestErrorWord));
    if (name == "ENDE")
        platform::endProgram(platform::failureStatus);
    family::Run_Next_Program(name);
}

std::string Chaiprj() {
    const std::string project = Pfadget(Directory::Project);
    // For `C:\TESSORA\W12\D1\` columns 12 to 14 give "W12"; for `C:\TESSORA\W3\D1\` they give
    // "W3\", whose backslash keeps it from matching a longer folder such as "W31".
    const std::string folderKey =
        base::columns(project, familyDirectoryLength + 1, familyDirectoryLength + folderKeyLength);
    const auto directoryNamed = [&](std::string_view name) {
        return base::concat(base::characterAt(project, 1), ":\\", base::trimRight(name), '\\');
    };

    const std::optional<File> catalogue =
        openIfPresent(Directory::Current, project.substr(0, familyDirectoryLength) + "cpr00000.000");
    std::string name;
    for (const std::string_view line : base::splitLines(catalogue ? std::string_view(catalogue->bytes()) : "")) {
        const std::string value = base::columns(line, catalogueValueColumn, catalogueLineLength);
        // A name holds for the path lines after it until the next name line, so "$NAME:" has to
        // precede its "$PFAD:".
        if (line.starts_with("$NAME:"))
            name = value;
        const bool ourFolder = base::equalIgnoringCase(value.substr(0, folderKeyLength), folderKey);
        if (line.starts_with("$PFAD:") && ourFolder && !base::isBlank(name))
            return directoryNamed(name);
    }
    // A key without a backslash stays whole, since find then yields npos; "W3\" is cut to "W3".
    return directoryNamed(folderKey.substr(0, folderKey.find('\\')));
}

}
