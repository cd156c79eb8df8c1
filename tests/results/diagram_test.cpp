/*
 * Checks how bending-moment and shear stations become plotted points and table rows. Station text,
 * from fixtures or written out in a test, is first parsed into span blocks; those go with a member
 * number or list, a quantity and, for points, a sign into the functions under test. The expected
 * numbers therefore depend on the parser as well as on the diagram code. Sign choice, item
 * captions and member counting are tested apart from the blocks, the counting on a temporary file.
 */
#include "results/diagram.h"

#include "workfiles/files.h"
#include "workfiles/stationfile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

using namespace corvane;
using namespace corvane::results;

namespace {

std::vector<workfiles::SpanBlock> twoSpans() {
    return workfiles::readStationFile(std::filesystem::path(CORVANE_FIXTURES) /
                                      "results/two_span_BM.txt");
}

// Three members of lengths 2, 3 and 5, three stations each; S jumps at the supports.
const std::string ThreeSpans = workfiles::readAll(std::filesystem::path(CORVANE_FIXTURES) /
                                                  "results/three_spans_BM.txt");

// Splits points into plain lists, so that one comparison covers count, order and numbers. The
// comparison is exact, which suits fixture numbers such as 1.5 and 4.5 that a double holds without
// rounding.
std::vector<double> xs(const std::vector<DiagramPoint>& points) {
    std::vector<double> r;
    for (const auto& p : points)
        r.push_back(p.x);
    return r;
}
std::vector<double> values(const std::vector<DiagramPoint>& points) {
    std::vector<double> r;
    for (const auto& p : points)
        r.push_back(p.value);
    return r;
}

} // namespace

// The match is on the whole string: lower case, a trailing blank or an empty caption all give -1,
// so a changed caption would silently flip the diagram.
TEST(PlotSign, OnlyTheExactOptionACaptionKeepsTheStoredSign) {
    struct Case {
        const char* caption;
        int sign;
    } cases[] = {{"Option A", 1},   {"Option B", -1}, {"option a", -1},
                 {"Option A ", -1}, {"", -1},         {"A", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(plotSign(c.caption), c.sign);
    }
}

TEST(MemberItems, ContinuousItemsHaveTwoBlanksSingleOnesOne) {
    EXPECT_EQ(continuousItem(1), "Member  1");
    EXPECT_EQ(continuousItem(12), "Member  12");
    EXPECT_EQ(singleItem(1), "Member 1");
    EXPECT_EQ(singleItem(12), "Member 12");
}

TEST(MemberCount, CountsTheRecordsOfTheMemberFile) {
    struct Case {
        const char* name;
        const char* text;
        int count;
    } cases[] = {
        {"empty", "", 0},
        {"two records", "1,200,1,4,\"None\"\r\n2,200,1,6,\"None\"\r\n", 2},
        {"no line end after the last", "1,200,1,4,\"None\"\r\n2,200,1,6,\"None\"", 2},
        {"blank lines at the end", "1,200,1,4,\"None\"\r\n\r\n  \r\n", 1},
    };
    // The process id in the name keeps test runs going on at the same time from overwriting each
    // other's file.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("corvane_member_count_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same file is written anew for each case, so a count must come from the present
        // contents and not from an earlier call.
        workfiles::writeAll(dir / "Member.txt", c.text);
        EXPECT_EQ(memberCount(dir / "Member.txt"), c.count);
    }
    std::filesystem::remove_all(dir);
    // With the directory gone the path names no file, and that counts as 0 members, just like an
    // empty file.
    EXPECT_EQ(memberCount(dir / "Member.txt"), 0);
}

TEST(ContinuousPoints, TwoSpansRunEndToEnd) {
    // Lengths 4 and 6, N = 10: twelve stations each, the second starting where the first ends.
    const auto points = continuousPoints(twoSpans(), {1, 2}, Quantity::Moment, 1);
    // Ten sections give 11 evenly spaced stations, and the maximum-moment station makes 12 per
    // span. Stopping here on a wrong count keeps the fixed indexes below within the vector.
    ASSERT_EQ(points.size(), 24u);
    EXPECT_DOUBLE_EQ(points.front().x, 0);
    EXPECT_DOUBLE_EQ(points[11].x, 4);
    EXPECT_DOUBLE_EQ(points[12].x, 4);
    EXPECT_DOUBLE_EQ(points.back().x, 10);
    for (std::size_t i = 1; i < points.size(); ++i)
        EXPECT_GE(points[i].x, points[i - 1].x) << i;
    // The maximum-moment station of span 1 (x = 1.13) among the others in order of x.
    EXPECT_DOUBLE_EQ(points[3].x, 1.13);
    // Span 1 steps by 4 / 10 = 0.4, so its stations run 0, 0.4, 0.8, 1.13, 1.2 and the maximum
    // comes at index 3.
    EXPECT_DOUBLE_EQ(points[3].value, 6.33);
    // Both points at the support x = 4 are kept, one from each span, and the moment is -35 on
    // either side.
    EXPECT_DOUBLE_EQ(points[11].value, -35);
    EXPECT_DOUBLE_EQ(points[12].value, -35);
}

TEST(ContinuousPoints, SelectionAndSigns) {
    const auto blocks = workfiles::parseStationFile(ThreeSpans);
    struct Case {
        const char* name;
        std::vector<int> members;
        Quantity quantity;
        int sign;
        std::vector<double> x;
        std::vector<double> value;
    } cases[] = {
        {"members 1 and 3 join end to end",
         {1, 3},
         Quantity::Moment,
         1,
         {0, 1, 2, 2, 4.5, 7},
         {1, 2, 3, 7, 8, 9}},
        {"shear under option B is negated, with a step at the junction",
         {1, 2},
         Quantity::Shear,
         -1,
         {0, 1, 2, 2, 3.5, 5},
         {10, 0, -10, 20, 0, -20}},
        {"a member the file lacks adds nothing",
         {2, 4},
         Quantity::Moment,
         1,
         {0, 1.5, 3},
         {4, 5, 6}},
        {"only members the file lacks", {5}, Quantity::Moment, 1, {}, {}},
        {"nothing selected", {}, Quantity::Moment, 1, {}, {}},
    };
    // Offsets add up over the selected members found in the file, not over the whole beam. For {1,
    // 3} member 3 starts at 2, the length of member 1, so its own 0, 2.5, 5 become 2, 4.5, 7;
    // member 2 leaves no gap.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto points = continuousPoints(blocks, c.members, c.quantity, c.sign);
        EXPECT_EQ(xs(points), c.x);
        EXPECT_EQ(values(points), c.value);
    }
}

TEST(ContinuousPoints, NegatedZeroIsPlainZero) {
    const auto points =
        continuousPoints(workfiles::parseStationFile(ThreeSpans), {1}, Quantity::Shear, -1);
    ASSERT_EQ(points.size(), 3u);
    // Negating a stored 0 gives -0.0, which compares equal to 0, so the table test above cannot
    // tell them apart; only the sign bit shows it.
    EXPECT_FALSE(std::signbit(points[1].value));
}

TEST(ContinuousPoints, AFileForAnotherSectionsSettingStaysInStep) {
    // Laid out for N = 1 (three station lines per span): every block is read as the file
    // holds it, so the second member starts at the first one's end.
    const auto blocks = workfiles::parseStationFile("Span 1 \r\n"
                                                    "0.00E+00,0.00E+00,-5.00E+00\r\n"
                                                    "2.00E+00,5.00E+00,0.00E+00\r\n"
                                                    "4.00E+00,0.00E+00,5.00E+00\r\n"
                                                    "Span 2 \r\n"
                                                    "0.00E+00,0.00E+00,-6.00E+00\r\n"
                                                    "3.00E+00,9.00E+00,0.00E+00\r\n"
                                                    "6.00E+00,0.00E+00,6.00E+00\r\n");
    const auto points = continuousPoints(blocks, {1, 2}, Quantity::Moment, 1);
    // The second block's own 0, 3, 6 are shifted by the first one's last x, 4, to 4, 7, 10.
    EXPECT_EQ(xs(points), (std::vector<double>{0, 2, 4, 4, 7, 10}));
    EXPECT_EQ(values(points), (std::vector<double>{0, 5, 0, 0, 9, 0}));
}

TEST(MemberPoints, OneMemberAtItsOwnX) {
    const auto blocks = twoSpans();
    const auto second = memberPoints(blocks, 2, Quantity::Moment, -1);
    ASSERT_EQ(second.size(), 12u);
    EXPECT_DOUBLE_EQ(second.front().x, 0);
    EXPECT_DOUBLE_EQ(second.back().x, 6);
    EXPECT_DOUBLE_EQ(second.front().value, 35);
    // Span 2 steps by 0.6, so 3.58 falls between 3.0 and 3.6 at index 6. No offset is added here,
    // whereas the continuous diagram would put this station at 7.58.
    EXPECT_DOUBLE_EQ(second[6].x, 3.58);
    EXPECT_DOUBLE_EQ(second[6].value, -29.2);
    // Member numbers start at 1; a number without a block, 0 included, gives an empty list.
    EXPECT_TRUE(memberPoints(blocks, 3, Quantity::Moment, 1).empty());
    EXPECT_TRUE(memberPoints(blocks, 0, Quantity::Moment, 1).empty());
}

TEST(ValueRows, XBlankSignedAndTheValueInTheFilePattern) {
    const auto blocks = workfiles::parseStationFile("Span 1 \r\n"
                                                    "0.00E+00,0.00E+00,-4.50E+01\r\n"
                                                    "2.50E+00,1.23E+02,-4.50E+01\r\n"
                                                    "3.33E+00,-7.00E-03,1.00E+00\r\n");
    struct Case {
        const char* name;
        Quantity quantity;
        std::vector<std::pair<std::string, std::string>> rows;
    } cases[] = {
        {"moments",
         Quantity::Moment,
         {{" 0", "0.00E+00"}, {" 2.5", "1.23E+02"}, {" 3.33", "-7.00E-03"}}},
        {"shears",
         Quantity::Shear,
         {{" 0", "-4.50E+01"}, {" 2.5", "-4.50E+01"}, {" 3.33", "1.00E+00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No sign is passed, so rows show the values as stored: the shear -4.50E+01 stays negative
        // whatever the plot option. For x, 2.50E+00 becomes "2.5" with a blank where a minus would
        // stand.
        const auto rows = valueRows(blocks, 1, c.quantity);
        std::vector<std::pair<std::string, std::string>> got;
        for (const auto& r : rows)
            got.emplace_back(r.x, r.value);
        EXPECT_EQ(got, c.rows);
    }
    EXPECT_TRUE(valueRows(blocks, 2, Quantity::Moment).empty());
}
