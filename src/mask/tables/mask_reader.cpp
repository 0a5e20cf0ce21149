#include "mask/tables/mask_reader.h"

#include "base/format.h"
#include "base/text.h"
#include "mask/screen/cell.h"
#include "mask/screen/tokens.h"

#include <algorithm>

namespace mask {
namespace {

using Lines = std::span<const std::string_view>;
using Status = MaskDefinition::Status;

constexpr int lineCountParameter = 4;

bool isMaskBoundary(std::string_view line) {
    return line.starts_with('#');
}

/// The lines behind the mask's header; none when there is no such mask.
Lines findMask(Lines lines, int number) {
    for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
        int found = 0;
        if (isMaskBoundary(lines[index]) && base::scan("(I5)", lines[index + 1], found) && found == number)
            return lines.subspan(index + 2);
    }
    return {};
}

/// Takes one element off the front of `lines`.
Status readElement(Lines& lines, MaskElement& element) {
    if (lines.size() < 2)
        return Status::NotFound;
    int kind = 0;
    if (!base::scan("(I5)", lines[0], kind))
        return Status::Unreadable;
    element.kind = ElementKind{kind};
    element.staysCurrent = base::characterAt(lines[0], 6) == '*';

    const std::string parameters = base::padded(lines[1], screenColumns);
    for (int n = 1; n <= maskParameterCount; ++n)
        element.parameters[n] = Idp13(parameters, n);
    int& count = element.parameters[lineCountParameter];
    count = std::min(count, maskLineCount);

    lines = lines.subspan(2);
    for (; std::ssize(element.lines) < count; lines = lines.subspan(1)) {
        if (lines.empty())
            return Status::NotFound;
        element.lines.push_back(base::padded(lines.front(), screenColumns));
    }
    return Status::Complete;
}

}

MaskDefinition readMask(Lines fileLines, int number) {
    const Lines all = findMask(fileLines, number);
    MaskDefinition mask;
    for (Lines rest = all;; rest = rest.subspan(1)) {
        MaskElement element;
        mask.status = readElement(rest, element);
        mask.linesRead = static_cast<int>(all.size() - rest.size());
        if (mask.status != Status::Complete)
            return mask;
        mask.elements.push_back(std::move(element));
        if (rest.empty())
            mask.status = Status::NotFound;
        if (rest.empty() || isMaskBoundary(rest.front()))
            return mask;
    }
}

}
