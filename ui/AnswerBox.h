// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

#include "NoteNaming.h"

class QInputMethodEvent;
class QKeyEvent;

namespace stavello {

// The box under "NOTE:" that the student types answers into. It decides what a key types there,
// and says so before it shows it. Each key is an answer at once: an input method, which Chinese
// and Japanese desktops keep on, would hold the letters back to make words of them, and a
// compose method would hold a dead key back for the letter after it, so the box takes none and
// the keys reach it as the keyboard layout types them. Some keys that carry text type nothing:
// Tab moves the focus on, Delete removes what follows the cursor (X11 still gives it the DEL
// character), a dead key waits for its letter, and Alt with a character is a command to the
// window. Where answers are letters, a letter key of a layout for another script than Latin,
// such as Russian, Greek or Japanese kana, whose letter the drill could never take, answers with
// the Latin letter the key carries on a PC keyboard: the key marked C answers C even where it
// types "с". Syllables are read as the layout types them, since "до" is typed on the L and J keys.
//
// An on-screen keyboard may still send a letter as a composition, as most of Android's do: it
// shows the word it is making, and commits it later, replaces it or drops it. Each letter it adds
// is an answer as it comes, and none is judged again, or shown twice, when the keyboard goes on to
// commit, replace or end the composition.
class AnswerBox final : public QLineEdit {
  Q_OBJECT

 public:
  AnswerBox(AnswerForm form, QWidget* parent);

  // Whether a composition is under way.
  bool isComposing() const;
  // The composition given was ended under the keyboard, as a page ends it after each answer so
  // that no word builds up. The keyboard may not have noticed: it may go on with the composition
  // or commit it again, and what was judged of it stays judged.
  void compositionEnded(const QString& composition);

 signals:
  // What a key or an input method typed, before the box shows it.
  void typed(const QString& characters);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

 private:
  QString typedText(const QKeyEvent& press) const;
  QString composedText(const QInputMethodEvent& event);
  QString grownBy(const QString& composition) const;
  QString withoutShown(const QString& sent) const;

  AnswerForm FForm = AnswerForm::Letter;
  QString FComposition;       // what the composition held when it last changed, judged already
  QString FEndedComposition;  // until the next text, which may go on with it
  QString FShown;  // of a composition the keyboard went on with after its end, until it commits
};

}  // namespace stavello
