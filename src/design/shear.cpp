#include "design/design.h"

#include "workfiles/numbers.h"

#include <cmath>
#include <limits>

namespace corvane::design {
namespace {

double provided(double k, int dia, double s) {
    return 2 * k * (Pi * dia * dia / 4) / s;
}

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
    double f = std::cbrt(sec.fcu / 25);
    if (sec.fcu > 40)
        f = std::cbrt(40.0 / 25);
    const double vc = 0.79 * std::cbrt(pt) * std::pow(r, 0.25) / 1.25 * f;
    if (v <= vc + 0.4)
        sec.AsvReq = 0.4 * b / (0.87 * sec.fyv);
    else
        sec.AsvReq = b * (v - vc) / (0.87 * sec.fyv);
    return true;
}

bool ProvideShearLinks(Section& sec) {
    if (!std::isfinite(sec.AsvReq))
        return false;
    // The requirement is compared as the decimal text it prints as.
    const double req = workfiles::val(workfiles::blankSigned(sec.AsvReq));
    const double widest = std::floor(0.75 * sec.d);
    if (!std::isfinite(req) || !std::isfinite(widest) || widest < 100)
        return false;
    // More links at one position always give more than fewer ones, and the most a count gives
    // is with 12 mm links at 100 mm: the first count that serves is found from that, and the
    // sizes and spacings are then taken in their order, the widest spacing first.
    double k = std::max(1.0, std::ceil(req * 100 / (2 * (Pi * 144 / 4))));
    if (!std::isfinite(k) || k > std::numeric_limits<int>::max())
        return false;
    // The closed forms are within a step of the counted answer; a few steps settle rounding.
    for (int i = 0; i < 4 && k > 1 && provided(k - 1, 12, 100) > req; ++i)
        --k;
    for (int i = 0; i < 4 && !(provided(k, 12, 100) > req); ++i)
        ++k;
    if (!(provided(k, 12, 100) > req))
        return false;
    for (int dia : {6, 8, 10, 12}) {
        double s = std::min(widest, std::ceil(2 * k * (Pi * dia * dia / 4) / req));
        for (int i = 0; i < 4 && s >= 100 && !(provided(k, dia, s) > req); ++i)
            --s;
        for (int i = 0; i < 4 && s + 1 <= widest && provided(k, dia, s + 1) > req; ++i)
            ++s;
        if (s < 100 || !(provided(k, dia, s) > req))
            continue;
        sec.AsvProv = provided(k, dia, s);
        const std::string G = sec.fyv <= 250 ? "R" : "Y";
        sec.LinkText = workfiles::blankSigned(k) + G + workfiles::blankSigned(dia) + "-" +
                       workfiles::blankSigned(s);
        return true;
    }
    return false;
}

} // namespace corvane::design
