#include "analysis/internal.h"

#include "workfiles/parallel.h"

#include <cerrno>
#include <system_error>
#include <thread>

// The analysis's files written through a buffer, some on threads of their own.
namespace corvane::analysis::detail {

OutFile::OutFile(const std::filesystem::path& path) {
    // A new file rather than the old one emptied: the file system writes the blocks of a file
    // emptied and refilled (or renamed over another) to disk at once, which costs more than
    // writing the file.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    f_ = std::fopen(path.c_str(), "wb");
    if (!f_)
        failed();
    buf_.reserve(1u << 21);
}

OutFile::~OutFile() {
    close();
}

void OutFile::failed() {
    if (ok_)
        error_ = std::error_code(errno, std::generic_category()).message();
    ok_ = false;
}

void OutFile::flush() {
    if (f_ && ok_ && !buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), f_) != buf_.size())
        failed();
    buf_.clear();
}

void OutFile::write(std::string_view s) {
    if (s.size() < (1u << 16)) {
        put(s);
        return;
    }
    flush();
    if (f_ && ok_ && std::fwrite(s.data(), 1, s.size(), f_) != s.size())
        failed();
}

BackgroundFile::BackgroundFile(const std::filesystem::path& path) : path_(path) {
    // Opening removes the old file, which costs as much as writing a large one: that too is
    // done on the writing thread.
    if (workfiles::threadCount() > 1)
        thread_ = std::thread([this] { run(); });
    else
        file_ = std::make_unique<OutFile>(path_);
}

BackgroundFile::~BackgroundFile() {
    finish();
}

void BackgroundFile::write(std::string&& text) {
    if (!thread_.joinable()) {
        file_->write(text);
        return;
    }
    write(std::make_shared<const std::string>(std::move(text)));
}

void BackgroundFile::write(std::shared_ptr<const std::string> text) {
    if (!thread_.joinable()) {
        file_->write(*text);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_);
        queue_.push_back(std::move(text));
    }
    cv_.notify_one();
}

void BackgroundFile::run() {
    file_ = std::make_unique<OutFile>(path_);
    for (;;) {
        std::shared_ptr<const std::string> text;
        {
            std::unique_lock<std::mutex> lock(m_);
            cv_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            text = std::move(queue_.front());
            queue_.pop_front();
        }
        file_->write(*text);
    }
}

std::optional<std::string> BackgroundFile::finish() {
    if (finished_)
        return std::nullopt;
    finished_ = true;
    if (thread_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_);
            closing_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }
    return closeChecked(*file_, path_);
}

bool OutFile::close() {
    if (f_) {
        flush();
        // The disk may take the last blocks only when the file is closed.
        if (std::fclose(f_) != 0)
            failed();
        f_ = nullptr;
    }
    return ok_;
}

std::optional<std::string> closeChecked(OutFile& file, const std::filesystem::path& path) {
    if (file.close())
        return std::nullopt;
    return writeFailureMessage(path.filename().string(), file.error());
}

std::optional<std::string> writeWhole(const std::filesystem::path& path, std::string_view text) {
    OutFile out(path);
    out.put(text);
    return closeChecked(out, path);
}

std::string readFile(const std::filesystem::path& path) {
    std::string text;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return text;
    // Read in one piece at the size the file has, then on for anything added meanwhile.
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::size_t n = 0;
    if (!ec && size > 0) {
        text.resize(static_cast<std::size_t>(size));
        n = std::fread(text.data(), 1, text.size(), f);
        text.resize(n);
    }
    char buf[1 << 16];
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        text.append(buf, n);
    std::fclose(f);
    return text;
}

} // namespace corvane::analysis::detail

namespace corvane::analysis {

void setThreads(int n) {
    workfiles::setThreadCount(n);
}

} // namespace corvane::analysis
