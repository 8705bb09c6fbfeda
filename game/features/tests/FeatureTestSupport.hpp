/*
 * Supplies the smallest feature the framework can run, together with fakes for the log, the clock,
 * the app info and the player's level. Json and Table turn literal text into the attributes a
 * feature is configured from. The demo feature and its schedule component get their models by
 * injection and lend them to their base classes by reference, so neither is usable before the
 * container has filled it. ScopedLogCapture and ScopedClock swap process-wide state, so they have
 * to be alive before the code they observe runs and until it has finished.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/SubInstaller.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/features/Feature.hpp"
#include "game/features/FeatureScheduleManager.hpp"
#include "game/features/FeatureScheduleModel.hpp"
#include "game/model/ConfigParser.hpp"
#include "platform/engyn/core/Clock.hpp"

namespace FeatureTest {

inline Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Json(const std::string& text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text);
}

// The feature table as the configuration parse hands it over.
inline Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Table(const std::string& text) {
  return ConfigParser::ParseGlobalJson(Json(text));
}

class LogCapture : public Lanternfold::Base::Log::ILogger {
 public:
  void Log(std::string_view, const Engyn::Object*) override {}
  void LogWarning(std::string_view, const Engyn::Object*) override {}
  // Errors and exceptions share one list in the order they arrive, an exception as its what()
  // text. Plain messages and warnings are dropped, so a test can compare the whole list without
  // listing them.
  void LogError(std::string_view m, const Engyn::Object*) override { Errors.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { Errors.emplace_back(e.what()); }
  std::vector<std::string> Errors;
};

struct ScopedLogCapture {
  std::shared_ptr<LogCapture> log = std::make_shared<LogCapture>();
  ScopedLogCapture() { Lanternfold::Base::Log::SetLogger(log); }
  // Leaves no logger behind instead of restoring an earlier one, so use one capture at a time.
  ~ScopedLogCapture() { Lanternfold::Base::Log::SetLogger(nullptr); }
  std::vector<std::string>& Errors() { return log->Errors; }
};

// The device clock at a given server time (no server offset) while it lives.
class ScopedClock {
 public:
  // The timestamp is in seconds since the Unix epoch: 10 becomes UnixEpochTicks plus ten times
  // TicksPerSecond. The member order matters: _clock must exist before Set installs it, and
  // _previous keeps the clock that Set displaced.
  explicit ScopedClock(int64_t timestamp)
      : _clock(std::make_shared<Engyn::FakeClock>(Engyn::Clock::UnixEpochTicks +
                                                  timestamp * Engyn::Clock::TicksPerSecond)),
        _previous(Engyn::Clock::Set(_clock)) {
    // The offset is held by TimeUtils, not by this object. One left by an earlier test would shift
    // server time away from the timestamp given here.
    Lanternfold::Utils::TimeUtils::SetOffset(Lanternfold::Utils::TimeSpan(0));
  }
  // Puts back the displaced clock, so nested scopes unwind correctly when destroyed in reverse
  // order.
  ~ScopedClock() { Engyn::Clock::Set(_previous); }
  void Set(int64_t timestamp) {
    _clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + timestamp * Engyn::Clock::TicksPerSecond);
  }
  // Relative to the current fake time, whereas Set jumps to an absolute timestamp.
  void Advance(int64_t seconds) { _clock->Advance(static_cast<double>(seconds)); }

 private:
  std::shared_ptr<Engyn::FakeClock> _clock;
  std::shared_ptr<Engyn::IClock> _previous;
};

class FakeAppInfo : public Engyn::Object, public Lanternfold::Hardware::IAppInfo {
 public:
  std::string ShortVersionText = "1.2.0";
  std::string SeedId() override { return {}; }
  std::string Id() override { return {}; }
  std::string StoreId() override { return {}; }
  std::string Version() override { return "120"; }
  std::string ShortVersion() override { return ShortVersionText; }
  std::string Language() override { return {}; }
  std::string Country() override { return {}; }
};

// The player's highest level over all languages, and how often it was asked.
class SpyPlayerData : public Engyn::Object, public Lanternfold::Base::IPlayerData {
 public:
  int32_t HighestLevel = 0;
  // Mutable because Level() is const in the interface and still has to count its calls.
  mutable int LevelReads = 0;
  std::string Id() const override { return "1"; }
  std::string Name() const override { return {}; }
  int32_t Level() const override {
    ++LevelReads;
    return HighestLevel;
  }
  double LevelProgress() const override { return 0; }
};

// The least a feature declares.
class DemoFeature;

class DemoFeatureModel : public FeatureModel<DemoFeature> {
 public:
  int32_t CustomGlobal = 0;
  std::string CustomData;
  int32_t CustomCount = 0;

 protected:
  // Reads from both arguments: CustomGlobal comes from the globals and falls back to 0 when the
  // key is absent, while CustomCount and CustomData come from the feature's own table.
  void SetConfig(const AttrDic& featureConfig, const AttrDic& featureConfigGlobals) override {
    CustomGlobal = ConfigParser::GetGlobalOrDefaultValue<int32_t>(featureConfigGlobals, "custom_global", 0);
    CustomCount = ConfigParser::ParseGlobalJson(featureConfig.Get("custom"))->Count();
    CustomData = featureConfig.GetValue("custom_data")->ToString();
  }
};

class DemoFeature : public Feature<DemoFeature> {
 public:
  // Naming the base here brings in the dependencies it describes for itself; this class adds only
  // its model.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<DemoFeature>& d) {
    d.Base<Feature<DemoFeature>>();
    d.Field(&DemoFeature::_model, Lanternfold::Dependency::RequiredDependency());
  }
  std::string ConfigTableName() const override { return "feature_demo"; }
  // Hands the base class the same object that Model() returns with its full type. Both dereference
  // _model, so they need the injection to have happened.
  FeatureModel<DemoFeature>& BaseFeatureModel() const override { return *_model; }
  DemoFeatureModel& Model() const { return *_model; }
  using Feature<DemoFeature>::_isActiveCustom;
  using Feature<DemoFeature>::_isUnlockedCustom;

 private:
  std::shared_ptr<DemoFeatureModel> _model;
};

class DemoFeatureScheduleModel : public FeatureScheduleModel<DemoFeature> {
 public:
  int Walks = 0;

 protected:
  // Walks the model from inside its own configuration hook, which requires the schedules to be
  // iterable by the time the hook runs. Walks goes up only after a complete pass.
  void SetConfig(const AttrDic&) override {
    for (const auto& schedule : *this) (void)schedule;
    ++Walks;
  }
};

class DemoFeatureComponentSchedule : public FeatureComponentSchedule<DemoFeature> {
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<DemoFeatureComponentSchedule>& d) {
    d.Base<FeatureComponentSchedule<DemoFeature>>();
    d.Field(&DemoFeatureComponentSchedule::_model, Lanternfold::Dependency::RequiredDependency());
  }
  FeatureScheduleModel<DemoFeature>& BaseScheduleModel() const override { return *_model; }

 private:
  std::shared_ptr<DemoFeatureScheduleModel> _model;
};

// Being shared from this, the installer can hand out owning pointers to itself, but only while a
// shared_ptr already holds it.
class DemoFeatureInstaller : public Lanternfold::Dependency::SubInstaller,
                             public Lanternfold::Dependency::IInitializable,
                             public std::enable_shared_from_this<DemoFeatureInstaller> {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  void Initialize(Lanternfold::Dependency::IResolutionContainer&) override {}
};

}  // namespace FeatureTest
