/*
 * Gives converters a common frame: runConverter() splits the arguments, reads the sources into
 * lines of code page 437 and passes them with the output paths to the converter's function. Each
 * step reports failure by an exception, which ends up as a message on the error stream and exit
 * status 1.
 */
#include "data_tool.h"

#include "base/text.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace tools {
namespace {

std::string readSource(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

Job readJob(const std::vector<std::string>& arguments) {
    const auto separator = std::ranges::find(arguments, "--");
    // At least one output is required, but the list of sources may be empty.
    if (separator == arguments.begin() || separator == arguments.end())
        throw std::runtime_error("usage: OUTPUT... -- SOURCE...");
    Job job{.outputs = {arguments.begin(), separator}};
    for (auto source = separator + 1; source != arguments.end(); ++source)
        std::ranges::move(sourceLines(readSource(*source), *source), std::back_inserter(job.lines));
    return job;
}

}

void SourceLine::fail(std::string_view reason) const {
    throw std::runtime_error(base::concat(file, ':', std::to_string(number), ": ", base::toUtf8(reason)));
}

std::vector<SourceLine> sourceLines(std::string_view utf8, const std::string& file) {
    constexpr char32_t firstControlPicture = 0x2400;
    std::vector<SourceLine> lines;
    for (std::string_view rest : base::splitLines(utf8)) {
        SourceLine line{.file = file, .number = static_cast<int>(lines.size()) + 1};
        while (!rest.empty()) {
            char32_t character = base::takeUtf8Character(rest);
            // U+2401, for instance, becomes character 1.
            if (character >= firstControlPicture && character < firstControlPicture + ' ')
                character -= firstControlPicture;
            const std::optional<char> converted = base::fromUnicode(character);
            // One byte per character is stored, so the column counts characters and not UTF-8
            // bytes.
            if (!converted)
                line.fail("column " + std::to_string(line.text.size() + 1) + " is not in code page 437");
            line.text += *converted;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void writeOutput(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing writes out what is still buffered, so the test below also notices a disk that fills
    // up at the end.
    file.close();
    if (!file)
        throw std::runtime_error(path + ": cannot be written");
}

int runConverter(int argc, char** argv, void (*convert)(const Job&)) {
    try {
        convert(readJob({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}

}
