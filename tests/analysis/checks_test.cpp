// The input check that runs before the analysis writes anything, and the two settings.
#include "analysis_support.h"

#include "workfiles/names.h"

#include <gtest/gtest.h>

#include <cmath>

namespace corvane::analysis::test {
namespace {

namespace names = workfiles::names;

// The base beam of most cases: three joints carrying two members. badInputs copies these strings
// while it is being initialised, and namespace-scope objects are initialised in the order they are
// defined, so both strings must stay above the table.
const std::string threeJoints =
    lines({"1,Fixed,\"None\"", "2,Continuous,\"None\"", "3,Fixed,\"None\""});
// The fields are the member's number, E, I, L and the description, so the members are 4 and 3
// long. The load cases below take their limits from these two lengths.
const std::string twoMembers = lines({"1,200,1,4,\"None\"", "2,200,1,3,\"None\""});

// One refused input: the texts of three input files, the two settings as typed, and the message
// expected. The joints are the same for every row.
struct BadInput {
    const char* name;
    // A point load record holds member, a, P and a description; a distributed one holds member, a,
    // b, w1, w2 and a description, where a is the start and b the width.
    std::string members, points, udls;
    const char* division;
    const char* places;
    // Compared as a whole, so a change of wording in the check needs the same change here.
    const char* message;
};

// A load is numbered by its place in the file, while its member comes from the record: the record
// 2,1,2.5,5,5 on the first line is distributed load 1 on member 2. It is refused because 1 + 2.5 =
// 3.5 passes the length of 3. The messages repeat the values as typed, such as 1e200, abc or .9,
// so rewriting a number in a row means rewriting it in the message too.
const BadInput badInputs[] = {
    {"length zero", lines({"1,200,1,4,\"None\"", "2,200,1,0,\"None\""}), "", "", "10", "3",
     "Member 2 has a length of zero or less (L = 0). Please correct it before analysing."},
    {"negative length", lines({"1,200,1,-4,\"None\"", "2,200,1,3,\"None\""}), "", "", "10", "3",
     "Member 1 has a length of zero or less (L = -4). Please correct it before analysing."},
    {"Young's modulus zero", lines({"1,0,1,4,\"None\"", "2,200,1,3,\"None\""}), "", "", "10", "3",
     "Member 1 has a Young's modulus of zero or less (E = 0). Please correct it before "
     "analysing."},
    {"moment of inertia negative", lines({"1,200,1,4,\"None\"", "2,200,-2,3,\"None\""}), "", "",
     "10", "3",
     "Member 2 has a moment of inertia of zero or less (I = -2). Please correct it before "
     "analysing."},
    {"moment of inertia not a number", lines({"1,200,abc,4,\"None\"", "2,200,1,3,\"None\""}), "",
     "", "10", "3",
     "Member 1 has a moment of inertia of zero or less (I = abc). Please correct it before "
     "analysing."},
    {"stiffness out of range", lines({"1,1e200,1e200,4,\"None\"", "2,200,1,3,\"None\""}), "", "",
     "10", "3",
     "Member 1 has a stiffness E*I/L out of the range of numbers (E = 1e200, I = 1e200, L = 4). "
     "Please correct it before analysing."},
    {"point load beyond the member", twoMembers, lines({"1,1,5,\"a\"", "2,3.5,5,\"b\""}), "", "10",
     "3",
     "Point load 2 on member 2 lies off its member (a = 3.5, L = 3). Please correct it before "
     "analysing."},
    {"point load before the member", twoMembers, lines({"1,-0.5,5,\"a\""}), "", "10", "3",
     "Point load 1 on member 1 lies off its member (a = -0.5, L = 4). Please correct it before "
     "analysing."},
    {"distributed load of width zero", twoMembers, "", lines({"1,0,0,5,5,\"a\""}), "10", "3",
     "Distributed load 1 on member 1 has a width of zero or less (b = 0). Please correct it "
     "before analysing."},
    {"distributed load of negative width", twoMembers, "",
     lines({"1,0,4,5,5,\"a\"", "2,2,-1,0,5,\"b\""}), "10", "3",
     "Distributed load 2 on member 2 has a width of zero or less (b = -1). Please correct it "
     "before analysing."},
    {"distributed load running past the member", twoMembers, "", lines({"2,1,2.5,5,5,\"a\""}), "10",
     "3",
     "Distributed load 1 on member 2 lies off its member (a = 1, b = 2.5, L = 3). Please correct "
     "it before analysing."},
    {"distributed load starting before the member", twoMembers, "", lines({"1,-1,2,5,5,\"a\""}),
     "10", "3",
     "Distributed load 1 on member 1 lies off its member (a = -1, b = 2, L = 4). Please correct "
     "it before analysing."},
    {"a load out of the range of numbers", twoMembers, lines({"1,1,1e999,\"a\""}), "", "10", "3",
     "Point load 1 on member 1 has a value out of the range of numbers (a = 1, P = 1e999). "
     "Please correct it before analysing."},
    // Values whose table would overflow, underflow or never reach convergence.
    {"length too small for the table", lines({"1,200,1,4,\"None\"", "2,200,1,1e-300,\"None\""}), "",
     "", "10", "3",
     "Member 2 has a value out of the range of numbers (E = 200, I = 1, L = 1e-300). Please "
     "correct it before analysing."},
    {"length too large for the table", lines({"1,200,1,1e31,\"None\"", "2,200,1,3,\"None\""}), "",
     "", "10", "3",
     "Member 1 has a value out of the range of numbers (E = 200, I = 1, L = 1e31). Please "
     "correct it before analysing."},
    {"modulus too small for the table", lines({"1,1e-31,1,4,\"None\"", "2,200,1,3,\"None\""}), "",
     "", "10", "3",
     "Member 1 has a value out of the range of numbers (E = 1e-31, I = 1, L = 4). Please "
     "correct it before analysing."},
    {"point load too large for the table", twoMembers, lines({"1,1,5,\"a\"", "2,1,1e300,\"b\""}),
     "", "10", "3",
     "Point load 2 on member 2 has a value out of the range of numbers (a = 1, P = 1e300). "
     "Please correct it before analysing."},
    {"upward point load too large", twoMembers, lines({"1,1,-2e30,\"a\""}), "", "10", "3",
     "Point load 1 on member 1 has a value out of the range of numbers (a = 1, P = -2e30). "
     "Please correct it before analysing."},
    {"distributed load too large", twoMembers, "", lines({"1,0,4,5,1e31,\"a\""}), "10", "3",
     "Distributed load 1 on member 1 has a value out of the range of numbers (a = 0, b = 4, "
     "w1 = 5, w2 = 1e31). Please correct it before analysing."},
    {"subnormal width", twoMembers, "", lines({"1,0,4,5,5,\"a\"", "2,1,1e-310,5,5,\"b\""}), "10",
     "3",
     "Distributed load 2 on member 2 has a value out of the range of numbers (a = 1, b = 1e-310, "
     "w1 = 5, w2 = 5). Please correct it before analysing."},
    {"no sections", twoMembers, "", "", "0", "3",
     "The beam must be divided into at least 1 section (Divide Beam To 0 Sections). Please "
     "correct it in the Plotting Options before analysing."},
    {"less than one section", twoMembers, "", "", ".9", "3",
     "The beam must be divided into at least 1 section (Divide Beam To .9 Sections). Please "
     "correct it in the Plotting Options before analysing."},
    {"sections as text", twoMembers, "", "", "", "3",
     "The beam must be divided into at least 1 section (Divide Beam To  Sections). Please "
     "correct it in the Plotting Options before analysing."},
    {"too many sections to count", twoMembers, "", "", "1e12", "3",
     "The beam cannot be divided into so many sections (Divide Beam To 1e12 Sections). Please "
     "correct it in the Plotting Options before analysing."},
    {"sections by the thousand million", twoMembers, "", "", "1e9", "3",
     "The beam cannot be divided into so many sections (Divide Beam To 1e9 Sections). Please "
     "correct it in the Plotting Options before analysing."},
    {"sections one below the largest whole number", twoMembers, "", "", "2147483646", "3",
     "The beam cannot be divided into so many sections (Divide Beam To 2147483646 Sections). "
     "Please correct it in the Plotting Options before analysing."},
    {"one section over the most", twoMembers, "", "", "100001", "3",
     "The beam cannot be divided into so many sections (Divide Beam To 100001 Sections). Please "
     "correct it in the Plotting Options before analysing."},
    {"decimal places empty", twoMembers, "", "", "10", "",
     "The number of decimal places is not a number (Maximum Bending Moment Correct To  Decimal "
     "Places). Please correct it in the Plotting Options before analysing."},
    {"decimal places in letters", twoMembers, "", "", "10", "three",
     "The number of decimal places is not a number (Maximum Bending Moment Correct To three "
     "Decimal Places). Please correct it in the Plotting Options before analysing."},
    {"decimal places with trailing text", twoMembers, "", "", "10", "3x",
     "The number of decimal places is not a number (Maximum Bending Moment Correct To 3x Decimal "
     "Places). Please correct it in the Plotting Options before analysing."},
};

// Runs the whole analysis on each row and asks for two things: the exact message, and a folder
// that is the same afterwards as before. The second holds only while checkInputs stays ahead of
// the steps that write.
TEST(InputCheck, RefusesWithOneMessageAndTouchesNoFile) {
    for (const BadInput& c : badInputs) {
        // All rows share one test, so this puts the row's name into the output of a failure.
        SCOPED_TRACE(c.name);
        // A new folder object for each row, made inside the loop, so that no row depends on what
        // an earlier one wrote.
        WorkFolder w;
        w.write(names::Joint, threeJoints);
        w.write(names::Member, c.members);
        w.write(names::Point, c.points);
        w.write(names::UDL, c.udls);
        // Stand for the results of an earlier run. Their texts are unlike real results, so
        // emptying or rewriting one of these files shows up in the snapshot.
        w.write(names::CV, "table of the last run");
        w.write(names::BM, "stations of the last run");
        w.write(names::BMMax, "maxima of the last run");
        // Must come after the last write and before the run, or the comparison below would not
        // measure the run alone.
        const auto before = w.snapshot();
        Outcome o = runAnalysis(w.dir, c.division, c.places);
        // An ASSERT and not an EXPECT, because the next line dereferences the message.
        ASSERT_TRUE(o.message);
        EXPECT_EQ(*o.message, c.message);
        EXPECT_EQ(w.snapshot(), before);
    }
}

// The counterpart of the refusals: a position or width that is refused for a real load is accepted
// when the load is zero or its member does not exist.
TEST(InputCheck, LoadsThatCarryNothingAreNeverRefused) {
    WorkFolder w;
    w.write(names::Joint, threeJoints);
    // Member 1 is only .5 long, so the point load at a = 1 and the distributed load of width 1 on
    // it both reach past its end.
    w.write(names::Member, lines({"1,200,1,.5,\"None\"", "2,200,1,3,\"None\""}));
    // The default records (a = 1 beyond a member of 0.5), zero loads of any shape, and loads
    // of members that do not exist are all dropped or carry nothing.
    w.write(names::Point, lines({" 1,1,0,Zero Load", "2,-7,0,\"zero\"", "5,99,10,\"no member\""}));
    // All three have w1 = w2 = 0. Their shapes are a load running past the member, one of width
    // zero, and one with a negative start and a negative width.
    w.write(names::UDL, lines({" 1,0,1,0,0,Zero Load", "2,0,0,0,0,\"zero width, zero load\"",
                               "2,-3,-1,0,0,\"nothing\""}));
    // The direct check comes first, so it reads the records as written above and not as a full run
    // may leave them. The full run then shows that the later steps cope with the same records.
    EXPECT_FALSE(checkInputs(w.dir, "10", "3"));
    EXPECT_FALSE(runAnalysis(w.dir, "10", "3").message);
}

// The ends of the ranges the check takes, run through to the last file.
TEST(InputCheck, TheLimitsThemselvesAreAnalysed) {
    // These values sit just inside limits that badInputs crosses: 100000 sections here against
    // 100001 there, loads of 1e30 against 2e30, and lengths of 1e-30 against 1e-300. The point
    // load at 5e-31 is in the middle of its member, and the distributed load covers the whole of
    // the other. A load of 1e-300 is accepted although a length of that size is not.
    struct Case {
        const char* name;
        std::string members, points, udls;
        // Only the number of sections varies; the decimal places are fixed at 3 in the call below.
        // The cases with extreme values use 4 sections.
        const char* division;
    } cases[] = {
        {"the most sections", twoMembers, "", "", "100000"},
        {"loads of 1e30", twoMembers, lines({"1,2,1e30,\"a\""}), lines({"2,0,3,-1e30,1e30,\"b\""}),
         "4"},
        {"lengths of 1e-30", lines({"1,200,1,1e-30,\"None\"", "2,200,1,1e-30,\"None\""}),
         lines({"1,5e-31,7,\"a\""}), lines({"2,0,1e-30,5,5,\"b\""}), "4"},
        {"tiny loads", twoMembers, lines({"1,2,1e-300,\"a\""}), "", "4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        w.write(names::Joint, threeJoints);
        w.write(names::Member, c.members);
        w.write(names::Point, c.points);
        w.write(names::UDL, c.udls);
        Outcome o = runAnalysis(w.dir, c.division, "3");
        // The message is dereferenced only when the assertion fails, and then there is one. A
        // failure ends the test, so the files below are read only after a run without a message.
        ASSERT_FALSE(o.message) << *o.message;
        const std::string table = w.read(names::CV);
        // A run without a message is not enough: the table must also contain the word Final.
        EXPECT_NE(table.rfind("Final"), std::string::npos);
        EXPECT_EQ(table.find("inf"), std::string::npos);
        // NaN is the spelling the number forms use, so finding it would mean that an undefined
        // result had reached the file.
        EXPECT_EQ(table.find("NaN"), std::string::npos);
        EXPECT_EQ(w.read(names::BM).find("NaN"), std::string::npos);
    }
}

// Both ends of a member belong to it: a point load at a = L and one at a = 0 are accepted.
TEST(InputCheck, ALoadEndingAtTheSupportIsOnItsMember) {
    WorkFolder w;
    w.write(names::Joint, threeJoints);
    w.write(names::Member, lines({"1,200,1,.3,\"None\"", "2,200,1,3,\"None\""}));
    w.write(names::Point, lines({"1,.3,5,\"at the support\"", "2,0,5,\"at the other\""}));
    // In doubles .1 + .2 is 0.30000000000000004, slightly more than the .3 of the member, so a
    // bare comparison of a + b with L would refuse this load. The check has to allow for that
    // rounding.
    w.write(names::UDL, lines({"1,.1,.2,5,5,\"a + b rounds above L\""}));
    EXPECT_FALSE(checkInputs(w.dir, "10", "3"));
}

// The fraction is cut off, not rounded: 10.9 gives 10. An exponent counts, so 2.5e1 gives 25, and
// text without a number gives 0. A negative number comes back as it is, because refusing fewer
// than one section is left to the input check.
TEST(Settings, SectionsAreTheWholePartOfTheText) {
    struct Case {
        const char* text;
        int N;
    } cases[] = {{"10", 10}, {"10.9", 10},  {" 12 ", 12}, {"", 0},
                 {"abc", 0}, {"2.5e1", 25}, {"-3", -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sectionsSetting(c.text), c.N);
    }
}

// The limit the design windows share with the analysis: the same text, whatever else is wrong.
TEST(Settings, TooManySections) {
    // No message means only that the number is not too large. So 0 and -5 pass here, although the
    // input check refuses 0 with a message of its own. The whole part decides: 100000.9 counts as
    // 100000 and passes. The last row is beyond the range of an int and is still refused as too
    // many, with the blanks around the text left out of the message.
    struct Case {
        const char* text;
        std::optional<std::string> message;
    } cases[] = {
        {"100000", std::nullopt},
        {"10", std::nullopt},
        {"0", std::nullopt},
        {"-5", std::nullopt},
        {"100000.9", std::nullopt},
        {"100001",
         "The beam cannot be divided into so many sections (Divide Beam To 100001 Sections). "
         "Please correct it in the Plotting Options before analysing."},
        {" 99999999999 ",
         "The beam cannot be divided into so many sections (Divide Beam To 99999999999 "
         "Sections). Please correct it in the Plotting Options before analysing."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Compares the optionals themselves, so one comparison covers both the rows with a message
        // and those without.
        EXPECT_EQ(tooManySections(c.text), c.message);
    }
}

// The tolerance is 10 to the power of -(places + 1), one decimal finer than asked for: 3 places
// give 1e-4, 0 give 0.1 and -1 gives 1. Places need not be whole, so 2.5 gives 10^-3.5.
TEST(Settings, ToleranceFromTheDecimalPlaces) {
    struct Case {
        const char* text;
        // Empty when the text as a whole is not a number. This is stricter than val, which reads
        // "3 4" as 34 and "1e" as 1; here both are refused. Blanks around the number and a leading
        // plus are accepted.
        std::optional<double> tol;
    } cases[] = {{"3", 1e-4},
                 {"0", 0.1},
                 {"-1", 1},
                 {" 3 ", 1e-4},
                 {"2.5", std::pow(10.0, -3.5)},
                 {"1e0", 0.01},
                 {"", std::nullopt},
                 {".", std::nullopt},
                 {"3 4", std::nullopt},
                 {"1e", std::nullopt},
                 {"+2", 1e-3},
                 {"three", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<double> t = searchTolerance(c.text);
        // Stops when only one side has a value; past it, a tolerance in t means that c.tol has one
        // too, so both can be dereferenced.
        ASSERT_EQ(t.has_value(), c.tol.has_value());
        if (t) {
            // Allows a few units in the last place, since a computed power of ten need not match
            // the literal bit for bit.
            EXPECT_DOUBLE_EQ(*t, *c.tol);
        }
    }
}

// Letter case does not matter and what follows the third letter is ignored, so pin and Pin Jointed
// share a code. Two letters are too few: Fi gives 0.
TEST(Settings, JointCodesFromTheFirstThreeLetters) {
    struct Case {
        const char* type;
        // 0 stands for a text that names none of the four types, the empty text included.
        int code;
    } cases[] = {{"Cantilever", CodeCantilever},
                 {"Pin Jointed", CodePinJointed},
                 {"Continuous", CodeContinuous},
                 {"Fixed", CodeFixed},
                 {"FIXED", CodeFixed},
                 {"pin", CodePinJointed},
                 {"Fi", 0},
                 {"Roller", 0},
                 {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(jointCode(c.type), c.code);
    }
}

} // namespace
} // namespace corvane::analysis::test
