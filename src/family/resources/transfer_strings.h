#pragma once

// The texts of the load-transfer check. Each line of their file is a number, a blank and the text.

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace family {

inline constexpr std::string_view transferStringsFile = "Krommel.deu";

/// In a warning, the first "%s" stands for the source and the second for the position that depends on it.
enum class TransferString {
    SourceMissing = 1120,
    Cycle = 1121,
    SourceUnavailable = 1122,
    QuestionCaption = 1200,
    Question = 1201,
};

using TransferStrings = std::map<TransferString, std::string>;

/// None when the file cannot be read.
[[nodiscard]] std::optional<TransferStrings> loadTransferStrings();

}
