// The WAV image of an address range: header, samples, the checks of the two address fields,
// and saving.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <cstring>

#include "core/base.h"
#include "platform/hexconv.h"
#include "platform/sound.h"
#include "sine/view_sine.h"
#include "sine/wavton.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {

// Reads four bytes from b[at + 3] down to b[at], shifting the value left before each byte, so
// b[at] ends up lowest (little-endian). For example, the bytes 0x2B 0x05 0x00 0x00 give 0x052B =
// 1323.
uint32_t le32(const QByteArray& b, int at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + i]);
  return v;
}
// Two bytes, the first one lowest: 0x08 0x00 gives 8.
uint16_t le16(const QByteArray& b, int at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

// Fills the image with a pattern that tells every address apart from its neighbours.
void fillPattern() {
  // Takes the low byte of a * 7 plus the page number. Neighbours within a page differ by 7 and
  // across a page boundary by 8, so no two adjacent addresses hold the same byte. For example,
  // 0x00FF gives 0xF9 and 0x0100 gives 0x01.
  for (int a = 0; a <= 0xFFFF; ++a) memAt(a) = static_cast<uint8_t>((a * 7 + (a >> 8)) & 0xFF);
}

// Both ends are included, so "0800".."0801" yields two bytes, matching the sample counts the tests
// expect.
QByteArray memoryBytes(int begin, int end) {
  QByteArray b;
  for (int a = begin; a <= end; ++a) b.append(static_cast<char>(memAt(a)));
  return b;
}

class SineWavTest : public WindowsTest {
 protected:
  // Swaps in a recorder for the WAV player and keeps the old player in `previous`. The recorder
  // stores each image and whether the window was enabled at that moment, and reports success.
  void SetUp() override {
    WindowsTest::SetUp();
    previous = setWavPlayer([this](const QByteArray& wav) {
      played << wav;
      enabledWhilePlaying << Formview_sine->isEnabled();
      return true;
    });
  }
  // The real player goes back before the base teardown, so no later test plays through this
  // fixture's recorder.
  void TearDown() override {
    setWavPlayer(previous);
    WindowsTest::TearDown();
  }
  TFormview_sine& w() { return *Formview_sine; }
  // Rate index i selects 441 * (i + 1), so the default of 9 means 4410.
  void setRange(const QString& begin, const QString& end, int rateIndex = 9) {
    w().MaskEdit1->setText(begin);
    w().MaskEdit2->setText(end);
    w().ComboBox1->setCurrentIndex(rateIndex);
  }
  // Saves under `name` in the temporary folder and returns what was written to name + ".wav".
  QByteArray saveAs(const QString& name) {
    // The queued answer is taken by the next file dialog. With no answer queued, the dialog counts
    // as cancelled.
    ui->fileAnswers.push_back(dir.path(name));
    QTest::mouseClick(w().Button2, Qt::LeftButton);
    // readFile gives an empty array when nothing was written.
    return readFile(dir.path(name + ".wav"));
  }
  QStringList files() const { return QDir(dir.path("")).entryList(QDir::Files); }

  TempDir dir;
  WavPlayer previous;
  QList<QByteArray> played;
  QList<bool> enabledWhilePlaying;
};

}  // namespace

TEST(WavImage, HeaderBytesOfTwoSamples) {
  const uint8_t samples[] = {0x00, 0xFF};
  // RIFF size 38 = 2 samples + 36. Rate and bytes per second are both 0x052B = 1323, block align
  // is 1 and there are 8 bits per sample. The total is 44 header bytes + 2 = 46.
  const QByteArray img = BUILD_WAV_IMAGE(samples, 2, 1323);
  const unsigned char want[] = {'R', 'I', 'F', 'F', 38,   0,   0,    0,    'W', 'A', 'V', 'E', 'f',  'm', 't', ' ',
                                16,  0,   0,   0,   1,    0,   1,    0,    0x2B, 5,  0,   0,   0x2B, 5,   0,   0,
                                1,   0,   8,   0,   'd',  'a', 't',  'a',  2,   0,   0,   0,   0x00, 0xFF};
  ASSERT_EQ(img.size(), 46);
  EXPECT_EQ(std::memcmp(img.constData(), want, sizeof want), 0);

  const TWAVHEADER h = MAKE_WAVHEADER(65536, 4410);
  EXPECT_EQ(std::memcmp(h.RIFFHDR.RIFF, "RIFF", 4), 0);
  // 65536 samples + 36 header bytes after the RIFF size field.
  EXPECT_EQ(h.RIFFHDR.FILESIZE, 65572);
  EXPECT_EQ(std::memcmp(h.FMTCHUNK.ID, "fmt ", 4), 0);
  EXPECT_EQ(h.FMT.WF.SAMPLESPERSEC, 4410);
  EXPECT_EQ(h.FMT.WF.BYTESPERSEC, 4410);
  EXPECT_EQ(h.FMT.BITSPERSAMPLE, 8);
  EXPECT_EQ(h.DATACHUNK.SIZE, 65536);
}

TEST(WavImage, RatesAreMultiplesOf441) {
  // Indexes 0..15 give 441..7056. Index 16 is out of range and throws.
  for (long i = 0; i <= 15; ++i) EXPECT_EQ(BPS()[i], 441 * (i + 1));
  EXPECT_THROW(BPS()[16], IndexError);
}

TEST_F(SineWavTest, HeaderAndSizesOfSavedRanges) {
  struct Case {
    const char *begin, *end;
    int rateIndex;
    int samples;
    int rate;
  };
  // Samples = End - Begin + 1. Rates follow 441 * (index + 1): index 9 gives 4410, 2 gives 1323,
  // 15 gives 7056 and 0 gives 441.
  const Case cases[] = {{"0000", "FFFF", 9, 65536, 4410},
                        {"0800", "0801", 9, 2, 4410},
                        {"0800", "0801", 2, 2, 1323},  // the item "1323 " with its trailing blank
                        {"C000", "C0FF", 15, 256, 7056},
                        {"FFFE", "FFFF", 0, 2, 441}};
  fillPattern();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.begin) + "-" + c.end);
    setRange(c.begin, c.end, c.rateIndex);
    const QByteArray f = saveAs(QString("case%1").arg(n++));
    // 44 header bytes plus one byte per sample.
    ASSERT_EQ(f.size(), 44 + c.samples);
    EXPECT_EQ(f.left(4), "RIFF");
    // The RIFF size counts every byte after its own field: 36 header bytes plus the data.
    EXPECT_EQ(le32(f, 4), static_cast<uint32_t>(c.samples + 36));
    EXPECT_EQ(f.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(le32(f, 16), 16u);
    EXPECT_EQ(le16(f, 20), 1);  // PCM
    EXPECT_EQ(le16(f, 22), 1);  // mono
    EXPECT_EQ(le32(f, 24), static_cast<uint32_t>(c.rate));
    EXPECT_EQ(le32(f, 28), static_cast<uint32_t>(c.rate));
    EXPECT_EQ(le16(f, 32), 1);
    EXPECT_EQ(le16(f, 34), 8);
    EXPECT_EQ(f.mid(36, 4), "data");
    EXPECT_EQ(le32(f, 40), static_cast<uint32_t>(c.samples));
    // The data chunk is the memory range copied byte for byte.
    EXPECT_EQ(f.mid(44), memoryBytes(hexToInt(c.begin), hexToInt(c.end)));
  }
  EXPECT_TRUE(ui->messages.isEmpty());
  EXPECT_EQ(ui->fileFilters.value(0), "Wave Files|*.WAV");
}

TEST_F(SineWavTest, InvalidRangesAreRefused) {
  struct Case {
    const char *begin, *end;
    const char* message;
  };
  const char* invalid = "Please enter a valid memory address.";
  const char* notLogic = "Memoryrange is not logic.";
  // Non-hex characters, blanks, an empty field or fewer than four digits give the address message.
  // Equal or reversed ends give the range message, so a range must span at least two bytes.
  const Case cases[] = {{"12G4", "FFFF", invalid}, {"12 4", "FFFF", invalid}, {"", "FFFF", invalid},
                        {"0000", "FF", invalid},   {"0000", "F F", invalid},  {"12G4", "ZZZZ", invalid},
                        {"0800", "0800", notLogic}, {"0900", "0800", notLogic}, {"FFFF", "0000", notLogic}};
  for (const Case& c : cases) {
    // Play (Button1) and save (Button2) go through the same checks.
    for (QPushButton* b : {w().Button1, w().Button2}) {
      SCOPED_TRACE(std::string(c.begin) + "-" + c.end + " " + b->text().toStdString());
      // Cleared for each click, so every click's messages are compared on their own.
      ui->messages.clear();
      setRange(c.begin, c.end);
      QTest::mouseClick(b, Qt::LeftButton);
      EXPECT_EQ(ui->messages, QStringList({c.message}));  // shown once, even with both fields wrong
    }
  }
  // Across all refusals, nothing was played, no file dialog was shown, no error box appeared and
  // no file was written.
  EXPECT_TRUE(played.isEmpty());
  EXPECT_TRUE(ui->fileFilters.isEmpty());  // no dialog asked
  EXPECT_TRUE(ui->errors.isEmpty());
  EXPECT_TRUE(files().isEmpty());
}

TEST_F(SineWavTest, BeginIsCheckedFirst) {
  // A bad Begin with Begin above End: the address message alone.
  setRange("G000", "0000");
  // Only one message appears, so the order check is never reached.
  QTest::mouseClick(w().Button2, Qt::LeftButton);
  EXPECT_EQ(ui->messages, QStringList({"Please enter a valid memory address."}));
}

TEST_F(SineWavTest, BytesAreUnsignedSamples) {
  // The values 0x00, 0xFF, 0x80 and 0x7F cover both ends and the 8-bit unsigned midpoint on either
  // side.
  memAt(0x0800) = 0x00;
  memAt(0x0801) = 0xFF;
  memAt(0x0802) = 0x80;
  memAt(0x0803) = 0x7F;
  setRange("0800", "0803");
  const QByteArray f = saveAs("levels");
  ASSERT_EQ(f.size(), 48);
  EXPECT_EQ(static_cast<uint8_t>(f[44]), 0x00);
  EXPECT_EQ(static_cast<uint8_t>(f[45]), 0xFF);
  EXPECT_EQ(static_cast<uint8_t>(f[46]), 0x80);
  EXPECT_EQ(static_cast<uint8_t>(f[47]), 0x7F);
}

TEST_F(SineWavTest, SavedNameAlwaysGetsWav) {
  setRange("0800", "0801");
  saveAs("tune");
  saveAs("tune.wav");
  // ".wav" is appended even to a name that already ends in it. The dialog is given no default
  // extension.
  EXPECT_EQ(files(), QStringList({"tune.wav", "tune.wav.wav"}));
  EXPECT_EQ(ui->fileDefaultExts, QStringList({"", ""}));
}

TEST_F(SineWavTest, SavingReplacesAnOldFile) {
  // A 5000-byte file shrinks to 46 bytes, so the save truncates rather than overwrites in place.
  dir.write("old.wav", QByteArray(5000, 'x'));
  setRange("0800", "0801");
  EXPECT_EQ(saveAs("old").size(), 46);
}

TEST_F(SineWavTest, CancelWritesNothing) {
  // Cancelling still shows the dialog with its filter, but writes nothing and shows no message.
  QTest::mouseClick(w().Button2, Qt::LeftButton);  // no answer queued: cancel
  EXPECT_EQ(ui->fileFilters, QStringList({"Wave Files|*.WAV"}));
  EXPECT_TRUE(ui->messages.isEmpty());
  EXPECT_TRUE(ui->errors.isEmpty());
  EXPECT_TRUE(files().isEmpty());
}

TEST_F(SineWavTest, FileThatCannotBeCreatedReachesTheErrorBox) {
  setRange("0800", "0801");
  // The parent folder does not exist, so the file cannot be opened.
  ui->fileAnswers.push_back(dir.path("no/such/folder/tune"));
  QTest::mouseClick(w().Button2, Qt::LeftButton);
  ASSERT_EQ(ui->errors.size(), 1);
  // The reported path is the one with ".wav" appended.
  EXPECT_EQ(ui->errors[0], errorBoxText("Unable to create file \"" + dir.path("no/such/folder/tune.wav") + "\""));
  EXPECT_TRUE(w().isEnabled());
}

TEST_F(SineWavTest, PlayedImageIsTheSavedImage) {
  fillPattern();
  // 0x1000..0x17FF is 2048 samples at rate index 4, which is 2205.
  setRange("1000", "17FF", 4);
  const QByteArray saved = saveAs("same");
  QTest::mouseClick(w().Button1, Qt::LeftButton);
  ASSERT_EQ(played.size(), 1);
  EXPECT_EQ(played[0], saved);
  // The player ran once while the window was disabled, and the window was enabled again
  // afterwards.
  EXPECT_EQ(enabledWhilePlaying, QList<bool>({false}));
  EXPECT_TRUE(w().isEnabled());
}

TEST_F(SineWavTest, PlayerThatFailsLeavesTheWindowEnabled) {
  // A player that returns false produces no message of its own, and the window is still
  // re-enabled.
  setWavPlayer([this](const QByteArray&) {
    enabledWhilePlaying << Formview_sine->isEnabled();
    return false;
  });
  QTest::mouseClick(w().Button1, Qt::LeftButton);
  EXPECT_EQ(enabledWhilePlaying, QList<bool>({false}));
  EXPECT_TRUE(w().isEnabled());
  EXPECT_TRUE(ui->messages.isEmpty());
  EXPECT_TRUE(ui->errors.isEmpty());
}

TEST_F(SineWavTest, SoxReadsTheSavedFile) {
  const QString soxi = QStandardPaths::findExecutable("soxi");
  // soxi must be on the PATH; without it this test fails rather than being skipped.
  ASSERT_FALSE(soxi.isEmpty()) << "soxi (package sox) is needed";
  fillPattern();
  setRange("0801", "0FFF", 2);
  saveAs("sox");
  // Runs soxi with a single option on the saved file, waits up to 10 s, and returns its trimmed
  // standard output.
  auto info = [&](const char* option) {
    QProcess p;
    p.start(soxi, {option, dir.path("sox.wav")});
    EXPECT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitCode(), 0) << option;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
  };
  EXPECT_EQ(info("-t"), "wav");
  EXPECT_EQ(info("-c"), "1");
  // Rate index 2 gives 1323.
  EXPECT_EQ(info("-r"), "1323");
  EXPECT_EQ(info("-b"), "8");
  EXPECT_EQ(info("-e"), "Unsigned Integer PCM");
  EXPECT_EQ(info("-s"), QString::number(0x0FFF - 0x0801 + 1));
}

TEST_F(SineWavTest, SaveFailingHalfWayKeepsTheEarlierFile) {
  const QByteArray old(100, 'w');
  const QString target = dir.write("old.wav", old);
  // 0x0800..0x1FFF is 6144 samples, making a 6188-byte file that passes the 4096-byte limit part
  // way through.
  setRange("0800", "1FFF");
  ui->fileAnswers.push_back(dir.path("old"));
  {
    // The limit is scoped so it is lifted before the file is read back.
    const FileSizeLimit limit(4096);
    QTest::mouseClick(w().Button2, Qt::LeftButton);
  }
  ASSERT_EQ(ui->errors.size(), 1);
  EXPECT_EQ(ui->errors[0], errorBoxText("Unable to create file \"" + target + "\""));
  EXPECT_EQ(readFile(target), old);
  // entries() also lists hidden files, so any leftover temporary file would show up here.
  EXPECT_EQ(dir.entries(), QStringList({"old.wav"}));
  EXPECT_TRUE(w().isEnabled());
}
