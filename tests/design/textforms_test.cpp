// The design's own number forms give the bytes and values of the shared ones.
#include "design/textforms.h"
#include "workfiles/fields.h"
#include "workfiles/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace corvane::design::detail {
namespace {

// These three wrappers start from an empty string, because the append functions add to what is
// already there.
std::string whole(double v) {
    std::string s;
    appendWhole(s, v);
    return s;
}
std::string rounded(double v) {
    std::string s;
    appendRounded(s, v);
    return s;
}
std::string count(double v) {
    std::string s;
    appendCount(s, v);
    return s;
}

TEST(DesignTextForms, HandPickedValues) {
    struct Case {
        double v;
        const char* rounded;
        const char* whole;
    };
    // The rounded form keeps three significant digits and the whole form takes the floor, so
    // -0.04567 gives -.0457 and -1. Very small and very large values go over to the E form, each
    // column by its own text: 123456789 is still plain in both.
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
        EXPECT_EQ(rounded(c.v), c.rounded);
        EXPECT_EQ(whole(c.v), c.whole);
    }
}

TEST(DesignTextForms, AgreeWithTheSharedForms) {
    // The fixed seed repeats the same values on each run, so a failure can be reproduced.
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-12, 18);
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 300000; ++i) {
        double v = mantissa(random) * std::pow(10.0, exponent(random));
        // Random values hardly ever fall on a tie, so some are forced: 1.235 lies halfway between
        // 1.23 and 1.24 in decimal, where two rounding methods are most likely to differ.
        if (i % 7 == 0)
            v = std::round(v * 1000) / 1000; // ties of three decimals
        if (i % 11 == 0) {
            const std::uint64_t b = bits(random);
            std::memcpy(&v, &b, sizeof v); // any bit pattern, NaN and infinities included
        }
        ASSERT_EQ(rounded(v), workfiles::rounded(v)) << v;
        // Two appends to one buffer show that the second starts where the first ended, and that
        // LineBuffer receives the same bytes as a string.
        LineBuffer line;
        appendRounded(line, v);
        appendWhole(line, v);
        ASSERT_EQ(std::string(line.view()),
                  workfiles::rounded(v) + workfiles::blankSigned(std::floor(v)))
            << v;
        ASSERT_EQ(whole(v), workfiles::blankSigned(std::floor(v))) << v;
        // appendCount is compared for whole values only, hence the floor before the call.
        ASSERT_EQ(count(std::floor(v)), workfiles::blankSigned(std::floor(v))) << v;
        const double read = fifteenDigits(v);
        const double shared = workfiles::val(workfiles::blankSigned(v));
        // NaN is not equal even to itself, so a pair of NaN needs its own test.
        ASSERT_TRUE(read == shared || (std::isnan(read) && std::isnan(shared))) << v;
    }
}

TEST(DesignTextForms, ReadingAgreesWithTheSharedReading) {
    for (const char* text : {"300",   " 300",  "-0",    "0.5", ".5",
                             "-.25",  "1.",    ".",     "-",   "",
                             "abc",   "1e3",   "1E+02", "+5",  "3 00",
                             "2,5",   "12abc", "1.2.3", "007", "123456789012345678901234",
                             "1e999", "-1e999"}) {
        SCOPED_TRACE(text);
        const double a = quickVal(text);
        const double b = workfiles::val(text);
        // 0 == -0 holds, so the sign bit is compared as well; otherwise a lost minus on "-0" would
        // pass.
        EXPECT_TRUE(a == b && std::signbit(a) == std::signbit(b));
    }
}

} // namespace
} // namespace corvane::design::detail

namespace corvane::design::detail {
namespace {

TEST(DesignTextForms, FieldsAsTheSharedReaderTakesThem) {
    const char* texts[] = {
        "",
        "\r\n\r\n",
        " 1, 2,300,500,450,30,460,200000,250,6\r\n",
        "1,2,3\r\n4,5,6\r\n",
        "1,2,\r\n3,4\r\n",
        "1,,3\r\n",
        "a , b ,c\t\r\n d\n e\r f",
        "1,2,3,4\r\n5",
        " , ,\r\n,",
        "x\r\n\r\n  \r\ny,z",
        "1,2,3,4,5,6,7,8,9,10,11,12,13",
    };
    for (const char* text : texts)
        for (int fields : {1, 3, 10, 14}) {
            SCOPED_TRACE(std::string(text) + " / " + std::to_string(fields));
            std::vector<std::string_view> views;
            ASSERT_TRUE(fieldViews(text, fields, SIZE_MAX, views));
            std::vector<std::string> flat;
            // The shared reader returns record by record and fieldViews one flat run, so the
            // records are joined before comparing. The views are copied into strings for the same
            // reason: both sides need one type.
            for (const auto& record : workfiles::readRecords(std::string(text), fields))
                flat.insert(flat.end(), record.begin(), record.end());
            EXPECT_EQ(std::vector<std::string>(views.begin(), views.end()), flat);
        }
    std::vector<std::string_view> views;
    ASSERT_TRUE(fieldViews("1,2\r\n3,4\r\n5,6\r\n", 2, 2, views));
    EXPECT_EQ(views.size(), 4u);
    // Text with a double quote is refused through the return value, so a caller has to check it
    // before using the views.
    EXPECT_FALSE(fieldViews("1,\"a\"", 2, SIZE_MAX, views));
}

} // namespace
} // namespace corvane::design::detail
