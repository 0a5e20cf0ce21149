/*
 * Turns the items of a list into a flat stack of rows and marks how firmly each row holds to the
 * one above it. stackRows visits the items in order with one RowStacker, whose overloads append
 * rows and carry open tables, blocks, kept lines and due page breaks from item to item. Rows refer
 * to each other by index, so a table is finished before a heading, picture, page break or warning
 * follows it. Headings are tied last, when the rows behind them are known.
 */
#include "family/list_output/rows.h"

#include "base/text.h"
#include "family/list_output/paper.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace family::list_output {

namespace {

constexpr float ruleHeight = lineHeight / 2;
constexpr float warningHeight = 3 * lineHeight;
/// Leaves room for a heading on the picture's page.
constexpr int tallestPictureLines = linesPerPage - 6;
constexpr int lowestPictureLines = 2;
constexpr std::size_t longestRepeatedHead = 12;
constexpr std::size_t longestUnbrokenBlock = 20;
/// So many of a table's rows stay with its head, and with its end.
constexpr std::size_t fewestRowsAlone = 2;

/// A line that stands for a rule where a printer has none.
bool isTypedRule(const Row& row) {
    return !row.text.empty() && row.text.find_first_not_of(" -=─═"_cp) == std::string::npos;
}

class RowStacker {
public:
    /// Most items make one row each.
    RowStacker(const PictureLoader& loadPicture, std::size_t items) : loadPicture_(loadPicture) {
        rows_.reserve(items);
    }

    void operator()(const item::Line& line) { addText(RowKind::Text, line.text); }

    void operator()(const item::Heading& heading) {
        endTable();
        const std::size_t first = rows_.size();
        addText(RowKind::Heading, heading.text);
        // A short chapter's wish must not reach into the next chapter, or a row of them would leave pages half empty.
        rows_[first].tie = Tie::Loose;
    }

    void operator()(item::NewPage) {
        endTable();
        newPageDue_ = true;
    }

    void operator()(item::KeepTogether keep) { keepWanted_ = std::max(keepWanted_, keep.lines); }

    void operator()(item::BlockBegin) { blockBegin_ = rows_.size(); }

    void operator()(item::BlockEnd) {
        // The block's first row keeps its own tie, so a page may still begin with it. A block of
        // 21 rows is not tied at all.
        if (blockBegin_ && rows_.size() <= *blockBegin_ + longestUnbrokenBlock)
            tie({*blockBegin_, rows_.size()}, Tie::Wished);
        blockBegin_.reset();
    }

    void operator()(item::TableHead) {
        endTable();
        table_ = {.begin = rows_.size()};
        addRule(RowKind::StrongRule);
    }

    void operator()(item::TableRows) {
        if (!table_ || table_->rowsBegin)
            return;
        // The drawn rule replaces blank lines and typed rules at the end of the head. The loop
        // stops at the latest at the strong rule that opened the table, so rows_ cannot run empty.
        while (rows_.back().isBlank() || isTypedRule(rows_.back()))
            rows_.pop_back();
        addRule(RowKind::Rule);
        table_->rowsBegin = rows_.size();
    }

    void operator()(item::TableEnd) { endTable(); }

    void operator()(const item::Picture& picture) {
        endTable();
        LoadedPicture loaded = loadPicture_(picture.fileName);
        if (loaded.fault)
            return addWarning(*loaded.fault);
        const int lines = std::clamp(picture.lines, lowestPictureLines, tallestPictureLines);
        add({.kind = RowKind::Picture,
             .height = static_cast<float>(lines) * lineHeight,
             .picture = std::move(loaded.records),
             .pictureWidth = std::min(static_cast<float>(picture.columns) * pictureColumnWidth, bodyArea.width)},
            lines);
    }

    void addWarning(const std::string& text) {
        endTable();
        add({.kind = RowKind::Warning, .text = text, .height = warningHeight}, 1);
    }

    std::vector<Row> finish() && {
        endTable();
        tieHeadings();
        return std::move(rows_);
    }

private:
    struct OpenTable {
        std::size_t begin = 0;
        std::optional<std::size_t> rowsBegin;
    };

    void addText(RowKind kind, std::string_view text) {
        // The body runs at least once, so an empty line still makes a blank row. A text longer
        // than mostColumns goes on in further rows.
        do {
            const std::string_view line = text.substr(0, mostColumns);
            add({.kind = kind, .text = std::string(base::trimRight(line)), .height = lineHeight}, 1);
            text.remove_prefix(line.size());
        } while (!text.empty());
    }

    void addRule(RowKind kind) { add({.kind = kind, .height = ruleHeight}, 0); }

    void add(Row row, int lines) {
        // The tie comes from the lines kept so far, before a new wish is taken over, because a
        // wish binds what follows its first row. With 3 lines wanted, the first text row is loose
        // and leaves 2, the second and third are wished, and the fourth is loose again.
        row.tie = keptLines_ > 0 ? Tie::Wished : Tie::Loose;
        keptLines_ = std::max(keptLines_, std::exchange(keepWanted_, 0)) - lines;
        // The first page is new anyway, also when a warning leads it.
        row.beginsPage = std::exchange(newPageDue_, false) && hasContent_;
        // Updated only after the page break is decided. Blank rows and warnings do not count, so a
        // break before the first real row is used up without effect.
        hasContent_ |= !row.isBlank() && row.kind != RowKind::Warning;
        rows_.push_back(std::move(row));
    }

    /// Holds the rows of a range to each other.
    void tie(RowRange range, Tie strength) {
        // The range's first row is left out, as its tie concerns the row above the range. The
        // maximum relies on the order of the values in Tie and never weakens a tie.
        for (std::size_t index = range.begin + 1; index < std::min(range.end, rows_.size()); ++index)
            rows_[index].tie = std::max(rows_[index].tie, strength);
    }

    void endTable() {
        const std::optional<OpenTable> table = std::exchange(table_, std::nullopt);
        if (!table)
            return;
        // Empty lines at a table's end are room below it.
        const auto rule = std::ranges::find_if_not(rows_ | std::views::reverse, &Row::isBlank).base();
        // Taken before the insertion, which makes the iterator invalid. If rows 13 and 14 are the
        // blank end of a table, the new rule becomes row 13, end is 14, and the blanks move behind
        // it.
        const auto end = static_cast<std::size_t>(rule - rows_.begin()) + 1;
        rows_.insert(rule, {.kind = RowKind::StrongRule, .height = ruleHeight});
        spanRules({table->begin, end});

        // Without a TableRows item the head is the opening rule alone. The indices stay valid
        // afterwards, since later insertions and removals happen behind this table.
        const RowRange head{table->begin, table->rowsBegin.value_or(table->begin + 1)};
        tie({head.begin, std::min(head.end + fewestRowsAlone, end)}, Tie::Firm);
        tie({end - 1 - std::min(fewestRowsAlone, end - 1 - head.begin), end}, Tie::Firm);
        tieToLeadIn(head.begin);
        if (head.end - head.begin <= longestRepeatedHead) {
            for (std::size_t index = head.end; index < end; ++index)
                rows_[index].head = head;
        }
    }

    void spanRules(RowRange table) {
        const std::span rows = std::span(rows_).subspan(table.begin, table.end - table.begin);
        int first = mostColumns;
        int end = 0;
        for (const Row& row : rows) {
            if (!row.text.empty()) {
                first = std::min(first, base::length(row.text) - base::length(base::trimLeft(row.text)));
                end = std::max(end, base::length(row.text));
            }
        }
        // Texts with indents of 2 and 4 and lengths of 11 and 20 give rules from 2 to 20. A table
        // without text gives 0 to 0.
        for (Row& row : rows) {
            row.firstColumn = std::min(first, end);
            row.endColumn = end;
        }
    }

    /// A line of text close above a table introduces it.
    void tieToLeadIn(std::size_t tableBegin) {
        constexpr std::size_t widestGap = 2;
        // For a table at row 10 this looks at rows 9, 8 and 7, so at most two blank rows may lie
        // between.
        for (std::size_t above = 1; above <= std::min(widestGap + 1, tableBegin); ++above) {
            const Row& row = rows_[tableBegin - above];
            if (row.isBlank())
                continue;
            if (row.kind == RowKind::Text)
                tie({tableBegin - above, tableBegin + 1}, Tie::Firm);
            return;
        }
    }

    void tieHeadings() {
        for (std::size_t heading = 0; heading < rows_.size(); ++heading) {
            if (rows_[heading].kind != RowKind::Heading)
                continue;
            std::size_t next = heading + 1;
            while (next < rows_.size() && rows_[next].isBlank())
                ++next;
            tie({heading, next + 1}, Tie::Firm);
        }
    }

    const PictureLoader& loadPicture_;
    std::vector<Row> rows_;
    std::optional<OpenTable> table_;
    std::optional<std::size_t> blockBegin_;
    int keepWanted_ = 0; ///< lines, from the next row on
    int keptLines_ = 0;  ///< lines that are still to follow the last row on its page
    bool newPageDue_ = false;
    bool hasContent_ = false;
};

}

std::vector<Row> stackRows(std::span<const Item> items, const PictureLoader& loadPicture,
                           const std::optional<std::string>& warning) {
    RowStacker stacker(loadPicture, items.size());
    if (warning)
        stacker.addWarning(*warning);
    for (const Item& item : items)
        std::visit(stacker, item);
    // An empty list gets the warning once, not twice in a row.
    if (warning && !items.empty())
        stacker.addWarning(*warning);
    return std::move(stacker).finish();
}

}
