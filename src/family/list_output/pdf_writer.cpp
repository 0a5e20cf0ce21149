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

    /// A point of a path and its operator, as "x y m": a path has thousands, each given room at once.
    void pathPoint(PagePoint point, char operation) {
        constexpr int decimals = 2;
        makeRoom(2 * (longestFixed + 1) + 2);
        at_ = writeFixed(at_, point.x, decimals);
        *at_++ = ' ';
        at_ = writeFixed(at_, pageHeight - point.y, decimals);
        *at_++ = ' ';
        *at_++ = operation;
        *at_++ = '\n';
    }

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
        // Room for every byte escaped, where the buffer has it, is looked for once.
        const bool roomForAll = 2 * bytes.size() <= buffer_.size();
        if (roomForAll)
            makeRoom(2 * bytes.size());
        for (const char byte : bytes) {
            if (!roomForAll)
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
    for (const PagePoint& point : path.points)
        commands.pathPoint(point, &point == path.points.data() ? 'm' : 'l');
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

/// The glyph of every code, looked up once: a list has hundreds of thousands of characters.
const std::array<PdfGlyph, 256>& glyphsOfCodes() {
    static const auto glyphs = [] {
        std::array<PdfGlyph, 256> table{};
        for (int code = 0; code < 256; ++code)
            table[code] = pdfGlyph(static_cast<char>(code));
        return table;
    }();
    return glyphs;
}

/// Symbols have widths of their own, so each is placed in its column by itself.
void appendText(Commands& commands, const PageText& text) {
    const std::array<PdfGlyph, 256>& glyphs = glyphsOfCodes();
    std::string codes(text.text.size(), ' ');
    std::size_t runStart = 0;
    const auto endRun = [&](std::size_t end) {
        const std::string_view run(codes.data() + runStart, end - runStart);
        if (!base::isBlank(run))
            appendShow(commands, text, runStart, text.bold ? "/Bold" : "/Plain", run);
    };
    for (std::size_t column = 0; column < text.text.size(); ++column) {
        const PdfGlyph glyph = glyphs[static_cast<unsigned char>(text.text[column])];
        if (glyph.inSymbolFont) {
            endRun(column);
            appendShow(commands, text, column, "/Signs", {&glyph.code, 1});
            runStart = column + 1;
        } else {
            codes[column] = glyph.code;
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
/// finds them. What is written goes to the sink a few hundred kilobytes at a time, between objects; a page of a picture
/// holds megabytes, which are so copied once.
class PdfFile {
public:
    /// The second line tells file transfers that the file is binary. `largestPage` is about what a page takes.
    PdfFile(const ByteSink& sink, std::size_t largestPage) : sink_(sink), file_("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n") {
        file_.reserve(handedOnFrom + largestPage);
    }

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
        handOnWhenFull();
        return reference(number);
    }

    /// The number that the next object will take.
    [[nodiscard]] int nextNumber() const { return static_cast<int>(written_ + waiting_.size()) + 1; }

    static std::string reference(int number) { return std::to_string(number) + " 0 R"; }

    /// Ends the file. An object reserved and never given stands empty in it. Gives the sink's first error.
    [[nodiscard]] std::error_code finish(std::string_view trailerEntries) && {
        for (std::optional<std::string>& object : waiting_)
            object = object.value_or("");
        writeGiven();
        const std::string size = std::to_string(written_ + 1);
        const std::string tableStart = std::to_string(offset());
        file_.append("xref\n0 ").append(size).append("\n0000000000 65535 f \n").append(table_);
        file_.append("trailer\n<< /Size ").append(size).append(" ").append(trailerEntries);
        file_.append(" >>\nstartxref\n").append(tableStart).append("\n%%EOF\n");
        handOn();
        return error_;
    }

private:
    static constexpr std::size_t handedOnFrom = std::size_t{256} << 10;

    /// Where the next byte stands in the whole file.
    [[nodiscard]] std::size_t offset() const { return handedOn_ + file_.size(); }

    /// Enters the next object in the table and writes its number; returns that.
    int beginObject() {
        table_.append(base::format("(I10.10)", static_cast<long long>(offset()))).append(" 00000 n \n");
        const int number = static_cast<int>(++written_);
        file_.append(std::to_string(number)).append(" 0 obj\n");
        return number;
    }

    void writeGiven() {
        for (; !waiting_.empty() && waiting_.front(); waiting_.pop_front()) {
            beginObject();
            file_.append(*waiting_.front()).append("\nendobj\n");
        }
        handOnWhenFull();
    }

    void handOnWhenFull() {
        if (file_.size() >= handedOnFrom)
            handOn();
    }

    /// After an error the rest is only counted, so that the objects keep their places.
    void handOn() {
        if (!error_)
            error_ = sink_(file_);
        handedOn_ += file_.size();
        file_.clear();
    }

    const ByteSink& sink_;
    std::string file_;         ///< what has not been handed on yet
    std::size_t handedOn_ = 0; ///< bytes before `file_`
    std::error_code error_;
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

std::error_code writePdf(const Document& document, const ByteSink& sink) {
    std::size_t largestPage = 0;
    for (const Page& page : document.pages)
        largestPage = std::max(largestPage, commandsRoom(page));
    PdfFile file(sink, largestPage);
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
    return std::move(file).finish(concat("/Root ", root, " /Info ", info));
}

std::string encodePdf(const Document& document) {
    std::string bytes;
    // A text takes every piece.
    static_cast<void>(writePdf(document, [&bytes](std::string_view piece) {
        bytes.append(piece);
        return std::error_code();
    }));
    return bytes;
}

}
