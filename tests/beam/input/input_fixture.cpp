/*
 * Implements the fixtures that run the beam program, or a single chapter, against scripted keys. A
 * test queues keys and checks on the host, the routine under test consumes them, and afterwards
 * nothing may be left in the queue. If the script does not match the screens, the error is thrown
 * on with the screen's text added. Further helpers store and read positions and write load
 * bindings.
 */
#include "beam/input/input_fixture.h"

#include "beam/input/program.h"
#include "beam/listing/work_file.h"
#include "beam/model/model_file.h"
#include "forms/texts/text_table.h"
#include "mask/screen/mask_system.h"
#include "mask/window/window.h"
#include "project/installation/program_pairs.h"

namespace beam {

std::string BeamProgramTest::create(std::string_view name) {
    return base::concat("1{Enter}", name, "{Enter}{Enter}{PgDn}{Enter}{Expect DIREKTANSPRUNG}");
}

std::string BeamProgramTest::modify(std::string_view name) {
    return base::concat("2{Enter}", name, "{Enter}{Enter}{Enter}{PgDn}{Enter}");
}

platform::ProgramEnd BeamProgramTest::run(std::string_view script, std::optional<std::string_view> argument) {
    // Each run gets a new session, so nothing held in the previous one carries over.
    session.emplace();
    host.play(script);
    try {
        const platform::ProgramEnd end = endOf([&] { Mivomw(*session, argument); });
        EXPECT_EQ(host.stepsLeft(), 0u) << messageTexts() << host.screen().toUtf8();
        return end;
    } catch (const platform::ScriptError& error) {
        throw std::runtime_error(error.what() + ('\n' + host.screen().toUtf8()));
    }
}

void BeamProgramTest::repeatUntil(std::string keys, std::string goal, std::string rest) {
    // Each step queues the next one behind its own keys, so the screen is examined again only
    // after they are played. The strings are captured by value because the step runs after this
    // call has returned.
    host.then([=, this] {
        constexpr int patience = 5000;
        // The counter is not reset here, so the 5000 are shared by all calls in one test. When
        // they run out, the rest is played as if the goal had been reached, and the test fails on
        // what follows.
        if (host.screen().shows(goal) || ++repetitions_ > patience) {
            host.play(rest);
            return;
        }
        atEachRepetition();
        host.play(keys);
        repeatUntil(keys, goal, rest);
    });
}

int BeamProgramTest::store(std::string_view name, const Model& model) {
    return addPosition(name, project::beamPair.code, Datout(model));
}

std::string BeamProgramTest::dataOf(int position) {
    return readFile(positionFile(position, project::kind::data));
}

Model BeamProgramTest::modelOf(int position) {
    // value() throws if the stored data cannot be read, so a test never goes on with an empty
    // model.
    return Datinp(dataOf(position)).value().model;
}

// Binds load 2 under the number -2 with the value 200, load 3 under -3 with 300. It only writes
// the file; a test still has to open the bindings in its session. A failed ASSERT_EQ ends this
// function but not the calling test.
void BeamProgramTest::bindLoads(std::string_view file, std::initializer_list<int> loadNumbers) {
    std::vector<family::LoadBinding> bindings;
    for (const int number : loadNumbers)
        bindings.push_back({.field = loadField(number),
                            .number = -number,
                            .fieldKind = family::FieldKind::Force,
                            .value = 100. * number});
    ASSERT_EQ(family::LoadBindSerializeData(file, bindings), family::TransferStatus::Ok);
}

BeamChapterTest::BeamChapterTest() {
    mask::iniqwwin({.title = "Test", .programCode = "K.603"});
    mask::Inimsk();
    project::installBindings(*session);
    forms::Intxtn("mivo");
}

InputEnd BeamChapterTest::edit(InputEnd (*routine)(project::Session&, Model&), std::string_view script) {
    return edit([&](Model& edited) { return routine(*session, edited); }, script);
}

InputEnd BeamChapterTest::edit(const std::function<InputEnd(Model&)>& routine, std::string_view script) {
    // Keys are added behind whatever the test queued before, and the whole queue is played inside
    // the routine.
    host.play(script);
    try {
        const InputEnd end = routine(model);
        // Leftover steps mean that the routine ended earlier than the script expected, which the
        // returned value alone would not show.
        EXPECT_EQ(host.stepsLeft(), 0u) << host.screen().toUtf8();
        return end;
    } catch (const platform::ScriptError& error) {
        throw std::runtime_error(error.what() + ('\n' + host.screen().toUtf8()));
    }
}

std::string times(int count, std::string_view keys) {
    std::string all;
    for (int i = 0; i < count; ++i)
        all += keys;
    return all;
}

}
