/*
 * Builds the German texts that the user sees and passes them to the platform's host, which shows
 * them. File errors are first turned into a sentence by their number and then take the same way as
 * any other error text. Nothing is kept between calls. Literals with umlauts carry the _cp suffix,
 * plain ASCII ones do without, so a new text with an umlaut needs it too.
 */
#include "family/services/messages.h"

#include "base/text.h"
#include "family/resources/strings.h"
#include "platform/host.h"

namespace family {

namespace {

using platform::MessageKind;

std::string_view reasonOf(std::error_code error) {
    // Only the number is compared, as an errno value; the error's category is not consulted.
    // Callers should pass errors numbered that way, as std::make_error_code does for a std::errc.
    switch (static_cast<std::errc>(error.value())) {
    case std::errc::no_such_file_or_directory: return "Die Datei oder ihr Verzeichnis ist nicht vorhanden.";
    case std::errc::file_exists: return "Die Datei ist bereits vorhanden.";
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
    case std::errc::read_only_file_system: return "Der Zugriff ist nicht erlaubt.";
    case std::errc::no_space_on_device:
    case std::errc::file_too_large: return "Auf dem Laufwerk ist kein Platz mehr frei.";
    case std::errc::filename_too_long: return "Der Dateiname ist zu lang.";
    case std::errc::invalid_argument: return "Der Dateiname ist ungültig."_cp;
    case std::errc::bad_message: return "Die Datei ist beschädigt oder unvollständig."_cp;
    case std::errc::too_many_symbolic_link_levels:
        return "Der Pfad führt über einen Verweis, dem nicht gefolgt wird."_cp;
    case std::errc::is_a_directory:
    case std::errc::no_such_device_or_address:
        return "An Stelle der Datei steht ein Verzeichnis oder eine Gerätedatei."_cp;
    case std::errc::device_or_resource_busy: return "Die Datei wird von einem anderen Programm benutzt.";
    // Also catches numbers that no std::errc names, so the message never lacks a reason.
    default: return "Die Datei kann nicht gelesen oder geschrieben werden.";
    }
}

}

void Error_Message_Openan(std::string_view path, std::error_code error) {
    // The number stays in the text beside the reason, because several numbers share one sentence.
    // With no_such_file_or_directory, which is 2, and "tesorarz.ini" the first line reads
    // "Dateifehler 2 bei tesorarz.ini". Blanks that pad the path are cut so that they do not
    // stretch the line.
    Error_Message(base::concat("Dateifehler ", std::to_string(error.value()), " bei ", base::trimRight(path), '\n',
                               reasonOf(error)));
}

void Error_Message(std::string_view text) {
    platform::host().showMessage({MessageKind::Error, "Fehler", std::string(base::trim(text))});
}

void mesbox(std::string_view text) {
    platform::host().showMessage({MessageKind::Information, "Hinweis", std::string(base::trim(text))});
}

bool TemporarySpeichernDlg() {
    // The host's answer is handed on unchanged as the user's decision.
    return platform::host().showMessage(
        {MessageKind::Question, "Eingabe abgebrochen",
         std::string("Soll die unvollständige Eingabe vorläufig gespeichert werden?\n\n"
                     "Berechnet werden kann die Position erst, wenn ihre Eingabe abgeschlossen ist."_cp)});
}

void AboutTessoraQuickWinDlg(std::string_view programCode) {
    platform::host().showMessage({MessageKind::Information, base::concat("Über "_cp, frameTitle),
                                  base::concat(frameTitle, ' ', programCode, '\n', programPurpose(programCode))});
}

void Create_Listen_der_Eingabe_Dialog(std::string_view programCode, std::string_view positionName) {
    platform::host().showNotice(
        {MessageKind::Information, base::concat(frameTitle, ' ', programCode),
         base::concat("Die Eingabeliste der Position ", base::trim(positionName), " wird erstellt.")});
}

}
