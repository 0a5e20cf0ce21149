/*
 * Binds load fields to reactions of a position or to fixed values by scripted input, then asks the
 * lw_ functions for numbers, values and marks. The fixture provides position S 1 with exported
 * reactions and opens the table; edit() plays a script into one field and leaves the binding in
 * the session. Between questions the tests export new reactions or spoil files, to see when a
 * value follows, is missing or brings a message. lw_init has to open the table before use, and
 * again after lw_speich, which frees it.
 */
#include "project/bindings/bindings.h"

#include "files/list_control.h"
#include "files/opener.h"
#include "mask/fields/numeric_field.h"
#include "mask/screen/mask_system.h"
#include "mask/window/window.h"
#include "project/session/session.h"
#include "support/transfer_project.h"

#include <gmock/gmock.h>

namespace project {
namespace {

using testing::HasSubstr;

class Bindings : public support::TransferProjectTest {
protected:
    Session session;

    Bindings() {
        files::Pfadset(files::Directory::Project, directory);
        mask::iniqwwin({});
        mask::Inimsk();
        installBindings(session);
        addPosition("S 1");
        // The reaction of 800 is the source behind the values below: with the factor 0.5 a bound
        // field gives 400.
        exportReactions("S 1", footReactions(800));
        lw_init(session.bindings, BindFile::work(), {2, 40, 5});
    }

    /// Edits a force in one row of a load table, as the input programs do.
    void edit(int row, std::string_view script) {
        host.play(script);
        float value = 0;
        // The field is entered again for as long as leave() asks for it, so a script may take
        // several rounds through the same field. leave() is also given the field one row up:
        // "{Menu 121}" played in row 2 makes row 2 follow the source of row 1.
        for (bool again = true; again;) {
            Loadmenu menu(session, FieldKind::Force, {1, row, 1});
            mask::Numein({{8, 30}, mask::NumberFormat::F(9, 2)}, mask::FieldMode::Edit, value);
            again = menu.leave({1, row - 1, 1});
        }
        // A step left over would mean that the field was left before the script had been played to
        // its end.
        EXPECT_EQ(host.stepsLeft(), 0u);
    }

    void bindToReaction(int row) { edit(row, "{Ctrl+L}{Set Faktor=0.5}{Press OK}"); }
    void bindToFixedValue(int row) {
        edit(row, "{Ctrl+L}{Choose Herkunft=Festwert}{Set Festwert [kN]=12.5}{Press OK}");
    }
};

TEST_F(Bindings, ABoundFieldFollowsItsSourceAndSurvivesSaving) {
    bindToReaction(1);
    bindToFixedValue(2);
    ASSERT_TRUE(lw_speich(session.bindings, BindFile::work()));
    // Saving frees the table, so the field has no number any more. The second save still reports
    // success but must leave the file alone, or the bindings read back below would be gone.
    EXPECT_EQ(lw_nummer(session.bindings, {1, 1, 1}), 0);
    ASSERT_TRUE(lw_speich(session.bindings, BindFile::work())) << "a freed table writes nothing";

    ASSERT_TRUE(lw_init(session.bindings, BindFile::work(), {2, 40, 5}));
    EXPECT_EQ(lw_wert(session.bindings, 1, {1, 1, 1}), 400);
    EXPECT_EQ(lw_wert(session.bindings, 1, {1, 2, 1}), 12.5f);
    // A field without a binding gives 1, and so does the next one, which lies outside the table
    // opened with {2, 40, 5}.
    EXPECT_EQ(lw_wert(session.bindings, 1, {1, 3, 1}), 1);
    EXPECT_EQ(lw_wert(session.bindings, 1, {3, 41, 0}), 1);
    EXPECT_EQ(lw_marke(session.bindings, {1, 2, 1}, 4), "  Ü1"_cp);

    // Nothing is bound anew here; the value is worked out from the source at each question: 1000 x
    // 0.5 = 500.
    exportReactions("S 1", footReactions(1000));
    EXPECT_EQ(lw_wert(session.bindings, 1, {1, 1, 1}), 500);
    // A source that has lost its reactions gives no value and no message; a damaged reaction file
    // gives no value either but is reported.
    exportReactions("S 1", footReactions({}));
    EXPECT_EQ(lw_wert(session.bindings, 1, {1, 1, 1}), std::nullopt);
    EXPECT_EQ(messageTexts(), "");
    writeFile(reactionFile("S 1"), "damaged");
    EXPECT_EQ(lw_wert(session.bindings, 1, {1, 1, 1}), std::nullopt);
    EXPECT_THAT(messageTexts(), HasSubstr("LoadSerializeData"));
}

TEST_F(Bindings, ASourceWhoseInputIsUnfinishedGivesNoOutdatedValue) {
    // The last argument marks the input of S 2 as unfinished. Its reactions of 300 exist all the
    // same, and must not be handed out.
    addPosition("S 2", "", true);
    exportReactions("S 2", footReactions(300));
    edit(1, "{Ctrl+L}{Choose Position=S 2}{Press OK}");
    EXPECT_EQ(lw_wert(session.bindings, 1, {1, 1, 1}), std::nullopt);
}

TEST_F(Bindings, CopiesAndNewBindingsTakeTheSmallestFreeNumber) {
    bindToReaction(1);
    edit(2, "{Menu 121}");
    EXPECT_EQ(lw_nummer(session.bindings, {1, 2, 1}), 2);
    EXPECT_EQ(lw_wert(session.bindings, 0, {1, 2, 1}), 400);

    // Number 1 becomes free while row 2 keeps 2. The copy in {2, 2, 1} is then given a number of
    // its own and gets the 1 and not a 3.
    lw_loesch(session.bindings, {1, 1, 1});
    lw_kopie(session.bindings, {1, 2, 1}, {2, 2, 1});
    lw_neunr(session.bindings, {2, 2, 1});
    EXPECT_EQ(lw_nummer(session.bindings, {2, 2, 1}), 1);
}

TEST_F(Bindings, ADamagedBindFileIsReportedAndNotOverwritten) {
    writeFile("Arb16", "damaged");
    EXPECT_FALSE(lw_init(session.bindings, BindFile::work(), {1, 50, 1}));
    EXPECT_THAT(messageTexts(), HasSubstr("Error \"2\""));
    // After the failed lw_init a save must not replace the damaged file by an empty table; its
    // content is compared below.
    lw_speich(session.bindings, BindFile::work());
    EXPECT_EQ(readFile("Arb16"), "damaged");
}

TEST_F(Bindings, TheListNamesSourceFactorAndLoad) {
    bindToReaction(1);
    bindToFixedValue(2);
    // Writes the list anew at each call, so the later calls show changed reactions. The 2 is the
    // number of bindings listed.
    const auto list = [this] {
        files::beginList(files::Openan(files::Directory::Current, "list", files::Open::OrCreate));
        EXPECT_EQ(lw_ausg(session.bindings, 1), 2);
        files::endList();
        return base::toUtf8(readFile("list"));
    };
    writeFile("C:\\TESSORA\\W1\\$.NAM", "Halle Nord\r\n");
    EXPECT_THAT(list(), HasSubstr("aus Projekt\nHalle Nord\n"));
    // The two kinds are numbered apart, hence V1 and Ü1. For the reaction both the source and the
    // load applied are shown: 800.00 x 0.500 = 400.00.
    EXPECT_THAT(list(), HasSubstr("V1     Pos. S 1               LF 1 - Th.I.Ord.\n"
                                  "       Stützenfuß             N  I. Ord.               =    800.00\n"
                                  "       Faktor    0.500        angesetzte Last          =    400.00\n"
                                  "Ü1     Festwert                                        =     12.50\n"));
    exportReactions("S 1", footReactions({}));
    EXPECT_THAT(list(), HasSubstr("angesetzte Last          = ohne Wert\n"));
}

}
}
