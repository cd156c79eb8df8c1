#include "design/design.h"

#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"
#include "workfiles/stationfile.h"

#include <cmath>
#include <unordered_map>

namespace corvane::design {
namespace wf = workfiles;

namespace {

bool positiveFinite(double v) {
    return v > 0 && std::isfinite(v);
}

bool shearStressExceeds(const Section& sec) {
    const double v = sec.Vabs * 1e3 / (sec.b * sec.d);
    return v > 0.87 * std::sqrt(sec.fcu) || v > 5;
}

// Keeps the member number and the station's x; every other written value is cleared.
bool manual(Section& sec, bool shearFailed) {
    Section cleared;
    cleared.m = sec.m;
    cleared.s = sec.s;
    cleared.x = sec.x;
    cleared.Note = shearFailed ? std::string("Shear Failed! ") + ManualNote : ManualNote;
    sec = cleared;
    return shearFailed;
}

bool writtenValuesFinite(const Section& sec) {
    for (double v : {sec.x, sec.AsBot, sec.AsTop, sec.AsProvBot, sec.AsProvTop, sec.AsMax,
                     sec.AsvReq, sec.AsvProv, sec.RatioActual, sec.RatioAllowed})
        if (!std::isfinite(v))
            return false;
    return true;
}

std::string whole(double v) {
    return wf::blankSigned(std::floor(v));
}

long long key(long long m, long long s) {
    return (m << 32) | (s & 0xffffffffLL);
}

// A record's member or section number, when it converts to a whole number the run can ask for.
bool wholeNumber(const std::string& text, long long& n) {
    const double v = wf::val(text);
    if (!(v >= 1 && v < 2147483648.0) || v != std::floor(v))
        return false;
    n = static_cast<long long>(v);
    return true;
}

} // namespace

bool usableSection(const Section& sec) {
    for (double v : {sec.b, sec.d, sec.fcu, sec.fy, sec.fyv, sec.E, sec.L})
        if (!positiveFinite(v))
            return false;
    return true;
}

bool designSection(Section& sec, const Settings& settings, EndCondition end) {
    if (!usableSection(sec))
        return manual(sec, false);
    if (!DesignMoment(sec, settings.cover))
        return manual(sec, shearStressExceeds(sec));
    MinReinforcement(sec);
    MaxReinforcement(sec);
    applyMinima(sec);
    if (!ProvideReinforcement(sec, settings))
        return manual(sec, shearStressExceeds(sec));
    const bool failed = !DesignShear(sec);
    if (failed) {
        sec.Note = "Shear Failed!";
    } else {
        sec.Note = "Shear OK";
        if (!ProvideShearLinks(sec)) {
            sec.Note = ManualNote;
            sec.AsvProv = 0;
            sec.LinkText.clear();
            if (!std::isfinite(sec.AsvReq))
                sec.AsvReq = 0;
            return false;
        }
    }
    if (!DesignDeflection(sec, end, settings.restrict)) {
        sec.RatioActual = sec.RatioAllowed = 0;
        sec.Note = failed ? std::string("Shear Failed! ") + ManualNote : ManualNote;
    }
    if (!writtenValuesFinite(sec))
        return manual(sec, failed);
    return failed;
}

std::string DesignResult(const Section& sec) {
    std::string line = wf::blankSigned(sec.m);
    for (const std::string& f :
         {wf::rounded(sec.x), whole(sec.AsBot), whole(sec.AsTop), whole(sec.AsProvBot),
          whole(sec.AsProvTop), whole(sec.AsMax), sec.BarText, wf::rounded(sec.AsvReq),
          wf::rounded(sec.AsvProv), sec.LinkText, whole(sec.RatioActual), whole(sec.RatioAllowed),
          sec.Note}) {
        line += ',';
        line += f;
    }
    return line;
}

RunOutcome runDesign(const std::filesystem::path& folder, int N, const Settings& settings) {
    const auto members = static_cast<int>(wf::readRecords(folder / wf::names::Member, 5).size());
    const auto dims = wf::readRecords(folder / wf::names::BeamDim, 10);
    const auto joints = wf::readRecords(folder / wf::names::Joint, 3);
    const auto blocks = wf::readStationFile(folder / wf::names::BM);
    const long long sections = static_cast<long long>(N) + 2;

    // The first record of each member section.
    std::unordered_map<long long, std::size_t> first;
    first.reserve(dims.size());
    for (std::size_t i = 0; i < dims.size(); ++i) {
        long long m = 0, s = 0;
        if (wholeNumber(dims[i][0], m) && wholeNumber(dims[i][1], s) && m <= members &&
            s <= sections)
            first.try_emplace(key(m, s), i);
    }

    RunOutcome outcome;
    std::string out;
    for (int m = 1; m <= members; ++m) {
        const EndCondition end = static_cast<std::size_t>(m) < joints.size()
                                     ? endCondition(joints[m - 1][1], joints[m][1])
                                     : EndCondition::Unknown;
        const wf::SpanBlock* block =
            static_cast<std::size_t>(m) <= blocks.size() ? &blocks[m - 1] : nullptr;
        for (long long s = 1; s <= sections; ++s) {
            Section sec;
            sec.m = m;
            sec.s = static_cast<int>(s);
            const bool station = block && static_cast<std::size_t>(s) <= block->stations.size();
            if (station) {
                const wf::Station& st = block->stations[s - 1];
                sec.x = std::isfinite(st.x) ? st.x : 0;
                sec.M = st.M;
                sec.V = st.S;
                sec.Mabs = std::fabs(sec.M);
                sec.Vabs = std::fabs(sec.V);
            }
            const auto record = first.find(key(m, s));
            if (record != first.end()) {
                const wf::Record& r = dims[record->second];
                sec.b = wf::val(r[2]);
                sec.h = wf::val(r[3]);
                sec.d = wf::val(r[4]);
                sec.fcu = wf::val(r[5]);
                sec.fy = wf::val(r[6]);
                sec.E = wf::val(r[7]);
                sec.fyv = wf::val(r[8]);
                sec.L = wf::val(r[9]);
            }
            if (record == first.end() || !station || !std::isfinite(sec.Mabs) ||
                !std::isfinite(sec.Vabs) || !std::isfinite(sec.x))
                manual(sec, false);
            else if (designSection(sec, settings, end))
                outcome.shearFailed = true;
            out += DesignResult(sec);
            out += wf::CRLF;
            ++outcome.lines;
        }
    }
    wf::writeAll(folder / wf::names::DResult, out);
    return outcome;
}

std::vector<wf::Record> readResults(const std::filesystem::path& folder, int members, int N) {
    const long long wanted = static_cast<long long>(members) * (static_cast<long long>(N) + 2);
    wf::FieldReader reader = wf::FieldReader::fromFile(folder / wf::names::DResult);
    std::vector<wf::Record> rows;
    while (static_cast<long long>(rows.size()) < wanted && !reader.atEnd()) {
        wf::Record r;
        r.reserve(14);
        for (int f = 0; f < 14; ++f)
            r.push_back(reader.field());
        rows.push_back(std::move(r));
    }
    return rows;
}

} // namespace corvane::design
