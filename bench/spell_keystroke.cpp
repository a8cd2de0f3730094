// One keystroke in the licence window's spell-checked text area after a 1 MB paste, until the
// area is painted: as one block without a line break (the worst case: Qt highlights and lays out
// whole blocks) and as lines of about 80 characters; beside it the same in a text area without
// spell checking, to show the checking's share; and the check of a whole 1 MB block alone.
#include <QApplication>
#include <QRandomGenerator>
#include <QTest>
#include <QTextCursor>

#include "about/spell_checker.h"
#include "bench/figures.h"
#include "bench/private_home.h"

namespace {

constexpr qsizetype kPasteSize = 1 << 20;

// About 1 MB of prose: common words with misspelled ones among them (one in eight), the
// misspellings drawn from a few thousand, as a long pasted text has them.
QString Paste(bool oneBlock) {
  const QStringList common =
      QStringLiteral(
          "the ship drifts through the dark while the crew sleeps in cold storage and the engines "
          "hum below every deck where emergency lights pulse along the corridor walls")
          .split(' ');
  QRandomGenerator random(7);
  QString text;
  text.reserve(kPasteSize + 100);
  qsizetype lineStart = 0;
  while (text.size() < kPasteSize) {
    if (random.bounded(8) == 0) {
      QRandomGenerator misspelling(random.bounded(4000));
      for (int i = 3 + misspelling.bounded(6); i > 0; --i) text += QChar(u'a' + misspelling.bounded(26));
    } else {
      text += common[random.bounded(common.size())];
    }
    if (!oneBlock && text.size() - lineStart > 80) {
      text += '\n';
      lineStart = text.size();
    } else {
      text += ' ';
    }
  }
  return text;
}

void BM_Keystroke(benchmark::State& state) {
  const bool spellChecked = state.range(0) != 0;
  const bool oneBlock = state.range(1) != 0;
  static SpellChecker checker(QStringLiteral("en_US"), QString());
  if (spellChecked && !checker.HasDictionary()) {
    state.SkipWithError("no en_US dictionary");
    return;
  }
  QTextEdit* area = spellChecked ? new SpellCheckedTextEdit(&checker) : new QTextEdit;
  area->resize(600, 537);
  area->show();
  QApplication::processEvents();

  const QString paste = Paste(oneBlock);
  const double pasteNs = figures::TimeNs([&] {
    area->setPlainText(paste);
    area->moveCursor(QTextCursor::End);
    area->viewport()->repaint();
  });
  QApplication::processEvents();
  const qint64 lookupsBefore = checker.Lookups();

  std::vector<double> samples;
  for (auto _ : state) {
    samples.push_back(figures::TimeNs([&] {
      QTest::keyClick(area, Qt::Key_E);
      area->viewport()->repaint();
    }));
  }
  if (area->toPlainText().size() != paste.size() + qsizetype(samples.size())) state.SkipWithError("keys were lost");

  const std::string name = std::string("spell_keystroke_1mb_") + (oneBlock ? "one_block" : "lines") +
                           (spellChecked ? "" : "_no_spell_checking");
  figures::Set(name + "_median", figures::Median(samples) / 1e6, "ms");
  figures::Set(name + "_max", *std::max_element(samples.begin(), samples.end()) / 1e6, "ms");
  figures::Set(name + "_paste", pasteNs / 1e6, "ms");
  if (spellChecked)
    figures::Set(name + "_lookups_per_key", double(checker.Lookups() - lookupsBefore) / double(samples.size()), "");
  delete area;
}
BENCHMARK(BM_Keystroke)
    ->Args({1, 1})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

// What the highlighter asks of the checker when a 1 MB block changes: every word of it, answered
// from the kept answers once the paste has been checked.
void BM_CheckPass(benchmark::State& state) {
  SpellChecker checker(QStringLiteral("en_US"), QString());
  if (!checker.HasDictionary()) {
    state.SkipWithError("no en_US dictionary");
    return;
  }
  const QString paste = Paste(true);
  int misspelled = 0;
  const auto pass = [&] {
    misspelled = 0;
    ForEachCheckableWord(paste, [&](qsizetype start, qsizetype length) {
      misspelled += checker.IsCorrect(QStringView(paste).mid(start, length)) ? 0 : 1;
    });
  };
  figures::Set("spell_check_pass_1mb_first", figures::TimeNs(pass) / 1e6, "ms");
  const qint64 lookups = checker.Lookups();
  std::vector<double> samples;
  for (auto _ : state) samples.push_back(figures::TimeNs(pass));
  if (checker.Lookups() != lookups || misspelled == 0) state.SkipWithError("answers were not kept");
  figures::Set("spell_check_pass_1mb_median", figures::Median(samples) / 1e6, "ms");
  figures::Set("spell_check_pass_1mb_words", double(CheckableWords(paste).size()), "");
  figures::Set("spell_check_pass_1mb_dictionary_lookups", double(lookups), "");
}
BENCHMARK(BM_CheckPass)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  PrivateHome home;
  QApplication app(argc, argv);
  return figures::RunAndPrint(argc, argv);
}
