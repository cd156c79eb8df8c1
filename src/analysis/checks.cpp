/*
 * Decides whether an analysis may start, and turns the texts typed for joints and settings into
 * numbers. checkInputs reads the member file first, because the load checks need each member's
 * length, then the point loads, the distributed loads and lastly the two settings, and returns the
 * first problem it meets. Numbers are read tolerantly with wf::val, but the decimal places must
 * pass a strict grammar first. Nothing here keeps state between calls.
 */
#include "analysis/analysis.h"
#include "analysis/internal.h"

#include "workfiles/fields.h"
#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace corvane::analysis {
namespace wf = workfiles;

// The first three characters decide, without trimming: "Fixed" and "FIX" give 4, while " Fixed"
// and "Fi" give 0.
int jointCode(std::string_view jointType) {
    if (jointType.size() < 3)
        return 0;
    std::string first;
    // tolower is undefined for a negative char, hence the step through unsigned char.
    for (char c : jointType.substr(0, 3))
        first += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (first == "can")
        return CodeCantilever;
    if (first == "pin")
        return CodePinJointed;
    if (first == "con")
        return CodeContinuous;
    if (first == "fix")
        return CodeFixed;
    return 0;
}

int sectionsSetting(std::string_view divisionText) {
    // Truncation goes toward zero, so 12.7 gives 12, and both 0.9 and -0.5 give 0. The limits are
    // tested before the cast because converting a double outside int's range is undefined.
    double v = std::trunc(wf::val(divisionText));
    if (v >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number and nothing else: blanks around it, a sign, digits with at most one point, an
// exponent.
bool isStrictNumber(std::string_view s) {
    std::size_t i = 0, n = s.size();
    while (i < n && s[i] == ' ')
        ++i;
    while (n > i && s[n - 1] == ' ')
        --n;
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    // Digits on both sides of the point share one count, so "5." and ".5" pass while ".", a lone
    // sign and an empty text fail.
    std::size_t digits = 0;
    while (i < n && isDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && isDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < n && isDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    // Anything left over refuses the text, such as "1.2.3", "2 3" or a trailing tab, since only
    // spaces are trimmed.
    return i == n;
}

std::string trimmedText(std::string_view s) {
    std::size_t i = 0, n = s.size();
    while (i < n && s[i] == ' ')
        ++i;
    while (n > i && s[n - 1] == ' ')
        --n;
    return std::string(s.substr(i, n - i));
}

const char* const PleaseCorrect = ". Please correct it before analysing.";
const char* const PleaseCorrectOptions =
    ". Please correct it in the Plotting Options before analysing.";

// Magnitudes beyond these would overflow or underflow the table: its terms multiply up to six
// lengths and loads (x^5 of a distributed load, P a b^2, w L^2 over L^2), and 1e30^6 and
// 1e-30^5 stay well inside a double; the balancing halves its moments each cycle, so from at
// most 1e90 it reaches the 0.01 of convergence well within the cycle limit.
constexpr double Largest = 1e30, Smallest = 1e-30;
// Written as a negated comparison so that a NaN, which fails every ordering test, counts as too
// large.
bool tooLarge(double v) {
    return !(std::fabs(v) <= Largest);
}
// Zero is left to the checks for zero or less, which have messages of their own.
bool tooSmall(double v) {
    return v != 0 && std::fabs(v) < Smallest;
}
// Most sections a member may be divided into; more would only hold the run up for hours and
// fill the disk.
constexpr int MostSections = 100000;

std::string memberMessage(int i, const std::string& what, const std::string& shown) {
    return "Member " + std::to_string(i) + " has " + what + " (" + shown + ")" + PleaseCorrect;
}

} // namespace

std::string writeFailureMessage(const std::string& fileName, const std::string& reason) {
    return "The analysis could not write " + fileName + " in the working folder (" + reason +
           ") and has stopped. Please make room on the disk or allow writing there, then "
           "analyse again.";
}

std::optional<double> searchTolerance(std::string_view placesText) {
    if (!isStrictNumber(placesText))
        return std::nullopt;
    // The strict test above keeps a partly numeric text from reaching the tolerant conversion. "2"
    // gives 1 / 10^3 = 0.001, and "-1" gives 1.
    double p = wf::val(placesText);
    return 1.0 / std::pow(10.0, p + 1.0);
}

std::optional<std::string> tooManySections(std::string_view divisionText) {
    // Exactly 100,000 passes. A number too big for an int is clamped by sectionsSetting and so is
    // still refused here.
    if (sectionsSetting(divisionText) > MostSections)
        return "The beam cannot be divided into so many sections (Divide Beam To " +
               trimmedText(divisionText) + " Sections)" + PleaseCorrectOptions;
    return std::nullopt;
}

std::optional<std::string> checkInputs(const std::filesystem::path& folder,
                                       std::string_view divisionText, std::string_view placesText) {
    struct Member {
        // The texts are kept so that messages quote what the file holds. The length is set only
        // once a member has passed, and the load checks rely on it.
        std::string E, I, L;
        double length = 0;
    };
    std::vector<Member> members;
    for (const detail::Record& m : detail::readRecords(wf::readAll(folder / wf::names::Member), 5))
        members.push_back({m[1], m[2], m[3]});
    for (std::size_t k = 0; k < members.size(); ++k) {
        const Member& r = members[k];
        int i = static_cast<int>(k) + 1;
        double E = wf::val(r.E), I = wf::val(r.I), L = wf::val(r.L);
        if (!(E > 0))
            return memberMessage(i, "a Young's modulus of zero or less", "E = " + r.E);
        if (!(I > 0))
            return memberMessage(i, "a moment of inertia of zero or less", "I = " + r.I);
        if (!(L > 0))
            return memberMessage(i, "a length of zero or less", "L = " + r.L);
        // Three positive values can still give an unusable quotient: E = I = 1e200 overflows to
        // infinity, and E = I = 1e-200 underflows to zero. This is tested before the separate
        // ranges, so such a case gets the stiffness message.
        double K = E * I / L;
        if (!std::isfinite(E) || !std::isfinite(I) || !std::isfinite(L) || !std::isfinite(K) ||
            !(K > 0))
            return memberMessage(i, "a stiffness E*I/L out of the range of numbers",
                                 "E = " + r.E + ", I = " + r.I + ", L = " + r.L);
        if (tooLarge(E) || tooLarge(I) || tooLarge(L) || tooSmall(E) || tooSmall(I) || tooSmall(L))
            return memberMessage(i, "a value out of the range of numbers",
                                 "E = " + r.E + ", I = " + r.I + ", L = " + r.L);
        members[k].length = L;
    }
    const int count = static_cast<int>(members.size());
    // A small allowance, so that a load typed to end at the support is not refused for the
    // rounding of a + b.
    auto beyond = [](double x, double L) { return x > L + 1e-9 * L; };

    int n = 0;
    for (const detail::Record& p : detail::readRecords(wf::readAll(folder / wf::names::Point), 4)) {
        // Counts skipped records too, so the number in a message is the load's place in the file.
        ++n;
        const std::string &mText = p[0], &aText = p[1], &PText = p[2];
        double P = wf::val(PText);
        int i = detail::memberIndex(wf::val(mText), count);
        // A load the analysis drops (nothing carried, no such member) is no obstacle.
        if (P == 0 || i == 0)
            continue;
        std::string load = "Point load " + std::to_string(n) + " on member " + std::to_string(i);
        double a = wf::val(aText), L = members[i - 1].length;
        if (tooLarge(P) || tooLarge(a))
            return load + " has a value out of the range of numbers (a = " + aText +
                   ", P = " + PText + ")" + PleaseCorrect;
        if (a < 0 || beyond(a, L))
            return load + " lies off its member (a = " + aText + ", L = " + members[i - 1].L + ")" +
                   PleaseCorrect;
    }

    n = 0;
    for (const detail::Record& u : detail::readRecords(wf::readAll(folder / wf::names::UDL), 6)) {
        ++n;
        const std::string &mText = u[0], &aText = u[1], &bText = u[2], &w1Text = u[3],
                          &w2Text = u[4];
        double w1 = wf::val(w1Text), w2 = wf::val(w2Text);
        int i = detail::memberIndex(wf::val(mText), count);
        // A load with just one zero intensity is a triangle that still carries something, so it
        // goes on to the checks.
        if ((w1 == 0 && w2 == 0) || i == 0)
            continue;
        std::string load =
            "Distributed load " + std::to_string(n) + " on member " + std::to_string(i);
        double a = wf::val(aText), b = wf::val(bText), L = members[i - 1].length;
        // A width of exactly 0 is not too small here and falls through to the next test, while
        // -1e-40 is stopped here.
        if (tooLarge(a) || tooLarge(b) || tooLarge(w1) || tooLarge(w2) || tooSmall(b))
            return load + " has a value out of the range of numbers (a = " + aText +
                   ", b = " + bText + ", w1 = " + w1Text + ", w2 = " + w2Text + ")" + PleaseCorrect;
        if (!(b > 0))
            return load + " has a width of zero or less (b = " + bText + ")" + PleaseCorrect;
        // With L = 6, a = 2 and b = 4 just fit; b = 5 would end at 7 and is refused.
        if (a < 0 || beyond(a + b, L))
            return load + " lies off its member (a = " + aText + ", b = " + bText +
                   ", L = " + members[i - 1].L + ")" + PleaseCorrect;
    }

    // The settings come after the data, so a bad member or load is reported first. A setting of
    // 0.9 is refused here because it truncates to 0.
    if (sectionsSetting(divisionText) < 1)
        return "The beam must be divided into at least 1 section (Divide Beam To " +
               trimmedText(divisionText) + " Sections)" + PleaseCorrectOptions;
    if (auto tooMany = tooManySections(divisionText))
        return tooMany;
    if (!searchTolerance(placesText))
        return "The number of decimal places is not a number (Maximum Bending Moment Correct "
               "To " +
               trimmedText(placesText) + " Decimal Places)" + PleaseCorrectOptions;
    return std::nullopt;
}

} // namespace corvane::analysis
