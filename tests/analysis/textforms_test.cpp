// The analysis writes its many numbers through its own fast paths; they must give the bytes of
// the shared number forms for every value.
#include "analysis/internal.h"
#include "workfiles/numbers.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace corvane::analysis::detail {
namespace {

namespace wf = workfiles;

// About 456,000 values: chosen edge cases, random magnitudes, and ties at fifteen and at three
// figures with their neighbours. Ties matter because rounding the exact binary value and rounding
// its fifteen digits can part ways there.
std::vector<double> sampleValues() {
    // Several entries sit on a boundary of the forms. 0.2 + 0.1 is 0.30000000000000004 and
    // shortens to .3 at fifteen digits; -3.000091552734375 has sixteen figures ending in 5, an
    // exact tie; 9.995 carries into the next power of ten, 1.00E+01.
    std::vector<double> v = {0.0,
                             -0.0,
                             1,
                             -1,
                             0.5,
                             -2.25,
                             123.456,
                             -0.04567,
                             0.1,
                             0.2 + 0.1,
                             1e-5,
                             1.5e-5,
                             9.9999e-5,
                             1e-4,
                             1e15,
                             999999999999999.0,
                             1e16,
                             2.00006103515625,
                             -3.000091552734375,
                             0.03125,
                             0.0078125,
                             9.995,
                             9.9951,
                             -9.995,
                             0.0004995,
                             1.005,
                             1e300,
                             -1e-300,
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min()};
    // The fixed seed repeats the same values on each run with one standard library; the
    // distributions are implementation-defined, so another library may draw others.
    std::mt19937_64 gen(20261219);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 200000; ++i)
        v.push_back(mantissa(gen) * std::pow(10.0, exponent(gen)));
    // Values whose shortest text has exactly 16 digits ending in 5: the fifteen-digit tie.
    std::uniform_int_distribution<long long> digits(100000000000000LL, 999999999999999LL);
    for (int i = 0; i < 20000; ++i) {
        // Fifteen random digits and a 5 give sixteen figures. The text goes through from_chars
        // because that yields the nearest double, which scaling by a power of ten does not
        // guarantee.
        std::string t = std::to_string(digits(gen)) + "5e" + std::to_string(exponent(gen));
        double x = 0;
        std::from_chars(t.data(), t.data() + t.size(), x);
        v.push_back(x);
        v.push_back(-x);
    }
    // Ties at three figures as balancing makes them: products of short decimals, whose binary
    // value lies just off the half that their fifteen digits show.
    for (int a = 1; a <= 300; ++a)
        for (int b = 1; b <= 60; ++b) {
            // With a = 15 and b = 15 this is 0.15 * 0.75, which is .1125 by hand and rounds to
            // .113. The next lines vary the sign, the decade and the whole part.
            const double x = (a * 0.01) * (b * 0.05);
            v.push_back(x);
            v.push_back(-x * 10);
            v.push_back(x * 0.5 + 1);
        }
    std::uniform_int_distribution<int> three(100, 999);
    for (int i = 0; i < 20000; ++i) {
        const std::string t = std::to_string(three(gen)) + "5e" + std::to_string(exponent(gen));
        double x = 0;
        std::from_chars(t.data(), t.data() + t.size(), x);
        // The double just below 1.235 would round down to 1.23 on its exact value, yet its fifteen
        // digits read 1.235 and give 1.24. The neighbours on both sides test that choice.
        for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 2 * x),
                         std::nextafter(std::nextafter(x, 0.0), 0.0)}) {
            v.push_back(y);
            v.push_back(-y);
        }
    }
    // Sums of contributions as the evaluation forms them, and station abscissae.
    for (int k = 0; k <= 1000; ++k) {
        v.push_back(k * (7.3 / 1000));
        v.push_back(k * (0.3 / 7) * 12.5 - 3.1 * k);
    }
    return v;
}

TEST(TextForms, MatchTheSharedNumberForms) {
    int mismatches = 0;
    for (double x : sampleValues()) {
        std::string s;
        appendBlankSigned(s, x);
        // The && counts each difference but reports only the first nine, so a broken form does not
        // flood the log; the total is checked after the loop.
        if (s != wf::blankSigned(x) && ++mismatches < 10)
            ADD_FAILURE() << "blank-signed " << wf::listForm(x) << s;
        // The append functions add to what s already holds, so it is emptied before each form.
        s.clear();
        appendListForm(s, x);
        if (s != wf::listForm(x) && ++mismatches < 10)
            ADD_FAILURE() << "list form " << s;
        s.clear();
        appendFormatE(s, x);
        if (s != wf::formatE(x) && ++mismatches < 10)
            ADD_FAILURE() << "0.00E+00 " << s << " " << wf::formatE(x);
        s.clear();
        appendFormatSignedE(s, x);
        if (s != wf::formatSignedE(x) && ++mismatches < 10)
            ADD_FAILURE() << "+0.00E+00 " << s << " " << wf::formatSignedE(x);
        s.clear();
        appendRounded(s, x);
        if (s != wf::rounded(x) && ++mismatches < 10)
            ADD_FAILURE() << "rounded " << s << " " << wf::rounded(x);

        // A Fifteen carries a text and its value together. The value must equal what reading the
        // text back gives, not x itself: for 0.2 + 0.1 that is 0.3.
        const Fifteen f = fifteenText(x);
        if (std::string(f.view()) != wf::blankSigned(x) && ++mismatches < 10)
            ADD_FAILURE() << "fifteen text " << f.view() << " " << wf::blankSigned(x);
        const double back = wf::val(wf::blankSigned(x));
        if (f.value != back && ++mismatches < 10)
            ADD_FAILURE() << "fifteen value of " << wf::blankSigned(x);
        // Comparing doubles treats 0 and -0 as equal, so a difference in the sign of zero can show
        // only where texts are compared.
        if (through15(x) != back && ++mismatches < 10)
            ADD_FAILURE() << "through15 of " << wf::blankSigned(x);
        if (through3(x) != wf::roundTo3(x) && ++mismatches < 10)
            ADD_FAILURE() << "through3 of " << wf::blankSigned(x);

        // The final station file turns the stage-1 texts into the pattern without reading them.
        const std::string stage1 = wf::blankSigned(x);
        s.clear();
        appendPattern(s, stage1);
        if (s != wf::formatE(wf::val(stage1)) && ++mismatches < 10)
            ADD_FAILURE() << "pattern of " << stage1 << ": " << s;
        const std::string three = wf::rounded(x);
        s.clear();
        appendPattern(s, three);
        if (s != wf::formatE(wf::val(three)) && ++mismatches < 10)
            ADD_FAILURE() << "pattern of " << three << ": " << s;
        if (readNumber(stage1) != wf::val(stage1) && ++mismatches < 10)
            ADD_FAILURE() << "reading " << stage1;
        const std::string pattern = wf::formatE(x);
        if (readPattern(pattern) != wf::val(pattern) && ++mismatches < 10)
            ADD_FAILURE() << "reading the pattern " << pattern;
    }
    EXPECT_EQ(mismatches, 0);
}

// The fifteen- and three-figure forms are built from the exact binary value where a half is not
// near it; these are the values around the halves, the ties and the powers of ten.
std::vector<double> exactPathValues(int count) {
    std::vector<double> v;
    std::mt19937_64 gen(19122026);
    // Each x gives six values: itself, the doubles next to it towards and away from zero, and
    // their negatives. Aiming at 2 * x moves away from zero for either sign of x.
    auto both = [&v](double x) {
        for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 2 * x)}) {
            v.push_back(y);
            v.push_back(-y);
        }
    };
    // Exact fifteen-figure ties and their neighbours.
    std::uniform_int_distribution<long long> whole(100000000000000LL, 999999999999999LL);
    std::uniform_int_distribution<long long> whole14(10000000000000LL, 99999999999999LL);
    for (int i = 0; i < count; ++i) {
        // Fifteen-digit whole numbers lie below 2^50, where doubles are 1/8 apart or closer, so
        // the added .5 is held exactly and makes a true tie.
        both(static_cast<double>(whole(gen)) + 0.5);
        // Fourteen whole digits leave one decimal for the fifteenth figure: .25 for even i lies
        // halfway between .2 and .3, and .75 for odd i between .7 and .8.
        both(static_cast<double>(whole14(gen)) + 0.25 * (1 + 2 * (i % 2)));
    }
    // Three-figure halves "d.dd5" at every exponent the fast forms take.
    std::uniform_int_distribution<int> three(100, 999), exponent(-21, 15);
    for (int i = 0; i < count; ++i) {
        const std::string t = std::to_string(three(gen)) + "5e" + std::to_string(exponent(gen));
        double x = 0;
        std::from_chars(t.data(), t.data() + t.size(), x);
        both(x);
    }
    // Powers of ten and the ends of the range.
    for (int e = -22; e <= 16; ++e) {
        both(std::pow(10.0, e));
        // 9.995 carries at three figures and 9.999999999999995 at fifteen, both into the next
        // power of ten; 9.99999999999999 has exactly fifteen figures and stays below it.
        both(9.995 * std::pow(10.0, e));
        both(9.99999999999999 * std::pow(10.0, e));
        both(9.999999999999995 * std::pow(10.0, e));
    }
    both(1e-20);
    both(1e15);
    both(1e-8);
    // Station abscissae of many spans and divisions, and any bit pattern in the range.
    for (int L = 1; L <= 40; ++L)
        for (int N : {3, 7, 10, 100, 333})
            for (int k = 0; k <= N; ++k)
                v.push_back(k * (L / static_cast<double>(N)));
    // The bounds are the bit patterns of 2^-67, about 6.8E-21, and 2^50, about 1.1E+15. Drawing
    // the bits uniformly gives each power of two between them the same share, whereas drawing the
    // values uniformly would give almost only large ones.
    std::uniform_int_distribution<std::uint64_t> bits(0x3bc0000000000000ULL, 0x4310000000000000ULL);
    for (int i = 0; i < count; ++i) {
        const std::uint64_t b = bits(gen);
        double x;
        std::memcpy(&x, &b, sizeof x);
        v.push_back(x);
    }
    return v;
}

TEST(TextForms, ExactPathsMatchTheSharedNumberForms) {
    int mismatches = 0;
    for (double x : exactPathValues(20000)) {
        std::string s;
        appendRounded(s, x);
        if (s != wf::rounded(x) && ++mismatches < 10)
            ADD_FAILURE() << "rounded " << s << " " << wf::rounded(x);
        s.clear();
        appendFormatE(s, x);
        if (s != wf::formatE(x) && ++mismatches < 10)
            ADD_FAILURE() << "0.00E+00 " << s << " " << wf::formatE(x);
        const std::string text = wf::blankSigned(x);
        const Fifteen f = fifteenText(x);
        if (std::string(f.view()) != text && ++mismatches < 10)
            ADD_FAILURE() << "fifteen text " << f.view() << " " << text;
        if (f.value != wf::val(text) && ++mismatches < 10)
            ADD_FAILURE() << "fifteen value of " << text;
    }
    // Plain decimals are read without from_chars.
    for (const char* t : {"0",
                          "-0",
                          " -0.000 ",
                          ".5",
                          "-.5",
                          "5.",
                          "-",
                          ".",
                          "",
                          "007.250",
                          "123456789012345678",
                          "1234567890123456789",
                          "12345678901234567890",
                          "9007199254740993",
                          "0.00000000000000000000001",
                          "1.5E+20",
                          "1e5",
                          "12 ,",
                          "\t42\t",
                          "1.2.3",
                          "- 1",
                          "99999999999999999999.5"}) {
        // Odd texts must give whatever the shared reading gives. The long ones test the limits of
        // collecting digits in an integer: 9007199254740993 is 2^53 + 1, which no double holds,
        // 12345678901234567890 passes the signed 64-bit range and 99999999999999999999.5 the
        // unsigned one as well.
        if (readNumber(t) != wf::val(t) && ++mismatches < 10)
            ADD_FAILURE() << "reading [" << t << "]";
    }
    EXPECT_EQ(mismatches, 0);
}

// Values that hand calculation gives as ties come out as hand calculation rounds them, also on
// the fast paths: the fifteen digits, half away from zero.
TEST(TextForms, TiesRoundOnTheFifteenDigits) {
    // The steps from nextafter go to the side where exact rounding would lose the tie: the double
    // just above -17.25 would give -17.2, but its fifteen digits read -17.25 and give -17.3. The
    // last row is the counterpart: .112499999999999 is below the half within its fifteen digits
    // and stays .112.
    struct Case {
        const char* name;
        double value;
        const char* signedE; // "+0.00E+00;-0.00E+00"
        const char* rounded; // three figures, blank-signed
    } cases[] = {
        {".1125 from 0.15 x 0.75", 0.15 * 0.75, "+1.13E-01", " .113"},
        {"-17.25 just above", std::nextafter(-17.25, 0.0), "-1.73E+01", "-17.3"},
        {"2.875 just below", std::nextafter(2.875, 0.0), "+2.88E+00", " 2.88"},
        {"28.75 from 1.15 x 25", 1.15 * 25, "+2.88E+01", " 28.8"},
        {"9.995 just below carries", std::nextafter(9.995, 0.0), "+1.00E+01", " 10"},
        {"1.235E-10 just below, past the exact path", std::nextafter(1.235e-10, 0.0), "+1.24E-10",
         " 1.24E-10"},
        {"fifteen digits below the tie", 0.112499999999999, "+1.12E-01", " .112"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string s;
        appendFormatSignedE(s, c.value);
        EXPECT_EQ(s, c.signedE);
        s.clear();
        appendFormatE(s, c.value);
        // The unsigned pattern writes a minus but no plus, so the expected text skips its first
        // character for positive values: +1.13E-01 becomes 1.13E-01.
        EXPECT_EQ(s, c.signedE + (c.value < 0 ? 0 : 1));
        s.clear();
        appendRounded(s, c.value);
        EXPECT_EQ(s, c.rounded);
        s.clear();
        appendPattern(s, wf::blankSigned(c.value));
        EXPECT_EQ(s, c.signedE + (c.value < 0 ? 0 : 1));
        EXPECT_EQ(through3(c.value), wf::val(c.rounded));
    }
}

TEST(TextForms, JointNumbersMatchTheNineDigitPattern) {
    int mismatches = 0;
    // The list crosses the nine-digit width: 999999999 just fits, while 1000000000 and 2147483647
    // have ten digits.
    for (int i : {0, 1, 9, 10, 99999, 123456789, 999999999, 1000000000, 2147483647}) {
        std::string s;
        appendNine(s, i);
        EXPECT_EQ(s, wf::formatNine(i));
    }
    for (int i = 1; i <= 200001; ++i) {
        std::string s;
        appendNine(s, i);
        if (s != wf::formatNine(i) && ++mismatches < 10)
            ADD_FAILURE() << i << ": " << s;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(TextForms, PatternOfUnusualTexts) {
    struct Case {
        const char* text;
    } cases[] = {{" 0"},     {"-0"},   {""},         {" .5"},      {"-.0457"},
                 {" 12.30"}, {" 007"}, {" 1E-05"},   {"-2.5E+20"}, {" 1234567890123456789"},
                 {"abc"},    {" 1e3"}, {" 5."},      {" 1E-310"},  {"inf"},
                 {"-inf"},   {" nan"}, {"infinity"}, {" 1e999"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string s;
        appendPattern(s, c.text);
        // The expected side is the shared reading and form, so this fixes agreement rather than a
        // particular result for texts such as 1E-310, which is subnormal, or 1e999, which is
        // beyond the range of a double.
        EXPECT_EQ(s, wf::formatE(wf::val(c.text)));
        // NaN never equals itself, so the row with nan passes only if both readers return a number
        // for it.
        EXPECT_EQ(readNumber(c.text), wf::val(c.text));
        EXPECT_EQ(readPattern(c.text), wf::val(c.text));
    }
}

} // namespace
} // namespace corvane::analysis::detail
