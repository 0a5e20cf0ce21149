#include "mask/help/help.h"

#include "base/format.h"
#include "base/records.h"
#include "mask/fields/field_state.h"
#include "mask/help/help_dialog.h"
#include "mask/help/help_index.h"
#include "mask/screen/configuration.h"
#include "mask/screen/mask_system.h"
#include "mask/screen/tokens.h"
#include "platform/drives.h"

#include <algorithm>
#include <limits>

namespace mask {
namespace {

constexpr int mostLines = 24;

/// Why a topic cannot be shown, in words for the user.
struct HelpUnavailable {
    std::string reason;
};

std::string readHelpFile(std::string_view extension) {
    constexpr std::size_t longestStem = 9;
    constexpr int nameWidth = 14;
    const std::string name = base::concat(helpName().substr(0, std::min(helpName().find(' '), longestStem)), extension);
    std::optional<std::string> bytes = platform::readFile(name);
    if (!bytes)
        throw HelpUnavailable{"HILFEFILE \"" + base::padded(name, nameWidth) + "\" NICHT VORHANDEN"};
    return std::move(*bytes);
}

CellArea cellsOf(HelpWindow window) {
    return {.row = std::clamp(window.row, 1, screenRows),
            .column = std::clamp(window.column, 1, screenColumns),
            .rows = std::clamp(window.height, 1, mostLines),
            .columns = std::clamp(window.width, 1, HelpIndexEntry::textRecordLength)};
}

class TopicReader {
public:
    explicit TopicReader(HelpTopic topic) : topic_(topic), index_(readHelpFile(HelpIndexEntry::indexExtension)) {}

    [[nodiscard]] HelpPage read() const {
        HelpPage page;
        if (topic_.text != 0)
            readText(page);
        if (topic_.sketch > 0) {
            const HelpIndexEntry sketch = entry(topic_.sketch);
            page.sketchFile = sketch.sketchFile;
            page.sketchArea = cellsOf(sketch.window);
            if (topic_.text == 0)
                page.textArea = page.sketchArea;
        }
        return page;
    }

private:
    [[noreturn]] void failOnEntry() const {
        throw HelpUnavailable{base::format("('HILFENR. ',I3,' FALSCH BZW. NICHT BESCHRIEBEN')", topic_.text)};
    }

    [[nodiscard]] HelpIndexEntry entry(int number) const {
        const std::optional<HelpIndexEntry> found = HelpIndexEntry::find(index_, number);
        if (!found)
            failOnEntry();
        return *found;
    }

    void readText(HelpPage& page) const {
        constexpr int lastHelpRow = 23;
        const HelpIndexEntry text = entry(std::abs(std::max(topic_.text, -std::numeric_limits<int>::max())));
        const int count = std::min(text.lastLine - text.firstLine + 1, mostLines);
        if (count < 1)
            failOnEntry();
        const HelpWindow atFoot{2, lastHelpRow + 1 - count, HelpIndexEntry::textRecordLength, count};
        const bool ownWindow = topic_.text < 0 && text.window.width > 0 && text.window.height > 0;
        page.textArea = cellsOf(ownWindow ? text.window : atFoot);

        const std::string texts = readHelpFile(HelpIndexEntry::textExtension);
        for (int number = text.firstLine; number < text.firstLine + count; ++number) {
            const auto line = base::directRecord(texts, number, HelpIndexEntry::textRecordLength);
            if (!line)
                failOnEntry();
            page.lines.emplace_back(*line);
        }
        if (!topic_.addition.empty())
            addLine(page, topic_.addition);
    }

    /// The area grows by the line, upwards where the screen ends below it.
    static void addLine(HelpPage& page, const std::string& line) {
        page.lines.push_back(line);
        page.textArea.rows = std::min(page.textArea.rows + 1, mostLines);
        page.textArea.row = std::max(std::min(page.textArea.row, screenRows + 1 - page.textArea.rows), 1);
    }

    HelpTopic topic_;
    std::string index_;
};

HelpPage pageOf(HelpTopic topic) {
    try {
        return TopicReader(topic).read();
    } catch (const HelpUnavailable& failure) {
        HelpPage page;
        page.textArea = {.row = 18, .column = 10, .rows = 3, .columns = 44};
        page.lines = {"", failure.reason, ""};
        return page;
    }
}

/// Writes the configuration's line for the sketch area anew, and keeps all else as the file now has it.
void recordSketchWindow(CellArea area) {
    constexpr int sketchAreaLine = 5;
    Lbconf();
    std::string line;
    for (const int number :
         {area.column, area.lastRow(), area.lastColumn(), area.row, Uwbcx(Parameter::Rows), Uwbcx(Parameter::Columns)})
        Lmwbco(line, number);
    putbcl(sketchAreaLine, line);
    Sbconf();
}

}

void Lmhelp(HelpKind kind, HelpTopic topic) {
    if (topic.text == 0 && topic.sketch <= 0)
        return;
    const HelpPage page = pageOf(topic);
    if (!page.sketchFile.empty())
        recordSketchWindow(page.sketchArea);
    helpdlg(page, kind);
}

void Lmhelp(HelpKind kind) {
    Lmhelp(kind, {.text = fieldInHand().helpNumber, .sketch = fieldInHand().sketchNumber});
}

}
