/*
 * Runs the column input, which needs a display or a script.
 */
#include "column/input/program.h"
#include "programs/program_main.h"

int main(int argc, char** argv) {
    return programs::runProgram(argc, argv, {.attendance = programs::Attendance::Required}, column::input::Ralk1);
}
