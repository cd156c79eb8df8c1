/*
 * Pins down the exact text each number form prints and the value val reads from such text. One
 * table of form, value and expected text drives most of it and is run twice, first under the
 * locale in force and then under a decimal-comma one. Separate tests cover single precision,
 * tolerant reading, the way back from text to number, and values that are not finite. The expected
 * strings include blanks and signs, so a changed column width fails as surely as a wrong digit.
 */
#include "workfiles/numbers.h"

#include "support/decimalcomma.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace corvane::workfiles;

namespace {

// One row of the format table. The forms share the signature double to string, so a single loop
// can call them all through the format field.
struct FormatCase {
    const char* name;
    std::function<std::string(double)> format;
    double value;
    const char* expected;
};

// Rounding goes through fifteen significant digits first. The double just below 2.5 is about
// 2.4999999999999996, which becomes 2.50000000000000 and then 000000003; 2.49999999999999 already
// fits in fifteen digits, stays below the tie and gives 000000002. In the same way 0.1 + 0.2 loses
// its last binary digits and prints as .3. A negative zero, or a negative value that rounds to
// zero, prints without a minus.
const FormatCase formatCases[] = {
    // blank-signed: blanks, no leading zero, 15 significant digits, exponent boundaries
    {"blank 3", blankSigned, 3, " 3"},
    {"blank half", blankSigned, 0.5, " .5"},
    {"blank negative", blankSigned, -2.25, "-2.25"},
    {"blank negative fraction", blankSigned, -0.5, "-.5"},
    {"blank zero", blankSigned, 0, " 0"},
    {"blank negative zero", blankSigned, -0.0, " 0"},
    {"blank 0.1", blankSigned, 0.1, " .1"},
    {"blank 0.1+0.2 rounds to 15 digits", blankSigned, 0.1 + 0.2, " .3"},
    {"blank 1/3", blankSigned, 1.0 / 3.0, " .333333333333333"},
    {"blank 1E-4 stays fixed", blankSigned, 1e-4, " .0001"},
    {"blank below 1E-4 is exponent", blankSigned, 0.99e-4, " 9.9E-05"},
    {"blank 1E-5", blankSigned, 1e-5, " 1E-05"},
    {"blank -2.5E-07", blankSigned, -2.5e-7, "-2.5E-07"},
    {"blank just below 1E15 fixed", blankSigned, 999999999999999.0, " 999999999999999"},
    {"blank 1E15 is exponent", blankSigned, 1e15, " 1E+15"},
    {"blank 1.5E16", blankSigned, 1.5e16, " 1.5E+16"},
    {"blank 1E-100", blankSigned, 1e-100, " 1E-100"},
    {"blank 200000", blankSigned, 200000, " 200000"},
    {"blank 123.456", blankSigned, 123.456, " 123.456"},
    {"list form", listForm, 3, " 3 "},
    {"list form negative", listForm, -1.5, "-1.5 "},
    {"rounded 123.456", rounded, 123.456, " 123"},
    {"rounded -0.04567", rounded, -0.04567, "-.0457"},
    {"rounded 0", rounded, 0, " 0"},
    // "0.00E+00"
    {"E 123", formatE, 123, "1.23E+02"},
    {"E -0.045", formatE, -0.045, "-4.50E-02"},
    {"E 0", formatE, 0, "0.00E+00"},
    {"E negative zero", formatE, -0.0, "0.00E+00"},
    {"E tie 0.3125", formatE, 0.3125, "3.13E-01"},
    {"E tie 11.25", formatE, 11.25, "1.13E+01"},
    {"E tie negative", formatE, -11.25, "-1.13E+01"},
    {"E tie on decimal text 1.005", formatE, 1.005, "1.01E+00"},
    {"E carry 9.995", formatE, 9.995, "1.00E+01"},
    {"E 1E100", formatE, 1e100, "1.00E+100"},
    {"E 1E-5", formatE, 1e-5, "1.00E-05"},
    // "+0.00E+00;-0.00E+00"
    {"signed E 123", formatSignedE, 123, "+1.23E+02"},
    {"signed E 0", formatSignedE, 0, "+0.00E+00"},
    {"signed E negative zero", formatSignedE, -0.0, "+0.00E+00"},
    {"signed E negative", formatSignedE, -0.045, "-4.50E-02"},
    // "000000000"
    {"nine 2", formatNine, 2, "000000002"},
    {"nine 2.5 away from zero", formatNine, 2.5, "000000003"},
    {"nine 0", formatNine, 0, "000000000"},
    // "00.00000%"
    {"percent half", formatPercent, 0.5, "50.00000%"},
    {"percent 0.05", formatPercent, 0.05, "05.00000%"},
    {"percent 1 is ten characters", formatPercent, 1, "100.00000%"},
    {"percent 0", formatPercent, 0, "00.00000%"},
    {"percent third", formatPercent, 1.0 / 3.0, "33.33333%"},
    {"percent negative", formatPercent, -0.25, "-25.00000%"},
    {"percent tie", formatPercent, 0.1234565, "12.34565%"},
    // "0.000"
    {"three 0.1234", formatThree, 0.1234, "0.123"},
    {"three tie 0.0005", formatThree, 0.0005, "0.001"},
    {"three 12", formatThree, 12, "12.000"},
    {"three tiny negative is zero", formatThree, -0.0001, "0.000"},
    {"three negative", formatThree, -1.2345, "-1.235"},
    // Ties as hand calculation sees them: the fifteen digits the blank-signed form prints round
    // half away from zero, whatever the binary value's further digits.
    {"E fifteen-digit tie .1125", formatE, 0.11249999999999999, "1.13E-01"},
    {"E product 0.15 x 0.75", formatE, 0.15 * 0.75, "1.13E-01"},
    {"E product 0.69 x 2.5", formatE, 0.69 * 2.5, "1.73E+00"},
    {"E product 1.15 x 25", formatE, 1.15 * 25, "2.88E+01"},
    {"E fifteen digits below the tie", formatE, 0.112499999999999, "1.12E-01"},
    {"signed E tie .1125", formatSignedE, 0.11249999999999999, "+1.13E-01"},
    {"signed E tie -17.25 below", formatSignedE, std::nextafter(-17.25, 0.0), "-1.73E+01"},
    {"signed E tie -17.25 exact", formatSignedE, -17.25, "-1.73E+01"},
    {"signed E tie 2.875 below", formatSignedE, std::nextafter(2.875, 0.0), "+2.88E+00"},
    {"signed E tie carries 9.995 below", formatSignedE, std::nextafter(9.995, 0.0), "+1.00E+01"},
    {"rounded tie -17.25 below", rounded, std::nextafter(-17.25, 0.0), "-17.3"},
    {"rounded tie .1125", rounded, 0.11249999999999999, " .113"},
    {"nine tie 2.5 below", formatNine, std::nextafter(2.5, 0.0), "000000003"},
    {"nine fifteen digits below the tie", formatNine, 2.49999999999999, "000000002"},
    {"percent tie below", formatPercent, std::nextafter(0.12345675, 0.0), "12.34568%"},
    {"percent tie negative", formatPercent, std::nextafter(-0.12345675, 0.0), "-12.34568%"},
    {"three tie 1.0005 below", formatThree, std::nextafter(1.0005, 0.0), "1.001"},
    {"three tie negative", formatThree, std::nextafter(-2.0625, 0.0), "-2.063"},
};

// Uses EXPECT only, so a failing row does not stop the others, and the locale test always gets to
// the line that resets the locale.
void checkFormats() {
    for (const auto& c : formatCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.format(c.value), c.expected);
    }
}

TEST(NumberForms, FormatTable) { checkFormats(); }

// Floats need their own form with seven digits. Widened to double, 0.1f is about
// 0.100000001490116, and the fifteen digits of blankSigned would show that tail.
TEST(NumberForms, SinglePrecisionBlankSigned) {
    EXPECT_EQ(blankSignedSingle(0.1f), " .1");
    EXPECT_EQ(blankSignedSingle(1.0f / 3.0f), " .3333333");
    EXPECT_EQ(blankSignedSingle(2.0f), " 2");
}

// A text and the number val must take from it; zero also stands for text with no number at all.
struct ValCase {
    const char* text;
    double expected;
};

TEST(NumberForms, TolerantConversion) {
    // val takes the longest numeric start and ignores the rest: "1.2.3" gives 1.2, "1,5" gives 1,
    // and an exponent without digits is dropped, so "1E+" gives 1. Blanks are skipped even inside
    // a number, so "1 2" is 12 and "- 3" is -3. A percent sign does not scale: "50.00000%" reads
    // as 50, not 0.5.
    const ValCase cases[] = {
        {"", 0},           {"abc", 0},         {" 3", 3},          {"3 ", 3},
        {" .5", 0.5},      {"-2.25", -2.25},   {"1.23E+02", 123},  {"-4.50E-02", -0.045},
        {"50.00000%", 50}, {"100.00000%", 100}, {"000000002", 2},  {"2.5abc", 2.5},
        {"1 2", 12},       {"1.2.3", 1.2},     {"1E", 1},          {"1E+", 1},
        {"+7", 7},         {"-", 0},           {".", 0},           {"- 3", -3},
        {"1e3", 1000},     {"1,5", 1},         {"\t4", 4},         {"2.5E-07", 2.5e-7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(val(c.text), c.expected);
    }
}

TEST(NumberForms, EveryFormReadsBack) {
    // These values have no more than fifteen significant digits, so the blank-signed text loses
    // nothing. One third would not pass: .333333333333333 is about six representable steps away,
    // and EXPECT_DOUBLE_EQ allows four.
    const double values[] = {0, 3, -2.25, 0.5, 123.456, -0.04567, 1e-7, 2.5e16};
    for (double v : values) {
        SCOPED_TRACE(v);
        EXPECT_DOUBLE_EQ(val(blankSigned(v)), v);
        EXPECT_DOUBLE_EQ(val(listForm(v)), v);
        // The exponent forms keep three significant digits, so the original value cannot be
        // expected back. 123.456 prints as 1.23E+02 and returns as 123, which is what roundTo3 has
        // to give.
        EXPECT_DOUBLE_EQ(val(formatE(v)), roundTo3(v));
        EXPECT_DOUBLE_EQ(val(formatSignedE(v)), roundTo3(v));
    }
}

// A decimal-comma locale must change nothing.
TEST(NumberForms, DecimalCommaLocale) {
    // The helper switches the locale of the whole process and returns false where it finds no
    // suitable one; the test is then skipped, not failed.
    if (!corvane::test::useDecimalCommaLocale())
        GTEST_SKIP() << "no decimal-comma locale installed";
    checkFormats();
    // A conversion that follows the locale, such as strtod, would stop at the point here and
    // return 2.
    EXPECT_DOUBLE_EQ(val("2.5"), 2.5);
    // The locale is shared by the whole process, so tests that run later would otherwise inherit
    // the decimal comma.
    std::setlocale(LC_ALL, "C");
}

} // namespace

namespace {
// Overflowing products must not print as digit soup, and the words read back as no number.
TEST(NumberForms, NonFiniteValuesPrintAsWords) {
    // The words keep the sign rule of their form: blankSigned puts a blank before Infinity,
    // formatE puts nothing, formatSignedE a plus. formatPercent still adds its percent sign, even
    // to NaN.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(blankSigned(inf), " Infinity");
    EXPECT_EQ(blankSigned(-inf), "-Infinity");
    EXPECT_EQ(blankSigned(nan), " NaN");
    EXPECT_EQ(formatE(inf), "Infinity");
    EXPECT_EQ(formatSignedE(inf), "+Infinity");
    EXPECT_EQ(formatSignedE(-inf), "-Infinity");
    EXPECT_EQ(formatPercent(nan), "NaN%");
    EXPECT_EQ(formatThree(-inf), "-Infinity");
    // Standard strtod accepts the word Infinity, so val must not pass such text straight to it. An
    // overflowed result therefore comes back from a file as 0.
    EXPECT_EQ(val(formatE(inf)), 0);
}
} // namespace
