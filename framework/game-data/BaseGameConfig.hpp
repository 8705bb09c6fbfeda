#pragma once
#include <memory>
#include <span>
#include <vector>

#include "framework/game-data/BaseConfig.hpp"
#include "framework/game-data/BaseConfigsCollection.hpp"
#include "framework/game-data/ConfigDictionary.hpp"
#include "framework/game-data/SerializedConfig.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GameData {

template <class T>
class ListBaseConfig;

// The root of a game's configuration: every configuration reachable from its fields, registered
// by identifier, written out as SerializedConfig records and loaded back from them.
class BaseGameConfig : public BaseConfigsCollection {
  ENGYN_TYPE(BaseGameConfig, (BaseConfigsCollection))
 public:
  static constexpr const char* LogTag = "GameConfig";

  // A registered list and the collection whose field holds it, kept alive with it.
  struct RegisteredList {
    ListBaseConfig<void>* List = nullptr;
    std::shared_ptr<Engyn::EngineObject> Owner;
  };
  using ConfigsDic = ConfigDictionary<Engyn::Ref<BaseConfig>>;
  using ConfigListsDic = ConfigDictionary<RegisteredList>;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  const ConfigsDic& AllConfigs() const { return _configsDic; }

  // Empties both dictionaries and registers everything reachable from this root, depth first
  // through the fields (most derived class first).
  void RegisterAllConfigs();
  // Registers the configurations and lists the collection's fields hold; a field holding
  // something that is not a live configuration is logged and skipped.
  void AddAllSubConfigs(BaseConfigsCollection& collection);
  // Nothing for none; an identifier already registered is logged as a recursion and not followed.
  void AddConfigToDic(const Engyn::Ref<BaseConfig>& config, bool includeSubConfigs);
  // Registers the list and its items (not the items' own sub-configurations).
  void AddConfigListToDic(ListBaseConfig<void>* list, std::shared_ptr<Engyn::EngineObject> owner);
  // Init() of every registered configuration.
  void Init();
  void InstantiateAndRegisterAllConfigs();

  // One record per registered configuration, in registration order.
  std::vector<SerializedConfig> ToJson(bool prettyPrint) const;
  // Overwrites registered configurations from newer records (every record when forced). A
  // record newer than a registered configuration empties the lists whose identifier begins its
  // own, and those lists are rebuilt from every record whose identifier begins with theirs.
  // Records for identifiers nothing registers are ignored. Throws for text that does not parse
  // and for a list whose item type cannot be made.
  void LoadFromJson(std::span<const SerializedConfig> records, bool forceOverwrite);

 protected:
  BaseGameConfig() = default;
  void OnEnable() override;

 private:
  ConfigsDic _configsDic;
  ConfigListsDic _configListsDic;
};

}  // namespace Lanternfold::GameData
