/*
 * Holds the help texts as constants and shows one of them in a dialog of the platform's host.
 * textOf picks the raw string for a page; showHelpPage cuts it into lines, turns the first into
 * the dialog's title and pads the others as its text. helpPageOf maps a program code to a page, so
 * its result can go straight into showHelpPage. Nothing is kept between calls.
 */
#include "family/resources/help_pages.h"

#include "base/text.h"
#include "family/resources/strings.h"
#include "platform/host.h"

namespace family {

namespace {

// The first line of a page is its title.

constexpr std::string_view keysPage = R"(Tastenbelegung
Eingabetaste    Wert übernehmen, weiter zum nächsten Feld
Pfeil auf, ab   voriges, nächstes Feld
Bild auf, ab    zum ersten Feld, ans Ende der Maske
Esc             Maske verlassen
Tab oder +      angebotenen Wert übernehmen
Alt+Buchstabe   Schaltfläche mit diesem Kennbuchstaben wählen
Kennzeichen     hervorgehobenes Zeichen tippen: Listeneintrag markieren
F1              Hilfe und Skizze zum Eingabefeld
F11             Eingabe vorläufig speichern
F12             Projekt anzeigen; im Hauptmenü auch wechseln
Strg+C, Strg+V  Feldinhalt kopieren, einfügen
Strg+L          Last aus einer anderen Position übernehmen
Strg+I          Hilfe zur Lastübernahme)"_cp;

// The menu path and the key in step 2 repeat what menuBar sets for this command, and keysPage
// names the key as well. A change there has to be copied here by hand.
constexpr std::string_view loadTransferPage = R"(Lastübernahme
Ein Lastfeld kann an eine Auflagerreaktion einer anderen Position
des Projekts gebunden werden.

1. Setzen Sie die Schreibmarke in das Lastfeld.
2. Wählen Sie Bearbeiten > Lastübernahme (Strg+L).
3. Wählen Sie Position, Auflager, Lastfall und Reaktion oder einen
   Festwert, dazu einen Faktor.

Im Feld steht danach die Nummer der Bindung. Die Eingabeliste nennt
zu jeder Bindung ihre Herkunft, den Faktor und den Wert.
Berechnen Sie zuerst die Position, von der die Last stammt.)"_cp;

// Also serves as the fallback for a program code without a page of its own, so it should hold for
// all programs. The limit of 200 positions is plain text, not taken from a constant.
constexpr std::string_view generalPage = R"(Projekte und Positionen
Ein Projekt enthält bis zu 200 Positionen; jede ist ein Bauteil.
Im Hauptmenü legen Sie Positionen an, ändern, drucken und berechnen
sie. Nur dort lässt sich mit F12 das Projekt wechseln.

Eine Position, die ein anderer Benutzer bearbeitet, ist gesperrt:
Sie können sie ansehen, aber nicht speichern.

Eine abgebrochene Eingabe kann vorläufig gespeichert werden.
Berechnet wird die Position erst nach Abschluss der Eingabe.)"_cp;

constexpr std::string_view columnPage = R"(Stahlbetonstütze
Das Programm berechnet und bemisst eine Stütze unter Längskraft und
zweiachsiger Biegung nach Theorie II. Ordnung. Die Querschnitte sind
Rechtecke, Kreise, Kreisringe oder Polygone.

Geben Sie Kapitel für Kapitel die allgemeinen Daten, Querschnitte,
Abschnitte, Lagerung, Lasten, Zwang und Vorverformung und den
Ausgabeumfang ein. F1 erklärt das Eingabefeld; die Einheiten stehen
in den Masken.

Die Berechnung starten Sie im Hauptmenü. Die Reaktionen am Stützenfuß
stehen danach anderen Positionen als Lasten zur Verfügung.)"_cp;

constexpr std::string_view beamPage = R"(Fundamentbalken
Das Programm berechnet und bemisst einen elastisch gebetteten Balken.
Der Baugrund wird durch Bettungsmoduln oder Bodenschichten beschrieben.

Geben Sie Kapitel für Kapitel die allgemeinen Angaben, die Abschnitte
mit ihren Querschnitten, die Bodenkennwerte, die Belastung, Auflager
und Stiele, die Lastfallkombinationen und den Ausgabeumfang ein.
F1 erklärt das Eingabefeld; die Einheiten stehen in den Masken.

Die Berechnung starten Sie im Hauptmenü. Sie liefert Setzungen,
Sohlpressungen, Schnittgrößen und die erforderliche Bewehrung.)"_cp;

// No default label, so compilers that check enumerations can report a newly added page that has no
// text here. General leaves by break, which lets the final return also serve a value outside the
// enumeration.
std::string_view textOf(HelpPage page) {
    switch (page) {
    case HelpPage::Keys: return keysPage;
    case HelpPage::LoadTransfer: return loadTransferPage;
    case HelpPage::Column: return columnPage;
    case HelpPage::Beam: return beamPage;
    case HelpPage::General: break;
    }
    return generalPage;
}

}

void showHelpPage(HelpPage page) {
    const std::vector<std::string_view> lines = base::splitLines(textOf(page));
    // front() relies on a page having at least its title line, so a page must not be empty.
    platform::Dialog dialog{.title = std::string(lines.front()), .buttons = {{std::string("Schließen"_cp)}}};
    // Starts behind the title. A blank line of the page still becomes a line of the dialog, made
    // of the two padding blanks.
    for (auto line = lines.begin() + 1; line != lines.end(); ++line)
        dialog.lines.push_back(base::concat(' ', *line, ' '));
    platform::host().runDialog(dialog);
}

// Compares the whole code exactly: "K.517" gives Column and "K.603" gives Beam, while an empty
// code or one with a suffix gives General.
HelpPage helpPageOf(std::string_view programCode) {
    if (programCode == columnProgramCode)
        return HelpPage::Column;
    return programCode == beamProgramCode ? HelpPage::Beam : HelpPage::General;
}

}
