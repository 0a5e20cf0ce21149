/*
 * Parses the bytes of a list into a header and a sequence of items. Each line is tried as a
 * control line first and otherwise kept as printable text. The parser carries state from line to
 * line: the height of an announced picture, the columns of the current frame and whether the list
 * has ended. It must be finished after the last line, since that adds a picture still waiting for
 * its file name.
 */
#include "family/list_output/print_list.h"

#include "base/text.h"
#include "files/list_control.h"

#include <algorithm>
#include <utility>

namespace family::list_output {

namespace {

using files::ListCode;

constexpr int fieldWidth = 4;
// A backslash and three fields of four characters: the text starts at index 13.
constexpr int textOffset = 1 + 3 * fieldWidth;
constexpr int pictureFrameSetting = 15;
constexpr int standardPictureColumns = 66;

struct ControlLine {
    ListCode code;
    int subCode;
    std::string_view text;
};

// Reads field 0, 1 or 2 of a line that has all three; field 1 is characters 5 to 8. The number
// must reach the field's last character.
std::optional<int> numberField(std::string_view line, int index) {
    const std::string_view field = line.substr(1 + index * fieldWidth, fieldWidth);
    return base::isDigit(field.back()) ? base::parseInteger(field) : std::nullopt;
}

std::optional<ControlLine> controlLine(std::string_view line) {
    if (!line.starts_with('\\') || base::length(line) < textOffset)
        return std::nullopt;
    const std::optional<int> code = numberField(line, 0);
    const std::optional<int> subCode = numberField(line, 1);
    const std::string_view text = line.substr(textOffset);
    // The third field must give the text's exact length: with 5 there, a text of four characters
    // makes the whole line ordinary text.
    if (!code || !subCode || numberField(line, 2) != base::length(text))
        return std::nullopt;
    return ControlLine{static_cast<ListCode>(*code), *subCode, text};
}

/// The frame's text begins with the page's columns and the left and right margins.
std::optional<int> frameColumns(std::string_view text) {
    const std::vector<std::string_view> words = base::splitWords(text);
    if (words.size() < 3)
        return std::nullopt;
    const auto number = [&words](int index) {
        return std::clamp(base::parseInteger(words[index]).value_or(0), 0, 999);
    };
    // "80 10 6" leaves 64 columns; a word that is no number counts as 0.
    const int columns = number(0) - number(1) - number(2);
    return columns > 0 ? std::optional(columns) : std::nullopt;
}

class ListParser {
public:
    void take(std::string_view line) {
        const std::optional<ControlLine> control = controlLine(line);
        // The first taker wins. A code that none of them knows falls through, and its line is
        // printed as it stands.
        if (control && (takeHeaderField(*control) || takeMark(*control) || takeWithText(*control)))
            return;
        std::string text = printable(line);
        // Blank lines after the end mark leave the list ended; a line with text reopens it.
        list_.ended &= text.empty();
        list_.items.emplace_back(item::Line{std::move(text)});
    }

    PrintList finish() && {
        addAnnouncedPicture("");
        return std::move(list_);
    }

private:
    bool takeHeaderField(const ControlLine& control) {
        std::optional<std::string>* field = headerField(control.code);
        // Header fields count only before the first item; later such a line becomes text. A
        // repeated field replaces the earlier one.
        if (!field || !list_.items.empty())
            return false;
        *field = printable(control.text);
        return true;
    }

    std::optional<std::string>* headerField(ListCode code) {
        switch (code) {
        case ListCode::PositionName: return &list_.header.positionName;
        case ListCode::FirstText: return &list_.header.firstText;
        case ListCode::SecondText: return &list_.header.secondText;
        case ListCode::Title: return &list_.header.title;
        case ListCode::Program: return &list_.header.program;
        default: return nullptr;
        }
    }

    /// The codes whose text is one blank. No description line ends in a blank, so none can pass for one of them.
    bool takeMark(const ControlLine& control) {
        if (control.text != " ")
            return false;
        switch (control.code) {
        case ListCode::NewPage: return add(item::NewPage{});
        case ListCode::KeepTogether: return add(item::KeepTogether{control.subCode});
        case ListCode::TableHead: return add(item::TableHead{});
        case ListCode::TableRows: return add(item::TableRows{});
        case ListCode::TableEnd: return add(item::TableEnd{});
        case ListCode::Block: return control.subCode == 0 ? add(item::BlockBegin{}) : add(item::BlockEnd{});
        case ListCode::EndOfList: list_.ended = true; return true;
        case ListCode::PictureHeight:
            // Two heights in a row give two pictures, the first without a file name.
            addAnnouncedPicture("");
            pictureLines_ = control.subCode;
            return true;
        case ListCode::List:
        case ListCode::Section:
        case ListCode::HeaderComplete: return true;
        default: return false;
        }
    }

    bool takeWithText(const ControlLine& control) {
        switch (control.code) {
        case ListCode::Heading: list_.ended = false; return add(item::Heading{printable(control.text)});
        case ListCode::PictureFile: return addAnnouncedPicture(control.text);
        case ListCode::PictureSetting:
            // Other settings are swallowed without effect. The columns hold for later pictures
            // too, until the next frame.
            if (control.subCode == pictureFrameSetting)
                pictureColumns_ = frameColumns(control.text).value_or(standardPictureColumns);
            return true;
        default: return false;
        }
    }

    /// A picture whose room was reserved but whose file is never named stays in the list, to be reported as missing.
    bool addAnnouncedPicture(std::string_view fileName) {
        // Taking the height out lets it serve one picture only; a file name without a height
        // before it is refused and its line printed.
        const std::optional<int> lines = std::exchange(pictureLines_, std::nullopt);
        if (!lines)
            return false;
        list_.ended = false;
        return add(item::Picture{printable(fileName), pictureColumns_, *lines});
    }

    bool add(Item item) {
        list_.items.push_back(std::move(item));
        return true;
    }

    PrintList list_;
    int pictureColumns_ = standardPictureColumns;
    std::optional<int> pictureLines_;
};

}

PrintList parseList(std::string_view bytes) {
    ListParser parser;
    for (const std::string_view line : base::splitLines(bytes))
        parser.take(line);
    return std::move(parser).finish();
}

std::string printable(std::string_view text) {
    std::string shown(text);
    // Taken as unsigned, codes from 80 up are not negative and survive. Trimming comes last, so
    // that a control character at the end, now a blank, goes too.
    std::ranges::replace_if(
        shown, [](unsigned char code) { return code < ' ' || code == 0x7F; }, ' ');
    return std::string(base::trimRight(shown));
}

}
