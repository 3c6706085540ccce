// The linear decoder, the two trial decoders of the shakers and the target verdicts.
#include <array>
#include <vector>

#include "disassembler/engine.h"
#include "disassembler/diss_exclude.h"
#include "disassembler/enginetext.h"
#include "platform/largepages.h"

using namespace korv::diss;

namespace {

constexpr long CLEARED_ENTRIES = 70000;

// Entries and references above these indexes are known to be cleared: only the disassembler
// writes its tables, and it raises the marks whenever it writes higher. The tables start
// cleared (static storage starts zeroed), so the first decode clears nothing: it would only
// make the system hand out megabytes of untouched pages during the user's first run.
long entriesWritten = 0;
long refsWritten = 0;

void clearEntry(TDISSENTRY& e) {
  e.ID = e.IDTYPE = e.ILLEGAL = e.OPCODE = e.BYTEAMOUNT = 0;
  e.REFERENCETO = e.REFERENCETYPE = e.REFERENCEFROM = 0;
  e.address = 0;
  e.MYLABEL.clear();
  e.MEMORYADDRESS.clear();
  e.MONITOR.clear();
  e.ASS.clear();
  e.ALTERASS.clear();
  e.COMMENT.clear();
}

void clearRef(TDISREF& r) {
  r.ID = r.REFID = r.REFIDTYPE = r.REFTO = r.REFFROM = r.SLISTFROM = r.SLISTTO = 0;
  r.REFLABEL.clear();
}


// Gives `text` the characters of a constant text; nothing to do when it holds them already.
inline void share(QString& text, const QString& shared) {
  if (text.constData() != shared.constData() || text.size() != shared.size()) text = shared;
}

// Opcode value -> first row of rows 1..lastRow that holds it, or -1. Rows whose size is not 1
// to 3 are left out: with a table that was never filled they would make the walk stand still.
std::array<int32_t, 256> opcodeRows(long lastRow) {
  std::array<int32_t, 256> rows;
  rows.fill(-1);
  for (long r = 1; r <= lastRow; ++r) {
    const TOPCODES& row = MYOPCODES[r];
    if (row.BYTES < 1 || row.BYTES > 3) continue;
    if (rows[row.OPCODE] < 0) rows[row.OPCODE] = static_cast<int32_t>(r);
  }
  return rows;
}

// The bytes column and the instruction text of an entry for an instruction of two or three
// bytes, opcode hh of `row`, at image cell k (address `address`).
void writeOperandTexts(TDISSENTRY& e, const TOPCODES& row, long k, int32_t address, int32_t hh) {
  const int32_t lo = MYC64BUFFER[k + 1];
  const bool branch = korv::isBranchOpcode(hh);
  // A branch shows its target, the address after it moved by the signed operand byte.
  const int32_t target = branch ? (address + 2 + static_cast<int8_t>(lo)) & 0xFFFF : 0;
  if (row.BYTES == 2) {
    // Two-byte texts repeat across the image: they are made once and shared.
    const QString ass = branch ? branchText(row.OPTEXT, hh, target) : operandText(row.OPTEXT, hh, lo);
    if (!ass.isNull()) {
      share(e.MONITOR, monitorText(hh, lo));
      share(e.ASS, ass);
      return;
    }
  }
  const int32_t hi = row.BYTES == 3 ? MYC64BUFFER[k + 2] : 0;
  const char16_t mon[8] = {hexDigitUpper(hh >> 4), hexDigitUpper(hh & 0xF), ' ',
                           hexDigitUpper(lo >> 4), hexDigitUpper(lo & 0xF), ' ',
                           row.BYTES == 3 ? hexDigitUpper(hi >> 4) : u' ',
                           row.BYTES == 3 ? hexDigitUpper(hi & 0xF) : u' '};
  setText(e.MONITOR, mon, 8);

  int digits[4];
  int count;
  if (row.BYTES == 3) {
    digits[0] = hi >> 4, digits[1] = hi & 0xF, digits[2] = lo >> 4, digits[3] = lo & 0xF;
    count = 4;
  } else if (branch) {
    for (int i = 0; i < 4; ++i) digits[i] = (target >> (12 - 4 * i)) & 0xF;
    count = 4;
  } else {
    digits[0] = lo >> 4, digits[1] = lo & 0xF;
    count = 2;
  }
  char16_t buf[32];
  const qsizetype n = writeOperand(buf, 32, row.OPTEXT, digits, count);
  setText(e.ASS, buf, n);
}

// Writes every field of entry `e` (cleared fields included) for the byte at image cell k.
// `kind` is kNotLoadedEntry, kExcludedEntry or -1 (decide by the opcode rows).
void makeEntry(TDISSENTRY& e, int32_t index, long k, int kind, const std::array<int32_t, 256>& rows,
               bool markIllegal) {
  const int32_t address = static_cast<int32_t>(k - 1);
  const int32_t hh = MYC64BUFFER[k];
  e.ID = index;
  e.address = address;
  e.OPCODE = 0;
  e.BYTEAMOUNT = 1;
  e.REFERENCETO = e.REFERENCETYPE = e.REFERENCEFROM = 0;
  e.MYLABEL.clear();
  e.ALTERASS.clear();
  e.COMMENT.clear();
  share(e.MEMORYADDRESS, addressText(address));
  if (kind == korv::kNotLoadedEntry) {
    e.IDTYPE = korv::kNotLoadedEntry;
    e.ILLEGAL = korv::kSetAsideData;
    share(e.MONITOR, monitorText(0));
    share(e.ASS, dataText(0));
    return;
  }
  const int32_t r = kind == korv::kExcludedEntry ? -1 : rows[static_cast<std::size_t>(hh)];
  if (r < 0) {
    e.IDTYPE = kind == korv::kExcludedEntry ? korv::kExcludedEntry : korv::kUnknownByteEntry;
    e.ILLEGAL = kind == korv::kExcludedEntry ? korv::kSetAsideData : korv::kUnknownData;
    share(e.MONITOR, monitorText(hh));
    share(e.ASS, dataText(hh));
    return;
  }
  const TOPCODES& row = MYOPCODES[r];
  e.IDTYPE = korv::kInstructionEntry;
  e.ILLEGAL = row.ILLEGAL;
  e.OPCODE = hh;
  e.BYTEAMOUNT = row.BYTES;
  if (row.BYTES == 1) {
    share(e.MONITOR, monitorText(hh));
    share(e.ASS, row.OPTEXT);
  } else {
    writeOperandTexts(e, row, k, address, hh);
  }
  if (markIllegal && row.ILLEGAL == korv::kUndocumentedOpcode) e.ASS += QStringLiteral(" ILLEGAL");
}

// Address -> excluded, from the exclude lines (start above end excludes nothing).
std::vector<int32_t>& excludedAddresses(const QStringList& lines) {
  std::vector<int32_t>& excluded = addressTable(3, 0);
  for (const QString& line : lines) {
    const korv::AddressRange range = korv::excludeLineRange(line);
    const int32_t from = std::max(range.start, korv::kFirstImageAddress);
    const int32_t to = std::min(range.end, korv::kLastImageAddress);
    for (int32_t a = from; a <= to; ++a) excluded[static_cast<std::size_t>(a)] = 1;
  }
  return excluded;
}

template <long N>
int32_t trialDecode(korv::FixedArray<TDISSENTRY, 1, N>& table, int32_t& counter, long lastRow,
                    bool markIllegal, int32_t START, int32_t DISSY1, int32_t DISSY2) {
  counter = 1;
  for (long i = 1; i <= 10; ++i) clearEntry(table[i]);
  const auto rows = opcodeRows(lastRow);
  long k = START;
  for (long i = START; i <= static_cast<long>(START) + 10 && k <= 65536; ++i) {
    TDISSENTRY& e = table[counter];
    int kind = -1;
    if (MYC64BUFFERTYPE[k] == 0)
      kind = korv::kNotLoadedEntry;
    else if (i == DISSY1 || i == DISSY2)
      kind = korv::kExcludedEntry;
    makeEntry(e, counter, k, kind, rows, markIllegal);
    ++counter;
    k += e.BYTEAMOUNT;
  }
  return 0;
}

}  // namespace

int32_t PASS1(const QStringList& ignoreList) {
  // The first decode is the first to touch the big tables.
  static const bool advised = [] {
    korv::adviseLargePages(INTERNALDISS.span(INTERNALDISS.low, static_cast<long>(INTERNALDISS.count)),
                           sizeof(TDISSENTRY) * INTERNALDISS.count);
    korv::adviseLargePages(INTERNALREF.span(INTERNALREF.low, static_cast<long>(INTERNALREF.count)),
                           sizeof(TDISREF) * INTERNALREF.count);
    return true;
  }();
  (void)advised;
  IDN = 1;
  IDNREF = 1;
  for (long i = 1; i <= std::min(refsWritten, CLEARED_ENTRIES); ++i) clearRef(INTERNALREF[i]);
  refsWritten = 0;
  const auto rows = opcodeRows(150);
  std::vector<int32_t>* excluded = nullptr;
  try {
    long k = 1;
    while (k <= 65536) {
      TDISSENTRY& e = INTERNALDISS[IDN];
      int kind = -1;
      if (MYC64BUFFERTYPE[k] == 0) {
        kind = korv::kNotLoadedEntry;
      } else {
        // The exclude lines are read at the first loaded byte; a damaged one ends the run there.
        if (!excluded) excluded = &excludedAddresses(ignoreList);
        if ((*excluded)[static_cast<std::size_t>(k - 1)]) kind = korv::kExcludedEntry;
      }
      makeEntry(e, IDN, k, kind, rows, false);
      ++IDN;
      k += e.BYTEAMOUNT;
    }
  } catch (...) {
    for (long i = IDN; i <= std::min(entriesWritten, CLEARED_ENTRIES); ++i) clearEntry(INTERNALDISS[i]);
    entriesWritten = IDN - 1;
    throw;
  }
  for (long i = IDN; i <= std::min(entriesWritten, CLEARED_ENTRIES); ++i) clearEntry(INTERNALDISS[i]);
  entriesWritten = IDN - 1;
  return 0;
}

int32_t PASS1_PREVIEW(int32_t START, int32_t DISSY1, int32_t DISSY2) {
  return trialDecode(INTERNALDISS_PRE, IDNPRE, 150, false, START, DISSY1, DISSY2);
}

int32_t PASS1_ILLEGAL(int32_t START, int32_t DISSY1, int32_t DISSY2) {
  return trialDecode(INTERNALDISS_ILLEGAL, IDNILLEGAL, 255, true, START, DISSY1, DISSY2);
}

int32_t PASS2(bool skipJsr2020, bool skipJmp4C4C) {
  IDNREF = 1;
  const long last = std::min<long>(IDN, INTERNALDISS.high);
  // Address -> the entry that begins there (0: none); addresses are unique in a decode.
  // The kind of each entry is kept beside it, so that looking up a target reads a small table.
  std::vector<int32_t>& entryAt = addressTable(0, 0);
  static std::vector<uint8_t> kindOf;
  kindOf.assign(static_cast<std::size_t>(last + 1), 0);
  for (long i = 1; i < last; ++i) {
    const TDISSENTRY& e = INTERNALDISS[i];
    kindOf[static_cast<std::size_t>(i)] = static_cast<uint8_t>(e.IDTYPE);
    const std::size_t a = static_cast<std::size_t>(e.address & 0xFFFF);
    if (entryAt[a] == 0) entryAt[a] = static_cast<int32_t>(i);
  }
  for (long i = 1; i <= last; ++i) {
    TDISSENTRY& src = INTERNALDISS[i];
    if (src.IDTYPE != korv::kInstructionEntry) continue;
    const char16_t* prefix;
    if (src.OPCODE == korv::kJmpAbsoluteOpcode)
      prefix = u"L_JMP_(";
    else if (src.OPCODE == korv::kJsrOpcode)
      prefix = u"L_JSR_(";
    else if (korv::isBranchOpcode(src.OPCODE))
      prefix = u"L_BRS_(";
    else
      continue;
    const QStringView t = QStringView(src.ASS).mid(4, 5);
    if (src.OPCODE == korv::kJmpAbsoluteOpcode && skipJmp4C4C && t.compare(u"$4C4C", Qt::CaseInsensitive) == 0) continue;
    if (src.OPCODE == korv::kJsrOpcode && skipJsr2020 && t.compare(u"$2020", Qt::CaseInsensitive) == 0) continue;

    const int32_t tv = addressValue(t, true);  // exact text match: upper-case digits only
    const int32_t j = tv >= 0 ? entryAt[static_cast<std::size_t>(tv)] : 0;
    int32_t verdict;
    int32_t marked;  // the entry that gets the label: target or containing entry
    if (j > 0) {
      const int32_t kind = kindOf[static_cast<std::size_t>(j)];
      if (kind == korv::kInstructionEntry)
        verdict = korv::kVerdictOk;
      else if (kind == korv::kUnknownByteEntry)
        verdict = korv::kVerdictJam;
      else
        continue;  // unloaded or excluded target: no verdict
      marked = j;
    } else {
      verdict = korv::kVerdictBad;
      // The instruction that covers the target begins one or two bytes before it.
      const int32_t tAny = addressValue(t, false);
      marked = 0;
      if (tAny >= 1) marked = entryAt[static_cast<std::size_t>(tAny - 1)];
      if (marked == 0 && tAny >= 2) marked = entryAt[static_cast<std::size_t>(tAny - 2)];
    }
    const char16_t* suffix = verdict == korv::kVerdictOk    ? u") OK"
                             : verdict == korv::kVerdictJam ? u") JAM"
                                                            : u") BAD";
    // One text, shared by the three fields that hold it.
    const QString label = joinTexts({QStringView(prefix), t, u")_(", src.MEMORYADDRESS, QStringView(suffix)});
    src.REFERENCETYPE = verdict;
    if (verdict != korv::kVerdictBad) src.REFERENCETO = j;
    src.ALTERASS = label;
    if (marked == 0) continue;  // no entry covers the target: nothing to mark
    TDISSENTRY& dst = INTERNALDISS[marked];
    dst.REFERENCEFROM = static_cast<int32_t>(i);
    dst.MYLABEL = label;
    TDISREF& ref = INTERNALREF[IDNREF];
    ref.ID = IDNREF;
    ref.REFID = verdict == korv::kVerdictBad ? marked : static_cast<int32_t>(i);
    ref.REFIDTYPE = verdict;
    ref.REFFROM = static_cast<int32_t>(i);
    ref.REFTO = marked;
    ref.REFLABEL = label;
    ++IDNREF;
  }
  refsWritten = std::max<long>(refsWritten, IDNREF - 1);
  return 0;
}

namespace korv::diss {

// What the decoder keeps from run to run goes back to how the program starts. The caller has
// just filled the tables with cleared entries and references, so, as at the start, nothing is
// known to be written and the next decode clears nothing.
void resetEngineKeptState() {
  entriesWritten = 0;
  refsWritten = 0;
}

}  // namespace korv::diss
