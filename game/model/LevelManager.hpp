#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/LevelModelCollection.hpp"

// The level content of one puzzle language: each tab goes to the handler registered for it; the
// campaign tab is built here into `Levels`.
class LevelManager : public Engyn::Object {
 public:
  enum class LevelType : int32_t { STANDARD = 0, DAILY = 1, MULTI_PLAYER = 2, COUNT = 3 };
  static constexpr int32_t kTabCount = static_cast<int32_t>(LevelType::COUNT);

  class LevelDataHandler {
   public:
    virtual ~LevelDataHandler() = default;
    virtual void HandleData(const Lanternfold::Attributes::AttrDic& attr) = 0;
  };

  class StandardLevelDataHandler : public LevelDataHandler {
   public:
    explicit StandardLevelDataHandler(LevelManager& manager) : _manager(manager) {}
    void HandleData(const Lanternfold::Attributes::AttrDic& attr) override;

   private:
    LevelManager& _manager;
  };

  LevelManager();
  ~LevelManager() override;

  // Held weakly: the registering owner keeps the handler alive.
  void RegisterDataHandler(LevelType levelType, const std::shared_ptr<LevelDataHandler>& handler);
  // The live handler of a tab; none (with an error log) when it expired or was never registered.
  std::shared_ptr<LevelDataHandler> GetDataHandler(LevelType levelType) const;
  // Hands a tab's content to its handler; a tab without a live handler is skipped with an error.
  void HandleTab(LevelType levelType, const Lanternfold::Attributes::AttrDic& content) const;

  const std::shared_ptr<LevelModelCollection>& Levels() const { return _levels; }

  static std::string TabName(LevelType levelType);
  static std::vector<std::string> CreateTabArray();
  // A tab's content as a dictionary: an object as it is, a list keyed by position, anything else empty.
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> TabContent(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& content);
  // The entries of a tab: an object's values in order, or a list's elements.
  static std::vector<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>> TabEntries(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& content);

  // Whether a name from the server may be joined into a file or bundle name: not empty, not
  // absolute, no separators, no "..", no NUL.
  static bool IsSafeName(std::string_view name);
  // language + "_" + tab + "_" + base name [+ "." + extension], behind "basePath/" when one is given.
  static std::string GetFileName(std::string_view language, std::string_view tab, std::string_view baseName,
                                 std::string_view extension, bool addExtension, std::string_view basePath);
  static std::string GetBundleHashPath(std::string_view language, std::string_view tab, bool addExtension,
                                       std::string_view basePath = {});
  static std::string GetBundleDataPath(std::string_view language, std::string_view tab, bool addExtension,
                                       std::string_view basePath = {});
  static std::string GetCacheHashPath(std::string_view language, std::string_view tab,
                                      std::string_view basePath);
  static std::string GetCacheDataPath(std::string_view language, std::string_view tab,
                                      std::string_view basePath);
  // Per tab in order: the hash text from "hashes" and the content from "content" (empty when missing).
  static void GetHashesAndData(
      const Lanternfold::Attributes::AttrDic& response, std::vector<std::string>& hashes,
      std::vector<Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>>& data,
      const std::vector<std::string>& tabs);

 private:
  std::array<std::weak_ptr<LevelDataHandler>, kTabCount> _handlers;
  std::shared_ptr<StandardLevelDataHandler> _standardHandler;
  std::shared_ptr<LevelModelCollection> _levels;
};
