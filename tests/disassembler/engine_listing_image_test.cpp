// The listing of a whole 64 KB program image, pinned line for line: the listing text of
// every option setting is the one the earlier line-list build gave (same lines, same count).
#include <QCryptographicHash>
#include <random>
#include <vector>

#include "tests/disassembler/engine_fixture.h"

using namespace korv::test;

namespace {

// Routines of loads, stores, arithmetic and short loops, calls and jumps to instruction starts
// elsewhere, jumps into operands, returns and short tables of data, over the whole image.
void loadProgramImage() {
  std::mt19937 rng(64);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  static const int ops1[] = {0xE8, 0xC8, 0xCA, 0x88, 0x18, 0x38, 0x48, 0x68, 0xAA, 0xA8, 0x8A, 0x98, 0x0A, 0x4A};
  static const int ops2[] = {0xA9, 0xA2, 0xA0, 0x85, 0xA5, 0xC9, 0x29, 0x09, 0x69, 0xE9, 0xB1, 0x91, 0x86, 0xE6};
  static const int ops3[] = {0xAD, 0x8D, 0xBD, 0x9D, 0xB9, 0x99, 0xAE, 0x8E, 0xCD, 0xEE, 0xCE, 0x2C};
  static const int branches[] = {0xD0, 0xF0, 0x10, 0x30, 0x90, 0xB0};
  static const int ioPages[] = {0xD0, 0xD4, 0xDC, 0xDD, 0x04, 0x05, 0xD8, 0x07};
  std::vector<int> starts;
  int a = 0;
  auto put = [&](int v) {
    if (a <= 0xFFFF) load(a, {v & 0xFF});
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
      const int target = pick(0x10000);
      put(0x20);
      put(target & 0xFF);
      put(target >> 8);
    } else if (kind < 97) {
      put(pick(2) ? 0x60 : 0x40);
    } else {
      for (int n = 3 + pick(20); n > 0; --n) put(pick(256));
    }
  }
  // A stretch that was not loaded.
  for (int u = 0xC000; u < 0xC400; ++u) MYC64BUFFERTYPE[u + 1] = 0;
}

}  // namespace

TEST(EngineListingImage, SameLinesAsTheLineListBuild) {
  struct Case {
    bool comments, beauty, concat;
    int lines;
    const char* sha1;  // of the lines joined by LF, as UTF-8
  };
  const Case cases[] = {
      {false, false, false, 50061, "4a8fcd133f8dcb584aa1e9c40194c5d605ef807e"},
      {true, false, false, 50061, "775539580049f486127fca0e5176a9dc73f016da"},
      {false, true, false, 50936, "fde696877d1af89137773f100b2e83a8523d6f66"},
      {true, true, false, 50936, "c7f310a67fd9969fcc5af6ee28ad6eb5ab725ed9"},
      {false, false, true, 47891, "15ddfca1be94cb378ee9770951ba314b4c573377"},
      {true, false, true, 47891, "1d2a179ac918dd84f060dbe7c94f78fad38955d0"},
      {false, true, true, 48763, "7326fadc23f0cd4b97e4b84fe5913c824c8d5167"},
      {true, true, true, 48763, "821a534b3cb783dfd12274477a717555deabb32a"},
  };
  RESET_SHARED_STATE();
  loadProgramImage();
  judge({"$A000 - $A0FF   Little Comment"});
  ASSERT_EQ(IDNREF - 1, 6173);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.comments) + std::to_string(c.beauty) + std::to_string(c.concat));
    const korv::TextLines listing = BUILDLISTING(c.comments, c.beauty, c.concat);
    ASSERT_EQ(listing.count(), c.lines);
    EXPECT_EQ(QCryptographicHash::hash(listing.text().toUtf8(), QCryptographicHash::Sha1).toHex(), c.sha1);
    // The line index and the text agree: every line is the piece between two line breaks.
    EXPECT_EQ(listing.toStringList().join(u'\n'), listing.text());
    EXPECT_EQ(korv::TextLines::fromText(listing.text()), listing);
    // Every reference names its label line and its source's line.
    for (long r = 1; r < IDNREF; ++r) {
      const TDISREF& ref = INTERNALREF[r];
      ASSERT_EQ(listing.line(ref.SLISTTO - 1), ref.REFLABEL) << r;
      ASSERT_TRUE(listing.line(ref.SLISTFROM - 1).startsWith(INTERNALDISS[ref.REFFROM].MEMORYADDRESS)) << r;
    }
  }
  RESET_SHARED_STATE();
}
