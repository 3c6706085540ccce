/*
 * Turns the entry tables of the last disassembler run and the listing's lines into the texts the
 * listing tools show: Quicksearch hits, exclude-list lines for Disable to Data, shaker trial
 * blocks, the view position, the preview pane, the RAM jump table and bookmark checks. Selections
 * are read by diss::addressValue in strict mode, so only "$" plus four upper-case hex digits count
 * as an address. The searches walk INTERNALDISS through forEachEntry. shakerText instead runs
 * PASS1_PREVIEW or PASS1_ILLEGAL for each trial and reads INTERNALDISS_PRE or INTERNALDISS_ILLEGAL
 * straight after that pass, within the same trial.
 */
#include "disassembler/listingtools.h"

#include <algorithm>

#include "core/base.h"
#include "disassembler/diss_exclude.h"
#include "disassembler/engine.h"
#include "disassembler/enginetext.h"
#include "platform/hexconv.h"

namespace korv {

namespace {

using diss::kAddressTextLength;
// Characters 5 to 9 of an instruction text (counted from 1): the absolute operand.
constexpr qsizetype kOperandFrom = 4;

QString addressTextOf(int32_t address) { return "$" + intToHex(address, 4); }

// The entries of the last run, 1 to IDN - 1, within the table's bounds.
template <typename Visit>
void forEachEntry(Visit visit) {
  // Entries run from 1 to IDN - 1, and the table's high bound caps that count. An IDN of 0 or 1
  // gives a last index of 0 or less, so nothing is visited; index 0 is never visited.
  const long last = std::min<long>(static_cast<long>(IDN) - 1, INTERNALDISS.high);
  for (long i = 1; i <= last; ++i) visit(INTERNALDISS[i]);
}

bool isThreeByteInstruction(const TDISSENTRY& e) {
  return e.IDTYPE == kInstructionEntry && e.BYTEAMOUNT == kThreeByteEntry;
}

QString quicksearchLine(const TDISSENTRY& e) { return e.MEMORYADDRESS + u'_' + e.ASS; }

struct ShakerTrial {
  const char* codeHeading;
  const char* illegalHeading;
  bool firstAsData;
  bool secondAsData;
};

constexpr ShakerTrial kTrials[3] = {
    {"Shaking: Part one of three...", "Illegal: Part one of three...", false, false},
    {"Shaking: Part two of three...", "Illegal: Part two of three...", true, false},
    {"Shaking: Part three of three...", "Illegal: Part three of three...", true, true},
};

constexpr const char* kDisableComments[3] = {"-> 1st Byte", "-> 1st and 2nd Byte", "-> 1st to 3rd Byte"};
constexpr const char* kRangeComment = "-> Range Selection";

}  // namespace

int32_t addressSelectionValue(QStringView text) { return diss::addressValue(text, true); }

int32_t leadingAddress(QStringView line) { return diss::addressValue(line.left(kAddressTextLength), true); }

std::optional<AddressRange> selectedLinesRange(QStringView firstLine, QStringView lastLine) {
  // Both lines must start with an address text, or the result is nullopt.
  const int32_t b = leadingAddress(firstLine);
  const int32_t lastAddress = leadingAddress(lastLine);
  if (b < 0 || lastAddress < 0) return std::nullopt;
  // The range stops one byte before the last line's address. For first $1000 and last $1001, e is
  // $1000, so b >= e and there is no range: a range spans at least two bytes.
  const int32_t e = lastAddress - 1;
  if (b >= e) return std::nullopt;
  return AddressRange{b, e};
}

std::optional<QStringList> quicksearchAddress(QStringView selection) {
  if (!isAddressSelection(selection)) return std::nullopt;
  QStringList found;
  forEachEntry([&](const TDISSENTRY& e) {
    // A substring test: the five-character selection matches wherever it appears in the
    // instruction text, not only as the operand.
    if (isThreeByteInstruction(e) && e.ASS.contains(selection)) found << quicksearchLine(e);
  });
  return found;
}

QStringList quicksearchRange(AddressRange range) {
  QStringList found;
  forEachEntry([&](const TDISSENTRY& e) {
    if (!isThreeByteInstruction(e)) return;
    // Strict parsing gives -1 when these characters are not an upper-case address text.
    const int32_t v = addressSelectionValue(QStringView(e.ASS).mid(kOperandFrom, kAddressTextLength));
    if (range.contains(v)) found << quicksearchLine(e);
  });
  return found;
}

std::optional<QStringList> quicksearchRange(QStringView firstLine, QStringView lastLine) {
  const std::optional<AddressRange> range = selectedLinesRange(firstLine, lastLine);
  if (!range) return std::nullopt;
  return quicksearchRange(*range);
}

std::optional<DisableEntry> disableBytes(int count, QStringView selection) {
  const int32_t a = addressSelectionValue(selection);
  if (a < 0 || count < 1 || count > 3) return std::nullopt;
  // The end is clamped, so $FFFE with count 3 covers only $FFFE to $FFFF.
  const AddressRange range{a, std::min(a + count - 1, kLastImageAddress)};
  // The count check above keeps count - 1 within the three comment texts.
  return DisableEntry{excludeLine(range, kDisableComments[count - 1]), selection.toString()};
}

std::optional<DisableEntry> disableRange(QStringView firstLine, QStringView lastLine) {
  const std::optional<AddressRange> range = selectedLinesRange(firstLine, lastLine);
  if (!range) return std::nullopt;
  // The listing returns to the first selected line's address text.
  return DisableEntry{excludeLine(*range, kRangeComment), firstLine.left(kAddressTextLength).toString()};
}

std::optional<QStringList> shakerText(bool illegal, QStringView selection) {
  const int32_t a = addressSelectionValue(selection);
  if (a < 0) return std::nullopt;
  const int32_t start = a + 1;  // the memory-image cell of the address
  QStringList out;
  for (const ShakerTrial& trial : kTrials) {
    // Trial one passes -1 for both cells, trial two passes the start cell as the first, and trial
    // three also passes start + 1 as the second.
    const int32_t dissy1 = trial.firstAsData ? start : -1;
    const int32_t dissy2 = trial.secondAsData ? start + 1 : -1;
    if (illegal)
      PASS1_ILLEGAL(start, dissy1, dissy2);
    else
      PASS1_PREVIEW(start, dissy1, dissy2);
    const QString heading = QString::fromLatin1(illegal ? trial.illegalHeading : trial.codeHeading);
    // The dash rule matches the heading's length, so the heading sits framed above and below.
    const QString rule(heading.size(), u'-');
    out << rule << heading << rule;
    const auto& table = illegal ? INTERNALDISS_ILLEGAL : INTERNALDISS_PRE;
    // The same bound as forEachEntry, taken from IDNPRE or IDNILLEGAL and the chosen table's high
    // bound.
    const long made = std::min<long>(static_cast<long>(illegal ? IDNILLEGAL : IDNPRE) - 1, table.high);
    for (long i = 1; i <= made; ++i) {
      const TDISSENTRY& e = table[i];
      out << e.MEMORYADDRESS + QStringLiteral("  ") + e.MONITOR + QStringLiteral("  ") + e.ASS;
    }
  }
  return out;
}

std::optional<QString> viewPosition(int topLine, const LineSource& lines) {
  // Lines past the end of the listing begin with no address, so the walk starts at the last.
  int64_t i = std::min<int64_t>(static_cast<int64_t>(topLine) + 3, static_cast<int64_t>(lines.count) - 1);
  for (; i >= 1; --i) {
    const QStringView line = lines.at(static_cast<int32_t>(i));
    if (leadingAddress(line) >= 0) return line.left(kAddressTextLength).toString();
  }
  return std::nullopt;
}

QStringList previewText(int32_t h, const LineSource& lines) {
  QStringList out;
  out.reserve(kPreviewLines + 1);
  out << QStringLiteral("Preview:");
  // The window starts four lines above h. For h = 2 it starts at -2, so indices -2 and -1 become
  // empty lines.
  const int64_t first = static_cast<int64_t>(h) - kPreviewBefore;
  for (int64_t i = first; i < first + kPreviewLines; ++i)
    out << (i >= 0 && i < lines.count ? lines.at(static_cast<int32_t>(i)).toString() : QString());
  return out;
}

const std::array<RamJump, 16>& ramJumps() {
  // The lambda builds the table once, on the first call; later calls return the same array.
  static const std::array<RamJump, 16> table = [] {
    std::array<RamJump, 16> t;
    for (int block = 0; block < 16; ++block) {
      const QString text = addressTextOf(block * 0x1000);
      t[static_cast<std::size_t>(block)] = RamJump{"RAM " + text, text};
    }
    // The search never examines the listing's first line, which holds $0000; "$0008" finds
    // the line after it (see the address search).
    t[0].address = QStringLiteral("$0008");
    return t;
  }();
  return table;
}

std::optional<QString> bookmarkCaption(QStringView selection) {
  if (!isAddressSelection(selection)) return std::nullopt;
  return selection.toString();
}

std::optional<QString> bookmarkTarget(const QString& caption) {
  // Set Bookmark writes nothing but address selections; any other caption ("<empty>" above
  // all) names no address, and the search and the position markers could not read it.
  if (!isAddressSelection(caption)) return std::nullopt;
  return caption;
}

}  // namespace korv
