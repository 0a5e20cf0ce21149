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

    void store(base::RecordWriter& record) const { record.write(static_cast<std::int16_t>(value)); }

    bool load(base::RecordReader& record) const {
        value = static_cast<Value>(record.next<std::int16_t>());
        return true;
    }
};

/// A yes or no that takes a real in a record: 1 for yes, and every value but 0 reads as yes.
template <class Flag>
struct RealFlag {
    explicit RealFlag(Flag& field) : isSet(field) {}
    Flag& isSet;

    void store(base::RecordWriter& record) const { record.write(isSet ? 1.0f : 0.0f); }

    bool load(base::RecordReader& record) const {
        isSet = record.next<float>() != 0;
        return true;
    }
};

class FieldReader {
public:
    explicit FieldReader(base::RecordReader record) : record_(std::move(record)) {}

    /// Throws `base::DamagedFile` at the end of the record.
    template <class... Fields>
    void operator()(Fields&&... fields) {
        record_.read(fields...);
    }

    bool atEnd() const { return record_.remaining() == 0; }

private:
    base::RecordReader record_;
};

class FieldWriter {
public:
    template <class... Fields>
    void operator()(const Fields&... fields) {
        record_.write(fields...);
    }

    const std::string& bytes() const { return record_.bytes(); }

private:
    base::RecordWriter record_;
};

}
