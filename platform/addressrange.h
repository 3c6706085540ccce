#pragma once
// A run of C64 addresses, both ends included, and the ways the program reads one: from two
// address fields and from fixed columns of a text line. The exclude list, the ripper, the
// script's commands, the sine sound and the Quicksearch all speak of ranges this way.
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace korv {

inline constexpr int32_t kFirstImageAddress = 0x0000;
inline constexpr int32_t kLastImageAddress = 0xFFFF;

struct AddressRange {
  int32_t start = 0;
  int32_t end = 0;

  // A range whose end lies below its start holds no address: the script's commands and the
  // ripper's file builder do nothing for one.
  bool isEmpty() const { return end < start; }
  // The number of addresses in the range, 0 when it is empty. 64-bit: the ends are whatever
  // a caller read, not yet checked against the image.
  int64_t count() const { return isEmpty() ? 0 : static_cast<int64_t>(end) - start + 1; }
  bool contains(int32_t address) const { return address >= start && address <= end; }
  // True when every address of the range is one of the image's $0000-$FFFF; an empty range
  // touches none and so lies in the image wherever its ends are.
  bool liesInImage() const {
    return isEmpty() || (start >= kFirstImageAddress && end <= kLastImageAddress);
  }

  // "$SSSS" + between + "$EEEE", upper-case, four digits at least (a value above $FFFF keeps
  // all of its digits).
  QString text(QStringView between = u"-") const;

  // The range two address fields hold. Each field must pass isValidAddressField (four
  // characters, none blank, none above "F"); otherwise there is none. The start field is
  // checked and read before the end field is looked at: one that passes the check but holds a
  // character that is no hex digit raises ConvertError as hexToInt does (the fields' mask
  // admits only letters and digits, so from a window it never does).
  static std::optional<AddressRange> fromFields(const QString& startField, const QString& endField);

  // The range written at two fixed columns of a line (0-based, four hex digits each, either
  // case). A piece that is cut short by the line's end or holds no hex number raises
  // ConvertError '"$piece" is an invalid integer'.
  static AddressRange fromColumns(const QString& line, qsizetype startColumn, qsizetype endColumn);

  friend bool operator==(const AddressRange&, const AddressRange&) = default;
};

}  // namespace korv
