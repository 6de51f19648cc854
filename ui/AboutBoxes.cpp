// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AboutBoxes.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace stavello {

namespace {

// Qt's own texts, as Qt's about box has them, so that its catalogues translate them. They are
// kept out of lupdate's reach, which reads only literal texts in translate calls: they belong to
// Qt's catalogues, not to ours.
// REUSE-IgnoreStart
constexpr char QtContext[] = "QMessageBox";
constexpr char QtCaption[] = "<h3>About Qt</h3><p>This program uses Qt version %1.</p>";
// The paragraphs every Qt 6 words alike; a macro, since only literals join into one at compile
// time.
#define STAVELLO_QT_ABOUT_OPENING                                                               \
  "<p>Qt is a C++ toolkit for cross-platform application development.</p>"                      \
  "<p>Qt provides single-source portability across all major desktop operating systems. It "    \
  "is also available for embedded Linux and other embedded and mobile operating systems.</p>"   \
  "<p>Qt is available under multiple licensing options designed to accommodate the needs of "   \
  "our various users.</p>"                                                                      \
  "<p>Qt licensed under our commercial license agreement is appropriate for development of "    \
  "proprietary/commercial software where you do not want to share any source code with third "  \
  "parties or otherwise cannot comply with the terms of GNU (L)GPL.</p>"                        \
  "<p>Qt licensed under GNU (L)GPL is appropriate for the development of Qt&nbsp;applications " \
  "provided you can comply with the terms and conditions of the respective licenses.</p>"
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
constexpr char QtText[] = STAVELLO_QT_ABOUT_OPENING
    "<p>Please see <a href=\"https://%2/\">%2</a> for an overview of Qt licensing.</p>"
    "<p>Copyright (C) The Qt Company Ltd. and other contributors.</p>"
    "<p>Qt and the Qt logo are trademarks of The Qt Company Ltd.</p>"
    "<p>Qt is The Qt Company Ltd. product developed as an open source project. See <a "
    "href=\"https://%3/\">%3</a> for more information.</p>";
#else
// Qt 6.4's, with its copyright year.
constexpr char QtText[] = STAVELLO_QT_ABOUT_OPENING
    "<p>Please see <a href=\"http://%2/\">%2</a> for an overview of Qt licensing.</p>"
    "<p>Copyright (C) %1 The Qt Company Ltd and other contributors.</p>"
    "<p>Qt and the Qt logo are trademarks of The Qt Company Ltd.</p>"
    "<p>Qt is The Qt Company Ltd product developed as an open source project. See <a "
    "href=\"http://%3/\">%3</a> for more information.</p>";
constexpr char QtYear[] = "2022";
#endif
#undef STAVELLO_QT_ABOUT_OPENING
constexpr char QtTitle[] = "About Qt";
// REUSE-IgnoreEnd

QString qtText(const char* source) {
  return QCoreApplication::translate(QtContext, source);
}

void openBox(QMessageBox* box) {
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace

void OpenAboutBox(QWidget* parent, const QString& title, const QString& text) {
  auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
  // The program's icon, which the box takes from its parent, stands in for the information one.
  const QIcon icon = box->windowIcon();
  box->setIconPixmap(icon.pixmap(icon.actualSize({64, 64})));
  openBox(box);
}

void OpenAboutQtBox(QWidget* parent) {
  auto* box = new QMessageBox(parent);
  box->setWindowTitle(qtText(QtTitle));
  box->setText(qtText(QtCaption).arg(QStringLiteral(QT_VERSION_STR)));
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  box->setInformativeText(
      qtText(QtText).arg(QStringLiteral("qt.io/licensing"), QStringLiteral("qt.io")));
#else
  box->setInformativeText(qtText(QtText).arg(
      QString::fromLatin1(QtYear), QStringLiteral("qt.io/licensing"), QStringLiteral("qt.io")));
#endif
  box->setIconPixmap(QPixmap(QStringLiteral(":/qt-project.org/qmessagebox/images/qtlogo-64.png")));
  box->setStandardButtons(QMessageBox::Ok);
  openBox(box);
}

}  // namespace stavello
