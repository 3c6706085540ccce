#include "disassembler/navigation.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/base.h"
#include "disassembler/dissstate.h"
#include "disassembler/enginetext.h"
#include "platform/fonts.h"
#include "platform/hexconv.h"
#include "platform/pixelbox.h"

namespace korv {

// ---- Address search and listing position ---------------------------------------------

LineSource linesOf(const QStringList& lines) {
  return {static_cast<int32_t>(lines.size()), [&lines](int32_t i) { return QStringView(lines[i]); }};
}

LineSource linesOf(const TextLines& lines) {
  return {static_cast<int32_t>(lines.count()), [&lines](int32_t i) { return lines.line(i); }};
}

namespace {

constexpr int kBytesBelow = 8;   // the longest line, a joined data line, holds eight bytes

// The address of a line's key, its first five characters ("$" and four hex digits of either
// case), -1 for any other key.
int32_t keyValue(QStringView line) { return diss::addressValue(line.left(diss::kAddressTextLength), false); }

// The same for a whole text that must be exactly an address text.
int32_t addressTextValue(QStringView text) { return diss::addressValue(text, false); }

// Matching of a line's key against one text, case ignored. An address text is compared by its
// value, which is the same test for the five characters and needs no case folding per line.
class KeyMatcher {
 public:
  explicit KeyMatcher(const QString& text) : text_(text), value_(addressTextValue(text)) {}
  bool matches(QStringView line, int32_t lineValue) const {
    if (value_ >= 0) return lineValue == value_;
    if (text_.size() != diss::kAddressTextLength || line.size() < diss::kAddressTextLength) return false;
    return line.left(diss::kAddressTextLength).compare(text_, Qt::CaseInsensitive) == 0;
  }

 private:
  const QString& text_;
  int32_t value_;
};

}  // namespace

int32_t positionValue(const QString& text) {
  return text.startsWith(u'$') ? hexToInt(text.mid(1)) : hexToInt(text);
}

int32_t locateLine(const QString& t, const LineSource& lines) {
  const KeyMatcher own(t);
  for (int32_t i = 1; i < lines.count; ++i) {
    const QStringView line = lines.at(i);
    if (own.matches(line, keyValue(line))) return i;
  }
  // The eight texts below T are "$" and A - k in hex; only those between $0000 and $FFFF have
  // the five characters of a key, so a key matches one of them exactly when its value lies in
  // that window. Below $0000 the texts carry eight digits and match nothing.
  const int64_t a = positionValue(t);
  const int64_t low = a - kBytesBelow, high = a - 1;
  for (int32_t i = lines.count - 1; i >= 1; --i) {
    const QStringView line = lines.at(i);
    const int32_t v = keyValue(line);
    if (own.matches(line, v)) return i;
    if (v >= 0 && v >= low && v <= high) return i;
  }
  return -1;
}

bool isAddressSelection(QStringView text) { return diss::addressValue(text, true) >= 0; }

int32_t topToShow(int32_t top, int32_t caret, int32_t linesShown) {
  const int32_t shown = std::max<int32_t>(linesShown, 1);
  if (caret < top) return caret;
  if (caret > top + shown - 1) return caret - shown + 1;
  return top;
}

int32_t adjustedTopLine(int32_t lineNumber, int32_t linesShown, int32_t lineCount) {
  if (lineCount <= 0) return 0;
  const int32_t last = lineCount - 1;
  const auto clampLine = [last](int64_t i) { return static_cast<int32_t>(std::clamp<int64_t>(i, 0, last)); };
  const int32_t h = std::max<int32_t>(linesShown, 0) / 2;
  int32_t top = 0;  // the caret on the first line scrolls to the top
  // Line number lineNumber + h counted from 1 is the index lineNumber + h - 1.
  top = topToShow(top, clampLine(int64_t{lineNumber} + h - 1), linesShown);
  top = topToShow(top, clampLine(lineNumber), linesShown);
  return top;
}

// ---- Navigation bar --------------------------------------------------------------------

namespace {

constexpr QRgb kOpaque = 0xFF000000;
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kCyan = 0x00FFFF;

constexpr int kEntriesPerColumn = 128;
constexpr int kScaleRow = 43;
constexpr int kTickTop = 25;
constexpr int kLabelTop = 32;
constexpr int kLabelCount = 16;
constexpr int kLabelSpacing = 32;
constexpr int kLabelPointSize = 7;

int32_t entryAddressValue(const TDISSENTRY& e) {
  const int32_t a = addressTextValue(e.MEMORYADDRESS);
  return a >= 0 ? a : positionValue(e.MEMORYADDRESS);
}

void setPixel(QImage& img, int64_t x, int64_t y, QRgb rgb) {
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return;
  reinterpret_cast<QRgb*>(img.scanLine(static_cast<int>(y)))[x] = kOpaque | rgb;
}

}  // namespace

QImage navigationBarImage(const NaviPalette& palette) {
  QImage img(kBarWorkWidth, kBarHeight, QImage::Format_RGB32);
  img.fill(kOpaque | kBlack);

  std::array<QRgb, kBarColumns> colour{};
  int drawn = 0;
  const long last = static_cast<long>(IDN) - 1;
  long start = 1;
  for (int x = 0; x < kBarColumns; ++x) {
    int64_t notLoaded = 0, ignored = 0, code = 0, noCode = 0;
    int taken = 0;
    while (start <= last) {
      const TDISSENTRY& e = INTERNALDISS[start];
      switch (e.IDTYPE) {
        case kNotLoadedEntry: notLoaded += e.BYTEAMOUNT; break;
        case kExcludedEntry: ignored += e.BYTEAMOUNT; break;
        case kInstructionEntry: code += e.BYTEAMOUNT; break;
        case kUnknownByteEntry: noCode += 1; break;
        default: break;
      }
      ++start;
      ++taken;
      const int64_t total = notLoaded + ignored + code + noCode;
      if ((total >= 129 && total <= 131) || taken == kEntriesPerColumn) break;
    }
    // A column with no entries left is not drawn, nor is any after it. The column that uses the
    // entries up, the image's last one, is drawn from what it took like every other.
    if (taken == 0) break;
    const bool usedUp = start > last;
    // A column that took the first entries of the next 128-byte block gives them back, down to
    // the nearest entry that starts close to a block's beginning.
    if (!usedUp) {
      int32_t d = entryAddressValue(INTERNALDISS[start]) % kBarBytesPerColumn;
      while (d > 1 && d < 10 && start > 1) {
        --start;
        d = entryAddressValue(INTERNALDISS[start]) % kBarBytesPerColumn;
      }
    }
    QRgb c = palette.under120;
    if (code >= 120) c = palette.from120;
    if (code >= 128) c = palette.from128;
    if (ignored > 80) c = palette.excluded;
    if (notLoaded > 80) c = palette.notLoaded;
    colour[static_cast<std::size_t>(x)] = kOpaque | c;
    drawn = x + 1;
    if (usedUp) break;
  }
  for (int y = 0; y < kBarColumnRows; ++y)
    std::copy(colour.begin(), colour.begin() + drawn, reinterpret_cast<QRgb*>(img.scanLine(y)));

  horizontalLine(img, 0, kBarColumns, kScaleRow, kOpaque | kWhite);
  for (int i = 0; i < kLabelCount; ++i) verticalLine(img, kLabelSpacing * i, kTickTop, kScaleRow, kOpaque | kWhite);

  QPainter p(&img);
  QFont font;
  font.setPointSize(kLabelPointSize);
  // Crisp white on black, as on a bar of single-pixel columns.
  font.setStyleStrategy(QFont::NoAntialias);
  p.setFont(font);
  p.setPen(QColor::fromRgb(kWhite));
  const QFontMetrics fm(font, &img);
  for (int i = 0; i < kLabelCount; ++i) {
    const QString label = "$" + intToHex(int64_t{i} * 4096, 4);
    const QRect box(kLabelSpacing * i + 3, kLabelTop, fm.horizontalAdvance(label), fm.height());
    p.fillRect(box, QColor::fromRgb(kBlack));
    p.drawText(box.left(), box.top() + fm.ascent(), label);
  }
  return img;
}

QImage barPictureOf(const QImage& work) { return work.copy(0, 0, kBarColumns, kBarHeight); }

namespace {

// A triangle pointing down at column `tip`: a black edge from row `top`, the inside from the
// next row in `inside`.
void drawMarker(QImage& picture, int32_t address, int top, QRgb inside) {
  const int tip = address / kBarBytesPerColumn;
  for (int d = -5; d <= 5; ++d) verticalLine(picture, tip + d, top, top + 6 - std::abs(d), kOpaque | kBlack);
  for (int d = -4; d <= 4; ++d) verticalLine(picture, tip + d, top + 1, top + 5 - std::abs(d), kOpaque | inside);
}

}  // namespace

void drawPreviewMarker(QImage& picture, int32_t address) { drawMarker(picture, address, 9, kYellow); }

void drawPositionMarker(QImage& picture, int32_t address) { drawMarker(picture, address, 1, kCyan); }

QString barClickPosition(int32_t column) {
  const int32_t address = static_cast<int32_t>(static_cast<uint32_t>(int64_t{column} * kBarBytesPerColumn));
  return "$" + intToHex(address, 4);
}

// ---- Jump arrows -----------------------------------------------------------------------

int32_t charHighFor(int32_t fontSize) { return listingRowHeight(fontSize); }

namespace {

constexpr int kDashOn = 6;   // dashes short enough that an arrow over a few rows still reads dashed
constexpr int kDashOff = 4;
constexpr int kTargetOutX = 15;
constexpr int kSourceOutX = 5;
constexpr int kGlyphLeft = 11;
constexpr int kDownGlyphRise = 25;
constexpr int kRightGlyphLeft = 115;
constexpr int kRightGlyphRise = 4;
constexpr int kArrowSpacing = 10;

// Axis-parallel lines with a pen of some width, drawn as the canvas draws them: from the first
// point up to but not including the second. A wider pen covers a band around the line and
// reaches half its width past both ends, so that the corners of an arrow close.
class ArrowCanvas {
 public:
  ArrowCanvas(QImage& img, QRgb colour, int width) : img_(img), colour_(colour), width_(std::max(width, 1)) {}
  void setDashed(bool dashed) { dashed_ = dashed; }

  void line(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    if (x1 == x2 && y1 == y2) return;
    const bool vertical = x1 == x2;
    const int64_t from = vertical ? y1 : x1, to = vertical ? y2 : x2, across = vertical ? x1 : y1;
    const int64_t step = to > from ? 1 : -1;
    const int64_t reach = width_ / 2;
    const int64_t bandLow = -(width_ / 2), bandHigh = (width_ - 1) / 2;
    // Pixel k of the line lies at start + step * k; only those that can fall on the picture
    // are visited, however far the end points lie outside it.
    const int64_t start = from - step * reach;
    const int64_t length = (to - from) * step + 2 * reach;
    const int64_t limit = (vertical ? img_.height() : img_.width()) + width_;
    int64_t first = 0, last = length - 1;
    if (step > 0) {
      first = std::max<int64_t>(first, -width_ - start);
      last = std::min<int64_t>(last, limit - start);
    } else {
      first = std::max<int64_t>(first, start - limit);
      last = std::min<int64_t>(last, start + width_);
    }
    for (int64_t k = first; k <= last; ++k) {
      const int64_t n = k - reach;  // counted from the first point, for the dashes
      if (dashed_ && n >= 0 && (n % (kDashOn + kDashOff)) >= kDashOn) continue;
      const int64_t along = start + step * k;
      for (int64_t b = bandLow; b <= bandHigh; ++b) {
        if (vertical)
          setPixel(img_, across + b, along, colour_);
        else
          setPixel(img_, along, across + b, colour_);
      }
    }
  }

 private:
  QImage& img_;
  QRgb colour_;
  int width_;
  bool dashed_ = false;
};

// A glyph: its rows as runs of line-coloured pixels [from, to) on the ground colour.
struct Glyph {
  int width;
  int height;
  std::array<std::array<int, 2>, 9> rows;
};
constexpr Glyph kUpGlyph = {9, 4, {{{4, 4}, {3, 5}, {2, 6}, {1, 7}}}};
constexpr Glyph kDownGlyph = {9, 4, {{{0, 8}, {1, 7}, {2, 6}, {3, 5}}}};
constexpr Glyph kRightGlyph = {9, 9, {{{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}}};

void copyGlyph(QImage& img, const Glyph& g, int64_t left, int64_t top, QRgb line, QRgb ground) {
  for (int r = 0; r < g.height; ++r)
    for (int c = 0; c < g.width; ++c) {
      const auto& run = g.rows[static_cast<std::size_t>(r)];
      setPixel(img, left + c, top + r, c >= run[0] && c < run[1] ? line : ground);
    }
}

}  // namespace

QImage arrowPicture(const ArrowView& v) {
  QImage img(kArrowWidth, kArrowHeight, QImage::Format_RGB32);
  img.fill(kOpaque | v.groundColor);
  ArrowCanvas canvas(img, v.lineColor, v.penWidth);
  const int64_t minLine = v.minLine, maxLine = int64_t{v.minLine} + v.linesShown;
  const int64_t charHighAdd = v.charHigh / 2;
  const auto inView = [&](int64_t n) { return n >= minLine && n <= maxLine; };
  const auto y = [&](int64_t n) { return (n - minLine) * v.charHigh + charHighAdd; };
  const long refs = static_cast<long>(IDNREF) - 1;

  // Every qualifying reference gets its arrow; nothing is kept between the passes.
  canvas.setDashed(true);
  for (long r = 1; r <= refs; ++r) {
    const TDISREF& ref = INTERNALREF[r];
    if (!inView(ref.SLISTFROM) || inView(ref.SLISTTO)) continue;
    const int64_t from = y(ref.SLISTFROM);
    const int64_t j = std::clamp<int64_t>(y(ref.SLISTTO), 0, kArrowHeight);
    canvas.line(kTargetOutX, from, kTargetOutX, j);
    canvas.line(kTargetOutX, from, kArrowWidth, from);
    if (j > 0)
      copyGlyph(img, kDownGlyph, kGlyphLeft, int64_t{v.paneHeight} - kDownGlyphRise, v.lineColor, v.groundColor);
    else
      copyGlyph(img, kUpGlyph, kGlyphLeft, 0, v.lineColor, v.groundColor);
  }
  for (long r = 1; r <= refs; ++r) {
    const TDISREF& ref = INTERNALREF[r];
    if (inView(ref.SLISTFROM) || !inView(ref.SLISTTO)) continue;
    const int64_t to = y(ref.SLISTTO);
    const int64_t j = std::clamp<int64_t>(y(ref.SLISTFROM), 0, kArrowHeight);
    canvas.line(kSourceOutX, j, kSourceOutX, to);
    canvas.line(kSourceOutX, to, kArrowWidth, to);
    copyGlyph(img, kRightGlyph, kRightGlyphLeft, to - kRightGlyphRise, v.lineColor, v.groundColor);
  }
  canvas.setDashed(false);
  int64_t n = 0;
  for (long r = 1; r <= refs; ++r) {
    const TDISREF& ref = INTERNALREF[r];
    if (!inView(ref.SLISTFROM) || !inView(ref.SLISTTO)) continue;
    const int64_t x = kArrowWidth - kArrowSpacing * ++n;
    const int64_t from = y(ref.SLISTFROM), to = y(ref.SLISTTO);
    canvas.line(x, from, x, to);
    canvas.line(x, from, kArrowWidth, from);
    canvas.line(x, to, kArrowWidth, to);
    copyGlyph(img, kRightGlyph, kRightGlyphLeft, to - kRightGlyphRise, v.lineColor, v.groundColor);
  }
  return img;
}

// ---- Colour themes ---------------------------------------------------------------------

namespace {

constexpr std::array<DisTheme, kDisThemeCount> kDisThemes = {{
    {"Black on White", 0xFFFFFF, 0xC0C0C0, 0x000000},
    {"White on Black", 0x000000, 0xC0C0C0, 0xFFFFFF},
    {"White on Blue", 0x003D5E, 0x0085CD, 0xFFFFFF},
    {"White on Olive", 0x4F4F2F, 0xC0C0C0, 0xFFFFFF},
    {"White on Pink", 0x502F71, 0xC0C0C0, 0xFFFFFF},
    {"White on Cold", 0x405860, 0xC0C0C0, 0xFFFFFF},
}};

constexpr std::array<NaviTheme, kNaviThemeCount> kNaviThemes = {{
    {"Blue", 0x005A8B, 0x0085CD, 0x009AEE},
    {"Cold", 0x6B7D8B, 0x9EB7CD, 0xB7D5EE},
    {"Latte", 0x8B8368, 0xCDC09A, 0xEEDFB2},
    {"Olive", 0x4F4F2F, 0x8B8B52, 0xCDCD79},
    {"Pink", 0x623A8B, 0x9060CD, 0xA76AEE},
    {"Chocolate", 0x8B704A, 0xCDA66C, 0xEEC07E},
    {"Lemon", 0x748B45, 0xAACD66, 0xC6EE76},
}};

}  // namespace

const DisTheme* disTheme(int32_t index) {
  if (index < 0 || index >= kDisThemeCount) return nullptr;
  return &kDisThemes[static_cast<std::size_t>(index)];
}

const DisTheme* applyDisTheme(int32_t index) {
  const DisTheme* t = disTheme(index);
  if (!t) return nullptr;
  GROUNDCOLOR = t->background;
  LINECOLOR = t->line;
  return t;
}

const NaviTheme* naviTheme(int32_t index) {
  if (index < 0 || index >= kNaviThemeCount) return nullptr;
  return &kNaviThemes[static_cast<std::size_t>(index)];
}

bool applyNaviTheme(int32_t index) {
  const NaviTheme* t = naviTheme(index);
  if (!t) return false;
  NAVICOLOR1 = t->under120;
  NAVICOLOR2 = t->from120;
  NAVICOLOR3 = t->from128;
  NAVICOLOR4 = kNaviThemeExcluded;
  NAVICOLOR5 = kNaviThemeNotLoaded;
  return true;
}

NaviPalette currentNaviPalette() { return {NAVICOLOR1, NAVICOLOR2, NAVICOLOR3, NAVICOLOR4, NAVICOLOR5}; }

}  // namespace korv
