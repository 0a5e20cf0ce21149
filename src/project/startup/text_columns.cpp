#include "project/startup/text_columns.h"

#include "base/text.h"

#include <algorithm>

namespace project {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view filling = " \0"sv;

int columnOf(std::size_t place) {
    return place == std::string_view::npos ? 0 : static_cast<int>(place) + 1;
}

}

int Trimln(std::string_view text) {
    return std::max(columnOf(text.find_last_not_of(filling)), 1);
}

std::string_view withoutFilling(std::string_view text) {
    return text.find_first_not_of(filling) == std::string_view::npos ? "" : text.substr(0, Trimln(text));
}

int Lastpt(std::string_view text) {
    return std::max(columnOf(text.rfind('.')), 1);
}

int Ctrlln(std::string_view text) {
    const auto isControl = [](unsigned char character) { return character < ' '; };
    return static_cast<int>(std::ranges::find_if(text, isControl) - text.begin());
}

int Chrind(std::string_view text, char character) {
    return columnOf(text.find(character));
}

void Substr(std::string& target, int first, int last, std::string_view source) {
    base::putAt(target, first, base::padded(source, last - first + 1));
}

}
