#pragma once

// A chapter's rows as records of their own: named members of their own types, and for each column of the table the
// member that it edits. The editor works on cells; a chapter reads and checks its records.

#include "column/input/table/table.h"

#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace column::input {

/// How a column is held in a record: a real (lengths, support values), a count or a code, or a yes/no answer.
template <typename Record>
using Member = std::variant<float& (*)(Record&), int& (*)(Record&), bool& (*)(Record&)>;

namespace detail {

template <typename>
struct MemberOf;

template <typename Owner, typename Value>
struct MemberOf<Value Owner::*> {
    using Record = Owner;
};

inline void fromCell(float& value, float cell) {
    value = cell;
}

inline void fromCell(int& value, float cell) {
    value = base::nint(cell);
}

inline void fromCell(bool& value, float cell) {
    value = base::nint(cell) != 0;
}

}

/// The member `first`, or the member `rest…` within it.
template <auto first, auto... rest>
[[nodiscard]] constexpr Member<typename detail::MemberOf<decltype(first)>::Record> member() {
    using Record = typename detail::MemberOf<decltype(first)>::Record;
    using Value = std::remove_reference_t<decltype(((std::declval<Record&>().*first).*....*rest))>;
    return static_cast<Value& (*)(Record&)>([](Record& record) -> Value& { return ((record.*first).*....*rest); });
}

/// Which member each column holds, the first column first. Columns beyond it stay 0 in a row.
template <typename Record>
class ColumnMap {
public:
    ColumnMap(std::initializer_list<Member<Record>> columns) : ColumnMap(1, columns) {}
    /// For a table whose columns before `first` are read otherwise, as the type column of a table of several types.
    ColumnMap(int first, std::vector<Member<Record>> columns) : first_(first), columns_(std::move(columns)) {}

    /// `record` gives what no column holds, and the alternative of a variant that the members lie in.
    [[nodiscard]] Record read(const Row& row, Record record = {}) const {
        for (int index = 0; index < std::ssize(columns_); ++index)
            std::visit([&](auto access) { detail::fromCell(access(record), row[first_ + index]); }, columns_[index]);
        return record;
    }

    /// The columns before `first` stay 0.
    [[nodiscard]] Row write(Record record) const {
        Row row;
        for (int index = 0; index < std::ssize(columns_); ++index)
            std::visit([&](auto access) { row[first_ + index] = cellOf(access(record)); }, columns_[index]);
        return row;
    }

    [[nodiscard]] std::vector<Record> read(const Table& table) const {
        std::vector<Record> records;
        for (const Row& row : table.rows)
            records.push_back(read(row));
        return records;
    }

private:
    int first_;
    std::vector<Member<Record>> columns_;
};

}
