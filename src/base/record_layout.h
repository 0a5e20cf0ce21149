#pragma once

// The records of an unformatted sequential file, written down once for both directions: a layout is a function of a
// `file` that is a LayoutWriter or a LayoutReader, and each `file.record(fields…)` writes one record or reads it back.

#include "base/records.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace base {

/// A field whose stored form differs from its form in memory, such as a count that sizes a table. It appends its
/// stored bytes in `store(RecordWriter&) const`; `load(RecordReader&)` takes them back and says whether they are sound.
template <typename Field>
concept StoresItself = requires(const Field& field, RecordWriter& record) {
    field.store(record);
};

/// Appends a field as its record holds it.
template <typename Field>
void storeField(RecordWriter& record, const Field& field) {
    if constexpr (StoresItself<Field>)
        field.store(record);
    else
        record.write(field);
}

class LayoutWriter {
public:
    void record(const auto&... fields) {
        RecordWriter record;
        (storeField(record, fields), ...);
        file_.writeRecord(record.bytes());
    }

    const std::string& bytes() const { return file_.bytes(); }

private:
    SequentialWriter file_;
};

/// Reads what a LayoutWriter wrote with the same layout. A field that can be changed is read. A constant or a
/// temporary is what the record must hold in its place, as the node numbers of a table that is not read again.
///
/// A record of another length than its fields, a constant that differs and an unsound stored form throw DamagedFile
/// with the message given. A record of the wrong length changes none of the fields.
class LayoutReader {
public:
    LayoutReader(std::string bytes, std::string_view damage) : file_(std::move(bytes)), damage_(damage) {}

    void record(auto&&... fields) {
        RecordReader record = file_.nextRecord();
        RecordWriter expected;
        (storeField(expected, fields), ...);
        require(record.remaining() == static_cast<int>(expected.bytes().size()));
        (take(record, std::forward<decltype(fields)>(fields)), ...);
    }

    void require(bool sound) const {
        if (!sound)
            throw DamagedFile(damage_);
    }

private:
    template <typename Field>
    void take(RecordReader& record, Field&& field) {
        using Plain = std::remove_cvref_t<Field>;
        if constexpr (StoresItself<Plain>)
            require(field.load(record));
        else if constexpr (std::is_lvalue_reference_v<Field> && !std::is_const_v<std::remove_reference_t<Field>>)
            record.read(field);
        else
            require(record.next<Plain>() == field);
    }

    SequentialReader file_;
    std::string damage_;
};

}
