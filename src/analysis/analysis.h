#pragma once
// The analysis of the beam, one function per step of the Analyse button's run. Every function
// works on the working files of `folder`; the window reads its controls and calls them in the
// run's order:
//
//   structure checks (frmCorvane)         -> stop on a problem
//   checkInputs(folder, division, places) -> stop on a message, nothing written
//   rewriteLoadFiles(folder)              -> then refill frmPoint/frmUDL lists, hide them
//   N = sectionsSetting(txtDivision)
//   table = writeHardyCrossTable(folder, progress)     (CV.txt; progress 50)
//   tol = *searchTolerance(txtPlaces)
//   findMxSx(... "N" ...) through the window's FindMxSx (UDLBM, PointBM, stage-1 BM.txt)
//   searchMaxima(folder, N, tol, table, progress)       (BMMax.txt, the two MAX files)
//   txtCVResults = CV.txt
//   writeFinalStationFile(folder, N, table)              (BM.tmp, final BM.txt)
//
// Every step that writes reports a working file it could not write (a full disk, a read-only
// folder, a folder in the file's place) with writeFailureMessage; the run stops there, leaving
// the files of the later steps as they were.
//
// No function shows anything or touches a window.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::analysis {

// Joint codes, from the first three letters of the type in any letter case; 0 for any other
// type.
inline constexpr int CodeCantilever = 1;
inline constexpr int CodePinJointed = 2;
inline constexpr int CodeContinuous = 3;
inline constexpr int CodeFixed = 4;
int jointCode(std::string_view jointType);

// The sections setting N: the whole part of the tolerant value of the txtDivision text (a
// fractional N would put the last station short of the support). Every reader of BM.txt uses
// this.
int sectionsSetting(std::string_view divisionText);

// The search tolerance 1 / 10^(p + 1) from the txtPlaces text, converted strictly; nullopt when
// the text is not a number (checkInputs refuses such a text first).
std::optional<double> searchTolerance(std::string_view placesText);

// Threads the long steps (stations, maximum search, final station file) may use: 0 one per core
// (the default), 1 a single thread. Every file is the same whatever the number.
void setThreads(int n);

// Message-box title and style (exclamation, OK) for the message of checkInputs and for a table
// that did not converge.
inline constexpr const char* InputCheckTitle = "Corvane";
inline constexpr int InputCheckStyle = 48;

// Run after the structure checks passed and before the first step that writes a file. Reads
// Member.txt, Point.txt and UDL.txt (nothing is written). Returns one message naming the first
// member, load or setting the analysis cannot use (E, I or L zero or less, a distributed load of
// width zero or less, a load lying off its member, a value of a member or load above 1e30 in
// size or an E, I, L or width below 1e-30, N below 1 or above 100,000, a decimal-places text
// that is no number), or nullopt when the run may go on. Loads that carry nothing are never
// refused.
std::optional<std::string> checkInputs(const std::filesystem::path& folder,
                                       std::string_view divisionText, std::string_view placesText);

// The message for a sections setting above 100,000 (the one checkInputs gives), or nullopt. The
// design windows refuse such a setting with it too: they would list and design every section.
std::optional<std::string> tooManySections(std::string_view divisionText);

// The message that stops the run when a working file could not be written, naming the file.
std::string writeFailureMessage(const std::string& fileName, const std::string& reason);

// Step 4: rewrites Point.txt and UDL.txt in their normal form (zero loads dropped, grouped by
// member, a "Zero Load" record for a member without loads of a kind), leaving Point.tmp and
// UDL.tmp with the same text. Returns M, the number of Member.txt records. The window then
// refills frmPoint's and frmUDL's lists from the rewritten files and hides frmUDL, then frmPoint.
// A file that cannot be written sets *failure (when given); Point.txt and UDL.txt are replaced
// whole or not at all, so a failure never loses a load.
int rewriteLoadFiles(const std::filesystem::path& folder,
                     std::optional<std::string>* failure = nullptr);

// Progress of the run for PBAnalysis, 0 to 100 (may be fractional: round for the bar).
using Progress = std::function<void(double)>;

// The tables handed from the Hardy Cross table to the evaluation, indexed as FindMxSx takes them
// (index 0 unused): JointType[1..J], MemberLength[1..M], EndMoment[1..2M] (the "Final" row).
struct HardyCrossResult {
    bool converged = false; // false when the cycle limit stopped the balancing or CV.txt failed
    std::optional<std::string> writeFailure; // CV.txt could not be written
    int JointCount = 0;
    int cycles = 0;
    std::vector<int> JointType;
    std::vector<double> MemberLength;
    std::vector<double> EndMoment;
};

// Balancing gives up after this many cycles (valid beams need well under a hundred).
inline constexpr int CycleLimit = 1000;
// Message for a table that did not converge (only possible with inputs checkInputs refuses).
inline constexpr const char* NotConvergedMessage =
    "The moment distribution did not converge. Please check the members and loads before "
    "analysing.";

// Step 6: reads Joint.txt, Member.txt, UDL.txt and Point.txt (normal form) and writes CV.txt
// afresh: JOINT, D.Fac, F.E.M, Bal.., the C.Ovr/Bal.. cycles, Final (no line end after it).
// Calls progress(50) on convergence, before the Final row. When the cycle limit is reached the
// result is not converged, CV.txt keeps what it held before the run and the run must stop; so
// must it when CV.txt could not be written (writeFailure).
HardyCrossResult writeHardyCrossTable(const std::filesystem::path& folder,
                                      const Progress& progress = {});

// The engine of frmAnalysis::FindMxSx: its eleven parameters plus the working folder and N (the
// window passes sectionsSetting(txtDivision) and hides frmOptions itself). Mode "N" writes
// UDLBM.txt, PointBM.txt and the stage-1 BM.txt for every member; mode "Y" writes UDLBMMAX.txt and
// PointBMMAX.txt for member SpanNumber at x = PointX. MomentAtPoint and ShearAtPoint get the
// combined M and S in "0.00E+00" (mode "N": those of the last station). StationMoment and
// StationShear are resized as needed. Returns the message of a file it could not write.
std::optional<std::string>
findMxSx(const std::filesystem::path& folder, int sections, int SpanNumber, double PointX,
         std::string& MomentAtPoint, std::string& ShearAtPoint, std::string_view EvaluationMode,
         std::vector<double>& StationMoment, std::vector<double>& StationShear,
         const std::vector<double>& MemberLength, const std::vector<double>& EndMoment,
         const std::vector<int>& JointType, int JointCount);

// Step 8, after findMxSx in mode "N": searches every span of the stage-1 BM.txt for its maximum
// moment, writes BMMax.txt afresh (one MaxMomentRecord per span) and leaves UDLBMMAX.txt and
// PointBMMAX.txt holding the last point evaluated. Calls progress(50 + 50 i / M) after each
// station walked in span i. Returns the message of a file it could not write.
std::optional<std::string> searchMaxima(const std::filesystem::path& folder, int sections,
                                        double tolerance, const HardyCrossResult& table,
                                        const Progress& progress = {});

// Step 10: rewrites BM.txt in its final form through BM.tmp (each span's maximum line inserted
// among its stations in order of x); BM.tmp stays with the same text. Returns the message of a
// file it could not write.
std::optional<std::string> writeFinalStationFile(const std::filesystem::path& folder, int sections,
                                                 const HardyCrossResult& table);

} // namespace corvane::analysis
