// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor Stavello's start-up and footprint are measured against: a program that looks the
// same, with the same widgets, fonts, palette, menu and translations, and holds the same
// pictures, in the cheapest form Qt offers, but runs no drill. Its "Notes" button opens a drill
// window laid out as Stavello's, which decodes its two staffs as it opens, and whose Start shows
// a note: three decoded pictures a window, as Stavello's drill windows hold them.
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

template <typename Control>
Control* place(QWidget* parent, QRect geometry, Control* control) {
  control->setParent(parent);
  control->setGeometry(geometry);
  return control;
}

QFrame* panel(QWidget* parent, QRect geometry) {
  auto* frame = place(parent, geometry, new QFrame);
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setPalette(stavello::PaperPalette());
  frame->setAutoFillBackground(true);
  return frame;
}

QLabel* number(QWidget* parent, QRect geometry, const QString& text) {
  auto* label = place(parent, geometry, new QLabel(text));
  label->setFont(stavello::LargeFont());
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QGroupBox* box(QWidget* parent, QRect geometry, const QString& title) {
  return place(parent, geometry, new QGroupBox(title));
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
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(drillText("Learn Your Notes"));
    auto* client = new QWidget;
    client->setFont(stavello::WindowFont());
    QPalette background = client->palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    client->setPalette(background);
    client->setAutoFillBackground(true);
    setWidget(client);
    auto* strip = panel(client, {0, 0, 288, 101});
    staffSlot = place(strip, {88, 0, 73, 105}, new QLabel);
    noteSlot = place(strip, {160, 0, 30, 105}, new QLabel);

    difficulty = panel(client, {0, 101, 289, 129});
    auto* level = box(difficulty, {8, 8, 273, 65}, drillText("Difficulty Level:"));
    auto* bar = place(level, {8, 32, 217, 17}, new QScrollBar(Qt::Horizontal));
    bar->setRange(1, 10);
    bar->setValue(5);
    number(level, {240, 28, 25, 24}, QStringLiteral("5"));
    auto* start = place(difficulty, {104, 88, 75, 25}, new QPushButton(drillText("&Start!")));

    progress = panel(client, {-1, 101, 289, 129});
    progress->hide();
    number(box(progress, {8, 8, 73, 65}, drillText("Countdown:")), {24, 20, 25, 24},
           QStringLiteral("5"));
    answer =
        place(box(progress, {88, 8, 113, 65}, drillText("NOTE:")), {8, 24, 97, 21}, new QLineEdit);
    number(box(progress, {208, 8, 73, 65}, drillText("Total Score:")), {8, 20, 57, 24},
           QStringLiteral("5"));
    place(progress, {104, 88, 75, 25}, new QPushButton(drillText("&Stop")));

    auto* statistics = panel(client, {-1, 101, 289, 129});
    statistics->hide();
    place(box(statistics, {8, 8, 273, 113}, drillText("Statistics:")), {8, 16, 257, 89},
          new QPlainTextEdit)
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
  QMainWindow window;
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
  toolbar->setFixedHeight(89);
  auto* notes = new QToolButton(toolbar);
  notes->setGeometry(0, 0, 70, 89);
  notes->setText(translated("stavello::TfrmMain", "Notes"));
  notes->setIcon(QIcon(QStringLiteral(":/images/notes.png")));
  notes->setIconSize({stavello::ToolbarGlyphSize, stavello::ToolbarGlyphSize});
  notes->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  layout->addWidget(toolbar);
  auto* area = new QMdiArea;
  layout->addWidget(area);
  window.setCentralWidget(client);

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
