#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

// Shared by the fuzz targets: a quiet log and a private scratch folder.
namespace fuzz {

// The readers log every bad input; at a million inputs that is all the fuzzer would do.
inline void SilenceLog() {
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
}

// A folder of its own per process (the fuzzer's fork mode runs several), removed at exit.
inline const std::string& ScratchDir() {
  // Never destroyed: the removal at exit runs after static objects are gone.
  static const std::string& dir = *new std::string([] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "shelfwise-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(ScratchDir(), ignored);
    });
    return pattern;
  }());
  return dir;
}

inline void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::abort();
  }
}

// A broken expectation: a crash the fuzzer records with the input that caused it.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
