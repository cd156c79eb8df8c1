#include "design/design.h"

#include "workfiles/fastnumbers.h"

#include <cmath>
#include <limits>

namespace corvane::design {
namespace {

double provided(double k, int dia, double s) {
    return 2 * k * (Pi * dia * dia / 4) / s;
}

// A value's cube or fourth root, the last one kept: along a member the strength, the depth and
// the bottom steel repeat from section to section.
struct Root {
    double of = std::numeric_limits<double>::quiet_NaN();
    double root = 0;
};
thread_local Root concreteRoot, steelRoot, depthRoot;

double cubeRoot(Root& last, double v) {
    if (!(last.of == v)) {
        last.of = v;
        last.root = std::cbrt(v);
    }
    return last.root;
}

double fourthRoot(Root& last, double v) {
    if (!(last.of == v)) {
        last.of = v;
        last.root = std::pow(v, 0.25);
    }
    return last.root;
}

// The links of the last requirement, keyed by everything the choice depends on.
struct LinkMemo {
    bool valid = false;
    double req = 0, d = 0, fyv = 0;
    bool ok = false;
    double prov = 0;
    std::string text;
};
thread_local LinkMemo linkMemo;

bool chooseLinks(Section& sec);

} // namespace

bool DesignShear(Section& sec) {
    const double b = sec.b, d = sec.d;
    const double v = sec.Vabs * 1e3 / (b * d);
    if (v > 0.87 * std::sqrt(sec.fcu) || v > 5)
        return false;
    double pt = 100 * sec.AsProvBot / (b * d);
    if (pt > 3)
        pt = 3;
    double r = 400 / d;
    if (r > 1)
        r = 1;
    const double f = cubeRoot(concreteRoot, sec.fcu > 40 ? 40.0 / 25 : sec.fcu / 25);
    const double vc = 0.79 * cubeRoot(steelRoot, pt) * fourthRoot(depthRoot, r) / 1.25 * f;
    if (v <= vc + 0.4)
        sec.AsvReq = 0.4 * b / (0.87 * sec.fyv);
    else
        sec.AsvReq = b * (v - vc) / (0.87 * sec.fyv);
    return true;
}

bool ProvideShearLinks(Section& sec) {
    LinkMemo& m = linkMemo;
    if (!(m.valid && m.req == sec.AsvReq && m.d == sec.d && m.fyv == sec.fyv)) {
        m.ok = chooseLinks(sec);
        m.valid = true;
        m.req = sec.AsvReq;
        m.d = sec.d;
        m.fyv = sec.fyv;
        m.prov = sec.AsvProv;
        m.text = sec.LinkText;
        return m.ok;
    }
    if (m.ok) {
        sec.AsvProv = m.prov;
        sec.LinkText = m.text;
    }
    return m.ok;
}

namespace {
bool chooseLinks(Section& sec) {
    if (!std::isfinite(sec.AsvReq))
        return false;
    const double req = sec.AsvReq;
    const double widest = std::floor(0.75 * sec.d);
    if (!std::isfinite(widest) || widest < 100)
        return false;
    // The requirement is compared as the decimal text it prints as. That text differs from the
    // value by less than one part in 1e15, so only a combination that close needs it.
    double printed = -1;
    const auto serves = [&](double p) {
        if (std::fabs(p - req) > 1e-13 * std::fabs(req))
            return p > req;
        if (printed < 0)
            printed = workfiles::fast::through15(req);
        return p > printed;
    };
    // More links at one position always give more than fewer ones, and the most a count gives
    // is with 12 mm links at 100 mm: the first count that serves is found from that, and the
    // sizes and spacings are then taken in their order, the widest spacing first.
    double k = std::max(1.0, std::ceil(req * 100 / (2 * (Pi * 144 / 4))));
    if (!std::isfinite(k) || k > std::numeric_limits<int>::max())
        return false;
    // The closed forms are within a step of the counted answer; a few steps settle rounding.
    for (int i = 0; i < 4 && k > 1 && serves(provided(k - 1, 12, 100)); ++i)
        --k;
    for (int i = 0; i < 4 && !serves(provided(k, 12, 100)); ++i)
        ++k;
    if (!serves(provided(k, 12, 100)))
        return false;
    for (int dia : {6, 8, 10, 12}) {
        double s = std::min(widest, std::ceil(2 * k * (Pi * dia * dia / 4) / req));
        for (int i = 0; i < 4 && s >= 100 && !serves(provided(k, dia, s)); ++i)
            --s;
        for (int i = 0; i < 4 && s + 1 <= widest && serves(provided(k, dia, s + 1)); ++i)
            ++s;
        if (s < 100 || !serves(provided(k, dia, s)))
            continue;
        sec.AsvProv = provided(k, dia, s);
        const char G = sec.fyv <= 250 ? 'R' : 'Y';
        std::string& text = sec.LinkText;
        text.clear();
        workfiles::fast::appendCount(text, k);
        text += G;
        workfiles::fast::appendCount(text, dia);
        text += '-';
        workfiles::fast::appendCount(text, s);
        return true;
    }
    return false;
}
} // namespace

} // namespace corvane::design
