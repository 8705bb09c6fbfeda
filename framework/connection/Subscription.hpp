/*
 * Pairs a numeric subscription id with the text of its topic.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Lanternfold::WAMP::Subscriber {

struct Subscription {
  Subscription(int64_t id, std::string topic) : Id(id), Topic(std::move(topic)) {}
  int64_t Id;
  std::string Topic;
};

}  // namespace Lanternfold::WAMP::Subscriber
