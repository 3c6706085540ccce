/*
 * Writes ranges as dollar-prefixed hex text and reads them from two address fields or from fixed
 * four-character columns of a line, through the shared hex converters.
 */
#include "platform/addressrange.h"

#include "platform/errors.h"
#include "platform/hexconv.h"

namespace korv {

namespace {

constexpr qsizetype kAddressDigits = 4;

int32_t addressAtColumn(const QString& line, qsizetype column) {
  const QString piece = line.mid(column, kAddressDigits);
  // A piece cut short by the line's end fails here, because hexToInt alone would take fewer
  // digits, such as "AB" from a line ending two characters past the column.
  if (piece.size() != kAddressDigits) throw ConvertError("\"$" + piece.toStdString() + "\" is an invalid integer");
  return hexToInt(piece);
}

}  // namespace

QString AddressRange::text(QStringView between) const {
  QString out = u'$' + intToHex(start, kAddressDigits);
  out.append(between);
  out += u'$' + intToHex(end, kAddressDigits);
  return out;
}

std::optional<AddressRange> AddressRange::fromFields(const QString& startField, const QString& endField) {
  if (!isValidAddressField(startField)) return std::nullopt;
  const int32_t start = hexToInt(startField);
  if (!isValidAddressField(endField)) return std::nullopt;
  return AddressRange{start, hexToInt(endField)};
}

AddressRange AddressRange::fromColumns(const QString& line, qsizetype startColumn, qsizetype endColumn) {
  // The start is read first, so when both columns are bad the start's piece is the one reported.
  const int32_t start = addressAtColumn(line, startColumn);
  return AddressRange{start, addressAtColumn(line, endColumn)};
}

}  // namespace korv
