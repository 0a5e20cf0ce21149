#pragma once

// The layout of a record is written down once, as a function that hands its fields to a `Transfer`. With `FieldReader`
// the function reads the record, with `FieldWriter` it writes it.

#include "base/records.h"

#include <cstdint>
#include <string>
#include <utility>

namespace column {

/// An integer or an enum that takes two bytes in a record.
template <class Value>
struct Int16 {
    explicit Int16(Value& field) : value(field) {}
    Value& value;
};

/// A yes or no that takes a real in a record: 1 for yes, and every value but 0 reads as yes.
struct RealFlag {
    explicit RealFlag(bool& field) : isSet(field) {}
    bool& isSet;
};

class FieldReader {
public:
    explicit FieldReader(base::RecordReader record) : record_(std::move(record)) {}

    /// Throws `base::DamagedFile` at the end of the record.
    template <class... Fields>
    void operator()(Fields&&... fields) {
        (read(fields), ...);
    }

    bool atEnd() const { return record_.remaining() == 0; }

private:
    void read(auto& field) { record_.read(field); }

    template <class Value>
    void read(Int16<Value>& field) {
        field.value = static_cast<Value>(record_.next<std::int16_t>());
    }

    void read(RealFlag& field) { field.isSet = record_.next<float>() != 0; }

    base::RecordReader record_;
};

class FieldWriter {
public:
    template <class... Fields>
    void operator()(const Fields&... fields) {
        (write(fields), ...);
    }

    const std::string& bytes() const { return record_.bytes(); }

private:
    void write(const auto& field) { record_.write(field); }

    template <class Value>
    void write(const Int16<Value>& field) {
        record_.write(static_cast<std::int16_t>(field.value));
    }

    void write(const RealFlag& field) { record_.write(field.isSet ? 1.0f : 0.0f); }

    base::RecordWriter record_;
};

}
