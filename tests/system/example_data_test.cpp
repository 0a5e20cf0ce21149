// The example project as it is installed, before anything is calculated.

#include "column/input/output/output_scope.h"
#include "column/model/data_set.h"
#include "support/child_process.h"
#include "support/project.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

class ExampleData : public support::ProjectTest {
protected:
    ExampleData() {
        std::filesystem::remove_all(installation.folder() + "/C");
        const support::ProcessResult result =
            support::ChildProcess({support::programPath("rzman"), "--init", "--examples"}).finish();
        EXPECT_EQ(result.status, 0) << result.output;
        startNewProcess();
    }
};

/// The one choice of items `first` to `first + 3` that the word holds.
std::vector<int> choicesOf(std::uint32_t word, int first) {
    std::vector<int> chosen;
    for (int item = first; item < first + 4; ++item) {
        if (column::input::hasItem(word, item))
            chosen.push_back(item);
    }
    return chosen;
}

// Without its choices the output chapter shows no button pressed, and refuses to toggle a single table.
TEST_F(ExampleData, EveryColumnsOutputScopeHoldsTheChoicesThatGiveItsTablesAndPictures) {
    for (int slot = 1; slot <= 4; ++slot) {
        SCOPED_TRACE(slot);
        const std::uint32_t word = column::Kvtrd(readFile(positionFile(slot, project::kind::data))).value().outputFlags;
        const std::vector<int> tables = choicesOf(word, 1);
        const std::vector<int> pictures = choicesOf(word, 5);
        ASSERT_EQ(tables.size(), 1u);
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(column::input::afterChoosing(column::input::afterChoosing(word, tables[0]), pictures[0]), word);
    }
}

}
