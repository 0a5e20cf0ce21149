/*
 * Leads the user from a name form to an open position in the session. For a new or modified
 * position, one loop alternates between the form and the description step, so that page up in the
 * description reopens the form, and what was opened is released before that. Forms are lists of
 * field functions which a FieldLoop calls with a mode, and whose returned Move decides where it
 * goes next. The output path has no description step: it repeats its form until the position can
 * be fetched, then cleans its texts and prepares the session for printing.
 */
#include "project/menu/position_dialogues.h"

#include "mask/fields/numeric_field.h"
#include "mask/screen/drawing.h"
#include "mask/screen/text.h"
#include "mask/tables/mask_file.h"
#include "project/chain/registers.h"
#include "project/menu/description_editor.h"
#include "project/menu/name_fields.h"
#include "project/plan/names.h"
#include "project/position/opening.h"
#include "project/session/session.h"
#include "project/startup/program_state.h"

namespace project {
namespace {

using mask::FieldExit;
using mask::FieldMode;

// The second value lies 17 columns right of the name field: the 16 characters of a name and one
// column between.
StoredNameField storedNameField(const Session& session, mask::Cell cell, Wanted wanted) {
    return StoredNameField(session,
                           {cell, cell.column + PositionName::size() + 1, wanted, session.program.allowedCodes});
}

/// Runs a dialogue and then the description step, from whose first line page up leads back.
bool openAndDescribe(Session& session, const std::function<bool()>& open) {
    // `open` must be repeatable, as it is called again after each page up. When it returns false
    // nothing is released here, since the step was left without a position.
    while (open()) {
        const FieldExit exit = describePosition(session.program, session.position);
        if (exit == FieldExit::Enter)
            return true;
        // Anything but Enter gives the position up. Without this the next pass would open another
        // while the session still held the first.
        releasePosition(session.held);
        if (exit == FieldExit::Escape)
            break;
    }
    return false;
}

/// Draws the box that names the source of a copy.
void Mask0(mask::Cell cell, const PositionName& name, std::string_view title, std::string_view label) {
    constexpr int width = 34;
    constexpr int labelWidth = 11;
    // The title is cut to the box width, so the offset computed below cannot become negative. A
    // title of 10 characters is put at 34 / 2 - 10 / 2 = 12 in the dashed line, one of 34 at 0.
    title = base::trimRight(title).substr(0, width);
    std::array<std::string, 2> lines{" " + std::string(width - 2, '-'),
                                     base::concat(base::padded(label, labelWidth), name)};
    base::putAt(lines.front(), width / 2 - base::length(title) / 2, title);
    mask::drawTextBox(cell, width, lines);
}

// The form for opening a stored position, with three fields: the source name, the question whether
// to copy, and the name of the copy. `copying_` ties them together: it decides whether the third
// field takes part, whether the copy's box is on the screen, and whether `open` makes a copy.
class ModifyDialogue {
public:
    // Building the object already draws the form, because `showNameDialogue` supplies the cell of
    // the source field.
    explicit ModifyDialogue(Session& session)
        : session_(session),
          source_(storedNameField(session, showNameDialogue(session.program, MenuMask::Modify), Wanted::Any)) {}

    /// True when a position is open.
    bool run() {
        const FieldLoop loop({[this](FieldMode mode) { return sourceField(mode); },
                              [this](FieldMode mode) { return copyField(mode); },
                              [this](FieldMode mode) { return copying_ ? target_(mode) : Move::Pass; }});
        // `field` is where the loop starts. A copy without a free slot returns to the target name,
        // and a position that cannot be opened returns to the source name; what has been typed in
        // the other fields stays, as they are members.
        for (int field = sourceIndex; source_.runUntilFound(loop, field);) {
            const std::optional<int> slot = copying_ ? target_.freeSlot() : std::nullopt;
            if (copying_ && !slot)
                field = targetIndex;
            else if (open(slot))
                return true;
            else
                field = sourceIndex;
        }
        return false;
    }

private:
    static constexpr int sourceIndex = 0;
    // Must stay the place of the target field in the list given to the FieldLoop in `run`.
    static constexpr int targetIndex = 2;
    static constexpr mask::Cell sourceBox{11, 5};

    // No slot means that the source itself is opened for input. The caller has already sent a copy
    // without a slot back to its name field.
    bool open(std::optional<int> copySlot) const {
        const ListedPosition& source = source_.position();
        return copySlot ? openAsCopy(session_, source, *copySlot, target_.name())
                        : openForInput(session_, source.number);
    }

    // The copy's box repeats the source name, so it is drawn again when that name changes while
    // copying is on.
    Move sourceField(FieldMode mode) {
        const PositionName before = source_.name();
        const Move move = source_(mode);
        if (copying_ && source_.name() != before.view())
            showCopyParts();
        return move;
    }

    Move copyField(FieldMode mode) {
        // The numeric field works on an integer, so the flag goes in as 0 or 1 and is compared
        // with 1 on return.
        int answer = copying_;
        const FieldExit exit = mask::Numein(
            {.cell = {16, 38}, .format = mask::NumberFormat::I(1), .limits = {0, 1}, .setup = {.yesNo = true}}, mode,
            answer);
        // Acts on a change of the answer alone. Passing the field again with the same answer
        // therefore does not replace a target name that the user has typed.
        if (copying_ != (answer == 1)) {
            copying_ = answer == 1;
            target_.propose(source_.name());
            showCopyParts();
        }
        return moveFor(exit);
    }

    // Clears before it draws, so that it serves both answers: after a "no" the cleared rows stay
    // empty. The rows are 10 to 13, starting one above the box at row 11, and row 18 with the
    // target name.
    void showCopyParts() {
        mask::Lmfill({.row = sourceBox.row - 1, .column = 2, .rows = 4, .columns = 45});
        mask::Lmfill({.row = 18, .column = 2, .rows = 1, .columns = 78});
        if (!copying_)
            return;
        showMask(session_.program, MenuMask::Copy);
        Mask0(sourceBox, source_.name(), mask::msktxt(1), mask::msktxt(2));
        target_(FieldMode::Display);
    }

    Session& session_;
    StoredNameField source_;
    bool copying_ = false;
    NewNameField target_{session_.program, {18, 27}, MessageMask::CannotCopy};
};

// `name` is both the proposal and the result. It is written back once a free slot is found, before
// the position is begun; until then the loop asks again in the same field.
bool askNewPosition(Session& session, PositionName& name) {
    NewNameField field(session.program, showNameDialogue(session.program, MenuMask::NewPosition),
                       MessageMask::CannotCreate, name);
    const FieldLoop loop({std::ref(field)});
    while (loop.run()) {
        if (const std::optional<int> slot = field.freeSlot()) {
            name = field.name();
            beginNewPosition(session, *slot, name);
            return true;
        }
    }
    return false;
}

/// The list's header must not be given the bytes that a calculation keeps in these texts.
void blankUnprintableTexts(CurrentPosition& position) {
    // A bad character within the first 37 of text2 blanks the whole text, while one at column 40
    // leaves it as it is. Text3 is examined in full.
    constexpr int headerTextWidth = 37;
    if (Posuz(position.text3) > 0)
        position.text3 = "";
    if (Posuz(position.text2.view().substr(0, headerTextWidth)) > 0)
        position.text2 = "";
}

}

bool newPositionDialogue(Session& session, const PositionName& proposedName) {
    PositionName name = proposedName;
    // `name` outlives the single passes, so that after page up the form proposes the name last
    // accepted instead of the original proposal.
    return openAndDescribe(session, [&] { return askNewPosition(session, name); });
}

bool modifyDialogue(Session& session) {
    // A new dialogue object is made for each pass, so after page up the form starts again with
    // copying switched off.
    return openAndDescribe(session, [&session] { return ModifyDialogue(session).run(); });
}

bool outputDialogue(Session& session) {
    StoredNameField field =
        storedNameField(session, showNameDialogue(session.program, MenuMask::Output), Wanted::Finished);
    // The form has a single field. A name that was entered closes it at once instead of moving on;
    // other moves keep their meaning.
    const auto acceptAtOnce = [&field](FieldMode mode) {
        const Move move = field(mode);
        return move == Move::Next && field.wasEntered() ? Move::Accept : move;
    };
    const FieldLoop loop({acceptAtOnce});
    do {
        if (!field.runUntilFound(loop))
            return false;
    } while (!fetchForReading(session, field.position()));

    CurrentPosition& position = session.position;
    // The title kept in the position stands when none is found for its program code.
    if (const std::string title = Pronsl(position.code); !title.empty())
        position.programTitle = title;
    blankUnprintableTexts(position);
    Plsir(session, session.program.programs.at(0));
    return true;
}

}
