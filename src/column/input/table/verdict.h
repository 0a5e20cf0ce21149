#pragma once

#include "column/input/screen/messages.h"
#include "column/input/table/table.h"

#include <initializer_list>
#include <optional>
#include <string_view>

namespace column::input {

struct Fault {
    Message message;
    std::optional<Place> place; ///< none when no single cell is to blame
    std::string_view field;     ///< as its column is headed, where the message does not say which value it means

    /// The field's name only words the message.
    bool operator==(const Fault& other) const { return message == other.message && place == other.place; }
};

/// What a check has found: the first fault, or what it has to say about a table that passes.
struct Verdict {
    Verdict() = default;
    Verdict(Fault found) : fault(found) {}

    std::optional<Fault> fault;
    std::vector<Message> warnings;
};

/// What must hold in a row, and the message and the column if it does not.
struct Rule {
    bool holds;
    Message message;
    int column;
    std::string_view field = {}; ///< as in `Fault`
};

/// `field` names the column as it is headed, since the message does not.
[[nodiscard]] inline Rule positive(const Row& row, int column, std::string_view field) {
    return {row[column] > 0, Message::NotPositive, column, field};
}

/// The same for a value that a chapter has read from the row, a real or a count.
template <typename Value>
[[nodiscard]] Rule positive(Value value, int column, std::string_view field) {
    return {value > 0, Message::NotPositive, column, field};
}

[[nodiscard]] std::optional<Fault> firstBroken(int row, std::initializer_list<Rule> rules);

/// Shows the verdict's messages and puts the table's cursor on the fault. True when there is none.
[[nodiscard]] bool announce(const Verdict& verdict, Table& table);

}
