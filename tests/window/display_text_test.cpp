// Text as the window shows it: invisible break opportunities in long runs, labels cut to size.
// The bounds are written out as the README promises them (a word of 256 characters, 512 costly
// characters, 200 lines, 20,000 characters a block and 10,000 a label), not read from the code.
#include <gtest/gtest.h>

#include <QStringList>

#include "window/display_text.h"

namespace {

TEST(DisplayText, ShortRunsAndGameTextComeBackUnchanged) {
  const QString texts[] = {"", "look", QString(256, '#'), QString(300, 'a').replace(100, 1, " ").replace(250, 1, "\n"),
                           QString::fromUtf8("\xF0\x9F\x93\x9A Lore found")};
  for (const QString& text : texts) EXPECT_EQ(display::WithLineBreaks(text), text);
}

TEST(DisplayText, LongRunsGetAZeroWidthSpaceAfterEachFullStretch) {
  const QChar zws(0x200B);
  EXPECT_EQ(display::WithLineBreaks(QString(257, 'A')), QString(256, 'A') + zws + "A");
  EXPECT_EQ(display::WithLineBreaks("go " + QString(512, 'B') + " on"),
            "go " + QString(256, 'B') + zws + QString(256, 'B') + " on");
  // A no-break space does not break a line, so it does not end a run.
  const QString nbsp = QString(256, 'C') + QChar(0x00A0) + "C";
  EXPECT_EQ(display::WithLineBreaks(nbsp).count(zws), 1);

  // Never between the halves of a surrogate pair: the text reads the same without the spaces.
  QString emoji;
  for (int i = 0; i < 400; ++i) emoji += QString::fromUtf8("\xF0\x9F\x92\xA5");
  QString shown = display::WithLineBreaks(emoji);
  EXPECT_GT(shown.count(zws), 0);
  for (qsizetype i = 0; i < shown.size(); ++i) {
    if (shown.at(i) == zws) {
      EXPECT_FALSE(i + 1 < shown.size() && shown.at(i + 1).isLowSurrogate()) << i;
    }
  }
  EXPECT_EQ(shown.remove(zws), emoji);
}

TEST(DisplayText, LabelsAreCutToWhatTheyCanShow) {
  EXPECT_EQ(display::ForLabel("Location: Cryo bay"), "Location: Cryo bay");
  const QString fits = QString("word ").repeated(2000);
  ASSERT_EQ(fits.size(), 10000);
  EXPECT_EQ(display::ForLabel(fits), fits);

  QString cut = display::ForLabel(QString(30000, 'x'));
  EXPECT_TRUE(cut.endsWith(QChar(0x2026)));
  EXPECT_EQ(cut.remove(QChar(0x200B)).size(), 10000);
}

TEST(DisplayText, ABlockIsCutToWhatTheOutputShouldKeep) {
  const QString fits = QString("word ").repeated(4000);
  ASSERT_EQ(fits.size(), 20000);
  EXPECT_EQ(display::ForOutput(fits), fits);
  const QString cut = display::ForOutput(fits + "more");
  EXPECT_EQ(cut, fits.left(19999) + QChar(0x2026));
}

TEST(DisplayText, ABlockShowsABoundedNumberOfCostlyCharacters) {
  const QString marker = QString::fromUtf8("\xF0\x9F\x92\xA5");  // two UTF-16 units
  const qsizetype n = 512;
  // Game text with its markers and bullets, and any amount of letters, is shown whole.
  const QString reply = marker + " Lt. Jace Thorn: 'Thanks.' \u2022 trust increased \u2026";
  EXPECT_EQ(display::ForOutput(reply), reply);
  const QString letters = QString("word ").repeated(4000);
  EXPECT_EQ(display::ForOutput(letters), letters);
  // (Long runs get their invisible breaks; compare without them.)
  auto plain = [](QString text) { return text.remove(QChar(0x200B)); };
  EXPECT_EQ(plain(display::ForOutput(marker.repeated(n))), marker.repeated(n));

  // Past the budget the block is cut, marked with an ellipsis, never inside a pair.
  const QString cut = display::ForOutput("Location: " + marker.repeated(5 * n));
  EXPECT_EQ(plain(cut), "Location: " + marker.repeated(n - 1) + QChar(0x2026));
  const QString symbols = display::ForOutput(QString(3 * n, QChar(0x26A1)));  // emoji inside the BMP too
  EXPECT_EQ(plain(symbols), QString(n - 1, QChar(0x26A1)) + QChar(0x2026));
  // Accents piled on one letter count too.
  EXPECT_EQ(plain(display::ForOutput("A" + QString(3 * n, QChar(0x0301)))),
            "A" + QString(n - 1, QChar(0x0301)) + QChar(0x2026));
}

TEST(DisplayText, TabsControlsAndChangesOfScriptOrDirectionCountAsCostly) {
  const qsizetype n = 512;
  auto plain = [](QString text) { return text.remove(QChar(0x200B)); };
  const QChar alef(0x05D0), alpha(0x03B1);
  // Each tab is laid out as a stretch of its own, each change of script or writing direction
  // starts a new run: a flood of them stalled a command for half a second.
  struct Flood {
    const char* name;
    QString unit;
    qsizetype costlyPerUnit;
  };
  const Flood floods[] = {
      {"tabs", "\t", 1},
      {"form feeds", "\f", 1},
      {"nul", QString(QChar(0)), 1},
      {"letter and tab", "a\t", 1},
      {"latin and greek", QString("a") + alpha, 2},
      {"hebrew", QString(alef), 1},
      {"hebrew and digit", QString(alef) + "1", 1},
  };
  for (const Flood& flood : floods) {
    SCOPED_TRACE(flood.name);
    const QString shown = plain(display::ForOutput(flood.unit.repeated(4 * n)));
    EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
    EXPECT_LE(shown.size(), (n / flood.costlyPerUnit + 1) * flood.unit.size());
    EXPECT_GE(shown.size(), (n / flood.costlyPerUnit - 1) * flood.unit.size());
  }

  // English with numbers and the odd foreign word, as the game and a player write it, is shown whole.
  const QString status = QString("- Lt. Jace Thorn: 2/5\n- Cryo Bay: \u2713 ").repeated(100);
  EXPECT_EQ(display::ForOutput(status), status);
  const QString greek = QString("the ") + alpha + alpha + " sign ";
  EXPECT_EQ(display::ForOutput(greek.repeated(n / 2 - 1)), greek.repeated(n / 2 - 1));
}

TEST(DisplayText, ABlockAndALabelShowABoundedNumberOfLines) {
  const qsizetype n = 200;
  const QChar ellipsis(0x2026);
  // Every form Qt starts a new block or line at; "\r\n" is one line end.
  const QString forms[] = {"\n",
                           "\r",
                           "\r\n",
                           QString(QChar(0x2028)),
                           QString(QChar(0x2029)),
                           QString(QChar(0xFDD0)),
                           QString(QChar(0xFDD1))};
  for (const QString& lineEnd : forms) {
    SCOPED_TRACE(QString::number(lineEnd.at(0).unicode(), 16).toStdString() + " x" +
                 QString::number(lineEnd.size()).toStdString());
    // As many lines as the bound allows are shown whole.
    QStringList lines;
    for (qsizetype i = 0; i < n; ++i) lines << "line " + QString::number(i);
    const QString fits = lines.join(lineEnd);
    EXPECT_EQ(display::ForOutput(fits), fits);
    EXPECT_EQ(display::ForLabel(fits), fits);

    // One more is cut after the last line the bound allows, and marked.
    const QString cut = lines.mid(0, n - 1).join(lineEnd) + lineEnd + "line " + QString::number(n - 1) + ellipsis;
    EXPECT_EQ(display::ForOutput(fits + lineEnd + "one more"), cut);
    EXPECT_EQ(display::ForLabel(fits + lineEnd + "one more"), cut);

    // A flood of nothing but line ends.
    const QString flood = "Location: " + lineEnd.repeated(50 * n);
    EXPECT_EQ(display::ForOutput(flood), "Location: " + lineEnd.repeated(n - 1) + ellipsis);
    EXPECT_EQ(display::ForLabel(flood), "Location: " + lineEnd.repeated(n - 1) + ellipsis);
  }

  // Form feeds, vertical tabs and next-line characters make no line in Qt: they are not counted
  // as lines (only as costly characters).
  const QString others[] = {QString("\f \v ").repeated(n + 50), (QString(QChar(0x0085)) + " ").repeated(n + 50)};
  for (const QString& text : others) EXPECT_EQ(display::ForOutput(text), text);
}

}  // namespace
