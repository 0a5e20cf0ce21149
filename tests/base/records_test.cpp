#include "base/records.h"

#include "base/array.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using namespace std::string_literals;

TEST(SequentialFile, FramesFieldsByteForByte) {
    SequentialWriter file;
    file.write(std::int16_t{-2}, 1.0f, FixedText<3>("A"));
    file.write();
    EXPECT_EQ(file.bytes(), "\x4B\x09\xFE\xFF\0\0\x80\x3F"s + "A  \x09\0\0"s);
}

TEST(SequentialFile, SplitsLongRecordsIntoBlocks) {
    const std::string block(128, 'x');
    SequentialWriter file;
    file.writeRecord(block);
    file.writeRecord(block + block + "y");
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
    EXPECT_EQ(flat[21], 5);

    for (std::size_t size = 0; size < file.bytes().size(); ++size)
        EXPECT_THROW(SequentialReader(file.bytes().substr(0, size)).read(flat), DamagedFile) << size;
    for (const std::size_t frameByte : {0, 1, 130, 131, 164}) {
        std::string broken = file.bytes();
        ++broken[frameByte];
        EXPECT_THROW(SequentialReader(broken).read(flat), DamagedFile) << frameByte;
    }
    float surplus = 0;
    EXPECT_THROW(SequentialReader(file.bytes()).read(flat, surplus), DamagedFile);
}

TEST(DirectFile, FillsGapsAndHasNoPartialRecords) {
    std::string file;
    putDirectRecord(file, 2, 3, "ab", '.');
    EXPECT_EQ(file, "...ab.");
    EXPECT_EQ(directRecord(file, 2, 3), "ab.");
    EXPECT_FALSE(directRecord(file, 0, 3));
    EXPECT_FALSE(directRecord(file, 2, 4));
}

}
}
