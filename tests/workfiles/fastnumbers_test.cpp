// The writers of the long files (the station and evaluation files, the Hardy Cross table,
// DResult.txt) write their numbers through the fast forms; these must give the bytes and values
// of the shared number forms for every value.
#include "workfiles/fastnumbers.h"
#include "workfiles/numbers.h"

#include "support/decimalcomma.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace corvane::workfiles::fast {
namespace {

namespace wf = workfiles;

double fromText(const std::string& t) {
    double x = 0;
    std::from_chars(t.data(), t.data() + t.size(), x);
    return x;
}

// Each text form as the fast set writes it and as the shared forms do.
struct TextForm {
    const char* name;
    std::string (*fast)(double);
    std::string (*shared)(double);
};

template <class Out, class Form> std::string written(Form form) {
    Out out;
    form(out);
    return std::string(std::string_view(out.data(), out.size()));
}

const TextForm textForms[] = {
    {"blank-signed",
     [](double x) { return written<std::string>([x](auto& s) { appendBlankSigned(s, x); }); },
     wf::blankSigned},
    {"list form",
     [](double x) { return written<std::string>([x](auto& s) { appendListForm(s, x); }); },
     wf::listForm},
    {"0.00E+00",
     [](double x) { return written<std::string>([x](auto& s) { appendFormatE(s, x); }); },
     wf::formatE},
    {"0.00E+00 as a string", formatE, wf::formatE},
    {"+0.00E+00;-0.00E+00",
     [](double x) { return written<std::string>([x](auto& s) { appendFormatSignedE(s, x); }); },
     wf::formatSignedE},
    {"rounded",
     [](double x) { return written<std::string>([x](auto& s) { appendRounded(s, x); }); },
     wf::rounded},
    {"rounded down to a whole number",
     [](double x) { return written<std::string>([x](auto& s) { appendWhole(s, x); }); },
     [](double x) { return wf::blankSigned(std::floor(x)); }},
    {"a whole number",
     [](double x) { return written<std::string>([x](auto& s) { appendCount(s, std::floor(x)); }); },
     [](double x) { return wf::blankSigned(std::floor(x)); }},
    {"a count that is no whole number",
     [](double x) { return written<std::string>([x](auto& s) { appendCount(s, x); }); },
     wf::blankSigned},
    {"rounded and whole in a line buffer",
     [](double x) {
         return written<LineBuffer>([x](auto& line) {
             appendRounded(line, x);
             appendWhole(line, x);
         });
     },
     [](double x) { return wf::rounded(x) + wf::blankSigned(std::floor(x)); }},
    {"fifteen text", [](double x) { return std::string(fifteenText(x).view()); }, wf::blankSigned},
    // The final station file turns the stage-1 texts into the pattern without reading them.
    {"pattern of the blank-signed text",
     [](double x) {
         return written<std::string>([x](auto& s) { appendPattern(s, wf::blankSigned(x)); });
     },
     [](double x) { return wf::formatE(wf::val(wf::blankSigned(x))); }},
    {"pattern of the rounded text",
     [](double x) {
         return written<std::string>([x](auto& s) { appendPattern(s, wf::rounded(x)); });
     },
     [](double x) { return wf::formatE(wf::val(wf::rounded(x))); }},
};

struct ValueForm {
    const char* name;
    double (*fast)(double);
    double (*shared)(double);
};

const ValueForm valueForms[] = {
    {"fifteen value", [](double x) { return fifteenText(x).value; },
     [](double x) { return wf::val(wf::blankSigned(x)); }},
    {"through fifteen digits", through15, [](double x) { return wf::val(wf::blankSigned(x)); }},
    {"through three figures", through3, wf::roundTo3},
    {"reading the blank-signed text", [](double x) { return readNumber(wf::blankSigned(x)); },
     [](double x) { return wf::val(wf::blankSigned(x)); }},
    {"reading the pattern", [](double x) { return readNumber(wf::formatE(x)); },
     [](double x) { return wf::val(wf::formatE(x)); }},
};

// Every fast form of every value against its shared form; the first few differences are
// reported with the value's bits, so that a failure can be replayed.
int mismatches(const std::vector<double>& values) {
    int count = 0;
    auto named = [](double x) {
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        char hex[17];
        *std::to_chars(hex, hex + 16, bits, 16).ptr = 0;
        return wf::blankSigned(x) + " (bits " + hex + ")";
    };
    for (double x : values) {
        for (const TextForm& f : textForms) {
            const std::string fast = f.fast(x), shared = f.shared(x);
            if (fast != shared && ++count <= 10)
                ADD_FAILURE() << f.name << " of " << named(x) << ": \"" << fast << "\", not \""
                              << shared << "\"";
        }
        for (const ValueForm& f : valueForms) {
            const double fast = f.fast(x), shared = f.shared(x);
            if (!(fast == shared || (std::isnan(fast) && std::isnan(shared))) && ++count <= 10)
                ADD_FAILURE() << f.name << " of " << named(x) << ": " << fast << ", not " << shared;
        }
    }
    return count;
}

// Values the analysis meets: short decimals, products of them, sums of contributions, station
// abscissae, the exponent boundaries of the blank-signed form and the fifteen-digit ties.
std::vector<double> sampleValues() {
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
    std::mt19937_64 gen(20261219);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 12);
    for (int i = 0; i < 200000; ++i)
        v.push_back(mantissa(gen) * std::pow(10.0, exponent(gen)));
    // Values whose shortest text has exactly 16 digits ending in 5: the fifteen-digit tie.
    std::uniform_int_distribution<long long> digits(100000000000000LL, 999999999999999LL);
    for (int i = 0; i < 20000; ++i) {
        const double x =
            fromText(std::to_string(digits(gen)) + "5e" + std::to_string(exponent(gen)));
        v.push_back(x);
        v.push_back(-x);
    }
    // Ties at three figures as balancing makes them: products of short decimals, whose binary
    // value lies just off the half that their fifteen digits show.
    for (int a = 1; a <= 300; ++a)
        for (int b = 1; b <= 60; ++b) {
            const double x = (a * 0.01) * (b * 0.05);
            v.push_back(x);
            v.push_back(-x * 10);
            v.push_back(x * 0.5 + 1);
        }
    std::uniform_int_distribution<int> three(100, 999);
    for (int i = 0; i < 20000; ++i) {
        const double x =
            fromText(std::to_string(three(gen)) + "5e" + std::to_string(exponent(gen)));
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

TEST(FastNumbers, MatchTheSharedNumberFormsOnTheAnalysisValues) {
    EXPECT_EQ(mismatches(sampleValues()), 0);
}

// The fifteen- and three-figure forms are built from the exact binary value where a half is not
// near it; these are the values around the halves, the ties and the powers of ten.
std::vector<double> exactPathValues(int count) {
    std::vector<double> v;
    std::mt19937_64 gen(19122026);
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
        both(static_cast<double>(whole(gen)) + 0.5);
        both(static_cast<double>(whole14(gen)) + 0.25 * (1 + 2 * (i % 2)));
    }
    // Three-figure halves "d.dd5" at every exponent the exact paths take.
    std::uniform_int_distribution<int> three(100, 999), exponent(-21, 15);
    for (int i = 0; i < count; ++i)
        both(fromText(std::to_string(three(gen)) + "5e" + std::to_string(exponent(gen))));
    // Powers of ten and the ends of the range.
    for (int e = -22; e <= 16; ++e) {
        both(std::pow(10.0, e));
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
    std::uniform_int_distribution<std::uint64_t> bits(0x3bc0000000000000ULL, 0x4310000000000000ULL);
    for (int i = 0; i < count; ++i) {
        const std::uint64_t b = bits(gen);
        double x;
        std::memcpy(&x, &b, sizeof x);
        v.push_back(x);
    }
    return v;
}

TEST(FastNumbers, ExactPathsMatchTheSharedNumberForms) {
    EXPECT_EQ(mismatches(exactPathValues(20000)), 0);
}

// Values the design meets: ten-digit decimals over a wider range, three-decimal ties, and any
// bit pattern, NaN and the infinities included.
std::vector<double> designValues() {
    std::vector<double> values;
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 18);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 300000; ++i) {
        double v = mantissa(random) * std::pow(10.0, exponent(random));
        if (i % 7 == 0)
            v = std::round(v * 1000) / 1000; // ties of three decimals
        if (i % 11 == 0) {
            const std::uint64_t b = bits(random);
            std::memcpy(&v, &b, sizeof v); // any bit pattern, NaN and infinities included
        }
        values.push_back(v);
    }
    return values;
}

TEST(FastNumbers, MatchTheSharedNumberFormsOnTheDesignValues) {
    EXPECT_EQ(mismatches(designValues()), 0);
}

// The halves of three and of five figures (d.dd5 and d.dddd5) at every decade a double holds,
// subnormal ones included, with the doubles on either side of each: the three-figure forms
// must round the fifteen-digit decimal once, never the shortest text or the binary value, and
// never twice (1.2345 stays 1.23).
std::vector<double> tieNeighbours() {
    std::vector<double> v;
    std::mt19937_64 gen(3975);
    std::uniform_int_distribution<int> three(100, 999), five(10000, 99999);
    for (int e = -324; e <= 308; ++e) {
        std::vector<std::string> mantissas = {"1.005",   "9.995",  "3.975", "1.00005",
                                              "9.99995", "1.2345", "2.8745"};
        for (int i = 0; i < 4; ++i) {
            const std::string t = std::to_string(three(gen)), f = std::to_string(five(gen));
            mantissas.push_back(t.substr(0, 1) + "." + t.substr(1) + "5");
            mantissas.push_back(f.substr(0, 1) + "." + f.substr(1) + "5");
        }
        for (const std::string& m : mantissas) {
            const double x = fromText(m + "e" + std::to_string(e));
            if (x == 0 || !std::isfinite(x))
                continue;
            const double below = std::nextafter(x, 0.0), above = std::nextafter(x, 2 * x);
            for (double y :
                 {x, below, std::nextafter(below, 0.0), above, std::nextafter(above, 2 * x)}) {
                v.push_back(y);
                v.push_back(-y);
            }
        }
    }
    return v;
}

TEST(FastNumbers, MatchTheSharedNumberFormsAroundTheTiesOfEveryDecade) {
    const std::vector<double> values = tieNeighbours();
    ASSERT_GT(values.size(), 60000u);
    EXPECT_EQ(mismatches(values), 0);
}

// Seeded values over the whole range of a double: either sign, zero, subnormal, huge, with
// three-digit exponents, whole numbers of every size, and any bit pattern.
std::vector<double> wholeRange() {
    std::vector<double> v = {0.0,
                             -0.0,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::denorm_min(),
                             -std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             9.995e307,
                             9.994999999999999e307,
                             1.2345e-320};
    std::mt19937_64 gen(1102);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-330, 308);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<int> digits(1, 18);
    for (int i = 0; i < 100000; ++i) {
        v.push_back(mantissa(gen) * std::pow(10.0, exponent(gen)));
        const std::uint64_t b = bits(gen);
        double x;
        std::memcpy(&x, &b, sizeof x);
        v.push_back(x);
        v.push_back(std::floor(mantissa(gen) * std::pow(10.0, digits(gen))));
    }
    return v;
}

TEST(FastNumbers, MatchTheSharedNumberFormsOverTheWholeRange) {
    EXPECT_EQ(mismatches(wholeRange()), 0);
}

// Values that hand calculation gives as ties come out as hand calculation rounds them: the
// fifteen digits, half away from zero.
struct TieCase {
    const char* name;
    double value;
    const char* signedE; // "+0.00E+00;-0.00E+00"
    const char* rounded; // three figures, blank-signed
};

const TieCase tieCases[] = {
    {".1125 from 0.15 x 0.75", 0.15 * 0.75, "+1.13E-01", " .113"},
    {"-17.25 just above", std::nextafter(-17.25, 0.0), "-1.73E+01", "-17.3"},
    {"2.875 just below", std::nextafter(2.875, 0.0), "+2.88E+00", " 2.88"},
    {"28.75 from 1.15 x 25", 1.15 * 25, "+2.88E+01", " 28.8"},
    {"9.995 just below carries", std::nextafter(9.995, 0.0), "+1.00E+01", " 10"},
    {"1.235E-10 just below, past the exact path", std::nextafter(1.235e-10, 0.0), "+1.24E-10",
     " 1.24E-10"},
    {"fifteen digits below the tie", 0.112499999999999, "+1.12E-01", " .112"},
    {"3.975 just below, shortest text 3.9749999999999996", 3.9749999999999996, "+3.98E+00",
     " 3.98"},
    {"2.125 from 0.4 x 1331.1 / (0.87 x 288)", 0.4 * 1331.1 / (0.87 * 288), "+2.13E+00", " 2.13"},
    {"five figures 1.2345 round once", 1.2345, "+1.23E+00", " 1.23"},
};

void checkTies() {
    for (const TieCase& c : tieCases) {
        SCOPED_TRACE(c.name);
        std::string s;
        appendFormatSignedE(s, c.value);
        EXPECT_EQ(s, c.signedE);
        s.clear();
        appendFormatE(s, c.value);
        EXPECT_EQ(s, c.signedE + (c.value < 0 ? 0 : 1));
        s.clear();
        appendRounded(s, c.value);
        EXPECT_EQ(s, c.rounded);
        LineBuffer line;
        appendRounded(line, c.value);
        EXPECT_EQ(line.view(), c.rounded);
        s.clear();
        appendPattern(s, wf::blankSigned(c.value));
        EXPECT_EQ(s, c.signedE + (c.value < 0 ? 0 : 1));
        EXPECT_EQ(through3(c.value), wf::val(c.rounded));
    }
}

TEST(FastNumbers, TiesRoundOnTheFifteenDigits) {
    checkTies();
}

// The hand-picked values of DResult.txt's fields: rounded (x, Asv/sv) and rounded down to a
// whole number (the steel areas, the span/depth ratios).
TEST(FastNumbers, DesignFieldsOfHandPickedValues) {
    struct Case {
        double v;
        const char* rounded;
        const char* whole;
    };
    const Case cases[] = {
        {0, " 0", " 0"},
        {-0.0, " 0", " 0"},
        {2.5, " 2.5", " 2"},
        {1.2345, " 1.23", " 1"},
        {0.5889, " .589", " 0"},
        {0.5517241379310345, " .552", " 0"},
        {927.334, " 927", " 927"},
        {-0.04567, "-.0457", "-1"},
        {9.995, " 10", " 9"},
        {0.00012345, " .000123", " 0"},
        {0.000012345, " 1.23E-05", " 0"},
        {123456789, " 123000000", " 123456789"},
        {1.23456e15, " 1.23E+15", " 1.23456E+15"},
        {0.45 * 0.25, " .113", " 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        std::string rounded, whole;
        appendRounded(rounded, c.v);
        appendWhole(whole, c.v);
        EXPECT_EQ(rounded, c.rounded);
        EXPECT_EQ(whole, c.whole);
    }
}

TEST(FastNumbers, JointNumbersMatchTheNineDigitPattern) {
    int mismatches = 0;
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

TEST(FastNumbers, PatternOfUnusualTexts) {
    for (const char* text : {" 0", "-0", "", " .5", "-.0457", " 12.30", " 007", " 1E-05",
                             "-2.5E+20", " 1234567890123456789", "abc", " 1e3", " 5.", " 1E-310",
                             "inf", "-inf", " nan", "infinity", " 1e999"}) {
        SCOPED_TRACE(text);
        std::string s;
        appendPattern(s, text);
        EXPECT_EQ(s, wf::formatE(wf::val(text)));
        EXPECT_EQ(readNumber(text), wf::val(text));
    }
}

// Plain decimals are read without from_chars; every text reads as the tolerant conversion
// reads it, the sign of a zero included.
TEST(FastNumbers, ReadingAgreesWithTheSharedReading) {
    for (const char* text : {"0",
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
                             "99999999999999999999.5",
                             "300",
                             " 300",
                             "0.5",
                             "-.25",
                             "1.",
                             "abc",
                             "1e3",
                             "1E+02",
                             "+5",
                             "3 00",
                             "2,5",
                             "12abc",
                             "007",
                             "123456789012345678901234",
                             "1e999",
                             "-1e999"}) {
        SCOPED_TRACE(text);
        const double fast = readNumber(text), shared = wf::val(text);
        EXPECT_TRUE(fast == shared && std::signbit(fast) == std::signbit(shared));
    }
}

// A decimal-comma locale must change nothing.
TEST(FastNumbers, DecimalCommaLocale) {
    if (!corvane::test::useDecimalCommaLocale())
        GTEST_SKIP() << "no decimal-comma locale installed";
    checkTies();
    EXPECT_EQ(readNumber("2.5"), 2.5);
    std::setlocale(LC_ALL, "C");
}

} // namespace
} // namespace corvane::workfiles::fast
