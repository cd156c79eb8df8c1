// The design run over the working files: DResult.txt line by line.
#include "design_support.h"

#include "workfiles/names.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace corvane::design::test {
namespace {

namespace names = workfiles::names;

const std::string continuousJoints =
    lines({"1,Continuous,\"None\"", "2,Continuous,\"None\"", "3,Continuous,\"None\""});
const std::string oneMember = lines({"1,200,1,6,\"None\""});
const std::string twoMembers = lines({"1,200,1,6,\"None\"", "2,200,1,6,\"None\""});
// b 300, h 500, d 450, fcu 30, fy 460, E 200000, fyv 250, L 6.
std::string dims(int m, int s, const std::string& L = "6") {
    return " " + std::to_string(m) + ", " + std::to_string(s) + ",300,500,450,30,460,200000,250," +
           L + "\r\n";
}
// The same section with E, fyv and L as given (texts as the file holds them).
std::string dims(int s, const std::string& E, const std::string& fyv, const std::string& L) {
    return " 1, " + std::to_string(s) + ",300,500,450,30,460," + E + "," + fyv + "," + L + "\r\n";
}
const char* example = " 1, 0, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .552, .554, 1R 6- 102, "
                      "13, 23,Shear OK Def. OK";
// The example's stations at x = 0, 1, 2 ... with M and V given.
std::string stations(std::initializer_list<std::pair<const char*, const char*>> MV) {
    std::string bm = "Span 1 \r\n";
    int x = 0;
    for (const auto& [M, V] : MV)
        bm += std::to_string(x++) + "," + M + "," + V + "\r\n";
    return bm;
}

struct RunCase {
    const char* name;
    std::string members, joints, beamDim, bm;
    int N;
    Settings settings;
    std::string expected;
    bool shearFailed;
};

const RunCase runCases[] = {
    {"worked example, then a section without a record",
     oneMember,
     continuousJoints,
     dims(1, 1),
     lines({"Span 1 ", "0.00E+00,1.50E+02,-1.00E+02", "3.00E+00,-6.00E+01,2.00E+01"}),
     0,
     {},
     lines({example, " 1, 3, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Please Provide Manual Calculation"}),
     false},
    {"station file shorter than the run",
     twoMembers,
     continuousJoints,
     dims(1, 1) + dims(1, 2) + dims(2, 1) + dims(2, 2),
     lines({"Span 1 ", "0.00E+00,1.50E+02,-1.00E+02"}),
     0,
     {},
     lines({example, " 1, 0, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Please Provide Manual Calculation",
            " 2, 0, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Please Provide Manual Calculation",
            " 2, 0, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Please Provide Manual Calculation"}),
     false},
    {"zero and non-numeric values",
     oneMember,
     continuousJoints,
     lines({" 1, 1,0,500,450,30,460,200000,250,6", " 1, 2,300,500,abc,30,460,200000,250,6",
            " 1, 3,300,500,450,,460,200000,250,6", " 1, 4,300,500,450,30,0,200000,250,6",
            " 1, 5,300,500,450,30,460,0,250,6", " 1, 6,300,500,450,30,460,200000,-,6"}),
     lines({"Span 1 ", "0.00E+00,1.50E+02,-1.00E+02", "1.00E+00,1.50E+02,-1.00E+02",
            "2.00E+00,1.50E+02,-1.00E+02", "3.00E+00,1.50E+02,-1.00E+02",
            "4.00E+00,1.50E+02,-1.00E+02", "2.50E+00,1.50E+02,-1.00E+02"}),
     4,
     {},
     lines({" 1, 0, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Please Provide Manual Calculation",
            " 1, 1, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Please Provide Manual Calculation",
            " 1, 2, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Please Provide Manual Calculation",
            " 1, 3, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Please Provide Manual Calculation",
            // E takes no part in a section without compression steel.
            " 1, 4, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .552, .554, 1R 6- 102, 13, "
            "23,Shear OK Def. OK",
            " 1, 2.5, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Please Provide Manual Calculation"}),
     false},
    // M 400, cover 25: K = 0.2195, d'/d = 0.083, so fsc = 0.87 fy whatever E: As 2732.9 at the
    // bottom, 6 x 25 mm (20 mm bars fit only as 9); As' 700.8 at the top, 2 x 25 mm (all smaller
    // sizes need three or more). pt = 2.18, vc = 0.846: minimum links. fs = 287.5 x 2732.9 /
    // 2945.2 = 266.8, MFt = 0.55 + 210.2 / (120 (0.9 + 6.584)) = 0.784, r = 0.727, MFc = 1.195:
    // 20.8 x 0.937 = 19.49.
    {"E zero, empty or negative where no compression bar needs it",
     oneMember,
     continuousJoints,
     dims(1, "0", "250", "6") + dims(2, "", "250", "6") + dims(3, "-200000", "250", "6"),
     stations({{"1.50E+02", "-1.00E+02"}, {"1.50E+02", "-1.00E+02"}, {"4.00E+02", "-1.00E+02"}}),
     1,
     {},
     lines({example,
            " 1, 1, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .552, .554, 1R 6- 102, 13, "
            "23,Shear OK Def. OK",
            " 1, 2, 2732, 700, 2945, 981, 5400, 6Y 25 &   2Y 25, .552, .554, 1R 6- 102, 13, "
            "19,Shear OK Def. OK"}),
     false},
    // Cover 100, M 400: d' = 112.5, d'/d = 0.25, fsc = E x 0.0035 x (223.1 - 112.5) / 223.1 =
    // 347.0 for E 200000: As 3019.8 (7 x 25 mm), As' 987.7 (3 x 25 mm; W = 220 + n dia + 5 (n -
    // 1) leaves no smaller size fitting). pt = 2.55, vc = 0.890: minimum links. fs = 252.7, MFt
    // = 0.800, r = 1.091, MFc = 1.267: 20.8 x 1.013 = 21.07. Without E the stress is unknown;
    // V 700 gives v = 5.19 > 4.77.
    {"E zero or empty where the compression bars need it",
     oneMember,
     continuousJoints,
     dims(1, "200000", "250", "6") + dims(2, "0", "250", "6") + dims(3, "", "250", "6"),
     stations({{"4.00E+02", "-1.00E+02"}, {"4.00E+02", "-1.00E+02"}, {"4.00E+02", "7.00E+02"}}),
     1,
     {100, 10, 0, true},
     lines({" 1, 0, 3019, 987, 3436, 1472, 5400, 7Y 25 &   3Y 25, .552, .554, 1R 6- 102, 13, "
            "21,Shear OK Def. OK",
            " 1, 1, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Please Provide Manual Calculation",
            " 1, 2, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Shear Failed! Please Provide Manual Calculation"}),
     true},
    // A record of a member lost from Member.txt holds L = 0: only the deflection goes unchecked.
    // V 650: v = 4.81 > 0.87 sqrt(30) = 4.77.
    {"L zero or negative",
     oneMember,
     continuousJoints,
     dims(1, "200000", "250", "0") + dims(2, "200000", "250", "-6") + dims(3, "200000", "250", "0"),
     stations({{"1.50E+02", "-1.00E+02"}, {"1.50E+02", "-1.00E+02"}, {"1.50E+02", "6.50E+02"}}),
     1,
     {},
     lines({" 1, 0, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .552, .554, 1R 6- 102, 0, "
            "0,Please Provide Manual Calculation",
            " 1, 1, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .552, .554, 1R 6- 102, 0, "
            "0,Please Provide Manual Calculation",
            " 1, 2, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, 0, 0,, 0, 0,Shear Failed! Please "
            "Provide Manual Calculation"}),
     true},
    // fyv taken as 460: 0.87 fyv = 400.2. V 100, minimum links: 0.4 x 300 / 400.2 = 0.29985;
    // one 6 mm link gives 56.549 / s, more than that below s = 188.6: 188 mm, 0.3008. V 300:
    // v = 2.222 > vc + 0.4 = 0.986, 300 (2.222 - 0.586) / 400.2 = 1.2262; 6 and 8 mm links would
    // need less than 100 mm, 10 mm ones give 157.08 / 128 = 1.2272.
    {"fyv above 460",
     oneMember,
     continuousJoints,
     dims(1, "200000", "460", "6") + dims(2, "200000", "461", "6") +
         dims(3, "200000", "2500", "6") + dims(4, "200000", "2500", "6"),
     stations({{"1.50E+02", "-1.00E+02"},
               {"1.50E+02", "-1.00E+02"},
               {"1.50E+02", "-1.00E+02"},
               {"1.50E+02", "3.00E+02"}}),
     2,
     {},
     lines({" 1, 0, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .3, .301, 1Y 6- 188, 13, 23,Shear "
            "OK Def. OK",
            " 1, 1, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .3, .301, 1Y 6- 188, 13, 23,Shear "
            "OK Def. OK",
            " 1, 2, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .3, .301, 1Y 6- 188, 13, 23,Shear "
            "OK Def. OK",
            " 1, 3, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, 1.23, 1.23, 1Y 10- 128, 13, "
            "23,Shear OK Def. OK"}),
     false},
    // The first record of a member section is the one used; x is written rounded.
    {"shear failed, then passed",
     oneMember,
     continuousJoints,
     dims(1, 1) + dims(1, 2) + lines({" 1, 2,100,100,100,30,460,200000,250,6"}),
     lines({"Span 1 ", "1.2345,1.50E+02,6.50E+02", "2.50E+00,1.50E+02,1.00E+02"}),
     0,
     {},
     lines({" 1, 1.23, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, 0, 0,, 13, 23,Shear Failed! "
            "Def. OK",
            " 1, 2.5, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .552, .554, 1R 6- 102, 13, "
            "23,Shear OK Def. OK"}),
     true},
    // M < 0: 927.3 at the top, the compression minimum 270 at the bottom (2 x 16 mm); pt 0.298
    // gives vc 0.436, minimum links; fs = 193.0, MFt 1.252, MFc 1.195: 20.8 x 1.496 = 31.1.
    {"hogging",
     oneMember,
     continuousJoints,
     dims(1, 1),
     lines({"Span 1 ", "0.00E+00,-1.50E+02,1.00E+02"}),
     -1,
     {},
     lines({" 1, 0, 270, 927, 402, 981, 5400, 2Y 16 &   2Y 25, .552, .554, 1R 6- 102, 13, "
            "31,Shear OK Def. OK"}),
     false},
    {"long cantilever",
     oneMember,
     lines({"1,Fixed,\"None\"", "2,Cantilever,\"None\""}),
     dims(1, 1, "12") + dims(1, 2, "12"),
     lines({"Span 1 ", "0.00E+00,1.50E+02,-1.00E+02", "1.20E+01,1.50E+02,-6.50E+02"}),
     0,
     {},
     lines({" 1, 0, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .552, .554, 1R 6- 102, 0, "
            "0,Please Provide Manual Calculation",
            " 1, 12, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, 0, 0,, 0, 0,Shear Failed! Please "
            "Provide Manual Calculation"}),
     true},
    {"long cantilever unrestricted",
     oneMember,
     lines({"1,Fixed,\"None\"", "2,Cantilever,\"None\""}),
     dims(1, 1, "12"),
     lines({"Span 1 ", "0.00E+00,1.50E+02,-1.00E+02"}),
     -1,
     {25, 10, 0, false},
     // 5.6 x 1.058 x 1.090 = 6.46 against 26.67
     lines({" 1, 0, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .552, .554, 1R 6- 102, 26, "
            "6,Shear OK Def. Failed!"}),
     false},
    // Cover 250: d' = 262.5 lies below xn = 223.1 of the K >= K' section (M 400).
    {"compression bars below the neutral axis",
     oneMember,
     continuousJoints,
     dims(1, 1),
     lines({"Span 1 ", "0.00E+00,4.00E+02,-1.00E+02"}),
     -1,
     {250, 10, 0, true},
     lines({" 1, 0, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Please Provide Manual Calculation"}),
     false},
    {"compression bars below the neutral axis, shear failed",
     oneMember,
     continuousJoints,
     dims(1, 1),
     lines({"Span 1 ", "0.00E+00,4.00E+02,-7.00E+02"}),
     -1,
     {250, 10, 0, true},
     lines({" 1, 0, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Shear Failed! Please Provide Manual Calculation"}),
     true},
    // d 130 leaves no link spacing of 100 mm: z capped at 117, As 213.6 (2 x 12 mm), top 78
    // (2 x 10 mm), AsMax 1560; v 2.564, vc 0.560: Asv/sv 300 (2.564 - 0.560) / 217.5 = 2.76.
    {"no link spacing",
     oneMember,
     continuousJoints,
     lines({" 1, 1,300,200,130,30,460,200000,250,6"}),
     lines({"Span 1 ", "0.00E+00,1.00E+01,-1.00E+02"}),
     -1,
     {},
     lines({" 1, 0, 213, 78, 226, 157, 1560, 2Y 12 &   2Y 10, 2.76, 0,, 0, 0,Please Provide "
            "Manual Calculation"}),
     false},
    {"a moment beyond any number",
     oneMember,
     continuousJoints,
     dims(1, 1),
     lines({"Span 1 ", "0.00E+00,1E+306,-1.00E+02"}),
     -1,
     {},
     lines({" 1, 0, 0, 0, 0, 0, 0,, 0, 0,, 0, 0,Please Provide Manual Calculation"}),
     false},
    // Joint.txt has lost the member's right joint since the analysis.
    {"joint missing",
     oneMember,
     lines({"1,Fixed,\"None\""}),
     dims(1, 1),
     lines({"Span 1 ", "0.00E+00,1.50E+02,-1.00E+02"}),
     -1,
     {},
     lines({" 1, 0, 927, 270, 981, 402, 5400, 2Y 25 &   2Y 16, .552, .554, 1R 6- 102, 0, "
            "0,Please Provide Manual Calculation"}),
     false},
    // Records of a member that Member.txt no longer holds, of section 0 and of member 0.
    {"records the run never asks for",
     oneMember,
     continuousJoints,
     dims(2, 1) + dims(0, 1) + dims(1, 0) + dims(1, 1),
     lines({"Span 1 ", "0.00E+00,1.50E+02,-1.00E+02"}),
     -1,
     {},
     lines({example}),
     false},
    {"no files at all", "", "", "", "", 10, {}, "", false},
};

// Whether the station file is this beam's analysis at this sections setting.
TEST(RunDesign, StationsMatchTheMembersAndTheSections) {
    const auto block = [](int span, int stations) {
        std::string text = "Span " + std::to_string(span) + " \r\n";
        for (int s = 0; s < stations; ++s)
            text += "0.00E+00,1.50E+02,-1.00E+02\r\n";
        return text;
    };
    const struct {
        const char* name;
        std::string members, bm;
        int N;
        bool match;
    } cases[] = {
        {"two members, twelve stations each at N = 10", twoMembers, block(1, 12) + block(2, 12), 10,
         true},
        {"the sections setting changed to 102", twoMembers, block(1, 12) + block(2, 12), 102,
         false},
        {"one block short of a station", twoMembers, block(1, 12) + block(2, 11), 10, false},
        {"a member removed since", oneMember, block(1, 12) + block(2, 12), 10, false},
        {"a member added since", twoMembers, block(1, 12), 10, false},
        {"no analysis", oneMember, "", 10, false},
        {"no members, no stations", "", "", 10, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        w.write(names::Member, c.members);
        w.write(names::BM, c.bm);
        EXPECT_EQ(stationsMatch(readDesignInputs(w.dir), c.N), c.match);
    }
}

TEST(RunDesign, ResultLines) {
    for (const RunCase& c : runCases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        w.write(names::Member, c.members);
        w.write(names::Joint, c.joints);
        w.write(names::BeamDim, c.beamDim);
        w.write(names::BM, c.bm);
        const RunOutcome outcome = runDesign(w.dir, c.N, c.settings);
        EXPECT_EQ(w.read(names::DResult), c.expected);
        EXPECT_EQ(outcome.shearFailed, c.shearFailed);
    }
}

TEST(RunDesign, EveryMemberSectionInOrderAndTheListRecords) {
    WorkFolder w;
    std::string beamDim, bm;
    for (int m = 2; m >= 1; --m)
        for (int s = 12; s >= 1; --s)
            beamDim += dims(m, s);
    for (int m = 1; m <= 2; ++m) {
        bm += "Span " + std::to_string(m) + " \r\n";
        for (int s = 0; s <= 10; ++s)
            bm += std::to_string(0.6 * s) + ",1.50E+02,-1.00E+02\r\n";
        bm += "3,1.50E+02,-1.00E+02\r\n";
    }
    w.write(names::Member, twoMembers);
    w.write(names::Joint, continuousJoints);
    w.write(names::BeamDim, beamDim);
    w.write(names::BM, bm);
    w.write(names::DResult, "old\r\n");
    EXPECT_EQ(runDesign(w.dir, 10, {}).lines, 24);
    const auto rows = readResults(w.dir, 2, 10);
    ASSERT_EQ(rows.size(), 24u);
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rows[i].size(), 14u);
        EXPECT_EQ(rows[i][0], i < 12 ? "1" : "2");
        EXPECT_EQ(rows[i][13], "Shear OK Def. OK");
    }
    // The reading rule drops the leading blanks of every field.
    EXPECT_EQ(rows[1][1], ".6");
    EXPECT_EQ(rows[11][1], "3");
    EXPECT_EQ(rows[0][7], "2Y 25 &   2Y 16");
    EXPECT_EQ(rows[0][10], "1R 6- 102");
    // The list reads no more than members x (N + 2) lines.
    EXPECT_EQ(readResults(w.dir, 1, 10).size(), 12u);
}

} // namespace
} // namespace corvane::design::test
