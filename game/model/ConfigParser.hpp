#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/IAttrObjParser.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "game/features/IFeature.hpp"
#include "game/model/ConfigModel.hpp"

// Fills the configuration model from the configuration document and hands every live-ops feature
// its own table. Missing tables, tabs and keys are no error; a null document is.
class ConfigParser : public Engyn::Object,
                     public Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<ConfigModel>> {
 public:
  template <class M>
  using ParserOf = std::shared_ptr<Lanternfold::Attributes::IAttrObjParser<std::shared_ptr<M>>>;
  using AttrNode = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>;
  using AttrMap = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>;

  static constexpr const char* NullDocumentText = "The configuration document is null";

  ConfigParser(std::shared_ptr<ConfigModel> config, ParserOf<StoreModel> storeParser,
               ParserOf<GoalsTypeModel> goalsParser,
               ParserOf<Lanternfold::ScriptEvents::ScriptModel> scriptParser,
               ParserOf<NotificationModel> notificationsParser);

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ConfigParser>& d) {
    d.Field(&ConfigParser::_features, {.AsList = true});
  }

  std::shared_ptr<ConfigModel> Parse(const AttrNode& data) override;
  void InitFeatures(const Lanternfold::Attributes::AttrDic& dataDic);
  void SetFeatures(std::vector<std::shared_ptr<IFeature>> features) { _features = std::move(features); }

  // A key–value tab (an object of settings, or a list of {"key", "value"} rows, a later row of a
  // key replacing an earlier one) as a new map of copies; anything else gives an empty map.
  static AttrMap ParseGlobalJson(const AttrNode& table);
  // The value under name as T, or defaultValue when the key is absent.
  template <class T>
  static T GetGlobalOrDefaultValue(const Lanternfold::Attributes::AttrDic& map, std::string_view name,
                                   T defaultValue) {
    AttrNode value;
    if (!map.TryGet(name, value) || !value) return defaultValue;
    return value->AsValue()->template ToValue<T>();
  }

 private:
  std::shared_ptr<ConfigModel> _config;
  ParserOf<StoreModel> _storeParser;
  ParserOf<GoalsTypeModel> _goalsParser;
  ParserOf<Lanternfold::ScriptEvents::ScriptModel> _scriptParser;
  ParserOf<NotificationModel> _notificationsParser;
  std::vector<std::shared_ptr<IFeature>> _features;
};
