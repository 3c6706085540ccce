#pragma once
// The program-file and snapshot loaders, without their windows: read a file into the raw
// buffer, fill the memory image, the load marks, the load description and the snapshot
// registers, and produce the log lines and the register page.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace korv {

constexpr int64_t PRG_LIMIT = 99000;
constexpr int64_t VSF_LIMIT = 199000;

// Checks that the bytes can be loaded: an empty string when they can, otherwise the message
// that refuses them (nothing has changed then).
QString CHECK_PRG(const QByteArray& data);
QString CHECK_VSF(const QByteArray& data);

// Puts the file's bytes into the raw buffer and places them in the image; the load
// description and the marks follow. Returns the lines to add to the log after the three (or
// four) standard lines, if any.
QStringList LOAD_PRG_BYTES(const QByteArray& data);
QStringList LOAD_VSF_BYTES(const QByteArray& data);

QStringList PRG_LOG_LINES(const QString& fileName);
QStringList VSF_LOG_LINES(const QString& fileName);
// The 18 lines of the register page after a snapshot load.
QStringList REGISTER_PAGE_LINES();

}  // namespace korv
