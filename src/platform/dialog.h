#pragma once

#include "platform/graphics.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// A dialog is described, not built: fill a `Dialog`, hand it to `Host::runDialog`, read the user's choices from it.

namespace platform {

inline constexpr int noSelection = -1;

enum class FieldKind {
    Value,  ///< shows `text`
    Edit,   ///< lets the user change `text`
    Choice, ///< lets the user pick one of `items`
};

/// One labelled row of a dialog.
struct DialogField {
    FieldKind kind = FieldKind::Value;
    std::string label;
    std::string text;
    std::vector<std::string> items;
    int selected = noSelection;
    /// The most characters that an edit field takes; 0 for no limit.
    int maximumLength = 0;
    bool enabled = true;
};

/// A list of several columns in which one row can be selected. A double click presses the default button.
struct DialogTable {
    std::vector<std::string> headings;
    std::vector<std::vector<std::string>> rows;
    int selected = noSelection;
};

struct DialogButton {
    enum class Place { Bottom, BesideTable };

    std::string label;
    bool enabled = true;
    /// A button that does not close the dialog is reported to `Dialog::onChange`.
    bool closes = true;
    Place place = Place::Bottom;
    /// Sets it apart from the button before it.
    bool beginsGroup = false;
};

struct PictureLine {
    Point from;
    Point to;
    Colour colour = black;
    int width = 1;
    DashMask dashes = solidLine;
};

struct PictureText {
    /// The left end of the base line.
    Point at;
    std::string text;
    Colour colour = black;
    /// The font's size in pixels.
    int height = 14;
    /// Degrees, anticlockwise.
    double angle = 0;
};

/// A drawing in pixels, y downwards.
struct Picture {
    Size size;
    std::vector<PictureLine> lines;
    std::vector<PictureText> texts;
};

/// What the user has just changed or pressed.
struct DialogChange {
    enum class Part { Field, Table, Button };
    Part part = Part::Field;
    /// Of the field or the button, or the table's selected row.
    int index = 0;
};

/// The parts that are present are shown from top to bottom in the order of these members.
struct Dialog {
    std::string title;
    /// Running text, wrapped; '\n' starts a new line.
    std::string text;
    /// Monospaced lines, each character in a cell of the window's size. They may hold box characters.
    std::vector<std::string> lines;
    /// Drawn over `lines`; both have the same top left corner.
    std::optional<Picture> picture;
    std::vector<DialogField> fields;
    std::optional<DialogTable> table;
    std::vector<DialogButton> buttons;
    /// Pressed by Enter.
    int defaultButton = 0;
    /// The pixel of the window's drawing area at which the contents begin; centred when there is none.
    std::optional<Point> place;
    /// Called after each change by the user. It may alter every text, list, selection and `enabled`, and may run
    /// another dialog, but must not add or remove fields, buttons or the table.
    std::function<void(Dialog&, DialogChange)> onChange;
    /// Asked while the dialog still stands, when Escape or the close box would close it: false keeps it open.
    std::function<bool()> confirmsClosing;
};

enum class MessageKind {
    Information,
    Warning,
    Error,
    Question, ///< offers yes and no
};

struct Message {
    MessageKind kind = MessageKind::Error;
    std::string title;
    std::string text;
};

}
