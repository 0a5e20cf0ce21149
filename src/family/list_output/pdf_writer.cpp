#include "family/list_output/pdf_writer.h"

#include "base/format.h"
#include "base/text.h"
#include "family/list_output/pdf_glyphs.h"
#include "family/list_output/pdf_numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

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

/// Appends a page's commands to `text`.
void writeCommands(std::string& text, const Page& page) {
    Commands commands(text);
    commands.text("1 J 1 j\n");
    for (const PagePath& path : page.paths)
        appendStroke(commands, path);
    for (const PageText& pageText : page.texts)
        appendText(commands, pageText);
}

/// A stream object around `data`, which starts at `start` of `text` and runs to its end. The head goes before the data
/// in the room that the text has, instead of into a copy of them.
void frameStream(std::string& text, std::size_t start) {
    text.insert(start, concat("<< /Length ", std::to_string(text.size() - start), " >>\nstream\n"));
    text.append("\nendstream");
}

/// Numbered objects, each written into the file as soon as those before it are given, and the table by which a reader
/// finds them. A page of a picture holds megabytes, which are so copied once.
class PdfFile {
public:
    /// The second line tells file transfers that the file is binary.
    explicit PdfFile(std::size_t expectedSize) : file_("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n") { file_.reserve(expectedSize); }

    /// The number of an object that will be given later.
    int reserve() {
        waiting_.emplace_back();
        return nextNumber() - 1;
    }

    /// Gives an object that is reserved and not yet given.
    void give(int number, std::string object) {
        waiting_.at(static_cast<std::size_t>(number) - written_ - 1) = std::move(object);
        writeGiven();
    }

    /// Returns the reference to the object.
    std::string add(std::string object) {
        const int number = reserve();
        give(number, std::move(object));
        return reference(number);
    }

    /// Adds a stream of a page's commands, written straight into the file where no object before it waits.
    std::string addCommands(const Page& page) {
        if (!waiting_.empty()) {
            std::string object;
            object.reserve(commandsRoom(page));
            writeCommands(object, page);
            frameStream(object, 0);
            return add(std::move(object));
        }
        const int number = beginObject();
        const std::size_t start = file_.size();
        writeCommands(file_, page);
        frameStream(file_, start);
        file_.append("\nendobj\n");
        return reference(number);
    }

    /// The number that the next object will take.
    [[nodiscard]] int nextNumber() const { return static_cast<int>(written_ + waiting_.size()) + 1; }

    static std::string reference(int number) { return std::to_string(number) + " 0 R"; }

    /// The whole file. An object reserved and never given stands empty in it.
    [[nodiscard]] std::string bytes(std::string_view trailerEntries) && {
        for (std::optional<std::string>& object : waiting_)
            object = object.value_or("");
        writeGiven();
        const std::string size = std::to_string(written_ + 1);
        const std::string tableStart = std::to_string(file_.size());
        file_.append("xref\n0 ").append(size).append("\n0000000000 65535 f \n").append(table_);
        file_.append("trailer\n<< /Size ").append(size).append(" ").append(trailerEntries);
        file_.append(" >>\nstartxref\n").append(tableStart).append("\n%%EOF\n");
        return std::move(file_);
    }

private:
    /// Enters the next object in the table and writes its number; returns that.
    int beginObject() {
        table_.append(base::format("(I10.10)", base::length(file_))).append(" 00000 n \n");
        const int number = static_cast<int>(++written_);
        file_.append(std::to_string(number)).append(" 0 obj\n");
        return number;
    }

    void writeGiven() {
        for (; !waiting_.empty() && waiting_.front(); waiting_.pop_front()) {
            beginObject();
            file_.append(*waiting_.front()).append("\nendobj\n");
        }
    }

    std::string file_;
    std::string table_; ///< the entries of the objects written
    std::size_t written_ = 0;
    std::deque<std::optional<std::string>> waiting_; ///< those after the last written, given or not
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
    constexpr std::size_t perPage = 256, frame = 4096;
    std::size_t expectedSize = frame;
    for (const Page& page : document.pages)
        expectedSize += perPage + commandsRoom(page);
    PdfFile file(expectedSize);
    const int pageTree = file.reserve();
    const std::string parent = PdfFile::reference(pageTree);
    const std::string resources = addResources(file);
    // Each page takes the next two numbers, its contents and itself, so that the tree that lists the pages stands
    // before them in the file, where the objects are written as they are made.
    const int firstPage = file.nextNumber() + 1;
    std::string kids;
    for (std::size_t page = 0; page < document.pages.size(); ++page)
        kids += PdfFile::reference(firstPage + 2 * static_cast<int>(page)) + ' ';
    file.give(pageTree,
              concat("<< /Type /Pages /Count ", std::to_string(document.pages.size()), " /Kids [", kids, "] >>"));
    for (int pageNumber = firstPage; const Page& page : document.pages) {
        const std::string contents = file.addCommands(page);
        if (file.add(concat("<< /Type /Page /Parent ", parent, " /Resources ", resources, " /MediaBox [0 0 ",
                            numbers(std::array{pageWidth, pageHeight}), "] /Contents ", contents, " >>")) !=
            PdfFile::reference(std::exchange(pageNumber, pageNumber + 2)))
            throw std::logic_error("PDF: Eine Seite steht nicht unter der Nummer, die ihr Seitenbaum nennt.");
    }
    const std::string root = file.add(concat("<< /Type /Catalog /Lang (de) /Pages ", parent, " >>"));
    const std::string info = file.add(concat("<< /Producer (Tessora) /Title ", unicodeString(document.title), " >>"));
    return std::move(file).bytes(concat("/Root ", root, " /Info ", info));
}

}
