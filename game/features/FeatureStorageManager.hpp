#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "game/features/Feature.hpp"
#include "game/model/IPlayerSection.hpp"
#include "platform/engyn/core/Object.hpp"

// A feature's section of the player's save: the id of the last occurrence that started, the id
// of the occurrence whose tutorial was last shown, and the feature's own keys. It is one of the
// player's sections, at its key's place in the save order.
class FeatureStorage : public Engyn::Object, public IPlayerSection {
 public:
  using AttrDic = Lanternfold::Attributes::AttrDic;

  static constexpr const char* KLastScheduleHashIdKey = "last_schedule_id";
  static constexpr const char* KLastScheduleTutorialIdKey = "last_schedule_tutorial_id";

  int32_t LastScheduleHashId = 0;
  int32_t LastTutorialHashId = 0;

  virtual std::string StorageKey() const = 0;
  // A new dictionary of the feature's own keys.
  virtual Lanternfold::Attributes::AttrPtr<AttrDic> CustomSerializeData() const = 0;
  virtual void CustomParseData(const AttrDic& data) = 0;
  // Both ids 0 and the feature's keys at their empty values.
  virtual void InitDefaultData();

  // The section under StorageKey (a non-dictionary reads as an empty one), else the defaults.
  // A section the feature fails to read is logged and starts from the defaults, so the rest of
  // the save still reads.
  void OnPlayerParse(const AttrDic& playerData);
  // The feature's keys, then the two ids over any key of the same name.
  Lanternfold::Attributes::AttrPtr<AttrDic> SerializeData() const;
  void OnPlayerSerialize(AttrDic& playerData) const;

  std::string_view Key() const override;
  int32_t SaveOrder() const override;
  void Read(const AttrDic& document) override { OnPlayerParse(document); }
  void Write(AttrDic& document) const override { OnPlayerSerialize(document); }

 private:
  mutable std::string _key;
};

// The storage of feature T, found by the schedule manager and the feature's components.
template <class T>
class FeatureStorageManager : public FeatureStorage {};

// Being in the feature's component list makes the container create the storage manager as soon
// as the feature is resolved.
template <class T>
class FeatureComponentStorage : public Engyn::Object, public IFeatureComponent<T> {
 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<FeatureComponentStorage<T>>& d) {
    d.Field(&FeatureComponentStorage::_storageManager, Lanternfold::Dependency::OptionalDependency());
  }
  void InitWithConfig(const Lanternfold::Attributes::AttrDic&) override {}

 protected:
  std::shared_ptr<FeatureStorageManager<T>> _storageManager;
};
