#pragma once
// Splitting a text into its lines, as the script files and the exclude list read them.
#include <QStringList>
#include <QStringView>

namespace korv {

// The lines of `text`: a line ends at CR LF, LF or a lone CR, and a last line without an end
// counts too (an empty text has no lines). `hadCrLf` tells whether any CR LF pair occurred.
QStringList splitLines(QStringView text, bool& hadCrLf);

}  // namespace korv
