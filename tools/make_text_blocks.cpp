// Makes an indexed text file such as STKOPF.TXT. In the source a block reads
//
//     block NUMBER width WIDTH [values A [B [C [D]]]]
//     |its first line
//     |its second line
//
// The lines are counted here. Empty lines and those that begin with "//" are left out.

#include "base/format.h"
#include "data_tool.h"

#include <algorithm>
#include <array>

namespace {

struct Block {
    int number = 0;
    int width = 0;
    std::array<int, 4> values{};
    std::vector<std::string> lines;
};

int numberOf(std::string_view word, const tools::SourceLine& line) {
    constexpr int largest = 999;
    const std::optional<int> number = base::parseInteger(word);
    if (!number || *number < 0 || *number > largest)
        line.fail("a number from 0 to 999 is expected");
    return *number;
}

Block blockOf(const tools::SourceLine& line) {
    constexpr std::size_t firstValue = 5;
    const std::vector<std::string_view> words = base::splitWords(line.text);
    Block block;
    if (words.size() < 4 || words.size() > firstValue + block.values.size() || words[0] != "block" ||
        words[2] != "width" || (words.size() > 4 && words[4] != "values"))
        line.fail("\"block NUMBER width WIDTH values ...\" or a line that begins with '|' is expected");
    block.number = numberOf(words[1], line);
    block.width = numberOf(words[3], line);
    for (std::size_t index = firstValue; index < words.size(); ++index)
        block.values[index - firstValue] = numberOf(words[index], line);
    return block;
}

void addLine(std::vector<Block>& blocks, const tools::SourceLine& line) {
    const std::string_view text = base::trimRight(std::string_view(line.text).substr(1));
    if (blocks.empty())
        line.fail("the line belongs to no block");
    if (base::length(text) > blocks.back().width)
        line.fail("the line is wider than its block");
    if (text.starts_with('$'))
        line.fail("only an index line may begin with '$'");
    blocks.back().lines.emplace_back(text);
}

void addBlock(std::vector<Block>& blocks, const tools::SourceLine& line) {
    Block block = blockOf(line);
    if (std::ranges::find(blocks, block.number, &Block::number) != blocks.end())
        line.fail("there is a block of this number already");
    blocks.push_back(std::move(block));
}

void convert(const tools::Job& job) {
    std::vector<Block> blocks;
    for (const tools::SourceLine& line : job.lines) {
        if (line.text.starts_with('|'))
            addLine(blocks, line);
        else if (!base::isBlank(line.text) && !line.text.starts_with("//"))
            addBlock(blocks, line);
    }
    std::string text;
    for (const Block& block : blocks) {
        text += base::format("('$',7(I3,:,','))", block.number, block.width, block.lines.size(), block.values) + '\n';
        for (const std::string& line : block.lines)
            text += line + '\n';
    }
    tools::writeOutput(job.outputs.front(), text);
}

}

int main(int argc, char** argv) {
    return tools::runConverter(argc, argv, convert);
}
