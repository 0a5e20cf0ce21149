#include "family/list_output/pdf_writer.h"

#include "base/format.h"
#include "base/text.h"
#include "family/list_output/pdf_glyphs.h"
#include "family/list_output/pdf_numbers.h"

#include <array>
#include <cmath>
#include <span>

namespace family::list_output {

namespace {

using base::concat;
using namespace platform;

/// Operands, each followed by a blank. PDF knows no exponents. A page holds thousands of them, so they are appended
/// where they go rather than made as texts of their own.
void appendNumbers(std::string& text, std::span<const float> values, int decimals = 2) {
    for (const float value : values) {
        appendFixed(text, value, decimals);
        text += ' ';
    }
}

std::string numbers(std::span<const float> values) {
    std::string text;
    appendNumbers(text, values);
    return text;
}

/// PDF counts from the bottom of the page.
void appendCoordinates(std::string& text, PagePoint point) {
    appendNumbers(text, std::array{point.x, pageHeight - point.y});
}

void appendLiteralString(std::string& text, std::string_view bytes) {
    text += '(';
    for (const char byte : bytes) {
        if (byte == '(' || byte == ')' || byte == '\\')
            text += '\\';
        text += byte;
    }
    text += ')';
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

void appendStroke(std::string& commands, const PagePath& path) {
    appendNumbers(commands, {&path.width, 1});
    commands += "w [";
    appendNumbers(commands, path.dashes);
    commands += "] 0 d\n";
    for (const PagePoint& point : path.points) {
        appendCoordinates(commands, point);
        commands += &point == path.points.data() ? "m\n" : "l\n";
    }
    commands += "S\n";
}

/// Shows codes of one font from a column of the text on.
void appendShow(std::string& commands, const PageText& text, std::size_t column, std::string_view font,
                std::string_view codes) {
    const float cosine = std::cos(text.angle);
    const float sine = std::sin(text.angle);
    const float advance = static_cast<float>(column) * characterAdvance * text.size;
    const PagePoint start{text.start.x + advance * cosine, text.start.y - advance * sine};
    commands.append("BT ").append(font).push_back(' ');
    appendNumbers(commands, {&text.size, 1}, 4);
    commands += "Tf ";
    appendNumbers(commands, std::array{cosine, sine, -sine * text.stretch, cosine * text.stretch}, 4);
    appendCoordinates(commands, start);
    commands += "Tm ";
    appendLiteralString(commands, codes);
    commands += " Tj ET\n";
}

/// Symbols have widths of their own, so each is placed in its column by itself.
void appendText(std::string& commands, const PageText& text) {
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

std::string contentStream(const Page& page) {
    std::string commands = "1 J 1 j\n";
    for (const PagePath& path : page.paths)
        appendStroke(commands, path);
    for (const PageText& text : page.texts)
        appendText(commands, text);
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
            table.append(base::format("(I10.10)", base::length(file))).append(" 00000 n \n");
            file.append(std::to_string(++number)).append(" 0 obj\n").append(object).append("\nendobj\n");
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
