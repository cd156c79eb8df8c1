/*
 * Checks a beam's deflection by comparing its span/effective-depth ratio with an allowed one. The
 * two joint types pick the end condition, which sets the basic ratio, and factors from the bottom
 * and top steel then scale it. The provided steel areas must already be in the section, and the
 * verdict is appended to its note.
 */
#include "design/design.h"

#include <cmath>

namespace corvane::design {

EndCondition endCondition(std::string_view leftType, std::string_view rightType) {
    // A cantilever end outranks a pinned one, and types matching neither text count as continuous.
    if (leftType == "Cantilever" || rightType == "Cantilever")
        return EndCondition::Cantilever;
    if (leftType == "Pin Jointed" || rightType == "Pin Jointed")
        return EndCondition::SimplySupported;
    return EndCondition::Continuous;
}

bool DesignDeflection(Section& sec, EndCondition end, bool restrict) {
    if (!(sec.L > 0 && std::isfinite(sec.L)))
        return false;
    double ratio = 0;
    switch (end) {
    case EndCondition::Cantilever:
        ratio = 5.6;
        break;
    case EndCondition::SimplySupported:
        ratio = 16;
        break;
    case EndCondition::Continuous:
        ratio = 20.8;
        break;
    case EndCondition::Unknown:
        return false;
    }
    // The web breadth is taken as 1 mm, so only a breadth below 10/3 mm changes the ratio.
    const double rw = 1 / sec.b;
    if (rw > 0.3)
        ratio = 20.8 + (rw - 0.3) * (26 - 20.8) / 0.7;
    if (sec.L > 10 && restrict) {
        if (end == EndCondition::Cantilever)
            return false;
        // A simply supported span of 12 m gets 16 * 10 / 12 = 13.3.
        ratio = ratio * 10 / sec.L;
    }
    double MFt = 1;
    // Without bottom bars the factor stays 1 and the division by AsProvBot is avoided.
    if (sec.AsProvBot != 0) {
        const double fs = 5.0 / 8 * sec.fy * sec.AsBot / sec.AsProvBot;
        MFt = 0.55 + (477 - fs) / (120 * (0.9 + sec.Mabs * 1e6 / (sec.b * sec.d * sec.d)));
        if (MFt > 2)
            MFt = 2;
    }
    double MFc = 1;
    if (sec.AsProvTop != 0) {
        const double r = 100 * sec.AsProvTop / (sec.b * sec.d);
        MFc = 1 + r / (3 + r);
        if (MFc > 1.5)
            MFc = 1.5;
    }
    sec.RatioAllowed = ratio * MFt * MFc;
    sec.RatioActual = sec.L * 1000 / sec.d;
    sec.Note += sec.RatioActual > sec.RatioAllowed ? " Def. Failed!" : " Def. OK";
    return true;
}

} // namespace corvane::design
