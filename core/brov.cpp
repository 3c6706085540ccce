// The BROV script's interpreter and its script files.
#include "core/brov.h"

#include <array>

#include "core/base.h"
#include "core/ripfile.h"
#include "platform/addressrange.h"
#include "platform/errors.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/hexconv.h"
#include "platform/splitlines.h"

namespace {

// Keywords in command-number order (entry 0 is command 1).
const std::array<const char*, 12> kKeywords = {"SAVE BINARY",  "SAVE PROGRAM",      "REM***",       "INJECT",
                                               "MOVE RAM",     "TRANSFER COLORRAM", "TRANSFER VIC", "TRANSFER CIA1",
                                               "TRANSFER CIA2", "FILL",             "UPDATE GRIDS", "IFDO"};

constexpr int64_t kLastAddress = korv::kLastImageAddress;

// The value of `digits` hexadecimal digits at 1-based positions p + 1 to p + digits.
int32_t readValue(const QString& line, int32_t p, int digits) {
  // p is the 1-based position of the marker, so the digits sit at 0-based indices p to p + digits
  // - 1. Example: in "FILL $0400 $07E7 $20" the first "$" is at position 6, and indices 6 to 9
  // read "0400", giving 1024. A missing marker passes -1 and gets -1 back.
  if (p < 0) return -1;
  // Widened so that a large p cannot overflow. A value cut off by the end of the line is invalid
  // and is never partly read.
  if (static_cast<int64_t>(p) + digits > line.size()) return -1;
  int32_t v = 0;
  for (int k = 0; k < digits; ++k) {
    // The script takes upper-case digits only.
    const int d = korv::hexDigitValue(line.at(p + k), true);
    // Lower-case digits also end here, so "$0a00" is a bad value.
    if (d < 0) return -1;
    v = v * 16 + d;
  }
  return v;
}

// True when `count` addresses from `first` on all lie in $0000-$FFFF.
bool fitsImage(int64_t first, int64_t count) { return first >= 0 && first + count - 1 <= kLastAddress; }

// High is the snapshot array's top cell, so register offsets run from 0 to High - 1. For CIA1 (16
// cells), $00 to $0F are valid and an ENDE of $10 is refused.
template <long High>
int32_t transfer(const FixedArray<uint8_t, 1, High>& source, int32_t START, int32_t ENDE, int32_t TARGET) {
  const korv::AddressRange offsets{START, ENDE};
  if (offsets.isEmpty()) return 0;
  const int64_t n = offsets.count();
  // Offsets count from 0; cell offset + 1 holds the register.
  if (START < 0 || ENDE > High - 1 || !fitsImage(TARGET, n)) return -1;
  for (int64_t i = 0; i < n; ++i) memAt(TARGET + i) = source[START + i + 1];
  return 0;
}

bool inImage(int32_t a) { return a >= 0 && a <= kLastAddress; }

}  // namespace

void korv::resetScriptState() {
  LINE_COUNT = 0;
  PARA_START = PARA_ENDE = PARA_TARGET = PARA_AMOUNT = PARA_WHAT = PARA_SAVENAMEINT = 0;
  PARA_SAVENAME.clear();
}

QString SCRIPT_LINE(const QStringList& SCRIPT, int32_t SHELL_LINE_NUMBER) {
  if (SHELL_LINE_NUMBER < 0 || SHELL_LINE_NUMBER >= SCRIPT.size()) return {};
  QString line = SCRIPT.at(SHELL_LINE_NUMBER);
  qsizetype n = line.size();
  while (n > 0 && (line.at(n - 1) == ' ' || line.at(n - 1) == '\t')) --n;
  line.truncate(n);
  return line;
}

int32_t GET_CMD_ID(const QStringList& SCRIPT, int32_t SHELL_LINE_NUMBER) {
  const QString line = SCRIPT_LINE(SCRIPT, SHELL_LINE_NUMBER);
  int32_t id = BROV_NONE;
  // There is no break: every keyword is tried, so a line holding both "MOVE RAM" and "FILL" gives
  // FILL (10).
  for (std::size_t k = 0; k < kKeywords.size(); ++k)
    if (line.contains(QLatin1String(kKeywords[k]), Qt::CaseSensitive)) id = static_cast<int32_t>(k + 1);
  return id;
}

int32_t GET_PARAMETER(const QStringList& SCRIPT, int32_t MYPOS, int32_t SHELL_LINE_NUMBER, QChar MYCHAR) {
  const QString line = SCRIPT_LINE(SCRIPT, SHELL_LINE_NUMBER);
  const int32_t L = static_cast<int32_t>(line.size());
  if (MYPOS < 1) return -1;
  int32_t count = 0;
  // Positions are 1-based; the last one (L) is never looked at.
  const bool fromRight = MYCHAR == QChar('#');
  // The loop visits L - 1 positions: 1 to L - 1 from the left, or L - 1 down to 1 from the right.
  for (int32_t k = 0; k < L - 1; ++k) {
    const int32_t p = fromRight ? L - 1 - k : k + 1;
    if (line.at(p - 1) != MYCHAR) continue;
    // A marker that is second to last leaves only one character after it. So "#A" at the end of a
    // line counts as a missing file name.
    if (++count == MYPOS) return p == L - 1 ? -1 : p;
  }
  return -1;
}

int32_t GET_VALUE(const QStringList& SCRIPT, int32_t SHELL_LINE_NUMBER, int32_t MYPOS) {
  return readValue(SCRIPT_LINE(SCRIPT, SHELL_LINE_NUMBER), MYPOS, 4);
}

int32_t GET_VALUESMALL(const QStringList& SCRIPT, int32_t SHELL_LINE_NUMBER, int32_t MYPOS) {
  return readValue(SCRIPT_LINE(SCRIPT, SHELL_LINE_NUMBER), MYPOS, 2);
}

QString GET_VALUETEXT(const QStringList& SCRIPT, int32_t SHELL_LINE_NUMBER, int32_t MYPOS) {
  if (MYPOS < 0) return {};
  // mid starts at 0-based index MYPOS, which is the character just after the 1-based marker
  // position.
  return SCRIPT_LINE(SCRIPT, SHELL_LINE_NUMBER).mid(MYPOS);
}

int32_t DO_SAVE_BINARY(int32_t START, int32_t ENDE, const QString& SAVENAME) {
  const korv::AddressRange range{START, ENDE};
  // The range is checked before anything is written, so a refused save creates no file.
  if (!range.liesInImage()) return -1;
  korv::writeFileBytes(SAVENAME, BUILD_RIP_FILE(range, false, 0));
  return 0;
}

int32_t DO_SAVE_PROGRAM(int32_t START, int32_t ENDE, int32_t SAVETO, const QString& SAVENAME) {
  const korv::AddressRange range{START, ENDE};
  // SAVETO is only checked to be an address in the image. It is then handed to BUILD_RIP_FILE
  // together with the program flag.
  if (!range.liesInImage() || !inImage(SAVETO)) return -1;
  korv::writeFileBytes(SAVENAME, BUILD_RIP_FILE(range, true, SAVETO));
  return 0;
}

int32_t DO_INJECT(const QStringList& SCRIPT, int32_t START, int32_t AMOUNT, int32_t SHELL_LINE_NUMBER) {
  if (AMOUNT <= 0) return 0;
  if (!fitsImage(START, AMOUNT)) return -1;
  for (int32_t i = 0; i < AMOUNT; ++i) {
    // Markers 1 and 2 hold the start and the count, so data byte i comes from marker i + 3.
    // Example: "INJECT $C000 $03 $A9 $00 $60" writes A9 00 60 to $C000-$C002. Each data marker is
    // read as two digits only.
    const int32_t v = GET_VALUESMALL(SCRIPT, SHELL_LINE_NUMBER, GET_PARAMETER(SCRIPT, i + 3, SHELL_LINE_NUMBER, '$'));
    memAt(START + i) = static_cast<uint8_t>(v < 0 ? 0xFF : v);
  }
  return 0;
}

int32_t DO_MOVE_RAM(int32_t START, int32_t ENDE, int32_t TARGET) {
  const korv::AddressRange source{START, ENDE};
  if (source.isEmpty()) return 0;
  const int64_t n = source.count();
  if (!source.liesInImage() || !fitsImage(TARGET, n)) return -1;
  // Ascending, byte by byte: a target just above the source repeats the first byte.
  for (int64_t i = 0; i < n; ++i) memAt(TARGET + i) = memAt(START + i);
  return 0;
}

int32_t DO_TRANSFER_COLORRAM(int32_t START, int32_t ENDE, int32_t TARGET) {
  // The snapshot loader stores the 1024 color-RAM bytes in VICE_VICII, so offsets $000 to $3FF are
  // valid here.
  return transfer(VICE_VICII, START, ENDE, TARGET);
}
int32_t DO_TRANSFER_VIC(int32_t START, int32_t ENDE, int32_t TARGET) {
  // VICE_VICII_BASE holds 48 register bytes, so offsets $00 to $2F are valid.
  return transfer(VICE_VICII_BASE, START, ENDE, TARGET);
}
int32_t DO_TRANSFER_CIA1(int32_t START, int32_t ENDE, int32_t TARGET) { return transfer(VICE_CIA1, START, ENDE, TARGET); }
int32_t DO_TRANSFER_CIA2(int32_t START, int32_t ENDE, int32_t TARGET) { return transfer(VICE_CIA2, START, ENDE, TARGET); }

int32_t DO_FILL(int32_t START, int32_t ENDE, int32_t WHAT) {
  const korv::AddressRange range{START, ENDE};
  if (range.isEmpty()) return 0;
  // WHAT is checked here as well, because DO_FILL can be called without going through the script's
  // two-digit read.
  if (!range.liesInImage() || WHAT < 0 || WHAT > 0xFF) return -1;
  // Both ends are inclusive. Example: $0400-$07E7 fills cells $0401 to $07E8, which is 1000 bytes.
  MYC64BUFFER.fill(START + 1, static_cast<long>(ENDE) + 1, static_cast<uint8_t>(WHAT));
  return 0;
}

QString RUN_BROV_SCRIPT(const QStringList& SCRIPT, const std::function<void()>& UPDATE_GRIDS) {
  // The count is taken once, so the run covers the lines present when it starts.
  LINE_COUNT = static_cast<int32_t>(SCRIPT.size());
  for (int32_t i = 0; i < LINE_COUNT; ++i) {
    // Each lambda reads the value after the n-th "$" marker of the current line i. A missing
    // marker yields -1 through readValue.
    const auto value = [&](int32_t n) { return GET_VALUE(SCRIPT, i, GET_PARAMETER(SCRIPT, n, i, '$')); };
    const auto byteValue = [&](int32_t n) { return GET_VALUESMALL(SCRIPT, i, GET_PARAMETER(SCRIPT, n, i, '$')); };
    // Line numbers in messages count from 1.
    const QString badValue = "Bad Value Error In Script Line: " + QString::number(i + 1);
    const int32_t cmd = GET_CMD_ID(SCRIPT, i);
    int32_t result = 0;
    switch (cmd) {
      case BROV_SAVE_BINARY:
      case BROV_SAVE_PROGRAM: {
        // Values are stored before they are checked, so after a failed line the PARA_ fields hold
        // that line's values.
        PARA_START = value(1);
        PARA_ENDE = value(2);
        if (cmd == BROV_SAVE_PROGRAM) PARA_TARGET = value(3);
        PARA_SAVENAMEINT = GET_PARAMETER(SCRIPT, 1, i, '#');
        PARA_SAVENAME = GET_VALUETEXT(SCRIPT, i, PARA_SAVENAMEINT);
        // Bad values are reported first, so a line that has both a bad value and no name gets the
        // bad-value message.
        if (PARA_START == -1 || PARA_ENDE == -1 || (cmd == BROV_SAVE_PROGRAM && PARA_TARGET == -1)) return badValue;
        if (PARA_SAVENAMEINT == -1) return "Missing Parameter In Script Line: " + QString::number(i + 1);
        result = cmd == BROV_SAVE_BINARY ? DO_SAVE_BINARY(PARA_START, PARA_ENDE, PARA_SAVENAME)
                                         : DO_SAVE_PROGRAM(PARA_START, PARA_ENDE, PARA_TARGET, PARA_SAVENAME);
        break;
      }
      case BROV_INJECT:
        PARA_START = value(1);
        PARA_AMOUNT = byteValue(2);
        // The line runs only if the first data byte is valid. Later data bytes that are missing or
        // invalid become $FF inside DO_INJECT.
        PARA_WHAT = byteValue(3);
        if (PARA_START == -1 || PARA_AMOUNT == -1 || PARA_WHAT == -1) return badValue;
        result = DO_INJECT(SCRIPT, PARA_START, PARA_AMOUNT, i);
        break;
      case BROV_MOVE_RAM:
      case BROV_TRANSFER_COLORRAM:
      case BROV_TRANSFER_VIC:
      case BROV_TRANSFER_CIA1:
      case BROV_TRANSFER_CIA2:
        PARA_START = value(1);
        PARA_ENDE = value(2);
        PARA_TARGET = value(3);
        if (PARA_START == -1 || PARA_ENDE == -1 || PARA_TARGET == -1) return badValue;
        switch (cmd) {
          case BROV_MOVE_RAM: result = DO_MOVE_RAM(PARA_START, PARA_ENDE, PARA_TARGET); break;
          case BROV_TRANSFER_COLORRAM: result = DO_TRANSFER_COLORRAM(PARA_START, PARA_ENDE, PARA_TARGET); break;
          case BROV_TRANSFER_VIC: result = DO_TRANSFER_VIC(PARA_START, PARA_ENDE, PARA_TARGET); break;
          case BROV_TRANSFER_CIA1: result = DO_TRANSFER_CIA1(PARA_START, PARA_ENDE, PARA_TARGET); break;
          default: result = DO_TRANSFER_CIA2(PARA_START, PARA_ENDE, PARA_TARGET); break;
        }
        break;
      case BROV_FILL:
        PARA_START = value(1);
        PARA_ENDE = value(2);
        // The value is read as two digits, so "$2000" fills with $20.
        PARA_WHAT = byteValue(3);
        if (PARA_START == -1 || PARA_ENDE == -1 || PARA_WHAT == -1) return badValue;
        result = DO_FILL(PARA_START, PARA_ENDE, PARA_WHAT);
        break;
      case BROV_UPDATE_GRIDS:
        // An empty function is skipped, so the command then does nothing.
        if (UPDATE_GRIDS) UPDATE_GRIDS();
        break;
      default:  // no command, REM***, IFDO
        break;
    }
    // A range that would leave the image or its snapshot array is refused like a bad value.
    if (result == -1) return badValue;
  }
  return {};
}

QStringList SPLIT_SCRIPT_TEXT(const QByteArray& TEXT, bool& HAD_CRLF) {
  // fromLatin1 turns each byte into one character, so toLatin1 in JOIN_SCRIPT_LINES writes the
  // same bytes back for text read this way.
  return korv::splitLines(QString::fromLatin1(TEXT), HAD_CRLF);
}

QByteArray JOIN_SCRIPT_LINES(const QStringList& LINES, bool CRLF) {
  QByteArray out;
  for (const QString& line : LINES) {
    out += line.toLatin1();
    // The last line also gets its terminator, and an empty list gives an empty file.
    out += CRLF ? "\r\n" : "\n";
  }
  return out;
}

QStringList LOAD_SCRIPT_FILE(const QString& FILENAME, bool& HAD_CRLF) {
  return SPLIT_SCRIPT_TEXT(korv::readFileBytes(FILENAME).bytes, HAD_CRLF);
}

void SAVE_SCRIPT_FILE(const QString& FILENAME, const QStringList& LINES, bool CRLF) {
  korv::writeFileBytes(FILENAME, JOIN_SCRIPT_LINES(LINES, CRLF));
}
