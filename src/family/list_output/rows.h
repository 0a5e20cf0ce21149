#pragma once

// The body of a list as a stack of rows, each of which knows how well a page may end above it.

#include "family/list_output/print_list.h"
#include "mask/plot/metafile.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace family::list_output {

/// How a row holds on to the one above it.
enum class Tie {
    Loose,
    Wished, ///< gives way rather than leave most of a page empty
    Firm,   ///< gives way only when the tied rows exceed a page
};

enum class RowKind {
    Text,
    Heading,
    Rule,       ///< below a table's head
    StrongRule, ///< above and below a table
    Picture,
    Warning, ///< a framed sentence
};

struct RowRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct Row {
    RowKind kind = RowKind::Text;
    std::string text;
    float height = 0;
    Tie tie = Tie::Loose;
    bool beginsPage = false;
    /// For the rows of a table: its head, which is repeated when a page begins with this row.
    RowRange head;

    /// What a rule spans, from 0; `endColumn` is behind the last.
    int firstColumn = 0;
    int endColumn = 0;

    std::vector<mask::meta::Record> picture;
    float pictureWidth = 0;

    [[nodiscard]] bool isBlank() const { return kind == RowKind::Text && text.empty(); }
};

struct LoadedPicture {
    std::vector<mask::meta::Record> records;
    std::optional<std::string> fault; ///< printed in the picture's place
};

using PictureLoader = std::function<LoadedPicture(std::string_view fileName)>;

/// `warning`, if any, stands before and behind the list.
[[nodiscard]] std::vector<Row> stackRows(std::span<const Item> items, const PictureLoader& loadPicture,
                                         const std::optional<std::string>& warning);

}
