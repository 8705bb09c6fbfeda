#pragma once
#include <string>

namespace Lanternfold::Notifications {

// A channel the platform groups notifications in ("generic", "hint").
struct NotificationChannel {
  std::string Identifier;
  std::string Name;
  std::string Description;

  template <class V>
  void Fields(V& v) {
    v("Identifier", Identifier);
    v("Name", Name);
    v("Description", Description);
  }
  bool operator==(const NotificationChannel&) const = default;
};

}  // namespace Lanternfold::Notifications
