#include "family/list_output/pdf_writer.h"

#include "base/format.h"
#include "base/text.h"
#include "family/list_output/pdf_glyphs.h"
#include "family/list_output/pdf_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace family::list_output {

namespace {

using base::concat;
using namespace platform;

/// Commands gathered in a buffer of their own and appended to a text a few kilobytes at a time, so that each operand
/// is written where it goes without a look at the text's capacity.
class Commands {
public:
    explicit Commands(std::string& text) : text_(text) {}
    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;
    ~Commands() { flush(); }

    /// Operands, each followed by a blank. PDF knows no exponents.
    void numbers(std::span<const float> values, int decimals = 2) {
        for (const float value : values) {
            makeRoom(longestFixed + 1);
            at_ = writeFixed(at_, value, decimals);
            *at_++ = ' ';
        }
    }

    /// PDF counts from the bottom of the page.
    void coordinates(PagePoint point) { numbers(std::array{point.x, pageHeight - point.y}); }

    void text(std::string_view characters) {
        makeRoom(characters.size());
        if (characters.size() > buffer_.size())
            text_.append(characters);
        else
            at_ = std::copy(characters.begin(), characters.end(), at_);
    }

    /// A string of bytes, in which the brackets and the backslash are escaped.
    void literalString(std::string_view bytes) {
        character('(');
        for (const char byte : bytes) {
            makeRoom(2);
            if (byte == '(' || byte == ')' || byte == '\\')
                *at_++ = '\\';
            *at_++ = byte;
        }
        character(')');
    }

    void character(char single) {
        makeRoom(1);
        *at_++ = single;
    }

    /// Appends what is gathered to the text.
    void flush() {
        text_.append(buffer_.data(), static_cast<std::size_t>(at_ - buffer_.data()));
        at_ = buffer_.data();
    }

private:
    void makeRoom(std::size_t count) {
        if (static_cast<std::size_t>(buffer_.data() + buffer_.size() - at_) < count)
            flush();
    }

    std::string& text_;
    std::array<char, 4096> buffer_;
    char* at_ = buffer_.data();
};

std::string numbers(std::span<const float> values) {
    std::string text;
    Commands(text).numbers(values);
    return text;
}

/// A text of the document's information: UTF-16 in hexadecimal.
std::string unicodeString(std::string_view text) {
    std::string digits = "<FEFF";
    for (const char character : text) {
        for (const int shift : {12, 8, 4, 0})
            digits += "0123456789ABCDEF"[base::toUnicode(character) >> shift & 0xF];
    }
    return digits + '>';
}

void appendStroke(Commands& commands, const PagePath& path) {
    commands.numbers({&path.width, 1});
    commands.text("w [");
    commands.numbers(path.dashes);
    commands.text("] 0 d\n");
    for (const PagePoint& point : path.points) {
        commands.coordinates(point);
        commands.text(&point == path.points.data() ? "m\n" : "l\n");
    }
    commands.text("S\n");
}

/// Shows codes of one font from a column of the text on.
void appendShow(Commands& commands, const PageText& text, std::size_t column, std::string_view font,
                std::string_view codes) {
    const float cosine = std::cos(text.angle);
    const float sine = std::sin(text.angle);
    const float advance = static_cast<float>(column) * characterAdvance * text.size;
    const PagePoint start{text.start.x + advance * cosine, text.start.y - advance * sine};
    commands.text("BT ");
    commands.text(font);
    commands.text(" ");
    commands.numbers({&text.size, 1}, 4);
    commands.text("Tf ");
    commands.numbers(std::array{cosine, sine, -sine * text.stretch, cosine * text.stretch}, 4);
    commands.coordinates(start);
    commands.text("Tm ");
    commands.literalString(codes);
    commands.text(" Tj ET\n");
}

/// Symbols have widths of their own, so each is placed in its column by itself.
void appendText(Commands& commands, const PageText& text) {
    std::string run;
    const auto endRun = [&](std::size_t end) {
        if (!base::isBlank(run))
            appendShow(commands, text, end - run.size(), text.bold ? "/Bold" : "/Plain", run);
        run.clear();
    };
    for (std::size_t column = 0; column < text.text.size(); ++column) {
        const PdfGlyph glyph = pdfGlyph(text.text[column]);
        if (glyph.inSymbolFont) {
            endRun(column);
            appendShow(commands, text, column, "/Signs", {&glyph.code, 1});
        } else {
            run += glyph.code;
        }
    }
    endRun(text.text.size());
}

/// About what a page's commands take: a page of a picture holds megabytes, which are then written into one text that
/// grows no more.
std::size_t commandsRoom(const Page& page) {
    constexpr std::size_t perPoint = 24, perPath = 48, perText = 128, perCharacter = 4, head = 64, buffer = 4096;
    std::size_t room = head + buffer;
    for (const PagePath& path : page.paths)
        room += perPath + perPoint * path.points.size();
    for (const PageText& text : page.texts)
        room += perText + perCharacter * text.text.size();
    return room;
}

std::string contentStream(const Page& page) {
    std::string text;
    text.reserve(commandsRoom(page));
    {
        Commands commands(text);
        commands.text("1 J 1 j\n");
        for (const PagePath& path : page.paths)
            appendStroke(commands, path);
        for (const PageText& pageText : page.texts)
            appendText(commands, pageText);
    }
    // The head goes before the commands in the room that they leave, instead of into a copy of them.
    text.insert(0, concat("<< /Length ", std::to_string(text.size()), " >>\nstream\n"));
    return text.append("\nendstream");
}

/// Numbered objects and the table by which a reader finds them.
class PdfFile {
public:
    /// A reference to an object that will be given later.
    int reserve() {
        objects_.emplace_back();
        return static_cast<int>(objects_.size());
    }

    void give(int number, std::string object) { objects_.at(number - 1) = std::move(object); }

    /// Returns the reference to the object.
    std::string add(std::string object) {
        const int number = reserve();
        give(number, std::move(object));
        return reference(number);
    }

    static std::string reference(int number) { return std::to_string(number) + " 0 R"; }

    [[nodiscard]] std::string bytes(std::string_view trailerEntries) const {
        const std::string size = std::to_string(objects_.size() + 1);
        // The second line tells file transfers that the file is binary.
        std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
        std::string table = concat("xref\n0 ", size, "\n0000000000 65535 f \n");
        // Room for the objects with their numbers and frames, so that pages of megabytes are copied once.
        constexpr std::size_t frame = 32;
        std::size_t room = file.size() + table.size() + trailerEntries.size() + 2 * frame;
        for (const std::string& object : objects_)
            room += object.size() + 2 * frame;
        file.reserve(room);
        for (int number = 0; const std::string& object : objects_) {
            table.append(base::format("(I10.10)", base::length(file))).append(" 00000 n \n");
            file.append(std::to_string(++number)).append(" 0 obj\n").append(object).append("\nendobj\n");
        }
        const std::string tableStart = std::to_string(file.size());
        file.append(table).append("trailer\n<< /Size ").append(size).append(" ").append(trailerEntries);
        file.append(" >>\nstartxref\n").append(tableStart).append("\n%%EOF\n");
        return file;
    }

private:
    std::vector<std::string> objects_;
};

std::string addResources(PdfFile& file) {
    const auto font = [&file](std::string_view entries) {
        return file.add(concat("<< /Type /Font /Subtype /Type1 /BaseFont ", entries, " >>"));
    };
    const std::string plain = font("/Courier /Encoding /WinAnsiEncoding");
    const std::string bold = font("/Courier-Bold /Encoding /WinAnsiEncoding");
    const std::string signs = font("/Symbol");
    return file.add(concat("<< /Font << /Plain ", plain, " /Bold ", bold, " /Signs ", signs, " >> >>"));
}

}

std::string encodePdf(const Document& document) {
    PdfFile file;
    const int pageTree = file.reserve();
    const std::string parent = PdfFile::reference(pageTree);
    const std::string resources = addResources(file);
    std::string pages;
    for (const Page& page : document.pages) {
        const std::string contents = file.add(contentStream(page));
        pages += file.add(concat("<< /Type /Page /Parent ", parent, " /Resources ", resources, " /MediaBox [0 0 ",
                                 numbers(std::array{pageWidth, pageHeight}), "] /Contents ", contents, " >>"));
        pages += ' ';
    }
    file.give(pageTree,
              concat("<< /Type /Pages /Count ", std::to_string(document.pages.size()), " /Kids [", pages, "] >>"));
    const std::string root = file.add(concat("<< /Type /Catalog /Lang (de) /Pages ", parent, " >>"));
    const std::string info = file.add(concat("<< /Producer (Tessora) /Title ", unicodeString(document.title), " >>"));
    return file.bytes(concat("/Root ", root, " /Info ", info));
}

}
