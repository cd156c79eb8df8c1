/*
 * Solves a continuous beam by moment distribution and writes the working as a text table. The
 * joint, member and load files become one Beam holding distribution factors and fixed-end moments,
 * and the balancing then alternates carry-over and balance until the corrections are small. It
 * runs twice over the same Beam: once silently to learn whether and when it converges, then again
 * to keep the rows for the table. Only a converged, fully written table yields end moments in the
 * result.
 */
#include "analysis/analysis.h"
#include "analysis/internal.h"

#include "workfiles/fields.h"
#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"
#include "workfiles/parallel.h"

#include <algorithm>

namespace corvane::analysis {
namespace wf = workfiles;

namespace {

const char* const Gap = "     ";

// Ends are numbered along the beam: member m has left end 2m-1 and right end 2m, so the joint
// between members m and m+1 joins ends 2m and 2m+1. DFL and DFR are the shares of a joint's
// unbalanced moment taken by a member's left and right end.
struct Beam {
    int J = 0, M = 0;
    std::vector<int> code;   // [1..J]
    std::vector<double> L;   // [1..M]
    std::vector<double> DFL; // [1..M]
    std::vector<double> DFR; // [1..M]
    std::vector<double> FEM; // [0..2M+1], the ends beyond the beam stay 0
};

// Integrates the point-load formulas over the loaded length x1..x2. G and Q are antiderivatives of
// x(L-x)^2 and x^2(L-x); H and R are those of the same integrands times x, needed for the sloping
// part of the load. Left-end moments are negative, right-end ones positive.
void addDistributedFem(Beam& b, int m, const detail::DistributedLoad& d) {
    const double L = b.L[m];
    const double a = d.a, w = d.b, w1 = d.w1, w2 = d.w2;
    const double x1 = a, x2 = a + w;
    auto G = [L](double x) {
        return L * L * x * x / 2 - 2 * L * x * x * x / 3 + x * x * x * x / 4;
    };
    auto H = [L](double x) {
        return L * L * x * x * x / 3 - L * x * x * x * x / 2 + x * x * x * x * x / 5;
    };
    auto Q = [L](double x) { return L * x * x * x / 3 - x * x * x * x / 4; };
    auto R = [L](double x) { return L * x * x * x * x / 4 - x * x * x * x * x / 5; };
    double FL, FR, CL, CR;
    // The load is split into a uniform part of the smaller intensity and a triangle. Here the
    // triangle falls to zero at x2; in the other branch it rises from zero at x1, and equal
    // intensities give s = 0.
    if (w1 > w2) {
        double s = (w1 - w2) / w;
        FL = (1 / (L * L)) *
             (w2 * (G(x2) - G(x1)) + s * ((x2 * G(x2) - H(x2)) - (x2 * G(x1) - H(x1))));
        FR = (1 / (L * L)) *
             (w2 * (Q(x2) - Q(x1)) + s * ((x2 * Q(x2) - R(x2)) - (x2 * Q(x1) - R(x1))));
        // CL and CR are the load's plain moments about the left and right end, with the triangle's
        // resultant a third of w from its heavier side.
        CL = w2 * w * (a + w / 2) + 0.5 * (w1 - w2) * w * (a + w / 3);
        CR = w2 * w * (L - a - w / 2) + 0.5 * (w1 - w2) * w * (L - a - w / 3);
    } else {
        double s = (w2 - w1) / w;
        FL = (1 / (L * L)) *
             (w1 * (G(x2) - G(x1)) + s * ((H(x2) - x1 * G(x2)) - (H(x1) - x1 * G(x1))));
        FR = (1 / (L * L)) *
             (w1 * (Q(x2) - Q(x1)) + s * ((R(x2) - x1 * Q(x2)) - (R(x1) - x1 * Q(x1))));
        CL = w1 * w * (a + w / 2) + 0.5 * (w2 - w1) * w * (a + 2 * w / 3);
        CR = w1 * w * (L - a - w / 2) + 0.5 * (w2 - w1) * w * (L - a - 2 * w / 3);
    }
    // An overhanging member has no fixity at its free end, so the load's whole moment goes to the
    // supported end.
    if (m == 1 && b.code[1] == CodeCantilever) {
        b.FEM[2] += CR;
    } else if (m == b.M && b.code[b.J] == CodeCantilever) {
        b.FEM[2 * b.M - 1] -= CL;
    } else {
        b.FEM[2 * m - 1] -= FL;
        b.FEM[2 * m] += FR;
    }
}

void addPointFem(Beam& b, int m, const detail::PointLoad& p) {
    const double L = b.L[m], a = p.a, P = p.P, rest = L - a;
    if (m == 1 && b.code[1] == CodeCantilever) {
        b.FEM[2] += P * (L - a);
    } else if (m == b.M && b.code[b.J] == CodeCantilever) {
        b.FEM[2 * b.M - 1] -= P * a;
    } else {
        // With P = 16, L = 4 and a = 1 this subtracts 16*1*9/16 = 9 at the left end, and the next
        // line adds 16*1*3/16 = 3 at the right.
        b.FEM[2 * m - 1] -= P * a * rest * rest / (L * L);
        b.FEM[2 * m] += P * a * a * rest / (L * L);
    }
}

Beam readBeam(const std::filesystem::path& folder) {
    Beam b;
    {
        wf::FieldReader j = wf::FieldReader::fromFile(folder / wf::names::Joint);
        // A dummy entry so that joints count from 1.
        b.code.push_back(0);
        while (!j.atEnd()) {
            j.field();
            b.code.push_back(jointCode(j.field()));
            j.field();
        }
        b.J = static_cast<int>(b.code.size()) - 1;
    }
    b.M = b.J > 0 ? b.J - 1 : 0;
    const int M = b.M;
    // The extra zero entries at both sides keep K[i - 1] and K[i + 1] in range.
    std::vector<double> K(M + 2, 0.0);
    b.L.assign(M + 1, 0.0);
    {
        wf::FieldReader m = wf::FieldReader::fromFile(folder / wf::names::Member);
        for (int i = 1; i <= M && !m.atEnd(); ++i) {
            m.field();
            double E = wf::val(m.field());
            double I = wf::val(m.field());
            b.L[i] = wf::val(m.field());
            m.field();
            K[i] = E * I / b.L[i];
        }
    }
    b.DFL.assign(M + 1, 0.0);
    b.DFR.assign(M + 1, 0.0);
    auto endFactor = [](int code) { return code == CodePinJointed ? 1.0 : 0.0; };
    for (int i = 1; i <= M; ++i) {
        // The two factors at an inner joint add up to 1: stiffnesses 2 and 3 give 0.4 and 0.6. At
        // the outer ends a pin gives up its whole moment and other codes keep it.
        b.DFL[i] = i == 1 ? endFactor(b.code[1]) : K[i] / (K[i - 1] + K[i]);
        b.DFR[i] = i == M ? endFactor(b.code[b.J]) : K[i] / (K[i] + K[i + 1]);
    }
    // A cantilever's moment is fixed by statics, so it takes no share and the neighbouring span
    // balances the joint alone. This must follow the loop above, which would overwrite it.
    if (M >= 1 && b.code[1] == CodeCantilever) {
        b.DFL[1] = b.DFR[1] = 0;
        if (M >= 2)
            b.DFL[2] = 1;
    }
    if (M >= 1 && b.code[b.J] == CodeCantilever) {
        b.DFL[M] = b.DFR[M] = 0;
        if (M >= 2)
            b.DFR[M - 1] = 1;
    }

    b.FEM.assign(2 * M + 2, 0.0);
    // Needs the lengths and joint codes already read. Loads whose member number is not a whole
    // number in 1..M are skipped; several on one member add up.
    detail::Loads loads = detail::readLoads(folder, M);
    for (const detail::DistributedLoad& d : loads.udl)
        if (int m = detail::memberIndex(d.member, M))
            addDistributedFem(b, m, d);
    for (const detail::PointLoad& p : loads.point)
        if (int m = detail::memberIndex(p.member, M))
            addPointFem(b, m, p);
    return b;
}

// Balances the beam; each row goes to `row` (label, values) when given. Returns the cycles run,
// or -1 when the limit stopped it.
template <class Row>
int balance(const Beam& b, std::vector<double>& TOT, Row&& row, const Progress& progress) {
    const int M = b.M, ends = 2 * M;
    // Cleared here, so the second run can reuse the vector.
    TOT.assign(ends + 2, 0.0);
    std::vector<double> BAL(ends + 2, 0.0), CO(ends + 2, 0.0);
    row("F.E.M", b.FEM);
    for (int e = 1; e <= ends; ++e)
        TOT[e] += b.FEM[e];
    for (int i = 1; i <= M; ++i) {
        // Ends 2 and 3 holding +10 and -4 are out by 6; factors 0.4 and 0.6 add -2.4 and -3.6,
        // leaving +7.6 and -7.6.
        BAL[2 * i - 1] = -b.DFL[i] * (b.FEM[2 * i - 2] + b.FEM[2 * i - 1]);
        BAL[2 * i] = -b.DFR[i] * (b.FEM[2 * i] + b.FEM[2 * i + 1]);
    }
    row("Bal..", BAL);
    for (int e = 1; e <= ends; ++e)
        TOT[e] += BAL[e];
    for (int cycle = 1; cycle <= CycleLimit; ++cycle) {
        // Half of each correction passes to the member's other end. CO must be complete before BAL
        // is overwritten below.
        for (int i = 1; i <= M; ++i) {
            CO[2 * i - 1] = 0.5 * BAL[2 * i];
            CO[2 * i] = 0.5 * BAL[2 * i - 1];
        }
        row("C.Ovr", CO);
        for (int e = 1; e <= ends; ++e)
            TOT[e] += CO[e];
        // Written as a negated range test, the check also counts NaN as not converged, so such a
        // beam runs to the limit.
        bool converged = true;
        for (int i = 1; i <= M; ++i) {
            BAL[2 * i - 1] = -b.DFL[i] * (CO[2 * i - 2] + CO[2 * i - 1]);
            BAL[2 * i] = -b.DFR[i] * (CO[2 * i] + CO[2 * i + 1]);
        }
        row("Bal..", BAL);
        for (int e = 1; e <= ends; ++e) {
            TOT[e] += BAL[e];
            // An absolute tolerance in the moment unit, both bounds included.
            if (!(BAL[e] >= -0.01 && BAL[e] <= 0.01))
                converged = false;
        }
        if (converged) {
            if (progress)
                progress(50);
            row("Final", TOT);
            return cycle;
        }
    }
    return -1;
}

} // namespace

HardyCrossResult writeHardyCrossTable(const std::filesystem::path& folder,
                                      const Progress& progress) {
    const Beam b = readBeam(folder);
    HardyCrossResult result;
    result.JointCount = b.J;
    result.JointType = b.code;
    result.MemberLength = b.L;

    std::vector<double> TOT;
    // A dry run first: a table that would not converge leaves CV.txt as the last run left it.
    int cycles = balance(b, TOT, [](const char*, const std::vector<double>&) {}, {});
    if (cycles < 0)
        return result;

    const int ends = 2 * b.M;
    detail::BackgroundFile out(folder / wf::names::CV);
    std::string s;
    s += "JOINT";
    s += Gap;
    // Each member has two columns, so inner joints appear twice: two members give 1 2 2 3.
    for (int i = 1; i <= b.M; ++i) {
        detail::appendNine(s, i);
        s += Gap;
        detail::appendNine(s, i + 1);
        s += Gap;
    }
    s += wf::CRLF;
    s += "D.Fac";
    s += Gap;
    for (int i = 1; i <= b.M; ++i) {
        s += wf::formatPercent(b.DFL[i]);
        s += Gap;
        s += wf::formatPercent(b.DFR[i]);
        s += Gap;
    }
    out.write(std::move(s));
    // The moment rows, kept from the balancing and made into text several at once.
    struct Row {
        const char* label;
        std::vector<double> values;
    };
    std::vector<Row> rows;
    // F.E.M, the first balance and Final, plus two rows per cycle: 4 cycles make 11.
    rows.reserve(static_cast<std::size_t>(2 * cycles + 3));
    // The values are copied because the balancing reuses its vectors.
    auto keep = [&rows](const char* label, const std::vector<double>& v) {
        rows.push_back({label, v});
    };
    cycles = balance(b, TOT, keep, progress);
    // Rows are counted from 1, both bounds included. Each starts with its line break, since the
    // text before it ends without one.
    auto make = [&](int first, int last, std::string& text) {
        text.reserve(static_cast<std::size_t>(last - first + 1) * (ends + 1) * 14);
        for (int r = first; r <= last; ++r) {
            const Row& row = rows[r - 1];
            text += wf::CRLF;
            text += row.label;
            text += Gap;
            for (int e = 1; e <= ends; ++e) {
                detail::appendFormatSignedE(text, row.values[e]);
                text += Gap;
            }
        }
    };
    auto take = [&out](std::string& text) { out.write(std::move(text)); };
    // A chunk of rows is worth a thread from about 10,000 cells on.
    const int rowsPerChunk = std::max(1, 10000 / std::max(ends, 1));
    wf::inSpanOrder<std::string>(static_cast<int>(rows.size()), make, take, {}, rowsPerChunk);
    result.writeFailure = out.finish();
    if (result.writeFailure)
        return result;

    result.converged = true;
    result.cycles = cycles;
    // Keeps the unused entry 0, so the end numbering holds, and drops the one beyond the last end.
    result.EndMoment.assign(TOT.begin(), TOT.begin() + ends + 1);
    return result;
}

} // namespace corvane::analysis
