#pragma once
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/attributes/AttrDic.hpp"
#include "framework/tutorial/IAdditionalTrackingDataSource.hpp"
#include "framework/tutorial/ITutorialConfig.hpp"
#include "framework/tutorial/TutorialConfig.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Tutorial {

// Reads tutorial configurations from JSON: the components, observers and data sources they hold
// are objects {"$type": tag, field: value, ...} whose tag names a registered type (its full
// dotted name or its last part). An unknown tag or field is a SerializationError naming it and
// where it was found.
class TutorialConfigReader {
 public:
  using Maker = std::function<std::shared_ptr<Engyn::Object>(const Attributes::AttrDic&,
                                                             TutorialConfigReader&, const std::string& path)>;

  // Holds the framework's own types.
  TutorialConfigReader();
  // Adds a type under its full name and its last part (a later one of a name replaces it).
  void Add(const std::string& fullName, Maker maker);

  std::shared_ptr<Engyn::Object> ReadObject(const Attributes::AttrPtr<Attributes::Attr>& node,
                                            const std::string& path);
  std::shared_ptr<ITutorialComponent> ReadComponent(const Attributes::AttrPtr<Attributes::Attr>& node,
                                                    const std::string& path);
  std::shared_ptr<ITutorialObserver> ReadObserver(const Attributes::AttrPtr<Attributes::Attr>& node,
                                                  const std::string& path);
  std::shared_ptr<IAdditionalTrackingDataSource> ReadDataSource(
      const Attributes::AttrPtr<Attributes::Attr>& node, const std::string& path);
  std::shared_ptr<TutorialConfig> ReadTutorial(const Attributes::AttrPtr<Attributes::Attr>& node,
                                               const std::string& path);
  ObserverConfigs ReadObserverConfigs(const Attributes::AttrPtr<Attributes::Attr>& node,
                                      const std::string& path);
  std::vector<std::shared_ptr<TutorialConfig>> ReadTutorials(
      const Attributes::AttrPtr<Attributes::Attr>& node, const std::string& path);

  // Field helpers for makers: a missing field keeps the default.
  static void Only(const Attributes::AttrDic& dic, std::initializer_list<std::string_view> fields,
                   const std::string& path);
  static void Read(const Attributes::AttrDic& dic, std::string_view key, std::string& out);
  static void Read(const Attributes::AttrDic& dic, std::string_view key, bool& out);
  static void Read(const Attributes::AttrDic& dic, std::string_view key, float& out);
  static std::string Child(const std::string& path, std::string_view key);

 private:
  std::map<std::string, Maker, std::less<>> _makers;
};

}  // namespace Lanternfold::Tutorial
