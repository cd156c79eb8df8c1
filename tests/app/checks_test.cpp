/*
 * Checks the messages that jointMessages and memberMessages return for the text of joint and
 * member files. The helpers joints() and members() turn a list of types or a count into record
 * text, so the case tables can stay short. The table tests walk through their rows and compare
 * whole lists, so a missing, extra or reordered message fails the row. The remaining tests pass
 * raw text to show how fields are split into records.
 */
#include "app/checks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace corvane::app;

namespace {

using Texts = std::vector<std::string>;

// Joint.txt as the joint window writes it.
std::string joints(const Texts& types) {
    // Numbers start at 1: {"Fixed", "Pin Jointed"} gives the records 1,Fixed,"None" and 2,Pin
    // Jointed,"None". The type goes in without quotes, so it must not hold a comma.
    std::string text;
    for (std::size_t i = 0; i < types.size(); ++i)
        text += std::to_string(i + 1) + "," + types[i] + ",\"None\"\r\n";
    return text;
}

std::string members(int count) {
    // A count of 0 gives an empty text, which stands for a structure without members.
    std::string text;
    for (int i = 1; i <= count; ++i)
        text += std::to_string(i) + ",200,0.001,4,\"None\"\r\n";
    return text;
}

// The expected texts are compared byte for byte, so spacing and final punctuation count.
const std::string Zero = "You can't have 0 number of joint!";
const std::string One = "You can't have 1 number of joint!";
const std::string NoSupports = "You can't have a Cantilever structure with no supports!";
const std::string CantPin = "You can't have a Cantilever with a Pin Jointed structure. As the "
                            "structure would collapse instantly.";
const std::string TwoCont =
    "For a structure with only 2 Joints, there shouldn't be any Continuous Joint.";
const std::string Start = "You shouldn't start with a Continuous Joint.";
const std::string Inner = "You can't have a Fix Joint, Cantilever Joint or Pin Joint in a "
                          "continuous position of the beam.";
const std::string End = "You can't end with a Continuous Joint";
const std::string CCC = "You can't have a Cantilever-Continuous-Cantilever Structure.";
const std::string MoreMembers =
    "Please provide more Members as Total Joints are more than Total Members.";
// The leading blank is part of the expected message.
const std::string MoreJoints =
    " Please provide more Joints as Total Joints are less than Total Members.";

struct JointCase {
    const char* name;
    Texts types;
    Texts expected;
};

// With a single joint, the first and the last record are the same one, so one "Continuous" gets
// the count message and both end messages. With two joints, "Cantilever" and "Continuous" give
// TwoCont alone.
const JointCase jointCases[] = {
    {"no joint", {}, {Zero}},
    {"one continuous joint", {"Continuous"}, {One, Start, End}},
    {"one fixed joint", {"Fixed"}, {One}},
    {"two continuous fires once", {"Continuous", "Continuous"}, {TwoCont}},
    {"two pin then cantilever", {"Pin Jointed", "Cantilever"}, {CantPin}},
    {"two cantilever then pin", {"Cantilever", "Pin Jointed"}, {CantPin}},
    {"two fixed cantilever pass", {"Fixed", "Cantilever"}, {}},
    {"two pins pass", {"Pin Jointed", "Pin Jointed"}, {}},
    {"two cantilevers", {"Cantilever", "Cantilever"}, {NoSupports}},
    {"two rules apply in order, first only", {"Cantilever", "Continuous"}, {TwoCont}},
    {"cantilever pin fixed: joint 2 then inner, walk ends",
     {"Cantilever", "Pin Jointed", "Fixed"},
     {CantPin, Inner}},
    {"inner rule ends the walk before the end rule",
     {"Continuous", "Fixed", "Continuous", "Continuous"},
     {Start, Inner}},
    {"cantilever continuous cantilever", {"Cantilever", "Continuous", "Cantilever"}, {CCC}},
    {"four with cantilever ends pass",
     {"Cantilever", "Continuous", "Continuous", "Cantilever"},
     {}},
    {"ends on continuous", {"Fixed", "Continuous", "Continuous", "Continuous"}, {End}},
    {"starts and ends on continuous", {"Continuous", "Continuous", "Continuous"}, {Start, End}},
    {"usual three-span beam", {"Pin Jointed", "Continuous", "Continuous", "Fixed"}, {}},
    {"small letters count as none of the four", {"fixed", "fixed", "continuous"}, {}},
    {"other letter case inner joint passes", {"Fixed", "FIXED", "Fixed"}, {}},
    {"two joints small letters pass", {"cantilever", "cantilever"}, {}},
    {"inner cantilever", {"Fixed", "Cantilever", "Continuous", "Fixed"}, {Inner}},
};

TEST(JointCheck, EdgeCasesGiveTheirMessagesInOrder) {
    for (const auto& c : jointCases) {
        SCOPED_TRACE(c.name);
        // A non-fatal check, so a failing row does not keep the later rows from running.
        EXPECT_EQ(jointMessages(joints(c.types)), c.expected);
    }
}

TEST(JointCheck, ReadsFieldsAcrossLineEndsAndQuotedCommas) {
    // A description with commas stays one field; blanks before a field are skipped.
    EXPECT_EQ(jointMessages("1, Fixed,\"a, b, c\"\r\n2,Continuous,\"x\"\r\n3,Fixed,\"y\"\r\n"),
              Texts{});
    // A record cut short at the end counts as a joint with an empty type.
    EXPECT_EQ(jointMessages("1,Continuous"), (Texts{One, Start, End}));
}

struct MemberCase {
    const char* name;
    int joints;
    int members;
    Texts expected;
};

// The counts fit when joints equal members plus one. So 3 joints with 2 members pass, 3 with 3
// want more joints, 3 with 1 want more members, and 0 with 0 already lacks a joint.
const MemberCase memberCases[] = {
    {"both empty", 0, 0, {MoreJoints}},
    {"one joint no member fits", 1, 0, {}},
    {"three joints two members fit", 3, 2, {}},
    {"three joints three members", 3, 3, {MoreJoints}},
    {"three joints one member", 3, 1, {MoreMembers}},
    {"no member at all", 4, 0, {MoreMembers}},
};

TEST(MemberCheck, ComparesTheRecordCounts) {
    for (const auto& c : memberCases) {
        SCOPED_TRACE(c.name);
        // The types are all alike because the counts alone matter here. A row of three "Fixed"
        // joints still expects no message about its inner joint.
        Texts types(c.joints, "Fixed");
        EXPECT_EQ(memberMessages(joints(types), members(c.members)), c.expected);
    }
}

// The six fields fill one record of five and start a second, so 2 members stand against 3 joints
// and no message is due.
TEST(MemberCheck, CountsFiveFieldsPerMemberRecord) {
    // Two member lines of three fields each read as one record of five fields and a short one.
    EXPECT_EQ(memberMessages(joints({"Fixed", "Fixed", "Fixed"}), "1,2,3\r\n4,5,6\r\n"), Texts{});
}

} // namespace
