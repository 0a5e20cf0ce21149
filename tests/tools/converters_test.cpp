/*
 * Runs the converters as programs on small sources and checks the files they write or the
 * complaint they make. convert() writes the sources, runs the command in their directory and gives
 * back what came on the error stream, so a good run yields an empty string. A test then reads the
 * outputs under their fixed names.
 */
#include "mask/plot/stroke_font.h"
#include "platform/drives.h"
#include "support/drawn.h"
#include "support/installation.h"

#include "base/text.h"

#include <cstdlib>

namespace mask {
namespace {

class Converters : public support::InstallationTest {
protected:
    /// Runs a converter whose outputs are the files "first" and "second", and gives its complaint.
    static std::string convert(std::string_view converter, const std::vector<std::string>& sources) {
        std::string command = base::concat("cd '", platform::realPath(platform::currentDirectory).value(), "' && '",
                                           TESSORA_TOOLS, '/', converter, "' first second --");
        char name = 'a';
        for (const std::string& source : sources) {
            // The sources are called a, b and so on, which is where the "a:" of a complaint comes
            // from.
            writeFile({&name, 1}, source);
            command += base::concat(' ', name++);
        }
        const bool failed = std::system((command + " 2> complaint").c_str()) != 0;
        // Failing silently is as wrong as complaining with a good exit status.
        EXPECT_EQ(failed, !readFile("complaint").empty());
        return readFile("complaint");
    }
};

TEST_F(Converters, SeveralHelpSourcesMakeOnePairOfFiles) {
    ASSERT_EQ(convert("make_help",
                      {"// remark\n@help 3 1\n\nLänge\n\nin m\n\n", "@message 4\nHalt\n@sketch 1 S.MTF 40 4 38 14\n"}),
              "");
    EXPECT_EQ(readFile("first"), "   1   3S.MTF       40 43814" + base::blanks(28) +
                                     "   1   3            311220 3"
                                     "   4   4            311320 1");
    // Each text line fills 78 characters. The blank line inside the help is kept as part of the 2
    // * 78, the ones before and after the text are dropped.
    EXPECT_EQ(readFile("second"),
              base::padded("Länge"_cp, 2 * 78) + base::padded("in m", 78) + base::padded("Halt", 78));
}

TEST_F(Converters, SketchCommandsBecomeLinesAndTexts) {
    ASSERT_EQ(convert("make_sketch", {"picture 100 50\nsize 3\nbox 10,10 30,20\ntext 50,5 right \"a \"b\"\"\n"
                                      "dimension 5,10 5,40 \"h²\"\narrow 60,30 60,10\n"}),
              "");
    const meta::Metafile file = meta::parse(readFile("first"));
    EXPECT_FALSE(file.damaged);
    const Drawn page(file.records);
    EXPECT_TRUE(page.hasLine({10, 20}, {30, 20}));
    // Five characters of size 3 are 15 wide, so a text that ends at 50 starts at 35.
    EXPECT_THAT(page.label("a \"b\"").at, IsAt(35, 5));
    // The dimension runs from 10 to 40 with its middle at 25; two characters are 6 wide, so the
    // text starts at 22.
    EXPECT_THAT(page.label("h²"_cp).at, IsAt(3.5, 22));
    EXPECT_TRUE(page.hasLine({60, 10}, {61, 13}));
}

TEST_F(Converters, HatchingStaysOutOfANotch) {
    ASSERT_EQ(convert("make_sketch", {"picture 30 30\nhatch 1 0,0 30,0 30,30 20,30 20,10 10,10 10,30 0,30\n"}), "");
    float length = 0;
    for (const auto [from, to] : Drawn(meta::parse(readFile("first")).records).lines)
        length += std::hypot(to.x - from.x, to.y - from.y);
    EXPECT_NEAR(length, 30 * 30 - 10 * 20, 7) << "strokes one unit apart are together as long as the area is large";
}

TEST_F(Converters, AGlyphSharesTheStepsOfTheOneItContinuesWith) {
    ASSERT_EQ(convert("make_font", {"F 0,0 0,60\nE 0,0 30,0 +F\n"}), "");
    const StrokeFont font = StrokeFont::decode(readFile("first")).value();
    EXPECT_THAT(font.glyph('E'), testing::ElementsAre(3929, 16929, 3929, 13989, 9929));
    // Compares addresses, not contents: F must begin two steps into E's own storage.
    EXPECT_EQ(font.glyph('F').data(), font.glyph('E').data() + 2);
}

TEST_F(Converters, MistakesNameTheirLine) {
    // Each source has its mistake on the second line; 79 characters are one more than a line of
    // help holds.
    const std::pair<std::string, std::string> cases[] = {
        {"make_help", "@help 1\n" + std::string(79, 'x')},
        {"make_help", "// no text\n@help 1\n"},
        {"make_help", "@sketch 1 S.MTF 1 1 9 9\n@message 1\nx"},
        {"make_help", "\n@help 2 2\nx"},
        {"make_sketch", "\nline 0,0 1,1"},
        {"make_sketch", "picture 9 9\nline 0,0 1;1"},
        {"make_sketch", "picture 9 9\nhatch 0 0,0 1,1 2,0"},
        {"make_font", "\nA 0,0 61,0"},
        {"make_font", "\nA +B"},
    };
    for (const auto& [converter, source] : cases)
        EXPECT_THAT(convert(converter, {source}), testing::StartsWith("a:2: ")) << source;
}

}
}
