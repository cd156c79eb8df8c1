#include "analysis/analysis.h"
#include "analysis/internal.h"

#include "workfiles/fields.h"
#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"

#include <cmath>
#include <utility>

namespace corvane::analysis {
namespace wf = workfiles;

namespace detail {

int memberIndex(double value, int members) {
    if (!(value >= 1 && value <= members) || value != std::floor(value))
        return 0;
    return static_cast<int>(value);
}

Loads readLoads(const std::filesystem::path& folder, int members) {
    Loads loads;
    loads.udlOf.resize(members + 1);
    loads.pointOf.resize(members + 1);
    wf::FieldReader u = wf::FieldReader::fromFile(folder / wf::names::UDL);
    double previous = 0;
    int counter = 0;
    bool first = true;
    while (!u.atEnd()) {
        DistributedLoad d;
        d.member = wf::val(u.field());
        d.a = wf::val(u.field());
        d.b = wf::val(u.field());
        d.w1 = wf::val(u.field());
        d.w2 = wf::val(u.field());
        u.field();
        counter = (!first && d.member == previous) ? counter + 1 : 1;
        d.counter = counter;
        previous = d.member;
        first = false;
        if (int i = memberIndex(d.member, members))
            loads.udlOf[i].push_back(static_cast<int>(loads.udl.size()));
        loads.udl.push_back(d);
    }
    wf::FieldReader p = wf::FieldReader::fromFile(folder / wf::names::Point);
    while (!p.atEnd()) {
        PointLoad q;
        q.member = wf::val(p.field());
        q.a = wf::val(p.field());
        q.P = wf::val(p.field());
        p.field();
        if (int i = memberIndex(q.member, members))
            loads.pointOf[i].push_back(static_cast<int>(loads.point.size()));
        loads.point.push_back(q);
    }
    return loads;
}

} // namespace detail

namespace {

using detail::readRecords;
using detail::Record;

// A record line as workfiles::recordLine makes it (fields joined by ",", the last one quoted),
// appended in place; `first` stands for the first field when given.
void appendRecordLine(std::string& out, const Record& r, const std::string* first = nullptr) {
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (i)
            out += ',';
        const std::string& f = i == 0 && first ? *first : r[i];
        if (i + 1 == r.size()) {
            out += '"';
            out += f;
            out += '"';
        } else {
            out += f;
        }
    }
    out += wf::CRLF;
}

std::string recordText(const std::vector<Record>& records) {
    std::string out;
    for (const Record& r : records)
        appendRecordLine(out, r);
    return out;
}

// The filter pass writes the kept records as read and the grouping reads them back: the text
// goes through both, so a record reads in the grouping exactly as it would from the file.
std::string normalForm(const std::string& original, int fields, int members,
                       bool (*isZero)(const Record&), const char* defaultTail) {
    std::vector<Record> kept;
    for (Record& r : readRecords(original, fields))
        if (!isZero(r))
            kept.push_back(std::move(r));
    std::vector<Record> filtered = readRecords(recordText(kept), fields);

    std::vector<std::vector<const Record*>> of(members + 1);
    for (const Record& r : filtered)
        if (int m = detail::memberIndex(wf::val(r[0]), members))
            of[m].push_back(&r);
    std::string out;
    for (int m = 1; m <= members; ++m) {
        std::string number = wf::blankSigned(m);
        if (of[m].empty()) {
            out += number;
            out += defaultTail;
            out += wf::CRLF;
            continue;
        }
        for (const Record* r : of[m])
            appendRecordLine(out, *r, &number);
    }
    return out;
}

bool pointIsZero(const Record& r) {
    return wf::val(r[2]) == 0;
}
bool distributedIsZero(const Record& r) {
    return wf::val(r[3]) == 0 && wf::val(r[4]) == 0;
}

} // namespace

int rewriteLoadFiles(const std::filesystem::path& folder, std::optional<std::string>* failure) {
    const auto point = folder / wf::names::Point, udl = folder / wf::names::UDL;
    const auto pointTmp = folder / wf::names::PointTmp, udlTmp = folder / wf::names::UDLTmp;

    const int members =
        static_cast<int>(readRecords(wf::readAll(folder / wf::names::Member), 5).size());

    std::string pointText =
        normalForm(wf::readAll(point), 4, members, pointIsZero, ",1,0,Zero Load");
    std::string udlText =
        normalForm(wf::readAll(udl), 6, members, distributedIsZero, ",0,1,0,0,Zero Load");

    // The scratch copies first, then the load files through a file beside them renamed into
    // place (as copying the scratch copy over them would), so a full disk never leaves a load
    // file cut short.
    std::optional<std::string> problem = detail::writeWhole(pointTmp, pointText);
    if (!problem)
        problem = detail::writeWhole(udlTmp, udlText);
    for (const auto& [path, text] : {std::pair{point, &pointText}, std::pair{udl, &udlText}}) {
        std::string reason;
        if (!problem && !wf::writeReplacing(path, *text, &reason))
            problem = writeFailureMessage(path.filename().string(), reason);
    }
    if (failure)
        *failure = problem;
    return members;
}

} // namespace corvane::analysis
