// Files far larger than their kind, made cheaply for a test: a sparse file of any length with
// a few records written where they belong, and the process's peak memory to show that reading
// one cost no more than the largest file of its kind.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <sys/resource.h>

namespace tlv::test {

// Makes `path` a sparse file of `length` bytes (holes read as zero bytes).
inline void sparse_file(const std::filesystem::path& path, std::uintmax_t length) {
    std::filesystem::create_directories(path.parent_path());
    { std::ofstream(path, std::ios::binary | std::ios::app); }
    std::filesystem::resize_file(path, length);
}

// Writes `bytes` into the file at byte offset `at` (from 0), leaving the rest as it is.
inline void write_at(const std::filesystem::path& path, std::uintmax_t at, std::string_view bytes) {
    std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
    ASSERT_TRUE(f) << path;
    f.seekp(static_cast<std::streamoff>(at));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(f) << path;
}

// The most memory the process has held so far, in bytes.
inline std::int64_t peak_memory_bytes() {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return static_cast<std::int64_t>(use.ru_maxrss) * 1024;
}

inline constexpr std::int64_t mebibytes = std::int64_t{1} << 20;

} // namespace tlv::test
