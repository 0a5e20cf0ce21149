/*
 * Loads the numbered texts and serves them by number. Intxtn takes the count from one file and
 * that many fixed-length records from the other, then hands them to setTextTable. The table lives
 * in the screen record: first the texts of the files, up to `fileCount`, then those added by
 * registerTexts. Text n is at index n - 1.
 */
#include "forms/texts/text_table.h"

#include "base/format.h"
#include "files/opener.h"
#include "mask/screen_record.h"
#include "platform/host.h"
#include "platform/process.h"

#include <algorithm>
#include <iterator>

namespace forms {
namespace {

constexpr int mostTexts = 1400;
constexpr std::size_t recordLength = 80;
constexpr std::size_t longestText = 255;

files::File open(std::string_view programId, std::string_view extension) {
    return files::Openan(files::Directory::Configuration, base::concat(programId, extension), files::Open::Existing);
}

int readCount(std::string_view programId) {
    files::TextFile file(open(programId, ".sqn"));
    // A count of 0 is valid and gives an empty table; a missing line, an unreadable number or a
    // negative one counts as damage.
    const std::optional<std::string> line = file.readLine();
    int count = 0;
    if (!line || !base::scan("(I5)", *line, count) || count < 0)
        files::failOnDamagedFile(file);
    if (count > mostTexts) {
        const std::string text =
            base::concat("Fehler: Anzahl der Texte ueberschreitet die moegliche\n        Anzahl von ",
                         std::to_string(mostTexts), ": ", std::to_string(count));
        platform::host().showMessage({platform::MessageKind::Error, "Fehler", text});
        platform::endProgram(platform::failureStatus);
    }
    return count;
}

}

void Intxtn(std::string_view programId) {
    const int count = readCount(programId);
    const files::DirectFile file(open(programId, ".rnn"), recordLength);
    // Collected apart, so the table in use changes only after every record has been read.
    std::vector<std::string> texts;
    for (int number = 1; number <= count; ++number) {
        const std::optional<std::string> record = file.readRecord(number);
        if (!record)
            files::failOnDamagedFile(file);
        texts.emplace_back(beforeEndMark(*record));
    }
    setTextTable(std::move(texts));
}

void setTextTable(std::vector<std::string> texts) {
    mask::TextTable& table = mask::screenRecord().texts;
    // Taken before the move, after which the size of `texts` can no longer be relied on.
    table.fileCount = static_cast<int>(texts.size());
    table.texts = std::move(texts);
}

std::string Extqel(TextNumber number) {
    const std::vector<std::string>& texts = mask::screenRecord().texts.texts;
    const int index = static_cast<int>(number);
    return index >= 1 && index <= std::ssize(texts) ? texts[index - 1] : std::string();
}

std::vector<std::string> Extqel(TextRange range) {
    std::vector<std::string> texts;
    for (int entry = 1; entry <= range.size(); ++entry)
        texts.push_back(Extqel(range.entry(entry)));
    return texts;
}

TextRange registerTexts(std::vector<std::string> texts) {
    mask::TextTable& table = mask::screenRecord().texts;
    // Drops the texts registered before, so ranges handed out for them must not be used any more.
    // With 1200 texts from the files, three new ones become 1201 to 1203, and the next call starts
    // at 1201 again.
    table.texts.resize(table.fileCount);
    if (texts.empty())
        return {};
    std::ranges::move(texts, std::back_inserter(table.texts));
    return {TextNumber{table.fileCount + 1}, TextNumber{static_cast<int>(table.texts.size())}};
}

int Strlen(std::string_view text) {
    return base::length(beforeEndMark(text));
}

std::string_view beforeEndMark(std::string_view text) {
    // The length is given because the first mark is itself a NUL, which would end the literal at
    // once.
    constexpr std::string_view endMarks("\0\xFF", 2);
    // Without a mark the search yields the largest size, so the minimum falls to 255, and `substr`
    // stops at the end of a shorter text.
    return text.substr(0, std::min(text.find_first_of(endMarks), longestText));
}

int longest(const std::vector<std::string>& texts) {
    int width = 0;
    for (const std::string& text : texts)
        width = std::max(width, base::length(text));
    return width;
}

}
