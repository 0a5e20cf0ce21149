/*
 * Opens and closes the process's window and keeps its state in the screen record, where `tes_mqw`
 * finds it for the other functions. Opening first lowers the stored resolution class if the screen
 * calls for it, then reads the size from the ini file, resets the state and hands title, layout
 * and menus to the host. Greyed commands are kept twice, in the state for `isEnabled` and in the
 * host's menu, and `menuenab` changes both together.
 */
#include "mask/window/window.h"

#include "base/text.h"
#include "family/resources/strings.h"
#include "family/services/messages.h"
#include "files/opener.h"
#include "mask/screen_record.h"
#include "platform/ini.h"

#include <algorithm>
#include <array>

namespace mask {

namespace {

constexpr std::string_view settingsFile = "tessora.ini";
constexpr std::string_view graphicSection = "Graphic";

constexpr int configurationLines = 35;
constexpr int configurationLineLength = 80;
constexpr int drawingAreaLine = 3;
constexpr int pixelFactorLine = 4;

struct Resolution {
    int screenHeight;
    int resolutionClass;
    platform::Size area;
    std::string_view pixelFactor;
};

// Screen heights are matched exactly, and the first row must keep the smallest area because
// `layoutOf` takes it as the lower limit.
constexpr std::array<Resolution, 5> resolutions{{
    {480, 0, {640, 350}, "   0.729"},
    {600, 1, {640, 475}, "   0.989"},
    {768, 2, {800, 600}, "   1.000"},
    {864, 3, {960, 750}, "   1.042"},
    {1024, 3, {960, 750}, "   1.042"},
}};

void storeInSettings(platform::IniFile& settings, const Resolution& resolution) {
    settings.set(graphicSection, "Res", std::to_string(resolution.resolutionClass));
    for (const std::string_view key : {"xpixels", "x"})
        settings.set(graphicSection, key, std::to_string(resolution.area.width));
    for (const std::string_view key : {"ypixels", "y"})
        settings.set(graphicSection, key, std::to_string(resolution.area.height));
    if (const std::error_code error = settings.save())
        files::failOnFile(settingsFile, error);
}

void storeInScreenConfiguration(const Resolution& resolution) {
    files::TextFile file(files::Openan(files::Directory::Current, "bconf", files::Open::Existing));
    std::vector<std::string> lines = file.readLines();
    // A shorter file gains empty lines, so both indexes below exist; lines past the 35th are not
    // written back.
    lines.resize(configurationLines);
    // Holds the last row and column, counted from 0: an area of 640 by 475 gives "0 474 639 0".
    lines[drawingAreaLine - 1] = base::concat("0 ", std::to_string(resolution.area.height - 1), ' ',
                                              std::to_string(resolution.area.width - 1), " 0");
    lines[pixelFactorLine - 1] = resolution.pixelFactor;
    file.rewind();
    for (const std::string& line : lines) {
        const std::string card = base::padded(line, configurationLineLength);
        file.writeLine(card.substr(0, base::trimmedLength(card)));
    }
    file.close();
}

/// A size that is missing or absurd would leave no window to work in; the nearest usable one is taken.
platform::WindowLayout layoutOf(const platform::IniFile& settings) {
    constexpr platform::Size smallest = resolutions.front().area;
    constexpr platform::Size largest{7680, 4320};
    const auto sizeOf = [&](std::string_view widthKey, std::string_view heightKey, platform::Size limit) {
        return platform::Size{
            std::clamp(settings.integer(graphicSection, widthKey, 0), smallest.width, limit.width),
            std::clamp(settings.integer(graphicSection, heightKey, 0), smallest.height, limit.height)};
    };
    // `area` comes first because it caps the second size. It is never below `smallest`, so the
    // limits given to `std::clamp` stay in order.
    const platform::Size area = sizeOf("xpixels", "ypixels", largest);
    return {area, sizeOf("x", "y", area)};
}

}

WindowState& tes_mqw() {
    return screenRecord().window;
}

void iniqwres() {
    platform::IniFile settings(settingsFile);
    const auto fitting =
        std::ranges::find(resolutions, platform::host().screenSize().height, &Resolution::screenHeight);
    // A screen 600 high with Res 2 gets class 1 and both files are rewritten. With Res 1 or 0
    // nothing changes, nor for a height such as 1080 that has no row. A missing Res reads as 0.
    if (fitting == resolutions.end() || fitting->resolutionClass >= settings.integer(graphicSection, "Res", 0))
        return;
    // The class goes last: if bconf cannot be written, the next start tries again.
    storeInScreenConfiguration(*fitting);
    storeInSettings(settings, *fitting);
}

void iniqwwin(const WindowSetup& setup) {
    iniqwres();
    const platform::IniFile settings(settingsFile);
    WindowState& window = tes_mqw();
    // Replaces the whole state, so commands greyed earlier count as enabled again and the project
    // change is locked; grey commands only after this.
    window = {.resolutionClass = settings.integer(graphicSection, "Res", 0),
              .layout = layoutOf(settings),
              .programCode = setup.programCode};

    platform::Host& host = platform::host();
    host.openWindow({.title = base::concat(family::frameTitle, " - ", setup.title),
                     .layout = window.layout,
                     .menus = family::menuBar(),
                     .hidden = setup.listedPosition.has_value()});
    host.fill({0, 0, window.layout.area.width, window.layout.area.height}, platform::lightGrey);
    if (setup.listedPosition)
        family::Create_Listen_der_Eingabe_Dialog(setup.programCode, *setup.listedPosition);
}

void Endmsk() {
    platform::host().closeWindow();
}

void menuenab(Command command, bool enabled) {
    if (enabled)
        tes_mqw().greyedCommands.erase(command);
    else
        tes_mqw().greyedCommands.insert(command);
    platform::host().enableCommand(static_cast<int>(command), enabled);
}

void menusave(bool enabled) {
    menuenab(Command::Save, enabled);
}

bool isEnabled(Command command) {
    // A command that was never greyed counts as enabled.
    return !tes_mqw().greyedCommands.contains(command);
}

}
