// The rounded fields of DResult.txt round the value's fifteen-digit decimal half away from
// zero, as hand calculation does, also where the binary value lies just below the half.
#include "design_support.h"

#include "workfiles/names.h"

#include <gtest/gtest.h>

namespace corvane::design::test {
namespace {

namespace names = workfiles::names;

struct FieldsCase {
    const char* name;
    std::string beamDim, bm;
    // Fields 2, 9, 10 and 11 of the line: x, Asv/sv required and provided, the links.
    const char *x, *asvReq, *asvProv, *links;
};

const FieldsCase cases[] = {
    // The worked example at a station whose x reads as 3.9749999999999996 (3.97500000000000 in
    // fifteen digits): 3.98, not the 3.97 of its shortest text.
    {"x just below 3.975", lines({" 1, 1,300,500,450,30,460,200000,250,6"}),
     lines({"Span 1 ", "3.9749999999999996,1.50E+02,-1.00E+02"}), " 3.98", " .552", " .554",
     " 1R 6- 102"},
    // v = 100000 / (1331.1 x 450) = 0.167, below vc + 0.4: minimum links, Asv/sv = 0.4 x 1331.1
    // / (0.87 x 288) = 532.44 / 250.56 = 2.125 exactly by hand, 2.1249999999999996 in binary:
    // 2.13. No 6, 8 or 10 mm link reaches it at 100 mm; one 12 mm link at 106 mm gives
    // 2 x 113.10 / 106 = 2.1339 (2.13), at 107 mm 2.1140.
    {"Asv/sv just below 2.125", lines({" 1, 1,1331.1,500,450,30,460,200000,288,6"}),
     lines({"Span 1 ", "0.00E+00,1.50E+02,-1.00E+02"}), " 0", " 2.13", " 2.13", " 1Y 12- 106"},
};

TEST(DesignResultForms, RoundedFieldsRoundTheFifteenDigitDecimal) {
    for (const FieldsCase& c : cases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        w.write(names::Member, lines({"1,200,1,6,\"None\""}));
        w.write(names::Joint, lines({"1,Continuous,\"None\"", "2,Continuous,\"None\""}));
        w.write(names::BeamDim, c.beamDim);
        w.write(names::BM, c.bm);
        runDesign(w.dir, -1, {});
        const std::string text = w.read(names::DResult);
        ASSERT_TRUE(text.ends_with("\r\n")) << text;
        // The fields as written, their leading blanks included: none of the texts holds a comma.
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t end; (end = text.find_first_of(",\r", start)) != std::string::npos;
             start = end + 1)
            fields.push_back(text.substr(start, end - start));
        ASSERT_EQ(fields.size(), 14u) << text;
        EXPECT_EQ(fields[1], c.x);
        EXPECT_EQ(fields[8], c.asvReq);
        EXPECT_EQ(fields[9], c.asvProv);
        EXPECT_EQ(fields[10], c.links);
        EXPECT_EQ(fields[13].substr(0, 8), "Shear OK") << text;
    }
}

} // namespace
} // namespace corvane::design::test
