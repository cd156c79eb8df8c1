#include "analysis/analysis.h"
#include "analysis/internal.h"

#include "workfiles/fields.h"
#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"
#include "workfiles/parallel.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace corvane::analysis {
namespace wf = workfiles;

namespace {

int sign(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// One evaluation of a member at x, as a single-point FindMxSx gives it: the two contributions
// and the combined M and S texts.
struct Evaluation {
    double x = 0;
    detail::Sums u, p;
    std::string Mtext, Stext;
    double M = 0, S = 0;
};

class Evaluator {
public:
    Evaluator(const HardyCrossResult& t, const detail::Loads& loads) : t_(t), loads_(loads) {}

    void member(int i) {
        i_ = i;
        c_ = detail::memberContext(t_, i);
    }
    const detail::MemberContext& context() const { return c_; }

    Evaluation at(double x) {
        Evaluation e;
        e.x = x;
        detail::contributionsAt(loads_, i_, c_, x, e.u, e.p);
        e.Mtext = detail::combinedText(e.u.M, e.p.M);
        e.Stext = detail::combinedText(e.u.S, e.p.S);
        e.M = detail::readNumber(e.Mtext);
        e.S = detail::readNumber(e.Stext);
        last = e;
        evaluated = true;
        return e;
    }

    Evaluation last;
    bool evaluated = false;

private:
    const HardyCrossResult& t_;
    const detail::Loads& loads_;
    int i_ = 0;
    detail::MemberContext c_;
};

// Reads the stage-1 station file line by line from a place in it; past its end every line is
// empty.
class Lines {
public:
    explicit Lines(std::string_view text, std::size_t pos = 0) : text_(text), pos_(pos) {}
    std::string_view next() {
        const std::size_t n = text_.size();
        std::size_t start = pos_;
        while (pos_ < n && text_[pos_] != '\r' && text_[pos_] != '\n')
            ++pos_;
        std::string_view line(text_.data() + start, pos_ - start);
        if (pos_ < n && text_[pos_] == '\r')
            ++pos_;
        if (pos_ < n && text_[pos_] == '\n')
            ++pos_;
        return line;
    }
    std::size_t position() const { return pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Where each block of `linesPerBlock` lines starts, for `blocks` blocks and the end: the place
// Lines reaches after reading that many lines.
std::vector<std::size_t> blockStarts(std::string_view text, long long linesPerBlock, int blocks) {
    std::vector<std::size_t> starts(static_cast<std::size_t>(blocks) + 1, text.size());
    // A line ends at each LF, found fast, unless a CR stands alone somewhere (the run writes
    // CR LF only): then the line reader decides.
    bool crlfOnly = true;
    for (const char *p = text.data(), *e = p + text.size();
         (p = static_cast<const char*>(std::memchr(p, '\r', e - p))); ++p)
        if (p + 1 == e || p[1] != '\n') {
            crlfOnly = false;
            break;
        }
    if (crlfOnly) {
        const char* p = text.data();
        const char* const e = p + text.size();
        long long line = 0;
        int b = 0;
        starts[0] = 0;
        while (b < blocks && p < e) {
            const char* nl = static_cast<const char*>(std::memchr(p, '\n', e - p));
            p = nl ? nl + 1 : e;
            if (++line % linesPerBlock == 0)
                starts[++b] = static_cast<std::size_t>(p - text.data());
        }
        return starts;
    }
    Lines lines(text);
    starts[0] = 0;
    for (int b = 1; b <= blocks; ++b) {
        for (long long k = 0; k < linesPerBlock; ++k)
            lines.next();
        starts[b] = lines.position();
    }
    return starts;
}

struct Station {
    double x = 0, M = 0, S = 0;
};

// Fields of a station line, one bit each: x, M, S.
constexpr unsigned FieldX = 1, FieldS = 4, AllFields = 7;

// Only the fields in `wanted` are converted; the others read as 0.
Station station(std::string_view line, unsigned wanted = AllFields) {
    double v[3] = {0, 0, 0};
    for (int f = 0; f < 3 && !line.empty(); ++f) {
        std::size_t comma = line.find(',');
        if (wanted & (1u << f))
            v[f] = detail::readNumber(line.substr(0, comma));
        line = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    }
    return {v[0], v[1], v[2]};
}

int memberCount(const HardyCrossResult& t) {
    return t.JointCount > 0 ? t.JointCount - 1 : 0;
}

} // namespace

namespace {

// The search over spans first..last, their stage-1 lines read from `stage1`: the spans'
// MaxMomentRecords appended to `out`, the last evaluation kept in `ev`.
void searchSpans(int first, int last, int N, double tolerance, Evaluator& ev, Lines& stage1,
                 std::string& out, const Progress& progress, int M) {
    for (int i = first; i <= last; ++i) {
        ev.member(i);
        const double L = ev.context().L;
        Evaluation c = ev.at(0);
        stage1.next(); // the span's header
        double xL = 0, SL = 0;
        int bracketSign = 0;
        for (int k = 0; k <= N; ++k) {
            const Station st = station(stage1.next(), FieldX | FieldS);
            bool changed = false;
            if (k == 0) {
                xL = st.x;
                SL = st.S;
                bracketSign = sign(st.S);
            }
            if (sign(st.S) == bracketSign) {
                xL = st.x;
                SL = st.S;
            } else {
                changed = true;
                double xR = st.x;
                int evaluations = 0;
                while (xR - xL > tolerance && c.S != 0) {
                    const double xm = (xL + xR) / 2;
                    // The bracket no longer shrinks (a tolerance finer than the numbers).
                    if (xm <= xL || xm >= xR)
                        break;
                    c = ev.at(xm);
                    ++evaluations;
                    if (sign(c.S) == sign(SL)) {
                        xL = xm;
                        SL = c.S;
                    } else {
                        xR = xm;
                    }
                }
                if (evaluations == 0)
                    c = ev.at(xL); // stations closer than the tolerance: the left station's values
                else if (c.S == 0)
                    xL = c.x; // the zero was hit: that is the point
            }
            if (!changed && k == N) {
                // The shear kept its sign to the support: the larger end moment, a tie to L.
                Evaluation e = ev.at(L);
                if (std::fabs(e.M) >= std::fabs(c.M)) {
                    xL = L;
                    c = e;
                } else {
                    xL = 0;
                }
            }
            if (progress)
                progress(50.0 + 50.0 * i / M);
            if (c.S == 0 || k == N || changed) {
                for (++k; k <= N; ++k)
                    stage1.next();
                break;
            }
        }
        out += "Span #";
        detail::appendListForm(out, i);
        out += wf::CRLF;
        detail::appendListForm(out, xL);
        out += ',';
        out += c.Mtext;
        out += ',';
        out += c.Stext;
        out += wf::CRLF;
    }
}

} // namespace

std::optional<std::string> searchMaxima(const std::filesystem::path& folder, int sections,
                                        double tolerance, const HardyCrossResult& table,
                                        const Progress& progress) {
    const int M = memberCount(table), N = sections;
    const detail::Loads loads = detail::readLoads(folder, M);
    const std::string text = detail::readFile(folder / wf::names::BM);
    const int threads = wf::threadCount();
    std::string out;
    Evaluator last(table, loads);

    if (wf::chunkCount(M, threads) == 1) {
        // One thread: the bar moves after every station, as the search walks them.
        Lines stage1(text);
        searchSpans(1, M, N, tolerance, last, stage1, out, progress, M);
    } else {
        const std::vector<std::size_t> starts = blockStarts(text, N + 2LL, M);
        struct Chunk {
            std::string out;
            Evaluation last;
            bool evaluated = false;
        };
        auto make = [&](int first, int lastSpan, Chunk& c) {
            Evaluator ev(table, loads);
            Lines stage1(text, starts[first - 1]);
            searchSpans(first, lastSpan, N, tolerance, ev, stage1, c.out, {}, M);
            c.last = ev.last;
            c.evaluated = ev.evaluated;
        };
        auto take = [&](Chunk& c) {
            out += c.out;
            if (c.evaluated) {
                last.last = c.last;
                last.evaluated = true;
            }
        };
        auto tick = [&](int spans) {
            if (progress)
                progress(50.0 + 50.0 * spans / M);
        };
        wf::inSpanOrder<Chunk>(M, make, take, tick);
        if (progress && M > 0)
            progress(100);
    }

    if (auto problem = detail::writeWhole(folder / wf::names::BMMax, out))
        return problem;

    if (last.evaluated) {
        std::string u, p;
        detail::appendEvaluationLine(u, last.last.x, last.last.u.M, last.last.u.S);
        detail::appendEvaluationLine(p, last.last.x, last.last.p.M, last.last.p.S);
        if (auto problem = detail::writeWhole(folder / wf::names::UDLBMMAX, u))
            return problem;
        return detail::writeWhole(folder / wf::names::PointBMMAX, p);
    }
    return std::nullopt;
}

std::optional<std::string> writeFinalStationFile(const std::filesystem::path& folder, int sections,
                                                 const HardyCrossResult& table) {
    const int M = memberCount(table), N = sections;
    const std::string text = detail::readFile(folder / wf::names::BM);
    struct Maximum {
        double x = 0, M = 0, S = 0;
    };
    std::vector<Maximum> maxima(static_cast<std::size_t>(M) + 1);
    {
        wf::FieldReader r = wf::FieldReader::fromFile(folder / wf::names::BMMax);
        for (int i = 1; i <= M; ++i) {
            r.field();
            maxima[i].x = wf::val(r.field());
            maxima[i].M = wf::val(r.field());
            maxima[i].S = wf::val(r.field());
        }
    }
    // BM.tmp is written and then copied over BM.txt: both get the same bytes, written at once.
    detail::BackgroundFile tmp(folder / wf::names::BMTmp);
    detail::BackgroundFile bm(folder / wf::names::BM);
    auto block = [&](int i, Lines& stage1, std::string& s) {
        s += stage1.next();
        s += wf::CRLF;
        const Maximum& m = maxima[i];
        bool written = false;
        for (int k = 0; k <= N; ++k) {
            std::string_view line = stage1.next();
            // Before the last station at the latest, so that every block keeps N + 2 lines.
            if (!written && (m.x <= station(line, FieldX).x || k == N)) {
                detail::appendFormatE(s, m.x);
                s += ',';
                detail::appendFormatE(s, m.M);
                s += ',';
                detail::appendFormatE(s, m.S);
                s += wf::CRLF;
                written = true;
            }
            for (int f = 0; f < 3; ++f) {
                std::size_t comma = line.find(',');
                if (f)
                    s += ',';
                detail::appendPattern(s, line.substr(0, comma));
                line =
                    comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
            }
            s += wf::CRLF;
        }
    };
    const int chunks = wf::chunkCount(M, wf::threadCount());
    const std::vector<std::size_t> starts =
        chunks == 1 ? std::vector<std::size_t>{} : blockStarts(text, N + 2LL, M);
    auto make = [&](int first, int last, std::string& s) {
        // About as long as the stage-1 lines it is made from, with the maximum lines.
        if (chunks > 1)
            s.reserve(starts[last] - starts[first - 1] + 64u * (last - first + 1));
        Lines stage1(text, chunks == 1 ? 0 : starts[first - 1]);
        for (int i = first; i <= last; ++i)
            block(i, stage1, s);
    };
    auto take = [&](std::string& s) {
        auto text = std::make_shared<const std::string>(std::move(s));
        tmp.write(text);
        bm.write(std::move(text));
    };
    wf::inSpanOrder<std::string>(M, make, take);
    auto problem = tmp.finish();
    if (auto p = bm.finish(); !problem)
        problem = p;
    return problem;
}

} // namespace corvane::analysis
