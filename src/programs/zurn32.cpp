/*
 * Runs the list output with the command line's arguments and without taking the chain lock.
 */
#include "family/list_output/program.h"
#include "programs/program_main.h"

int main(int argc, char** argv) {
    return programs::runProgram(
        argc, argv, {.usesWorkDirectory = false},
        [](project::Session&, const programs::Arguments& arguments) { return family::list_output::Zurn32(arguments); });
}
