/*
 * Gathers what the machine can tell of its system, processor, memory and language, and hands it
 * out from one process-wide slot. The first Current() on an empty slot reads the system and fills
 * it; later calls answer from there. Set() writes the same slot, so facts given by a test stand in
 * for the system's until it passes none.
 */
#include "framework/hardware/SystemFacts.hpp"

#include <sys/utsname.h>

#include <fstream>
#include <string_view>
#include <thread>

#include "framework/hardware/DeviceLocale.hpp"
#include "framework/hardware/EngynAppInfo.hpp"
#include "platform/engyn/app/App.hpp"

namespace Lanternfold::Hardware {

namespace {

std::optional<SystemFacts>& Slot() {
  static std::optional<SystemFacts> facts;
  return facts;
}

std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return std::string(text);
}

// The first line of a small system file, "" without one.
std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return {};
  if (line.size() > 256) line.resize(256);
  return Trimmed(line);
}

// The processor's name and speed from the first entry of the processor file (bounded read).
void ReadProcessor(SystemFacts& facts) {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  // Stops after 64 lines. The empty and zero checks below keep the first processor's values when
  // later entries repeat the keys.
  for (int lines = 0; in && lines < 64 && std::getline(in, line); ++lines) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string key = Trimmed(std::string_view(line).substr(0, colon));
    const std::string value = Trimmed(std::string_view(line).substr(colon + 1));
    if (key == "model name" && facts.ProcessorType.empty()) facts.ProcessorType = value;
    if (key == "cpu MHz" && facts.ProcessorFrequency == 0) {
      int32_t mhz = 0;
      // Reads the whole megahertz: "2894.561" stops at the dot and gives 2894. The check before
      // multiplying holds the result to 10,000,009 at most, well within int32_t.
      for (char c : value) {
        if (c < '0' || c > '9' || mhz > 1'000'000) break;
        mhz = mhz * 10 + (c - '0');
      }
      facts.ProcessorFrequency = mhz;
    }
  }
}

SystemFacts ReadSystem() {
  SystemFacts facts;
  utsname names{};
  if (uname(&names) == 0) {
    facts.OperatingSystem = std::string(names.sysname) + " " + names.release;
    facts.DeviceModel = FirstLine("/sys/class/dmi/id/product_name");
    if (facts.DeviceModel.empty()) facts.DeviceModel = std::string(names.sysname) + " " + names.machine;
  }
  facts.SystemLanguage =
      std::string(EngynAppInfo::SystemLanguageOf(DeviceLocale::FromEnvironment().Language));
  facts.ProcessorCount = static_cast<int32_t>(std::thread::hardware_concurrency());
  ReadProcessor(facts);
  // Bytes to whole megabytes: 8 GiB becomes 8192.
  facts.SystemMemorySize = static_cast<int32_t>(Engyn::App::Current().PhysicalMemoryBytes() >> 20);
  return facts;
}

}  // namespace

const SystemFacts& SystemFacts::Current() {
  std::optional<SystemFacts>& facts = Slot();
  if (!facts) facts = ReadSystem();
  // The reference points into the slot, so a later Set() changes or ends what it refers to.
  return *facts;
}

void SystemFacts::Set(std::optional<SystemFacts> facts) {
  Slot() = std::move(facts);
}

}  // namespace Lanternfold::Hardware
