#pragma once
// Whole 64 KB memory images for the disassembler's tests and benchmarks: realistic code, made the
// same way every time from a seed, and random bytes.
#include <cstdint>
#include <random>
#include <vector>

#include "core/base.h"

namespace korv::test {

// Realistic code: routines of loads, stores, arithmetic and short loops, calls and jumps to
// instruction starts elsewhere in the image, returns, and now and then a short table of data.
inline void buildCodeImage(unsigned seed = 64) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  static const int ops1[] = {0xE8, 0xC8, 0xCA, 0x88, 0x18, 0x38, 0x48, 0x68, 0xAA, 0xA8, 0x8A, 0x98, 0x0A, 0x4A};
  static const int ops2[] = {0xA9, 0xA2, 0xA0, 0x85, 0xA5, 0xC9, 0x29, 0x09, 0x69, 0xE9, 0xB1, 0x91, 0x86, 0xE6};
  static const int ops3[] = {0xAD, 0x8D, 0xBD, 0x9D, 0xB9, 0x99, 0xAE, 0x8E, 0xCD, 0xEE, 0xCE, 0x2C};
  static const int branches[] = {0xD0, 0xF0, 0x10, 0x30, 0x90, 0xB0};
  static const int ioPages[] = {0xD0, 0xD4, 0xDC, 0xDD, 0x04, 0x05, 0xD8, 0x07};
  std::vector<int> starts;
  int a = 0;
  auto put = [&](int v) {
    if (a <= 0xFFFF) {
      memAt(a) = static_cast<uint8_t>(v);
      MYC64BUFFERTYPE[a + 1] = 1;
    }
    ++a;
  };
  while (a <= 0xFFFF) {
    starts.push_back(a);
    const int kind = pick(100);
    if (kind < 20) {
      put(ops1[pick(14)]);
    } else if (kind < 45) {
      put(ops2[pick(14)]);
      put(pick(256));
    } else if (kind < 70) {
      put(ops3[pick(12)]);
      put(pick(256));
      put(pick(3) == 0 ? ioPages[pick(8)] : pick(256));
    } else if (kind < 82) {
      put(branches[pick(6)]);
      put(pick(2) ? 0x100 - 2 - pick(30) : 2 + pick(20));
    } else if (kind < 90) {
      const int target = starts[static_cast<std::size_t>(pick(static_cast<int>(starts.size())))];
      put(pick(3) ? 0x20 : 0x4C);
      put(target & 0xFF);
      put(target >> 8);
    } else if (kind < 93) {
      const int target = pick(0x10000);  // forward or into operands: all three verdicts
      put(0x20);
      put(target & 0xFF);
      put(target >> 8);
    } else if (kind < 97) {
      put(pick(2) ? 0x60 : 0x40);
    } else {
      for (int n = 3 + pick(20); n > 0; --n) put(pick(256));
    }
  }
}

inline void buildRandomImage() {
  std::mt19937 rng(7);
  for (int a = 0; a <= 0xFFFF; ++a) {
    memAt(a) = static_cast<uint8_t>(rng());
    MYC64BUFFERTYPE[a + 1] = 1;
  }
}

// Every address loaded with a fixed pseudo-random mix, so that the decoder meets code, data,
// jumps and branches everywhere.
inline void buildMixedImage() {
  uint32_t seed = 12345;
  for (long a = 0; a < 65536; ++a) {
    seed = seed * 1103515245u + 12345u;
    memAt(a) = static_cast<uint8_t>(seed >> 16);
    MYC64BUFFERTYPE[a + 1] = 1;
  }
}

}  // namespace korv::test
