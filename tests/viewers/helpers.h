#pragma once
// Small helpers for the viewer tests: the palette as the main window fills it, writing bytes
// into the memory image, and an independent look at written BMP files.
#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <initializer_list>

#include "core/base.h"

namespace korv::test {

inline constexpr uint32_t kPalette[16] = {0x000000, 0xFFFFFF, 0x68372B, 0x70A4B2, 0x6F3D86, 0x588D43,
                                          0x352879, 0xB8C76F, 0x6F4F25, 0x433900, 0x9A6759, 0x444444,
                                          0x6C6C6C, 0x9AD284, 0x6C5EB5, 0x959595};

// Fills C64COLORS ($00BBGGRR) the way the main window does when it is created.
inline void fillPalette() {
  for (int i = 0; i < 16; ++i) {
    const uint32_t rgb = kPalette[i];
    C64COLORS[i] = static_cast<int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
  }
}

inline QRgb pal(int i) { return 0xFF000000u | kPalette[i]; }

inline void poke(long address, std::initializer_list<int> values) {
  for (int v : values) memAt(address++) = static_cast<uint8_t>(v);
}

inline QRgb px(const QImage& img, int x, int y) { return img.pixel(x, y) | 0xFF000000u; }

// What ImageMagick's identify reports for a file ("BMP3 320x200" and the like), or the error.
inline QString identify(const QString& file) {
  QProcess p;
  p.start("/usr/bin/identify", {"-format", "%m %wx%h", file});
  if (!p.waitForFinished(30000)) return "identify did not finish";
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
    return "identify failed: " + QString::fromLocal8Bit(p.readAllStandardError());
  return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

}  // namespace korv::test
