#pragma once
// Spell checking as a desktop's text areas have it. Enchant, the desktop's broker, answers from the
// installed Hunspell or Nuspell dictionaries and the user's personal word list; a highlighter
// underlines misspelled words in red as the player types; the area's context menu offers the
// word's suggestions, "Add to Dictionary" and "Ignore".
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QTextEdit>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

typedef struct str_enchant_broker EnchantBroker;
typedef struct str_enchant_dict EnchantDict;

// A word of a text: where it starts and how many UTF-16 units it has.
struct WordSpan {
  qsizetype start = 0;
  qsizetype length = 0;
};

// The words worth checking: runs of letters (with their accents and inner apostrophes, as in
// "don't"). Runs that hold digits, underscores or inner dots and at-signs (numbers, names of
// files, web addresses, e-mail addresses) are skipped; a hyphen parts two words.
std::vector<WordSpan> CheckableWords(QStringView text);
// The same one at a time, without gathering them: a pasted megabyte holds some 180,000.
void ForEachCheckableWord(QStringView text, const std::function<void(qsizetype start, qsizetype length)>& found);

class SpellChecker {
 public:
  // The dictionary of `language` (a locale name such as "en_US"), or of `fallback` when there is
  // none for it. With neither there is no dictionary and every word passes.
  explicit SpellChecker(const QString& language, const QString& fallback = QStringLiteral("en_US"));
  ~SpellChecker();
  SpellChecker(const SpellChecker&) = delete;
  SpellChecker& operator=(const SpellChecker&) = delete;

  // The checker of the system's language, made on first use and kept until the program ends: the
  // dictionary loads once, and "Ignore" lasts the whole session.
  static SpellChecker& ForSystemLanguage();

  bool HasDictionary() const { return mDict != nullptr; }
  // The language of the dictionary in use; empty without one.
  QString Language() const { return mLanguage; }

  // Answers are kept per word, so text that is highlighted again costs no dictionary look-ups.
  bool IsCorrect(QStringView word);
  QStringList Suggestions(const QString& word, int most = 8);
  // Whether the dictionary is asked about the word at all; a longer run than any word is called
  // misspelled without asking, and cannot be added or ignored.
  bool Asks(QStringView word) const;
  // Into the user's personal word list, for good; once, however often it is added.
  void AddToDictionary(const QString& word);
  // Accepted until the program ends.
  void IgnoreForSession(const QString& word);

  // Dictionary look-ups made so far (the answers not found in the kept ones).
  qint64 Lookups() const { return mLookups; }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::u16string_view word) const { return std::hash<std::u16string_view>{}(word); }
  };

  void ForgetMisspellings();

  EnchantBroker* mBroker = nullptr;
  EnchantDict* mDict = nullptr;
  QString mLanguage;
  std::unordered_map<std::u16string, bool, Hash, std::equal_to<>> mAnswers;
  qint64 mLookups = 0;
};

// Underlines the misspelled words of a document with a red wavy line. Qt runs it again only on
// the blocks that changed.
class SpellHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  SpellHighlighter(QTextDocument* document, SpellChecker* checker);

  // The format of a misspelled word.
  static QTextCharFormat MisspelledFormat();

 protected:
  void highlightBlock(const QString& text) override;

 private:
  SpellChecker* mChecker;
  QTextCharFormat mMisspelled;
};

// A multi-line text area with spell checking.
class SpellCheckedTextEdit : public QTextEdit {
  Q_OBJECT

 public:
  explicit SpellCheckedTextEdit(SpellChecker* checker, QWidget* parent = nullptr);

  SpellHighlighter* Highlighter() const { return mHighlighter; }
  // The context menu for the point `pos` of the viewport: when the word there is misspelled, its
  // suggestions, "Add to Dictionary" and "Ignore" come before the standard entries. The caller
  // owns the menu.
  QMenu* CreateSpellMenu(QPoint pos);

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  QMenu* CreateSpellMenu(const QTextCursor& at, QPoint standardMenuPos);

  SpellChecker* mChecker;
  SpellHighlighter* mHighlighter;
};
