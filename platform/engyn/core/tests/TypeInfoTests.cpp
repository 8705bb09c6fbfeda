/*
 * Eight threads ask 64 distinct classes for their run-time type at once, and each answer is
 * compared by address with the static TypeOf. The objects are built first and only read by the
 * threads, and each thread fills a vector of its own, so the lookup is the one thing they contend
 * for.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engyn/core/TypeInfo.hpp"

namespace {

template <int N>
struct Kind : Engyn::Object {};

template <int... N>
std::vector<std::unique_ptr<Engyn::Object>> MakeKinds(std::integer_sequence<int, N...>) {
  std::vector<std::unique_ptr<Engyn::Object>> out;
  (out.push_back(std::make_unique<Kind<N>>()), ...);
  return out;
}
template <int... N>
std::vector<const Engyn::TypeInfo*> ExpectedKinds(std::integer_sequence<int, N...>) {
  return {&Engyn::TypeOf<Kind<N>>()...};
}

// Threads race to the first lookup of each class; every one must get the class's one TypeInfo.
TEST(TypeInfo, RunTimeTypeIsTheOneTypeInfoFromEveryThread) {
  using Kinds = std::make_integer_sequence<int, 64>;
  auto objects = MakeKinds(Kinds{});
  std::array<std::vector<const Engyn::TypeInfo*>, 8> seen;
  std::vector<std::thread> threads;
  for (auto& out : seen)
    threads.emplace_back([&objects, &out] {
      for (int round = 0; round < 3; ++round)
        for (const auto& o : objects) out.push_back(&o->GetType());
    });
  for (auto& t : threads) t.join();

  // Built after the join, so that this thread does not look the classes up ahead of the racing
  // ones.
  std::vector<const Engyn::TypeInfo*> expected = ExpectedKinds(Kinds{});
  for (const auto& out : seen) {
    ASSERT_EQ(out.size(), 3 * expected.size());
    // The 64 classes repeat each round, so entry 70 must be Kind<6>.
    for (size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], expected[i % expected.size()]) << i;
  }
  // typeid on the dereferenced pointer gives the object's dynamic class, not Object.
  EXPECT_EQ(Engyn::TypeOf(typeid(*objects[5])).Name(), "Kind<5>");
}

}  // namespace
