/*
 * Puts records into the framing of sequential files or at direct-access offsets, and takes them
 * out again. Fields leave a record through `take`, which checks the bounds, and the sequential
 * reader runs a `RecordReader` over the whole file to get the same check. It holds one length byte
 * read ahead, so the end can be tested before a record is asked for.
 */
#include "base/records.h"

namespace base {
namespace {

constexpr std::uint8_t fileMark = 0x4B;
constexpr std::uint8_t blockSize = 128;
constexpr std::uint8_t continuedBlock = 129;
constexpr std::uint8_t endMark = 130;

}

RecordWriter& RecordWriter::writeText(std::string_view text, int width) {
    bytes_ += padded(text, width);
    return *this;
}

std::string_view RecordReader::take(int count) {
    if (count < 0 || count > remaining())
        throw DamagedFile("Ein Datensatz ist unvollständig."_cp);
    position_ += count;
    return std::string_view(bytes_).substr(position_ - count, count);
}

SequentialWriter::SequentialWriter() : bytes_(1, fileMark) {}

void SequentialWriter::writeRecord(std::string_view record) {
    const auto writeBlock = [this](std::size_t lengthByte, std::string_view data) {
        bytes_ += concat(static_cast<char>(lengthByte), data, static_cast<char>(lengthByte));
    };
    // A record of exactly 128 bytes stays one block, while 300 bytes become blocks marked 129, 129
    // and 44. An empty record still writes two zero length bytes.
    for (; record.size() > blockSize; record.remove_prefix(blockSize))
        writeBlock(continuedBlock, record.substr(0, blockSize));
    writeBlock(record.size(), record);
}

SequentialReader::SequentialReader(std::string bytes) : file_(std::move(bytes)) {
    if (file_.remaining() > 0 && file_.next<std::uint8_t>() != fileMark)
        throw DamagedFile("Die Datei hat nicht das erwartete Format.");
    peekLength();
}

void SequentialReader::peekLength() {
    nextLength_.reset();
    if (file_.remaining() > 0)
        nextLength_ = file_.next<std::uint8_t>();
}

bool SequentialReader::atEnd() const {
    return !nextLength_ || *nextLength_ == endMark;
}

RecordReader SequentialReader::nextRecord() {
    std::string record;
    // `peekLength` also runs after the last block, which leaves the following record's length byte
    // ready for `atEnd`.
    for (bool continued = true; continued; peekLength()) {
        if (atEnd())
            throw DamagedFile("Die Datei endet vorzeitig.");
        const std::uint8_t lengthByte = *nextLength_;
        continued = lengthByte == continuedBlock;
        record += file_.nextText(std::min(lengthByte, blockSize));
        if (lengthByte > continuedBlock || file_.next<std::uint8_t>() != lengthByte)
            throw DamagedFile("Ein Datensatz ist beschädigt."_cp);
    }
    return RecordReader(std::move(record));
}

std::optional<std::string_view> directRecord(std::string_view file, int number, int recordLength) {
    // Dividing avoids an overflowing product and disregards a partial last record: 250 bytes hold
    // two records of 100. The length is tested before it divides.
    if (number < 1 || recordLength < 1 || file.size() / recordLength < static_cast<std::size_t>(number))
        return std::nullopt;
    return file.substr(static_cast<std::size_t>(number - 1) * recordLength, recordLength);
}

void putDirectRecord(std::string& file, int number, int recordLength, std::string_view record, char filler) {
    if (number < 1 || recordLength < 1)
        throw std::out_of_range("Satznummer " + std::to_string(number) + " gibt es nicht");
    const std::size_t start = static_cast<std::size_t>(number - 1) * recordLength;
    // The larger size wins, so writing an early record does not cut off later ones.
    file.resize(std::max(file.size(), start + recordLength), filler);
    std::string filled(record);
    filled.resize(recordLength, filler);
    file.replace(start, recordLength, filled);
}

}
