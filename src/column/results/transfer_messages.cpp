/*
 * Shows the messages of the load-transfer check. Warnings about the position tree and the question
 * before a chain take their wording from a string library, while step errors have fixed texts.
 * When a string is missing, the user is told so and the message still appears, so a defective
 * library does not silence the check.
 */
#include "column/results/transfer_messages.h"

#include "base/text.h"
#include "family/resources/transfer_strings.h"
#include "platform/host.h"

namespace column {
namespace {

using family::TransferString;
using family::TreeStatus;
using platform::MessageKind;

constexpr std::string_view lineBreak = "\n\r";

void warn(std::string_view title, std::string_view text) {
    platform::host().showMessage({MessageKind::Warning, std::string(title), std::string(text)});
}

// Without the library an empty set is handed on after the warning, so callers need no failure path
// of their own.
family::TransferStrings loadStrings() {
    std::optional<family::TransferStrings> strings = family::loadTransferStrings();
    if (!strings)
        warn("Warning", base::concat("Dynamic link library \"", family::transferStringsFile, "\" was not found !"));
    return strings.value_or(family::TransferStrings());
}

void warnOfMissingString() {
    warn("Warning", "String was not found !");
}

// Only these three findings have a warning; for any other `Prjmsg` shows nothing.
std::optional<TransferString> warningFor(TreeStatus status) {
    switch (status) {
    case TreeStatus::SourceMissing: return TransferString::SourceMissing;
    case TreeStatus::Cycle: return TransferString::Cycle;
    case TreeStatus::SourceUnavailable: return TransferString::SourceUnavailable;
    default: return std::nullopt;
    }
}

/// A marker is '%' and the character after it. A name may hold a '%' itself, so the search goes on behind it.
std::string withNames(std::string text, std::initializer_list<std::string_view> names) {
    // Names go in by order; the character after '%' is not evaluated. With "%1 needs %2" and the
    // names "A%" and "B", the first replacement gives "A% needs %2" and moves the marker to 2,
    // behind the inserted '%'. The next search finds "%2", and the result is "A% needs B". Names
    // without a marker are dropped.
    std::size_t marker = 0;
    for (const std::string_view name : names) {
        marker = text.find('%', marker);
        if (marker == std::string::npos)
            break;
        text.replace(marker, 2, name);
        marker += name.size();
    }
    return text;
}

}

void Prjmsg(std::string_view step, family::TransferStatus status) {
    if (status == family::TransferStatus::Ok)
        return;
    // `projectNotOpened` is handled apart from the statuses that `statusText` words.
    const std::string_view reason = status == projectNotOpened ? "Project or disk cannot be open!" : statusText(status);
    platform::host().showMessage(
        {MessageKind::Error, "Error by Test of Loadtransfer", base::concat("Error \"", step, '"', lineBreak, reason)});
}

void Prjmsg(TreeStatus status, std::string_view source, std::string_view dependent) {
    const std::optional<TransferString> id = warningFor(status);
    if (!id)
        return;
    const std::string text = loadStrings()[*id];
    if (text.empty())
        warnOfMissingString();
    warn("Warnung", base::concat(' ', lineBreak, withNames(text, {source, dependent})));
}

// Returns the user's answer; `false` makes the caller give up the run before any file of the chain
// is written.
bool Prjask() {
    family::TransferStrings strings = loadStrings();
    const platform::Message question{.kind = MessageKind::Question,
                                     .title = strings[TransferString::QuestionCaption],
                                     .text = strings[TransferString::Question]};
    if (question.title.empty() || question.text.empty())
        warnOfMissingString();
    return platform::host().showMessage(question);
}

}
