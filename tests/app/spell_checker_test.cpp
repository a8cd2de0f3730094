// Spell checking with the real Enchant broker and the installed en_US dictionary. The personal
// word list lands in the tests' own config folder (set in main before any broker exists).
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <memory>

#include "about/spell_checker.h"
#include "about/winLicense.h"
#include "window/winMain.h"

namespace {

// The words of the area drawn with the spell-check underline.
QStringList UnderlinedWords(QTextEdit* area) {
  // Collects one entry per underlined range, so a word that appears twice and is misspelled both
  // times is listed twice; the Kestrova test relies on this.
  QStringList words;
  // Highlighter formats sit in each block's layout, not in the document's character formats, so
  // they are read block by block from there.
  for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
      if (range.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline) continue;
      // Every spell-check underline must be red; a wrong colour fails the test, but the word is
      // still collected.
      EXPECT_EQ(range.format.underlineColor(), QColor(Qt::red));
      // The range start is relative to its block, so it is cut out of the block's own text and not
      // the whole document's.
      words << block.text().mid(range.start, range.length);
    }
  }
  return words;
}

// Where the word is drawn, in the viewport's coordinates.
QPoint PointOf(QTextEdit* area, const QString& word) {
  // find returns the first match only, so for a repeated word the point is on its first
  // occurrence; EXPECT, not ASSERT, lets the test go on and report.
  QTextCursor at = area->document()->find(word);
  EXPECT_FALSE(at.isNull()) << word.toStdString();
  // Collapses the selection one character into the word, so the rectangle's centre falls inside
  // the word rather than on its edge with the space before it.
  at.setPosition(at.selectionStart() + 1);
  return area->cursorRect(at).center();
}

// Separators are left out so that the index comparisons on menu entries count real entries only.
QStringList Texts(QMenu* menu) {
  QStringList texts;
  for (QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  return texts;
}

// The lines of a file; none when it does not exist.
QList<QByteArray> Lines(const QString& path) {
  // A trailing newline yields an empty last line; callers only use contains and count, so it does
  // no harm.
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
}

QAction* ActionNamed(QMenu* menu, const QString& text) {
  for (QAction* action : menu->actions())
    if (action->text() == text) return action;
  return nullptr;
}

// The checker is declared before the area that holds a pointer to it, so it is built first and
// destroyed last.
class SpellCheckedAreaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ASSERT in SetUp ends the test early, with a hint, when the dictionary is not installed.
    ASSERT_TRUE(mChecker.HasDictionary()) << "the en_US dictionary (hunspell-en-us) is not installed";
    mArea.resize(600, 400);
    // Shown at a fixed size so the text has drawn positions for PointOf.
    mArea.show();
  }

  SpellChecker mChecker{QStringLiteral("en_US"), QString()};
  SpellCheckedTextEdit mArea{&mChecker};
};

}  // namespace

// Apostrophes inside a word stay, while quotes around it are dropped. Hyphens split words, and a
// token with a digit, underscore, dot or @ is skipped whole. Combining marks stay with their
// letter, and emoji are not letters.
TEST(CheckableWordsTest, TakesRunsOfLettersAndSkipsNumbersNamesAndAddresses) {
  const struct {
    QString text;
    QStringList words;
  } cases[] = {
      {"The ship  drifts.", {"The", "ship", "drifts"}},
      {"don't rock\u2019s 'quoted'", {"don't", "rock\u2019s", "quoted"}},
      {"as-is, well-known", {"as", "is", "well", "known"}},
      {"3rd 42 snake_case x.com a@b.org v2", {}},
      {"Cafe\u0301 na\u00efve", {"Cafe\u0301", "na\u00efve"}},
      {"\u2696\uFE0F Terms \U0001F4A1 If", {"Terms", "If"}},
      {"trailing' end.", {"trailing", "end"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    QStringList words;
    // Each span is a start and length into the text.
    for (const WordSpan& w : CheckableWords(c.text)) words << c.text.mid(w.start, w.length);
    EXPECT_EQ(words, c.words) << c.text.toStdString();
  }
}

// Lookups counts the dictionary's real answers; the repeated calls below must leave it unchanged,
// so both correct and misspelled words are answered from a cache.
TEST(SpellCheckerTest, AnswersFromTheRealDictionaryAndAsksItOncePerWord) {
  SpellChecker checker(QStringLiteral("en_US"), QString());
  ASSERT_TRUE(checker.HasDictionary());
  EXPECT_EQ(checker.Language(), "en_US");
  EXPECT_TRUE(checker.IsCorrect(u"software"));
  EXPECT_TRUE(checker.IsCorrect(u"don't"));
  EXPECT_FALSE(checker.IsCorrect(u"teh"));
  // Three hundred letters: called misspelled, whatever the letters.
  EXPECT_FALSE(checker.IsCorrect(QString(300, 'a')));
  EXPECT_TRUE(checker.Suggestions("teh").contains("the"));

  const qint64 before = checker.Lookups();
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(checker.IsCorrect(u"software"));
    EXPECT_FALSE(checker.IsCorrect(u"teh"));
  }
  EXPECT_EQ(checker.Lookups(), before);
}

// With one unknown language the checker falls back to en_US; with two unknown ones there is no
// dictionary, every word passes, and add and ignore must simply do nothing.
TEST(SpellCheckerTest, FallsBackToEnglishAndWithoutAnyDictionaryEveryWordPasses) {
  SpellChecker fallback(QStringLiteral("xx_YY"));
  EXPECT_EQ(fallback.Language(), "en_US");
  EXPECT_FALSE(fallback.IsCorrect(u"teh"));

  SpellChecker none(QStringLiteral("xx_YY"), QStringLiteral("yy_XX"));
  EXPECT_FALSE(none.HasDictionary());
  EXPECT_TRUE(none.Language().isEmpty());
  EXPECT_TRUE(none.IsCorrect(u"teh"));
  EXPECT_TRUE(none.Suggestions("teh").isEmpty());
  none.AddToDictionary("teh");
  none.IgnoreForSession("teh");

  // A text area on it underlines nothing and offers only the standard menu.
  SpellCheckedTextEdit area(&none);
  area.resize(600, 400);
  area.show();
  area.setPlainText("teh softwar");
  EXPECT_TRUE(UnderlinedWords(&area).isEmpty());
  std::unique_ptr<QMenu> menu(area.CreateSpellMenu(PointOf(&area, "teh")));
  EXPECT_FALSE(Texts(menu.get()).contains("Ignore"));
  EXPECT_FALSE(menu->actions().isEmpty());
}

TEST_F(SpellCheckedAreaTest, UnderlinesMisspelledWordsOnlyAndFollowsTyping) {
  mArea.setPlainText("The softwar is\nteh best.");
  EXPECT_EQ(UnderlinedWords(&mArea), QStringList({"softwar", "teh"}));

  mArea.moveCursor(QTextCursor::End);
  // keyClicks goes through real key events, so the underlines must follow edits and not just
  // setPlainText.
  QTest::keyClicks(&mArea, " shipp");
  EXPECT_EQ(UnderlinedWords(&mArea), QStringList({"softwar", "teh", "shipp"}));
  // The backspace turns "shipp" into "ship", which is correct, so its underline goes.
  QTest::keyClick(&mArea, Qt::Key_Backspace);
  EXPECT_EQ(UnderlinedWords(&mArea), QStringList({"softwar", "teh"}));
}

TEST_F(SpellCheckedAreaTest, TheMenuOfAMisspelledWordOffersSuggestionsAndAChosenOneReplacesIt) {
  mArea.setPlainText("We saw teh ship.");
  std::unique_ptr<QMenu> menu(mArea.CreateSpellMenu(PointOf(&mArea, "teh")));
  const QStringList texts = Texts(menu.get());
  ASSERT_TRUE(texts.contains("the"));
  // Order of the menu: suggestions, then Add to Dictionary, Ignore right after it, then the
  // standard entries.
  EXPECT_LT(texts.indexOf("the"), texts.indexOf("Add to Dictionary"));
  EXPECT_EQ(texts.indexOf("Ignore"), texts.indexOf("Add to Dictionary") + 1);
  EXPECT_GT(texts.size(), texts.indexOf("Ignore") + 1) << "the standard entries follow";

  // Choosing a suggestion replaces the word in the text and rehighlights, so no underline is left.
  ActionNamed(menu.get(), "the")->trigger();
  EXPECT_EQ(mArea.toPlainText(), "We saw the ship.");
  EXPECT_TRUE(UnderlinedWords(&mArea).isEmpty());

  // A correct word gets the standard menu alone.
  std::unique_ptr<QMenu> plain(mArea.CreateSpellMenu(PointOf(&mArea, "ship")));
  EXPECT_FALSE(Texts(plain.get()).contains("Add to Dictionary"));
}

TEST_F(SpellCheckedAreaTest, IgnoreAndAddAcceptTheWordAndOnlyAddWritesThePersonalList) {
  const QString personalList =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/enchant/en_US.dic";
  // The personal list must lie inside the temporary config folder set in main, so adding a word
  // never touches the real user's list.
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"));
  ASSERT_TRUE(personalList.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/"));
  mArea.setPlainText("Kestrova and Vantrelle, Kestrova");
  ASSERT_EQ(UnderlinedWords(&mArea), QStringList({"Kestrova", "Vantrelle", "Kestrova"}));

  std::unique_ptr<QMenu> menu(mArea.CreateSpellMenu(PointOf(&mArea, "Kestrova")));
  // Ignoring one Kestrova clears both, and writes nothing to the file.
  ActionNamed(menu.get(), "Ignore")->trigger();
  EXPECT_EQ(UnderlinedWords(&mArea), QStringList({"Vantrelle"}));
  EXPECT_FALSE(Lines(personalList).contains("Kestrova"));

  menu.reset(mArea.CreateSpellMenu(PointOf(&mArea, "Vantrelle")));
  ActionNamed(menu.get(), "Add to Dictionary")->trigger();
  EXPECT_TRUE(UnderlinedWords(&mArea).isEmpty());
  EXPECT_EQ(Lines(personalList).count("Vantrelle"), 1);
  // A new checker reads the personal list; adding the word again writes no second copy.
  SpellChecker later(QStringLiteral("en_US"), QString());
  EXPECT_TRUE(later.IsCorrect(u"Vantrelle"));
  later.AddToDictionary("Vantrelle");
  mChecker.AddToDictionary("Vantrelle");
  EXPECT_EQ(Lines(personalList).count("Vantrelle"), 1);
}

// A run longer than any word is called misspelled without asking the dictionary, so adding or
// ignoring it could never take: its menu does not offer them.
TEST_F(SpellCheckedAreaTest, ARunLongerThanAnyWordIsOfferedNoAddOrIgnore) {
  const QString personalList =
      QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/enchant/en_US.dic";
  // 33 times three letters plus one gives 100, the longest run still looked up.
  const QString longest = QString("quo").repeated(33) + "q";  // 100 letters: still asked about
  const QString tooLong = QString("quo").repeated(34);        // 102
  mArea.setPlainText(longest + " " + tooLong);
  ASSERT_EQ(UnderlinedWords(&mArea), QStringList({longest, tooLong}));

  std::unique_ptr<QMenu> menu(mArea.CreateSpellMenu(PointOf(&mArea, tooLong)));
  EXPECT_FALSE(Texts(menu.get()).contains("Add to Dictionary"));
  EXPECT_FALSE(Texts(menu.get()).contains("Ignore"));
  EXPECT_FALSE(menu->actions().isEmpty()) << "the standard entries stay";
  // Called directly, add and ignore must not take the too-long run either: nothing reaches the
  // file.
  mChecker.AddToDictionary(tooLong);
  mChecker.IgnoreForSession(tooLong);
  EXPECT_FALSE(Lines(personalList).contains(tooLong.toUtf8()));

  menu.reset(mArea.CreateSpellMenu(PointOf(&mArea, longest)));
  // Ignore still works on the 100-letter run, leaving only the too-long one underlined.
  ActionNamed(menu.get(), "Ignore")->trigger();
  EXPECT_EQ(UnderlinedWords(&mArea), QStringList({tooLong}));
}

TEST(SpellCheckedWindowsTest, TheLicenceTextIsSpellCheckedAndTheGameWindowsTextIsNot) {
  // The licence window is taken from its shared instance and closed again with its OK button.
  winLicense* licence = winLicense::Instance();
  SpellCheckedTextEdit* area = licence->txtLicense();
  area->moveCursor(QTextCursor::End);
  QTest::keyClicks(area, " teh");
  EXPECT_TRUE(UnderlinedWords(area).contains("teh"));
  EXPECT_FALSE(UnderlinedWords(area).contains("software"));
  licence->btnOK()->click();

  // Deleted again at the end, so that the start-up tests find no game window before theirs.
  std::unique_ptr<winMain> game(winMain::Instance());
  // No highlighter on the game output's document means that text gets no spell checking.
  EXPECT_TRUE(game->txtGameOutput()->document()->findChildren<QSyntaxHighlighter*>().isEmpty());
}
