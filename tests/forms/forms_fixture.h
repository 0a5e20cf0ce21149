#pragma once

#include "forms/texts/text_table.h"
#include "project/session/session.h"
#include "support/mask_screen.h"

#include <gmock/gmock.h>

namespace forms {

/// An empty mask, and a text table that the test fills as it goes.
class FormsTest : public support::MaskScreenTest {
protected:
    FormsTest() { add({"Titel", "zu klein", "zu gross"}); }

    project::Session session;

    TextRange add(const std::vector<std::string>& texts) {
        const int first = static_cast<int>(texts_.size()) + 1;
        texts_.insert(texts_.end(), texts.begin(), texts.end());
        setTextTable(texts_);
        return {TextNumber{first}, TextNumber{static_cast<int>(texts_.size())}};
    }

    TextNumber addOne(const std::string& text) { return add({text}).first; }

    /// Lets the script check that the screen shows `text` at this cell when the program next asks for input.
    platform::HeadlessHost& expectAt(mask::Cell cell, std::string text) {
        return host.then([=, this] { EXPECT_EQ(shown(cell, base::length(text)), text) << host.screen().toUtf8(); });
    }

    void TearDown() override { EXPECT_EQ(host.stepsLeft(), 0u) << host.screen().toUtf8(); }

    static constexpr TextNumber title{1};

private:
    std::vector<std::string> texts_;
};

}
