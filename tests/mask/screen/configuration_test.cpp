#include "mask/screen/configuration.h"

#include "mask/screen/colours.h"
#include "mask/screen/geometry.h"
#include "mask/screen/tokens.h"
#include "support/mask_screen.h"

namespace mask {
namespace {

using ScreenConfiguration = support::MaskScreenTest;

TEST(Tokens, AreFoundByTheirPlaceInTheLine) {
    EXPECT_EQ(Idp13(" 0  349 -639 7", 3), -639);
    EXPECT_EQ(Idp13(" 0  349 -639 7", 4), 7);
    EXPECT_EQ(Idp13(" 0  349 -639 7", 5), 0);
    EXPECT_EQ(Idp13("x 99999999999", 1) + Idp13("x 99999999999", 2), 0);
    EXPECT_EQ(Idp13(base::rightAligned("12", 80), 1), 0);
    EXPECT_EQ(Idp13r("1\0010.729 1e99", 1), 1.0f);
    EXPECT_EQ(Idp13r("1\0010.729 1e99", 2), 0.729f);
    EXPECT_EQ(Idp13r("1\0010.729 1e99", 3), 0.0f);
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

TEST_F(ScreenConfiguration, AsShippedFitsTheWindowAndIsLegible) {
    EXPECT_EQ(Uwbcx(Parameter::ScreenRight), pixels() - 1);
    EXPECT_EQ(Uwbcx(Parameter::ScreenBottom), pixypix() - 1);

    const auto brightness = [](Setting setting) {
        const platform::Rgb rgb = platform::colorRGB.at(static_cast<int>(colourOf(setting)));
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
