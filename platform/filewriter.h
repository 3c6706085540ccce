#pragma once
// The one way the program saves a user's file: the whole file at once, every step checked.
// A regular file (or a new one) is replaced atomically: the bytes go to a temporary file in
// the same folder, which takes the target's place only once every byte is on disk; when
// anything fails, the old file stays as it was and the temporary file is removed. A target
// that cannot be replaced that way (a device, or a folder where no new file can be made) is
// written directly, with the same checks.
#include <QByteArray>
#include <QString>

namespace korv {

// Raises FileError with the text "Unable to create file " and the name in double quotes when
// the file cannot be created or not all its bytes can be written.
void writeFileBytes(const QString& fileName, const QByteArray& bytes);

}  // namespace korv
