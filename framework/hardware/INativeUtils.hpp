#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/hardware/ShortcutItem.hpp"

namespace Lanternfold::Hardware {

// Small jobs that need the operating system: other apps, the store page, sharing.
class INativeUtils {
 public:
  virtual ~INativeUtils() = default;
  virtual bool IsInstalled(const std::string& appId) = 0;
  virtual void OpenApp(const std::string& appId) = 0;
  // The store page of another app.
  virtual void OpenStore(const std::string& appId) = 0;
  // The store page of this app.
  virtual void OpenStore() = 0;
  // Opens the store page where the app can be upgraded.
  virtual void OpenUpgrade() = 0;
  virtual void OpenReview() = 0;
  virtual bool SupportsReviewDialog() = 0;
  // Callers ask SupportsReviewDialog first.
  virtual void DisplayReviewDialog() = 0;
  virtual std::optional<std::vector<ShortcutItem>> ShortcutItems() = 0;
  virtual void SetShortcutItems(std::optional<std::vector<ShortcutItem>> items) = 0;
  // `horizontal` and `vertical`: where the share sheet's frame sits, as fractions of the screen.
  virtual void Share(const std::string& text, const std::string& imageUrl, float horizontal, float vertical,
                     const std::string& caption) = 0;
  virtual void ShareByMail(const std::string& subject, const std::string& body, const std::string& imageUrl,
                           const std::string& caption) = 0;
  virtual void ShareBySMS(const std::string& subject, const std::string& body,
                          const std::string& imageUrl) = 0;
  // True when the messaging app took the text.
  virtual bool ShareByWhatsapp(const std::string& text) = 0;
  virtual bool ShareLinkByFBMessenger(const std::string& link) = 0;
};

}  // namespace Lanternfold::Hardware
