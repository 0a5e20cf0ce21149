#pragma once

// A print list as its items. A line is a control line only when it is one in every column, since the user's own
// description lines may begin with a backslash too.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace family::list_output {

namespace item {

struct Line {
    std::string text;
};

struct Heading {
    std::string text;
};

struct NewPage {};

/// The next lines belong on one page.
struct KeepTogether {
    int lines = 0;
};

/// What stands between these two belongs on one page if it is short.
struct BlockBegin {};
struct BlockEnd {};

struct TableHead {};
struct TableRows {};
struct TableEnd {};

/// Its frame is measured in the columns and lines of a typewriter, 10 and 6 to the inch.
struct Picture {
    std::string fileName; ///< as the list has it; not yet checked
    int columns = 0;
    int lines = 0;
};

}

using Item = std::variant<item::Line, item::Heading, item::NewPage, item::KeepTogether, item::BlockBegin,
                          item::BlockEnd, item::TableHead, item::TableRows, item::TableEnd, item::Picture>;

/// What a list says about its position, if anything.
struct ListHeader {
    std::optional<std::string> positionName;
    std::optional<std::string> firstText;
    std::optional<std::string> secondText;
    std::optional<std::string> title;
    std::optional<std::string> program; ///< its code or its version
};

struct PrintList {
    ListHeader header;
    std::vector<Item> items;
    bool ended = false; ///< there is an end line, and nothing to print behind the last one
};

[[nodiscard]] PrintList parseList(std::string_view bytes);

/// The text without trailing blanks, and with a blank for every character that cannot be printed.
[[nodiscard]] std::string printable(std::string_view text);

}
