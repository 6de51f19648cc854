// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMetaObject>
#include <QObject>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <cstdint>

#include "PictureScale.h"
#include "support/Readings.h"
#include "support/StoredPicture.h"

namespace stavello::support {

// A window's control by its object name. A missing control ends the test program at once,
// because every check after it would only repeat the failure.
template <typename Control>
Control* control(const QObject& window, const char* name) {
  auto* found = window.findChild<Control*>(QString::fromLatin1(name));
  if (found == nullptr) {
    qFatal("no control named %s", name);
  }
  return found;
}

// Delivers one timeout of the timer, as its period running out would.
inline void fire(QTimer& timer) {
  if (!QMetaObject::invokeMethod(&timer, "timeout", Qt::DirectConnection)) {
    qFatal("could not deliver a timeout of %s", qPrintable(timer.objectName()));
  }
}

// Clicks the frame's Notes, as a student opens a drill, and returns the newest drill window in
// the frame's area: the one the click opened, if it opened one.
inline QMdiSubWindow* openDrillWindow(const QWidget& frame) {
  QTest::mouseClick(control<QAbstractButton>(frame, "btnNotes"), Qt::LeftButton);
  const QList<QMdiSubWindow*> windows =
      control<QMdiArea>(frame, "mdiClientArea")->subWindowList(QMdiArea::CreationOrder);
  return windows.isEmpty() ? nullptr : windows.last();
}

// The lines of a drill window's report, once it has stopped.
inline QStringList readStatistics(const QObject& window) {
  return control<QPlainTextEdit>(window, "memStatistics")->toPlainText().split(u'\n');
}

// Clicks a drill window's Stop and returns the lines of its report.
inline QStringList stopAndReadStatistics(const QObject& window) {
  QTest::mouseClick(control<QAbstractButton>(window, "btnStop"), Qt::LeftButton);
  return readStatistics(window);
}

// The text a control shows as its caption, or nothing for controls without one.
inline QString captionOf(const QWidget& widget) {
  if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
    return box->title();
  }
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    return label->text();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
    return button->text();
  }
  return {};
}

// Whether the font, as it is drawn, sets every character in one width: ten of any digit, the
// ten digits in turn, or ten of a narrow or a wide letter make a line as long as ten zeros. This
// is what a reader sees, which fontconfig's spacing property need not say; lines rather than
// single characters, because a number is drawn as a line, where kerning would show too.
inline bool drawsFixedPitch(const QFont& font) {
  const QFontMetricsF metrics(font);
  const qreal zeros = metrics.horizontalAdvance(QString(10, u'0'));
  const QString lines[] = {QStringLiteral("0123456789"), QString(10, u'1'), QString(10, u'i'),
                           QString(10, u'M')};
  for (const QString& line : lines) {
    if (metrics.horizontalAdvance(line) != zeros) {
      return false;
    }
  }
  return true;
}

// A built-in picture, decoded, in the format the window's image controls hold.
inline QImage storedImage(const char* name, PictureScale scale) {
  const Picture decoded = storedPicture(name, scale);
  return QImage(decoded.rgb.data(), decoded.width, decoded.height, decoded.width * 3,
                QImage::Format_RGB888)
      .convertToFormat(QImage::Format_RGB32);
}

// Types one character with no key of its own, as a keyboard layout that has it produces it: a
// key press and release that carry only the text.
inline void typeCharacter(QWidget* widget, char32_t character) {
  QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                      Qt::NoModifier);
}

// Types the text with a key of a keyboard layout, as X11, Wayland and Windows deliver it: a press
// and a release that carry the text, the key's place on the keyboard (the scan code X11 and
// Wayland give) and its name (the virtual key Windows gives, its Latin letter for a letter key).
inline void typeLayoutKey(QWidget* widget, const QString& text, quint32 scanCode,
                          quint32 virtualKey) {
  const auto key = static_cast<Qt::Key>(text.toUpper().toUcs4().front());
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier, scanCode, virtualKey, 0, text);
    QApplication::sendEvent(widget, &event);
  }
}

// Makes a top-level window the active one, as the user's click on it does, and says whether it
// is. Offscreen and on X11 a program activates its own windows. On Wayland only the compositor
// does, for the user's click, and a headless Weston has neither a user nor a seat to click
// with, so there the test stands in for the compositor and tells the application itself, once
// the compositor shows the window, as a user would see it before clicking. A window closed
// before the compositor has configured it can crash Weston 14 (docs/desktops.md).
inline bool activate(QWidget& window) {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) {
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
  }
  if (!QTest::qWaitForWindowExposed(&window)) {
    return false;
  }
  // The call Qt 6.5 deprecated for programs, which should ask the platform instead; a test
  // that stands in for the compositor has nobody left to ask.
  QT_WARNING_PUSH
  QT_WARNING_DISABLE_DEPRECATED
  QApplication::setActiveWindow(&window);
  QT_WARNING_POP
  return window.isActiveWindow();
}

// The message box that is open and takes the input, or nothing. The program's boxes open and
// return at once, so a test finds one straight after the action that opened it.
inline QMessageBox* openMessageBox() {
  return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Commits text as an input method does once a dead key or a compose sequence is complete: with
// no key event at all.
inline void commitText(QWidget* widget, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(widget, &commit);
}

}  // namespace stavello::support
