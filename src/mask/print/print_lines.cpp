/*
 * Sends text to the print list, with every function here ending in `Fnwz7`, which splits what is
 * too long for one line.
 */
#include "mask/print/print_lines.h"

#include "base/text.h"
#include "files/list_control.h"
#include "mask/tables/mask_file.h"

namespace mask {

void Fnwz7(std::string_view text) {
    constexpr std::size_t longestLine = 80;
    // 200 characters give lines of 80, 80 and 40; an empty text still gives one line.
    for (; text.size() > longestLine; text.remove_prefix(longestLine))
        files::printList().writeLine(text.substr(0, longestLine));
    files::printList().writeLine(text);
}

void Wprint(std::string_view text) {
    Fnwz7(base::padded(text, printWidth));
}

void Txtsch(int line) {
    if (line == 0)
        Fnwz7(" ");
    else
        Wprint(msktxt(line));
}

void Txtsbl(int first, int last) {
    for (int line = first; line <= last; ++line)
        Txtsch(line);
}

}
