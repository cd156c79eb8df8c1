/*
 * Checks that a project's working files and titles survive being joined into one text by
 * project::build and split again by project::read. A stored golden text fixes the exact bytes.
 * Damaged variants of it fix which problem, line and section a refusal reports. Further tests
 * cover the working folder on disk and the quoting of single records. At the end, a seeded
 * generator makes valid texts and random edits of them, and each accepted text must reach a stable
 * form after one save.
 */
#include "app/project.h"

#include "workfiles/fields.h"
#include "workfiles/files.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <iterator>
#include <random>

using namespace corvane::app;
using corvane::workfiles::readAll;

namespace {

std::filesystem::path fixtures() {
    // CORVANE_FIXTURES has to be defined by the build as the path of the fixtures folder.
    return std::filesystem::path(CORVANE_FIXTURES) / "app";
}

// The working files behind commas.CV: commas in every description and title, blank-signed
// numbers and an unquoted default load as the analysis leaves them, a results table whose
// last row has no line end.
project::Files commasFiles() {
    return project::readFiles(fixtures() / "commas");
}

project::Titles commasTitles() {
    // These must agree with the title lines in commas.CV, since the golden text is both built from
    // them and read back into them.
    return {"Office block, Level 2", "A. Engineer, CEng", "B1, grid A-C"};
}

std::string golden() {
    return readAll(fixtures() / "commas.CV");
}

} // namespace

TEST(ProjectBuild, MatchesTheGoldenFileByteForByte) {
    // Ends the test here if the golden text could not be loaded, instead of reporting a confusing
    // difference below.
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
    // The empty braces give a Files whose texts are all empty, so no record stands between one
    // heading and the next.
    EXPECT_EQ(project::build({"Untitled", "Annonymous", "Beam Name"}, {}), expected);
}

// Compares the reading of the golden text with the working files it was built from. The two are
// not fully equal: the point loads and the results come back in a normalised form, so they have
// their own expected texts, while the other files must match exactly.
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
    // The files read back differ slightly from the originals, yet they build the same text. The
    // differences are therefore ones that build evens out itself.
    EXPECT_EQ(project::build(r.titles, r.files), golden());
}

TEST(ProjectRead, EmptySectionsGiveEmptyFiles) {
    // Three empty titles are still three title lines, so the text is complete and must be
    // accepted.
    project::Reading r = project::read(project::build({"", "", ""}, {}));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.titles, (project::Titles{"", "", ""}));
    EXPECT_EQ(r.files, project::Files{});
}

// The golden text with its first `from` replaced by `to`.
std::string goldenWith(const std::string& from, const std::string& to) {
    // Replaces the first match and no later one, so `from` must be long enough to pick out the
    // intended place. If it is absent, the check records a failure and the text comes back
    // unchanged. The check is non-fatal because the fatal ASSERT form cannot be used in a function
    // that returns a value.
    std::string text = golden();
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

TEST(ProjectRead, HeadingsReadWholeWithBlanksAndQuotesAroundThem) {
    // What an editor may leave: blanks around a heading, a quoted heading, blank lines between
    // records, bare LF line ends.
    std::string text = goldenWith("\r\nMEMBERS - Member No_ E_ I_ L And Description\r\n",
                                  "\r\n  MEMBERS - Member No_ E_ I_ L And Description \t\r\n\r\n");
    // Swaps the results heading for a quoted one. 15 is the length of CORVANE RESULTS, and the
    // search relies on that heading being the first place where CORVANE occurs in the text.
    text = text.substr(0, text.find("CORVANE")) + "\"CORVANE RESULTS\"" +
           text.substr(text.find("CORVANE") + 15);
    // The same text without its carriage returns, so that both kinds of line end go through the
    // same checks.
    std::string lf;
    for (char c : text)
        if (c != '\r')
            lf += c;
    for (const std::string& t : {text, lf}) {
        project::Reading r = project::read(t);
        ASSERT_TRUE(r.ok()) << project::describe(r);
        project::Reading g = project::read(golden());
        // The expected files end their lines with CR LF, so this also shows that text with bare LF
        // line ends comes back with CR LF.
        EXPECT_EQ(r.files, g.files);
        EXPECT_EQ(r.titles, g.titles);
    }
}

// Every refusal names what stopped it: the damaged heading with the heading that belongs there,
// or the line that does not read and why; nothing of the text is returned.
TEST(ProjectRead, RefusalsNameTheDamagedHeadingOrTheLine) {
    // Shared start of the heading messages. Each row adds the line number, the text found there
    // and the heading that was expected.
    const std::string damaged = "has a damaged heading at line ";
    struct Case {
        const char* name;
        std::string text;
        project::Problem problem;
        std::string says;
    };
    const Case cases[] = {
        {"results heading in small letters", goldenWith("CORVANE RESULTS", "corvane results"),
         project::Problem::DamagedHeading,
         damaged + "19: \"corvane results\" stands where \"CORVANE RESULTS\" belongs"},
        {"distributed-load heading starting with another letter",
         goldenWith("LOADING - UDL", "KOADING - UDL"), project::Problem::DamagedHeading,
         damaged +
             "16: \"KOADING - UDL Load - Member No_ Distance From Left Support_ Width of "
             "Load_ Intensity w1_ Intensity w2 and Description\" stands where \"" +
             std::string(project::DistributedLoadHeading) + "\" belongs"},
        {"members heading in small letters", goldenWith("MEMBERS - Member", "members - member"),
         project::Problem::DamagedHeading,
         damaged + "10: \"members - member No_ E_ I_ L And Description\" stands where \"" +
             std::string(project::MembersHeading) + "\" belongs"},
        {"point-load heading lost a letter", goldenWith("LOADING - Point", "LOADNG - Point"),
         project::Problem::DamagedHeading,
         damaged +
             "13: \"LOADNG - Point Load - Member No_ Distance From Left Support_ Intensity "
             "and Description\" stands where \"" +
             std::string(project::PointLoadHeading) + "\" belongs"},
        {"members heading missing: the next one stands in its place",
         goldenWith("MEMBERS - Member No_ E_ I_ L And Description\r\n1,30000000,0.0054,6,\"Span 1, "
                    "ground floor\"\r\n2,30000000,0.0054,6,\"None\"\r\n",
                    ""),
         project::Problem::DamagedHeading,
         damaged + "10: \"" + std::string(project::PointLoadHeading) + "\" stands where \"" +
             std::string(project::MembersHeading) + "\" belongs"},
        {"dimensions heading in other letters", goldenWith("BEAM DIMENSIONS", "Beam Dimensions"),
         project::Problem::DamagedHeading,
         damaged + "27: \"Beam Dimensions\" stands where \"BEAM DIMENSIONS\" belongs"},
        {"title heading in small letters", goldenWith("\r\nTITLE\r\n", "\r\nTitle\r\n"),
         project::Problem::DamagedHeading,
         damaged + "2: \"Title\" stands where \"TITLE\" belongs"},
        {"joints heading with a letter less", goldenWith("JOINTS - ", "JOINT - "),
         project::Problem::DamagedHeading,
         damaged + "6: \"JOINT - Joint No_ Joint Type And Description\" stands where \"" +
             std::string(project::JointsHeading) + "\" belongs"},
        {"distributed-load line starting as the results heading does",
         goldenWith("2,0,6,20,20,\"None\"", "Comment line"), project::Problem::BadLine,
         "cannot be read at line 18, in its distributed loads section: it holds 1 field where a "
         "distributed load has 6"},
        {"stray double quote in a description",
         goldenWith("\"Left end, on wall A\"", "\"Left \"end\", on wall A\""),
         project::Problem::BadLine,
         "cannot be read at line 7, in its joints section: field 3 has text after its closing "
         "double quote"},
        {"description never closed", goldenWith("\"Zero Load\"", "\"Zero Load"),
         project::Problem::BadLine,
         "cannot be read at line 15, in its point loads section: field 4 has no closing double "
         "quote"},
        {"unquoted description holding a quote", goldenWith("\"Zero Load\"", "Zero \"Load"),
         project::Problem::BadLine,
         "cannot be read at line 15, in its point loads section: its description holds a double "
         "quote"},
        {"a field too many", goldenWith("2,Continuous,\"None\"", "2,Continuous,\"None\","),
         project::Problem::BadLine,
         "cannot be read at line 8, in its joints section: it holds 4 fields where a joint has 3"},
        {"a member split over two lines",
         goldenWith("2,30000000,0.0054,6,\"None\"", "2,30000000,0.0054,\r\n6,\"None\""),
         project::Problem::BadLine,
         "cannot be read at line 12, in its members section: it holds 4 fields where a member has "
         "5"},
        {"stray double quote in a title", goldenWith("\"Office block", "\"Office \"block\""),
         project::Problem::BadLine,
         "cannot be read at line 3, in its title section: field 1 has text after its closing "
         "double quote"},
        {"unquoted title holding a comma", goldenWith("\"A. Engineer, CEng\"", "A. Engineer, CEng"),
         project::Problem::BadLine,
         "cannot be read at line 4, in its title section: it holds 2 fields where a title has 1"},
        {"title holding a double quote", goldenWith("\"A. Engineer, CEng\"", "A. \"Engineer\""),
         project::Problem::BadLine,
         "cannot be read at line 4, in its title section: the title holds a double quote"},
        {"a title line missing", goldenWith("\"B1, grid A-C\"\r\n", ""), project::Problem::BadLine,
         "cannot be read at line 5, in its title section: the joints heading stands after 2 "
         "titles where 3 belong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project::Reading r = project::read(c.text);
        EXPECT_EQ(r.problem, c.problem);
        // Compares the whole sentence, so a change of wording in describe must be made in this
        // table too.
        EXPECT_EQ(project::describe(r), c.says);
        EXPECT_EQ(r.files, project::Files{});
        EXPECT_EQ(r.titles, project::Titles{});
    }
}

TEST(ProjectRead, RefusesTextThatIsNoProjectOrEndsEarly) {
    // Loaded once and captured by reference in cutAfter, so it has to outlive the lambda's calls
    // while the table is built.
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
        // The section that was being read when the text was refused, or an empty text when no
        // section applies.
        const char* section;
    };
    // A wrong heading is reported under the section before it: MEMBERS in the place of JOINTS
    // counts as "title", because the joints section has not begun. A text without the warning line
    // is no project at all and names no section. The last row is accepted, since nothing has to
    // follow the dimensions heading.
    const Case cases[] = {
        {"empty", "", project::Problem::NotProject, ""},
        {"blank lines", "\r\n\r\n", project::Problem::NotProject, ""},
        {"some other text", "Joint,Type\r\n1,Fixed\r\n", project::Problem::NotProject, ""},
        {"warning altered", "WARNING!\r\nTITLE\r\n", project::Problem::NotProject, ""},
        {"no title heading", warning + "\r\nJOINTS\r\n", project::Problem::DamagedHeading,
         "title"},
        {"members heading where the joints heading belongs",
         warning + "\r\nTITLE\r\n\"a\"\r\n\"b\"\r\n\"c\"\r\nMEMBERS\r\n",
         project::Problem::DamagedHeading, "title"},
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
        // The accepted row does carry titles and files, so the check for emptiness applies to
        // refusals alone.
        if (!r.ok()) {
            EXPECT_EQ(r.files, project::Files{});
            EXPECT_EQ(r.titles, project::Titles{});
        }
    }
}

TEST(ProjectFiles, WriteThenReadTheWorkingFolder) {
    auto dir = std::filesystem::temp_directory_path() / "corvane_project_files_test";
    // Clears whatever an earlier, interrupted run left behind, so that old files cannot take part
    // in the comparison.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    project::Files files = commasFiles();
    EXPECT_TRUE(project::writeFiles(dir, files));
    EXPECT_EQ(project::readFiles(dir), files);
    // Reads two files by name. The check above would also pass if writeFiles and readFiles agreed
    // on names that the rest of the program does not use.
    EXPECT_EQ(readAll(dir / "Joint.txt"), files.joint);
    EXPECT_EQ(readAll(dir / "BeamDim.txt"), files.beamDim);
    std::filesystem::remove_all(dir);
}

TEST(ProjectRecordLine, QuotesTheDescriptionAndAnyFieldTheReaderWouldChange) {
    struct Case {
        const char* name;
        std::vector<std::string> fields;
        const char* line;
    };
    // The last field is the description and gets quotes even when empty. The others get them for a
    // comma or for a blank or tab at either end, so 1,5 becomes "1,5" while Pin Jointed, with its
    // blank inside, stays bare.
    const Case cases[] = {
        {"plain", {"1", "Fixed", "None"}, "1,Fixed,\"None\""},
        {"number holding a comma", {"1,5", "Pin Jointed", "a"}, "\"1,5\",Pin Jointed,\"a\""},
        {"leading blank", {" 3", "x", "d"}, "\" 3\",x,\"d\""},
        {"trailing tab", {"3\t", "x", "d"}, "\"3\t\",x,\"d\""},
        {"empty fields stay bare", {"", "", ""}, ",,\"\""},
        {"inner blank needs nothing", {"Pin Jointed", "2.5", "d, e"}, "Pin Jointed,2.5,\"d, e\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected line is checked on its own first, so the reading below works from the
        // literal in the table and does not depend on recordLine.
        EXPECT_EQ(project::recordLine(c.fields), c.line);
        // And the working files' reader gives the fields back.
        EXPECT_EQ(
            corvane::workfiles::readRecords(std::string(c.line) + "\r\n", int(c.fields.size())),
            std::vector<corvane::workfiles::Record>{c.fields});
    }
}

namespace {

// Project texts as people and programs leave them, with the fields each section is meant to
// hold, so that what Open takes can be checked against what was meant.
class ProjectGenerator {
public:
    // The same seed gives the same run of texts, so a failure can be repeated.
    explicit ProjectGenerator(unsigned seed) : random_(seed) {}

    // The generated text together with what it is meant to say. The four record lists are in the
    // order joints, members, point loads, distributed loads, and the lines in cv and beamDim are
    // kept without their line ends.
    struct Generated {
        std::string text;
        project::Titles titles;
        std::vector<corvane::workfiles::Record> records[4];
        std::vector<std::string> cv, beamDim;
    };

    // Writes the sections in file order and notes each value before it is encoded, so the expected
    // values never pass through the quoting. Sections may be empty. The line end is chosen once
    // per text and kept in lineEnd_, which add() uses for each line after that.
    Generated next() {
        Generated g;
        std::string& t = g.text;
        lineEnd_ = chance(5) ? "\n" : "\r\n";
        add(t, std::string(project::WarningLine));
        add(t, aroundHeading("TITLE"));
        for (std::string* title : {&g.titles.project, &g.titles.designer, &g.titles.beamName}) {
            *title = content(false);
            // Titles are always quoted here, which works because content(false) yields no double
            // quote.
            add(t, encode(*title, true));
        }
        const std::string_view headings[] = {project::JointsHeading, project::MembersHeading,
                                             project::PointLoadHeading,
                                             project::DistributedLoadHeading};
        // Fields per record, index for index with the headings above and with Generated::records.
        const int counts[] = {3, 5, 4, 6};
        for (int s = 0; s < 4; ++s) {
            add(t, aroundHeading(headings[s]));
            // Gives 0 to 3 records, so sections with nothing under their heading are covered as
            // well.
            for (int r = pick(4); r > 0; --r) {
                corvane::workfiles::Record record;
                std::string line;
                for (int f = 0; f < counts[s]; ++f) {
                    // The last field is the description. It is quoted each time and so must not
                    // hold a double quote, whereas the fields before it may.
                    const bool last = f + 1 == counts[s];
                    record.push_back(content(!last));
                    line += (f ? "," : "") + encode(record.back(), last);
                }
                g.records[s].push_back(record);
                // Sometimes puts an empty or blank line before a record. It is not noted in
                // g.records, because the reader is expected to pass over it.
                if (chance(6))
                    add(t, chance(2) ? "" : "  ");
                add(t, line);
            }
        }
        add(t, aroundHeading(project::ResultsHeading));
        for (int r = pick(5); r > 0; --r) {
            g.cv.push_back(freeLine());
            add(t, g.cv.back());
        }
        add(t, aroundHeading(project::BeamDimensionsHeading));
        // Gives 0 to 3 lines. The final line end may be cut off afterwards, but not behind an
        // empty line: that line consists of nothing but its end, so it would vanish and no longer
        // match beamDim.
        for (int r = pick(4); r > 0; --r) {
            g.beamDim.push_back(freeLine());
            add(t, g.beamDim.back());
        }
        // A last line without its end reads the same.
        if (chance(3) && (g.beamDim.empty() || !g.beamDim.back().empty()))
            t.resize(t.size() - lineEnd_.size());
        return g;
    }

    // A few random edits of the kind a hand, a disk or a transfer makes.
    std::string mutate(std::string text) {
        // sizeof counts the closing zero byte too, so the pick below uses one less and chooses
        // among the nine characters written here.
        static const char inserted[] = "\",\r\n aBz\t";
        // Makes 1 to 3 edits and stops early once the text is empty, because pick(0) would divide
        // by zero.
        for (int edits = 1 + pick(3); edits > 0 && !text.empty(); --edits) {
            const std::size_t at = std::size_t(pick(int(text.size())));
            switch (pick(5)) {
            case 0:
                text.insert(at, 1, inserted[pick(int(sizeof inserted) - 1)]);
                break;
            case 1:
                text.erase(at, 1);
                break;
            case 2:
                // Flipping bit 0x20 changes the case of an ASCII letter, as J (0x4A) becomes j
                // (0x6A). Other characters are left alone. The cast is needed because isalpha must
                // not be given a negative value, and the generated texts hold bytes above 0x7F.
                if (std::isalpha(static_cast<unsigned char>(text[at])))
                    text[at] = char(text[at] ^ 0x20);
                break;
            case 3: { // a line doubled
                // Finds the line around `at`. In "ab\ncd\n" with at = 4, start is 3 and end is 6,
                // which gives "cd\n". If `at` is on a line feed, both come out just behind it and
                // the edit does nothing.
                std::size_t start = text.rfind('\n', at);
                start = start == std::string::npos ? 0 : start + 1;
                std::size_t end = text.find('\n', at);
                end = end == std::string::npos ? text.size() : end + 1;
                text.insert(start, text.substr(start, end - start));
                break;
            }
            default: { // a line lost
                std::size_t start = text.rfind('\n', at);
                start = start == std::string::npos ? 0 : start + 1;
                // Without a later line feed the line runs to the end of the text, so a last line
                // that has no line end can be lost too.
                std::size_t end = text.find('\n', at);
                end = end == std::string::npos ? text.size() : end + 1;
                text.erase(start, end - start);
                break;
            }
            }
        }
        return text;
    }

private:
    // Gives 0 to n - 1, so n must be above zero. A plain remainder is used, as the library's
    // distributions may give different numbers on different platforms, while mt19937 itself does
    // not.
    int pick(int n) { return int(random_() % unsigned(n)); }
    bool chance(int oneIn) { return pick(oneIn) == 0; }
    void add(std::string& text, const std::string& line) { text += line + lineEnd_; }

    std::string aroundHeading(std::string_view heading) {
        std::string h(heading);
        // Quotes go on before the blanks, so the blanks end up outside the quotes.
        if (chance(8))
            h = '"' + h + '"';
        if (chance(8))
            h = "  " + h + " ";
        return h;
    }

    // A field's text as a reader takes it. Only a field that is not a description or a title
    // may hold a double quote, and then not first, since a first quote opens a quoted field.
    std::string content(bool mayHoldQuote) {
        // Ordinary values mixed with awkward ones: commas, blanks at the ends, an empty text,
        // bytes outside ASCII, and a heading used as a field.
        static const char* const pieces[] = {
            "1",         "2",   " 3",        "-2.5",        "1E-10", ".5",        "30000000",
            "0.0054",    "1,5", "Fixed",     "Pin Jointed", "None",  "Zero Load", "a, b",
            "\xe9t\xe9", "",    "  padded ", "\t",          "x y",   "12,5,7",    "CORVANE RESULTS",
            "M",         "L"};
        std::string c = pieces[pick(int(std::size(pieces)))];
        if (chance(4))
            c += pieces[pick(int(std::size(pieces)))];
        // A text with a comma or with blanks at its ends has to be quoted, and encode cannot quote
        // a text that holds a double quote. Such texts are therefore left without one, so that the
        // two needs do not meet in one field.
        if (mayHoldQuote && chance(20) && !c.empty() && c.find(',') == std::string::npos &&
            c.front() != ' ' && c.front() != '\t' && c.back() != ' ' && c.back() != '\t')
            c += "\"q";
        return c;
    }

    // Written as a hand or a program may: quoted when it must be, sometimes when it need not,
    // with blanks around it now and then.
    std::string encode(const std::string& c, bool alwaysQuoted) {
        const bool mustQuote = c.find(',') != std::string::npos ||
                               (!c.empty() && (c.front() == ' ' || c.front() == '\t' ||
                                               c.back() == ' ' || c.back() == '\t'));
        const bool canQuote = c.find('"') == std::string::npos;
        // For example, a, b must become "a, b", while Fixed is quoted one time in five unless the
        // caller asks for quotes. A text holding a double quote stays bare even then.
        std::string e = canQuote && (alwaysQuoted || mustQuote || chance(5)) ? '"' + c + '"' : c;
        if (e.front() == '"' && chance(6))
            e = " " + e + " ";
        else if (e.front() != '"' && chance(6))
            e = " " + e;
        return e;
    }

    // A line of the results or dimensions, kept as it stands; never a heading.
    std::string freeLine() {
        // The set has no R, M or D, so neither CORVANE RESULTS nor BEAM DIMENSIONS can come out by
        // chance. Quotes, commas and tabs are included because these lines are not split into
        // fields.
        static const char chars[] = "JOINT 0123456789.+-E%,\" \tBal";
        std::string line;
        for (int n = pick(40); n > 0; --n)
            line += chars[pick(int(sizeof chars) - 1)];
        return line;
    }

    std::mt19937 random_;
    std::string lineEnd_ = "\r\n";
};

// Uses CR LF whatever the generated text used, since that is how the reading is expected to return
// the lines.
std::string withLineEnds(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\r\n";
    return out;
}

} // namespace

// What Open accepts, Save writes so that Open reads the same working files again, and a second
// Save writes the same bytes as the first; what Open refuses it refuses whole, saying why.
TEST(ProjectRoundTrip, WhatOpenAcceptsSavesAndOpensTheSame) {
    ProjectGenerator generator(20261219);
    int accepted = 0, refused = 0;
    // Takes one text through read, build, read and build. The second build is compared with the
    // first and not with the input, whose quoting, blanks and line ends may legitimately differ. A
    // refused text must come with a reason and with empty results.
    auto check = [&](const std::string& text, const char* kind, int i) {
        SCOPED_TRACE(std::string(kind) + " " + std::to_string(i) + ":\n" + text);
        project::Reading first = project::read(text);
        if (!first.ok()) {
            ++refused;
            EXPECT_FALSE(project::describe(first).empty());
            EXPECT_EQ(first.files, project::Files{});
            EXPECT_EQ(first.titles, project::Titles{});
            return;
        }
        ++accepted;
        const std::string saved = project::build(first.titles, first.files);
        project::Reading second = project::read(saved);
        // A fatal failure leaves just this lambda, so the loop below has to ask for it separately.
        ASSERT_TRUE(second.ok()) << project::describe(second) << "\nsaved:\n" << saved;
        EXPECT_EQ(second.titles, first.titles);
        EXPECT_EQ(second.files, first.files);
        EXPECT_EQ(project::build(second.titles, second.files), saved);
    };
    for (int i = 0; i < 2500; ++i) {
        ProjectGenerator::Generated g = generator.next();
        {
            // The inner block ends this trace before check() adds its own, so the text is not
            // printed twice.
            SCOPED_TRACE("generated " + std::to_string(i) + ":\n" + g.text);
            project::Reading r = project::read(g.text);
            ASSERT_TRUE(r.ok()) << project::describe(r);
            // Open takes the fields that were meant, whatever quoting and blanks they came in.
            EXPECT_EQ(r.titles, g.titles);
            const std::string* files[] = {&r.files.joint, &r.files.member, &r.files.point,
                                          &r.files.udl};
            // Same order and field counts as in ProjectGenerator::next, so index s means the same
            // section in files, counts and g.records.
            const int counts[] = {3, 5, 4, 6};
            for (int s = 0; s < 4; ++s)
                EXPECT_EQ(corvane::workfiles::readRecords(*files[s], counts[s]), g.records[s]);
            EXPECT_EQ(r.files.cv, withLineEnds(g.cv));
            EXPECT_EQ(r.files.beamDim, withLineEnds(g.beamDim));
        }
        check(g.text, "generated", i);
        // Both mutations start from the generated text, so the damage of the first is not carried
        // into the second.
        for (int m = 0; m < 2; ++m)
            check(generator.mutate(g.text), "mutated", i);
        if (HasFatalFailure())
            return;
    }
    // Both sides of the property were met often.
    EXPECT_GT(accepted, 3000);
    // There are 2500 generated texts and 5000 mutated ones. The generated texts must all be
    // accepted, so passing 3000 needs more than 500 accepted mutations, and the refusals have to
    // come from the mutations.
    EXPECT_GT(refused, 1000);
}
