/*
 * Reads, writes, copies, empties and deletes whole files, and keeps the lists of names that the
 * emptying steps walk through. Plain writes go straight to the target, while writeReplacing and
 * duplicateFile fill a ".part" file beside it and rename that over the target as their last step.
 * The filesystem calls report through an error_code instead of throwing, so a failure ends as a
 * return value or is dropped.
 */
#include "workfiles/files.h"

#include "workfiles/names.h"

#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace corvane::workfiles {
namespace fs = std::filesystem;

std::string readAll(const fs::path& path) {
    // Binary mode keeps each CR LF pair as it is; text mode on Windows would turn it into a single
    // LF.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream s;
    // An empty file sets the failbit of s here, which does no harm: str() still returns an empty
    // string.
    s << in.rdbuf();
    return s.str();
}

namespace {
bool writeWith(const fs::path& path, std::string_view content, std::ios::openmode mode) {
    std::ofstream out(path, std::ios::binary | mode);
    if (!out)
        return false;
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes what is still buffered, so a full disk may show only now; fail() has to be
    // asked after it.
    out.close();
    return !out.fail();
}
} // namespace

bool writeAll(const fs::path& path, std::string_view content) {
    return writeWith(path, content, std::ios::trunc);
}

bool appendAll(const fs::path& path, std::string_view content) {
    return writeWith(path, content, std::ios::app);
}

namespace {
// "BM.txt" becomes, for example, "BM.txt.4821.part". Staying in the target's folder keeps both
// names on one volume, which a rename needs.
fs::path temporaryBeside(const fs::path& path) {
    static std::mt19937 random{std::random_device{}()};
    fs::path tmp = path;
    tmp += "." + std::to_string(random() % 1000000) + ".part";
    return tmp;
}
} // namespace

bool writeReplacing(const fs::path& path, std::string_view content, std::string* error) {
    fs::path tmp = temporaryBeside(path);
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
        if (error)
            *error = std::error_code(errno, std::generic_category()).message();
        return false;
    }
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    out.flush();
    out.close();
    if (out.fail()) {
        if (error)
            *error = "the file could not be written (the disk may be full)";
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return false;
    }
    std::error_code ec;
    // Comes after the close, since Windows does not rename a file the stream still holds open.
    fs::rename(tmp, path, ec);
    if (ec) {
        if (error)
            *error = ec.message();
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return false;
    }
    return true;
}

void duplicateFile(const fs::path& source, const fs::path& destination) {
    std::error_code ec;
    if (!fs::is_regular_file(source, ec))
        return;
    fs::path tmp = temporaryBeside(destination);
    if (!fs::copy_file(source, tmp, fs::copy_options::overwrite_existing, ec)) {
        // Clears away a partial copy; the destination has not been touched yet.
        fs::remove(tmp, ec);
        return;
    }
    fs::rename(tmp, destination, ec);
    if (ec)
        fs::remove(tmp, ec);
}

void murderFile(const fs::path& path) {
    // A file, never a folder of the same name.
    std::error_code ec;
    // The test is needed because remove also deletes an empty folder. symlink_status looks at a
    // link itself, so a link to a folder is removed and the folder stays.
    if (fs::is_directory(fs::symlink_status(path, ec)))
        return;
    fs::remove(path, ec);
}

const std::vector<std::string>& newProjectFiles() {
    static const std::vector<std::string> files{names::Joint,  names::Member, names::Point,
                                                names::UDL,    names::BM,     names::CV,
                                                names::BeamDim};
    return files;
}

const std::vector<std::string>& exitFiles() {
    static const std::vector<std::string> files{
        names::Joint,    names::Member,  names::Point, names::UDL,        names::BM,
        names::CV,       names::PointBM, names::UDLBM, names::JointTmp,   names::MemberTmp,
        names::PointTmp, names::UDLTmp,  names::BMMax, names::PointBMMAX, names::UDLBMMAX};
    return files;
}

const std::vector<std::string>& resultFiles() {
    static const std::vector<std::string> files{names::BM,         names::BMTmp,   names::BMMax,
                                                names::UDLBM,      names::PointBM, names::UDLBMMAX,
                                                names::PointBMMAX, names::DResult, names::CVTmp};
    return files;
}

namespace {
// The presence test comes first because writeAll would create a missing file.
void emptyIfPresent(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return;
    if (!writeAll(path, {}))
        murderFile(path);
}
} // namespace

// DResult is in the list too, so this includes the work of discardDesign.
void discardResults(const fs::path& folder) {
    for (const auto& name : resultFiles())
        emptyIfPresent(folder / name);
}

void discardDesign(const fs::path& folder) {
    emptyIfPresent(folder / names::DResult);
}

// A file that cannot be written is passed over and the remaining ones are still emptied.
void createNFile(const fs::path& folder) {
    for (const auto& name : newProjectFiles())
        writeAll(folder / name, {});
}

// The fields 1 / a,b / None give 1,"a,b","None"; a single field counts as the last and is quoted,
// and no fields give an empty line.
std::string recordLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i)
            line += ',';
        // A comma inside a field (a project file may quote one into any field) must stay
        // quoted, or the record reads back out of step.
        if (i + 1 == fields.size() || fields[i].find(',') != std::string::npos)
            line += '"' + fields[i] + '"';
        else
            line += fields[i];
    }
    return line;
}

} // namespace corvane::workfiles
