// Makes a plain text file in code page 437. Source lines that begin with "//" are remarks and are left out.

#include "data_tool.h"

namespace {

void convert(const tools::Job& job) {
    std::string text;
    for (const tools::SourceLine& line : job.lines) {
        if (!line.text.starts_with("//"))
            text += line.text + '\n';
    }
    tools::writeOutput(job.outputs.front(), text);
}

}

int main(int argc, char** argv) {
    return tools::runConverter(argc, argv, convert);
}
