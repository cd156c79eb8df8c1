// The Hardy Cross table: its edge cases, its convergence bound, and its end moments against the
// exact solution of the joint-rotation equations.
#include "analysis_support.h"

#include "workfiles/names.h"
#include "workfiles/numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>

namespace corvane::analysis::test {
namespace {

namespace names = workfiles::names;

// Beam holds these in member order: spans[i - 1] is member i, lying between joints i and i + 1.
// The stiffness used by the exact solution is E * I / L, so L must not be zero.
struct Span {
    double E, I, L;
};
// m counts members from 1, and a is measured from the left end of that member.
struct Point {
    int m;
    double a, P;
};
// b is the length of the loaded stretch, not the position of its end: the load runs from a to a +
// b, with intensity w1 at a and w2 at a + b, linear between. {2, 1, 2, 30, 5} covers 1 to 3 on
// member 2.
struct Udl {
    int m;
    double a, b, w1, w2;
};
// There must be one more joint than spans. The loads name their member by number, so they may
// stand in any order.
struct Beam {
    std::vector<std::string> joints;
    std::vector<Span> spans;
    std::vector<Point> points;
    std::vector<Udl> udls;
};

// Without a format or precision, to_chars writes the shortest text that reads back as the same
// double. The convergence test relies on this: a load one step above 5.12 must still differ from
// 5.12 in the file. No terminator is written, hence the end taken from r.ptr.
std::string text(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// Joint and member numbers come from the position in the vector plus one. The load lines are
// written here without the leading blank of the normal form, and an empty load list gives an empty
// file.
void writeBeam(const WorkFolder& w, const Beam& b) {
    std::string j, m, p, u;
    for (std::size_t i = 0; i < b.joints.size(); ++i)
        j += std::to_string(i + 1) + "," + b.joints[i] + ",\"None\"\r\n";
    for (std::size_t i = 0; i < b.spans.size(); ++i)
        m += std::to_string(i + 1) + "," + text(b.spans[i].E) + "," + text(b.spans[i].I) + "," +
             text(b.spans[i].L) + ",\"None\"\r\n";
    for (const Point& q : b.points)
        p += std::to_string(q.m) + "," + text(q.a) + "," + text(q.P) + ",\"None\"\r\n";
    for (const Udl& q : b.udls)
        u += std::to_string(q.m) + "," + text(q.a) + "," + text(q.b) + "," + text(q.w1) + "," +
             text(q.w2) + ",\"None\"\r\n";
    w.write(names::Joint, j);
    w.write(names::Member, m);
    w.write(names::Point, p);
    w.write(names::UDL, u);
}

// The order matters: the input files must exist before the load files are rewritten in place, and
// the table is computed from the rewritten ones.
HardyCrossResult table(const WorkFolder& w, const Beam& b) {
    writeBeam(w, b);
    rewriteLoadFiles(w.dir);
    return writeHardyCrossTable(w.dir);
}

// The text after the last line end counts as a row too, even when empty. That makes r.back() the
// Final row, which has no line end; a line end after it would add an empty row and upset the row
// counts in the tests.
std::vector<std::string> rows(const std::string& cv) {
    std::vector<std::string> r;
    std::size_t pos = 0;
    while (true) {
        std::size_t end = cv.find("\r\n", pos);
        r.push_back(cv.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        if (end == std::string::npos)
            break;
        pos = end + 2;
    }
    return r;
}

// The cells of a row, split on the blanks that follow each.
std::vector<std::string> cells(const std::string& row) {
    std::vector<std::string> c;
    // The first ten characters are the row label. A shorter row makes substr throw, so only
    // labelled rows may be passed.
    std::istringstream in(row.substr(10));
    std::string cell;
    while (in >> cell)
        c.push_back(cell);
    return c;
}

TEST(HardyCrossTable, OneMemberEdgeCases) {
    // cycles counts the pairs of carry-over and balance after the first balance; a beam with
    // nothing to balance still expects 1. Pinned at both ends, the FEM of 12 x 1 / 12 = 1 gives
    // balances that halve each time: 1/64 = 0.0156 is still too large, 1/128 = 0.0078 is within
    // 0.01, hence 7. For the cantilever with the fixed right end, 4 x 1.5 = 6 from the point load
    // and 3 x 2/3 = 2 from the triangle make 8.
    struct Case {
        const char* name;
        Beam beam;
        std::vector<std::string> factors, fem, final;
        int cycles;
    } cases[] = {
        {"fixed at both ends, full uniform load of 12 over L = 1",
         {{"Fixed", "Fixed"}, {{1, 1, 1}}, {}, {{1, 0, 1, 12, 12}}},
         {"00.00000%", "00.00000%"},
         {"-1.00E+00", "+1.00E+00"},
         {"-1.00E+00", "+1.00E+00"},
         1},
        {"pinned at both ends: released, final zero",
         {{"Pin Jointed", "Pin Jointed"}, {{1, 1, 1}}, {}, {{1, 0, 1, 12, 12}}},
         {"100.00000%", "100.00000%"},
         {"-1.00E+00", "+1.00E+00"},
         {"+0.00E+00", "+0.00E+00"},
         7},
        {"fixed and cantilever: the overhang moment with its sign",
         {{"Fixed", "Cantilever"}, {{1, 1, 2}}, {{1, 1.5, 4}}, {{1, 0, 2, 3, 3}}},
         {"00.00000%", "00.00000%"},
         {"-1.20E+01", "+0.00E+00"},
         {"-1.20E+01", "+0.00E+00"},
         1},
        {"cantilever and fixed: the moment about the right end",
         {{"Cantilever", "Fixed"}, {{1, 1, 2}}, {{1, 0.5, 4}}, {{1, 0, 2, 0, 3}}},
         {"00.00000%", "00.00000%"},
         {"+0.00E+00", "+8.00E+00"},
         {"+0.00E+00", "+8.00E+00"},
         1},
        {"joint types in capitals and small letters",
         {{"FIXED", "pin jointed"}, {{1, 1, 4}}, {{1, 2, 8}}, {}},
         {"00.00000%", "100.00000%"},
         {"-4.00E+00", "+4.00E+00"},
         {"-6.00E+00", "+0.00E+00"},
         1},
        {"a point load at each support adds nothing",
         {{"Fixed", "Fixed"}, {{1, 1, 4}}, {{1, 0, 100}, {1, 4, 100}}, {}},
         {"00.00000%", "00.00000%"},
         {"+0.00E+00", "+0.00E+00"},
         {"+0.00E+00", "+0.00E+00"},
         1},
        {"a load rising from 0 to w over the member: wL^2/30 and wL^2/20",
         {{"Fixed", "Fixed"}, {{1, 1, 6}}, {}, {{1, 0, 6, 0, 10}}},
         {"00.00000%", "00.00000%"},
         {"-1.20E+01", "+1.80E+01"},
         {"-1.20E+01", "+1.80E+01"},
         1},
        {"a falling load gives the mirror image",
         {{"Fixed", "Fixed"}, {{1, 1, 6}}, {}, {{1, 0, 6, 10, 0}}},
         {"00.00000%", "00.00000%"},
         {"-1.80E+01", "+1.20E+01"},
         {"-1.80E+01", "+1.20E+01"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        HardyCrossResult t = table(w, c.beam);
        ASSERT_TRUE(t.converged);
        std::vector<std::string> r = rows(w.read(names::CV));
        // Five rows are there whatever the cycles: JOINT, D.Fac, F.E.M, the first Bal.. and Final.
        // Each cycle adds a C.Ovr and a Bal.. row. This has to be an ASSERT, because the indexing
        // below depends on the size.
        ASSERT_EQ(r.size(), 5u + 2 * c.cycles);
        EXPECT_EQ(r[0], "JOINT     000000001     000000002     ");
        EXPECT_EQ(r[1].substr(0, 10), "D.Fac     ");
        EXPECT_EQ(cells(r[1]), c.factors);
        EXPECT_EQ(r[2].substr(0, 10), "F.E.M     ");
        EXPECT_EQ(cells(r[2]), c.fem);
        EXPECT_EQ(r[3].substr(0, 5), "Bal..");
        for (int k = 0; k < c.cycles; ++k) {
            EXPECT_EQ(r[4 + 2 * k].substr(0, 5), "C.Ovr");
            EXPECT_EQ(r[5 + 2 * k].substr(0, 5), "Bal..");
        }
        EXPECT_EQ(r.back().substr(0, 10), "Final     ");
        EXPECT_EQ(cells(r.back()), c.final);
        EXPECT_EQ(r.back().substr(r.back().size() - 5), "     ") << "no line end after Final";
        EXPECT_EQ(t.cycles, c.cycles);
        EXPECT_EQ(t.JointCount, 2);
        // Two ends plus the unused index 0. The returned moments are compared through the same
        // format as the cells, so the result and the file must agree to the printed digits.
        ASSERT_EQ(t.EndMoment.size(), 3u);
        EXPECT_EQ(workfiles::formatSignedE(t.EndMoment[1]), c.final[0]);
        EXPECT_EQ(workfiles::formatSignedE(t.EndMoment[2]), c.final[1]);
    }
}

// A load of 1.2e101 over L = 1 has the fixed end moment 1.2e101 / 12 = 1e100, whose three-digit
// exponent makes a ten-character cell in the F.E.M row as well. Cells are followed by five blanks
// and not padded to a width, so the 25 characters compared are label 10, cell 10 and blanks 5.
TEST(HardyCrossTable, TenCharacterCellsShiftTheirRow) {
    WorkFolder w;
    table(w, {{"Pin Jointed", "Continuous", "Fixed"},
              {{1, 1, 1}, {1, 1, 1}},
              {},
              {{1, 0, 1, 1.2e101, 1.2e101}}});
    std::vector<std::string> r = rows(w.read(names::CV));
    // 100.00000% is ten characters: the next cell starts one column later.
    EXPECT_EQ(r[1], "D.Fac     100.00000%     50.00000%     50.00000%     00.00000%     ");
    EXPECT_EQ(r[2].substr(0, 25), "F.E.M     -1.00E+100     ");
}

// The cells go by member ends: left and right of member 1, then of member 2, and so on. The
// overhang takes no share at its support, so the member on the other side gets 100%. With equal
// members an ordinary inner joint splits 50 to 50.
TEST(HardyCrossTable, CantileverFactorsNextToTheOverhang) {
    struct Case {
        const char* name;
        std::vector<std::string> joints;
        std::vector<std::string> factors;
    } cases[] = {
        {"overhang at the left",
         {"Cantilever", "Continuous", "Continuous", "Fixed"},
         {"00.00000%", "00.00000%", "100.00000%", "50.00000%", "50.00000%", "00.00000%"}},
        {"overhang at the right",
         {"Pin Jointed", "Continuous", "Continuous", "Cantilever"},
         {"100.00000%", "50.00000%", "50.00000%", "100.00000%", "00.00000%", "00.00000%"}},
        {"overhangs at both ends",
         {"Cantilever", "Continuous", "Continuous", "Cantilever"},
         {"00.00000%", "00.00000%", "100.00000%", "100.00000%", "00.00000%", "00.00000%"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        HardyCrossResult t = table(w, {c.joints, {{1, 1, 2}, {1, 1, 2}, {1, 1, 2}}, {}, {}});
        EXPECT_TRUE(t.converged);
        EXPECT_EQ(cells(rows(w.read(names::CV))[1]), c.factors);
    }
}

TEST(HardyCrossTable, ABalanceOfExactlyOneHundredthConverges) {
    // Pinned at both ends with P at mid-length of L = 2: FEM = -+P/4, and every cycle halves
    // the balance exactly, so P = 0.01 * 2^9 gives balances of exactly +-0.01 in cycle 7.
    const double exact = 0.01 * 512;
    // P = 5.12 gives FEM = 5.12 / 4 = 1.28, and 1.28 / 2^7 = 0.01. Stopping at 7 shows that the
    // bound includes 0.01 itself; the next double above must take one more cycle.
    struct Case {
        const char* name;
        double P;
        int cycles;
    } cases[] = {{"exactly 0.01 and -0.01", exact, 7},
                 {"just above 0.01", std::nextafter(exact, 10.0), 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        HardyCrossResult t =
            table(w, {{"Pin Jointed", "Pin Jointed"}, {{1, 1, 2}}, {{1, 1, c.P}}, {}});
        EXPECT_EQ(t.cycles, c.cycles);
        EXPECT_EQ(rows(w.read(names::CV)).size(), 5u + 2 * c.cycles);
    }
}

// The first member is only 0.5 long, shorter than the position and length of 1 in the Zero Load
// lines of the evaluation tests. A load of zero must give zero moments even where it would reach
// past the end of the member.
TEST(HardyCrossTable, ZeroLoadDefaultsAddNothing) {
    WorkFolder w;
    HardyCrossResult t =
        table(w, {{"Fixed", "Continuous", "Fixed"}, {{1, 1, 0.5}, {1, 1, 3}}, {}, {}});
    std::vector<std::string> r = rows(w.read(names::CV));
    EXPECT_EQ(cells(r[2]), std::vector<std::string>(4, "+0.00E+00"));
    EXPECT_EQ(cells(r.back()), std::vector<std::string>(4, "+0.00E+00"));
    EXPECT_EQ(t.cycles, 1);
}

TEST(HardyCrossTable, ABalanceThatNeverSettlesStopsAtTheLimitAndKeepsTheTable) {
    // A stiffness out of the range of numbers makes the factors NaN (the input check refuses
    // it; the limit is the second line of defence).
    WorkFolder w;
    // The files are written by hand because Beam stores doubles, and 1e999 is beyond their range.
    w.write(names::Joint,
            lines({"1,Pin Jointed,\"None\"", "2,Continuous,\"None\"", "3,Pin Jointed,\"None\""}));
    w.write(names::Member, lines({"1,1,1,1,\"None\"", "2,1e999,1,1,\"None\""}));
    w.write(names::Point, lines({"1,.5,10,\"None\""}));
    w.write(names::UDL, "");
    rewriteLoadFiles(w.dir);
    // Put there before the run, so that a table written without convergence would show as a
    // changed file.
    w.write(names::CV, "the last run");
    HardyCrossResult t = writeHardyCrossTable(w.dir);
    EXPECT_FALSE(t.converged);
    EXPECT_EQ(w.read(names::CV), "the last run");
}

// ---- The exact solution, for comparison -------------------------------------------------

// Three-point Gauss-Legendre: exact for the polynomials of degree five that a linearly varying
// load times x(L - x)^2 makes.
template <class F> double integrate(double x1, double x2, F f) {
    // h is half the interval, c its middle and r the distance of the outer sample points from the
    // middle in units of h. The weights add up to 2, so a constant 1 integrates to 2h = x2 - x1.
    const double h = (x2 - x1) / 2, c = (x1 + x2) / 2, r = std::sqrt(0.6);
    return h * (5.0 / 9 * f(c - h * r) + 8.0 / 9 * f(c) + 5.0 / 9 * f(c + h * r));
}

// Gaussian elimination with row exchanges. A and b are taken by value because both are overwritten
// on the way. The matrix must be square and not singular, as nothing checks for a zero pivot; an
// empty system returns an empty vector.
std::vector<double> solve(std::vector<std::vector<double>> A, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        // Taking the largest entry of the column as pivot keeps the factors f at most 1 in size,
        // which limits rounding errors. The right-hand side has to be swapped along with its row.
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::fabs(A[r][col]) > std::fabs(A[pivot][col]))
                pivot = r;
        std::swap(A[col], A[pivot]);
        std::swap(b[col], b[pivot]);
        for (std::size_t r = col + 1; r < n; ++r) {
            const double f = A[r][col] / A[col][col];
            for (std::size_t k = col; k < n; ++k)
                A[r][k] -= f * A[col][k];
            b[r] -= f * b[col];
        }
    }
    std::vector<double> x(n);
    // The index is unsigned, so the test comes before the decrement: the body runs for n - 1 down
    // to 0 and the loop ends without comparing against a negative number.
    for (std::size_t i = n; i-- > 0;) {
        double s = b[i];
        for (std::size_t k = i + 1; k < n; ++k)
            s -= A[i][k] * x[k];
        x[i] = s / A[i][i];
    }
    return x;
}

// Slope-deflection: M_near = FEM + 2k(2 theta_near + theta_far), k = EI/L, clockwise positive;
// the moments at every joint that can turn add up to zero. An overhang is statically
// determinate: its moment at the support is the moment of its loads.
std::vector<double> exactEndMoments(const Beam& b) {
    // End moments are numbered as in HardyCrossResult: member i has 2i - 1 at its left end and 2i
    // at its right, with index 0 unused. This lets the test compare both by the same index.
    const int M = static_cast<int>(b.spans.size()), J = M + 1;
    // Only the first three letters count, in small letters, so prefix must be exactly three small
    // letters. The cast to unsigned char is needed because tolower is undefined for negative
    // values.
    auto is = [&](int j, const char* prefix) {
        std::string t = b.joints[j - 1].substr(0, 3);
        for (char& ch : t)
            ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        return t == prefix;
    };
    const bool leftOverhang = is(1, "can"), rightOverhang = is(J, "can");
    auto overhang = [&](int i) { return (i == 1 && leftOverhang) || (i == M && rightOverhang); };

    // fem is filled for members held at both supports, known for overhangs. The ends not concerned
    // stay zero, including the free tip of an overhang.
    std::vector<double> fem(2 * M + 1, 0.0), known(2 * M + 1, 0.0);
    auto loadOn = [&](int i, auto&& onPoint, auto&& onUdl) {
        for (const Point& p : b.points)
            if (p.m == i)
                onPoint(p);
        for (const Udl& u : b.udls)
            if (u.m == i)
                onUdl(u);
    };
    for (int i = 1; i <= M; ++i) {
        const double L = b.spans[i - 1].L;
        if (overhang(i)) {
            // Both sums are made, but only the one about the support is used. For the left
            // overhang of the test below: 18 x 1.5 = 27 plus the triangle 6.75 x 0.5 = 3.375 gives
            // known[2] = 30.375. At a right overhang the moment about the support has the opposite
            // sign.
            double aboutLeft = 0, aboutRight = 0;
            loadOn(
                i,
                [&](const Point& p) {
                    aboutLeft += p.P * p.a;
                    aboutRight += p.P * (L - p.a);
                },
                [&](const Udl& u) {
                    auto w = [&](double x) { return u.w1 + (u.w2 - u.w1) * (x - u.a) / u.b; };
                    aboutLeft += integrate(u.a, u.a + u.b, [&](double x) { return w(x) * x; });
                    aboutRight +=
                        integrate(u.a, u.a + u.b, [&](double x) { return w(x) * (L - x); });
                });
            if (i == 1 && leftOverhang)
                known[2] = aboutRight;
            else
                known[2 * M - 1] = -aboutLeft;
            continue;
        }
        loadOn(
            i,
            [&](const Point& p) {
                // c is the distance to the right end. P = 8 at the middle of L = 4 gives 8 x 2 x 2
                // x 2 / 16 = 4, negative at the left end and positive at the right.
                const double a = p.a, c = L - a;
                fem[2 * i - 1] -= p.P * a * c * c / (L * L);
                fem[2 * i] += p.P * a * a * c / (L * L);
            },
            [&](const Udl& u) {
                // A distributed load is treated as a row of point loads w(x) dx, each with the
                // point load formula above. A uniform 10 over L = 6 gives -30 and +30, that is
                // wL^2/12.
                auto w = [&](double x) { return u.w1 + (u.w2 - u.w1) * (x - u.a) / u.b; };
                fem[2 * i - 1] -=
                    integrate(u.a, u.a + u.b,
                              [&](double x) { return w(x) * x * (L - x) * (L - x); }) /
                    (L * L);
                fem[2 * i] +=
                    integrate(u.a, u.a + u.b, [&](double x) { return w(x) * x * x * (L - x); }) /
                    (L * L);
            });
    }

    // Unknown rotations: every joint but a fixed one and the free tip of an overhang.
    std::vector<int> dof(J + 1, -1);
    int n = 0;
    // Joints that can turn are numbered from 0 in order and the others keep -1. Pinned and
    // continuous joints are treated alike: the moments there add up to zero, with a single end at
    // an outer pin.
    for (int j = 1; j <= J; ++j) {
        const bool tip = (j == 1 && leftOverhang) || (j == J && rightOverhang);
        if (!is(j, "fix") && !tip)
            dof[j] = n++;
    }
    std::vector<std::vector<double>> A(n, std::vector<double>(n, 0.0));
    std::vector<double> rhs(n, 0.0);
    auto stiffness = [&](int i) { return b.spans[i - 1].E * b.spans[i - 1].I / b.spans[i - 1].L; };
    for (int i = 1; i <= M; ++i) {
        const int l = i, r = i + 1;
        if (overhang(i)) {
            // The support is joint 2 for an overhang at the left and joint M for one at the right.
            // The overhang adds no stiffness, since its moment does not depend on the rotation;
            // the moment only moves to the right-hand side with its sign changed. At a fixed
            // support there is no equation to add it to.
            const int support = i == 1 ? r : l;
            if (dof[support] >= 0)
                rhs[dof[support]] -= i == 1 ? known[2] : known[2 * M - 1];
            continue;
        }
        const double k = stiffness(i);
        // Left end moment at joint l, right end moment at joint r.
        if (dof[l] >= 0) {
            // M_near = FEM + 4k theta_near + 2k theta_far: the near term goes on the diagonal, the
            // far term beside it if that joint can turn, and the FEM to the right-hand side.
            // Contributions are added up because two members may meet at a joint.
            A[dof[l]][dof[l]] += 4 * k;
            if (dof[r] >= 0)
                A[dof[l]][dof[r]] += 2 * k;
            rhs[dof[l]] -= fem[2 * i - 1];
        }
        if (dof[r] >= 0) {
            A[dof[r]][dof[r]] += 4 * k;
            if (dof[l] >= 0)
                A[dof[r]][dof[l]] += 2 * k;
            rhs[dof[r]] -= fem[2 * i];
        }
    }
    std::vector<double> theta = solve(A, rhs);
    // A fixed joint has rotation zero. The tip of an overhang also reads as zero here, but that
    // value is not used, because overhangs take their moments from known.
    auto rot = [&](int j) { return dof[j] >= 0 ? theta[dof[j]] : 0.0; };
    std::vector<double> moments(2 * M + 1, 0.0);
    for (int i = 1; i <= M; ++i) {
        if (overhang(i)) {
            moments[2 * i - 1] = known[2 * i - 1];
            moments[2 * i] = known[2 * i];
            continue;
        }
        const double k = stiffness(i);
        // For the propped cantilever of the test k = 30 x 2 / 5 = 12 and the fixed end moments are
        // -54.4 and 37.6. Then theta = -37.6 / 48, the left end becomes -54.4 - 18.8 = -73.2 and
        // the pinned end returns to 0.
        moments[2 * i - 1] = fem[2 * i - 1] + 2 * k * (2 * rot(i) + rot(i + 1));
        moments[2 * i] = fem[2 * i] + 2 * k * (2 * rot(i + 1) + rot(i));
    }
    return moments;
}

// Uneven on purpose of coverage: the lengths run 5, 7, 4, 6, 3 and repeat, and the point loads
// stand at 0.2 to 0.8 of the span. The partial load rises for members 1 to 4, is uniform at 7 on
// member 5 and falls from member 6 on. It covers the middle half, so no load leaves its member.
Beam tenSpans() {
    Beam b;
    b.joints.push_back("Fixed");
    for (int j = 2; j <= 10; ++j)
        b.joints.push_back("Continuous");
    b.joints.push_back("Pin Jointed");
    for (int i = 1; i <= 10; ++i) {
        const double L = 3 + (i * 7) % 5;
        b.spans.push_back({200 + 10.0 * i, 1 + (i % 3) * 0.5, L});
        b.points.push_back({i, L * (i % 4 + 1) / 5, 20.0 + 3 * i});
        b.udls.push_back({i, 0, L, 8, 8});
        b.udls.push_back({i, L / 4, L / 2, 2.0 + i, 12.0 - i});
    }
    return b;
}

TEST(HardyCrossTable, FinalMomentsAgreeWithTheExactSolution) {
    struct Case {
        const char* name;
        Beam beam;
    } cases[] = {
        {"two spans, fixed - continuous - pinned",
         {{"Fixed", "Continuous", "Pin Jointed"},
          {{200, 2, 6}, {200, 1, 4}},
          {{1, 2, 50}},
          {{1, 0, 6, 10, 10}, {2, 1, 2, 30, 5}}}},
        {"propped cantilever",
         {{"Fixed", "Pin Jointed"}, {{30, 2, 5}}, {{1, 1.5, 40}}, {{1, 0, 5, 12, 12}}}},
        {"overhang at the right",
         {{"Pin Jointed", "Continuous", "Continuous", "Cantilever"},
          {{200, 1, 5}, {200, 1.5, 6}, {200, 1, 2}},
          {{3, 2, 30}, {2, 3, 25}},
          {{1, 0, 5, 10, 10}, {3, 0, 2, 8, 4}}}},
        {"overhang at the left",
         {{"Cantilever", "Continuous", "Continuous", "Fixed"},
          {{200, 1, 1.5}, {200, 2, 6}, {200, 1, 4}},
          {{1, 0, 18}, {3, 1, 40}},
          {{1, 0, 1.5, 0, 9}, {2, 0, 6, 15, 15}}}},
        {"ten spans", tenSpans()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        HardyCrossResult t = table(w, c.beam);
        // Without convergence the tolerance below would mean nothing, as it assumes last balances
        // within 0.01.
        ASSERT_TRUE(t.converged);
        const std::vector<double> exact = exactEndMoments(c.beam);
        const int M = static_cast<int>(c.beam.spans.size());
        // What the balancing leaves undone: after the last balance (each within 0.01) the
        // remaining cycles would add at most twice their sum.
        const double tolerance = 2 * (2 * M) * 0.01;
        // The largest exact moment guards against a check that passes because the moments are
        // small. With ten spans the tolerance is 0.4, so some moment must exceed 8.
        double largest = 0;
        for (int e = 1; e <= 2 * M; ++e) {
            SCOPED_TRACE(e);
            EXPECT_NEAR(t.EndMoment[e], exact[e], tolerance);
            largest = std::max(largest, std::fabs(exact[e]));
        }
        EXPECT_GT(largest, 20 * tolerance) << "moments large enough to make the check mean much";
    }
}

} // namespace
} // namespace corvane::analysis::test
