// Makes an unformatted sequential file of one record that holds one 32-bit word. The source lists the numbers of the
// bits that are set; lines that begin with "//" are remarks.

#include "base/records.h"
#include "base/text.h"
#include "data_tool.h"

namespace {

void convert(const tools::Job& job) {
    std::uint32_t word = 0;
    for (const tools::SourceLine& line : job.lines) {
        if (line.text.starts_with("//"))
            continue;
        for (const std::string_view number : base::splitWords(line.text)) {
            const std::optional<int> bit = base::parseInteger(number);
            if (!bit || *bit < 0 || *bit > 31)
                line.fail("a bit has a number from 0 to 31");
            word |= 1u << *bit;
        }
    }
    base::SequentialWriter file;
    file.write(word);
    tools::writeOutput(job.outputs.front(), file.bytes());
}

}

int main(int argc, char** argv) {
    return tools::runConverter(argc, argv, convert);
}
