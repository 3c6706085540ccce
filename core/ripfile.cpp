// The little ripper's file builder and field checks.
#include "core/ripfile.h"

#include "core/base.h"
#include "platform/errors.h"
#include "platform/hexconv.h"

QByteArray BUILD_RIP_FILE(int32_t start, int32_t end, bool prg, int32_t saveAddress) {
  QByteArray out;
  const qsizetype n = end >= start ? static_cast<qsizetype>(end) - start + 1 : 0;
  if (n > 0) {
    // Only the 65536 C64 addresses are the image; the spare cells behind them are not.
    if (start < 0) korv::throwIndexError(start, 0, 0xFFFF);
    if (end > 0xFFFF) korv::throwIndexError(end, 0, 0xFFFF);
  }
  out.reserve(n + (prg ? 2 : 0));
  if (prg) {
    out.append(static_cast<char>(saveAddress & 0xFF));
    out.append(static_cast<char>((saveAddress >> 8) & 0xFF));
  }
  if (n > 0) out.append(reinterpret_cast<const char*>(MYC64BUFFER.span(start + 1, n)), n);
  return out;
}

QStringList RIP_LOG_LINES(int32_t start, int32_t end, bool prg, int32_t saveAddress, const QString& fileName) {
  using korv::intToHex;
  const QString mode = prg ? "Mode: Progam - Saveaddress: $" + intToHex((saveAddress >> 8) & 0xFF, 2) +
                                 intToHex(saveAddress & 0xFF, 2)
                           : QString("Mode: Binary");
  return {"Saving Data to File: ", "RAM-Range: $" + intToHex(start, 4) + "-$" + intToHex(end, 4), mode, fileName};
}

namespace korv {

QString checkRipFields(const QString& startText, const QString& endText, bool prg, const QString& saveText,
                       RipRequest& request) {
  if (!isValidAddressField(startText)) return "Please enter a valid memory address.";
  request.start = hexToInt(startText);
  if (!isValidAddressField(endText)) return "Please enter a valid memory address.";
  request.end = hexToInt(endText);
  if (!(request.start < request.end)) return "Check save range.";
  request.prg = prg;
  request.saveAddress = 0;
  if (prg) {
    if (!isValidAddressField(saveText)) return "Please enter a valid save address.";
    const int32_t low = hexToInt(saveText.mid(2, 2));
    const int32_t high = hexToInt(saveText.left(2));
    request.saveAddress = high * 256 + low;
  }
  return {};
}

}  // namespace korv
