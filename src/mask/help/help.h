#pragma once

#include <string>

namespace mask {

enum class HelpKind {
    Help,   ///< asked for with F1
    Message ///< shown by the program
};

/// Entries of the help files that `helpName()` names; 0 for none.
struct HelpTopic {
    int text = 0; ///< a help number, or the negative number of a message
    int sketch = 0;
    std::string addition; ///< a line below the text, such as the field that a message is about
};

/// Shows a text and a sketch in a dialog, until the user closes it. A missing file or entry is reported there instead.
void Lmhelp(HelpKind kind, HelpTopic topic);

/// The same for the help and sketch numbers of the field in hand.
void Lmhelp(HelpKind kind);

}
