#pragma once

// The compiled masks of the column input: a mask file with one record for each line of the source, and its index.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace column::masks {

inline constexpr std::string_view sourceName = "KVTMSK.TXT";
inline constexpr std::string_view maskFileName = "KVTMSK.MSK";
inline constexpr std::string_view indexName = "KVTMSK.NUM";

inline constexpr int lineLength = 80;
inline constexpr int maxMasks = 200;

// The first column of a line that is no mask text.
inline constexpr char keyMark = '$';
inline constexpr char commentMark = 'C';

// The compiler and the reader report in the same words; a status code follows.
inline constexpr std::string_view maskFileFailure = "### RDCTXT : LESEFEHLER TEXTDATEI: IOSTAT= ";
inline constexpr std::string_view indexFailure = "### RDCTXT : LESEFEHLER INDEXDATEI: IOSTAT= ";

/// Record k of the index describes mask k. It is all zeros when there is no such mask.
struct IndexEntry {
    static constexpr int recordLength = 28;

    std::int32_t firstRecord = 0; ///< of the mask's text in the mask file
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t column = 0;
    std::int32_t row = 0;
    std::int32_t freeValue1 = 0;
    std::int32_t freeValue2 = 0;

    /// Nothing when the index ends before the entry.
    [[nodiscard]] static std::optional<IndexEntry> find(std::string_view index, int maskNumber);
    void store(std::string& index, int maskNumber) const;

    bool operator==(const IndexEntry&) const = default;
};

}
