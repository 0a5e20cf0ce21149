#pragma once

#include "platform/real_file.h"

#include <string>
#include <string_view>
#include <system_error>

namespace family {

/// Copies a file. The target is replaced whole or not at all; a missing source is `no_such_file_or_directory`.
[[nodiscard]] std::error_code copyf(std::string_view source, std::string_view target,
                                    platform::Durability durability = platform::Durability::Flushed);

/// The file's modification date, day first: "26/12/2026 14:05:09". Empty for a missing file.
[[nodiscard]] std::string modify_date(std::string_view path);

struct PageNumbering {
    bool enabled = true;
    int firstPage = 1;

    bool operator==(const PageNumbering&) const = default;
};

/// Reads how the pages of a list are numbered.
[[nodiscard]] PageNumbering RW_Page_dbs();

/// Stores how the pages of a list are numbered. The user is told of a failure.
void RW_Page_dbs(PageNumbering numbering);

/// The decimal separator, besides the point, of numbers that come from other programs.
[[nodiscard]] constexpr char punkt_line() {
    return ',';
}

}
