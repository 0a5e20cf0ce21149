#pragma once

#include <string_view>
#include <system_error>

namespace family {

/// Tells the user that a file cannot be opened, read or written, and why.
void Error_Message_Openan(std::string_view path, std::error_code error);

/// Shows an error.
void Error_Message(std::string_view text);

/// Shows a hint.
void mesbox(std::string_view text);

/// Asks whether an unfinished input is to be saved for the time being.
[[nodiscard]] bool TemporarySpeichernDlg();

/// Shows the About box of the program of this code, such as "K.517".
void AboutTessoraQuickWinDlg(std::string_view programCode);

/// Says that the input list of a position is being made. It does not wait for the user.
void Create_Listen_der_Eingabe_Dialog(std::string_view programCode, std::string_view positionName);

}
