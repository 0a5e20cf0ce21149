#include "family/list_output/pdf_numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace family::list_output {
namespace {

constexpr std::array<std::uint32_t, 5> tenthPowers = {1, 10, 100, 1000, 10000};

void appendByLibrary(std::string& text, float value, int decimals) {
    std::array<char, 64> digits{};
    const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals);
    text.append(digits.begin(), written.ptr);
}

}

void appendFixed(std::string& text, float value, int decimals) {
    // A float has 24 bits and 10^4 = 625 x 2^4 adds 10, so the double holds the scaled value exactly.
    const double scaled = std::abs(double{value} * tenthPowers.at(decimals));
    if (!(scaled < 0x1p52)) {
        appendByLibrary(text, value, decimals);
        return;
    }
    double whole = std::floor(scaled);
    const double rest = scaled - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2) != 0))
        whole += 1;
    const auto units = static_cast<std::uint64_t>(whole);
    const std::uint32_t unit = tenthPowers[decimals];
    if (std::signbit(value))
        text += '-';
    std::array<char, 24> digits{};
    text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), units / unit).ptr);
    if (decimals == 0)
        return;
    text += '.';
    const auto fraction = std::to_chars(digits.begin(), digits.end(), units % unit).ptr;
    text.append(decimals - (fraction - digits.data()), '0').append(digits.data(), fraction);
}

}
