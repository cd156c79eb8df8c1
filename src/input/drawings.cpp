/*
 * Turns joint, member and load records into lists of lines, circles and text, without touching a
 * window. The structure drawing scales the summed member lengths to the picture's width and walks
 * along the members, placing a joint symbol at each end that has a joint record. The two load
 * drawings share a fixed member line from 100 to 3035 twips and scale positions by the chosen
 * member's length. Texts are converted to numbers for the geometry, while the load legends print
 * them as given.
 */
#include "input/drawings.h"

#include "workfiles/numbers.h"

#include <algorithm>
#include <cmath>

namespace corvane::input {
namespace wf = corvane::workfiles;

void drawJoint(Drawing& d, const std::string& type, double x, double y) {
    // A type matching neither branch, such as Cantilever, adds nothing to the drawing.
    if (type == "Fixed") {
        d.lines.push_back({x, y, x, y - 300});
        d.lines.push_back({x, y, x, y + 300});
        // Hatching across the support line: with y = 1000 the strokes are centred from 700 to
        // 1300, 13 of them.
        for (double k = y - 300; k <= y + 300; k += 50)
            d.lines.push_back({x - 50, k - 20, x + 50, k + 20});
    } else if (type == "Continuous" || type == "Pin Jointed") {
        d.lines.push_back({x, y, x - 50, y + 150});
        d.lines.push_back({x, y, x + 50, y + 150});
        d.lines.push_back({x - 50, y + 150, x + 50, y + 150});
        // Pin Jointed is the Continuous triangle plus 99 concentric circles, radius 1 to 50 in
        // steps of 0.5, close enough to look like a filled disc.
        if (type == "Pin Jointed")
            for (double r = 1; r <= 50; r += 0.5)
                d.circles.push_back({x, y, r, DarkRed});
    }
}

StructureLayout structureLayout(double innerWidth, double innerHeight) {
    StructureLayout l;
    l.W = std::max(0.0, innerWidth);
    // The 500 twips taken off the height hold the report button, which frmDiagram places 100 below
    // the picture and makes 375 high.
    l.H = std::max(0.0, innerHeight - 500);
    // Not clamped like W and H: a picture lower than 400 puts the beam line above its top edge,
    // where it does not show.
    l.y0 = l.H - 400;
    return l;
}

std::vector<std::string> memberTable(const std::vector<Record>& members) {
    std::vector<std::string> lines{
        "Member    E\t\t    I\t\t    L\t          Member\t    E\t\t    I\t\t    L"};
    std::string line;
    int count = 0;
    for (const Record& m : members) {
        // Reads fields 0 to 3 without checking, so each record needs at least four.
        line += wf::listForm(wf::val(m[0])) + "\t" + wf::formatE(wf::val(m[1])) + "\t" +
                wf::formatE(wf::val(m[2])) + "\t" + wf::formatE(wf::val(m[3])) + "\t";
        if (++count % 2 == 0) {
            lines.push_back(line);
            line.clear();
        }
    }
    // An odd member count leaves a half-filled line: three members give the header, a line of two
    // and this line of one.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

Drawing drawStructure(const std::vector<Record>& joints, const std::vector<Record>& members,
                      double innerWidth, double innerHeight) {
    const StructureLayout l = structureLayout(innerWidth, innerHeight);
    Drawing d;
    double sumL = 0;
    for (const Record& m : members)
        sumL += wf::val(m[3]);
    if (!members.empty() && sumL != 0) {
        // Leaves 200 twips free at the right, as s * sumL is W - 200. With W = 3200 and lengths 4
        // and 6, s is 300 and the joints stand at 100, 1200 and 3000.
        const double s = (l.W - 200) / sumL;
        d.lines.push_back({100, l.y0, s * sumL, l.y0});
        if (!joints.empty())
            drawJoint(d, joints[0][1], 100, l.y0);
        double c = 0;
        for (std::size_t i = 0; i < members.size(); ++i) {
            // c is the length up to the right end of member i, where joint i + 1 stands; joint 0
            // was drawn before the loop.
            c += wf::val(members[i][3]);
            if (i + 1 < joints.size())
                drawJoint(d, joints[i + 1][1], s * c, l.y0);
        }
    }
    d.textX = 0;
    d.textY = 100;
    d.text = memberTable(members);
    return d;
}

double memberLength(const std::vector<Record>& members, int m) {
    if (m < 1 || m > static_cast<int>(members.size()))
        return 0;
    return wf::val(members[m - 1][3]);
}

namespace {
const std::string Eight = "        ";
// The load is drawn above the member line, up to 600 twips high, where the legend printed
// from the top of the picture would lie under the arrow or the hatching: the legend starts on
// the member line instead, its empty first line keeping it clear of the line.
constexpr double LegendTop = 700;

std::string lengthLine(double L, int m) {
    return "L = " + wf::listForm(L) + Eight + "Member " + wf::listForm(m);
}
} // namespace

std::optional<Drawing> drawPointLoad(const std::string& a, const std::string& p, int member,
                                     const std::vector<Record>& members) {
    if (wf::val(p) == 0)
        return std::nullopt;
    Drawing d;
    const double L = memberLength(members, member);
    if (L != 0) {
        // Maps the member's length onto the 2935 twips between 100 and 3035: with L = 5 and a = 2,
        // s is 587 and the arrow stands at 1274.
        const double s = 2935 / L;
        const double x0 = s * wf::val(a) + 100;
        d.lines.push_back({x0, 700, x0, 100});
        d.lines.push_back({x0, 700, x0 - 100, 600});
        d.lines.push_back({x0, 700, x0 + 100, 600});
        d.lines.push_back({100, 700, 3035, 700});
    }
    d.textY = LegendTop;
    d.text = {"", "a = " + a + Eight + "P = " + p, lengthLine(L, member)};
    return d;
}

std::optional<Drawing> drawDistributedLoad(const std::string& a, const std::string& b,
                                           const std::string& w1, const std::string& w2, int member,
                                           const std::vector<Record>& members) {
    if (wf::val(b) == 0)
        return std::nullopt;
    Drawing d;
    const double L = memberLength(members, member);
    if (L != 0) {
        const double av = wf::val(a), bv = wf::val(b);
        // Signs are dropped so that the load is drawn above the member line either way; the legend
        // still shows them.
        const double p1 = std::fabs(wf::val(w1)), p2 = std::fabs(wf::val(w2));
        const double s = 2935 / L;
        const double larger = std::max(p1, p2);
        // Makes the larger intensity 600 twips high: w1 = 10 and w2 = -20 give k = 30 and heights
        // of 300 and 600. Two zero intensities would divide by zero, so k is 0 and the load is
        // drawn flat.
        const double k = larger == 0 ? 0 : 600 / larger;
        const double x0 = s * av + 100;
        const double x1 = x0 + s * bv;
        // One hundredth of the member line, about 29 twips between strokes whatever the length.
        const double t = s * L / 100;
        // Strokes outside the picture (3135 twips wide) cannot show; a mistyped huge width, or
        // a huge start on a member of negative length from a hand-edited project, would
        // otherwise take billions of them.
        double x = x0;
        // Moves on by whole steps to the first stroke at or right of 0: from x0 = -100 with t =
        // 29.35, four steps lead to 17.4.
        if (x < 0 && t > 0)
            x = x0 + std::ceil(-x0 / t) * t;
        for (; x <= x1 && x <= 3135; x += t) {
            // Interpolates from x0 and not from the first stroke drawn, so skipped strokes do not
            // change the slope. A width of 0 has already returned, which keeps it out of the
            // divisor.
            const double y = k * p1 + k * (p2 - p1) * (x - x0) / (s * bv);
            d.lines.push_back({x, 700, x, 700 - y, DarkBlue});
        }
        // The outline uses the exact ends, as the last stroke may fall short of x1.
        d.lines.push_back({x0, 700, x0, 700 - k * p1});
        d.lines.push_back({x1, 700, x1, 700 - k * p2});
        d.lines.push_back({x0, 700 - k * p1, x1, 700 - k * p2});
        d.lines.push_back({100, 700, 3035, 700});
    }
    d.textY = LegendTop;
    d.text = {"", "a = " + a + Eight + "b = " + b + Eight,
              "w1 = " + w1 + Eight + "w2 = " + w2 + Eight, lengthLine(L, member)};
    return d;
}

} // namespace corvane::input
