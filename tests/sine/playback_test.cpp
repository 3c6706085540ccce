// Playback through real ALSA, without a sound card: the test's own ALSA configuration turns the
// default device into a file that records what was played.
#include <gtest/gtest.h>

#include <alsa/asoundlib.h>

#include <QFile>
#include <QTest>

#include "core/base.h"
#include "platform/sound.h"
#include "sine/view_sine.h"
#include "tests/support/fixtures.h"
#include "tests/support/windows.h"

using namespace korv;
using namespace korv::test;

namespace {

// Points ALSA at the stock configuration plus `extra`; each test runs in a process of its own,
// and this is done before its first ALSA call.
void useAlsaConfig(const TempDir& dir, const QByteArray& extra) {
  const QString conf = dir.write("asound.conf", extra);
  const QString stock = QString::fromLocal8Bit(snd_config_topdir()) + "/alsa.conf";
  qputenv("ALSA_CONFIG_PATH", (stock + ":" + conf).toLocal8Bit());
}

QByteArray recordingDevice(const QString& file) {
  return "pcm.!default { type file; slave.pcm \"null\"; file \"" + file.toLocal8Bit() + "\"; format \"wav\" }\n";
}

class AlsaPlaybackTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    setWavPlayer({});  // the real ALSA player
  }
  void TearDown() override {
    WindowsTest::TearDown();
    snd_config_update_free_global();
  }
  TFormview_sine& w() { return *Formview_sine; }
  TempDir dir;
};

}  // namespace

TEST_F(AlsaPlaybackTest, PlaysTheSamplesOfTheRange) {
  const QString out = dir.path("played.wav");
  useAlsaConfig(dir, recordingDevice(out));
  for (int a = 0x2000; a <= 0x27FF; ++a) memAt(a) = static_cast<uint8_t>(a * 3 + (a >> 8));
  memAt(0x2000) = 0x00;
  memAt(0x27FF) = 0xFF;
  w().MaskEdit1->setText("2000");
  w().MaskEdit2->setText("27FF");
  w().ComboBox1->setCurrentIndex(2);  // 1323
  QTest::mouseClick(w().Button1, Qt::LeftButton);
  EXPECT_TRUE(w().isEnabled());
  EXPECT_TRUE(ui->messages.isEmpty());
  EXPECT_TRUE(ui->errors.isEmpty());

  // The device wrote down the format it was given and every sample it played.
  const QByteArray rec = readFile(out);
  WavPcm f;
  ASSERT_TRUE(parseWavPcm(rec, f)) << rec.size();
  EXPECT_EQ(f.channels, 1);
  EXPECT_EQ(f.rate, 1323);
  EXPECT_EQ(f.bitsPerSample, 8);
  QByteArray want;
  for (int a = 0x2000; a <= 0x27FF; ++a) want.append(static_cast<char>(memAt(a)));
  EXPECT_EQ(QByteArray(f.data, f.dataSize), want);
}

TEST_F(AlsaPlaybackTest, DeviceThatFailsIsNotReported) {
  useAlsaConfig(dir, "pcm.!default { type hw; card 77 }\n");
  w().MaskEdit1->setText("0800");
  w().MaskEdit2->setText("08FF");
  QTest::mouseClick(w().Button1, Qt::LeftButton);
  EXPECT_TRUE(w().isEnabled());
  EXPECT_TRUE(ui->messages.isEmpty());
  EXPECT_TRUE(ui->errors.isEmpty());
  EXPECT_FALSE(playWavAlsa(BUILD_WAV_IMAGE(nullptr, 0, 441)));
}

TEST_F(AlsaPlaybackTest, NamedDeviceThatDoesNotExist) {
  useAlsaConfig(dir, "");
  const uint8_t s[] = {1, 2, 3, 4};
  EXPECT_FALSE(playWavAlsa(BUILD_WAV_IMAGE(s, 4, 441), "no_such_device_here"));
}

TEST(WavParse, AcceptsOnlyPcmWav) {
  const uint8_t s[] = {0x10, 0x20, 0x30};
  const QByteArray good = BUILD_WAV_IMAGE(s, 3, 882);
  WavPcm f;
  ASSERT_TRUE(parseWavPcm(good, f));
  EXPECT_EQ(f.rate, 882);
  EXPECT_EQ(f.dataSize, 3);
  EXPECT_EQ(QByteArray(f.data, f.dataSize), QByteArray("\x10\x20\x30"));

  // A data chunk that claims more than the image holds is cut to what is there.
  QByteArray longer = good;
  longer[40] = 100;
  ASSERT_TRUE(parseWavPcm(longer, f));
  EXPECT_EQ(f.dataSize, 3);

  QByteArray notPcm = good;
  notPcm[20] = 3;
  QByteArray bits = good;
  bits[34] = 12;
  QByteArray badChunk = good;
  badChunk.replace(12, 4, "junk");
  badChunk[16] = 0x7F;  // a chunk running far past the end
  for (const QByteArray& bad : {QByteArray(), QByteArray("RIFF"), good.left(30), notPcm, bits, badChunk,
                                QByteArray(good).replace(0, 4, "RIFX")})
    EXPECT_FALSE(parseWavPcm(bad, f));
}
