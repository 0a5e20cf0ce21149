/*
 * Builds the menu bar as plain data: menus with a title and a list of items. An item carries its
 * Command as an int, and that number is what ties the label to an action. The bar is built anew on
 * each call, so callers own their copy.
 */
#include "family/resources/menu.h"

#include "base/code_page.h"

namespace family {

namespace {

platform::MenuItem item(Command command, std::string_view label, std::string_view shortcut = {}) {
    return {static_cast<int>(command), std::string(label), std::string(shortcut)};
}

}

std::vector<platform::Menu> menuBar() {
    // A default-constructed item, without label or shortcut, marks a dividing line; the lists
    // below copy it.
    const platform::MenuItem separator;
    return {
        {"Datei",
         {item(Command::Save, "Vorläufig speichern"_cp, "F11"), item(Command::ChangeProject, "Projekt...", "F12"),
          separator, item(Command::Escape, "Maske verlassen", "Esc")}},
        {"Bearbeiten",
         {item(Command::Copy, "Kopieren", "Strg+C"), item(Command::Paste, "Einfügen"_cp, "Strg+V"), separator,
          item(Command::LoadTransfer, "Lastübernahme..."_cp, "Strg+L"),
          item(Command::CopyBinding, "Bindung der Vorzeile übernehmen"_cp),
          item(Command::Calculator, "Taschenrechner")}},
        {"Hilfe",
         {item(Command::FieldHelp, "Hilfe zum Eingabefeld", "F1"), item(Command::ProgramHelp, "Hilfe zum Programm"),
          separator, item(Command::KeyHelp, "Tastenbelegung"),
          item(Command::LoadTransferHelp, "Hilfe zur Lastübernahme"_cp, "Strg+I"),
          item(Command::GeneralHelp, "Projekte und Positionen"), separator, item(Command::About, "Über Tessora"_cp)}},
    };
}

}
