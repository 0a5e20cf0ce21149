// Every picture that the example project prints, read as the page reads it.

#include "base/text.h"
#include "example_project.h"
#include "platform/drives.h"
#include "support/drawn.h"

namespace {

using mask::Drawn;

class PictureLabels : public ExampleProjectTest {};

TEST_F(PictureLabels, NoTwoLabelsOfAPrintedPictureCoverOneAnother) {
    const std::vector<std::string> pictures = platform::findFiles(base::concat(projectDirectory, "dat*.1??"));
    // Without a least count, a pattern that matches nothing would let the test pass with no
    // picture read.
    ASSERT_GE(pictures.size(), 30u);
    for (const std::string& picture : pictures) {
        const mask::meta::Metafile file = mask::meta::parse(readFile(base::concat(projectDirectory, picture)));
        // A damaged picture ends the whole test here, whereas an overlap is only recorded, so that
        // one run goes on to the remaining pairs and pictures.
        ASSERT_FALSE(file.damaged) << picture;
        for (const auto& [first, second] : Drawn(file.records).overlappingLabels())
            ADD_FAILURE() << picture << ": " << testing::PrintToString(first) << " and "
                          << testing::PrintToString(second);
    }
}

}
