/*
 * Takes a beam from its input files to the results table: the inputs are read into a DesignInputs,
 * each section is designed in memory, and the joined lines are written to DResult.txt, which
 * readResultTable later splits back into fields. On the way, designLines sorts the dimension
 * records by member in a Lookup, and designMembers pairs each section with its station and its
 * first record before calling designSection. A section that cannot be designed still gives a line,
 * with the manual note. Threads share only the inputs, settings and Lookup, which they read, and
 * each chunk of members fills its own Lines.
 */
#include "design/design.h"

#include "design/beamdim.h"
#include "workfiles/fastnumbers.h"
#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"
#include "workfiles/parallel.h"
#include "workfiles/stationfile.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace corvane::design {
namespace wf = workfiles;

namespace {

// NaN fails v > 0, and infinity fails the second test.
bool positiveFinite(double v) {
    return v > 0 && std::isfinite(v);
}

// Repeats the limits of DesignShear for sections given up before that step runs, so the two must
// change together. With V = 300 kN, b = 300 and d = 500, v is 300000 / 150000 = 2 N/mm²; for fcu =
// 25 the limit is 0.87 x 5 = 4.35, while for fcu = 40 the root gives 5.50 and the 5 N/mm² cap
// governs. b and d must already be known to be above zero.
bool shearStressExceeds(const Section& sec) {
    const double v = sec.Vabs * 1e3 / (sec.b * sec.d);
    return v > 0.87 * std::sqrt(sec.fcu) || v > 5;
}

// Keeps the member number and the station's x; every other written value is cleared.
bool manual(Section& sec, bool shearFailed) {
    // Built apart from sec because the kept values are read from it. The argument is handed back
    // so that designSection can end with this call.
    Section cleared;
    cleared.m = sec.m;
    cleared.s = sec.s;
    cleared.x = sec.x;
    cleared.Note = shearFailed ? std::string("Shear Failed! ") + ManualNote : ManualNote;
    sec = cleared;
    return shearFailed;
}

// Covers the numbers appendResult writes, apart from the member number; a number added to the line
// belongs here too.
bool writtenValuesFinite(const Section& sec) {
    for (double v : {sec.x, sec.AsBot, sec.AsTop, sec.AsProvBot, sec.AsProvTop, sec.AsMax,
                     sec.AsvReq, sec.AsvProv, sec.RatioActual, sec.RatioAllowed})
        if (!std::isfinite(v))
            return false;
    return true;
}

// A record's member or section number, when it converts to a whole number the run can ask for.
bool wholeNumber(std::string_view text, long long& n) {
    // Written as a negated range so that NaN is refused as well. The upper bound is 2^31, so an
    // accepted number fits an int: "3" gives 3, while "0" and "2.5" are refused and leave n
    // untouched.
    const double v = wf::fast::readNumber(text);
    if (!(v >= 1 && v < 2147483648.0) || v != std::floor(v))
        return false;
    n = static_cast<long long>(v);
    return true;
}

// The reading of BM.txt on another thread, waited for before the inputs are handed on (or
// left, should reading the others fail).
class StationRead {
public:
    // Notifies while the lock is still held, so the waiting thread cannot leave wait() and destroy
    // cv_ during the call.
    void finished() {
        std::lock_guard<std::mutex> lock(m_);
        done_ = true;
        cv_.notify_all();
    }
    // The predicate makes this return at once when the reading has already finished, so calling it
    // again from the destructor does no harm.
    void wait() {
        std::unique_lock<std::mutex> lock(m_);
        cv_.wait(lock, [this] { return done_; });
    }
    ~StationRead() { wait(); }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
};

} // namespace

bool usableSection(const Section& sec) {
    for (double v : {sec.b, sec.d, sec.fcu, sec.fy, sec.fyv})
        if (!positiveFinite(v))
            return false;
    return true;
}

// The order of steps matters: the minima must be in the areas before bars are chosen, and
// DesignShear takes its steel percentage from AsProvBot, which the bars set. The fyv cap comes
// first because the link formulas divide by fyv.
bool designSection(Section& sec, const Settings& settings, EndCondition end) {
    // The window caps what is typed; a record from a project file may hold more, and more links
    // than 460 N/mm² allows would be counted on.
    sec.fyv = std::min(sec.fyv, MaxLinkStrength);
    if (!usableSection(sec))
        return manual(sec, false);
    // DesignShear has not run yet, so the shear verdict is worked out separately; b, d and fcu
    // have passed usableSection by now.
    if (!DesignMoment(sec, settings.cover))
        return manual(sec, shearStressExceeds(sec));
    MinReinforcement(sec);
    MaxReinforcement(sec);
    applyMinima(sec);
    if (!ProvideReinforcement(sec, settings))
        return manual(sec, shearStressExceeds(sec));
    const bool failed = !DesignShear(sec);
    // A shear failure does not end the design: the bars stay, AsvReq and the links remain empty,
    // and the deflection check still adds its verdict to the note.
    if (failed) {
        sec.Note = "Shear Failed!";
    } else {
        sec.Note = "Shear OK";
        // The flexure results and a finite AsvReq are kept for the manual calculation. This return
        // comes before the deflection check and writtenValuesFinite, so the ratios stay 0 and an
        // infinite AsvReq is cleared here.
        if (!ProvideShearLinks(sec)) {
            sec.Note = ManualNote;
            sec.AsvProv = 0;
            sec.LinkText.clear();
            if (!std::isfinite(sec.AsvReq))
                sec.AsvReq = 0;
            return false;
        }
    }
    // Only the ratios are lost; the bars and links found so far stay in the line. The note is
    // replaced as a whole, so "Shear OK" disappears but a shear failure is stated again.
    if (!DesignDeflection(sec, end, settings.restrict)) {
        sec.RatioActual = sec.RatioAllowed = 0;
        sec.Note = failed ? std::string("Shear Failed! ") + ManualNote : ManualNote;
    }
    if (!writtenValuesFinite(sec))
        return manual(sec, failed);
    return failed;
}

namespace {
// A template because the line is either a LineBuffer or a std::string. It writes fourteen fields,
// the number readResultTable counts per row, so a field added or removed here must change there
// too. The section number is not written.
template <class Line> void appendResult(Line& line, const Section& sec) {
    using namespace wf::fast;
    appendCount(line, sec.m);
    line += ',';
    appendRounded(line, sec.x);
    for (double v : {sec.AsBot, sec.AsTop, sec.AsProvBot, sec.AsProvTop, sec.AsMax}) {
        line += ',';
        appendWhole(line, v);
    }
    line += ',';
    line += sec.BarText;
    line += ',';
    appendRounded(line, sec.AsvReq);
    line += ',';
    appendRounded(line, sec.AsvProv);
    line += ',';
    line += sec.LinkText;
    line += ',';
    appendWhole(line, sec.RatioActual);
    line += ',';
    appendWhole(line, sec.RatioAllowed);
    line += ',';
    line += sec.Note;
}
} // namespace

std::string DesignResult(const Section& sec) {
    std::string line;
    appendResult(line, sec);
    return line;
}

// The worker writes only in.blocks while this thread fills the other members, so they need no lock
// between them.
DesignInputs readDesignInputs(const std::filesystem::path& folder) {
    DesignInputs in;
    in.members = static_cast<int>(wf::readRecords(folder / wf::names::Member, 5).size());
    for (const wf::Record& j : wf::readRecords(folder / wf::names::Joint, 3))
        in.jointTypes.push_back(j[1]);
    // The station file takes as long as the other three: it is read on a kept thread meanwhile.
    StationRead stations;
    if (wf::threadCount() > 1) {
        wf::Workers::shared().start(1, [&] {
            in.blocks = wf::readStationFile(folder / wf::names::BM);
            stations.finished();
        });
    } else {
        in.blocks = wf::readStationFile(folder / wf::names::BM);
        stations.finished();
    }
    const std::string text = wf::readAll(folder / wf::names::BeamDim);
    std::vector<std::string_view> views;
    std::vector<wf::Record> quoted;
    // The views point into `text`, or into `quoted` when the plain split is refused, so both must
    // live until the numbers are converted. `quoted` is complete before any view of it is taken.
    if (!wf::fieldViews(text, 10, SIZE_MAX, views)) {
        quoted = wf::readRecords(text, 10);
        for (const wf::Record& r : quoted)
            views.insert(views.end(), r.begin(), r.end());
    }
    for (std::size_t i = 0; i + 10 <= views.size(); i += 10) {
        Dimensions d;
        long long m = 0, s = 0;
        // A record the run never asks for (member or section 0, a fraction) is kept out.
        if (!wholeNumber(views[i], m) || !wholeNumber(views[i + 1], s))
            continue;
        d.m = static_cast<int>(m);
        d.s = static_cast<int>(s);
        // In the order of the file's fields after member and section; a new order in the file must
        // be followed here.
        double* values[8] = {&d.b, &d.h, &d.d, &d.fcu, &d.fy, &d.E, &d.fyv, &d.L};
        for (int f = 0; f < 8; ++f)
            *values[f] = wf::fast::readNumber(views[i + 2 + f]);
        in.dimensions.push_back(d);
    }
    // Must stay before the return: a destructor's wait would come only after the result had been
    // moved from `in`.
    stations.wait();
    return in;
}

namespace {

// The records of each member, in file order: a member's thread finds each section's first
// record among them.
struct Lookup {
    const DesignInputs& in;
    long long sections;
    std::vector<std::uint32_t> start;    // member m's records: byMember[start[m - 1] .. start[m])
    std::vector<std::uint32_t> byMember; // indices into in.dimensions
    // A counting sort in two passes: count per member, add up to get the starts, then place the
    // indices in file order. For three members and records of members 2, 1, 2, start becomes 0, 1,
    // 3, 3 and byMember 1, 0, 2, so member 2 owns places 1 and 2. Both passes must use the same
    // condition, or the places would not match the counts. Record members and sections must be at
    // least 1, as readDesignInputs ensures.
    Lookup(const DesignInputs& inputs, long long sectionCount)
        : in(inputs), sections(sectionCount) {
        const int members = std::max(in.members, 0);
        start.assign(static_cast<std::size_t>(members) + 1, 0);
        for (const Dimensions& d : in.dimensions)
            if (d.m <= members && d.s <= sections)
                ++start[d.m];
        for (int m = 1; m <= members; ++m)
            start[m] += start[m - 1];
        byMember.resize(start[members]);
        std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < in.dimensions.size(); ++i) {
            const Dimensions& d = in.dimensions[i];
            if (d.m <= members && d.s <= sections)
                byMember[next[d.m - 1]++] = static_cast<std::uint32_t>(i);
        }
    }
};

struct Lines {
    std::string text;
    int lines = 0;
    bool shearFailed = false;
};

// The lines of members first..last, appended to out.text.
void designMembers(const Lookup& look, const Settings& settings, int firstMember, int lastMember,
                   Lines& out) {
    const Section cleared;
    Section sec;
    std::vector<std::pair<int, std::uint32_t>> records; // (section, index), by section then file
    const auto& joints = look.in.jointTypes;
    const auto& blocks = look.in.blocks;
    for (int m = firstMember; m <= lastMember; ++m) {
        // Member m lies between the joints at indices m - 1 and m; without the second one the end
        // condition is unknown, and the deflection check then asks for a manual calculation.
        const EndCondition end = static_cast<std::size_t>(m) < joints.size()
                                     ? endCondition(joints[m - 1], joints[m])
                                     : EndCondition::Unknown;
        const wf::SpanBlock* block =
            static_cast<std::size_t>(m) <= blocks.size() ? &blocks[m - 1] : nullptr;
        records.clear();
        for (std::uint32_t r = look.start[m - 1]; r < look.start[m]; ++r)
            records.emplace_back(look.in.dimensions[look.byMember[r]].s, look.byMember[r]);
        // Equal sections are ordered by their index, which is file order, so the first record in
        // the file comes first.
        std::sort(records.begin(), records.end());
        auto nextRecord = records.cbegin();
        for (long long s = 1; s <= look.sections; ++s) {
            // Cleared by copying, which keeps the texts' buffers from section to section.
            sec = cleared;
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
            const bool record = nextRecord != records.cend() && nextRecord->first == s;
            if (record) {
                const Dimensions& d = look.in.dimensions[nextRecord->second];
                // Steps over duplicates too: the first record counts, and nextRecord must stand at
                // a later section before the next turn or the records behind it would never match.
                while (nextRecord != records.cend() && nextRecord->first == s)
                    ++nextRecord;
                sec.b = d.b;
                sec.h = d.h;
                sec.d = d.d;
                sec.fcu = d.fcu;
                sec.fy = d.fy;
                sec.E = d.E;
                sec.fyv = d.fyv;
                sec.L = d.L;
            }
            // fabs keeps NaN and infinity, so testing Mabs and Vabs covers M and V.
            if (!record || !station || !std::isfinite(sec.Mabs) || !std::isfinite(sec.Vabs))
                manual(sec, false);
            else if (designSection(sec, settings, end))
                out.shearFailed = true;
            // The buffer is used only when the three texts fit its room; longer ones go straight
            // to out.text, with the same characters either way.
            if (sec.BarText.size() + sec.LinkText.size() + sec.Note.size() <=
                wf::fast::LineBuffer::TextRoom) {
                wf::fast::LineBuffer line;
                appendResult(line, sec);
                line += wf::CRLF;
                out.text += line.view();
            } else {
                appendResult(out.text, sec);
                out.text += wf::CRLF;
            }
            ++out.lines;
        }
    }
}

// About a hundred bytes a line; a sections setting beyond reason only grows as it goes.
std::size_t expectedBytes(long long members, long long sections) {
    // The estimate stops at 1048576 lines, about 105 MB; 10 members of 12 sections reserve 12000
    // bytes.
    return std::min<std::size_t>(std::size_t(std::max(members, 0LL)) *
                                     std::size_t(std::max(sections, 0LL)),
                                 1u << 20) *
           100;
}

// Sections a thread designs at the least: fewer are not worth handing over.
constexpr long long SectionsPerChunk = 4096;

} // namespace

RunOutcome designLines(const DesignInputs& in, int N, const Settings& settings, std::string& out,
                       int threads) {
    // Widened before adding 2, so an N near the largest int does not overflow.
    const Lookup look(in, static_cast<long long>(N) + 2);
    RunOutcome outcome;
    outcome.members = in.members;
    out.reserve(out.size() + expectedBytes(in.members, look.sections));

    // Members per chunk: with N = 10 there are 12 sections and 4096 / 12 gives 341 members. More
    // than 4096 sections would give 0, so the clamp keeps at least one member.
    const int perChunk = static_cast<int>(std::clamp<long long>(
        SectionsPerChunk / std::max(look.sections, 1LL), 1, SectionsPerChunk));
    if (threads <= 0)
        threads = wf::threadCount();
    if (wf::chunkCount(in.members, threads, perChunk) == 1) {
        // Moves the caller's text in and back out, so the lines are appended to what it held
        // without a copy.
        Lines all{std::move(out)};
        designMembers(look, settings, 1, in.members, all);
        out = std::move(all.text);
        outcome.lines = all.lines;
        outcome.shearFailed = all.shearFailed;
        return outcome;
    }
    auto make = [&](int first, int last, Lines& r) {
        r.text.reserve(expectedBytes(last - first + 1, look.sections));
        designMembers(look, settings, first, last, r);
    };
    // Appends to out and outcome without a lock, so it relies on being handed the chunks one at a
    // time and in member order.
    auto take = [&](Lines& r) {
        out += r.text;
        outcome.lines += r.lines;
        outcome.shearFailed = outcome.shearFailed || r.shearFailed;
    };
    wf::inSpanOrder<Lines>(in.members, make, take, {}, perChunk, threads);
    return outcome;
}

// With N = 10 each block needs 12 stations. The run does not ask this itself; sections without a
// station would just get the manual note.
bool stationsMatch(const DesignInputs& in, int N) {
    if (in.blocks.size() != static_cast<std::size_t>(std::max(in.members, 0)))
        return false;
    const std::size_t stations = static_cast<std::size_t>(std::max(N, 0)) + 2;
    for (const wf::SpanBlock& block : in.blocks)
        if (block.stations.size() != stations)
            return false;
    return true;
}

RunOutcome runDesign(const std::filesystem::path& folder, int N, const Settings& settings) {
    return runDesign(folder, readDesignInputs(folder), N, settings);
}

RunOutcome runDesign(const std::filesystem::path& folder, const DesignInputs& in, int N,
                     const Settings& settings) {
    std::string out;
    const RunOutcome outcome = designLines(in, N, settings, out);
    // Written only once all lines are in memory, so an exception from designLines leaves the
    // former DResult.txt as it was.
    wf::writeAll(folder / wf::names::DResult, out);
    return outcome;
}

ResultTable readResultTable(const std::filesystem::path& folder, int members, int N) {
    const long long wanted = static_cast<long long>(members) * (static_cast<long long>(N) + 2);
    ResultTable table;
    if (wanted <= 0)
        return table;
    // Held through a shared pointer so that the text stays at one address: the views remain valid
    // when the table is copied or moved.
    auto text = std::make_shared<std::string>(wf::readAll(folder / wf::names::DResult));
    table.text = text;
    if (wf::fieldViews(*text, 14, static_cast<std::size_t>(wanted), table.fields))
        return table;
    wf::FieldReader reader{*text};
    auto quoted = std::make_shared<std::deque<std::string>>();
    long long rows = 0;
    while (rows < wanted && !reader.atEnd()) {
        // Always pushes fourteen fields, even if the text ends within a row, so fields.size()
        // stays a multiple of fourteen. The views are taken after the loop, when the deque no
        // longer changes.
        for (int f = 0; f < 14; ++f)
            quoted->push_back(reader.field());
        ++rows;
    }
    table.fields.assign(quoted->begin(), quoted->end());
    table.quoted = std::move(quoted);
    return table;
}

std::vector<wf::Record> readResults(const std::filesystem::path& folder, int members, int N) {
    const ResultTable table = readResultTable(folder, members, N);
    std::vector<wf::Record> rows;
    rows.reserve(table.rows());
    // The texts are copied while `table` still holds the file's text that the views point into.
    for (std::size_t i = 0; i + 14 <= table.fields.size(); i += 14)
        rows.emplace_back(table.fields.begin() + i, table.fields.begin() + i + 14);
    return rows;
}

} // namespace corvane::design
