#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

/// A file of the installation's ini/ folder. Sections and keys are found without regard to case; a missing file is
/// an empty one. The file is UTF-8, so that any editor can change it; the values here are code page 437.
class IniFile {
public:
    explicit IniFile(std::string_view name);

    [[nodiscard]] std::string text(std::string_view section, std::string_view key, std::string_view fallback) const;
    /// `fallback` also for a value that does not begin with a number.
    [[nodiscard]] int integer(std::string_view section, std::string_view key, int fallback) const;

    void set(std::string_view section, std::string_view key, std::string_view value);
    /// Replaces the file whole. Comments and the order of the lines are kept.
    [[nodiscard]] std::error_code save() const;

private:
    struct Place {
        std::optional<std::size_t> keyLine;
        std::optional<std::size_t> lastLineOfSection;
    };
    [[nodiscard]] Place find(std::string_view section, std::string_view key) const;

    std::string path_;
    std::vector<std::string> lines_;
    std::error_code readError_;
};

}
