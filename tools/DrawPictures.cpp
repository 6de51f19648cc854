// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws Stavello's pictures: the two staffs, the 38 notes and two staff stretches as JPEG files,
// at the size the window lays them out in and at twice that size for screens with more device
// pixels, the toolbar glyph, the program icons and the web page's icons as PNG files, and the
// Windows installer's pictures as bitmaps. Clefs, the common-time sign, note heads and flags come
// from the Emmentaler engraving font; staff lines, ledger lines and stems are drawn on whole
// pixels so they stay crisp.
//
//   DrawPictures <font.otf> <repository root>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "BmpWriter.h"
#include "EngravingFont.h"
#include "IconSizes.h"
#include "Icons.h"
#include "JpegWriter.h"
#include "PngWriter.h"
#include "StaffPictures.h"

namespace {

using namespace stavello::drawing;

// The window lays the pictures out in logical pixels, and a screen may put more than one device
// pixel in each. Every picture is drawn once for each set, from the same description.
struct PictureSet {
  int factor;          // device pixels to a logical pixel, across and down
  const char* folder;  // under pictures/
};

constexpr PictureSet PictureSets[] = {{1, "images"}, {2, "images-2x"}};

// The web page's icons, apart from the program's: only the page wants these sizes.
constexpr int WebIconSizes[] = {192, 512};
constexpr int WebMaskableIconSize = 512;

void drawAll(const EngravingFont& font, const std::filesystem::path& root) {
  for (const PictureSet& set : PictureSets) {
    const std::filesystem::path jpegs = root / "pictures" / set.folder;
    std::filesystem::create_directories(jpegs);
    for (const NamedPicture& drawn : drawStaffPictures(font, Grid(set.factor))) {
      writeJpeg(drawn.picture, jpegs / (drawn.name + ".jpg"));
    }
  }

  const std::filesystem::path images = root / "ui" / "images";
  std::filesystem::create_directories(images);
  writePng(toolbarGlyph(font), images / "notes.png");
  for (const int size : IconSizes) {
    writePng(programIcon(font, size), images / ("stavello-" + std::to_string(size) + ".png"));
  }

  // The web page's manifest offers these to browsers that install it and launchers that list it
  // (app/web/stavello.webmanifest.in): Chromium asks for one of 144 pixels or more, Android for
  // 512.
  const std::filesystem::path web = root / "app" / "web";
  std::filesystem::create_directories(web);
  for (const int size : WebIconSizes) {
    writePng(programIcon(font, size), web / ("stavello-" + std::to_string(size) + ".png"));
  }
  writePng(maskableIcon(font, WebMaskableIconSize),
           web / ("stavello-maskable-" + std::to_string(WebMaskableIconSize) + ".png"));

  const std::filesystem::path installer = root / "app" / "images";
  std::filesystem::create_directories(installer);
  writeBmp(installerWelcome(font), installer / "installer-welcome.bmp");
  writeBmp(installerHeader(font), installer / "installer-header.bmp");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <emmentaler.otf> <repository root>\n", argv[0]);
    return 2;
  }
  try {
    drawAll(EngravingFont(argv[1]), argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "DrawPictures: %s\n", error.what());
    return 1;
  }
  return 0;
}
