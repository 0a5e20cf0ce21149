/*
 * Keeps a field's text at a fixed width while characters are typed, inserted and deleted: what
 * drops out in one place is made up with a blank elsewhere. The cursor counts from 1, and `width()
 * + 1` stands for behind the end, where `Actcha` pushes characters in from the right.
 */
#include "mask/fields/edit_text.h"

#include "base/text.h"

#include <algorithm>

namespace mask {

EditText::EditText(std::string text, Entry entry)
    : text_(std::move(text)), entry_(entry), cursor_(entry == Entry::FromLeft ? 1 : width()) {}

void EditText::clear() {
    text_ = base::blanks(width());
    cursor_ = entry_ == Entry::FromLeft ? 1 : width() + 1;
}

bool EditText::Actcha(char character) {
    if (cursor_ > width()) {
        // Behind the end the text moves one to the left, so "  12" and a typed 3 give " 123".
        // Without a blank in front the last character is overwritten instead.
        const bool hasRoom = text_.front() == ' ';
        if (hasRoom && text_.back() != ' ')
            erase(1);
        text_.back() = character;
        return hasRoom;
    }
    text_[cursor_ - 1] = character;
    if (entry_ == Entry::FromLeft && cursor_ == width())
        return false;
    ++cursor_;
    return true;
}

void EditText::Actbla() {
    text_ = base::rightAligned(text_.substr(0, cursor() - 1), width());
    cursor_ = width() + 1;
}

bool EditText::Lmzelb(Change change) {
    switch (change) {
    case Change::InsertBlank:
        if (text_.back() != ' ')
            return false;
        text_.insert(cursor() - 1, 1, ' ');
        text_.pop_back();
        break;
    case Change::DeleteAtCursor: erase(cursor()); break;
    case Change::DeleteLeft:
        if (cursor() == 1)
            return false;
        cursor_ = cursor() - 1;
        erase(cursor_);
        break;
    }
    return true;
}

bool EditText::Lmmocu(Direction direction) {
    const int next = cursor() + (direction == Direction::Right ? 1 : -1);
    if (next < 1 || next > width())
        return false;
    cursor_ = next;
    return true;
}

void EditText::erase(int position) {
    text_.erase(position - 1, 1);
    text_.push_back(' ');
}

void EditText::toTextEnd() {
    const std::size_t last = text_.find_last_not_of(' ');
    // `last` counts from 0, so adding 2 gives the position behind it: "AB  " has `last` 1 and the
    // cursor goes to 3.
    cursor_ = last == std::string::npos ? 1 : std::min(static_cast<int>(last) + 2, width());
}

}
