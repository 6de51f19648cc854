// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor Stavello's start-up and footprint are measured against: the least a Qt 6 program of
// its kind can be, a maximised main window with an empty multiple-document area.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Floor"));
  window.setCentralWidget(new QMdiArea);
  window.showMaximized();
  return QApplication::exec();
}
