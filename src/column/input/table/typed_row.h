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
    ColumnMap(std::initializer_list<Member<Record>> columns) : columns_(columns) {}

    [[nodiscard]] Record read(const Row& row) const {
        Record record{};
        for (int column = 1; column <= std::ssize(columns_); ++column)
            std::visit([&](auto access) { detail::fromCell(access(record), row[column]); }, columns_[column - 1]);
        return record;
    }

    [[nodiscard]] Row write(Record record) const {
        Row row;
        for (int column = 1; column <= std::ssize(columns_); ++column)
            std::visit([&](auto access) { row[column] = cellOf(access(record)); }, columns_[column - 1]);
        return row;
    }

    [[nodiscard]] std::vector<Record> read(const Table& table) const {
        std::vector<Record> records;
        for (const Row& row : table.rows)
            records.push_back(read(row));
        return records;
    }

private:
    std::vector<Member<Record>> columns_;
};

}
