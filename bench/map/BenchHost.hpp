#pragma once
#include "platform/engyn/headless/HeadlessHost.hpp"

// The one headless engine of the map benchmarks: only one engine may run in a process, and the
// benchmarks of this program share it.
inline Engyn::HeadlessHost& BenchHost() {
  static Engyn::HeadlessHost host;
  return host;
}
