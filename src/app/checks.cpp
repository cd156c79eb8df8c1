/*
 * Turns the text of the joint and member files into the messages that stop an analysis; an empty
 * list lets it go on. The joint check reduces the records to their type words, settles beams of
 * two joints by counting types, and walks longer ones joint by joint, since there the position
 * decides. The member check compares only the numbers of records. The two folder functions read
 * the working files and pass the text on, so the rules themselves need no disk.
 */
#include "app/checks.h"

#include "workfiles/fields.h"
#include "workfiles/files.h"
#include "workfiles/names.h"
#include "workfiles/numbers.h"

namespace corvane::app {

namespace {

constexpr int JointFields = 3;
constexpr int MemberFields = 5;

std::vector<workfiles::Record> records(std::string_view text, int fields) {
    return workfiles::readRecords(std::string(text), fields);
}

const std::string CantileverWithPin = "You can't have a Cantilever with a Pin Jointed structure. "
                                      "As the structure would collapse instantly.";

} // namespace

std::vector<std::string> jointMessages(std::string_view jointText) {
    // Types are compared as the whole word, letter case included: "fixed" is none of the four.
    std::vector<std::string> types;
    for (const auto& record : records(jointText, JointFields))
        types.push_back(record[1]);
    const int n = static_cast<int>(types.size());
    int nCant = 0, nPin = 0, nCont = 0;
    for (const auto& type : types) {
        nCant += type == "Cantilever";
        nPin += type == "Pin Jointed";
        nCont += type == "Continuous";
    }

    std::vector<std::string> messages;
    // A single joint still goes through the loop below as both first and last: one Continuous
    // joint gives three messages, this one and those for the start and the end.
    if (n == 0 || n == 1)
        messages.push_back("You can't have" + workfiles::blankSigned(n) + " number of joint!");

    if (n == 2) {
        // Counts serve here because the order of two joints does not matter. Cantilever with Fixed
        // matches no branch and passes.
        if (nCant == 2)
            messages.push_back("You can't have a Cantilever structure with no supports!");
        else if (nCant == 1 && nPin == 1)
            messages.push_back(CantileverWithPin);
        else if (nCont >= 1)
            messages.push_back(
                "For a structure with only 2 Joints, there shouldn't be any Continuous Joint.");
        return messages;
    }

    std::string firstType, lastButOneType;
    for (int i = 1; i <= n; ++i) {
        const std::string& type = types[i - 1];
        if (i == 1) {
            firstType = type;
            if (type == "Continuous")
                messages.push_back("You shouldn't start with a Continuous Joint.");
        }
        // With three or more joints, joint 2 is also an inner one, so the next test adds its own
        // message to this one.
        if (i == 2 && type == "Pin Jointed" && firstType == "Cantilever")
            messages.push_back(CantileverWithPin);
        if (i >= 2 && i <= n - 1 &&
            (type == "Fixed" || type == "Cantilever" || type == "Pin Jointed")) {
            messages.push_back("You can't have a Fix Joint, Cantilever Joint or Pin Joint in a "
                               "continuous position of the beam.");
            // One wrong inner joint ends the walk, so the checks on the last joint are not made.
            break;
        }
        if (i == n - 1)
            lastButOneType = type;
        if (i == n) {
            if (type == "Continuous")
                messages.push_back("You can't end with a Continuous Joint");
            if (n == 3 && lastButOneType == "Continuous" && firstType == "Cantilever" &&
                type == "Cantilever")
                messages.push_back("You can't have a Cantilever-Continuous-Cantilever Structure.");
        }
    }
    return messages;
}

std::vector<std::string> memberMessages(std::string_view jointText, std::string_view memberText) {
    // Signed counts keep joints - 1 at -1 for an empty joint file; with no members either, that
    // falls through to the request for more joints.
    const auto joints = static_cast<long>(records(jointText, JointFields).size());
    const auto members = static_cast<long>(records(memberText, MemberFields).size());
    if (members == joints - 1)
        return {};
    if (joints - 1 > members)
        return {"Please provide more Members as Total Joints are more than Total Members."};
    return {" Please provide more Joints as Total Joints are less than Total Members."};
}

std::vector<std::string> checkJoints(const std::filesystem::path& folder) {
    return jointMessages(workfiles::readAll(folder / workfiles::names::Joint));
}

std::vector<std::string> checkMembers(const std::filesystem::path& folder) {
    return memberMessages(workfiles::readAll(folder / workfiles::names::Joint),
                          workfiles::readAll(folder / workfiles::names::Member));
}

} // namespace corvane::app
