// A user who presses anything: the input must neither fail nor hang, what it lets end can be calculated, and no
// binding strays from its load.

#include "base/code_page.h"
#include "chapter_test.h"
#include "column/input/chapter_driver.h"
#include "column/model/data_set.h"
#include "column/model/defects.h"
#include "column/position/load_fields.h"

#include <gmock/gmock.h>

#include <random>

namespace column::input {
namespace {

std::string randomKeys(std::mt19937& random, int count) {
    constexpr std::string_view keys[] = {
        "{Enter}",  "{Enter}",  "{Enter 3}", "{PgDn}",   "{PgDn 2}", "{PgDn 2}", "{PgUp}",     "{Up}",      "{Down}",
        "{Left}",   "{Right}",  "{Tab}",     "1{Enter}", "2{Enter}", "0{Enter}", "0.3{Enter}", "-1{Enter}", "e{Enter}",
        "p{Enter}", "h{Enter}", "s{Enter}",  "v{Enter}", "j{Enter}", "z{Enter}", "b{Enter}",   "{Alt+L}",   "{Alt+N}",
        "{Alt+E}",  "{Alt+J}",  "{Alt+K}",   "{Alt+1}",  "{Alt+2}",  "{Alt+A}",  "{Alt+B}",    "{Alt+S}"};
    std::string script;
    for (int step = 0; step < count; ++step) {
        if (random() % 6 == 0)
            script += "{Click " + std::to_string(1 + random() % 25) + " " + std::to_string(1 + random() % 80) + "}";
        else
            script += keys[random() % std::size(keys)];
    }
    return script;
}

class RandomUser : public ChapterTest, public testing::WithParamInterface<int> {
protected:
    /// Binds a vertical force, a moment and two horizontal forces; the bound value names the type of its load.
    void bindSomeLoads() {
        session->bindings.bindings.clear();
        bind({1, 2, 1}, static_cast<int>(LoadType::Vertical));
        bind({2, 4, 4}, static_cast<int>(LoadType::Moment));
        bind({2, 5, 3}, static_cast<int>(LoadType::Horizontal));
        bind({3, 3, 3}, static_cast<int>(LoadType::Horizontal));
    }

    /// Whatever was moved, copied, retyped or deleted, a binding still sits on a value of a load of its own type.
    void expectBindingsOnTheirLoads() const {
        for (const auto& [field, binding] : session->bindings.bindings) {
            ASSERT_LE(field.group, model.loadCaseCount());
            const std::vector<Load>& loads = model.loadCases[field.group - 1].loads;
            ASSERT_LE(field.row, std::ssize(loads)) << field.group;
            const LoadType type = loads[field.row - 1].type;
            EXPECT_EQ(static_cast<int>(type), static_cast<int>(binding.value)) << field.group << "/" << field.row;
            EXPECT_TRUE(bindingSlot(type, 1) == field.slot || bindingSlot(type, 2) == field.slot) << field.slot;
        }
    }
};

TEST_P(RandomUser, LeavesADraftThatCanBeSaved) {
    std::mt19937 random(GetParam());
    host.play(randomKeys(random, 1500));
    runUntilScriptEnds([&] {
        for (;;) {
            load(support::columns::hallColumn());
            bindSomeLoads();
            model.outputFlags = 0x443E22;
            Kvtinp(*session, draft, Guidance::InOrder);
            EXPECT_EQ(findDefect(model), std::nullopt);
            expectBindingsOnTheirLoads();
        }
    });
    EXPECT_EQ(Kvtrd(Kvtwr(model)), model);
    expectBindingsOnTheirLoads();
    // A number beyond a field's limit is told with the limit; nothing else may come up.
    for (const platform::Message& message : host.messages()) {
        EXPECT_THAT(base::toUtf8(message.text),
                    testing::MatchesRegex("Der Wert ist zu (klein\\.\nKleinster|groß\\.\nGrößter) Wert: -?[0-9.]+"));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUser, testing::Range(1, 7));

}
}
