/*
 * Reads a settings file into a list of lines, answers look-ups by scanning that list and writes it
 * back whole. `find` serves both reading and `set`: it gives the line of a key, or failing that
 * the place where the section ends. Changes stay in memory until `save`. The stored lines remain
 * in UTF-8; values are converted on their way out and in.
 */
#include "platform/ini.h"

#include "base/text.h"
#include "platform/installation.h"
#include "platform/real_file.h"

#include <charconv>

namespace platform {

namespace {

std::string_view stripped(std::string_view text) {
    constexpr std::string_view space = " \t";
    // In a text of blanks only the search finds nothing and the whole text is removed; below, npos
    // + 1 wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
    return text.substr(0, text.find_last_not_of(space) + 1);
}

std::string_view unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}

IniFile::IniFile(std::string_view name) : path_(base::concat(installationFolder(), "/ini/", name)) {
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    std::string content = readRealFile(path_, &readError_).value_or("");
    // A missing file may be created by `save`; any other error is kept and blocks it.
    if (readError_ == std::errc::no_such_file_or_directory)
        readError_.clear();
    if (content.starts_with(byteOrderMark))
        content.erase(0, byteOrderMark.size());
    for (const std::string_view line : base::splitLines(content))
        lines_.emplace_back(line);
}

IniFile::Place IniFile::find(std::string_view section, std::string_view key) const {
    Place place;
    bool inSection = false;
    for (std::size_t index = 0; index < lines_.size() && !place.keyLine; ++index) {
        const std::string_view line = stripped(lines_[index]);
        if (line.starts_with('['))
            inSection = base::equalIgnoringCase(stripped(line.substr(1, line.find(']') - 1)), section);
        // Blank lines and comments do not move the section's end, so a new key goes right after
        // the last entry, or after the header of an empty section.
        if (!inSection || line.empty() || line.starts_with(';'))
            continue;
        place.lastLineOfSection = index;
        const std::size_t equals = line.find('=');
        if (equals != std::string_view::npos && base::equalIgnoringCase(stripped(line.substr(0, equals)), key))
            place.keyLine = index;
    }
    return place;
}

std::string IniFile::text(std::string_view section, std::string_view key, std::string_view fallback) const {
    const Place place = find(section, key);
    if (!place.keyLine)
        return std::string(fallback);
    const std::string_view line = lines_[*place.keyLine];
    return base::fromUtf8(unquoted(stripped(line.substr(line.find('=') + 1))));
}

int IniFile::integer(std::string_view section, std::string_view key, int fallback) const {
    const std::string digits = text(section, key, "");
    int value = fallback;
    // A failed conversion leaves `value` at the fallback, also when the number is too large for an
    // int; "12 mm" gives 12.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string line = base::concat(key, '=', base::toUtf8(value));
    const Place place = find(section, key);
    if (place.keyLine)
        lines_[*place.keyLine] = line;
    else if (place.lastLineOfSection)
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*place.lastLineOfSection) + 1, line);
    else
        lines_.insert(lines_.end(), {base::concat('[', section, ']'), line});
}

std::error_code IniFile::save() const {
    // Settings that could not be read must not be overwritten.
    if (readError_)
        return readError_;
    std::string content;
    for (const std::string& line : lines_)
        content += line + '\n';
    return replaceRealFile(path_, content);
}

}
