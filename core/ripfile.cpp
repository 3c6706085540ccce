// The little ripper's file builder and field checks.
#include "core/ripfile.h"

#include "core/base.h"
#include "platform/errors.h"
#include "platform/hexconv.h"

QByteArray BUILD_RIP_FILE(korv::AddressRange range, bool prg, int32_t saveAddress) {
  QByteArray out;
  const qsizetype n = static_cast<qsizetype>(range.count());
  // Only the 65536 C64 addresses are the image; the spare cells behind them are not.
  if (!range.liesInImage())
    korv::throwIndexError(range.start < korv::kFirstImageAddress ? range.start : range.end, korv::kFirstImageAddress,
                          korv::kLastImageAddress);
  // Reserving room for the two header bytes as well keeps the appends to a single allocation.
  out.reserve(n + (prg ? 2 : 0));
  if (prg) {
    // The PRG header is little-endian: save address $0801 is written as the byte $01, then the
    // byte $08.
    out.append(static_cast<char>(saveAddress & 0xFF));
    out.append(static_cast<char>((saveAddress >> 8) & 0xFF));
  }
  // Image address A is held at MYC64BUFFER index A + 1, which is why the span starts at
  // range.start + 1 rather than range.start.
  if (n > 0) out.append(reinterpret_cast<const char*>(MYC64BUFFER.span(range.start + 1, n)), n);
  return out;
}

QStringList RIP_LOG_LINES(korv::AddressRange range, bool prg, int32_t saveAddress, const QString& fileName) {
  using korv::intToHex;
  // The log prints the save address high byte first, so $0801 reads as $0801 although the file
  // stores it as 01 08.
  const QString mode = prg ? "Mode: Progam - Saveaddress: $" + intToHex((saveAddress >> 8) & 0xFF, 2) +
                                 intToHex(saveAddress & 0xFF, 2)
                           : QString("Mode: Binary");
  return {"Saving Data to File: ", "RAM-Range: " + range.text(), mode, fileName};
}

namespace korv {

QString checkRipFields(const QString& startText, const QString& endText, bool prg, const QString& saveText,
                       RipRequest& request) {
  // Both texts must parse as addresses; request.range is filled even when the order check below
  // then refuses it.
  const std::optional<AddressRange> range = AddressRange::fromFields(startText, endText);
  if (!range) return "Please enter a valid memory address.";
  request.range = *range;
  // A start equal to the end is refused as well as a reversed range.
  if (!(range->start < range->end)) return "Check save range.";
  request.prg = prg;
  request.saveAddress = 0;
  if (prg) {
    if (!isValidAddressField(saveText)) return "Please enter a valid save address.";
    // The field is four hex digits, high byte first: "C000" gives high $C0 and low $00, so the
    // save address is $C0 * 256 + $00 = 49152.
    const int32_t low = hexToInt(saveText.mid(2, 2));
    const int32_t high = hexToInt(saveText.left(2));
    request.saveAddress = high * 256 + low;
  }
  return {};
}

}  // namespace korv
