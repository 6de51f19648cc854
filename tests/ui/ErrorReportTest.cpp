// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ErrorReport.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <stdexcept>

#include "PictureError.h"
#include "Translations.h"
#include "support/UiTestSupport.h"

namespace stavello {
namespace {

// A window with one button, whose handler does what the test gives it to do and then notes that
// it finished. It is connected as the program's windows connect theirs.
class OneButtonWindow final : public QWidget {
 public:
  OneButtonWindow() {
    connect(btnGo, &QPushButton::clicked, this,
            ReportingHandler(this, &OneButtonWindow::btnGoClick));
  }

  void btnGoClick() {
    action();
    finished = true;
  }

  QPushButton* btnGo = new QPushButton(QStringLiteral("Go"), this);
  std::function<void()> action;
  bool finished = false;
};

}  // namespace

class ErrorReportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void anEscapingErrorIsShownAndTheHandlerStops_data();
  void anEscapingErrorIsShownAndTheHandlerStops();
  void aFailureWhileAReportIsUpIsLoggedNotStacked();
  void theReportIsInTheStudentsLanguage_data();
  void theReportIsInTheStudentsLanguage();

 private:
  // Notes what the open report box says and answers it; false if no box is open.
  bool answerReport();

  QStringList FReports;
  QStringList FTitles;
};

void ErrorReportTest::initTestCase() {
  QApplication::setApplicationName(QStringLiteral("Stavello"));
}

bool ErrorReportTest::answerReport() {
  QMessageBox* box = support::openMessageBox();
  if (box == nullptr) {
    return false;
  }
  FReports.append(box->text());
  FTitles.append(box->windowTitle());
  box->accept();
  // The box deletes itself on its way out, and only then may the next report open one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return true;
}

void ErrorReportTest::anEscapingErrorIsShownAndTheHandlerStops_data() {
  QTest::addColumn<std::function<void()>>("failure");
  QTest::addColumn<QString>("shown");
  QTest::newRow("a damaged picture")
      << std::function<void()>([] { throw PictureError::undecodable(53); }) << "JPEG error #53";
  QTest::newRow("no memory") << std::function<void()>([] { throw std::bad_alloc(); })
                             << "Out of memory.";
  QTest::newRow("something else") << std::function<void()>([] { throw 42; })
                                  << "An unexpected error occurred.";
}

void ErrorReportTest::anEscapingErrorIsShownAndTheHandlerStops() {
  QFETCH(std::function<void()>, failure);
  QFETCH(QString, shown);
  FReports.clear();
  FTitles.clear();
  OneButtonWindow window;
  window.action = failure;
  window.show();

  QTest::mouseClick(window.btnGo, Qt::LeftButton);

  QVERIFY(answerReport());
  QCOMPARE(FReports, QStringList{shown});
  QCOMPARE(FTitles, QStringList{QStringLiteral("Stavello")});
  QVERIFY(!window.finished);
  // The program goes on: the next click is handled as usual.
  QTest::mouseClick(window.btnGo, Qt::LeftButton);
  QVERIFY(answerReport());
  QCOMPARE(FReports.size(), 2);
}

void ErrorReportTest::aFailureWhileAReportIsUpIsLoggedNotStacked() {
  FReports.clear();
  QWidget window;
  window.show();
  const auto fail = [&window] {
    RunReportingErrors(&window, [] { throw PictureError::undecodable(120); });
  };
  fail();
  // A timer firing while the first report is up fails again, as a damaged picture would on
  // every tick.
  QTest::ignoreMessage(QtWarningMsg, "JPEG error #120");
  fail();

  QVERIFY(answerReport());
  QCOMPARE(FReports, QStringList{QStringLiteral("JPEG error #120")});
  QVERIFY2(!answerReport(), "the second failure opened no box of its own");
  // Once the report is answered, the next failure is reported again.
  fail();
  QVERIFY(answerReport());
  QCOMPARE(FReports.size(), 2);
}

void ErrorReportTest::theReportIsInTheStudentsLanguage_data() {
  QTest::addColumn<std::function<void()>>("failure");
  QTest::addColumn<QString>("shown");
  // The decoder's number stays as it is; the words around it are German.
  QTest::newRow("a damaged picture")
      << std::function<void()>([] { throw PictureError::undecodable(53); })
      << "JPEG-Fehler Nr. 53";
  QTest::newRow("a missing picture")
      << std::function<void()>([] { throw PictureError::noSuchPicture("rhstaff"); })
      << "Es gibt kein Bild namens rhstaff";
  QTest::newRow("no memory") << std::function<void()>([] { throw std::bad_alloc(); })
                             << "Nicht genügend Arbeitsspeicher.";
  QTest::newRow("something else") << std::function<void()>([] { throw 42; })
                                  << "Ein unerwarteter Fehler ist aufgetreten.";
}

void ErrorReportTest::theReportIsInTheStudentsLanguage() {
  QFETCH(std::function<void()>, failure);
  QFETCH(QString, shown);
  FReports.clear();
  const Translations german(QLocale(QLocale::German, QLocale::Germany));
  QWidget window;
  window.show();

  RunReportingErrors(&window, failure);

  QVERIFY(answerReport());
  QCOMPARE(FReports, QStringList{shown});
}

}  // namespace stavello

QTEST_MAIN(stavello::ErrorReportTest)
#include "ErrorReportTest.moc"
