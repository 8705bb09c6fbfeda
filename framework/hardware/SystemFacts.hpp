#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Lanternfold::Hardware {

// What the engine tells of the machine besides its screen: the model, the system, the processor
// and the graphics device. The desktop's are read once from the system (uname, the processor
// file, the environment's locale); hosts without a graphics device tell none of its facts.
// Tests and device simulation set their own.
struct SystemFacts {
  std::string DeviceModel;
  std::string OperatingSystem;
  // The engine's English name of the system language ("Spanish"; "Unknown" when not known).
  std::string SystemLanguage = "Unknown";
  std::string ProcessorType;
  int32_t ProcessorCount = 0;
  // MHz; 0 when not known.
  int32_t ProcessorFrequency = 0;
  // Megabytes.
  int32_t SystemMemorySize = 0;
  std::string GraphicsDeviceVendor;
  std::string GraphicsDeviceName;
  std::string GraphicsDeviceVersion;
  int32_t GraphicsShaderLevel = 0;
  int32_t GraphicsMemorySize = 0;
  int32_t MaxTextureSize = 0;

  static const SystemFacts& Current();
  // Replaces the facts; none reads the system's again.
  static void Set(std::optional<SystemFacts> facts);
};

}  // namespace Lanternfold::Hardware
