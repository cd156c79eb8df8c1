// The rewrite of the two load files into their normal form before every analysis.
#include "analysis_support.h"

#include "workfiles/names.h"

#include <gtest/gtest.h>

namespace corvane::analysis::test {
namespace {

namespace names = workfiles::names;

// Three members let one load file mix a member with several loads, one with a single load and one
// with none. They also set the bounds for load records: 1 to 3 are kept, while 0, -1, 4 and 7
// match no member.
const std::string threeMembers =
    lines({"1,1,1,4,\"None\"", "2,1,1,4,\"None\"", "3,1,1,0.5,\"None\""});

struct NormalFormCase {
    const char* name;
    std::string point, udl;                 // as the load windows left them
    std::string expectedPoint, expectedUdl; // after the rewrite
};

// A member left without loads gets the default record, so each member number occurs in every
// expected text. In the second case member 1 has only 0.0 and -0 and member 3 has no point load,
// so both get the default, while member 2 loses the load written as "." and keeps 5. A distributed
// load goes only when both intensities are zero: 0 with 5 stays, -0 with 0.0 goes.
const NormalFormCase normalFormCases[] = {
    {"empty files get one default record per member", "", "",
     lines({" 1,1,0,Zero Load", " 2,1,0,Zero Load", " 3,1,0,Zero Load"}),
     lines({" 1,0,1,0,0,Zero Load", " 2,0,1,0,0,Zero Load", " 3,0,1,0,0,Zero Load"})},
    {"zero loads are dropped, one non-zero intensity keeps a distributed load",
     lines({"1,1,0.0,\"a\"", "1,2,-0,\"b\"", "2,1,.,\"c\"", "2,3,5,\"kept\""}),
     lines({"1,0,2,0,5,\"kept\"", "2,0,2,0,0,\"dropped\"", "3,0,.5,-0,0.0,\"dropped\""}),
     lines({" 1,1,0,Zero Load", " 2,3,5,\"kept\"", " 3,1,0,Zero Load"}),
     lines({" 1,0,2,0,5,\"kept\"", " 2,0,1,0,0,Zero Load", " 3,0,1,0,0,Zero Load"})},
    {"loads are grouped by member keeping their order",
     lines({"2,1,10,\"first of 2\"", "1,1,5,\"only of 1\"", "2,2,20,\"second of 2\"",
            "3,.25,1,\"of 3\""}),
     lines({"3,0,.5,1,1,\"of 3\"", "1,0,4,2,2,\"of 1\"", "3,0,.25,1,2,\"of 3 again\""}),
     lines({" 1,1,5,\"only of 1\"", " 2,1,10,\"first of 2\"", " 2,2,20,\"second of 2\"",
            " 3,.25,1,\"of 3\""}),
     lines({" 1,0,4,2,2,\"of 1\"", " 2,0,1,0,0,Zero Load", " 3,0,.5,1,1,\"of 3\"",
            " 3,0,.25,1,2,\"of 3 again\""})},
    {"loads of members that do not exist disappear",
     lines({"4,1,10,\"beyond\"", "0,1,10,\"zero\"", "-1,1,10,\"negative\"", "1.5,1,10,\"half\"",
            "x,1,10,\"no number\"", " 2,1,10,\"blank-signed\""}),
     lines({"7,0,1,1,1,\"beyond\""}),
     lines({" 1,1,0,Zero Load", " 2,1,10,\"blank-signed\"", " 3,1,0,Zero Load"}),
     lines({" 1,0,1,0,0,Zero Load", " 2,0,1,0,0,Zero Load", " 3,0,1,0,0,Zero Load"})},
    {"descriptions with commas survive, typed numbers are kept as typed",
     lines({"1,1.50,10.0,\"left, near the support\""}), lines({"2,0.0,4,1e1,10,\"full, uniform\""}),
     lines({" 1,1.50,10.0,\"left, near the support\"", " 2,1,0,Zero Load", " 3,1,0,Zero Load"}),
     lines({" 1,0,1,0,0,Zero Load", " 2,0.0,4,1e1,10,\"full, uniform\"", " 3,0,1,0,0,Zero Load"})},
};

TEST(LoadNormalForm, RewritesBothFiles) {
    for (const NormalFormCase& c : normalFormCases) {
        SCOPED_TRACE(c.name);
        WorkFolder w;
        w.write(names::Member, threeMembers);
        w.write(names::Point, c.point);
        w.write(names::UDL, c.udl);
        // The result counts members, not loads, so it stays 3 when the load files are empty or
        // hold more records than members.
        EXPECT_EQ(rewriteLoadFiles(w.dir), 3);
        EXPECT_EQ(w.read(names::Point), c.expectedPoint);
        EXPECT_EQ(w.read(names::UDL), c.expectedUdl);
        // The scratch copies stay with the same text.
        EXPECT_EQ(w.read(names::PointTmp), c.expectedPoint);
        EXPECT_EQ(w.read(names::UDLTmp), c.expectedUdl);
        // A file already in normal form rewrites itself unchanged.
        rewriteLoadFiles(w.dir);
        // Default records carry a zero load themselves, so the second pass must bring back the
        // same bytes for them.
        EXPECT_EQ(w.read(names::Point), c.expectedPoint);
        EXPECT_EQ(w.read(names::UDL), c.expectedUdl);
    }
}

// Default records are made per member, so an empty member file calls for none, and member 1 of
// both loads does not exist. The files must end up empty rather than keep their old text.
TEST(LoadNormalForm, NoMembersLeavesNoLoads) {
    WorkFolder w;
    w.write(names::Member, "");
    w.write(names::Point, lines({"1,1,10,\"None\""}));
    w.write(names::UDL, lines({"1,0,1,1,1,\"None\""}));
    EXPECT_EQ(rewriteLoadFiles(w.dir), 0);
    EXPECT_EQ(w.read(names::Point), "");
    EXPECT_EQ(w.read(names::UDL), "");
}

} // namespace
} // namespace corvane::analysis::test
