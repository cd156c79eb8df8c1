/*
 * Works out bending moment and shear along the beam from the loads and end moments, by statics on
 * one member at a time. Distributed and point loads are summed apart, because each kind has its
 * own file. findMxSx either evaluates one point of one member or, in mode "N", has evaluateSpans
 * turn blocks of spans into text for three output files. The combined values are sums of the two
 * parts after their conversion to file precision, not of the raw results.
 */
#include "analysis/analysis.h"
#include "analysis/internal.h"

#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"
#include "workfiles/parallel.h"

#include <bit>
#include <cstdint>

namespace corvane::analysis {
namespace wf = workfiles;

namespace detail {

// An index outside a table reads as 0 instead of running past its end. Member 3 takes end moments
// 5 and 6, and joints 3 and 4.
MemberContext memberContext(const HardyCrossResult& t, int i) {
    MemberContext c;
    auto at = [](const auto& v, int k) {
        return k >= 0 && k < static_cast<int>(v.size()) ? v[k] : 0;
    };
    c.L = at(t.MemberLength, i);
    c.EL = at(t.EndMoment, 2 * i - 1);
    c.ER = at(t.EndMoment, 2 * i);
    // Free at the left and held at the right: the overhang has no left reaction.
    c.noLeftReaction = at(t.JointType, i) == CodeCantilever && at(t.JointType, i + 1) == CodeFixed;
    return c;
}

void addDistributed(const DistributedLoad& d, const MemberContext& c, double x, Sums& s) {
    const double L = c.L, a = d.a, b = d.b, w1 = d.w1, w2 = d.w2;
    // The end moments go in with the record whose counter is 1. A member's loads are summed, so
    // taking them with each record would add them once per load; addPoint leaves them out
    // altogether.
    const double EL = d.counter == 1 ? c.EL : 0, ER = d.counter == 1 ? c.ER : 0;
    double RA;
    // RA comes from moments about the right end. The load is split into a rectangle of the smaller
    // intensity and a triangle of the difference, whose centroid lies 2b/3 from the load's start
    // when it rises and b/3 when it falls. For w1 = w2 = 5 over the whole of L = 6, with EL = -15
    // and ER = 15, RA = 5 * 6 * 3 / 6 = 15.
    if (w1 <= w2)
        RA =
            (-(EL + ER) + w1 * b * (L - a - b / 2) + 0.5 * (w2 - w1) * b * (L - a - 2 * b / 3)) / L;
    else
        RA = (-(EL + ER) + w2 * b * (L - a - b / 2) + 0.5 * (w1 - w2) * b * (L - a - b / 3)) / L;
    if (c.noLeftReaction)
        RA = 0;
    double M, S;
    // The cases are ahead of, under and past the load. The division by b is reached only when a <
    // x <= a + b, so a record of zero width never gets there. For the uniform load of 5 above, M
    // at x = 3 is -15 + 45 - 22.5 = 7.5.
    if (x <= a) {
        M = EL + RA * x;
        S = -RA;
    } else if (x <= a + b) {
        const double wx = w1 <= w2 ? w1 + (w2 - w1) * (x - a) / b : w1 - (w1 - w2) * (x - a) / b;
        M = EL + RA * x - (2 * w1 + wx) * (x - a) * (x - a) / 6;
        // Shear is the load to the left of x less the reaction, so it starts at -RA; for the same
        // uniform load it is 15 - 15 = 0 at x = 3.
        S = (w1 + wx) * (x - a) / 2 - RA;
    } else {
        if (w1 <= w2)
            M = EL + RA * x - w1 * b * (x - a - b / 2) - 0.5 * (w2 - w1) * b * (x - a - 2 * b / 3);
        else
            M = EL + RA * x - w2 * b * (x - a - b / 2) - 0.5 * (w1 - w2) * b * (x - a - b / 3);
        S = (w1 + w2) * b / 2 - RA;
    }
    s.M += M;
    s.S += S;
}

void addPoint(const PointLoad& p, const MemberContext& c, double x, Sums& s) {
    const double L = c.L, a = p.a, P = p.P;
    double RA = P * (L - a) / L;
    if (c.noLeftReaction)
        RA = 0;
    // At x = a the shear is still the value left of the load: P = 10 at a = 3 of L = 6 gives S =
    // -5 there and +5 just past it, with M = 15.
    if (x <= a) {
        s.M += RA * x;
        s.S += -RA;
    } else {
        s.M += RA * x - P * (x - a);
        s.S += P - RA;
    }
}

void contributionsAt(const Loads& loads, int i, const MemberContext& c, double x, Sums& udl,
                     Sums& point) {
    // Adds to the sums it is given without clearing them, so each point evaluated needs fresh
    // ones.
    for (int r : loads.udlOf[i])
        addDistributed(loads.udl[r], c, x, udl);
    for (int r : loads.pointOf[i])
        addPoint(loads.point[r], c, x, point);
}

std::string combinedText(double udl, double point) {
    return formatE(through15(udl) + through15(point));
}

void appendEvaluationLine(std::string& out, double x, double M, double S) {
    appendListForm(out, x);
    out += ',';
    appendListForm(out, M);
    out += ',';
    appendListForm(out, S);
    out += wf::CRLF;
}

} // namespace detail

namespace {

// The stations of spans first..last: their lines of UDLBM.txt, PointBM.txt and the stage-1
// BM.txt, and the combined M and S of the last station.
void evaluateSpans(const detail::Loads& loads, const HardyCrossResult& t, int N, int first,
                   int last, std::string& udlText, std::string& pointText, std::string& bmText,
                   double& lastM, double& lastS) {
    std::vector<double> udlM(N + 1), udlS(N + 1), pointM(N + 1), pointS(N + 1);
    detail::FifteenMemo memo[4];
    auto line = [](std::string& out, const detail::Fifteen& x, const detail::Fifteen& m,
                   const detail::Fifteen& s) {
        out += x.view();
        out += " ,";
        out += m.view();
        out += " ,";
        out += s.view();
        out += ' ';
        out += wf::CRLF;
    };
    // Spans of one length share their abscissae: the texts are kept for a few lengths.
    struct Abscissae {
        std::uint64_t step = 0; // the bits of the step: equal doubles give equal texts
        std::vector<detail::Fifteen> x;
    };
    std::vector<Abscissae> abscissae;
    // Room for all 16 entries up front means emplace_back never reallocates, so references into
    // the list stay valid.
    abscissae.reserve(16);
    std::vector<detail::Fifteen> spare;
    auto abscissaeOf = [&](double step) -> const std::vector<detail::Fifteen>& {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(step);
        for (const Abscissae& a : abscissae)
            if (a.step == bits)
                return a.x;
        // Once 16 different steps are held, any further one is written into spare, so a reference
        // to it holds only until the next such call.
        std::vector<detail::Fifteen>& x =
            abscissae.size() < 16 ? abscissae.emplace_back().x : spare;
        if (&x != &spare)
            abscissae.back().step = bits;
        x.resize(N + 1);
        for (int k = 0; k <= N; ++k)
            x[k] = detail::fifteenText(k * step);
        return x;
    };
    // Every member's first station lies at x = 0 and no other does (L > 0, N >= 1), so the
    // headers' count is the member's number.
    int span = first;
    for (int i = first; i <= last; ++i) {
        const detail::MemberContext c = detail::memberContext(t, i);
        const double step = c.L / N;
        const std::vector<detail::Fifteen>& xs = abscissaeOf(step);
        for (int k = 0; k <= N; ++k) {
            // Multiplied out instead of accumulated, to match the abscissa texts made from the
            // same k * step. L = 6 and N = 4 give 0, 1.5, 3, 4.5 and 6.
            const double x = k * step;
            detail::Sums u, p;
            detail::contributionsAt(loads, i, c, x, u, p);
            udlM[k] = u.M;
            udlS[k] = u.S;
            pointM[k] = p.M;
            pointS[k] = p.S;
        }
        for (int k = 0; k <= N; ++k) {
            // Each value as the evaluation files hold it; the combination reads them back.
            const detail::Fifteen& x = xs[k];
            const detail::Fifteen& uM = memo[0](udlM[k]);
            const detail::Fifteen& uS = memo[1](udlS[k]);
            const detail::Fifteen& pM = memo[2](pointM[k]);
            const detail::Fifteen& pS = memo[3](pointS[k]);
            line(udlText, x, uM, uS);
            line(pointText, x, pM, pS);
            std::string& s = bmText;
            if (x.value == 0) {
                s += "Span";
                detail::appendListForm(s, span);
                s += wf::CRLF;
                ++span;
            }
            lastM = uM.value + pM.value;
            lastS = uS.value + pS.value;
            s += x.view();
            s += ',';
            detail::appendRounded(s, lastM);
            s += ',';
            detail::appendRounded(s, lastS);
            s += wf::CRLF;
        }
    }
}

} // namespace

std::optional<std::string>
findMxSx(const std::filesystem::path& folder, int sections, int SpanNumber, double PointX,
         std::string& MomentAtPoint, std::string& ShearAtPoint, std::string_view EvaluationMode,
         std::vector<double>& StationMoment, std::vector<double>& StationShear,
         const std::vector<double>& MemberLength, const std::vector<double>& EndMoment,
         const std::vector<int>& JointType, int JointCount) {
    HardyCrossResult t;
    t.JointCount = JointCount;
    t.JointType = JointType;
    t.MemberLength = MemberLength;
    t.EndMoment = EndMoment;
    const int members = JointCount > 0 ? JointCount - 1 : 0;
    const detail::Loads loads = detail::readLoads(folder, members);

    if (EvaluationMode != "N") {
        // One point of one member.
        detail::Sums u, p;
        // The loads are looked up by SpanNumber only after this test; a number that is no member
        // adds nothing to the sums.
        if (detail::memberIndex(SpanNumber, members)) {
            detail::contributionsAt(loads, SpanNumber, detail::memberContext(t, SpanNumber), PointX,
                                    u, p);
        }
        std::string uLine, pLine;
        detail::appendEvaluationLine(uLine, PointX, u.M, u.S);
        detail::appendEvaluationLine(pLine, PointX, p.M, p.S);
        MomentAtPoint = detail::combinedText(u.M, p.M);
        ShearAtPoint = detail::combinedText(u.S, p.S);
        // A failure here returns before the point-load file is written; the two result texts are
        // already set by then.
        if (auto problem = detail::writeWhole(folder / wf::names::UDLBMMAX, uLine))
            return problem;
        return detail::writeWhole(folder / wf::names::PointBMMAX, pLine);
    }

    const int N = sections;
    StationMoment.assign(N + 1, 0.0);
    StationShear.assign(N + 1, 0.0);
    detail::BackgroundFile udlOut(folder / wf::names::UDLBM);
    detail::BackgroundFile pointOut(folder / wf::names::PointBM);
    detail::BackgroundFile bmOut(folder / wf::names::BM);
    double lastM = 0, lastS = 0;
    struct Chunk {
        std::string udl, point, bm;
        double lastM = 0, lastS = 0;
    };
    // Blocks may be made on several threads at once: each call writes only to its own Chunk and
    // just reads the shared loads and tables.
    auto make = [&](int first, int last, Chunk& out) {
        // Room for lines of the usual length, so that the texts seldom move while they grow.
        const std::size_t stations = static_cast<std::size_t>(last - first + 1) * (N + 1);
        out.udl.reserve(stations * 64);
        out.point.reserve(stations * 64);
        out.bm.reserve(stations * 40);
        evaluateSpans(loads, t, N, first, last, out.udl, out.point, out.bm, out.lastM, out.lastS);
    };
    // Each call replaces lastM and lastS, so blocks must arrive in span order for the right end of
    // the last member to be what remains.
    auto take = [&](Chunk& c) {
        udlOut.write(std::move(c.udl));
        pointOut.write(std::move(c.point));
        bmOut.write(std::move(c.bm));
        lastM = c.lastM;
        lastS = c.lastS;
    };
    wf::inSpanOrder<Chunk>(members, make, take);
    if (members > 0) {
        MomentAtPoint = detail::formatE(lastM);
        ShearAtPoint = detail::formatE(lastS);
    }
    // All three files are finished even when one has failed, and the first failure in this order
    // is the one returned.
    auto problem = udlOut.finish();
    if (auto p = pointOut.finish(); !problem)
        problem = p;
    if (auto p = bmOut.finish(); !problem)
        problem = p;
    return problem;
}

} // namespace corvane::analysis
