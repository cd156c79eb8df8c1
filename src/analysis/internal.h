#pragma once
// Shared between the analysis steps; not for the windows.
#include "analysis/analysis.h"

#include "workfiles/fastnumbers.h"
#include "workfiles/fields.h"

#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace corvane::analysis::detail {

struct DistributedLoad {
    double member = 0;
    double a = 0, b = 0, w1 = 0, w2 = 0;
    int counter = 0; // run counter: 1 for the first of a run of records of one member
};

struct PointLoad {
    double member = 0;
    double a = 0, P = 0;
};

// The two load files as the evaluation reads them, with each member's records in file order.
struct Loads {
    std::vector<DistributedLoad> udl;
    std::vector<PointLoad> point;
    std::vector<std::vector<int>> udlOf;   // [member] -> indices into udl
    std::vector<std::vector<int>> pointOf; // [member] -> indices into point
};
Loads readLoads(const std::filesystem::path& folder, int members);

using workfiles::readRecords;
using workfiles::Record;

// Index of member m (1..members) when `value` is that whole number, else 0.
int memberIndex(double value, int members);

// The simply supported contributions of one member's loads at x, summed in file order.
struct Sums {
    double M = 0, S = 0;
};
struct MemberContext {
    double L = 0;
    double EL = 0, ER = 0; // the member's end moments
    bool noLeftReaction = false;
};
MemberContext memberContext(const HardyCrossResult& t, int member);
void addDistributed(const DistributedLoad& d, const MemberContext& c, double x, Sums& s);
void addPoint(const PointLoad& p, const MemberContext& c, double x, Sums& s);
// The distributed-load and the point-load contributions of member i's loads at x.
void contributionsAt(const Loads& loads, int i, const MemberContext& c, double x, Sums& udl,
                     Sums& point);
// One line of an evaluation file: x, M and S in list form, full precision.
void appendEvaluationLine(std::string& out, double x, double M, double S);

// The number forms of the long files, shared with the design's results.
using workfiles::fast::appendBlankSigned;
using workfiles::fast::appendFormatE;
using workfiles::fast::appendFormatSignedE;
using workfiles::fast::appendListForm;
using workfiles::fast::appendNine;
using workfiles::fast::appendPattern;
using workfiles::fast::appendRounded;
using workfiles::fast::Fifteen;
using workfiles::fast::fifteenText;
using workfiles::fast::formatE;
using workfiles::fast::readNumber;
using workfiles::fast::through15;
using workfiles::fast::through3;

// The combined M or S of a single-point evaluation: the two contributions as the evaluation
// files hold them, added, in "0.00E+00".
std::string combinedText(double udl, double point);

// Remembers the last text: shears stay constant between point loads.
class FifteenMemo {
public:
    const Fifteen& operator()(double value) {
        if (!has_ || value != last_ || std::signbit(value) != std::signbit(last_)) {
            f_ = fifteenText(value);
            last_ = value;
            has_ = true;
        }
        return f_;
    }

private:
    Fifteen f_;
    double last_ = 0;
    bool has_ = false;
};

// The file's bytes; empty when it is missing.
std::string readFile(const std::filesystem::path& path);

// Text sinks that stream to a file through a buffer.
class OutFile {
public:
    explicit OutFile(const std::filesystem::path& path);
    ~OutFile();
    OutFile(const OutFile&) = delete;
    OutFile& operator=(const OutFile&) = delete;
    void put(std::string_view s) {
        buf_.append(s);
        if (buf_.size() > (1u << 20))
            flush();
    }
    void put(char c) { buf_.push_back(c); }
    std::string& buffer() { return buf_; }
    void maybeFlush() {
        if (buf_.size() > (1u << 20))
            flush();
    }
    // False when the file could not be opened or a write failed (a full disk); error() then
    // says why.
    // A large text written as it is, after what the buffer holds.
    void write(std::string_view s);
    bool close();
    const std::string& error() const { return error_; }

private:
    void flush();
    void failed();
    std::FILE* f_ = nullptr;
    std::string buf_;
    bool ok_ = true;
    std::string error_;
};

// A file written on a thread of its own from the texts handed to it, in order, so that the
// copying into the file system overlaps the making of the next text (several files at once).
// With one thread set (setThreads(1)) the texts are written at once instead.
class BackgroundFile {
public:
    explicit BackgroundFile(const std::filesystem::path& path);
    ~BackgroundFile();
    BackgroundFile(const BackgroundFile&) = delete;
    BackgroundFile& operator=(const BackgroundFile&) = delete;
    void write(std::string&& text);
    // A text that another file gets as well.
    void write(std::shared_ptr<const std::string> text);
    // Waits for the last write; the message that stops the run when a write failed.
    std::optional<std::string> finish();

private:
    void run();
    std::filesystem::path path_;
    std::unique_ptr<OutFile> file_;
    std::thread thread_;
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::shared_ptr<const std::string>> queue_;
    bool closing_ = false;
    bool finished_ = false;
};

// The file written afresh with the text; the message that stops the run when it fails.
std::optional<std::string> writeWhole(const std::filesystem::path& path, std::string_view text);
// Closes the file; the message that stops the run when a write failed.
std::optional<std::string> closeChecked(OutFile& file, const std::filesystem::path& path);

} // namespace corvane::analysis::detail
