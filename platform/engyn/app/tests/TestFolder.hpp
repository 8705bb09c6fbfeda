/*
 * Two scope-bound test helpers: one owns a temporary directory, the other redirects the debug log.
 * Both acquire in the constructor and undo it in the destructor, so nested captures have to end in
 * reverse order to put each earlier sink back.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engyn/core/Debug.hpp"

namespace EngynAppTests {

// A fresh folder per test, removed afterwards.
class TestFolder {
 public:
  TestFolder() {
    std::string pattern = (std::filesystem::path(testing::TempDir()) / "engyn_app_XXXXXX").string();
    // mkdtemp replaces the six X characters in place and creates the directory, so the pattern
    // holds the real path only after this call succeeds.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _path = pattern;
  }
  ~TestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
  }
  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
};

// Collects console entries while alive.
class LogCapture {
 public:
  LogCapture() : _sink(std::make_shared<Sink>()), _previous(Engyn::Debug::SetSink(_sink)) {}
  ~LogCapture() { Engyn::Debug::SetSink(_previous); }
  size_t Count(Engyn::LogType type) const {
    size_t n = 0;
    for (const auto& e : _sink->entries) n += e.type == type;
    return n;
  }
  const std::vector<Engyn::LogEntry>& Entries() const { return _sink->entries; }

 private:
  struct Sink : Engyn::ILogSink {
    void Write(const Engyn::LogEntry& e) override { entries.push_back(e); }
    std::vector<Engyn::LogEntry> entries;
  };
  std::shared_ptr<Sink> _sink;
  std::shared_ptr<Engyn::ILogSink> _previous;
};

}  // namespace EngynAppTests
