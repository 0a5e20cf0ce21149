/*
 * Compiles small mask sources with Kvtmsk in a temporary installation and looks at the console
 * report and at the two files it leaves: the masks as records of 80 bytes and an index with one
 * entry per key number. compile writes the source into the folder first; entry reads the index
 * back.
 */
#include "column/mask_compiler/compiler.h"

#include "base/text.h"
#include "column/mask_compiler/mask_files.h"
#include "platform/real_file.h"
#include "support/installation.h"

#include <gmock/gmock.h>

namespace column::masks {
namespace {

using testing::HasSubstr;

class MaskCompiler : public testing::Test {
protected:
    CompilerReport compile(std::string_view source) {
        EXPECT_FALSE(platform::replaceRealFile(path(sourceName), source));
        return Kvtmsk(folder_.folder());
    }

    CompilerReport compileWithoutSource() { return Kvtmsk(folder_.folder()); }
    std::string path(std::string_view name) const { return base::concat(folder_.folder(), '/', name); }
    std::string bytesOf(std::string_view name) const { return platform::readRealFile(path(name)).value(); }
    IndexEntry entry(int number) const { return IndexEntry::find(bytesOf(indexName), number).value(); }

private:
    support::Installation folder_;
};

TEST_F(MaskCompiler, KeepsEveryLineAsARecordAndIndexesTheKeyLines) {
    const std::string longLine(95, 'x');
    // Key 26 comes twice and the later line wins. 201 lies past the index and is passed over,
    // blanks within a number are skipped, so "1 2" is 12, and text after the seventh number is
    // ignored.
    const CompilerReport report = compile(
        "C first\n$  26    1    1\n$ 201    9    9\n$  26|  40|   2|   3|  -4| 1 2|   6 rest\r\nshort\n" + longLine);

    EXPECT_TRUE(report.succeeded);
    const std::vector<std::string_view> console = base::splitLines(report.console);
    EXPECT_THAT(console, testing::AllOf(testing::SizeIs(23), testing::Each(testing::SizeIs(62))));
    EXPECT_THAT(std::string(console.back()), testing::StartsWith("ok. by! "));

    // 200 entries of 28 bytes, seven integers each.
    EXPECT_EQ(bytesOf(indexName).size(), 5600u);
    // Entry 26 begins after 25 others. Its first integer, 5, is the line after the key line; octal
    // 50 is the width 40.
    EXPECT_EQ(bytesOf(indexName).substr(25 * 28, 8), std::string("\5\0\0\0\50\0\0\0", 8));
    EXPECT_EQ(entry(26), (IndexEntry{5, 40, 2, 3, -4, 12, 6}));
    EXPECT_EQ(entry(200), IndexEntry{});
    EXPECT_EQ(bytesOf(maskFileName).substr(4 * 80), base::padded("short", 80) + longLine.substr(0, 80));

    EXPECT_TRUE(compile("").succeeded);
    EXPECT_EQ(entry(26), IndexEntry{});
    // An empty source renews the index, but the six old records stay in the mask file.
    EXPECT_EQ(bytesOf(maskFileName).size(), 6 * 80u);
}

TEST_F(MaskCompiler, StopsAtAKeyLineThatItCannotEnter) {
    const std::pair<std::string, std::string> cases[] = {
        {"$   0    1    1", "SCHREIBFEHLER INDEXDATEI: IOSTAT= 22 ##########"},
        {"$   2  abc    1", "Zeile 2"},
    };
    for (const auto& [keyLine, message] : cases) {
        const CompilerReport report = compile("$   1    7    0\n" + keyLine + "\n$   3    1    1\n");
        EXPECT_FALSE(report.succeeded);
        EXPECT_THAT(report.console, testing::AllOf(HasSubstr(message), Not(HasSubstr("ok. by!"))));
        // Entries made before the faulty line remain; those after it are never reached.
        EXPECT_EQ(entry(1).width, 7);
        EXPECT_EQ(entry(3), IndexEntry{});
    }
}

TEST_F(MaskCompiler, LeavesTheCompiledMasksAloneWithoutASource) {
    ASSERT_FALSE(platform::replaceRealFile(path(indexName), "kept"));
    const CompilerReport report = compileWithoutSource();
    EXPECT_FALSE(report.succeeded);
    EXPECT_THAT(report.console, HasSubstr("LESEFEHLER TEXTDATEI: IOSTAT= 2 ##########"));
    EXPECT_EQ(bytesOf(indexName), "kept");
}

}
}
