/*
 * Checks how a stored position travels between the project and the work files: ralkl opens it into
 * them and ralks saves them back. The tests edit the work model in between, damage stored files or
 * block a write. They expect that a failed opening or saving leaves the stored data as it was, and
 * that the companion file exists just as long as a section uses a polygon.
 */
#include "column/position/position_files.h"

#include "column/position/work_files.h"
#include "files/opener.h"
#include "platform/drives.h"
#include "project/position/current_position.h"
#include "support/column_project.h"

#include <gmock/gmock.h>

namespace {

using namespace support::columns;
using testing::HasSubstr;
namespace kind = project::kind;

// A project with one column of three segments, each with a polygon of its own, so that the
// position has a companion file from the start.
class PositionFiles : public support::ColumnProjectTest {
protected:
    PositionFiles() {
        ColumnBuilder builder;
        for (const float width : {0.3f, 0.4f, 0.5f})
            builder.segment(2, rectangularPolygon(width, 0.4f));
        number = addColumn("S 1", builder.vertical(100).build());
        // Has to follow addColumn, which supplies the number; the tests then work on this position
        // through the session.
        makeCurrent(number);
    }

    std::string stored(int fileKind) const { return readFile(positionFile(number, fileKind)); }

    int number = 0;
};

TEST_F(PositionFiles, ComeBackUnchangedAndStayAvailableAfterASave) {
    const std::string data = stored(kind::data);
    const std::string companion = stored(kind::companion);
    ASSERT_TRUE(ralkl(session->position));
    // With the stored files gone, whatever is read below must have been written by ralks from the
    // work files.
    platform::removeFiles(std::string(projectDirectory) + "dat*");
    ASSERT_TRUE(ralks(session->position));

    EXPECT_EQ(stored(kind::data), data);
    EXPECT_EQ(stored(kind::companion), companion);
    EXPECT_EQ(readWorkPolygons().value().size(), 3u);
    EXPECT_TRUE(project::readArbi().value().hasFile(kind::companion));
}

TEST_F(PositionFiles, KeepAnUnusedPolygonAsFreeAndDropTheCompanionWithTheLastOne) {
    ASSERT_TRUE(ralkl(session->position));
    ColumnModel model = readWorkModel().value();
    // Section 2 becomes a plain rectangle, so polygon 2 loses its user. After saving and opening
    // again the mask is 1010, bits 1 and 3.
    model.sections[1] = rectangle(0.4f, 0.4f);
    writeWorkModel(model);
    ASSERT_TRUE(ralks(session->position) && ralkl(session->position));
    EXPECT_EQ(storedPolygons(readWorkPolygons().value()), PolygonMask("1010"));

    // Now no section uses a polygon. The companion file must disappear together with its mark in
    // the position, and the work polygons must be empty after opening.
    model.sections.assign(3, rectangle(0.4f, 0.4f));
    writeWorkModel(model);
    ASSERT_TRUE(ralks(session->position) && ralkl(session->position));
    EXPECT_FALSE(platform::fileExists(positionFile(number, kind::companion)));
    EXPECT_FALSE(session->position.hasFile(kind::companion));
    EXPECT_TRUE(readWorkPolygons().value().empty());
}

TEST_F(PositionFiles, ADamagedFileIsReportedAndNothingIsSavedOverIt) {
    for (const auto& [fileKind, message] :
         {std::pair{kind::data, "KVTRD: FEHLER LESEN"}, {kind::companion, "RALKL: FEHLER LESEN"}}) {
        ASSERT_TRUE(ralkl(session->position));
        const std::string whole = stored(fileKind);
        // Sixty bytes are too few for either file, so the reading breaks off with the message of
        // the routine concerned.
        writeFile(positionFile(number, fileKind), whole.substr(0, 60));
        EXPECT_FALSE(ralkl(session->position));
        EXPECT_THAT(messageTexts(), HasSubstr(message));
        // After a failed opening the work files do not hold this position, so saving them would
        // replace its data with something else.
        EXPECT_FALSE(ralks(session->position));
        EXPECT_EQ(stored(fileKind), whole.substr(0, 60));
        // Restores the file so that the next round starts from a whole position and meets its own
        // damage alone.
        writeFile(positionFile(number, fileKind), whole);
    }
}

TEST_F(PositionFiles, APolygonWorkFileThatCannotBeWrittenStopsTheOpeningWithItsOwnMessage) {
    // A directory with the name of the work file makes writing it fail. The result of
    // makeDirectory is false when the directory was made.
    ASSERT_FALSE(platform::makeDirectory(files::fullName(files::Directory::Work, "ARB2")));
    EXPECT_FALSE(ralkl(session->position));
    EXPECT_THAT(messageTexts(), HasSubstr("#### RALKL: FEHLER SCHREIBEN ARB2 ####"));
}

TEST_F(PositionFiles, DataSetAndPolygonsAreSavedTogetherOrNotAtAll) {
    const std::string data = stored(kind::data);
    ASSERT_TRUE(ralkl(session->position));
    ColumnModel model = readWorkModel().value();
    model.segments[0].length = 7;
    writeWorkModel(model);
    platform::removeFiles(positionFile(number, kind::companion));
    // The directory in place of the companion file blocks the second half of the saving. The
    // changed length of 7 must then not reach the data set either, even though that file could be
    // written.
    ASSERT_FALSE(platform::makeDirectory(positionFile(number, kind::companion)));

    EXPECT_FALSE(ralks(session->position));
    EXPECT_THAT(messageTexts(), HasSubstr("RALKS: FEHLER SCHREIBEN"));
    EXPECT_EQ(stored(kind::data), data);
}

}
