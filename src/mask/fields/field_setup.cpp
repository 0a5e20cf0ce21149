/*
 * Gives access to the field state kept in the screen record, of which there is one set-up in hand
 * at a time, and decodes the compact forms in which masks state take-over programs and list kinds.
 */
#include "mask/fields/field_setup.h"

#include "base/text.h"
#include "mask/fields/field_state.h"
#include "mask/screen_record.h"

#include <cstdlib>

namespace mask {

FieldState& mskcom() {
    return screenRecord().fields;
}

FieldSetup& fieldInHand() {
    return mskcom().setup;
}

void Lmpull() {
    fieldInHand() = {};
}

const ListOutcome& lastListOutcome() {
    return mskcom().listOutcome;
}

// Eight digits fill one byte: "1000000001" sets bit 0 of the first and bit 1 of the second, giving
// 1, 2, 0, 0.
std::array<std::uint8_t, 4> Lmslun(std::string_view digits) {
    std::array<std::uint8_t, 4> masks{};
    int position = 0;
    for (std::uint8_t& word : masks) {
        for (int bit = 0; bit < 8; ++bit) {
            if (base::characterAt(digits, ++position) == '1')
                word |= 1 << bit;
        }
    }
    return masks;
}

void SelectionList::setKind(int code) {
    constexpr int strictOffset = 10;
    constexpr int singleToggle = 6;
    // The sign, an offset of 10 and the kind share one number: -13 is permanent, strict and kind
    // 3, while 16 is a strict check list that ends after one toggle. Kinds outside 1 to 6 become
    // `Plain`.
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
