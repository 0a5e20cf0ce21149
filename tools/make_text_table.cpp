// Makes a program's numbered text table (count file, text file) and the header that names its texts.
//
//     make_text_table COUNT.sqn TEXTS.rnn .../NAMESPACE/texts.h -- SOURCE...
//
// A source line gives a text its number and its name. A "+" in place of the name continues the line before, whose
// name then stands for the whole range:
//
//     // A remark.
//     2   tooSmall        "Der Wert ist zu klein."
//     35  beddingMethods  "Bettungsmodul"
//     36  +               "Bodenschichten"

#include "data_tool.h"

#include "base/format.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace {

constexpr int recordLength = 80;
constexpr int highestNumber = 983;

struct Text {
    int number = 0;
    std::string name;
    std::string content;
};

struct Range {
    int first = 0;
    int last = 0;
};

struct Table {
    std::map<int, const tools::SourceLine*> origins;
    std::string records;
    std::map<std::string, Range> names;
};

bool isName(std::string_view word) {
    const auto isLetterOrDigit = [](unsigned char character) { return character < 128 && std::isalnum(character); };
    return std::ranges::all_of(word, isLetterOrDigit) && word.front() >= 'a' && word.front() <= 'z';
}

Text parse(const tools::SourceLine& line) {
    const std::string_view source = base::trimRight(line.text);
    const std::size_t opening = source.find('"');
    const auto words = base::splitWords(source.substr(0, opening));
    if (opening == std::string_view::npos || opening + 1 == source.size() || source.back() != '"' || words.size() != 2)
        line.fail("expected: NUMBER name \"text\"");

    const Text text{base::parseInteger(words[0]).value_or(0), std::string(words[1]),
                    std::string(source.substr(opening + 1, source.size() - opening - 2))};
    if (text.number < 1 || text.number > highestNumber)
        line.fail("the number must lie between 1 and " + std::to_string(highestNumber));
    if (text.name != "+" && !isName(text.name))
        line.fail("a name is a small letter followed by letters and digits");
    if (base::length(text.content) >= recordLength)
        line.fail("the text has more than 79 characters");
    if (text.content.find_first_of(std::string_view("\0\xFF", 2)) != std::string::npos)
        line.fail("the text holds an end mark");
    return text;
}

void store(Table& table, const Text& text, const tools::SourceLine& line) {
    const auto [origin, isNew] = table.origins.emplace(text.number, &line);
    if (!isNew)
        line.fail(base::concat("text ", std::to_string(text.number), " is already given in ", origin->second->file, ':',
                               std::to_string(origin->second->number)));
    const std::size_t end = text.number * recordLength;
    table.records.resize(std::max(table.records.size(), end));
    table.records.replace(end - recordLength, text.content.size(), text.content);
}

Table read(const tools::Job& job) {
    Table table;
    Range* range = nullptr;
    for (const tools::SourceLine& line : job.lines) {
        if (base::isBlank(line.text) || base::trimLeft(line.text).starts_with("//"))
            continue;
        const Text text = parse(line);
        store(table, text, line);
        if (text.name == "+") {
            if (!range || range->last + 1 != text.number)
                line.fail("\"+\" must follow the text with the number before");
            range->last = text.number;
            continue;
        }
        const auto [named, isNew] = table.names.emplace(text.name, Range{text.number, text.number});
        if (!isNew)
            line.fail("the name " + text.name + " is already that of text " + std::to_string(named->second.first));
        range = &named->second;
    }
    return table;
}

std::string declaration(const std::string& name, Range range) {
    const std::string first = std::to_string(range.first);
    if (range.first == range.last)
        return "inline constexpr forms::TextNumber " + name + "{" + first + "};\n";
    return "inline constexpr forms::TextRange " + name + "{forms::TextNumber{" + first + "}, forms::TextNumber{" +
           std::to_string(range.last) + "}};\n";
}

/// An unchanged header keeps its date, so that rewording a text compiles nothing.
void writeHeader(const std::filesystem::path& path, const Table& table) {
    std::string header = "// Made by the build from the text table's sources.\n#pragma once\n\n"
                         "#include \"forms/texts/text_number.h\"\n\nnamespace " +
                         path.parent_path().filename().string() + "::text {\n\n";
    for (const auto& [name, range] : table.names)
        header += declaration(name, range);
    header += "\n}\n";

    std::ifstream old(path, std::ios::binary);
    if (std::string(std::istreambuf_iterator<char>(old), {}) != header)
        tools::writeOutput(path, header);
}

void convert(const tools::Job& job) {
    const Table table = read(job);
    tools::writeOutput(job.outputs.at(0), base::format("(I5)", table.records.size() / recordLength) + "\r\n");
    tools::writeOutput(job.outputs.at(1), table.records);
    writeHeader(job.outputs.at(2), table);
}

}

int main(int argc, char** argv) {
    return tools::runConverter(argc, argv, convert);
}
