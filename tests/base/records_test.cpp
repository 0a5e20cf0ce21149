/*
 * Pins the byte layout of the record files and the refusal of damaged ones. Sequential files are
 * written to memory, compared with literal bytes and read back, also after being shortened or
 * altered. `sampleLayout` describes a file once and serves both `LayoutWriter` and `LayoutReader`,
 * with `SmallCount` converting and checking one field. Direct files are plain strings cut into
 * records of equal length.
 */
#include "base/records.h"

#include "base/array.h"
#include "base/record_layout.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using namespace std::string_literals;

TEST(SequentialFile, FramesFieldsByteForByte) {
    SequentialWriter file;
    file.write(std::int16_t{-2}, 1.0f, FixedText<3>("A"));
    file.write();
    // The length 9, from 2 + 4 + 3 bytes, stands before and after the data, and the empty record
    // is two zero lengths. The literal is split because the A would otherwise be read as another
    // hex digit of \x3F.
    EXPECT_EQ(file.bytes(), "\x4B\x09\xFE\xFF\0\0\x80\x3F"s + "A  \x09\0\0"s);
}

TEST(SequentialFile, SplitsLongRecordsIntoBlocks) {
    const std::string block(128, 'x');
    SequentialWriter file;
    file.writeRecord(block);
    file.writeRecord(block + block + "y");
    // A record of exactly 128 bytes is framed by 80. In a longer one each full block that
    // continues is framed by 81, and the remainder by its own length, here 1 for 257 bytes.
    EXPECT_EQ(file.bytes(), "\x4B\x80" + block + "\x80\x81" + block + "\x81\x81" + block + "\x81\x01y\x01");

    SequentialReader reader(file.bytes() + "\x82");
    reader.nextRecord();
    EXPECT_EQ(reader.nextRecord().nextText(257), block + block + "y");
    EXPECT_TRUE(reader.atEnd());
}

TEST(SequentialFile, NoticesEveryTruncationAndBrokenFrame) {
    Array2<float, 20, 2> table;
    table(1, 2) = 5;
    SequentialWriter file;
    file.write(table);

    Array1<float, 40> flat;
    SequentialReader(file.bytes()).read(flat);
    // Arrays are stored with the first index running fastest, so (1, 2) of 20 rows is item 21.
    EXPECT_EQ(flat[21], 5);

    for (std::size_t size = 0; size < file.bytes().size(); ++size)
        EXPECT_THROW(SequentialReader(file.bytes().substr(0, size)).read(flat), DamagedFile) << size;
    // The 160 bytes split into 128 and 32: byte 0 opens the file, 1 and 130 frame the first block,
    // 131 and 164 the second.
    for (const std::size_t frameByte : {0, 1, 130, 131, 164}) {
        std::string broken = file.bytes();
        ++broken[frameByte];
        EXPECT_THROW(SequentialReader(broken).read(flat), DamagedFile) << frameByte;
    }
    float surplus = 0;
    EXPECT_THROW(SequentialReader(file.bytes()).read(flat, surplus), DamagedFile);
}

/// A count of at most 3, stored in two bytes.
template <typename Count>
struct SmallCount {
    // A reference, so that `load` fills the caller's field even though it is const.
    Count& count;

    void store(RecordWriter& record) const { record.write(static_cast<std::int16_t>(count)); }

    bool load(RecordReader& record) const {
        count = record.next<std::int16_t>();
        return count <= 3;
    }
};

struct Sample {
    int count = 0;
    float value = 0;
};

/// One layout for both directions: a count in its stored form, a value, and a constant that must stand there.
void sampleLayout(auto& file, auto& sample, const std::int32_t mark) {
    // The doubled parentheses make decltype keep the constness of `sample`, so that writing from a
    // const Sample gets a `SmallCount<const int>`.
    file.record(SmallCount<std::remove_reference_t<decltype((sample.count))>>{sample.count}, sample.value, mark);
    file.record(sample.value);
}

std::string sampleFile(const Sample& sample, std::int32_t mark) {
    LayoutWriter file;
    sampleLayout(file, sample, mark);
    return file.bytes();
}

TEST(RecordLayout, ReadsBackWhatItWroteAndDemandsItsConstants) {
    const std::string bytes = sampleFile({3, -1.25f}, 7);
    EXPECT_EQ(bytes, "\x4B\x0A\x03\0\0\0\xA0\xBF\x07\0\0\0\x0A\x04\0\0\xA0\xBF\x04"s);

    Sample read;
    LayoutReader file(bytes, "kaputt");
    sampleLayout(file, read, 7);
    EXPECT_EQ(read.count, 3);
    EXPECT_EQ(read.value, -1.25f);

    // The first file breaks the limit of 3 in `load`, the second holds the mark 8 where 7 is
    // demanded.
    for (const std::string& damaged : {sampleFile({4, 1}, 7), sampleFile({1, 1}, 8)}) {
        LayoutReader reader(damaged, "kaputt");
        EXPECT_THROW(sampleLayout(reader, read, 7), DamagedFile);
    }
    int count = 0;
    EXPECT_THROW(RecordReader(RecordWriter().write(std::int16_t{4}).bytes()).read(SmallCount<int>{count}), DamagedFile);
}

TEST(RecordLayout, RecordOfAnotherLengthChangesNoField) {
    SequentialWriter file;
    file.write(std::int16_t{2}, 9.0f);
    Sample read{1, 0.5f};
    LayoutReader reader(file.bytes(), "kaputt");
    // The record has 6 bytes and the layout needs 10, which must be noticed before the first field
    // is assigned.
    EXPECT_THROW(sampleLayout(reader, read, 7), DamagedFile);
    EXPECT_EQ(read.count, 1);
    EXPECT_EQ(read.value, 0.5f);
}

TEST(DirectFile, FillsGapsAndHasNoPartialRecords) {
    std::string file;
    putDirectRecord(file, 2, 3, "ab", '.');
    // Records count from 1, so record 2 starts after three filler bytes and is itself filled up to
    // its length. Read with length 4 it would need eight bytes of the six, and nothing is
    // returned.
    EXPECT_EQ(file, "...ab.");
    EXPECT_EQ(directRecord(file, 2, 3), "ab.");
    EXPECT_FALSE(directRecord(file, 0, 3));
    EXPECT_FALSE(directRecord(file, 2, 4));
}

}
}
