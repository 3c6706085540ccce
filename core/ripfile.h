#pragma once
// The little ripper's work, without its widgets. The script's SAVE commands write the same two
// formats.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/addressrange.h"

// The file in memory: in PRG mode the save address's low and high byte first, then the image
// bytes of the range (none when it is empty). Raises IndexError for a range outside
// $0000-$FFFF.
QByteArray BUILD_RIP_FILE(korv::AddressRange range, bool prg, int32_t saveAddress);
// The four log lines of a save.
QStringList RIP_LOG_LINES(korv::AddressRange range, bool prg, int32_t saveAddress, const QString& fileName);

namespace korv {

// What the ripper's fields ask for, once checked.
struct RipRequest {
  AddressRange range;
  bool prg = false;
  int32_t saveAddress = 0;
};

// Checks the ripper's field texts in the order the window checks them and fills `request`.
// Returns the refusal text to show, or an empty text when the fields are good. The save
// address field is read only in PRG mode.
QString checkRipFields(const QString& startText, const QString& endText, bool prg, const QString& saveText,
                       RipRequest& request);

}  // namespace korv
