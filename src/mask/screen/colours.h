#pragma once

namespace mask {

/// The 16 colours of the palette, by palette index.
enum class Colour {
    Black,
    Navy,
    Green,
    Teal,
    Maroon,
    Purple,
    Olive,
    LightGrey,
    DarkGrey,
    Blue,
    Lime,
    Cyan,
    Red,
    Magenta,
    Yellow,
    White,
};

/// The 19 screen settings of the configuration file. Each names a role; the file gives it a palette colour.
/// A "colour number" in a mask file is one of these.
enum class Setting {
    Text = 1,
    Background = 2,
    ListButton = 3,
    FieldText = 4,   ///< text of a displayed field
    FieldFace = 5,   ///< face of a field at rest, text of the field being edited
    FieldActive = 6, ///< face of the field being edited, text of a field after editing
    ButtonText = 7,
    ButtonFace = 8,
    DarkEdge = 9,
    LightEdge = 10,
    ButtonOutline = 11,
    PressedText = 12,
    PressedFace = 13,
    Plot = 15,
    BoxText = 17,
    BoxFace = 18,
    Hotkey = 19, ///< also the face of error messages
};
constexpr int settingCount = 19;

/// Text on a background.
struct Ink {
    Setting text;
    Setting background;
};
constexpr Ink plainInk{Setting::Text, Setting::Background};         ///< 1 on 2
constexpr Ink boxInk{Setting::BoxText, Setting::BoxFace};           ///< 17 on 18
constexpr Ink alertInk{Setting::BoxText, Setting::Hotkey};          ///< 17 on 19
constexpr Ink displayedInk{Setting::FieldText, Setting::FieldFace}; ///< 4 on 5
constexpr Ink editingInk{Setting::FieldFace, Setting::FieldActive}; ///< 5 on 6
constexpr Ink editedInk{Setting::FieldActive, Setting::FieldFace};  ///< 6 on 5

/// The palette colour of a setting. A number outside 1 to 19 gives the colour of `Setting::Text`.
Colour colourOf(Setting setting);

}
