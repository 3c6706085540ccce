// The listing text: label blocks above every target, entry lines, joined data lines, comments
// from the comment table and separators after returns.
#include <vector>

#include "disassembler/engine.h"
#include "disassembler/enginetext.h"

using namespace korv::diss;

namespace {

// Which comment rows belong to an operand address text. The table has one row per address,
// so a direct index answers; should the rows ever hold a duplicate or an odd address text,
// every line compares against all rows in order instead, which gives the same answer.
class CommentIndex {
 public:
  CommentIndex() : first_(65536, -1) {
    for (long r = DISCOMMENT.low; r <= DISCOMMENT.high; ++r) {
      const QString& rom = DISCOMMENT[r].DISROM;
      if (rom.isEmpty()) continue;
      const int32_t a = addressValue(rom, false);
      if (a < 0 || first_[static_cast<std::size_t>(a)] >= 0) {
        direct_ = false;
        continue;
      }
      first_[static_cast<std::size_t>(a)] = static_cast<int32_t>(r);
    }
  }

  void append(QString& line, const QString& key) const {
    if (direct_) {
      const int32_t a = addressValue(key, false);
      if (a < 0) return;
      const int32_t r = first_[static_cast<std::size_t>(a)];
      if (r >= 0) appendRow(line, r);
      return;
    }
    for (long r = DISCOMMENT.low; r <= DISCOMMENT.high; ++r)
      if (DISCOMMENT[r].DISROM.compare(key, Qt::CaseInsensitive) == 0) appendRow(line, r);
  }

 private:
  static void appendRow(QString& line, long r) {
    line += QLatin1String("                         // ");
    line += DISCOMMENT[r].DISBLABLA;
  }
  std::vector<int32_t> first_;
  bool direct_ = true;
};

// References grouped by an entry index, each group in reference order.
class RefChains {
 public:
  RefChains(long entries, long refs, bool byTarget) : head_(static_cast<std::size_t>(entries + 1), 0),
                                                      next_(static_cast<std::size_t>(refs + 1), 0) {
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
  std::vector<int32_t> head_, next_;
};

bool endsARoutine(const QString& ass) {
  return ass.contains(QLatin1String("RTI")) || ass.contains(QLatin1String("RTS")) ||
         ass.contains(QLatin1String("JMP $EA31")) || ass.contains(QLatin1String("JMP $EA7B")) ||
         ass.contains(QLatin1String("JMP $EA81"));
}

void appendWithoutBlanks(QString& line, const QString& s) {
  for (QChar c : s)
    if (c != u' ') line += c;
}

}  // namespace

QStringList BUILDLISTING(bool makeBlaBla, bool beautyLines, bool concatBadBytes) {
  QStringList lines;
  const long idn = std::min<long>(IDN, INTERNALDISS.high);
  const long refs = std::min<long>(IDNREF - 1, INTERNALREF.high);
  if (idn <= 1) return lines;
  lines.reserve(idn + 2 * std::max<long>(refs, 0) + 1024);
  const RefChains toEntry(idn, std::max<long>(refs, 0), true);
  const RefChains fromEntry(idn, std::max<long>(refs, 0), false);
  const CommentIndex comments;

  bool blockOpen = false;    // a label block is open for the current entry
  bool afterReturn = false;  // the last line is the separator written after a return

  auto labelBlock = [&](long entry) {
    for (int32_t j = toEntry.first(entry); j != 0; j = toEntry.next(j)) {
      if (!blockOpen && !afterReturn) {
        lines.append(LISTINGSEPARATOR);
        blockOpen = true;
      }
      if (afterReturn) blockOpen = true;
      lines.append(INTERNALREF[j].REFLABEL);
      INTERNALREF[j].SLISTTO = static_cast<int32_t>(lines.size());
    }
  };

  long i = 1;
  while (i < idn) {
    const TDISSENTRY& e = INTERNALDISS[i];
    blockOpen = false;
    labelBlock(i);
    const bool joined = concatBadBytes && e.IDTYPE != 3;
    if (joined) {
      for (long k = 1;; ++k) {
        if (i > idn - 10 || INTERNALDISS[i + k].IDTYPE == 3 || k == 8) break;
        labelBlock(i + k);
      }
    }
    if (blockOpen && i > 2) lines.append(LISTINGSEPARATOR);

    if (joined) {
      QString line;
      line.reserve(5 + 12 + 6 + 8 * 4);
      line += e.MEMORYADDRESS;
      line += QLatin1String("            .byte ");
      long k = 1;
      for (;; ++k) {
        line += u'$';
        appendWithoutBlanks(line, INTERNALDISS[i + k - 1].MONITOR);
        if (i > idn - 10 || INTERNALDISS[i + k].IDTYPE == 3 || k == 8) break;
        line += u',';
      }
      lines.append(line);
      afterReturn = false;
      i += k;
      continue;
    }

    QString line;
    line.reserve(64);
    line += e.MEMORYADDRESS;
    line += QLatin1String("  ");
    line += e.MONITOR;
    line += QLatin1String("  ");
    if (e.REFERENCETYPE == 0) {
      line += e.ASS;
      if (makeBlaBla && e.BYTEAMOUNT == 3) comments.append(line, e.ASS.mid(4, 5));
    } else {
      line += QStringView(e.ASS).left(3);
      line += u' ';
      line += e.ALTERASS;
    }
    lines.append(line);
    afterReturn = false;
    for (int32_t j = fromEntry.first(i); j != 0; j = fromEntry.next(j))
      INTERNALREF[j].SLISTFROM = static_cast<int32_t>(lines.size());
    if (beautyLines && endsARoutine(e.ASS)) {
      lines.append(LISTINGSEPARATOR);
      afterReturn = true;
    }
    ++i;
  }
  return lines;
}
