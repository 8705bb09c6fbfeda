#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/engyn/core/Object.hpp"

// The background downloads of picture bundles the player will soon need. Until the downloader
// is wired here the queue only grows: nothing is fetched.
class BundlePreloadManager : public Engyn::Object {
 public:
  // Appends a bundle ("<name><extension>") to the queue.
  virtual void AddBundleToQueue(const std::string& name, const std::string& extension) {
    _queue.emplace_back(name, extension);
  }
  const std::vector<std::pair<std::string, std::string>>& Queue() const { return _queue; }

 private:
  std::vector<std::pair<std::string, std::string>> _queue;
};
