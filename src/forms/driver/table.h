#pragma once

// Masks whose fields form one row of a table (see form.h). The fields stand `inColumn`; one with a row of its own,
// such as the switch of a whole column, is edited along with the top row. The table is as wide as its headings and
// the fields of its first row, those that are switched off included.
//
//     const Outcome outcome = QLMSK2(List<Support>{
//         .layout = ...,
//         .entries = model.supports,
//         .capacity = maxSupports,
//         .fields = [&](Support& support, Row row) {
//             return Fields{Field::shown(inColumn(3), "I3", row.number),
//                           Field::number(inColumn(27), "F7.3", support.x).atLeast(0).atMost(length).redraws()};
//         },
//         .nextEntry = [&] { return model.supports.empty() ? firstSupport : model.supports.back(); }});

#include "forms/driver/form.h"
#include "project/session/field_bindings.h"

namespace forms {

struct Row {
    int number = 0;       ///< from 1
    bool isNew = false;   ///< the row being typed behind the list's entries ("beyond the stored count")
    bool isFresh = false; ///< not yet passed to its end in this run of the mask
};

/// A table whose rows are given: none is added or deleted.
struct Table {
    Layout layout;
    int rowCount = 0;
    std::function<Fields(Row)> fields;
};

/// A table without rows is accepted at once.
[[nodiscard]] Outcome QLMSK2(const Table& table);

/// How a chapter takes part in " EINFG " and " LOE ". Rows count from 1; each hook is optional.
struct RowHooks {
    std::function<bool(int row)> mayInsert;
    std::function<bool(int row)> mayDelete;
    /// The entry of this row has just been doubled.
    std::function<void(int row)> inserted;
    /// The entry of this row has just been removed.
    std::function<void(int row)> deleted;
    /// Asked whenever a row has been passed or deleted; true starts the table afresh, in its first row.
    std::function<bool()> restarts;
};

/// A table over a list of the model, whose entries the user can insert (as a copy) and delete.
///
/// A list that starts empty is typed row by row: Enter at the end of its last row opens a new one. The new row is
/// kept outside `entries` until it has been passed to its end, so they hold the completed rows at any time, and a row
/// that is left unfinished is dropped. A sketch is drawn with it while the user is in it. Deleting the only entry
/// leaves a cleared new row. When a field's action changes the number of entries, the table starts afresh.
template <typename Entry>
struct List {
    Layout layout;
    std::vector<Entry>& entries;
    int capacity = 0;
    std::function<Fields(Entry&, Row)> fields;
    /// The preset of a new row.
    std::function<Entry()> nextEntry = [] { return Entry{}; };
    /// Whether this entry ends the list, so that no new row follows it.
    std::function<bool(const Entry&)> isLast = [](const Entry&) { return false; };
    RowHooks hooks;
};

/// The bindable field of row r is the field (group, r, slot) of the binding table.
struct BindingColumn {
    int group = 1;
    int slot = 1;
};

/// The rows of a table as the driver handles them, whatever their type.
class RowStore {
public:
    virtual ~RowStore() = default;

    /// Without the new row.
    virtual int count() const = 0;
    virtual Fields fields(Row row) = 0;
};

/// Rows that come and go. The new row has the number `count() + 1`.
class ListStore : public RowStore {
public:
    virtual int capacity() const = 0;
    virtual const RowHooks& hooks() const = 0;
    virtual bool endsWithLastEntry() const = 0;
    virtual void presetNewRow() = 0;
    virtual void clearNewRow() = 0;
    /// Puts a copy of the row before it; a copy of the new row is thus the last entry.
    virtual void insertCopy(int row) = 0;
    virtual void erase(int row) = 0;
};

Outcome runList(const Layout& layout, ListStore& store);
/// The bindings of the fields in `column` move with their rows.
Outcome runList(const Layout& layout, ListStore& store, project::FieldBindings& bindings, BindingColumn column);

template <typename Entry>
class VectorStore final : public ListStore {
public:
    explicit VectorStore(const List<Entry>& list) : list_(list) {}

    int count() const override { return static_cast<int>(list_.entries.size()); }
    Fields fields(Row row) override { return list_.fields(entry(row.number), row); }
    int capacity() const override { return list_.capacity; }
    const RowHooks& hooks() const override { return list_.hooks; }
    bool endsWithLastEntry() const override { return list_.isLast(list_.entries.back()); }
    void presetNewRow() override { newEntry_ = list_.nextEntry(); }
    void clearNewRow() override { newEntry_ = {}; }
    void insertCopy(int row) override { list_.entries.insert(list_.entries.begin() + (row - 1), Entry(entry(row))); }
    void erase(int row) override { list_.entries.erase(list_.entries.begin() + (row - 1)); }

private:
    Entry& entry(int row) { return row > count() ? newEntry_ : list_.entries[row - 1]; }

    const List<Entry>& list_;
    Entry newEntry_{};
};

template <typename Entry>
[[nodiscard]] Outcome QLMSK2(const List<Entry>& list) {
    VectorStore store(list);
    return runList(list.layout, store);
}

/// `QLMSK2` for a list with a `bindable` field, whose values are bound in `bindings`. The bindings move with their
/// rows.
template <typename Entry>
[[nodiscard]] Outcome Mskbin(const List<Entry>& list, project::FieldBindings& bindings, BindingColumn column = {}) {
    VectorStore store(list);
    return runList(list.layout, store, bindings, column);
}

}
