// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor Stavello's start-up and footprint are measured against: a program that looks the
// same, with the same widgets, fonts, palette, menu and translations, and holds the same
// pictures, in the cheapest form Qt offers, but runs no drill. Its "Notes" button opens a drill
// window laid out as Stavello's, which decodes its two staffs as it opens, and whose Start shows
// a note: three decoded pictures a window, as Stavello's drill windows hold them. Its windows and
// controls carry the names of Stavello's, so that a benchmark drives both alike.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

#include "Fonts.h"
#include "LoadJPEGResource.h"
#include "LogicalSizes.h"
#include "Palettes.h"
#include "Picture.h"
#include "PictureScale.h"
#include "Translations.h"

namespace {

QString translated(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

QString drillText(const char* text) {
  return translated("stavello::TfrmLearnYourNotes", text);
}

// Each control is made in its parent and named before its text is given, as Stavello's are: in a
// page, Qt's mirror of the controls, which a screen reader and the benchmark read, left out those
// made before they had a parent, and names a control as it is when its text is first given.
template <typename Control>
Control* place(QWidget* parent, const char* name, QRect geometry) {
  auto* control = new Control(parent);
  control->setObjectName(QLatin1String(name));
  control->setGeometry(geometry);
  return control;
}

QFrame* panel(QWidget* parent, const char* name, QRect geometry) {
  auto* frame = place<QFrame>(parent, name, geometry);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setPalette(stavello::PaperPalette());
  frame->setAutoFillBackground(true);
  return frame;
}

QLabel* number(QWidget* parent, const char* name, QRect geometry, const QString& text) {
  auto* label = place<QLabel>(parent, name, geometry);
  label->setText(text);
  label->setFont(stavello::LargeFont());
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QGroupBox* box(QWidget* parent, const char* name, QRect geometry, const QString& title) {
  auto* group = place<QGroupBox>(parent, name, geometry);
  group->setTitle(title);
  return group;
}

QPixmap pixmapOf(const stavello::Picture& picture) {
  const QImage rgb(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                   QImage::Format_RGB888);
  return QPixmap::fromImage(rgb.convertToFormat(QImage::Format_Grayscale8),
                            Qt::NoFormatConversion);
}

// A drill window as Stavello lays it out, at its three stages, with its three pictures.
class FloorDrill final : public QMdiSubWindow {
 public:
  explicit FloorDrill(QWidget* parent) : QMdiSubWindow(parent) {
    setObjectName(QStringLiteral("frmLearnYourNotes"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(drillText("Learn Your Notes"));
    auto* client = new QWidget;
    client->setFont(stavello::WindowFont());
    QPalette background = client->palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    client->setPalette(background);
    client->setAutoFillBackground(true);
    setWidget(client);
    auto* strip = panel(client, "pnlNotes", {0, 0, 288, 101});
    staffSlot = place<QLabel>(strip, "imgClef", {88, 0, 73, 105});
    noteSlot = place<QLabel>(strip, "imgNote", {160, 0, 30, 105});

    difficulty = panel(client, "pnlDifficulty", {0, 101, 289, 129});
    auto* level = box(difficulty, "gbDifficulty", {8, 8, 273, 65}, drillText("Difficulty Level:"));
    auto* bar = place<QScrollBar>(level, "sbDifficulty", {8, 32, 217, 17});
    bar->setOrientation(Qt::Horizontal);
    bar->setRange(1, 10);
    bar->setValue(5);
    number(level, "lblDifficulty", {240, 28, 25, 24}, QStringLiteral("5"));
    auto* start = place<QPushButton>(difficulty, "btnStart", {104, 88, 75, 25});
    start->setText(drillText("&Start!"));

    progress = panel(client, "pnlProgress", {-1, 101, 289, 129});
    progress->hide();
    number(box(progress, "gbCountdown", {8, 8, 73, 65}, drillText("Countdown:")), "lblCountdown",
           {24, 20, 25, 24}, QStringLiteral("5"));
    answer = place<QLineEdit>(box(progress, "gbNoteEntry", {88, 8, 113, 65}, drillText("NOTE:")),
                              "edtNote", {8, 24, 97, 21});
    answer->setAccessibleName(drillText("NOTE:"));
    number(box(progress, "gbScore", {208, 8, 73, 65}, drillText("Total Score:")), "lblScore",
           {8, 20, 57, 24}, QStringLiteral("5"));
    place<QPushButton>(progress, "btnStop", {104, 88, 75, 25})->setText(drillText("&Stop"));

    auto* statistics = panel(client, "pnlStatistics", {-1, 101, 289, 129});
    statistics->hide();
    place<QPlainTextEdit>(
        box(statistics, "gbStatistics", {8, 8, 273, 113}, drillText("Statistics:")),
        "memStatistics", {8, 16, 257, 89})
        ->setReadOnly(true);

    stavello::LoadJPEGResource("rhstaff", rightHandStaff, stavello::PictureScale::Single);
    stavello::LoadJPEGResource("lhstaff", leftHandStaff, stavello::PictureScale::Single);
    connect(start, &QPushButton::clicked, this, [this] { showNote(); });
  }

  // The client area keeps its width, and the window its height, whatever the style's frame.
  void fitFrame() {
    const QMargins frame = contentsMargins();
    setFixedSize(288 + frame.left() + frame.right(), 265);
  }

 private:
  void showNote() {
    difficulty->hide();
    progress->show();
    stavello::LoadJPEGResource("lhe3", noteImage, stavello::PictureScale::Single);
    staffSlot->setPixmap(pixmapOf(*leftHandStaff));
    noteSlot->setPixmap(pixmapOf(*noteImage));
    answer->setFocus();
  }

  QLabel* staffSlot = nullptr;
  QLabel* noteSlot = nullptr;
  QFrame* difficulty = nullptr;
  QFrame* progress = nullptr;
  QLineEdit* answer = nullptr;
  std::optional<stavello::Picture> rightHandStaff;
  std::optional<stavello::Picture> leftHandStaff;
  std::optional<stavello::Picture> noteImage;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const stavello::Translations translations(QLocale::system());
  // A page has none of the system's fonts: its bold numbers and its Chinese and Japanese texts
  // come in fonts the program carries, as Stavello's do.
  stavello::AddBuiltInFonts();
  QMainWindow window;
  window.setObjectName(QStringLiteral("frmMain"));
  window.setWindowTitle(QStringLiteral("Floor"));
  window.setFont(stavello::WindowFont());
  QIcon icon;
  for (const int size : {32, 48, 64}) {
    icon.addFile(QStringLiteral(":/images/stavello-%1.png").arg(size), {size, size});
  }
  window.setWindowIcon(icon);

  auto* client = new QWidget;
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* toolbar = new QFrame;
  toolbar->setObjectName(QStringLiteral("pnlToolbar"));
  toolbar->setFixedHeight(89);
  auto* notes = new QToolButton(toolbar);
  notes->setObjectName(QStringLiteral("btnNotes"));
  notes->setGeometry(0, 0, 70, 89);
  notes->setText(translated("stavello::TfrmMain", "Notes"));
  notes->setIcon(QIcon(QStringLiteral(":/images/notes.png")));
  notes->setIconSize({stavello::ToolbarGlyphSize, stavello::ToolbarGlyphSize});
  notes->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  layout->addWidget(toolbar);
  auto* area = new QMdiArea;
  area->setObjectName(QStringLiteral("mdiClientArea"));
  layout->addWidget(area);
  window.setCentralWidget(client);

  window.menuBar()->setObjectName(QStringLiteral("mnuMainMenu"));
  QMenu* file = window.menuBar()->addMenu(translated("stavello::TfrmMain", "&File"));
  file->addAction(translated("stavello::TfrmMain", "E&xit"), &application, &QApplication::quit);
  QMenu* help = window.menuBar()->addMenu(translated("stavello::TfrmMain", "&Help"));
  help->addAction(translated("stavello::TfrmMain", "&About Stavello"));
  help->addAction(translated("stavello::TfrmMain", "About &Qt"), &QApplication::aboutQt);

  QObject::connect(notes, &QToolButton::clicked, area, [area] {
    auto* drill = new FloorDrill(area);
    area->addSubWindow(drill);
    drill->show();
    drill->fitFrame();
  });
  window.showMaximized();
  return QApplication::exec();
}
