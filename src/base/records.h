#pragma once

// Binary records: little-endian fields without gaps, and the framing of unformatted sequential files.
// A direct-access record is such a record at the offset (number - 1) x length, with no framing.

#include "base/fixed_text.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace base {

static_assert(std::endian::native == std::endian::little, "the files hold little-endian numbers");

/// A file's bytes are not what its format demands. The message is German, for the user.
class DamagedFile : public std::runtime_error {
public:
    explicit DamagedFile(std::string_view reason) : std::runtime_error(std::string(reason)) {}
};

/// A number or an enum; it takes as many bytes in a record as its type has.
template <typename T>
concept ScalarField = (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) || std::is_enum_v<T>;

class RecordReader;
class RecordWriter;

/// A field whose stored form differs from its form in memory, such as a count that sizes a table or an integer held in
/// fewer bytes. `store` appends its stored bytes; `load` takes them back and says whether they are sound.
template <typename Field>
concept StoresItself = requires(const Field& field, RecordWriter& record) {
    field.store(record);
};

/// Builds one record. A field is a scalar, a FixedText, a field that stores itself, or an array or span of fields.
class RecordWriter {
public:
    template <typename... Fields>
    RecordWriter& write(const Fields&... fields) {
        (append(fields), ...);
        return *this;
    }

    /// Appends `text`, cut or padded with blanks to `width`.
    RecordWriter& writeText(std::string_view text, int width);

    const std::string& bytes() const { return bytes_; }

private:
    template <typename Field>
    void append(const Field& field) {
        if constexpr (StoresItself<Field>) {
            field.store(*this);
        } else if constexpr (ScalarField<Field>) {
            bytes_.append(reinterpret_cast<const char*>(&field), sizeof field);
        } else {
            for (const auto& element : field)
                append(element);
        }
    }

    template <int N>
    void append(const FixedText<N>& text) {
        bytes_ += text.view();
    }

    std::string bytes_;
};

/// Takes the fields of one record in turn. Reading past its end, or a field that stores itself and finds its bytes
/// unsound, throws DamagedFile; unread bytes do no harm.
class RecordReader {
public:
    explicit RecordReader(std::string bytes) : bytes_(std::move(bytes)) {}

    template <typename... Fields>
    RecordReader& read(Fields&&... fields) {
        (extract(fields), ...);
        return *this;
    }

    template <typename Field>
    Field next() {
        Field field{};
        extract(field);
        return field;
    }

    std::string nextText(int width) { return std::string(take(width)); }
    void skip(int count) { take(count); }
    int remaining() const { return static_cast<int>(bytes_.size() - position_); }

private:
    std::string_view take(int count);

    template <typename Field>
    void extract(Field& field) {
        if constexpr (StoresItself<Field>) {
            if (!field.load(*this))
                throw DamagedFile("Ein Datensatz ist fehlerhaft.");
        } else if constexpr (ScalarField<Field>) {
            std::memcpy(&field, take(sizeof field).data(), sizeof field);
        } else {
            for (auto& element : field)
                extract(element);
        }
    }

    template <int N>
    void extract(FixedText<N>& text) {
        text = take(N);
    }

    std::string bytes_;
    std::size_t position_ = 0;
};

/// Builds the bytes of an unformatted sequential file.
///
/// The file begins with 0x4B. A record is a run of blocks: a length byte, the data, the length byte again.
/// The length 129 stands for 128 bytes after which the record goes on; 0 to 128 marks its last block.
class SequentialWriter {
public:
    SequentialWriter();

    /// Appends one record of these fields.
    template <typename... Fields>
    void write(const Fields&... fields) {
        writeRecord(RecordWriter().write(fields...).bytes());
    }

    void writeRecord(std::string_view record);
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// Takes the records of an unformatted sequential file in turn. Broken framing and a missing record throw DamagedFile.
class SequentialReader {
public:
    /// A file of no bytes has no records.
    explicit SequentialReader(std::string bytes);

    /// Reads the leading fields of the next record.
    template <typename... Fields>
    void read(Fields&&... fields) {
        nextRecord().read(fields...);
    }

    RecordReader nextRecord();
    bool atEnd() const;

private:
    RecordReader file_;
    std::optional<std::uint8_t> nextLength_;

    void peekLength();
};

/// Record `number`, counted from 1, of a direct-access file; nothing when the file does not hold all of it.
std::optional<std::string_view> directRecord(std::string_view file, int number, int recordLength);

/// Stores `record`, cut or padded with `filler`, as record `number`. Records skipped before it are all `filler`.
void putDirectRecord(std::string& file, int number, int recordLength, std::string_view record, char filler = '\0');

}
