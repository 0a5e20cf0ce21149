/*
 * Reads and writes the column data set through a single description of its layout. `transfer` and
 * its helpers take a `Reading` or a `Writing` as `file`: `record` fills its arguments with the one
 * and stores them with the other, so both directions share one order of fields. Counts precede the
 * items they count, and the vectors are resized as soon as a count is known. Damage is thrown as
 * `base::DamagedFile`, which `Kvtrd` turns into an empty result and `Kvtwr` passes on.
 */
#include "column/model/data_set.h"

#include "base/code_page.h"
#include "base/records.h"
#include "column/model/record_transfer.h"
#include "column/model/section_slots.h"

#include <vector>

namespace column {
namespace {

void require(bool sound) {
    if (!sound)
        throw base::DamagedFile("Der Datensatz der Stütze ist beschädigt."_cp);
}

class Reading {
public:
    explicit Reading(std::string_view bytes) : file_(std::string(bytes)) {}

    /// A record of another length is a different one, met because some count is wrong.
    template <class... Fields>
    void record(Fields&&... fields) {
        FieldReader reader(file_.nextRecord());
        reader(fields...);
        require(reader.atEnd());
    }

    /// Older files end before these flags. If one is broken, no case is an impact case, which is on the safe side.
    void impactFlags(std::vector<LoadCase>& loadCases) {
        bool onlyFlags = true;
        try {
            // Stops quietly at the end of the file; the cases without a record keep the value they
            // have.
            for (std::size_t c = 0; c < loadCases.size() && !file_.atEnd(); ++c) {
                FieldReader reader(file_.nextRecord());
                reader(Int16(loadCases[c].impactCase));
                // Only noted here, because a throw inside the `try` would be caught below and
                // taken for a broken flag. The `require` after the handler lets it reach `Kvtrd`.
                onlyFlags = onlyFlags && reader.atEnd();
            }
        } catch (const base::DamagedFile&) {
            // Clears the flags already read as well, so a broken record does not leave a partial
            // set.
            for (LoadCase& loadCase : loadCases)
                loadCase.impactCase = 0;
        }
        require(onlyFlags); // a longer record is a load that a wrong count has left over
    }

private:
    base::SequentialReader file_;
};

class Writing {
public:
    template <class... Fields>
    void record(const Fields&... fields) {
        FieldWriter writer;
        writer(fields...);
        file_.writeRecord(writer.bytes());
    }

    void impactFlags(const std::vector<LoadCase>& loadCases) {
        for (const LoadCase& loadCase : loadCases)
            record(Int16(loadCase.impactCase));
    }

    const std::string& bytes() const { return file_.bytes(); }

private:
    base::SequentialWriter file_;
};

template <class Item>
void setCount(std::vector<Item>& items, int count, int limit) {
    // Checked before `resize`, so a damaged count cannot ask for a negative or huge size. When
    // writing, the count is the vector's own size and only the limit matters.
    require(0 <= count && count <= limit);
    items.resize(count);
}

void transferGeneralData(auto& file, ColumnModel& model) {
    // Local copies, since a vector's size cannot be read into. When reading they start at 0 for
    // the new model; if the record brings 3 sections, `setCount` creates 3 for the later loop to
    // fill.
    int sectionCount = model.sectionCount();
    int segmentCount = model.segmentCount();
    int loadCaseCount = model.loadCaseCount();
    file.record(model.concreteStrength, model.steelStrength, model.concreteModulus, model.steelStrainLimit,
                model.creepCoefficient, model.planeCode, model.imperfection, Int16(sectionCount), Int16(segmentCount),
                loadCaseCount, model.envelopeFlag, model.outputFlags, Int16(model.resultPointCount));
    setCount(model.sections, sectionCount, maxSections);
    setCount(model.segments, segmentCount, maxSegments);
    setCount(model.loadCases, loadCaseCount, maxLoadCases);
}

void transferLoadCase(auto& file, LoadCase& loadCase) {
    int loadCount = static_cast<int>(loadCase.loads.size());
    file.record(Int16(loadCount), loadCase.name);
    setCount(loadCase.loads, loadCount, maxLoads);

    for (Load& load : loadCase.loads) {
        // The type passes through its two-character code in both directions: writing stores the
        // code made here, reading replaces it before `Iord` turns it back.
        base::FixedText<2> code = Ltyp(load.type);
        file.record(Int16(load.firstSegment), Int16(load.lastSegment), code, load.value1, load.value2, load.loadFactor,
                    load.permanentFactor);
        load.type = Iord(code);
        // A blank code is a load without a type. Any other code that yields `None` stands for no
        // known type and counts as damage.
        require(load.type != LoadType::None || code.isBlank());
    }
}

/// Writing gives the section back as it was.
void transferSection(auto& file, Section& section) {
    SectionShape code = section.shapeCode();
    ShapeSlots slots = storedSlots(section);
    // The names refer to the members of `slots`, so what `record` reads lands there, and
    // `takeSlots` can then build the shape from it.
    auto& [polygonNo, lengths, barCounts, ratios] = slots;
    file.record(polygonNo, code, lengths[0], lengths[1], lengths[2], lengths[3], Int16(barCounts[0]),
                Int16(barCounts[1]), ratios[0], ratios[1], Int16(section.sectionCode), section.sectionArea);
    takeSlots(section, code, slots);
}

/// The whole layout of the file, for reading and for writing.
void transfer(auto& file, ColumnModel& model) {
    // Must come first: it sizes the vectors over which the loops below run.
    transferGeneralData(file, model);

    for (Section& section : model.sections)
        transferSection(file, section);

    Supports& head = model.headSupports;
    file.record(head.displacementY, head.displacementZ, head.rotationY, head.rotationZ);

    for (Segment& segment : model.segments) {
        Supports& joint = segment.jointSupports;
        file.record(segment.length, Int16(segment.sectionNo), Int16(segment.elements), Int16(segment.zoneFrom),
                    Int16(segment.zoneTo), segment.offsetY, segment.offsetZ, joint.displacementY, joint.displacementZ,
                    joint.rotationY, joint.rotationZ);
    }

    FootSpring& spring = model.footSpring;
    file.record(RealFlag(spring.derivedAboutY), RealFlag(spring.derivedAboutZ), spring.sideY, spring.sideZ,
                spring.beddingModulus);

    for (LoadCase& loadCase : model.loadCases)
        transferLoadCase(file, loadCase);
    // Kept at the very end, so that a file without these flags simply stops early and the records
    // before them are still found in their places.
    file.impactFlags(model.loadCases);
}

}

std::optional<ColumnModel> Kvtrd(std::string_view bytes) {
    try {
        Reading file(bytes);
        ColumnModel model;
        transfer(file, model);
        return model;
    } catch (const base::DamagedFile&) {
        return std::nullopt;
    }
}

// Takes the model by value because the shared `transfer` assigns to its fields even when writing.
std::string Kvtwr(ColumnModel model) {
    Writing file;
    transfer(file, model);
    return file.bytes();
}

}
