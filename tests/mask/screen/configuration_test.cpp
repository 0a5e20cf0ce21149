/*
 * Tests the screen configuration from its smallest part upwards: finding and replacing a numbered
 * word in a line, mapping parameters to a line and a word, saving to "bconf", and holding saves
 * back. Parameters are changed in memory by setbpar or putbcl, Sbconf passes them on to the file,
 * and Lbconf loads them again. While a HeldConfiguration lives, the file stays as it was until
 * finish. The last test checks the shipped values against the window size and the contrast of the
 * colours.
 */
#include "mask/screen/configuration.h"

#include "base/text.h"

#include "mask/screen/colours.h"
#include "mask/screen/geometry.h"
#include "mask/screen/tokens.h"
#include "platform/drives.h"
#include "support/mask_screen.h"

#include <random>

#include <sys/stat.h>

namespace mask {
namespace {

using ScreenConfiguration = support::MaskScreenTest;

TEST(Tokens, AreFoundByTheirPlaceInTheLine) {
    EXPECT_EQ(Idp13(" 0  349 -639 7", 3), -639);
    EXPECT_EQ(Idp13(" 0  349 -639 7", 4), 7);
    EXPECT_EQ(Idp13(" 0  349 -639 7", 5), 0);
    // Neither a word that is no number nor one too large for an int gives a value; both count as
    // 0.
    EXPECT_EQ(Idp13("x 99999999999", 1) + Idp13("x 99999999999", 2), 0);
    // Here "12" ends in column 80 of a full line, and such a word is not found.
    EXPECT_EQ(Idp13(base::rightAligned("12", 80), 1), 0);
    // The octal escape takes three digits at most, so the line is "1", the character 1 as a
    // separator, then "0.729". The third word is beyond the range of a float and gives 0.
    EXPECT_EQ(Idp13r("1\0010.729 1e99", 1), 1.0f);
    EXPECT_EQ(Idp13r("1\0010.729 1e99", 2), 0.729f);
    EXPECT_EQ(Idp13r("1\0010.729 1e99", 3), 0.0f);
}

/// The word `n` of the line by splitting it whole; empty where the line is full and the word ends it.
std::string_view wordOf(std::string_view line, int n) {
    const std::vector<std::string_view> words = base::splitWords(line);
    if (n < 1 || n > std::ssize(words))
        return {};
    // The result must be a view into the line itself, since the random test works out the word's
    // offset from its address.
    const std::string_view word = words[n - 1];
    return word.end() == line.end() && line.size() >= 80 ? std::string_view() : word;
}

TEST(Tokens, RandomLinesGiveTheWordsThatSplittingGives) {
    std::mt19937 random(291226);
    // Blanks stand in the set three times so that words stay short, and lengths up to 90 lie on
    // both sides of the 80-column limit. The fixed seed repeats the same lines in every run.
    constexpr std::string_view characters = "   \t-0123456789x";
    std::uniform_int_distribution<std::size_t> pick(0, characters.size() - 1);
    std::uniform_int_distribution<int> size(0, 90);
    for (int round = 0; round < 5000; ++round) {
        std::string line(size(random), ' ');
        for (char& character : line)
            character = characters[pick(random)];
        for (int n = 0; n <= 12; ++n) {
            const std::string_view word = wordOf(line, n);
            EXPECT_EQ(Idp13(line, n), base::parseInteger(word).value_or(0)) << line << ' ' << n;
            std::string written = line;
            Idp13w(written, n, 7);
            // Only the word is exchanged, and the text around it keeps its spacing: "ab  12 c"
            // with word 2 becomes "ab  7 c". Where there is no such word, the line must stay
            // unchanged.
            const std::string expected =
                word.empty() ? line
                             : base::concat(std::string_view(line).substr(0, word.data() - line.data()), "7",
                                            std::string_view(line).substr(word.data() + word.size() - line.data()));
            EXPECT_EQ(written, expected) << line << ' ' << n;
        }
    }
}

TEST_F(ScreenConfiguration, TakesEachParameterFromItsLineAndPlace) {
    std::string content;
    for (int line = 1; line <= 35; ++line) {
        for (int token = 1; token <= (line == 19 ? 19 : 10); ++token)
            content += std::to_string(line == 19 ? token + 100 : line * 100 + token) + ' ';
        content += '\n';
    }
    writeFile("bconf", content);
    Lbconf();

    const std::pair<int, int> expected[] = {{1, 101},   {5, 304},  {11, 506},  {13, 701},  {16, 1101}, {28, 1406},
                                            {41, 1805}, {42, 101}, {57, 116},  {58, 2001}, {62, 2104}, {63, 1701},
                                            {73, 3007}, {76, 119}, {85, 3301}, {88, 3010}, {79, 0},    {101, 0}};
    for (const auto& [parameter, value] : expected)
        EXPECT_EQ(Uwbcx(Parameter{parameter}), value) << parameter;
    EXPECT_EQ(realParameter(Parameter::ScreenHeightCm), 202.0f);
    EXPECT_EQ(realParameter(Parameter{78}), 802.0f);
}

TEST_F(ScreenConfiguration, RewritesOneNumberAndKeepsTheRestOfTheFile) {
    const std::string before = readFile("bconf");
    Sbconf();
    EXPECT_EQ(base::splitLines(readFile("bconf")), base::splitLines(before));

    putbcl(5, "3 23 78 4 25 80");
    setbpar(Parameter::SketchLeft, 12);
    setbpar(Parameter::SketchRight, 5);
    setbpar(Parameter{101}, 1);
    putbcl(36, "1");
    Sbconf();
    const std::string after = readFile("bconf");
    ASSERT_EQ(base::splitLines(after).size(), 35u);
    EXPECT_EQ(base::splitLines(after)[4], "12 23 5 4 25 80");
}

/// The file's inode, which a replacement renews.
ino_t inodeOfConfiguration() {
    struct stat status {};
    EXPECT_EQ(::stat(platform::realPath("bconf").value().c_str(), &status), 0);
    return status.st_ino;
}

// Changes one parameter and saves at once; under a HeldConfiguration the save waits for finish.
void saveSketchLeft(int column) {
    setbpar(Parameter::SketchLeft, column);
    Sbconf();
}

TEST_F(ScreenConfiguration, HeldSavesReachTheFileOnceAndOnlyWhenTheyChangeIt) {
    Lbconf();
    const int original = Uwbcx(Parameter::SketchLeft);
    const std::string before = readFile("bconf");
    const ino_t inode = inodeOfConfiguration();
    {
        // The value goes away from the original and back, so at finish the lines equal the file
        // and its inode must survive.
        HeldConfiguration held;
        saveSketchLeft(original + 3);
        Lbconf();
        EXPECT_EQ(Uwbcx(Parameter::SketchLeft), original + 3) << "the held lines are newer than the file";
        EXPECT_EQ(readFile("bconf"), before);
        saveSketchLeft(original);
        held.finish();
    }
    EXPECT_EQ(inodeOfConfiguration(), inode) << "the lines end as the file holds them: nothing to write";

    {
        HeldConfiguration held;
        saveSketchLeft(original + 1);
        saveSketchLeft(original + 2);
        EXPECT_EQ(readFile("bconf"), before);
        held.finish();
    }
    // Loading again after the hold has ended proves that the last value came from the file and not
    // just from memory.
    Lbconf();
    EXPECT_EQ(Uwbcx(Parameter::SketchLeft), original + 2);
    EXPECT_EQ(Idp13(getbcl(5), 1), original + 2);
    EXPECT_EQ(Idp13(base::splitLines(readFile("bconf"))[4], 1), original + 2);
}

TEST_F(ScreenConfiguration, HeldSavesAreDroppedWhenTheHolderEndsUnfinished) {
    Lbconf();
    const int original = Uwbcx(Parameter::SketchLeft);
    const std::string before = readFile("bconf");
    try {
        // The exception leaves the block before finish is called, so the destructor has to drop
        // the held value and end the holding.
        HeldConfiguration held;
        saveSketchLeft(original + 4);
        throw std::runtime_error("a picture fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(readFile("bconf"), before);
    Lbconf();
    EXPECT_EQ(Uwbcx(Parameter::SketchLeft), original);
    saveSketchLeft(original + 5);
    EXPECT_EQ(Idp13(base::splitLines(readFile("bconf"))[4], 1), original + 5) << "saves are no longer held";
}

TEST_F(ScreenConfiguration, AsShippedFitsTheWindowAndIsLegible) {
    EXPECT_EQ(Uwbcx(Parameter::ScreenRight), pixels() - 1);
    EXPECT_EQ(Uwbcx(Parameter::ScreenBottom), pixypix() - 1);

    const auto brightness = [](Setting setting) {
        const platform::Rgb rgb = platform::colorRGB.at(static_cast<int>(colourOf(setting)));
        // The weights add up to 1000, so the result stays on the scale of the colour components: a
        // red of 255 alone gives 76. Text and background must lie more than 125 apart.
        return (299 * rgb.red + 587 * rgb.green + 114 * rgb.blue) / 1000;
    };
    const Ink inks[] = {plainInk,
                        boxInk,
                        alertInk,
                        displayedInk,
                        editingInk,
                        {Setting::Plot, Setting::Background},
                        {Setting::ButtonText, Setting::ButtonFace},
                        {Setting::PressedText, Setting::PressedFace},
                        {Setting::Hotkey, Setting::ButtonFace},
                        {Setting::Hotkey, Setting::PressedFace}};
    for (const Ink ink : inks)
        EXPECT_GT(std::abs(brightness(ink.text) - brightness(ink.background)), 125) << static_cast<int>(ink.text);
}

}
}
