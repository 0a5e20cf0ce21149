/*
 * Holds toLine and fromLine against base::format and base::scan, which work from the layout string
 * of the same record. Both ways must agree on the written line, on the fields read and on whether
 * a line is refused. The inputs are random records, a valid line with random damage, and chosen
 * texts at the edge of what a number may look like. Fixed seeds make a failure repeatable.
 */
#include "base/format.h"
#include "base/text.h"
#include "forms/plot/graph_records.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <random>

namespace forms::record {
namespace {

/// What the general format reader makes of a record's fields, or nothing where it refuses them.
template <typename Record>
std::optional<Record> scanned(std::string_view line) {
    // The layout describes the fields behind the tag, so the tag is checked and removed first.
    if (!line.starts_with(Record::tag))
        return std::nullopt;
    line.remove_prefix(Record::tag.size());
    Record record;
    const auto read = [line](auto&... field) {
        return base::scan(base::concat('(', Record::layout, ')'), line, field...);
    };
    // A refused line gives nothing, even if some of its fields were already read into the record.
    return std::apply(read, record.fields()) ? std::optional(record) : std::nullopt;
}

/// The line as the general format writes it.
template <typename Record>
std::string formatted(Record record) {
    const auto write = [](const auto&... field) {
        return base::format(base::concat('(', Record::layout, ')'), field...);
    };
    return base::padded(base::concat(Record::tag, std::apply(write, record.fields())), lineLength);
}

/// The same bits field by field, so that -0 and 0 count as different.
template <typename Record>
void expectSameFields(const std::optional<Record>& read, const std::optional<Record>& expected, std::string_view line) {
    // Returns when one reader accepts and the other refuses, as the dereferences below need both
    // records.
    ASSERT_EQ(read.has_value(), expected.has_value()) << line;
    if (!read)
        return;
    Record left = *read;
    Record right = *expected;
    const auto bits = [](auto value) {
        // Brings floats and integers to one type for the comparison. The bit_cast needs a 32-bit
        // value, so a double field would not compile here.
        if constexpr (std::is_floating_point_v<decltype(value)>)
            return static_cast<std::int64_t>(std::bit_cast<std::uint32_t>(value));
        else
            return static_cast<std::int64_t>(value);
    };
    const auto all = [&](auto&... field) { return std::vector<std::int64_t>{bits(field)...}; };
    EXPECT_EQ(std::apply(all, left.fields()), std::apply(all, right.fields())) << line;
}

float randomFloat(std::mt19937& random) {
    std::uniform_int_distribution<std::uint32_t> any;
    for (;;) {
        // Draws bit patterns instead of values, so that tiny and huge numbers come up as readily
        // as ordinary ones. The few patterns for infinity and NaN are drawn again.
        const float value = std::bit_cast<float>(any(random));
        if (std::isfinite(value))
            return value;
    }
}

TEST(RecordFields, RecordsAreWrittenAndReadAsByTheGeneralFormat) {
    std::mt19937 random(20261229);
    // -120000 takes seven characters and does not fit six columns, so overflowing fields are
    // compared too.
    std::uniform_int_distribution<int> integer(-120000, 120000);
    std::uniform_real_distribution<float> ordinary(-1e4f, 1e4f);
    for (int round = 0; round < 20000; ++round) {
        // Even rounds use floats of any size, odd rounds stay within 10000, where the fixed-point
        // columns can hold the number.
        const bool wide = round % 2 == 0;
        const Point to{wide ? randomFloat(random) : ordinary(random), wide ? randomFloat(random) : ordinary(random)};
        const BrokenLine broken{to, integer(random), integer(random) % 1000};
        const std::string line = toLine(broken);
        EXPECT_EQ(line, formatted(broken));
        expectSameFields(fromLine<BrokenLine>(line), scanned<BrokenLine>(line), line);
        const Text anchored{{.world = to, .x = integer(random), .mode = 1}, 3, 0, 12};
        const std::string text = toLine(anchored);
        EXPECT_EQ(text, formatted(anchored));
        expectSameFields(fromLine<Text>(text), scanned<Text>(text), text);
        const Bar scaled{integer(random), 4, ordinary(random), to.x, 1, 2, 3};
        const std::string bar = toLine(scaled);
        EXPECT_EQ(bar, formatted(scaled));
        expectSameFields(fromLine<Bar>(bar), scanned<Bar>(bar), bar);
    }
}

TEST(RecordFields, DamagedFieldsReadAsTheGeneralReaderReadsThem) {
    std::mt19937 random(1229);
    constexpr std::string_view characters = "  0123456789.-+EeD,x";
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    std::uniform_int_distribution<int> position(0, lineLength - 1);
    const std::string written = toLine(Line{{-12.5f, 0.000314159f}, 7});
    for (int round = 0; round < 20000; ++round) {
        std::string line = written;
        // Changes one to four characters: round 7 gives 7 % 4 = 3 and so four. The max keeps the
        // tag intact, as both readers would otherwise refuse before they reach a field.
        for (int change = 0; change <= round % 4; ++change)
            line[std::max<std::size_t>(position(random), Line::tag.size())] = characters[pick(random)];
        expectSameFields(fromLine<Line>(line), scanned<Line>(line), line);
    }
    // Texts that the general reader takes or refuses by rules of its own: exponent bounds, D and bare exponents,
    // signs, a lone point, words, overflow of a float, a missing field.
    const std::vector<std::array<std::string_view, 3>> fields = {
        {"0.0E+1000", "0.0E-999", "1"}, {"0.1E+1000", "1.0", "1"}, {"1.5D+02", "-.5", "2"},
        {"1.5-03", ".", "3"},           {"+1.0", "1.0", "+4"},     {"inf", "1.0", "5"},
        {"0.1E+39", "1.0", "6"},        {"-0.0", "5.", "-0"},      {"1.0", "1.0", ""}};
    for (const auto& [x, y, pen] : fields) {
        // Right alignment in 15, 15 and 6 columns puts the texts where the layout of Line expects
        // them.
        const std::string line =
            base::concat(Line::tag, base::rightAligned(x, 15), base::rightAligned(y, 15), base::rightAligned(pen, 6));
        expectSameFields(fromLine<Line>(line), scanned<Line>(line), line);
    }
}

}
}
