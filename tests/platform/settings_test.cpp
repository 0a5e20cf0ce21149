/*
 * Writes settings files by hand at their real path under ini and reads them through IniFile, which
 * is given the bare name. The tests cover lookup with its defaults, the lines that saving leaves
 * as they were, and the choice of files that a repeated installation puts back.
 */
#include "base/code_page.h"
#include "platform/drives.h"
#include "platform/ini.h"
#include "platform/installation.h"
#include "support/installation.h"

namespace {

using namespace platform;

class Settings : public support::InstallationTest {
protected:
    const std::string path = installation.folder() + "/ini/tessora.ini";
};

TEST_F(Settings, ValuesAreFoundInTheirSectionInAnyCase) {
    ASSERT_FALSE(replaceRealFile(path, "\xEF\xBB\xBF[Büro]\r\nx=1\r\n[ Graphic ]\r\n;x=2\r\n X = -3 Pixel\r\ny=viel\r\n"
                                       "[Bueroname]\nFuss1=\" Müller = Söhne\"\n"));
    const IniFile file("tessora.ini");
    // "-3 Pixel" gives its leading number and the line behind the semicolon does not count; "viel"
    // holds no number, so y gives the default 9.
    EXPECT_EQ(file.integer("graphic", "x", 9), -3);
    EXPECT_EQ(file.integer("Graphic", "y", 9), 9);
    EXPECT_EQ(file.text("Bueroname", "fuss1", ""), " Müller = Söhne"_cp);
    EXPECT_EQ(file.text("Graphic", "Fuss1", "none"), "none");
    EXPECT_EQ(IniFile("missing.ini").integer("Graphic", "x", 9), 9);
}

TEST_F(Settings, SavingKeepsEveryOtherLine) {
    ASSERT_FALSE(replaceRealFile(path, "; remark\n[A]\nx=1\n\n[B]\nx=2\n"));
    IniFile file("tessora.ini");
    file.set("b", "x", "5");
    file.set("A", "y", "ä"_cp);
    file.set("C", "z", "6");
    ASSERT_FALSE(file.save());
    // The new key y goes behind the last key of [A], ahead of the blank line, and the section C
    // that was not there is added at the end.
    EXPECT_EQ(readRealFile(path), "; remark\n[A]\nx=1\ny=ä\n\n[B]\nx=5\n[C]\nz=6\n");
}

TEST_F(Settings, InstallingAgainRenewsOnlyWhatItIsToldTo) {
    ASSERT_FALSE(replaceRealFile(path, "mine"));
    // The predicate picks the files to renew; this one leaves out what lies under ini/, so the
    // spoiled settings stay.
    ASSERT_FALSE(installProgramData([](std::string_view file) { return !file.starts_with("ini/"); }));
    EXPECT_EQ(readRealFile(path), "mine");
    ASSERT_FALSE(installProgramData([](std::string_view file) { return file == "ini/tessora.ini"; }));
    EXPECT_EQ(IniFile("tessora.ini").integer("Graphic", "xpixels", 0), 960);
}

}
