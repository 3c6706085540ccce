/*
 * Builds, reads, orders and stores the exclude list's lines as plain strings. The range sits at
 * fixed character positions, so excludeLine's layout and excludeLineRange's indexes must stay in
 * step.
 */
#include "disassembler/diss_exclude.h"

#include <QCollator>
#include <algorithm>

#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "platform/splitlines.h"

namespace korv {

QStringList defaultExcludeLines() {
  return {"$0000 - $00FF   Zeropage",     "$0100 - $03FF   extended Zeropage", "$0400 - $07FF   Screen",
          "$A000 - $BFFF   Basic-ROM",    "$D000 - $DFFF   CIA, VIC, SID",     "$E000 - $FFFF   Kernal-ROM"};
}

QString excludeLine(const QString& start, const QString& end, const QString& comment) {
  return "$" + start + " - $" + end + "   " + comment;
}

QString excludeLine(AddressRange range, const QString& comment) { return range.text(u" - ") + "   " + comment; }

// Indexes count from 0: in "$0400 - $07FF   Screen" index 1 starts "0400" and index 9 starts
// "07FF".
AddressRange excludeLineRange(const QString& line) {
  constexpr qsizetype kStartColumn = 1;
  constexpr qsizetype kEndColumn = 9;
  return AddressRange::fromColumns(line, kStartColumn, kEndColumn);
}

void sortExcludeLines(QStringList& lines) {
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  // std::sort is not stable, so lines that are equal when case is ignored may end in either order.
  std::sort(lines.begin(), lines.end(),
            [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

QStringList splitExcludeText(const QByteArray& bytes) {
  // Whether the text used CR LF is dropped; joinExcludeText always writes CR LF.
  bool hadCrLf = false;
  return splitLines(QString::fromUtf8(bytes), hadCrLf);
}

QByteArray joinExcludeText(const QStringList& lines) {
  QByteArray out;
  for (const QString& line : lines) {
    out += line.toUtf8();
    out += "\r\n";
  }
  return out;
}

QStringList readExcludeFile(const QString& fileName) {
  return splitExcludeText(readFileBytes(fileName).bytes);
}

void writeExcludeFile(const QString& fileName, const QStringList& lines) {
  writeFileBytes(fileName, joinExcludeText(lines));
}

}  // namespace korv
