#pragma once
// The exclude list's text routines: the default lines, the sort after an add, and the .exl
// file (one line per range, CR LF after every line). They work on plain string lists so that
// the window and the tests share them.
#include <QString>
#include <QStringList>

#include "platform/addressrange.h"

namespace korv {

// The six lines a new or reset exclude list holds, in their order.
QStringList defaultExcludeLines();

// The line "Add to List" builds from the two address fields' texts and the comment:
// "$SSSS - $EEEE   comment".
QString excludeLine(const QString& start, const QString& end, const QString& comment);
// The same line for a range already read.
QString excludeLine(AddressRange range, const QString& comment);

// The range a line stands for, read from its columns 2 to 5 and 10 to 13 (counted from 1),
// whatever stands around them. A piece that is cut short or holds no hex number raises
// ConvertError; a range whose start lies above its end excludes nothing.
AddressRange excludeLineRange(const QString& line);

// Puts the lines in ascending order, whole lines compared as text ignoring case with the
// locale-aware comparison.
void sortExcludeLines(QStringList& lines);

// Splits .exl text into its lines: CR LF, LF and CR each end a line, and a last line without
// an end counts; an empty text has no lines.
QStringList splitExcludeText(const QByteArray& text);
// The file's bytes for a list: every line followed by CR LF.
QByteArray joinExcludeText(const QStringList& lines);

// Reads a whole .exl file. Raises FileError "Unable to open file "name"" when it cannot be
// opened or read.
QStringList readExcludeFile(const QString& fileName);
// Writes the lines as an .exl file, replacing an existing file. Raises FileError
// "Unable to create file "name"" when it cannot be created or written.
void writeExcludeFile(const QString& fileName, const QStringList& lines);

}  // namespace korv
