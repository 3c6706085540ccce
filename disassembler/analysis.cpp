// The result lists of a run (verdicts, chip and memory users, self references, snippets) and
// the interpreter and byte-sequence scans.
#include <array>
#include <cstring>
#include <vector>

#include "disassembler/engine.h"
#include "disassembler/enginetext.h"
#include "platform/hexconv.h"

using namespace korv::diss;

QStringList* RESULTLIST(int index) {
  static QStringList* const lists[28] = {
      &JMP_JAMLIST, &JMP_PROLIST, &JSR_JAMLIST, &JSR_PROLIST, &BRS_JAMLIST, &BRS_PROLIST, nullptr,
      &INTERPRETERLIST1, &INTERPRETERLIST2, &INTERPRETERLIST3, nullptr,
      &SEQUENCELIST1, &SEQUENCELIST2, &SEQUENCELIST3, nullptr,
      &SOP_LIST, nullptr,
      &CIA1_LIST, &CIA2_LIST, &VIC2_GFX, &VIC2_IRQ, &VIC2_SPRITES, &SID_LIST, &SCREEN_LIST,
      &COLORRAM_LIST, &CLEARSCREEN_LIST, &SELFJUMP_LIST, &QUICKSEARCH};
  if (index < 0 || index > 27) return nullptr;
  return lists[index];
}

namespace {

// A snippet may begin after an RTS as after a JMP.
constexpr int32_t kRtsOpcode = 0x60;

// The register tests, in the order they are made: the list and the texts that select it.
struct RegisterTest {
  QStringList* list;
  std::vector<const char*> texts;
};

const std::vector<RegisterTest>& registerTests() {
  static const std::vector<RegisterTest> tests = {
      {&SID_LIST, {"$D4"}},
      {&CIA1_LIST, {"$DC"}},
      {&CIA2_LIST, {"$DD"}},
      {&VIC2_GFX, {"$D011", "$D016", "$D018", "$D020", "$D021", "$D022", "$D023", "$DD00"}},
      {&VIC2_IRQ, {"$D011", "$D012", "$D019", "$D01A", "$0314", "$0315", "$0316", "$0317", "$0318",
                   "$0319", "$FFFE", "$FFFF", "$DC0D", "$DD0D", "$EA31", "$EA7B", "$EA81"}},
      {&VIC2_SPRITES, {"$D00", "$D010", "$D013", "$D014", "$D015", "$D017", "$D01B", "$D01C", "$D01D",
                       "$D01E", "$D01F", "$D025", "$D026", "$D027", "$D028", "$D029", "$D02A", "$D02B",
                       "$D02C", "$D02D", "$D02E", "$07F8", "$07F9", "$07FA", "$07FB", "$07FC", "$07FD",
                       "$07FE", "$07FF"}},
      {&SCREEN_LIST, {"$04", "$05", "$06", "$070", "$071", "$072", "$073", "$074", "$075", "$076", "$077",
                      "$078", "$079", "$07A", "$07B", "$07C", "$07D", "$07E"}},
      {&COLORRAM_LIST, {"$D8", "$D9", "$DA", "$DB"}},
  };
  return tests;
}

// Every register text begins with "$". In a text with a single "$" followed by four digits
// such a text can only occur as a prefix of those five characters, so which tests hold
// depends on the four digits alone: this table gives, per operand value, one bit per test.
const std::vector<uint8_t>& registerMasks() {
  static const std::vector<uint8_t> masks = [] {
    std::vector<uint8_t> m(65536, 0);
    const auto& tests = registerTests();
    for (std::size_t t = 0; t < tests.size(); ++t) {
      for (const char* text : tests[t].texts) {
        const QString s = QString::fromLatin1(text);
        const int n = static_cast<int>(s.size()) - 1;  // digits after "$"
        int32_t prefix = 0;
        for (int i = 1; i <= n; ++i) prefix = prefix * 16 + korv::hexDigitValue(s[i]);
        const int32_t span = 1 << (4 * (4 - n));
        for (int32_t v = prefix * span; v < (prefix + 1) * span; ++v)
          m[static_cast<std::size_t>(v)] |= static_cast<uint8_t>(1u << t);
      }
    }
    return m;
  }();
  return masks;
}

// The one "$" of an instruction text followed by four upper-case hex digits: its position and
// the digits' value; -1 when the text has another shape.
qsizetype singleOperand(QStringView ass, int32_t& value) {
  qsizetype p = -1;
  const char16_t* c = ass.utf16();
  for (qsizetype i = 0; i < ass.size(); ++i)
    if (c[i] == '$') {
      if (p >= 0) return -1;
      p = i;
    }
  if (p < 0) return -1;
  value = fourDigits(ass, p + 1, true);
  return value < 0 ? -1 : p;
}

QString findingLine(const TDISSENTRY& e) { return joinTexts({e.MEMORYADDRESS, u"_", e.ASS}); }

// Upper case for the letters a to z only, as the scan's patterns are read.
QString upperAscii(const QString& s) {
  QString r = s;
  for (QChar& c : r)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 'a' + 'A');
  return r;
}

bool allHex(const QString& s) {
  for (QChar c : s)
    if (korv::hexDigitValue(c) < 0 || (c >= u'a' && c <= u'f')) return false;
  return true;
}

}  // namespace

int32_t PASS4(bool snatchSnippets, bool startChecked, const QString& startField) {
  for (QStringList* l : {&JMP_JAMLIST, &JMP_PROLIST, &JSR_JAMLIST, &JSR_PROLIST, &BRS_JAMLIST, &BRS_PROLIST,
                         &CIA1_LIST, &CIA2_LIST, &SID_LIST, &VIC2_SPRITES, &VIC2_GFX, &VIC2_IRQ, &SCREEN_LIST,
                         &COLORRAM_LIST, &CLEARSCREEN_LIST, &SELFJUMP_LIST, &SOP_LIST})
    l->clear();

  if (startChecked && startField.size() >= 4 && allHex(startField.left(4)))
    SOP_LIST.append(u'$' + startField.left(4) + QLatin1String("_Programstart"));

  // One walk over the entries fills every list; each list still gets its lines in entry order.
  const auto& tests = registerTests();
  const auto& masks = registerMasks();
  static const QString clearScreen[2] = {QStringLiteral("JSR $E544"), QStringLiteral("JSR $FF81")};
  const long last = std::min<long>(IDN, INTERNALDISS.high);
  long runEnd = 0;
  for (long i = 1; i <= last; ++i) {
    const TDISSENTRY& e = INTERNALDISS[i];
    QString line;  // the entry's finding line, made once and shared by the lists it lands in
    auto add = [&](QStringList& list) {
      if (line.isNull()) line = findingLine(e);
      list.append(line);
    };
    if (e.REFERENCETYPE == korv::kVerdictJam || e.REFERENCETYPE == korv::kVerdictBad) {
      const bool jam = e.REFERENCETYPE == korv::kVerdictJam;
      if (e.OPCODE == korv::kJmpAbsoluteOpcode)
        add(jam ? JMP_JAMLIST : JMP_PROLIST);
      else if (e.OPCODE == korv::kJsrOpcode)
        add(jam ? JSR_JAMLIST : JSR_PROLIST);
      else if (korv::isBranchOpcode(e.OPCODE))
        add(jam ? BRS_JAMLIST : BRS_PROLIST);
    }
    if (e.IDTYPE == korv::kInstructionEntry && e.BYTEAMOUNT == korv::kThreeByteEntry) {
      // Every three-byte template holds one "$" and the four F digits, so the instruction
      // text has exactly one "$" followed by four digits, and a register text (all begin
      // with "$") can only occur as a prefix of those five characters: which tests hold
      // depends on the digits alone.
      int32_t operand = 0;
      const qsizetype p = singleOperand(e.ASS, operand);
      if (p >= 0) {
        for (std::size_t t = 0; t < tests.size(); ++t)
          if ((masks[static_cast<std::size_t>(operand)] >> t) & 1) add(*tests[t].list);
        // The call's text can only stand four characters before the "$".
        bool clear = false;
        if ((operand == 0xE544 || operand == 0xFF81) && p >= 4)
          for (const QString& call : clearScreen) clear |= QStringView(e.ASS).mid(p - 4, 9) == call;
        if (clear) add(CLEARSCREEN_LIST);
      }
      // Characters 6 to 9 against the address digits; for the usual shape ("LDA $hhhh...")
      // that is a comparison of the operand with the entry's address.
      const bool self = p == 4 ? operand == e.address
                               : e.ASS.size() >= 9 && e.MEMORYADDRESS.size() >= 5 &&
                                     QStringView(e.ASS).mid(5, 4) == QStringView(e.MEMORYADDRESS).mid(1, 4);
      if (self) add(SELFJUMP_LIST);
    }
    if (snatchSnippets && i > 3 && i < last - 80 && e.IDTYPE == korv::kInstructionEntry && e.REFERENCEFROM == 0) {
      const TDISSENTRY& before = INTERNALDISS[i - 1];
      if (before.IDTYPE != korv::kInstructionEntry || before.OPCODE == korv::kJmpAbsoluteOpcode ||
          before.OPCODE == kRtsOpcode) {
        // Entries i to runEnd-1 are known to be instructions; runEnd only moves forward, so
        // each entry is looked at about once however many starts share a run.
        if (runEnd < i) runEnd = i;
        while (runEnd < i + 10 && INTERNALDISS[runEnd].IDTYPE == korv::kInstructionEntry) ++runEnd;
        if (runEnd >= i + 10) add(SOP_LIST);
      }
    }
  }
  return 0;
}

QString PASS5(const TSCANFIELDS& fields) {
  const QString* ranges[12] = {&fields.INTERSTART[0], &fields.INTEREND[0], &fields.INTERSTART[1],
                               &fields.INTEREND[1],   &fields.INTERSTART[2], &fields.INTEREND[2],
                               &fields.SEQSTART[0],   &fields.SEQEND[0],   &fields.SEQSTART[1],
                               &fields.SEQEND[1],     &fields.SEQSTART[2], &fields.SEQEND[2]};
  // An address field holds four hex digits; anything else, also a character the conversion
  // could not read, is refused with the message instead of ending the run.
  for (const QString* r : ranges) {
    const QString padded = *r + QLatin1String("    ");
    bool ok = allHex(*r);
    for (int i = 0; i < 4; ++i)
      if (padded[i] > u'F' || padded[i] == u' ') ok = false;
    if (!ok) {
      return QStringLiteral("Please enter a valid memory address.");
    }
  }
  int32_t bound[12];
  for (int i = 0; i < 12; ++i) bound[i] = korv::hexToInt(*ranges[i]);
  for (int n = 0; n < 3; ++n)
    if (bound[2 * n] > bound[2 * n + 1]) {
      return QStringLiteral("Check interpreter search ranges.");
    }
  for (int n = 0; n < 3; ++n)
    if (bound[6 + 2 * n] > bound[6 + 2 * n + 1]) {
      return QStringLiteral("Check sequence search ranges.");
    }
  // A sequence holds at most ten bytes: a longer text is refused like any other bad one.
  for (const QString& s : fields.SEQUENCE)
    if (s.size() % 2 != 0 || s.size() > 20) {
      return QStringLiteral("Check your sequence.");
    }
  for (const QString& s : fields.SEQUENCE)
    if (!allHex(s)) {
      return QStringLiteral("Check your sequence.");
    }
  std::array<std::array<uint8_t, 10>, 3> seq{};
  std::array<int, 3> seqLen{};
  for (int n = 0; n < 3; ++n) {
    const QString& s = fields.SEQUENCE[n];
    seqLen[n] = static_cast<int>(s.size() / 2);
    for (int b = 0; b < seqLen[n]; ++b)
      seq[n][b] = static_cast<uint8_t>(korv::hexDigitValue(s[2 * b]) * 16 + korv::hexDigitValue(s[2 * b + 1]));
  }

  QStringList* inter[3] = {&INTERPRETERLIST1, &INTERPRETERLIST2, &INTERPRETERLIST3};
  for (QStringList* l : inter) l->clear();
  QString pattern[3];
  for (int n = 0; n < 3; ++n) pattern[n] = upperAscii(fields.PATTERN[n]);
  QStringList* seqLists[3] = {&SEQUENCELIST1, &SEQUENCELIST2, &SEQUENCELIST3};
  const bool sequences = seqLen[0] + seqLen[1] + seqLen[2] > 0;
  // Address -> the entry that holds its byte: the last entry that begins at or below it.
  std::vector<int32_t>& cover = addressTable(1, 0);
  const long last = std::min<long>(IDN - 1, INTERNALDISS.high);
  for (long i = 1; i <= last; ++i) {
    const TDISSENTRY& e = INTERNALDISS[i];
    const int32_t a = e.address & 0xFFFF;
    if (sequences && cover[static_cast<std::size_t>(a)] == 0) cover[static_cast<std::size_t>(a)] = static_cast<int32_t>(i);
    if (e.IDTYPE != korv::kInstructionEntry) continue;
    for (int n = 0; n < 3; ++n) {
      // An empty pattern would occur in every text; it finds nothing instead.
      if (pattern[n].isEmpty() || a < bound[2 * n] || a > bound[2 * n + 1]) continue;
      if (containsText(e.ASS, pattern[n])) inter[n]->append(findingLine(e));
    }
  }

  for (QStringList* l : seqLists) l->clear();
  if (!sequences) return {};
  for (std::size_t a = 1; a < cover.size(); ++a)
    if (cover[a] == 0) cover[a] = cover[a - 1];
  const uint8_t* mem = MYC64BUFFER.span(1, 65536 + 10);
  const uint8_t* marks = MYC64BUFFERTYPE.span(1, 65536);
  // Each sequence fills its own list in address order, so the three can be searched one after
  // the other; candidates are found by their first byte.
  for (int n = 0; n < 3; ++n) {
    if (seqLen[n] == 0) continue;
    const int32_t first = std::max(bound[6 + 2 * n], 0);
    const int32_t end = std::min(bound[6 + 2 * n + 1], 0xFFFF);
    for (int32_t a = first; a <= end; ++a) {
      const void* hit = std::memchr(mem + a, seq[n][0], static_cast<std::size_t>(end - a + 1));
      if (!hit) break;
      a = static_cast<int32_t>(static_cast<const uint8_t*>(hit) - mem);
      if (marks[a] == 0) continue;
      bool match = true;
      for (int b = 1; b < seqLen[n] && match; ++b) match = mem[a + b] == seq[n][b];
      if (!match) continue;
      const int32_t holder = cover[static_cast<std::size_t>(a)];
      if (holder == 0) continue;  // no decode has run: no entry to name
      seqLists[n]->append(joinTexts({INTERNALDISS[holder].MEMORYADDRESS, u"_", addressText(a)}));
    }
  }
  return {};
}
