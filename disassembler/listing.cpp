// The listing text: label blocks above every target, entry lines, joined data lines, comments
// from the comment table and separators after returns.
#include <algorithm>
#include <array>
#include <vector>

#include "disassembler/engine.h"
#include "disassembler/enginetext.h"

using namespace korv::diss;

namespace {

constexpr char16_t COMMENT_LEAD[] = u"                         // ";  // 25 blanks, "// "

// Which comment row belongs to an operand address text. COMMENTFILLER writes one row per
// address, so a direct index by address answers what comparing the text with every row in
// order would; should a row repeat an address, its first row answers.
class CommentIndex {
 public:
  CommentIndex() {
    pageOf_.fill(-1);
    for (long r = DISCOMMENT.low; r <= DISCOMMENT.high; ++r) {
      const int32_t a = addressValue(DISCOMMENT[r].DISROM, false);
      if (a < 0 || row(a) >= 0) continue;
      int16_t& page = pageOf_[static_cast<std::size_t>(a >> 8)];
      if (page < 0) {
        page = static_cast<int16_t>(pages_.size());
        pages_.emplace_back();
        pages_.back().fill(-1);
      }
      pages_[static_cast<std::size_t>(page)][static_cast<std::size_t>(a & 0xFF)] = static_cast<int16_t>(r);
    }
  }

  // The description of the row whose address text is `key` ignoring case; a null view when
  // no row has it.
  QStringView description(QStringView key) const {
    const int32_t a = addressValue(key, false);
    if (a < 0) return {};
    const int32_t r = row(a);
    if (r < 0) return {};
    return DISCOMMENT[r].DISBLABLA;
  }

 private:
  // The row of an address, -1 for none; the rows sit in a few pages of 256 addresses.
  int32_t row(int32_t a) const {
    const int16_t page = pageOf_[static_cast<std::size_t>(a >> 8)];
    return page < 0 ? -1 : pages_[static_cast<std::size_t>(page)][static_cast<std::size_t>(a & 0xFF)];
  }
  std::array<int16_t, 256> pageOf_;
  std::vector<std::array<int16_t, 256>> pages_;
};

// References grouped by an entry index, each group in reference order. The tables are kept
// from run to run.
class RefChains {
 public:
  RefChains(std::vector<int32_t>& head, std::vector<int32_t>& next, long entries, long refs, bool byTarget)
      : head_(head), next_(next) {
    head_.assign(static_cast<std::size_t>(entries + 1), 0);
    next_.assign(static_cast<std::size_t>(refs + 1), 0);
    for (long j = refs; j >= 1; --j) {
      const TDISREF& r = INTERNALREF[j];
      const long e = byTarget ? r.REFTO : r.REFFROM;
      if (e < 1 || e > entries) continue;
      next_[static_cast<std::size_t>(j)] = head_[static_cast<std::size_t>(e)];
      head_[static_cast<std::size_t>(e)] = static_cast<int32_t>(j);
    }
  }
  int32_t first(long entry) const {
    return entry >= 1 && entry < static_cast<long>(head_.size()) ? head_[static_cast<std::size_t>(entry)] : 0;
  }
  int32_t next(int32_t j) const { return next_[static_cast<std::size_t>(j)]; }

 private:
  std::vector<int32_t>& head_;
  std::vector<int32_t>& next_;
};

// Whether the text holds "RTI", "RTS", "JMP $EA31", "JMP $EA7B" or "JMP $EA81": one look at
// each "R" and "J" instead of five searches.
bool endsARoutine(QStringView ass) {
  const char16_t* c = ass.utf16();
  const qsizetype n = ass.size();
  for (qsizetype i = 0; i < n; ++i) {
    if (c[i] == 'R') {
      if (i + 2 < n && c[i + 1] == 'T' && (c[i + 2] == 'I' || c[i + 2] == 'S')) return true;
    } else if (c[i] == 'J' && i + 9 <= n) {
      const QStringView s = ass.mid(i, 9);
      if (s == u"JMP $EA31" || s == u"JMP $EA7B" || s == u"JMP $EA81") return true;
    }
  }
  return false;
}

}  // namespace

korv::TextLines BUILDLISTING(bool makeBlaBla, bool beautyLines, bool concatBadBytes) {
  const long idn = std::min<long>(IDN, INTERNALDISS.high);
  const long refs = std::max<long>(std::min<long>(IDNREF - 1, INTERNALREF.high), 0);
  if (idn <= 1) return {};
  // The text is sized from the entries before it is built (an upper bound a little above the
  // real size), so that it is built without growing; rounded to half megabytes, so that one
  // run after another mostly asks for the same block and the memory given back by the last
  // one serves the next.
  // The sizing pass also notes which entries end a routine, so that the build below need not
  // look through their texts again; the table is kept from run to run.
  static std::vector<uint8_t> endsRoutine;
  endsRoutine.assign(static_cast<std::size_t>(idn), 0);
  qsizetype wanted = 0;
  for (long i = 1; i < idn; ++i) {
    const TDISSENTRY& e = INTERNALDISS[i];
    wanted += 18 + std::max<qsizetype>(e.ASS.size(), 4 + e.ALTERASS.size());
    if (makeBlaBla && e.BYTEAMOUNT == korv::kThreeByteEntry) wanted += 28 + 48;  // the longest comments are shorter
    if (beautyLines && e.IDTYPE == korv::kInstructionEntry && endsARoutine(e.ASS)) {
      endsRoutine[static_cast<std::size_t>(i)] = 1;
      wanted += 33;
    }
  }
  for (long j = 1; j <= refs; ++j) wanted += INTERNALREF[j].REFLABEL.size() + 1 + 2 * 33;
  constexpr qsizetype STEP = qsizetype(1) << 18;  // characters: half a megabyte
  korv::TextLines lines;
  lines.reserve((wanted + STEP - 1) / STEP * STEP, static_cast<int>(idn + 3 * refs));
  static std::vector<int32_t> toHead, toNext, fromHead, fromNext;
  const RefChains toEntry(toHead, toNext, idn, refs, true);
  const RefChains fromEntry(fromHead, fromNext, idn, refs, false);
  const CommentIndex comments;
  static const QStringView TWO = u"  ";

  bool blockOpen = false;    // a label block is open for the current entry
  bool afterReturn = false;  // the last line is the separator written after a return

  auto labelBlock = [&](long entry) {
    for (int32_t j = toEntry.first(entry); j != 0; j = toEntry.next(j)) {
      if (!blockOpen && !afterReturn) {
        lines.addLine(LISTINGSEPARATOR);
        blockOpen = true;
      }
      if (afterReturn) blockOpen = true;
      lines.addLine(INTERNALREF[j].REFLABEL);
      INTERNALREF[j].SLISTTO = lines.count();
    }
  };

  long i = 1;
  while (i < idn) {
    const TDISSENTRY& e = INTERNALDISS[i];
    blockOpen = false;
    labelBlock(i);
    const bool joined = concatBadBytes && e.IDTYPE != korv::kInstructionEntry;
    if (joined) {
      for (long k = 1;; ++k) {
        if (i > idn - 10 || INTERNALDISS[i + k].IDTYPE == korv::kInstructionEntry || k == 8) break;
        labelBlock(i + k);
      }
    }
    if (blockOpen && i > 2) lines.addLine(LISTINGSEPARATOR);

    if (joined) {
      // Address, twelve blanks, ".byte " and up to eight "$hh" joined by commas.
      lines.beginLine();
      lines.append(e.MEMORYADDRESS);
      lines.append(u"            .byte ");
      long k = 1;
      for (;; ++k) {
        lines.append(u'$');
        for (QChar c : INTERNALDISS[i + k - 1].MONITOR)
          if (c != u' ') lines.append(c);
        if (i > idn - 10 || INTERNALDISS[i + k].IDTYPE == korv::kInstructionEntry || k == 8) break;
        lines.append(u',');
      }
      lines.endLine();
      afterReturn = false;
      i += k;
      continue;
    }

    lines.beginLine();
    lines.append(e.MEMORYADDRESS);
    lines.append(TWO);
    lines.append(e.MONITOR);
    lines.append(TWO);
    if (e.REFERENCETYPE == korv::kNoVerdict) {
      lines.append(e.ASS);
      if (makeBlaBla && e.BYTEAMOUNT == korv::kThreeByteEntry) {
        const QStringView comment = comments.description(QStringView(e.ASS).mid(4, 5));
        if (!comment.isNull()) {
          lines.append(QStringView(COMMENT_LEAD));
          lines.append(comment);
        }
      }
    } else {
      lines.append(QStringView(e.ASS).left(3));
      lines.append(u' ');
      lines.append(e.ALTERASS);
    }
    lines.endLine();
    afterReturn = false;
    for (int32_t j = fromEntry.first(i); j != 0; j = fromEntry.next(j))
      INTERNALREF[j].SLISTFROM = lines.count();
    // A data entry's text, ".byte $" and two hex digits, holds none of the texts.
    if (endsRoutine[static_cast<std::size_t>(i)]) {
      lines.addLine(LISTINGSEPARATOR);
      afterReturn = true;
    }
    ++i;
  }
  return lines;
}
