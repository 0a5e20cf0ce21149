/*
 * Writes the foot reactions of each load case as text lines, one value per line. The wording comes
 * from a text block whose lines stand in the same order as the values, so a change to one needs
 * the same change to the other.
 */
#include "column/results/reaction_lines.h"

#include "base/format.h"
#include "column/results/verdict.h"
#include "files/opener.h"
#include "project/position/current_position.h"

namespace column {

files::TextFile Polast(const project::CurrentPosition& position) {
    const std::string name = position.fileName(project::kind::reactionText);
    files::TextFile file(files::Openan(files::Directory::Project, name, files::Open::OrCreate));
    // `OrCreate` may open a file that already holds lines, and these must not mix with the new
    // ones.
    file.edit().clear();
    return file;
}

bool Staus7(files::TextFile& file, ListingTexts& texts, const ListedCase& listed) {
    constexpr int caseColumn = 3;
    constexpr int valueColumn = 20;
    const FootForces forces = validFootForces(listed.results);
    const std::optional<ServiceMoments> moments = serviceMoments(forces, listed.loadCase());
    std::vector<float> values;
    if (const auto& first = forces.firstOrder)
        values = {first->n, first->qy, first->qz, first->my, first->mz};
    if (moments)
        values.insert(values.end(), {moments->addedMy, moments->addedMz});

    const TextBlock block = texts.Ardtxt(Block::ReactionLines);
    for (int lineNo = 1; const float value : values) {
        std::string line = block.line(lineNo++);
        base::putAt(line, caseColumn, base::format("(I2)", listed.loadCaseNo));
        base::putAt(line, valueColumn, base::format("(F8.1)", value));
        file.writeLine(line);
    }
    return moments.has_value();
}

}
