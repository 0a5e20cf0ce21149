#pragma once

#include <string>

namespace mask {

/// The characters of a field and its cursor, edited in overwrite mode. A routine that returns false asks for a beep.
class EditText {
public:
    enum class Entry {
        FromLeft,  ///< a text; the cursor starts at the first position
        FromRight, ///< a number; the cursor starts at the last position and may stand behind it
    };
    enum class Change { InsertBlank, DeleteAtCursor, DeleteLeft };
    enum class Direction { Left, Right };

    EditText(std::string text, Entry entry);

    const std::string& text() const { return text_; }
    int width() const { return static_cast<int>(text_.size()); }
    /// The position at which the cursor is shown, from 1.
    int cursor() const { return cursor_ < width() ? cursor_ : width(); }

    /// Blanks the field for a new entry.
    void clear();

    /// Puts a typed character at the cursor; false when the field is full.
    [[nodiscard]] bool Actcha(char character);

    /// Keeps the characters left of the cursor, moved to the right end, and puts the cursor behind them.
    void Actbla();

    /// Inserts or deletes; false when there is no room, or nothing left of the cursor.
    [[nodiscard]] bool Lmzelb(Change change);

    /// Moves the cursor; false when it would leave the field.
    [[nodiscard]] bool Lmmocu(Direction direction);

    void toStart() { cursor_ = 1; }
    void toEnd() { cursor_ = width(); }
    /// Behind the last character that is not blank, within the field; at the start of a blank field.
    void toTextEnd();

private:
    void erase(int position);

    std::string text_;
    Entry entry_;
    int cursor_;
};

}
