// The mask text compiler of the column input. It works in the current directory and needs no installation.

#include "base/code_page.h"
#include "column/mask_compiler/compiler.h"

#include <cstdio>
#include <cstdlib>

int main() {
    const column::masks::CompilerReport report = column::masks::Kvtmsk(".");
    std::fputs(base::toUtf8(report.console).c_str(), stdout);
    return report.succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
