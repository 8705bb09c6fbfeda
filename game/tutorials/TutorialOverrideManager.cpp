/*
 * Applies server rows to the live list of tutorial configurations, one row at a time and in order.
 * A row is first tested for its key, value and version range, then its JSON is checked, and only
 * then is a tutorial changed or added. Failures are caught per row and logged, so one bad row does
 * not stop those after it. Both constructors do all their work through Apply and keep no state.
 */
#include "game/tutorials/TutorialOverrideManager.hpp"

#include <algorithm>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/tutorial/ITutorialConfig.hpp"
#include "framework/tutorial/TutorialConfig.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/VersionUtils.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold;
using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

constexpr const char* kTag = "TutorialOverride";
// The only members a row may set. Members checks against this list and Overwrite applies them one
// by one, so a new field needs an entry in both.
constexpr std::string_view kFields[] = {"_name", "_enabled", "_repeatable", "_disableStateSyncing"};

// A missing key, a null node and a list or object all give "", which the callers treat as not set.
std::string TextOf(const AttrDic& row, const char* key) {
  AttrPtr<Attr> node;
  if (!row.TryGet(key, node) || !node || !node->IsValue()) return {};
  return node->AsValue()->ToString();
}

// Whether the app's version lies inside the row's bounds; a bound that is not a version throws.
bool InRange(const std::string& appVersion, const std::string& minVersion, const std::string& maxVersion) {
  using R = VersionUtils::VersionComparisonResult;
  // Both bounds are inclusive, and an empty one leaves that side open. Version 2.5.0 passes a
  // minimum of 2.5.0, but fails a maximum of 2.4.0.
  if (!minVersion.empty() && VersionUtils::CompareVersions(appVersion, minVersion) == R::LOWER) return false;
  if (!maxVersion.empty() && VersionUtils::CompareVersions(appVersion, maxVersion) == R::BIGGER) return false;
  return true;
}

// The row's members, checked whole before any is applied.
AttrPtr<AttrDic> Members(const std::string& value) {
  AttrPtr<Attr> parsed = JsonAttrParser().ParseString(value);
  if (!parsed || !parsed->IsDic()) throw Engyn::FormatError("the override value is not a JSON object");
  AttrPtr<AttrDic> members = parsed->AsDic();
  for (const auto& [name, member] : *members) {
    if (std::find(std::begin(kFields), std::end(kFields), name) == std::end(kFields))
      throw Engyn::ArgumentError("the override names the field '" + std::string(name) +
                                 "', which it may not set");
    if (!member || !member->IsValue())
      throw Engyn::FormatError("the override field '" + std::string(name) + "' is not a plain value");
  }
  return members;
}

// Touches only the fields that are present; the others keep their values, or the defaults in a new
// tutorial. The nodes are used without a check because Members has refused null and nested ones.
void Overwrite(Tutorial::TutorialConfig& config, const AttrDic& members) {
  AttrPtr<Attr> node;
  if (members.TryGet("_name", node)) config._name = node->AsValue()->ToString();
  if (members.TryGet("_enabled", node)) config._enabled = node->AsValue()->ToBool();
  if (members.TryGet("_repeatable", node)) config._repeatable = node->AsValue()->ToBool();
  if (members.TryGet("_disableStateSyncing", node)) config._disableStateSyncing = node->AsValue()->ToBool();
}

}  // namespace

TutorialOverrideManager::TutorialOverrideManager(const AttrPtr<AttrList>& rows) {
  // Returns before any service is looked up when there are no rows.
  if (!rows || rows->Count() == 0) return;
  // Applied by the configuration parser while it reads, before any container can hand these over.
  auto appInfo = RootServices::TryResolve<Hardware::IAppInfo>();
  // Without app info the version is an empty string, which matters only to rows that carry a
  // bound.
  Apply(rows, RootServices::TryResolve<Tutorial::ITutorialManagerConfigSource>(),
        appInfo ? appInfo->ShortVersion() : std::string());
}

TutorialOverrideManager::TutorialOverrideManager(
    const AttrPtr<AttrList>& rows, const std::shared_ptr<Tutorial::ITutorialManagerConfigSource>& source,
    const std::string& appVersion) {
  Apply(rows, source, appVersion);
}

void TutorialOverrideManager::Apply(
    const AttrPtr<AttrList>& rows,
    const std::shared_ptr<Tutorial::ITutorialManagerConfigSource>& configSource,
    const std::string& appVersion) {
  if (!rows) return;
  int index = -1;
  for (const auto& node : *rows) {
    // Counted before any skip, so the number in a log line is the row's place in the list,
    // starting at 0.
    ++index;
    const std::string at = "tutorial override row " + std::to_string(index);
    if (!node || !node->IsDic()) {
      Log::w(kTag, at + " skipped: not an object");
      continue;
    }
    const AttrPtr<AttrDic> row = node->AsDic();
    const std::string key = TextOf(*row, "key");
    const std::string value = TextOf(*row, "value");
    // Rows without a key or value are passed over without a log line.
    if (key.empty() || value.empty()) continue;
    // A separate try, so that any failure of the version comparison counts as a skipped row and is
    // logged as a warning with its index.
    try {
      if (!InRange(appVersion, TextOf(*row, "min_version"), TextOf(*row, "max_version"))) continue;
    } catch (const std::exception& e) {
      Log::w(kTag, at + " skipped: " + e.what());
      continue;
    }
    try {
      auto config = configSource ? configSource->TutorialManagerConfig() : nullptr;
      auto* tutorials = config ? config->Tutorials() : nullptr;
      // Caught below like the other failures: the row is dropped and the loop goes on.
      if (!tutorials) throw Engyn::InvalidOperationError("there is no tutorial configuration");
      // Comes before the search, so a row with a forbidden or nested field throws while the list
      // is still untouched.
      const AttrPtr<AttrDic> members = Members(value);
      // Matches the name a tutorial has now, including changes by earlier rows. If row 0 renames
      // "intro" to "start", a row 1 with the key "start" finds it, while the key "intro" would add
      // a new tutorial.
      auto it = std::find_if(tutorials->begin(), tutorials->end(),
                             [&](const auto& t) { return t && t->_name == key; });
      if (it != tutorials->end()) {
        Overwrite(**it, *members);
      } else {
        auto added = std::make_shared<Tutorial::TutorialConfig>();
        Overwrite(*added, *members);
        // Goes into the configuration's own list, so later rows can find the new tutorial by its
        // name.
        tutorials->push_back(added);
      }
    } catch (const Engyn::ArgumentError& e) {
      Log::w(kTag, at + " skipped: " + e.what());
    } catch (const Engyn::FormatError& e) {
      Log::w(kTag, at + " skipped: " + e.what());
    } catch (const std::exception& e) {
      // Reached by errors that are neither argument nor format errors; this entry does not carry
      // the row's index.
      Log::x(e);
    }
  }
}
