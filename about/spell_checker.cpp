/*
 * Splits text into word spans worth checking and asks an Enchant dictionary about them, keeping
 * every answer per word so that text highlighted again costs no look-ups. ForEachCheckableWord is
 * the one scanner: the highlighter runs it on each block Qt hands over, and CheckableWords gathers
 * its spans for the context menu. SpellChecker owns the broker and its dictionary; adding or
 * ignoring a word drops the kept misspellings, and the text area then highlights the whole
 * document again so the red underlines follow. The context menu finds the word at the point and,
 * when it is misspelled and asked about, puts its suggestions, "Add to Dictionary" and "Ignore"
 * above the standard entries.
 */
#include "about/spell_checker.h"

#include <enchant.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QLocale>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace {

// No dictionary word is longer: a longer run is called misspelled without asking the dictionary,
// which would only cost time.
constexpr qsizetype kLongestWord = 100;

// A valid surrogate pair comes back as one code point of width 2 (U+1F600 is stored as D83D DE00);
// a lone surrogate comes back as itself with width 1, so a scan always moves forward.
char32_t CodePointAt(QStringView text, qsizetype i, qsizetype* width) {
  const QChar c = text[i];
  if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
    *width = 2;
    return QChar::surrogateToUcs4(c, text[i + 1]);
  }
  *width = 1;
  return c.unicode();
}

bool IsLetter(char32_t c) { return QChar::isLetter(c); }
bool IsMark(char32_t c) { return c >= 0x300 && QChar::isMark(c); }  // none lies below U+0300
bool IsOtherWordCharacter(char32_t c) { return QChar::isDigit(c) || c == u'_'; }
bool IsApostrophe(char32_t c) { return c == u'\'' || c == u'\u2019'; }
// Inside a run these join its two sides: "don't", "example.com", "name@example".
bool IsJoiner(char32_t c) { return IsApostrophe(c) || c == u'.' || c == u'@'; }

}  // namespace

std::vector<WordSpan> CheckableWords(QStringView text) {
  std::vector<WordSpan> words;
  ForEachCheckableWord(text, [&](qsizetype start, qsizetype length) { words.push_back({start, length}); });
  return words;
}

// A run may start with a letter, digit or underscore, but never with a mark. Letters and marks
// extend it, digits and underscores make it not plain, and a joiner is taken only with the word
// character after it. A non-plain run is still walked to its end, so it is skipped whole. In "it's
// 3rd x.y", "it's" gives (0, 4), while "3rd" and "x.y" give nothing.
void ForEachCheckableWord(QStringView text, const std::function<void(qsizetype start, qsizetype length)>& found) {
  const qsizetype n = text.size();
  qsizetype i = 0;
  qsizetype width = 1;
  while (i < n) {
    char32_t c = CodePointAt(text, i, &width);
    if (!IsLetter(c) && !IsOtherWordCharacter(c)) {
      i += width;
      continue;
    }
    const qsizetype start = i;
    bool plain = true;
    while (i < n) {
      c = CodePointAt(text, i, &width);
      if (IsLetter(c) || IsMark(c)) {
        i += width;
      } else if (IsOtherWordCharacter(c)) {
        plain = false;
        i += width;
      } else if (IsJoiner(c) && i + width < n) {
        qsizetype nextWidth = 1;
        const char32_t next = CodePointAt(text, i + width, &nextWidth);
        // A sentence's full stop ("end. Next") breaks here with i still on it, so the outer loop
        // skips it and "end" stays plain.
        if (!IsLetter(next) && !IsOtherWordCharacter(next)) break;
        // Once a digit or a dot or at-sign has made the run not plain, a later apostrophe does not
        // make it plain again.
        plain = plain && IsApostrophe(c);
        i += width + nextWidth;
      } else {
        break;
      }
    }
    // The length counts UTF-16 units, the same positions that QString::mid and setFormat use.
    if (plain) found(start, i - start);
  }
}

// Tries the language, then the fallback, and keeps the first dictionary that exists and loads;
// empty tags are passed over. When the broker fails or neither tag loads, mDict stays null and
// every word passes.
SpellChecker::SpellChecker(const QString& language, const QString& fallback) {
  mBroker = enchant_broker_init();
  if (!mBroker) return;
  for (const QString& tag : {language, fallback}) {
    if (tag.isEmpty()) continue;
    const QByteArray utf8 = tag.toUtf8();
    if (!enchant_broker_dict_exists(mBroker, utf8.constData())) continue;
    mDict = enchant_broker_request_dict(mBroker, utf8.constData());
    if (mDict) {
      mLanguage = tag;
      return;
    }
  }
}

SpellChecker::~SpellChecker() {
  // The dictionary is freed through its broker, so it must go before the broker does.
  if (mDict) enchant_broker_free_dict(mBroker, mDict);
  if (mBroker) enchant_broker_free(mBroker);
}

SpellChecker& SpellChecker::ForSystemLanguage() {
  // Made on the first call and kept until the program ends; only the language is given, so the
  // fallback is "en_US".
  static SpellChecker checker(QLocale::system().name());
  return checker;
}

// With no dictionary or an empty word the answer is true; a run longer than kLongestWord is false
// and never kept. Otherwise a kept answer is returned, and only a miss asks Enchant, where a
// result of 0 means correct.
bool SpellChecker::IsCorrect(QStringView word) {
  if (!mDict || word.isEmpty()) return true;
  if (word.size() > kLongestWord) return false;
  // A view over the word's UTF-16 units: the transparent Hash and std::equal_to<> let find take it
  // without building a std::u16string.
  const std::u16string_view key(reinterpret_cast<const char16_t*>(word.utf16()), size_t(word.size()));
  if (auto kept = mAnswers.find(key); kept != mAnswers.end()) return kept->second;
  const QByteArray utf8 = word.toUtf8();
  const bool correct = enchant_dict_check(mDict, utf8.constData(), utf8.size()) == 0;
  ++mLookups;
  mAnswers.emplace(std::u16string(key), correct);
  return correct;
}

// At most `most` suggestions in Enchant's order; an empty or too long word, or no dictionary,
// gives an empty list, and `most` of 0 or less gives none.
QStringList SpellChecker::Suggestions(const QString& word, int most) {
  QStringList suggestions;
  if (!mDict || word.isEmpty() || word.size() > kLongestWord) return suggestions;
  const QByteArray utf8 = word.toUtf8();
  size_t count = 0;
  char** list = enchant_dict_suggest(mDict, utf8.constData(), utf8.size(), &count);
  for (size_t i = 0; i < count && suggestions.size() < most; ++i) suggestions << QString::fromUtf8(list[i]);
  if (list) enchant_dict_free_string_list(mDict, list);
  return suggestions;
}

// The same tests as IsCorrect's early returns, so a word is asked about exactly when IsCorrect
// would look it up.
bool SpellChecker::Asks(QStringView word) const { return mDict && !word.isEmpty() && word.size() <= kLongestWord; }

void SpellChecker::AddToDictionary(const QString& word) {
  if (!Asks(word)) return;
  const QByteArray utf8 = word.toUtf8();
  // Enchant appends the word to the personal list however often it is added.
  if (!enchant_dict_is_added(mDict, utf8.constData(), utf8.size()))
    enchant_dict_add(mDict, utf8.constData(), utf8.size());
  ForgetMisspellings();
}

void SpellChecker::IgnoreForSession(const QString& word) {
  if (!Asks(word)) return;
  const QByteArray utf8 = word.toUtf8();
  // The session list lives as long as the dictionary, which for ForSystemLanguage is the whole
  // run.
  enchant_dict_add_to_session(mDict, utf8.constData(), utf8.size());
  ForgetMisspellings();
}

// An added word may make other forms of it correct too (its capitalised form): only the kept
// misspellings can change, the correct answers stay.
void SpellChecker::ForgetMisspellings() {
  std::erase_if(mAnswers, [](const auto& kept) { return !kept.second; });
}

SpellHighlighter::SpellHighlighter(QTextDocument* document, SpellChecker* checker)
    : QSyntaxHighlighter(document), mChecker(checker), mMisspelled(MisspelledFormat()) {}

QTextCharFormat SpellHighlighter::MisspelledFormat() {
  QTextCharFormat format;
  format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
  format.setUnderlineColor(Qt::red);
  return format;
}

// With no dictionary the block is left unformatted; otherwise only the spans IsCorrect rejects get
// the red underline.
void SpellHighlighter::highlightBlock(const QString& text) {
  if (!mChecker->HasDictionary()) return;
  const QStringView view(text);
  ForEachCheckableWord(view, [&](qsizetype start, qsizetype length) {
    if (!mChecker->IsCorrect(view.mid(start, length))) setFormat(int(start), int(length), mMisspelled);
  });
}

SpellCheckedTextEdit::SpellCheckedTextEdit(SpellChecker* checker, QWidget* parent)
    : QTextEdit(parent), mChecker(checker), mHighlighter(new SpellHighlighter(document(), checker)) {}

// Uses the text cursor at the viewport point `pos`.
QMenu* SpellCheckedTextEdit::CreateSpellMenu(QPoint pos) { return CreateSpellMenu(cursorForPosition(pos), pos); }

void SpellCheckedTextEdit::contextMenuEvent(QContextMenuEvent* event) {
  // From the keyboard the menu is about the word at the text cursor.
  const bool byKeyboard = event->reason() == QContextMenuEvent::Keyboard;
  // From the keyboard the menu opens at the centre of the cursor's rectangle, mapped from viewport
  // to screen coordinates; from the mouse, at the press.
  const QPoint pos = byKeyboard ? cursorRect().center() : event->pos();
  QMenu* menu = CreateSpellMenu(byKeyboard ? textCursor() : cursorForPosition(pos), pos);
  // The menu deletes itself once closed, so nothing here keeps it.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(byKeyboard ? viewport()->mapToGlobal(pos) : event->globalPos());
}

QMenu* SpellCheckedTextEdit::CreateSpellMenu(const QTextCursor& at, QPoint standardMenuPos) {
  // createStandardContextMenu wants document coordinates: adding the scroll offsets turns the
  // viewport point into one.
  const QPoint documentPos = standardMenuPos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
  QMenu* menu = createStandardContextMenu(documentPos);
  // A read-only area or one without a dictionary gets only the standard menu.
  if (isReadOnly() || !mChecker->HasDictionary()) return menu;

  // The word the point lies in or touches at its end.
  const QTextBlock block = at.block();
  const qsizetype inBlock = at.position() - block.position();
  const QString blockText = block.text();
  WordSpan found{-1, 0};
  // Spans come in order of their starts, so the loop stops at the first one after the point and
  // keeps the last one whose end reaches it. In "the cat" the point 3 finds "the" (0, 3), and the
  // point 4 finds "cat" (4, 3).
  for (const WordSpan& word : CheckableWords(blockText)) {
    if (word.start > inBlock) break;
    if (inBlock <= word.start + word.length) found = word;
  }
  if (found.start < 0) return menu;
  const QString word = blockText.mid(found.start, found.length);
  if (mChecker->IsCorrect(word)) return menu;
  // A word the dictionary is never asked about stays misspelled: adding or ignoring it would not
  // take.
  if (!mChecker->Asks(word)) return menu;

  // Entries inserted before the first standard action come above all of them; with an empty menu
  // this is null and insertAction appends.
  QAction* first = menu->actions().value(0);
  // The absolute document position is taken when the menu is built and captured by value in each
  // replacement.
  const int start = block.position() + int(found.start);
  for (const QString& suggestion : mChecker->Suggestions(word)) {
    QAction* replace = new QAction(suggestion, menu);
    QFont bold = replace->font();
    bold.setBold(true);
    replace->setFont(bold);
    // Selects the word's span and replaces it with the suggestion in one edit.
    connect(replace, &QAction::triggered, this, [this, start, length = int(found.length), suggestion] {
      QTextCursor cursor(document());
      cursor.setPosition(start);
      cursor.setPosition(start + length, QTextCursor::KeepAnchor);
      cursor.insertText(suggestion);
    });
    menu->insertAction(first, replace);
  }
  QAction* add = new QAction(QStringLiteral("Add to Dictionary"), menu);
  connect(add, &QAction::triggered, this, [this, word] {
    mChecker->AddToDictionary(word);
    // Highlights every block again, since the same word may stand anywhere in the document and its
    // kept misspelling has just been dropped.
    mHighlighter->rehighlight();
  });
  QAction* ignore = new QAction(QStringLiteral("Ignore"), menu);
  connect(ignore, &QAction::triggered, this, [this, word] {
    mChecker->IgnoreForSession(word);
    mHighlighter->rehighlight();
  });
  // The menu reads: suggestions, a separator, "Add to Dictionary", "Ignore", a separator, then the
  // standard entries.
  menu->insertSeparator(first);
  menu->insertAction(first, add);
  menu->insertAction(first, ignore);
  menu->insertSeparator(first);
  return menu;
}
