#pragma once
#include <cstdio>
#include <cstdlib>

// A broken invariant ends the run, so libFuzzer keeps the input that broke it.
inline void FuzzCheck(bool ok, const char* what) {
  if (ok) return;
  std::fputs("invariant broken: ", stderr);
  std::fputs(what, stderr);
  std::fputs("\n", stderr);
  std::abort();
}
