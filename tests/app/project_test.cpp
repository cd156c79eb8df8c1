#include "app/project.h"

#include "workfiles/files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace corvane::app;
using corvane::workfiles::readAll;

namespace {

std::filesystem::path fixtures() {
    return std::filesystem::path(CORVANE_FIXTURES) / "app";
}

// The working files behind commas.CV: commas in every description and title, blank-signed
// numbers and an unquoted default load as the analysis leaves them, a results table whose
// last row has no line end.
project::Files commasFiles() {
    return project::readFiles(fixtures() / "commas");
}

project::Titles commasTitles() {
    return {"Office block, Level 2", "A. Engineer, CEng", "B1, grid A-C"};
}

std::string golden() {
    return readAll(fixtures() / "commas.CV");
}

} // namespace

TEST(ProjectBuild, MatchesTheGoldenFileByteForByte) {
    ASSERT_FALSE(golden().empty());
    EXPECT_EQ(project::build(commasTitles(), commasFiles()), golden());
}

TEST(ProjectBuild, EmptyFilesLeaveEveryHeadingFollowedByTheNext) {
    const std::string expected =
        std::string(project::WarningLine) +
        "\r\nTITLE\r\n\"Untitled\"\r\n\"Annonymous\"\r\n\"Beam Name\"\r\n" +
        std::string(project::JointsHeading) + "\r\n" + std::string(project::MembersHeading) +
        "\r\n" + std::string(project::PointLoadHeading) + "\r\n" +
        std::string(project::DistributedLoadHeading) + "\r\nCORVANE RESULTS\r\nBEAM DIMENSIONS\r\n";
    EXPECT_EQ(project::build({"Untitled", "Annonymous", "Beam Name"}, {}), expected);
}

TEST(ProjectRead, GivesBackTheTitlesAndTheFilesAsCopied) {
    project::Reading r = project::read(golden());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.titles, commasTitles());
    project::Files original = commasFiles();
    // Copied field by field: the leading blanks of numbers go, the default load is quoted.
    EXPECT_EQ(r.files.point, "1,3,10,\"Point, mid-span\"\r\n2,0,0,\"Zero Load\"\r\n");
    // The results' last row gains a line end; everything else comes back unchanged.
    EXPECT_EQ(r.files.cv, original.cv + "\r\n");
    EXPECT_EQ(r.files.joint, original.joint);
    EXPECT_EQ(r.files.member, original.member);
    EXPECT_EQ(r.files.udl, original.udl);
    EXPECT_EQ(r.files.beamDim, original.beamDim);
}

TEST(ProjectRead, RebuildingWhatWasReadGivesTheSameText) {
    project::Reading r = project::read(golden());
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(project::build(r.titles, r.files), golden());
}

TEST(ProjectRead, EmptySectionsGiveEmptyFiles) {
    project::Reading r = project::read(project::build({"", "", ""}, {}));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.titles, (project::Titles{"", "", ""}));
    EXPECT_EQ(r.files, project::Files{});
}

TEST(ProjectRead, OnlyTheFirstLettersOfTheHeadingsCount) {
    // Headings edited by hand still end their sections by their first letters.
    std::string text = std::string(project::WarningLine) +
                       "\r\nTITLE\r\n\"P\"\r\n\"D\"\r\n\"B\"\r\nJ\r\n1,Fixed,\"a\"\r\n"
                       "Members\r\n1,1,1,1,\"m\"\r\nL\r\nL\r\n1,0,1,2,2,\"u\"\r\nC\r\n"
                       "row\r\nBEAMS\r\n1,1\r\nlast line without an end";
    project::Reading r = project::read(text);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.files.joint, "1,Fixed,\"a\"\r\n");
    EXPECT_EQ(r.files.member, "1,1,1,1,\"m\"\r\n");
    EXPECT_EQ(r.files.point, "");
    EXPECT_EQ(r.files.udl, "1,0,1,2,2,\"u\"\r\n");
    EXPECT_EQ(r.files.cv, "row\r\n");
    EXPECT_EQ(r.files.beamDim, "1,1\r\nlast line without an end\r\n");
}

TEST(ProjectRead, RefusesTextThatIsNoProjectOrEndsEarly) {
    const std::string g = golden();
    // The golden file cut just after the given text.
    auto cutAfter = [&g](const std::string& marker) {
        std::size_t at = g.find(marker);
        EXPECT_NE(at, std::string::npos) << marker;
        return g.substr(0, at + marker.size());
    };
    const std::string warning(project::WarningLine);
    struct Case {
        const char* name;
        std::string text;
        project::Problem problem;
        const char* section;
    };
    const Case cases[] = {
        {"empty", "", project::Problem::NotProject, ""},
        {"blank lines", "\r\n\r\n", project::Problem::NotProject, ""},
        {"some other text", "Joint,Type\r\n1,Fixed\r\n", project::Problem::NotProject, ""},
        {"warning altered", "WARNING!\r\nTITLE\r\n", project::Problem::NotProject, ""},
        {"no title heading", warning + "\r\nJOINTS\r\n", project::Problem::NotProject, ""},
        {"no joints heading", warning + "\r\nTITLE\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\nMEMBERS\r\n",
         project::Problem::NotProject, ""},
        {"warning only", warning + "\r\n", project::Problem::EndsEarly, "title"},
        {"two titles", cutAfter("\"A. Engineer, CEng\"\r\n"), project::Problem::EndsEarly, "title"},
        {"joints heading only", cutAfter("Description\r\n"), project::Problem::EndsEarly, "joints"},
        {"joint record cut short", cutAfter("2,Continuous,"), project::Problem::EndsEarly,
         "joints"},
        {"in the members", cutAfter("ground floor\"\r\n"), project::Problem::EndsEarly, "members"},
        {"in the point loads", cutAfter("Zero Load\"\r\n"), project::Problem::EndsEarly,
         "point loads"},
        {"in the distributed loads", cutAfter("dead + live\"\r\n"), project::Problem::EndsEarly,
         "distributed loads"},
        {"results heading, no dimensions heading", cutAfter("CORVANE RESULTS\r\n"),
         project::Problem::EndsEarly, "results"},
        {"results cut short", cutAfter("C.Ovr"), project::Problem::EndsEarly, "results"},
        {"dimensions heading without its line end", cutAfter("BEAM DIMENSIONS"),
         project::Problem::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project::Reading r = project::read(c.text);
        EXPECT_EQ(r.problem, c.problem);
        EXPECT_EQ(r.section, c.section);
        if (!r.ok()) {
            EXPECT_EQ(r.files, project::Files{});
            EXPECT_EQ(r.titles, project::Titles{});
        }
    }
}

TEST(ProjectFiles, WriteThenReadTheWorkingFolder) {
    auto dir = std::filesystem::temp_directory_path() / "corvane_project_files_test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    project::Files files = commasFiles();
    project::writeFiles(dir, files);
    EXPECT_EQ(project::readFiles(dir), files);
    EXPECT_EQ(readAll(dir / "Joint.txt"), files.joint);
    EXPECT_EQ(readAll(dir / "BeamDim.txt"), files.beamDim);
    std::filesystem::remove_all(dir);
}
