/*
 * Takes native requests without acting on them. Shortcut items are the one piece of state: they
 * are kept in memory and handed back as last set, and nothing here passes them to a system.
 */
#pragma once
#include "framework/hardware/INativeUtils.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Hardware {

// Does nothing; every question answers false.
class EmptyNativeUtils : public Engyn::Object, public INativeUtils {
 public:
  bool IsInstalled(const std::string&) override { return false; }
  void OpenApp(const std::string&) override {}
  void OpenStore(const std::string&) override {}
  void OpenStore() override {}
  void OpenUpgrade() override {}
  void OpenReview() override {}
  bool SupportsReviewDialog() override { return false; }
  // Returns quietly, whereas EngynNativeUtils throws from the same call.
  void DisplayReviewDialog() override {}
  // Gives nullopt until the first set, which a caller can tell apart from an empty list that was
  // set.
  std::optional<std::vector<ShortcutItem>> ShortcutItems() override { return _shortcutItems; }
  void SetShortcutItems(std::optional<std::vector<ShortcutItem>> items) override {
    _shortcutItems = std::move(items);
  }
  void Share(const std::string&, const std::string&, float, float, const std::string&) override {}
  void ShareByMail(const std::string&, const std::string&, const std::string&, const std::string&) override {}
  void ShareBySMS(const std::string&, const std::string&, const std::string&) override {}
  bool ShareByWhatsapp(const std::string&) override { return false; }
  bool ShareLinkByFBMessenger(const std::string&) override { return false; }

 private:
  std::optional<std::vector<ShortcutItem>> _shortcutItems;
};

}  // namespace Lanternfold::Hardware
