// prefs.json: any file opens (a damaged one is set aside and the store starts empty), and what
// the store saves opens again to the same file.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "fuzz/FuzzCheck.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace fs = std::filesystem;

namespace {

const fs::path& Folder() {
  static const fs::path folder = [] {
    auto path = fs::temp_directory_path() / ("fuzz_prefs_" + std::to_string(::getpid()));
    fs::create_directories(path);
    return path;
  }();
  return folder;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// Every damaged file is logged: not to the fuzzer's output.
struct Quiet final : Engyn::ILogSink {
  void Write(const Engyn::LogEntry&) override {}
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto previous = Engyn::Debug::SetSink(std::make_shared<Quiet>());
  static_cast<void>(previous);
  const fs::path& folder = Folder();
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
  const fs::path file = folder / Engyn::Prefs::FileName;
  { std::ofstream(file, std::ios::binary) << std::string(reinterpret_cast<const char*>(data), size); }

  auto prefs = Engyn::Prefs::Open(folder);
  prefs->Save();
  const std::string first = ReadAll(file);
  // The input may have been set aside as damaged; what was saved must not be.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename() != Engyn::Prefs::FileName) fs::remove(entry.path());
  auto again = Engyn::Prefs::Open(folder);
  FuzzCheck(!fs::exists(folder / "prefs.json.corrupt.1"), "a saved store does not open again");
  again->Save();
  FuzzCheck(ReadAll(file) == first, "a saved store opens to another file");
  return 0;
}
