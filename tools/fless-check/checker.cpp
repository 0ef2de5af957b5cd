#include "tools/fless-check/checker.h"

#include "data/riverparser.h"
#include "data/vocabulary.h"
#include "tools/fless-check/diagnosis.h"
#include "tools/fless-check/listing.h"

#include <algorithm>
#include <optional>

namespace flesscheck {

namespace {

using tavrino::AskedRivers;
using tavrino::FieldLine;
using tavrino::ParseEnd;
using tavrino::RiverField;
using tavrino::Rivers;

struct Field {
    int record;
    RiverField field;
    long long line;
    std::string bytes;
    bool missing;
};

class Collector final : public tavrino::RiverParseObserver {
public:
    void FieldRead(const FieldLine& line) override {
        fields.push_back({line.Record, line.Field, line.Line, std::string(line.Bytes), line.Missing});
    }
    void Ended(const ParseEnd& parsed) override { end = parsed; }

    std::vector<Field> fields;
    ParseEnd end;
};

std::string FieldName(RiverField field) {
    switch (field) {
    case RiverField::River:
        return "river";
    case RiverField::SourcePlace:
        return "source place";
    case RiverField::SourceCountry:
        return "source country";
    case RiverField::MouthPlace:
        return "mouth place";
    case RiverField::MouthCountry:
        return "mouth country";
    case RiverField::MouthRiver:
        return "flows into";
    }
    return {};
}

std::string RecordName(int record) {
    return "record " + std::to_string(record) + " (" + std::string(Rivers[record]) + ")";
}

std::optional<std::string> Diagnose(const Field& field) {
    switch (field.field) {
    case RiverField::River:
        return DiagnoseRiverName(field.bytes, field.record);
    case RiverField::SourcePlace:
    case RiverField::MouthPlace:
        return DiagnosePlace(field.bytes);
    case RiverField::SourceCountry:
    case RiverField::MouthCountry:
        return DiagnoseCountry(field.bytes);
    case RiverField::MouthRiver:
        return DiagnoseMouthRiver(field.bytes);
    }
    return std::nullopt;
}

// The lines that the last record lacks because the file ended inside it.
std::optional<Finding> Truncated(const std::vector<Field>& fields, long long endLine) {
    std::vector<std::string> missing;
    for (const Field& field : fields)
        if (field.missing)
            missing.push_back(FieldName(field.field));
    if (missing.empty())
        return std::nullopt;
    return Finding{endLine, RecordName(fields.back().record) + ": the file ends inside this record; " +
                                Listed(missing) +
                                (missing.size() == 1 ? " is missing: its question is still asked"
                                                     : " are missing: their questions are still asked") +
                                ", and " + std::string(OnlyAnEmptyAnswer)};
}

std::optional<Finding> TooFewRecords(const ParseEnd& end, long long endLine) {
    if (end.Records >= AskedRivers)
        return std::nullopt;
    std::vector<std::string> rivers;
    for (int n = end.Records + 1; n <= AskedRivers; ++n)
        rivers.push_back(std::string(Rivers[n]));
    const std::string held = end.Records == 0 ? "none" : std::to_string(end.Records);
    return Finding{endLine, "the file holds " + held + " of the " + std::to_string(AskedRivers) +
                                " records: questions on " + Listed(rivers) + " are still asked, and " +
                                std::string(OnlyAnEmptyAnswer)};
}

} // namespace

std::vector<Finding> CheckRivers(tavrino::ByteSource& source) {
    Collector collector;
    tavrino::TLuxRivers table;
    tavrino::ParseRivers(source, table, &collector);
    const ParseEnd& end = collector.end;
    // Where the quiz stops reading: at a byte 26, or at the last line.
    const long long endLine = end.MarkLine.value_or(std::max(end.LastLine, 1LL));

    std::vector<Finding> findings;
    for (const Field& field : collector.fields)
        if (!field.missing)
            if (auto problem = Diagnose(field))
                findings.push_back(
                    {field.line, RecordName(field.record) + ", " + FieldName(field.field) + ": " + *problem});
    const auto truncated = Truncated(collector.fields, endLine);
    // A byte 26 at the start of a line between records, with nothing behind it, cuts nothing.
    if (end.MarkLine && (end.BytesAfterMark || truncated || end.LastLine == *end.MarkLine))
        findings.push_back(
            {*end.MarkLine, "byte 26 (Ctrl-Z) ends the file here; the quiz reads nothing after it"});
    if (truncated)
        findings.push_back(*truncated);
    if (auto few = TooFewRecords(end, endLine))
        findings.push_back(*few);
    if (end.LineAfterRecords)
        findings.push_back(
            {*end.LineAfterRecords,
             "this and any later lines come after the fifteenth record; the quiz ignores them"});
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding& a, const Finding& b) { return a.Line < b.Line; });
    return findings;
}

} // namespace flesscheck
