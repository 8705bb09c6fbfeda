#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engyn {

enum class HapticStrength : uint8_t { Light = 0, Medium = 1, Heavy = 2 };

// What makes a device vibrate; the host sets one.
class HapticsBackend {
 public:
  virtual ~HapticsBackend() = default;
  virtual void Impact(HapticStrength strength) = 0;
};

// Records every impact with the frame it came in (headless runs and tests).
class NullHapticsBackend final : public HapticsBackend {
 public:
  struct Record {
    HapticStrength strength;
    int frame;
  };
  explicit NullHapticsBackend(std::function<int()> frame = {}) : _frame(std::move(frame)) {}
  void Impact(HapticStrength strength) override { _records.push_back({strength, _frame ? _frame() : 0}); }
  const std::vector<Record>& Records() const { return _records; }
  void Clear() { _records.clear(); }

 private:
  std::function<int()> _frame;
  std::vector<Record> _records;
};

// Short vibrations (a light impact on letter selection), through the host's backend; nothing
// without one (the desktop has no rumble) or while switched off by the vibration setting.
// Main thread only.
class Haptics {
 public:
  static void LightImpact() { Impact(HapticStrength::Light); }
  static void MediumImpact() { Impact(HapticStrength::Medium); }
  static void HeavyImpact() { Impact(HapticStrength::Heavy); }
  static void Impact(HapticStrength strength);

  static bool IsEnabled();
  static void SetEnabled(bool enabled);
  // None: impacts do nothing. Returns the previous backend.
  static std::shared_ptr<HapticsBackend> SetBackend(std::shared_ptr<HapticsBackend> backend);
  static std::shared_ptr<HapticsBackend> Backend();
  // The impacts the current backend recorded, when it is a NullHapticsBackend; else empty.
  static std::vector<NullHapticsBackend::Record> Recorded();
};

}  // namespace Engyn
