#pragma once

// The records of an unformatted sequential file, written down once for both directions: a layout is a function of a
// `file` that is a LayoutWriter or a LayoutReader, and each `file.record(fields…)` writes one record or reads it back.

#include "base/records.h"

#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace base {

class LayoutWriter {
public:
    void record(const auto&... fields) { file_.write(fields...); }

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
        require(record.remaining() == std::ssize(RecordWriter().write(fields...).bytes()));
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
