#pragma once
#include <string>

// One resource kind of the configuration's "resources" list.
struct ConfigResourceType {
  std::string Id;
  std::string Name;
  std::string StoreId;

  // "[ResourceType Id={0}, Name={1} StoreId={2}]".
  std::string ToString() const {
    return "[ResourceType Id=" + Id + ", Name=" + Name + " StoreId=" + StoreId + "]";
  }
};
