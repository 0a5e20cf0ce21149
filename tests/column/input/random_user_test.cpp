// A user who presses anything: the input must neither fail nor hang, and what it lets end can be calculated.

#include "chapter_test.h"
#include "column/input/chapter_driver.h"
#include "column/model/data_set.h"
#include "column/model/defects.h"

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

class RandomUser : public ChapterTest, public testing::WithParamInterface<int> {};

TEST_P(RandomUser, LeavesADraftThatCanBeSaved) {
    std::mt19937 random(GetParam());
    host.play(randomKeys(random, 1500));
    runUntilScriptEnds([&] {
        for (;;) {
            load(support::columns::hallColumn());
            model.outputFlags = 0x443E22;
            Kvtinp(draft, Guidance::InOrder);
            EXPECT_EQ(findDefect(model), std::nullopt);
        }
    });
    EXPECT_EQ(Kvtrd(Kvtwr(model)), model);
    EXPECT_EQ(messageTexts(), "");
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUser, testing::Range(1, 7));

}
}
