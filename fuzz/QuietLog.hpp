#pragma once
#include <exception>
#include <memory>
#include <string_view>

#include "framework/base/Log.hpp"

// Readers log what they skip; over a fuzzer's millions of inputs those lines are expected noise.
class QuietLog : public Lanternfold::Base::Log::ILogger {
 public:
  void Log(std::string_view, const Engyn::Object*) override {}
  void LogWarning(std::string_view, const Engyn::Object*) override {}
  void LogError(std::string_view, const Engyn::Object*) override {}
  void LogException(const std::exception&, const Engyn::Object*) override {}

  // Sets it as the log's logger once per process.
  static void Install() {
    static const bool installed = (Lanternfold::Base::Log::SetLogger(std::make_shared<QuietLog>()), true);
    (void)installed;
  }
};
