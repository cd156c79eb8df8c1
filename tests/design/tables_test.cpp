// The reference tables and the BeamDim.txt line forms and file steps.
#include "design_support.h"

#include "design/beamdim.h"
#include "design/tables.h"
#include "workfiles/fields.h"
#include "workfiles/names.h"

#include <gtest/gtest.h>

namespace corvane::design::test {
namespace {

namespace names = workfiles::names;

// Cuts at each CR LF and leaves the pair out, so an empty text gives no lines and a closing CR LF
// adds no empty one. A last line without CR LF fails the expectation and is missing from the
// result.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = text.find("\r\n", pos);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        // EXPECT_NE does not end the function, so the loop must stop here: npos + 2 wraps round to
        // 1 and the search would start over without end.
        if (end == std::string::npos)
            break;
        result.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return result;
}

TEST(ReferenceTables, BarAreas) {
    const auto text = areaTable();
    const auto ls = splitLines(text);
    ASSERT_EQ(ls.size(), 8u);
    EXPECT_EQ(ls.front(), " 8 , 50, 100, 150, 201, 251, 301, 351, 402, 452, 502");
    // The product is rounded down, not the area of one bar: 3 x 1256.64 = 3769.9 gives 3769, where
    // 3 x 1256 would give 3768.
    EXPECT_EQ(ls.back(), " 40 , 1256, 2513, 3769, 5026, 6283, 7539, 8796, 10053, 11309, 12566");
    // 16 mm: 201.06 per bar, rounded down.
    EXPECT_EQ(ls[3], " 16 , 201, 402, 603, 804, 1005, 1206, 1407, 1608, 1809, 2010");
    for (const auto& record : workfiles::readRecords(text, 11))
        EXPECT_FALSE(record[10].empty());
    EXPECT_EQ(workfiles::readRecords(text, 11).size(), 8u);
}

TEST(ReferenceTables, LinkResistance) {
    const auto text = linkTable();
    const auto ls = splitLines(text);
    // 50 to 400 mm in steps of 25 mm makes 15 lines, which puts 100 mm at index 2.
    ASSERT_EQ(ls.size(), 15u);
    EXPECT_EQ(ls.front(), " 50 ,1.131,2.011,3.142,4.524,6.158,8.042");
    // Two legs over the spacing, rounded to the nearest: 2 x 78.54 / 400 = 0.3927 gives 0.393.
    EXPECT_EQ(ls.back(), " 400 ,0.141,0.251,0.393,0.565,0.770,1.005");
    // At 100 mm: 12 mm gives 2.262, 14 mm 3.079, 16 mm 4.021.
    EXPECT_EQ(ls[2], " 100 ,0.565,1.005,1.571,2.262,3.079,4.021");
    EXPECT_EQ(workfiles::readRecords(text, 7).size(), 15u);
}

TEST(BeamDimLines, NewRecordAndPlainDecimalLength) {
    EXPECT_EQ(dimensionLine(2, 3, {"230", "450", "400", "30", "460", "200000", "250"}, 5.5),
              " 2, 3,230,450,400,30,460,200000,250,5.5");
    // Box texts go in exactly as typed, empty ones included.
    EXPECT_EQ(dimensionLine(0, 0, {"", " 1", "abc", "", "", "", ""}, 0), " 0, 0,, 1,abc,,,,,0");
    struct Case {
        double L;
        const char* text;
    };
    // The zero before the point stays, unlike in the blank-signed forms. 0.1 + 0.2 is slightly
    // more than 0.3 as a double, and that tail must not reach the file.
    for (const Case& c : {Case{6, "6"}, Case{0.5, "0.5"}, Case{12.25, "12.25"}, Case{0, "0"},
                          Case{-0.5, "-0.5"}, Case{0.1 + 0.2, "0.3"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plainDecimal(c.L), c.text);
    }
}

TEST(BeamDimFile, InsertRemoveOrderAndRemoveAll) {
    WorkFolder w;
    w.write(names::BeamDim, "");
    const std::string a = dimensionLine(2, 3, {"1", "2", "3", "4", "5", "6", "7"}, 5);
    const std::string b = dimensionLine(1, 2, {"1", "2", "3", "4", "5", "6", "7"}, 5);
    insertDimension(w.dir, 0, a);
    EXPECT_EQ(w.read(names::BeamDim), a + "\r\n");
    // The position is the number of records left ahead of the new one, so 1 puts b after a.
    insertDimension(w.dir, 1, b);
    // The copied record loses its leading blanks; the new one keeps them.
    EXPECT_EQ(w.read(names::BeamDim), "2,3,1,2,3,4,5,6,7,5\r\n" + b + "\r\n");
    EXPECT_EQ(w.read(names::BeamDimTmp), w.read(names::BeamDim));
    insertDimension(w.dir, 0, dimensionLine(1, 1, {"", "", "", "", "", "", ""}, 0));
    // Position 9 lies beyond the records held, yet both inserts succeed and add at the end.
    insertDimension(w.dir, 9, dimensionLine(3, 1, {"", "", "", "", "", "", ""}, 0));
    insertDimension(w.dir, 9, dimensionLine(1, 2, {"x", "", "", "", "", "", ""}, 0));
    // Two members, four sections: member 3 is dropped, the two records of 1/2 keep their order.
    orderDimensions(w.dir, 2, 4);
    EXPECT_EQ(w.read(names::BeamDim), lines({"1,1,,,,,,,,0", "1,2,1,2,3,4,5,6,7,5", "1,2,x,,,,,,,0",
                                             "2,3,1,2,3,4,5,6,7,5"}));
    // Removal counts from 1, unlike insertion: with four records 5 and 0 are refused, and 2 takes
    // the first of the two 1/2 records.
    EXPECT_FALSE(removeDimension(w.dir, 5));
    EXPECT_FALSE(removeDimension(w.dir, 0));
    ASSERT_TRUE(removeDimension(w.dir, 2));
    EXPECT_EQ(w.read(names::BeamDim),
              lines({"1,1,,,,,,,,0", "1,2,x,,,,,,,0", "2,3,1,2,3,4,5,6,7,5"}));
    removeAllDimensions(w.dir);
    EXPECT_TRUE(w.exists(names::BeamDim));
    EXPECT_EQ(w.read(names::BeamDim), "");
    EXPECT_FALSE(w.exists(names::BeamDimTmp));
}

// The window's Uniform Add as the file sees it; the list's order of rows comes with it.
TEST(BeamDimFile, UniformAddInOnePass) {
    const std::array<std::string, 7> boxes{"300", "500", "450", "30", "460", "200000", "250"};
    WorkFolder w;
    w.write(names::BeamDim, "1,1,300,500,450,30,460,200000,250,6\r\n");
    // After the first row's record; member 2 has the greatest row text, so the rest follow.
    EXPECT_EQ(addUniformDimensions(w.dir, 1, 2, 3, boxes, 0.5), 3);
    EXPECT_EQ(w.read(names::BeamDim),
              lines({"1,1,300,500,450,30,460,200000,250,6", "2,1,300,500,450,30,460,200000,250,0.5",
                     "2,2,300,500,450,30,460,200000,250,0.5",
                     " 2, 3,300,500,450,30,460,200000,250,0.5"}));
    EXPECT_EQ(w.read(names::BeamDimTmp), w.read(names::BeamDim));

    // No sections (a negative setting): nothing written, no row to select.
    const std::string before = w.read(names::BeamDim);
    EXPECT_EQ(addUniformDimensions(w.dir, 1, 2, 0, boxes, 0.5), -1);
    EXPECT_EQ(w.read(names::BeamDim), before);

    // A record cut short (a hand edit) changes when it is copied: the next record's member
    // number becomes its L. Each record then goes in after the row the list selected after the
    // one before, as it did one record at a time.
    w.write(names::BeamDim, "1,1,300");
    EXPECT_EQ(addUniformDimensions(w.dir, 1, 2, 2, boxes, 0.5), 2);
    EXPECT_EQ(w.read(names::BeamDim),
              lines({"1,1,300,,,,,,,2", "1,300,500,450,30,460,200000,250,0.5,",
                     " 2, 2,300,500,450,30,460,200000,250,0.5"}));
}

TEST(BeamDimFile, LinkStrengthCap) {
    struct Case {
        const char* text;
        bool over;
    };
    // The cap itself is not over it, and text without a number counts as not over.
    for (const Case& c : {Case{"500", true}, Case{"460", false}, Case{"250", false},
                          Case{"460.01", true}, Case{"", false}, Case{"abc", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(overLinkCap(c.text), c.over);
    }
}

} // namespace
} // namespace corvane::design::test
