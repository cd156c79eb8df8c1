/*
 * Turns a section's moment into steel areas and then into bars for the bottom and top faces.
 * DesignMoment finds the areas, MinReinforcement and applyMinima raise them where needed, and
 * ProvideReinforcement picks a count and diameter for each face, so they must run in that order.
 * The bar choices go through a small memo held per thread, so sections can be designed on several
 * threads without locking.
 */
#include "design/design.h"

#include "workfiles/fastnumbers.h"

#include <cmath>

namespace corvane::design {
namespace {

// Far beyond any real beam; a count above it is a requirement no bars can meet.
constexpr double MaxCount = 1e9;

struct Face {
    double n = 0;
    int dia = 0;
};

// The smallest n >= 0 with n * area >= required, found without counting one by one.
bool barCount(double required, double area, double& n) {
    // Written as a negation so that a NaN requirement, like zero or a negative one, ends here with
    // no bars.
    if (!(required > 0)) {
        n = 0;
        return true;
    }
    double guess = std::ceil(required / area);
    if (!std::isfinite(guess) || guess > MaxCount)
        return false;
    // The division may round either way, so the guess is stepped to the smallest count that
    // serves: 500 mm² in 10 mm bars of 78.54 mm² gives 6.37, hence 7.
    while (guess > 0 && (guess - 1) * area >= required)
        --guess;
    while (guess * area < required)
        ++guess;
    n = guess;
    return true;
}

// Tries the diameters upwards, keeping each that fits the breadth, and stops once one needs fewer
// than three bars. For 500 mm² with b = 250, cover 25, link 10 and hagg 0 it passes 7 of 10 mm, 5
// of 12 mm and 3 of 16 mm, and ends with 2 of 20 mm.
bool chooseFace(double required, double b, const Settings& st, Face& face) {
    for (int dia : {10, 12, 16, 20, 25}) {
        double n = 0;
        if (!barCount(required, Pi * (dia / 2.0) * (dia / 2.0), n))
            return false;
        if (n == 1)
            n = 2;
        const double W = 2 * st.cover + 2 * st.link + n * dia + (n - 1) * (2 * st.hagg + 5);
        if (W < b || dia == 25) {
            face = {n, dia};
            if (dia == 25 || n < 3)
                break;
        }
    }
    return true;
}

// The sections of a beam repeat their requirements (the minimum steel above all): the last two
// choices are kept, keyed by everything a choice depends on.
struct FaceMemo {
    double required, b, cover, link, hagg;
    Face face;
    bool ok;
};
thread_local FaceMemo faceMemo[2];
thread_local int faceMemos = 0;
thread_local int nextFaceMemo = 0;

bool rememberedFace(double required, double b, const Settings& st, Face& face) {
    for (int i = 0; i < faceMemos; ++i) {
        const FaceMemo& f = faceMemo[i];
        if (f.required == required && f.b == b && f.cover == st.cover && f.link == st.link &&
            f.hagg == st.hagg) {
            face = f.face;
            return f.ok;
        }
    }
    const bool ok = chooseFace(required, b, st, face);
    faceMemo[nextFaceMemo] = {required, b, st.cover, st.link, st.hagg, face, ok};
    // Switches between slots 0 and 1, so the older entry is the one overwritten next.
    nextFaceMemo ^= 1;
    if (faceMemos < 2)
        ++faceMemos;
    return ok;
}

} // namespace

bool DesignMoment(Section& sec, double cover) {
    const double Mu = sec.Mabs * 1e6;
    const double dc = cover + 12.5;
    const double b = sec.b, d = sec.d, fcu = sec.fcu, fy = sec.fy;
    const double K = Mu / (fcu * b * d * d);
    double As = 0, Asc = 0;
    if (K < KLimit) {
        // K below KLimit keeps the root real. K = 0.1 gives z = 0.873 d; below K = 0.081 the 0.9 d
        // cap takes over.
        double z = d * (0.5 + std::sqrt(0.25 - K / 0.9));
        if (z > 0.9 * d)
            z = 0.9 * d;
        As = Mu / (0.87 * fy * z);
    } else {
        const double z = d * (0.5 + std::sqrt(0.25 - KLimit / 0.9));
        const double xn = (d - z) / 0.45;
        double fsc = 0.87 * fy;
        if (dc / d > 0.215) {
            // Compression bars at or below the neutral axis carry no compression; without a
            // modulus their stress is unknown.
            if (!(dc < xn) || !(sec.E > 0 && std::isfinite(sec.E)))
                return false;
            fsc = sec.E * 0.0035 * (xn - dc) / xn;
        }
        // The compression steel carries only the moment above KLimit, at the lever arm d - dc.
        Asc = (K - KLimit) * fcu * b * d * d / (fsc * (d - dc));
        As = KLimit * fcu * b * d * d / (0.87 * fy * z) + Asc;
    }
    if (!std::isfinite(As) || !std::isfinite(Asc) || Asc < 0)
        return false;
    if (sec.M >= 0) {
        sec.AsBot = As;
        sec.AsTop = Asc;
    } else {
        sec.AsBot = Asc;
        sec.AsTop = As;
    }
    return true;
}

void MinReinforcement(Section& sec) {
    if (sec.fy <= 210) {
        sec.AsMinT = 0.24 * sec.b * sec.d / 100;
        sec.AsMinC = 0.2 * sec.b * sec.d / 100;
    } else if (sec.fy > 250) {
        sec.AsMinT = 0.2 * sec.b * sec.d / 100;
        sec.AsMinC = sec.AsMinT;
    }
}

void MaxReinforcement(Section& sec) {
    sec.AsMax = 4.0 / 100 * sec.b * sec.d;
}

void applyMinima(Section& sec) {
    // References, so the raised minimum lands in the section itself. DesignMoment assigns both
    // areas and would undo this if it ran afterwards.
    double& tension = sec.M >= 0 ? sec.AsBot : sec.AsTop;
    double& other = sec.M >= 0 ? sec.AsTop : sec.AsBot;
    if (tension < sec.AsMinT)
        tension = sec.AsMinT;
    if (other < sec.AsMinC)
        other = sec.AsMinC;
}

bool ProvideReinforcement(Section& sec, const Settings& settings) {
    const char G = sec.fy <= 250 ? 'R' : 'Y';
    Face bottom, top;
    if (!rememberedFace(sec.AsBot, sec.b, settings, bottom) ||
        !rememberedFace(sec.AsTop, sec.b, settings, top))
        return false;
    // Builds text such as "2Y20 &  2Y10", bottom face first. It must stay free of commas, because
    // it becomes one unquoted field of a comma-separated line.
    std::string& text = sec.BarText;
    text.clear();
    workfiles::fast::appendCount(text, bottom.n);
    text += G;
    workfiles::fast::appendCount(text, bottom.dia);
    text += " &  ";
    workfiles::fast::appendCount(text, top.n);
    text += G;
    workfiles::fast::appendCount(text, top.dia);
    sec.AsProvBot = bottom.n * Pi * bottom.dia * bottom.dia / 4;
    sec.AsProvTop = top.n * Pi * top.dia * top.dia / 4;
    return true;
}

} // namespace corvane::design
