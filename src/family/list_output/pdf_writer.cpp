#include "family/list_output/pdf_writer.h"

#include "base/format.h"
#include "base/text.h"
#include "family/list_output/pdf_glyphs.h"

#include <array>
#include <charconv>
#include <cmath>
#include <span>

namespace family::list_output {

namespace {

using base::concat;
using namespace platform;

/// Operands, each followed by a blank. PDF knows no exponents.
std::string numbers(std::span<const float> values, int decimals = 2) {
    std::string text;
    for (const float value : values) {
        std::array<char, 64> digits{};
        const auto written = std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed, decimals);
        text.append(digits.begin(), written.ptr).push_back(' ');
    }
    return text;
}

/// PDF counts from the bottom of the page.
std::string coordinates(PagePoint point) {
    return numbers(std::array{point.x, pageHeight - point.y});
}

std::string literalString(std::string_view bytes) {
    std::string text = "(";
    for (const char byte : bytes) {
        if (byte == '(' || byte == ')' || byte == '\\')
            text += '\\';
        text += byte;
    }
    return text + ')';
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

std::string strokeCommands(const PagePath& path) {
    std::string commands = concat(numbers({&path.width, 1}), "w [", numbers(path.dashes), "] 0 d\n");
    for (const PagePoint& point : path.points)
        commands += coordinates(point) + (&point == path.points.data() ? "m\n" : "l\n");
    return commands + "S\n";
}

/// Shows codes of one font from a column of the text on.
std::string showCommands(const PageText& text, std::size_t column, std::string_view font, std::string_view codes) {
    const float cosine = std::cos(text.angle);
    const float sine = std::sin(text.angle);
    const float advance = static_cast<float>(column) * characterAdvance * text.size;
    const PagePoint start{text.start.x + advance * cosine, text.start.y - advance * sine};
    return concat("BT ", font, ' ', numbers({&text.size, 1}, 4), "Tf ",
                  numbers(std::array{cosine, sine, -sine * text.stretch, cosine * text.stretch}, 4), coordinates(start),
                  "Tm ", literalString(codes), " Tj ET\n");
}

/// Symbols have widths of their own, so each is placed in its column by itself.
std::string textCommands(const PageText& text) {
    std::string commands;
    std::string run;
    const auto endRun = [&](std::size_t end) {
        if (!base::isBlank(run))
            commands += showCommands(text, end - run.size(), text.bold ? "/Bold" : "/Plain", run);
        run.clear();
    };
    for (std::size_t column = 0; column < text.text.size(); ++column) {
        const PdfGlyph glyph = pdfGlyph(text.text[column]);
        if (glyph.inSymbolFont) {
            endRun(column);
            commands += showCommands(text, column, "/Signs", {&glyph.code, 1});
        } else {
            run += glyph.code;
        }
    }
    endRun(text.text.size());
    return commands;
}

std::string contentStream(const Page& page) {
    std::string commands = "1 J 1 j\n";
    for (const PagePath& path : page.paths)
        commands += strokeCommands(path);
    for (const PageText& text : page.texts)
        commands += textCommands(text);
    return concat("<< /Length ", std::to_string(commands.size()), " >>\nstream\n", commands, "\nendstream");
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
        for (int number = 0; const std::string& object : objects_) {
            table += base::format("(I10.10)", base::length(file)) + " 00000 n \n";
            file += concat(std::to_string(++number), " 0 obj\n", object, "\nendobj\n");
        }
        return concat(file, table, "trailer\n<< /Size ", size, ' ', trailerEntries, " >>\nstartxref\n",
                      std::to_string(file.size()), "\n%%EOF\n");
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
