#pragma once
// The reinforced-concrete design of every member section, one function per step of the Design
// button's run. The window reads its settings and calls runDesign, which for m = 1 ... members
// and s = 1 ... N + 2 does:
//
//   clear the section; GetData (BeamDim.txt record, BM.txt station)
//   DesignMoment, MinReinforcement, MaxReinforcement, applyMinima, ProvideReinforcement
//   DesignShear -> "Shear OK" and ProvideShearLinks, or "Shear Failed!" (caption)
//   DesignDeflection (Joint.txt end condition, restriction setting)
//   DesignResult -> one line of DResult.txt
//
// then the window fills its list from DResult.txt (readResultTable). Each file is read once per
// run.
//
// Units: b, h, d, cover, bar and link sizes in mm; fcu, fy, fyv, E in N/mm²; L and x in m;
// M in kNm (sagging positive), V in kN; steel areas in mm²; Asv/sv in mm²/mm.
// No function shows anything or touches a window.
#include "workfiles/fields.h"
#include "workfiles/stationfile.h"

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::design {

// The constants users compare with their own hand calculations.
inline constexpr double Pi = 3.141592654;
inline constexpr double KLimit = 0.156;
inline constexpr const char* ManualNote = "Please Provide Manual Calculation";
inline constexpr const char* ShearFailedCaption = "Please Increase bv or d of beam.";

// The working values of one section; every section starts from these cleared values.
struct Section {
    int m = 0, s = 0;
    double b = 0, h = 0, d = 0, fcu = 0, fy = 0, E = 0, fyv = 0, L = 0;
    double x = 0, M = 0, V = 0, Mabs = 0, Vabs = 0;
    double AsBot = 0, AsTop = 0, AsMinT = 0, AsMinC = 0, AsMax = 0;
    double AsProvBot = 0, AsProvTop = 0;
    std::string BarText;
    double AsvReq = 0, AsvProv = 0;
    std::string LinkText;
    double RatioActual = 0, RatioAllowed = 0;
    std::string Note;
};

// The design settings as the settings window's boxes give them, converted tolerantly.
struct Settings {
    double cover = 25;
    double link = 10;
    double hagg = 0;
    bool restrict = true;
};

// Flexure. DesignMoment sets AsBot and AsTop from Mabs and the sign of M, d' = cover + 12.5.
// False when the compression steel cannot be sized (d' at or beyond the neutral axis, an E of
// zero or less where the compression bars' stress comes from it, a moment too large for a
// number): such a section needs a manual calculation. E is read only for that stress.
bool DesignMoment(Section& sec, double cover);
// AsMinT and AsMinC by fy (none for 210 < fy <= 250); AsMax = 4 % of b d.
void MinReinforcement(Section& sec);
void MaxReinforcement(Section& sec);
// The tension face (bottom when M >= 0) gets at least AsMinT, the other face AsMinC.
void applyMinima(Section& sec);
// Bars for the bottom, then the top face: AsProvBot, AsProvTop, BarText. False when a face
// needs more bars than can be counted.
bool ProvideReinforcement(Section& sec, const Settings& settings);

// Shear. False when v exceeds 0.87 sqrt(fcu) or 5 N/mm² (AsvReq then stays 0); otherwise sets
// AsvReq.
bool DesignShear(Section& sec);
// The fewest two-leg links, then the smallest size, then the widest spacing giving more than
// AsvReq: AsvProv and LinkText. False when no spacing of 100 mm or more is available or the
// requirement is beyond any count of links.
bool ProvideShearLinks(Section& sec);

// The member's end condition from its two joints' types, compared exactly.
enum class EndCondition { Cantilever, SimplySupported, Continuous, Unknown };
EndCondition endCondition(std::string_view leftType, std::string_view rightType);
// Span/effective-depth check: RatioActual, RatioAllowed, and " Def. OK" or " Def. Failed!"
// appended to Note. False, leaving the ratios 0, when the check cannot be made by these rules
// (a cantilever over 10 m with the restriction on, an unknown end condition, or an L of zero
// or less, such as the record of a member lost from Member.txt carries).
bool DesignDeflection(Section& sec, EndCondition end, bool restrict);

// Whether the section's dimensions and materials can be designed at all: b, d, fcu, fy and fyv
// above zero and finite. E and L take part only in the steps that need them.
bool usableSection(const Section& sec);

// The whole design of one section whose record and station have been read, with fyv taken as
// at most 460. Returns whether its shear check failed (the results window's caption then
// changes).
bool designSection(Section& sec, const Settings& settings, EndCondition end);

// The section's DResult.txt line, without its line end.
std::string DesignResult(const Section& sec);

// A SectionDimensions record as the run reads it.
struct Dimensions {
    int m = 0, s = 0;
    double b = 0, h = 0, d = 0, fcu = 0, fy = 0, E = 0, fyv = 0, L = 0;
};

// What the run reads, each file once: the number of Member.txt records, the joint types of
// Joint.txt, the blocks of BM.txt and the records of BeamDim.txt whose member and section are
// whole numbers from 1 on, in file order.
struct DesignInputs {
    int members = 0;
    std::vector<std::string> jointTypes;
    std::vector<workfiles::SpanBlock> blocks;
    std::vector<Dimensions> dimensions;
};
DesignInputs readDesignInputs(const std::filesystem::path& folder);

// Whether BM.txt holds an analysis of this beam at this sections setting: one block for each
// Member.txt record, N + 2 stations each. Otherwise the run would design stations of another
// beam, or none.
bool stationsMatch(const DesignInputs& in, int N);
inline constexpr const char* NotAnalysedMessage =
    "The analysis results do not match the beam. Please analyse the beam first.";

struct RunOutcome {
    bool shearFailed = false;
    int lines = 0;
    int members = 0; // the Member.txt records the run counted
};

// The design of every member section in memory: appends the DResult.txt lines to out. The
// members are shared out over threads (0: the program's thread setting, workfiles::threadCount)
// in chunks of neighbouring members and joined in member order; 1 designs them all on the
// calling thread, as does a beam too small to share. The text is the same whatever the threads.
RunOutcome designLines(const DesignInputs& in, int N, const Settings& settings, std::string& out,
                       int threads = 0);

// The run: reads Member.txt (its record count), BeamDim.txt, Joint.txt and BM.txt once each
// and writes DResult.txt afresh with members x (N + 2) lines. A section without a dimension
// record, without its station in BM.txt or with unusable values gets its member number, its
// station's x (0 when there is none) and the note ManualNote, every other value 0.
RunOutcome runDesign(const std::filesystem::path& folder, int N, const Settings& settings);
// The same with the inputs already read.
RunOutcome runDesign(const std::filesystem::path& folder, const DesignInputs& in, int N,
                     const Settings& settings);

// The results list's records: fourteen fields per line, members x (N + 2) of them at most, as
// views into the file's text kept here.
struct ResultTable {
    std::shared_ptr<const std::string> text;
    std::shared_ptr<const std::deque<std::string>> quoted; // fields of a hand-quoted file
    std::vector<std::string_view> fields;                  // fourteen per row
    std::size_t rows() const { return fields.size() / 14; }
};
ResultTable readResultTable(const std::filesystem::path& folder, int members, int N);
// The same records as owned texts.
std::vector<workfiles::Record> readResults(const std::filesystem::path& folder, int members, int N);

} // namespace corvane::design
