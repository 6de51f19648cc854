// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnswerBox.h"

#include <QChar>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace stavello {

namespace {

// Alt with a character key is a command to the window, not typing: it presses the control whose
// caption marks that letter, and otherwise does nothing. A matching control has taken the key as
// its shortcut before the box sees it. AltGr, which types characters, is no Alt here: X11 reports
// it as a group switch, Wayland as no modifier at all, and Windows as Ctrl+Alt.
bool isWindowCommand(const QKeyEvent& press) {
  const Qt::KeyboardModifiers modifiers = press.modifiers();
  return modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier) &&
         !press.text().isEmpty();
}

// Some platforms give a dead key its accent as text, which would be judged.
bool isDeadKey(int key) {
  return key >= Qt::Key_Dead_Grave && key <= Qt::Key_Dead_Longsolidusoverlay;
}

// Whether the text is one letter of a script other than Latin.
bool isForeignLetter(const QString& text) {
  const auto characters = text.toUcs4();
  return characters.size() == 1 && QChar::isLetter(characters.first()) &&
         QChar::script(characters.first()) != QChar::Script_Latin;
}

#ifdef Q_OS_WIN
// Windows names a letter key by its letter whatever the layout: its virtual key is the letter's
// upper-case ASCII code.
char32_t latinLetterOfKey(const QKeyEvent& press) {
  const std::uint32_t key = press.nativeVirtualKey();
  return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : 0;
}
#else
// X11 and Wayland report the key's place, as XKB's key code: the Linux input code plus 8. The
// Latin letters stand where a US keyboard has them, as they are printed beside the Cyrillic or
// Greek ones; Windows, too, names the keys of those layouts so.
char32_t latinLetterOfKey(const QKeyEvent& press) {
  struct Row {
    std::uint32_t firstCode;
    std::string_view letters;
  };
  constexpr Row rows[] = {{24, "qwertyuiop"}, {38, "asdfghjkl"}, {52, "zxcvbnm"}};
  const std::uint32_t code = press.nativeScanCode();
  for (const Row& row : rows) {
    if (code >= row.firstCode && code - row.firstCode < row.letters.size()) {
      return static_cast<unsigned char>(row.letters[code - row.firstCode]);
    }
  }
  return 0;
}
#endif

// The Latin letter of the key of a letter of another script, where the key has one.
QString latinAnswerText(const QKeyEvent& press) {
  if (!isForeignLetter(press.text())) {
    return press.text();
  }
  const char32_t latin = latinLetterOfKey(press);
  return latin != 0 ? QString::fromUcs4(&latin, 1) : press.text();
}

// A composition's cursor and formats, placed in what is left of it once its first letters are
// cut off.
QList<QInputMethodEvent::Attribute> withoutFirst(qsizetype letters,
                                                 QList<QInputMethodEvent::Attribute> attributes) {
  const int cut = static_cast<int>(letters);
  for (QInputMethodEvent::Attribute& attribute : attributes) {
    if (attribute.type == QInputMethodEvent::Cursor) {
      attribute.start = std::max(0, attribute.start - cut);
    } else if (attribute.type == QInputMethodEvent::TextFormat) {
      const int end = std::max(0, attribute.start + attribute.length - cut);
      attribute.start = std::max(0, attribute.start - cut);
      attribute.length = end - attribute.start;
    }
  }
  return attributes;
}

}  // namespace

AnswerBox::AnswerBox(AnswerForm form, QWidget* parent) : QLineEdit(parent), FForm(form) {}

bool AnswerBox::isComposing() const {
  return !FComposition.isEmpty();
}

void AnswerBox::compositionEnded(const QString& composition) {
  FEndedComposition = composition;
}

void AnswerBox::keyPressEvent(QKeyEvent* event) {
  // A keyboard that sends keys has left its composition behind.
  FEndedComposition.clear();
  FShown.clear();
  const QString text = typedText(*event);
  if (!text.isEmpty()) {
    emit typed(text);
  }
  // The box would insert the letter of a window command that no control took.
  if (isWindowCommand(*event)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void AnswerBox::inputMethodEvent(QInputMethodEvent* event) {
  // An input method may still send text to a box that takes none.
  const QString text = composedText(*event);
  if (!text.isEmpty()) {
    emit typed(text);
  }
  if (FShown.isEmpty()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  // What the keyboard sends again of a composition ended under it the box holds already, or has
  // cleared for the next answer; either way it shows no letter twice.
  const QString& preedit = event->preeditString();
  QInputMethodEvent rest(
      withoutShown(preedit),
      withoutFirst(preedit.startsWith(FShown) ? FShown.size() : 0, event->attributes()));
  rest.setCommitString(withoutShown(event->commitString()));
  if (!event->commitString().isEmpty() || !preedit.startsWith(FShown)) {
    FShown.clear();  // the composition ended, or another began
  }
  QLineEdit::inputMethodEvent(&rest);
}

QVariant AnswerBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  // A line edit says it takes input methods whatever its attribute for them says.
  return query == Qt::ImEnabled ? QVariant(false) : QLineEdit::inputMethodQuery(query);
}

// The text the event adds: what it commits beyond the composition so far, which ends there, then
// what a composition it starts or changes holds beyond that.
QString AnswerBox::composedText(const QInputMethodEvent& event) {
  // A keyboard that goes on with a composition ended under it commits it, as it stood or grown,
  // or sends the whole of it again, grown. A composition that only holds the same again is a new
  // one, as when the student types the same letter for the next note.
  if (!FEndedComposition.isEmpty()) {
    const QString& commit = event.commitString();
    const QString& preedit = event.preeditString();
    const bool committed = commit.startsWith(FEndedComposition);
    const bool continued = commit.isEmpty() && preedit.size() > FEndedComposition.size() &&
                           preedit.startsWith(FEndedComposition);
    if (committed || continued) {
      FComposition = FEndedComposition;
      FShown = FEndedComposition;
    }
    FEndedComposition.clear();
  }
  QString text;
  if (!event.commitString().isEmpty()) {
    text = grownBy(event.commitString());
    FComposition.clear();
  }
  text += grownBy(event.preeditString());
  FComposition = event.preeditString();
  return text;
}

QString AnswerBox::withoutShown(const QString& sent) const {
  return sent.startsWith(FShown) ? sent.mid(FShown.size()) : sent;
}

// A composition that grows by a letter has typed that letter; one the keyboard replaced, cut
// short or cleared has typed nothing new, whatever it holds now.
QString AnswerBox::grownBy(const QString& composition) const {
  return composition.startsWith(FComposition) ? composition.mid(FComposition.size()) : QString();
}

QString AnswerBox::typedText(const QKeyEvent& press) const {
  const bool typesNothing = press.key() == Qt::Key_Tab || press.key() == Qt::Key_Backtab ||
                            press.key() == Qt::Key_Delete || isDeadKey(press.key()) ||
                            isWindowCommand(press);
  if (typesNothing) {
    return {};
  }
  return FForm == AnswerForm::Letter ? latinAnswerText(press) : press.text();
}

}  // namespace stavello
