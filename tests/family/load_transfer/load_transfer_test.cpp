/*
 * Follows reactions from the position that yields them to the one that takes them as loads. The
 * tests write bind and reaction files, read them back, check the tree of sources and choose a
 * binding in the dialog through a played script. CheckTree starts from a position's bind file and
 * names the next thing to do or the obstacle, so the tests change the files between calls and
 * watch the finding move along the chain.
 */
#include "family/load_transfer/positions.h"
#include "family/load_transfer/transfer_dialog.h"
#include "family/load_transfer/tree_check.h"

#include "support/transfer_project.h"

namespace family {
namespace {

using LoadTransfer = support::TransferProjectTest;

TEST_F(LoadTransfer, FilesReadBackAndNoPartOfOnePassesForTheWhole) {
    // One binding has every part filled with a different value, so that exchanged fields would
    // show. The other is a fixed value, which has the number -1 and no source.
    const std::vector<LoadBinding> bindings{
        {{2, 3, 4}, 7, FieldKind::Moment, "S 1", {0, 1, 2, ReactionKind::MomentZ}, 1.5, -12.25},
        {.field = {1, 1, 1}, .number = -1, .value = 100}};
    ASSERT_EQ(LoadBindSerializeData("Arb16", bindings), TransferStatus::Ok);
    EXPECT_EQ(LoadBindSerializeData("Arb16").content, bindings);
    for (const ReactionData& data : {footReactions({}), footReactions(800)}) {
        ASSERT_EQ(LoadSerializeData("Arb17", data), TransferStatus::Ok);
        EXPECT_EQ(LoadSerializeData("Arb17").content, data);
    }

    // An empty bind file has lost its bindings, while a calculation empties the reaction file on purpose.
    for (std::size_t size = 0; size < readFile("Arb16").size(); ++size) {
        writeFile("cut", readFile("Arb16").substr(0, size));
        EXPECT_EQ(LoadBindSerializeData("cut").status, TransferStatus::OldVersion) << size;
    }
    // Begins at 1, since an empty reaction file is valid. The bind file above begins at 0.
    for (std::size_t size = 1; size < readFile("Arb17").size(); ++size) {
        writeFile("cut", readFile("Arb17").substr(0, size));
        EXPECT_EQ(LoadSerializeData("cut").status, TransferStatus::OldVersion) << size;
    }
    // A file of the other kind is refused as well, though it is whole. A missing bind file is no
    // error, as a position need not have bindings.
    EXPECT_EQ(LoadSerializeData("Arb16").status, TransferStatus::OldVersion);
    EXPECT_EQ(LoadBindSerializeData("missing").status, TransferStatus::Ok);
}

TEST_F(LoadTransfer, ABindingFollowsItsReactionWhenTheSourceIsRenumbered) {
    ReactionData data = footReactions(800);
    auto& reactions = data.supports[0].loads[0].reactions;
    reactions.erase(reactions.begin() + 1); // The foot has become a hinge.

    // The shear force was at index 2 and has moved to 1, but is still found by its kind: 800 gives
    // 8.0. The moment is gone, and its old index now holds the shear force, which must not be
    // returned in its place.
    EXPECT_EQ(LoadGetReactionValue(data, {0, 0, 2, ReactionKind::ShearZ}).content, 8.0);
    EXPECT_EQ(LoadGetReactionValue(data, {0, 0, 1, ReactionKind::MomentY}).status, TransferStatus::IndexOutOfRange);
}

TEST_F(LoadTransfer, TheTreeCheckLeadsThroughAChainOneStepAtATime) {
    for (const char* name : {"DG", "OG", "EG"})
        addPosition(name);
    // EG takes 300 from OG, and OG takes 100 from DG. At first OG's reactions fit, but DG has none
    // yet.
    bind("OG", "DG", 100);
    bind("EG", "OG", 300);
    exportReactions("DG", footReactions({}));
    exportReactions("OG", footReactions(300));
    const auto expect = [](const char* position, TreeStatus status, const std::string& firstPath) {
        const TreeFinding finding = CheckTree(bindFile(position));
        EXPECT_EQ(finding.status, status) << position;
        EXPECT_EQ(finding.firstPath, firstPath) << position;
    };

    // EG is led only to OG, its direct source, although the cause lies at DG. Following the path
    // and checking again leads there, and DG itself has no sources and is ready.
    expect("EG", TreeStatus::CalculateSourceFirst, bindFile("OG"));
    expect("OG", TreeStatus::CalculateSourceFirst, bindFile("DG"));
    expect("DG", TreeStatus::Ready, "");

    // DG now has a value, but not the 100 that OG was calculated with. OG must therefore take the
    // new value, and EG still has to wait for OG.
    exportReactions("DG", footReactions(150));
    expect("EG", TreeStatus::CalculateSourceFirst, bindFile("OG"));
    expect("OG", TreeStatus::RefreshValues, reactionFile("DG"));

    // The value agrees with the binding again, so the whole chain is in order without a new
    // calculation.
    exportReactions("DG", footReactions(100));
    expect("EG", TreeStatus::Ready, "");
}

TEST_F(LoadTransfer, TheTreeCheckNamesObstaclesHoweverFarUpTheyAre) {
    addPosition("FREMD", "bernd");
    addPosition("HALB", "", true);
    const struct {
        const char* middle;
        const char* top;
        TreeStatus expected;
    } cases[] = {{"A", "WEG", TreeStatus::SourceMissing},
                 {"B", "FREMD", TreeStatus::SourceUnavailable},
                 {"C", "HALB", TreeStatus::SourceUnavailable},
                 {"D", "UNTER D", TreeStatus::Cycle}};
    // The bottom position is bound to the middle one and that to the top, so the obstacle lies two
    // steps away. WEG is never added. In the last case the top is the bottom itself, which closes
    // the circle.
    for (const auto& [middle, top, expected] : cases) {
        const std::string bottom = std::string("UNTER ") + middle;
        addPosition(middle);
        addPosition(bottom);
        bind(middle, top, 0);
        bind(bottom, middle, 0);
        const TreeFinding finding = CheckTree(bindFile(bottom));
        EXPECT_EQ(finding.status, expected) << top;
        // The obstacle comes first, then the position that takes its load from it, which here is
        // not the one that was checked.
        EXPECT_EQ(finding.firstName, top);
        EXPECT_EQ(finding.secondName, middle);
    }
}

TEST_F(LoadTransfer, TheDialogOffersOtherPositionsReactionsOfTheFieldsUnit) {
    for (const char* name : {"S 1", "S 2", "S 3"}) {
        addPosition(name);
        // Only S 3 gets 800, so the 12.00 kN below can come only from it: 8 times the factor 1.5.
        exportReactions(name, footReactions(name[2] == '3' ? 800 : 100));
    }
    // The factor x must be refused in the dialog before 1,5 with a decimal comma is accepted.
    host.play("{Choose Auflagerkraft=Qz I. Ord.}{Choose Position=S 3}{Set Faktor=x}{Expect keine Zahl}"
              "{Set Faktor=1,5}{Expect 12.00 kN}{Press OK}");
    const auto binding = DoModalLoadTransferDialog({.fieldKind = FieldKind::Force}, directory, "S 2");

    EXPECT_EQ(binding, (LoadBinding{{}, 1, FieldKind::Force, "S 3", {0, 0, 2, ReactionKind::ShearZ}, 1.5, 8}));
    // S 2 is the position being edited and may not be its own source. The reactions are limited to
    // forces, so the moment at index 1 is left out and Qz keeps its index 2.
    EXPECT_EQ(host.dialogs().back().fields[1].items, (std::vector<std::string>{"S 1", "S 3"}));
    EXPECT_EQ(host.dialogs().back().fields[4].items, (std::vector<std::string>{"N  I. Ord.", "Qz I. Ord."}));

    // The script serves two dialogs: the first ends with OK, the second with Cancel. Changing to a
    // fixed value drops the source and the reaction but keeps the factor.
    host.play("{Expect 12.00 kN}{Choose Herkunft=Festwert}{Set Festwert [kN]=-20}{Press OK}{Cancel}");
    EXPECT_EQ(DoModalLoadTransferDialog(*binding, directory, "S 2"),
              (LoadBinding{.number = -1, .fieldKind = FieldKind::Force, .factor = 1.5, .value = -20}));
    EXPECT_FALSE(DoModalLoadTransferDialog(*binding, directory, "S 2"));
}

TEST_F(LoadTransfer, NamesTheProjectOfAPath) {
    // The blanks and the line end after the name must not become part of it.
    writeFile("C:\\TESSORA\\W12\\$.NAM", "Halle Nord  \r\n");
    const std::string path = "C:\\TESSORA\\W12\\D1\\dat0001.017";
    EXPECT_EQ(Get_Volume_Name(path) + Get_Gruppe_Name(path) + Get_Project_Name(path), "C:W12Halle Nord");
}

}
}
