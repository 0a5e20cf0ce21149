#include "family/list_output/pdf_numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>

namespace family::list_output {
namespace {

std::string byLibrary(float value, int decimals) {
    std::array<char, 64> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals).ptr};
}

std::string fixed(float value, int decimals) {
    std::string text;
    appendFixed(text, value, decimals);
    return text;
}

TEST(PdfNumbers, AreWrittenAsTheLibraryWritesThem) {
    std::mt19937 random(1229);
    std::uniform_real_distribution<float> onPage(-900, 900);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::uniform_int_distribution<int> hundredths(-90'000, 90'000);
    for (int i = 0; i < 100'000; ++i) {
        const int decimals = i % 5;
        // Any point of a page; any float; and the ties of a half in the last place, which go to the even digit.
        const float values[] = {onPage(random), std::bit_cast<float>(bits(random)), (hundredths(random) + 0.5f) / 100,
                                (hundredths(random) + 0.5f) / 2};
        for (const float value : values) {
            if (std::isfinite(value)) {
                ASSERT_EQ(fixed(value, decimals), byLibrary(value, decimals)) << value << ' ' << decimals;
            }
        }
    }
    // Also where the digits before the point grow by one, and where eight digits with the decimals no longer do.
    for (const float value : {0.f, -0.f, -0.001f, 0.125f, 0.375f, 2.5f, -2.5f, 9.99995f, 99.995f, -999.9999f, 9999.5f,
                              99999.99f, 999999.9f, 9999999.f, 99999999.f, 1e8f, 0x1p40f, -0x1p60f, 3e38f})
        for (int decimals = 0; decimals <= 4; ++decimals)
            EXPECT_EQ(fixed(value, decimals), byLibrary(value, decimals)) << value << ' ' << decimals;
}

}
}
