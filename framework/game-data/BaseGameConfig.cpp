/*
 * Keeps configurations and lists in two dictionaries keyed by identifier, writes the
 * configurations out as records and applies records back. Registration empties both dictionaries
 * and walks the fields again from the root, so it can be repeated. Init and saving go through the
 * dictionary rather than the fields, so they see what was last registered. Loading uses the
 * dictionaries to decide what to replace and ends by registering everything anew.
 */
#include "framework/game-data/BaseGameConfig.hpp"

#include <algorithm>
#include <string>

#include "framework/base/Log.hpp"
#include "framework/game-data/ListBaseConfig.hpp"
#include "platform/engyn/assets/JsonUtility.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::GameData {

namespace {

void LogRecursion(const std::string& name) {
  Base::Log::e(BaseGameConfig::LogTag, "Detected recursion when registering configs in " + name +
                                           ". It already exists in the configs dic");
}

// A list takes the records whose identifier begins with its own. An unnamed list would take
// every record, so it takes none.
bool ListTakes(const ListBaseConfig<>& list, const std::string& identifier) {
  // Only the prefix is compared: a list identified as "level" takes "level_1", but "levels" as
  // well.
  return !list.Identifier().empty() && std::string_view(identifier).starts_with(list.Identifier());
}

Engyn::Ref<BaseConfig> CreateConfig(const Engyn::TypeInfo& type) {
  // The cast also gives null for an object of another kind, so the one test below covers both
  // failures.
  auto config = std::dynamic_pointer_cast<BaseConfig>(type.Create());
  if (!config)
    throw Engyn::NotSupportedError("\"" + type.FullName() + "\" cannot be made as a configuration.");
  config->SetName(type.Name());
  Engyn::ScriptableObject::Enable(*config);
  return Engyn::Ref<BaseConfig>(std::move(config));
}

}  // namespace

void BaseGameConfig::OnEnable() {
  RegisterAllConfigs();
}

void BaseGameConfig::RegisterAllConfigs() {
  _configsDic.Clear();
  _configListsDic.Clear();
  AddAllSubConfigs(*this);
}

void BaseGameConfig::AddAllSubConfigs(BaseConfigsCollection& collection) {
  for (const auto& field : collection.GetConfigFields()) {
    Engyn::EngineObject* value = FieldObject(field);
    if (!value) continue;
    auto* config = dynamic_cast<BaseConfig*>(value);
    if (config && !config->IsDestroyed()) {
      AddConfigToDic(Engyn::Ref<BaseConfig>(config), true);
    } else {
      Base::Log::e(LogTag, "Field " + std::string(field.name) + " from " + collection.Name() +
                               " is not of the correct base type BaseConfig");
    }
  }
  // A list field always holds a list, so there is no wrong kind to report for lists.
  for (const auto& field : collection.GetConfigsListFields())
    AddConfigListToDic(FieldList(field), collection.shared_from_this());
}

void BaseGameConfig::AddConfigToDic(const Engyn::Ref<BaseConfig>& config, bool includeSubConfigs) {
  if (!config) return;
  // Adding before descending is what ends a cycle: when a sub-configuration refers back to this
  // one, the identifier is already present and the walk stops. A different configuration with the
  // same identifier takes the same branch, so its own fields are not followed either.
  if (!_configsDic.Add(config->Identifier(), config)) {
    LogRecursion(config->Name());
    return;
  }
  if (includeSubConfigs) AddAllSubConfigs(*config);
}

void BaseGameConfig::AddConfigListToDic(ListBaseConfig<>* list, std::shared_ptr<Engyn::EngineObject> owner) {
  if (!list) return;
  if (!_configListsDic.Add(list->Identifier(), RegisteredList{list, std::move(owner)})) {
    LogRecursion(list->Identifier());
    return;
  }
  for (const auto& item : list->CastedConfigs()) AddConfigToDic(item, false);
}

void BaseGameConfig::Init() {
  for (const auto& [identifier, config] : _configsDic)
    if (config) config->Init();
}

void BaseGameConfig::InstantiateAndRegisterAllConfigs() {
  // The copies must be in the fields before registration, or the dictionaries would hold the
  // shared originals.
  InstantiateAllConfigs();
  RegisterAllConfigs();
}

std::vector<SerializedConfig> BaseGameConfig::ToJson(bool prettyPrint) const {
  std::vector<SerializedConfig> records;
  records.reserve(_configsDic.Count());
  for (const auto& [identifier, config] : _configsDic) {
    if (!config) continue;
    records.emplace_back(config->Uuid(), config->Identifier(), config->DateModified(),
                         Engyn::JsonUtility::ToJsonObject(*config, prettyPrint));
  }
  return records;
}

void BaseGameConfig::LoadFromJson(std::span<const SerializedConfig> records, bool forceOverwrite) {
  // Lists one of whose items changed are emptied, to be rebuilt from the records.
  std::vector<RegisteredList> rebuilt;
  // This pass only picks and empties lists; it must finish before the next one adds items, or a
  // later Clear would drop items already rebuilt. A list with two newer records is entered twice,
  // which does no harm because the search below stops at the first match.
  for (const auto& record : records) {
    const Engyn::Ref<BaseConfig>* config = _configsDic.Find(record.Identifier);
    if (!config || !*config) continue;
    if (!forceOverwrite && !record.IsNewerThan(**config)) continue;
    for (const auto& [identifier, entry] : _configListsDic) {
      if (!ListTakes(*entry.List, record.Identifier)) continue;
      entry.List->Clear();
      rebuilt.push_back(entry);
    }
  }

  for (const auto& record : records) {
    // Dates are not compared here, since the list was emptied: if "level_1" is newer and "level_2"
    // is not, both are created again from their records. An identifier that fits several emptied
    // lists goes to the first one entered.
    auto into = std::find_if(rebuilt.begin(), rebuilt.end(),
                             [&](const RegisteredList& e) { return ListTakes(*e.List, record.Identifier); });
    if (into != rebuilt.end()) {
      Engyn::Ref<BaseConfig> item = CreateConfig(into->List->GetInnerType());
      Engyn::JsonUtility::FromJsonOverwriteObject(record.Data, *item);
      into->List->Add(item);
      continue;
    }
    const Engyn::Ref<BaseConfig>* config = _configsDic.Find(record.Identifier);
    if (!config || !*config) continue;
    if (!forceOverwrite && !record.IsNewerThan(**config)) continue;
    // Overwritten in place, so references to this configuration remain valid.
    Engyn::JsonUtility::FromJsonOverwriteObject(record.Data, **config);
  }

  // Rebuilt items are new objects, while the dictionary still holds the ones they replaced, so
  // both dictionaries are filled again.
  RegisterAllConfigs();
}

}  // namespace Lanternfold::GameData
