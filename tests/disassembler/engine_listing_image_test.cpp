// The listing of a whole 64 KB program image, pinned line for line: the listing text of
// every option setting is the one the earlier line-list build gave (same lines, same count).
#include <QCryptographicHash>
#include "tests/disassembler/engine_fixture.h"
#include "tests/support/code_images.h"

using namespace korv::test;

namespace {

// The realistic code image the benchmarks use, with a stretch that was not loaded.
void loadProgramImage() {
  buildCodeImage(64);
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
