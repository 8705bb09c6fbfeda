/*
 * Turns the configuration document into key–value maps and models, puts them into the shared
 * ConfigModel and then gives the features their tables. Nested lookups go through AsTable and
 * settings through ParseGlobalJson, so a missing or misshapen table there reads as empty. The
 * store is filled while its section is parsed, whereas the maps and the other models are gathered
 * in locals and stored by one Init call. The pointer returned is the model the constructor
 * received, not a new one.
 */
#include "game/model/ConfigParser.hpp"

#include "framework/attributes/AttrEmpty.hpp"
#include "framework/attributes/AttrList.hpp"
#include "game/ads-notifications/IAdsReminderConfigProvider.hpp"
#include "game/model/GameTypeReminderModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/progression/GoalsTypeModel.hpp"
#include "game/store/StoreModel.hpp"
#include "game/tutorials/TutorialOverrideManager.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

// The node read as a dictionary: itself, or an empty one for a value or a list.
AttrPtr<AttrDic> AsTable(const AttrPtr<Attr>& node) {
  // The document's own node is returned, not a copy, so changing the result would change the
  // document.
  if (node && node->IsDic()) return StaticAttrCast<AttrDic>(node);
  return MakeAttr<AttrDic>();
}

// A copy of a value; an empty value for a null child.
AttrPtr<Attr> CopyOf(const AttrPtr<Attr>& node) {
  return node ? node->Clone() : AttrPtr<Attr>(MakeAttr<AttrEmpty>());
}

}  // namespace

ConfigParser::ConfigParser(std::shared_ptr<ConfigModel> config, ParserOf<StoreModel> storeParser,
                           ParserOf<GoalsTypeModel> goalsParser,
                           ParserOf<Lanternfold::ScriptEvents::ScriptModel> scriptParser,
                           ParserOf<NotificationModel> notificationsParser)
    : _config(std::move(config)),
      _storeParser(std::move(storeParser)),
      _goalsParser(std::move(goalsParser)),
      _scriptParser(std::move(scriptParser)),
      _notificationsParser(std::move(notificationsParser)) {
  // Only the model is required; a null section parser just means that its section is not parsed.
  if (!_config) throw Engyn::ArgumentNullError("config");
}

ConfigParser::AttrMap ConfigParser::ParseGlobalJson(const AttrNode& table) {
  auto map = MakeAttr<AttrDic>();
  if (!table) return map;
  // Both forms give the same map: {"a": 5} and [{"key": "a", "value": 5}] each become a = 5.
  if (table->IsDic()) {
    for (const auto& [key, value] : *StaticAttrCast<AttrDic>(table)) map->Set(key, CopyOf(value));
  } else if (table->IsList()) {
    for (const auto& row : *StaticAttrCast<AttrList>(table)) {
      AttrPtr<AttrDic> dic = AsTable(row);
      std::string key = dic->GetValue("key")->ToString();
      // A row that is not a dictionary also ends here, because AsTable made it empty and its key
      // reads as empty text.
      if (key.empty()) continue;
      // A row with a key but no value still sets the key, so the map then reports it as present.
      map->Set(key, CopyOf(dic->Get("value")));
    }
  }
  return map;
}

std::shared_ptr<ConfigModel> ConfigParser::Parse(const AttrNode& data) {
  // Tested before AsTable, which would turn null into an empty table and hide the error. A value
  // or a list does pass, and is parsed as an empty document.
  if (!data) throw Engyn::ArgumentNullError(NullDocumentText);
  AttrPtr<AttrDic> document = AsTable(data);
  AttrPtr<AttrDic> globalsTable = AsTable(document->Get("globals"));

  AttrMap globals = ParseGlobalJson(globalsTable->Get("globals"));
  AttrMap economy = ParseGlobalJson(globalsTable->Get("economy"));
  AttrMap tutorials = ParseGlobalJson(globalsTable->Get("tutorials"));
  AttrMap ads = ParseGlobalJson(globalsTable->Get("ads"));
  AttrMap banners = ParseGlobalJson(globalsTable->Get("banners"));
  // This tab sits in a section of its own at the top of the document, not under "globals" like the
  // ones above.
  AttrMap piggyBankGlobals = ParseGlobalJson(AsTable(document->Get("piggy_bank"))->Get("globals"));

  std::shared_ptr<NotificationModel> notifications;
  // Without a parser the pointer stays null, and Init stores that null over an earlier model.
  if (_notificationsParser) notifications = _notificationsParser->Parse(globalsTable->Get("notifications"));

  ConfigModel::Scripts scripts;
  if (_scriptParser) {
    AttrPtr<Attr> rows = document->Get("scripts");
    if (rows->IsList())
      for (const auto& row : *StaticAttrCast<AttrList>(rows)) scripts.push_back(_scriptParser->Parse(row));
  }

  AttrPtr<Attr> overrides;
  // An absent key builds no manager at all, whereas a key holding something other than a list
  // builds one with no rows.
  if (globalsTable->TryGet("tutorials_override", overrides)) {
    AttrPtr<AttrList> rows =
        overrides && overrides->IsList() ? StaticAttrCast<AttrList>(overrides) : MakeAttr<AttrList>();
    // Nothing is called on this object; it is created for what its constructor does with the rows.
    TutorialOverrideManager applied(rows);
  }

  ResourceTypes resourceTypes = ResourceTypesParser().Parse(document->Get("resources"));

  // The store parser fills the model's store in place.
  if (_storeParser) _storeParser->Parse(document->Get("store_v312"));

  std::shared_ptr<GoalsTypeModel> goals;
  if (_goalsParser) goals = _goalsParser->Parse(document->Get("goals"));

  auto gameTypeReminder = std::make_shared<GameTypeReminderModel>(globalsTable->Get("game_type_reminder"));

  AttrPtr<Attr> videoAds = AsTable(document->Get("videoads"))->Get("globals");
  AttrPtr<Attr> achievements = document->Get("achievements");

  // A null-object provider is bound by default; tools and tests may run without a root.
  if (auto provider = RootServices::TryResolve<IAdsReminderConfigProvider>())
    provider->Parse(*ParseGlobalJson(globalsTable->Get("ads_reminder")));

  // The locals are moved from here on and must not be read below; only the document is still whole
  // for InitFeatures.
  _config->Init(std::move(globals), std::move(economy), std::move(tutorials), std::move(banners),
                std::move(piggyBankGlobals), std::move(ads), std::move(scripts), std::move(resourceTypes),
                std::move(goals), std::move(notifications), std::move(gameTypeReminder), std::move(videoAds),
                std::move(achievements));
  // Runs after Init, so a feature that reads the model while being configured finds the new
  // values.
  InitFeatures(*document);
  return _config;
}

void ConfigParser::InitFeatures(const AttrDic& dataDic) {
  for (const auto& feature : _features) {
    if (!feature) continue;
    AttrPtr<Attr> table;
    // A feature whose table is absent is not called, so it keeps the settings it had.
    if (!dataDic.TryGet(feature->ConfigTableName(), table)) continue;
    // The map is a temporary made for this call, so a feature must not keep the bare reference.
    feature->InitWithConfig(*ParseGlobalJson(table));
  }
}
