/*
 * Hands out the field set-up and the last list outcome from one process record, and decodes digit
 * strings and kind codes into settings.
 */
#include "mask/fields/next_field.h"

#include "base/text.h"
#include "mask/fields/field_state.h"
#include "platform/process_record.h"

#include <cstdlib>

namespace mask {

FieldState& mskcom() {
    return platform::processRecord<FieldState>();
}

FieldSetup& nextField() {
    return mskcom().setup;
}

void Lmpull() {
    nextField() = {};
}

const ListOutcome& lastListOutcome() {
    return mskcom().listOutcome;
}

void Lmslun(std::string_view digits) {
    int position = 0;
    for (std::uint8_t& word : nextField().takeOver.programMasks) {
        word = 0;
        for (int bit = 0; bit < 8; ++bit) {
            // Positions count from 1 and run on across the words: "101" sets bits 0 and 2 of the
            // first, giving 5.
            if (base::characterAt(digits, ++position) == '1')
                word |= 1 << bit;
        }
    }
}

void SelectionList::setKind(int code) {
    constexpr int strictOffset = 10;
    constexpr int singleToggle = 6;
    // The sign, the offset and the kind share one number: -13 is permanent, strict and kind 3,
    // while 16 is a strict check list that ends after a toggle.
    int number = std::abs(code);
    permanent = code < 0;
    strict = number > strictOffset;
    if (strict)
        number -= strictOffset;
    endsAfterToggle = number == singleToggle;
    if (endsAfterToggle)
        kind = ListKind::CheckList;
    else
        kind = number >= 1 && number < singleToggle ? ListKind{number} : ListKind::Plain;
}

}
