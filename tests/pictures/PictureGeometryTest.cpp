// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every built-in picture is decoded and measured at both scales: staff lines, ledger lines, the
// note head's height on the staff and the stem. The expected rows are the engraving's, worked
// out for each note by hand in logical pixels, the 1x picture's own; at twice the size each
// logical row is two device rows. The checker itself is shown to reject pictures with the
// typical faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "PictureScale.h"
#include "PictureStore.h"
#include "support/StoredPicture.h"

namespace stavello {
namespace {

using support::storedPicture;

using Rows = std::set<int>;
using Problems = std::vector<std::string>;

const Rows TrebleLines{32, 41, 50, 59, 68};
const Rows BassLines{33, 42, 50, 59, 68};
constexpr int MiddleLine = 50;

// A scale the pictures are built in, and how many device pixels it puts in a logical one.
struct ScaleCase {
  PictureScale scale;
  int factor;
  const char* what;
};

void PrintTo(const ScaleCase& c, std::ostream* out) {
  *out << c.what;
}

const ScaleCase Scales[] = {{PictureScale::Single, 1, "single"},
                            {PictureScale::Double, 2, "double"}};

// The device rows of logical rows: a logical row r is device rows f*r to f*r+f-1.
Rows deviceRows(const Rows& logical, int factor) {
  Rows rows;
  for (const int row : logical) {
    for (int part = 0; part < factor; ++part) {
      rows.insert(row * factor + part);
    }
  }
  return rows;
}

bool dark(const Picture& picture, int x, int y) {
  const std::uint8_t* p = picture.pixel(x, y);
  return p[0] + p[1] + p[2] < 3 * 128;
}

Rows darkRowsInColumn(const Picture& picture, int x) {
  Rows rows;
  for (int y = 0; y < picture.height; ++y) {
    if (dark(picture, x, y)) {
      rows.insert(y);
    }
  }
  return rows;
}

std::string describe(const Rows& rows) {
  std::string text = "{";
  for (const int row : rows) {
    text += (text.size() > 1 ? "," : "") + std::to_string(row);
  }
  return text + "}";
}

void expectColumnRows(const Picture& picture, int x, const Rows& expected, Problems& problems) {
  const Rows actual = darkRowsInColumn(picture, x);
  if (actual != expected) {
    problems.push_back("column " + std::to_string(x) + " is dark on rows " + describe(actual) +
                       ", expected " + describe(expected));
  }
}

// ---- Notes -------------------------------------------------------------------------------------

enum class Stem { Up, Down };

struct NoteCase {
  const char* name;
  const Rows* lines;
  double headRow;  // the head's vertical centre, as a pixel row
  Rows ledgers;    // both rows of each ledger line
  Stem stem;
};

void PrintTo(const NoteCase& c, std::ostream* out) {
  *out << c.name;
}

struct StemRun {
  int left = -1, right = -1, top = -1, bottom = -1;
};

// The columns that hold a vertical run of dark pixels at least 20 logical pixels long, and that
// run's extent.
std::optional<StemRun> findStem(const Picture& picture, int factor) {
  std::optional<StemRun> stem;
  for (int x = 0; x < picture.width; ++x) {
    int runStart = -1;
    for (int y = 0; y <= picture.height; ++y) {
      const bool on = y < picture.height && dark(picture, x, y);
      if (on && runStart < 0) {
        runStart = y;
      } else if (!on && runStart >= 0) {
        if (y - runStart >= 20 * factor) {
          if (!stem) {
            stem = StemRun{x, x, runStart, y - 1};
          }
          stem->right = x;
          stem->top = std::min(stem->top, runStart);
          stem->bottom = std::max(stem->bottom, y - 1);
        }
        runStart = -1;
      }
    }
  }
  return stem;
}

// The centre of the longest run of rows that are mostly dark across the middle of the head,
// clear of both stem positions: logical columns 11 to 16.
std::optional<double> findHeadRow(const Picture& picture, int factor) {
  const int left = 11 * factor;
  const int columns = 6 * factor;
  int bestStart = 0, bestLength = 0, runStart = -1;
  for (int y = 0; y <= picture.height; ++y) {
    int count = 0;
    for (int x = left; x < left + columns && y < picture.height; ++x) {
      count += dark(picture, x, y);
    }
    const bool filled = 6 * count >= 5 * columns;
    if (filled && runStart < 0) {
      runStart = y;
    } else if (!filled && runStart >= 0) {
      if (y - runStart > bestLength) {
        bestStart = runStart;
        bestLength = y - runStart;
      }
      runStart = -1;
    }
  }
  if (bestLength < 6 * factor) {
    return std::nullopt;
  }
  return bestStart + (bestLength - 1) / 2.0;
}

Problems checkNote(const Picture& picture, const NoteCase& note, int factor) {
  Problems problems;
  Rows lineAndLedgerRows = *note.lines;
  lineAndLedgerRows.insert(note.ledgers.begin(), note.ledgers.end());
  // Logical columns 1 and 27 meet only the staff lines; 6 and 21 lie on the ends of the ledger
  // lines, clear of the head and stem.
  const Rows lineRows = deviceRows(*note.lines, factor);
  expectColumnRows(picture, 1 * factor, lineRows, problems);
  expectColumnRows(picture, 27 * factor, lineRows, problems);
  expectColumnRows(picture, 6 * factor, deviceRows(lineAndLedgerRows, factor), problems);
  expectColumnRows(picture, 21 * factor, deviceRows(lineAndLedgerRows, factor), problems);

  // The centre of logical row r's device rows.
  const double headRow = note.headRow * factor + (factor - 1) / 2.0;
  const std::optional<double> head = findHeadRow(picture, factor);
  if (!head) {
    problems.push_back("no note head found");
  } else if (std::abs(*head - headRow) > 1.5 * factor) {
    problems.push_back("the head is centred on row " + std::to_string(*head) + ", expected " +
                       std::to_string(headRow));
  }

  const std::optional<StemRun> stem = findStem(picture, factor);
  if (!stem) {
    problems.push_back("no stem found");
    return problems;
  }
  if (stem->right - stem->left + 1 != 2 * factor) {
    problems.push_back("the stem is " + std::to_string(stem->right - stem->left + 1) +
                       " pixels wide");
  }
  const bool onRight = stem->left > picture.width / 2;
  const bool reachesMiddle = note.ledgers.size() >= 4;
  const int middleTop = MiddleLine * factor;
  const int middleBottom = MiddleLine * factor + factor - 1;
  if (note.stem == Stem::Up) {
    if (!onRight) {
      problems.push_back("a rising stem belongs on the right of the head");
    }
    const int length = int(std::lround(headRow)) - stem->top;
    if (length < 25 * factor || length > 45 * factor || (reachesMiddle && stem->top > middleTop)) {
      problems.push_back("the stem rises to row " + std::to_string(stem->top));
    }
  } else {
    if (onRight) {
      problems.push_back("a falling stem belongs on the left of the head");
    }
    const int length = stem->bottom - int(std::lround(headRow));
    if (length < 25 * factor || length > 45 * factor ||
        (reachesMiddle && stem->bottom < middleBottom)) {
      problems.push_back("the stem falls to row " + std::to_string(stem->bottom));
    }
  }
  return problems;
}

// Treble: bottom line E4 on row 68, ledger lines on rows 76-77 and 85-86 below the staff and
// 22-23 and 13-14 above. Bass: bottom line G2 on row 68, ledger lines on rows 77-78 and 86-87
// below and 23-24 and 14-15 above. A head in a space sits halfway between its lines.
const NoteCase NoteCases[] = {
    {"RHG3", &TrebleLines, 90.0, {76, 77, 85, 86}, Stem::Up},
    {"RHA3", &TrebleLines, 85.5, {76, 77, 85, 86}, Stem::Up},
    {"RHB3", &TrebleLines, 81.0, {76, 77}, Stem::Up},
    {"RHC4", &TrebleLines, 76.5, {76, 77}, Stem::Up},
    {"RHD4", &TrebleLines, 72.5, {}, Stem::Up},
    {"RHE4", &TrebleLines, 68.0, {}, Stem::Up},
    {"RHF4", &TrebleLines, 63.5, {}, Stem::Up},
    {"RHG4", &TrebleLines, 59.0, {}, Stem::Up},
    {"RHA4", &TrebleLines, 54.5, {}, Stem::Up},
    {"RHB4", &TrebleLines, 50.0, {}, Stem::Down},
    {"RHC5", &TrebleLines, 45.5, {}, Stem::Down},
    {"RHD5", &TrebleLines, 41.0, {}, Stem::Down},
    {"RHE5", &TrebleLines, 36.5, {}, Stem::Down},
    {"RHF5", &TrebleLines, 32.0, {}, Stem::Down},
    {"RHG5", &TrebleLines, 27.5, {}, Stem::Down},
    {"RHA5", &TrebleLines, 22.5, {22, 23}, Stem::Down},
    {"RHB5", &TrebleLines, 18.0, {22, 23}, Stem::Down},
    {"RHC6", &TrebleLines, 13.5, {22, 23, 13, 14}, Stem::Down},
    {"RHD6", &TrebleLines, 9.0, {22, 23, 13, 14}, Stem::Down},
    {"LHB1", &BassLines, 91.0, {77, 78, 86, 87}, Stem::Up},
    {"LHC2", &BassLines, 86.5, {77, 78, 86, 87}, Stem::Up},
    {"LHD2", &BassLines, 82.0, {77, 78}, Stem::Up},
    {"LHE2", &BassLines, 77.5, {77, 78}, Stem::Up},
    {"LHF2", &BassLines, 73.0, {}, Stem::Up},
    {"LHG2", &BassLines, 68.0, {}, Stem::Up},
    {"LHA2", &BassLines, 63.5, {}, Stem::Up},
    {"LHB2", &BassLines, 59.0, {}, Stem::Up},
    {"LHC3", &BassLines, 54.5, {}, Stem::Up},
    {"LHD3", &BassLines, 50.0, {}, Stem::Down},
    {"LHE3", &BassLines, 46.0, {}, Stem::Down},
    {"LHF3", &BassLines, 42.0, {}, Stem::Down},
    {"LHG3", &BassLines, 37.5, {}, Stem::Down},
    {"LHA3", &BassLines, 33.0, {}, Stem::Down},
    {"LHB3", &BassLines, 28.5, {}, Stem::Down},
    {"LHC4", &BassLines, 23.5, {23, 24}, Stem::Down},
    {"LHD4", &BassLines, 19.0, {23, 24}, Stem::Down},
    {"LHE4", &BassLines, 14.5, {23, 24, 14, 15}, Stem::Down},
    {"LHF4", &BassLines, 10.0, {23, 24, 14, 15}, Stem::Down},
};

class NotePictureGeometry : public ::testing::TestWithParam<std::tuple<NoteCase, ScaleCase>> {};

TEST_P(NotePictureGeometry, MatchesTheEngraving) {
  const auto& [note, scale] = GetParam();
  const Picture picture = storedPicture(note.name, scale.scale);
  EXPECT_EQ(picture.width, 29 * scale.factor);
  EXPECT_EQ(picture.height, (std::string(note.name) == "LHD4" ? 99 : 100) * scale.factor);
  for (const std::string& problem : checkNote(picture, note, scale.factor)) {
    ADD_FAILURE() << problem;
  }
}

INSTANTIATE_TEST_SUITE_P(AllNotes, NotePictureGeometry,
                         ::testing::Combine(::testing::ValuesIn(NoteCases),
                                            ::testing::ValuesIn(Scales)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).what;
                         });

// Stems are drawn on whole logical pixels, so the 2x stem is the 1x one doubled exactly: its
// columns and its free end. (The end in the head meets the head's smooth edge.)
class DoubleScaleStem : public ::testing::TestWithParam<NoteCase> {};

TEST_P(DoubleScaleStem, IsTheSingleScaleStemDoubled) {
  const NoteCase& note = GetParam();
  const std::optional<StemRun> single =
      findStem(storedPicture(note.name, PictureScale::Single), 1);
  const std::optional<StemRun> twice = findStem(storedPicture(note.name, PictureScale::Double), 2);
  ASSERT_TRUE(single && twice);
  EXPECT_EQ(twice->left, 2 * single->left);
  EXPECT_EQ(twice->right, 2 * single->right + 1);
  if (note.stem == Stem::Up) {
    EXPECT_EQ(twice->top, 2 * single->top);
  } else {
    EXPECT_EQ(twice->bottom, 2 * single->bottom + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(AllNotes, DoubleScaleStem, ::testing::ValuesIn(NoteCases),
                         [](const auto& info) { return std::string(info.param.name); });

const NoteCase& noteCase(const char* name) {
  return *std::ranges::find_if(NoteCases,
                               [name](const NoteCase& c) { return std::string(c.name) == name; });
}

// A rectangle of logical pixels, columns left to right and rows top to bottom, both included.
struct LogicalArea {
  int left, top, right, bottom;
};

// Calls visit(x, y) for each device pixel of the area at that factor.
template <typename Visit>
void forEachDevicePixel(const LogicalArea& area, int factor, Visit visit) {
  for (int y = area.top * factor; y < (area.bottom + 1) * factor; ++y) {
    for (int x = area.left * factor; x < (area.right + 1) * factor; ++x) {
      visit(x, y);
    }
  }
}

void whiten(Picture& picture, int factor, const LogicalArea& area) {
  forEachDevicePixel(area, factor, [&picture](int x, int y) {
    std::fill_n(&picture.rgb[(std::size_t(y) * picture.width + x) * 3], 3, 255);
  });
}

// The checker at each scale: a fault a logical pixel wide, and at 2x one device pixel wide.
class NotePictureChecker : public ::testing::TestWithParam<ScaleCase> {
 protected:
  Picture decoded(const char* name) const { return storedPicture(name, GetParam().scale); }
  Problems check(const Picture& picture, const char* caseName) const {
    return checkNote(picture, noteCase(caseName), GetParam().factor);
  }
};

TEST_P(NotePictureChecker, RejectsANoteOneStepOff) {
  EXPECT_FALSE(check(decoded("RHA4"), "RHG4").empty());
  EXPECT_FALSE(check(decoded("LHE3"), "LHF3").empty());
}

TEST_P(NotePictureChecker, RejectsAPictureOneDeviceRowLow) {
  Picture picture = decoded("RHC4");
  const std::size_t rowBytes = std::size_t(picture.width) * 3;
  picture.rgb.insert(picture.rgb.begin(), rowBytes, 255);
  picture.rgb.resize(picture.rgb.size() - rowBytes);
  EXPECT_FALSE(check(picture, "RHC4").empty());
}

TEST_P(NotePictureChecker, RejectsAStemOnTheWrongSide) {
  Picture mirrored = decoded("RHG4");
  for (int y = 0; y < mirrored.height; ++y) {
    for (int x = 0; x < mirrored.width / 2; ++x) {
      for (int c = 0; c < 3; ++c) {
        std::swap(
            mirrored.rgb[(std::size_t(y) * mirrored.width + x) * 3 + c],
            mirrored.rgb[(std::size_t(y) * mirrored.width + mirrored.width - 1 - x) * 3 + c]);
      }
    }
  }
  const Problems problems = check(mirrored, "RHG4");
  EXPECT_NE(std::ranges::find(problems, "a rising stem belongs on the right of the head"),
            problems.end());
}

TEST_P(NotePictureChecker, RejectsAMissingLedgerLine) {
  Picture picture = decoded("RHC6");
  whiten(picture, GetParam().factor, {0, 13, 7, 14});  // the left end of the upper ledger line
  whiten(picture, GetParam().factor, {20, 13, 28, 14});
  EXPECT_FALSE(check(picture, "RHC6").empty());
  // and a ledger line too many
  EXPECT_FALSE(check(decoded("RHC6"), "RHA5").empty());
}

INSTANTIATE_TEST_SUITE_P(BothScales, NotePictureChecker, ::testing::ValuesIn(Scales),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- Staffs and stretches of staff -------------------------------------------------------------

Rows range(int first, int last) {
  Rows rows;
  for (int row = first; row <= last; ++row) {
    rows.insert(row);
  }
  return rows;
}

int darkPixelsIn(const Picture& picture, int factor, const LogicalArea& area) {
  int count = 0;
  forEachDevicePixel(area, factor, [&](int x, int y) { count += dark(picture, x, y); });
  return count;
}

struct StaffCase {
  const char* name;
  const Rows* lines;
  bool clefBeyondStaff;  // the G clef reaches above and below the staff; the F clef does not
};

void PrintTo(const StaffCase& c, std::ostream* out) {
  *out << c.name;
}

class StaffPictureGeometry : public ::testing::TestWithParam<std::tuple<StaffCase, ScaleCase>> {};

TEST_P(StaffPictureGeometry, StartsAtColumnFiveWithItsClefAndTimeSignature) {
  const auto& [staff, scale] = GetParam();
  const int f = scale.factor;
  const Picture picture = storedPicture(staff.name, scale.scale);
  ASSERT_EQ(picture.width, 73 * f);
  ASSERT_EQ(picture.height, 100 * f);
  const int top = *staff.lines->begin();
  const int bottom = *staff.lines->rbegin();

  for (int x = 0; x < 5 * f; ++x) {
    EXPECT_EQ(darkRowsInColumn(picture, x), Rows{}) << "column " << x;
  }
  for (int x = 5 * f; x < 6 * f; ++x) {
    EXPECT_EQ(darkRowsInColumn(picture, x), deviceRows(range(top, bottom), f)) << "column " << x;
  }
  EXPECT_EQ(darkRowsInColumn(picture, 70 * f), deviceRows(*staff.lines, f));

  // The clef stands in columns 8-34, the common-time sign in 36-58 around the middle line. The
  // counts are of logical pixels' worth of device pixels.
  const int area = f * f;
  EXPECT_GT(darkPixelsIn(picture, f, {8, top + 1, 34, bottom - 1}), 150 * area);
  EXPECT_EQ(darkPixelsIn(picture, f, {8, 0, 34, top - 1}) > 20 * area, staff.clefBeyondStaff);
  EXPECT_EQ(darkPixelsIn(picture, f, {8, bottom + 1, 34, 99}) > 20 * area, staff.clefBeyondStaff);
  EXPECT_GT(darkPixelsIn(picture, f, {36, MiddleLine - 8, 58, MiddleLine + 8}), 60 * area);
  EXPECT_EQ(darkPixelsIn(picture, f, {36, 0, 58, top - 1}), 0);
  EXPECT_EQ(darkPixelsIn(picture, f, {36, bottom + 1, 58, 99}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    BothStaffs, StaffPictureGeometry,
    ::testing::Combine(::testing::Values(StaffCase{"RHSTAFF", &TrebleLines, true},
                                         StaffCase{"LHSTAFF", &BassLines, false}),
                       ::testing::ValuesIn(Scales)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).what;
    });

class StretchPictureGeometry : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(StretchPictureGeometry, BarLineCrossesTheTrebleStaffOnColumnsSixAndSeven) {
  const int f = GetParam().factor;
  const Picture picture = storedPicture("BARLINE", GetParam().scale);
  ASSERT_EQ(picture.width, 13 * f);
  ASSERT_EQ(picture.height, 100 * f);
  for (int x = 0; x < picture.width; ++x) {
    const bool onBar = x / f == 6 || x / f == 7;
    EXPECT_EQ(darkRowsInColumn(picture, x), deviceRows(onBar ? range(31, 68) : TrebleLines, f))
        << "column " << x;
  }
}

TEST_P(StretchPictureGeometry, FinishOpenStopsItsLinesTwoPixelsShortOfTheEdge) {
  const int f = GetParam().factor;
  const Picture picture = storedPicture("FINISHOPEN", GetParam().scale);
  ASSERT_EQ(picture.width, 13 * f);
  ASSERT_EQ(picture.height, 100 * f);
  for (int x = 0; x < picture.width; ++x) {
    EXPECT_EQ(darkRowsInColumn(picture, x), x / f < 11 ? deviceRows(TrebleLines, f) : Rows{})
        << "column " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(BothScales, StretchPictureGeometry, ::testing::ValuesIn(Scales),
                         [](const auto& info) { return std::string(info.param.what); });

class PictureStoreContents : public ::testing::TestWithParam<ScaleCase> {};

// Under five KiB a picture at 1x, and as much again for each device pixel a logical one holds.
TEST_P(PictureStoreContents, HoldsTheFortyTwoPicturesEachAsABaselineJfifOfBoundedSize) {
  const int f = GetParam().factor;
  std::set<std::string> names;
  for (const StoreEntry& entry : StoreEntries(GetParam().scale)) {
    names.insert(std::string(entry.name));
    EXPECT_LT(entry.bytes.size(), 5u * 1024 * f * f) << entry.name;
    // SOI, then the JFIF APP0 segment; a baseline frame (SOF0) and no progressive one (SOF2).
    const std::string bytes(entry.bytes.begin(), entry.bytes.end());
    EXPECT_EQ(bytes.substr(0, 4), "\xFF\xD8\xFF\xE0") << entry.name;
    EXPECT_EQ(bytes.substr(6, 5), std::string("JFIF\0", 5)) << entry.name;
    EXPECT_EQ(bytes.find("\xFF\xC2"), std::string::npos) << entry.name;
    // The baseline frame: 8-bit samples, three components, none subsampled (4:4:4).
    const std::size_t frame = bytes.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos) << entry.name;
    EXPECT_EQ(bytes[frame + 4], 8) << entry.name;
    ASSERT_EQ(bytes[frame + 9], 3) << entry.name;
    for (int component = 0; component < 3; ++component) {
      EXPECT_EQ(bytes[frame + 11 + 3 * component], 0x11) << entry.name;
    }
  }
  std::set<std::string> expected{"RHSTAFF", "LHSTAFF", "BARLINE", "FINISHOPEN"};
  for (const NoteCase& note : NoteCases) {
    expected.insert(note.name);
  }
  EXPECT_EQ(names, expected);
}

INSTANTIATE_TEST_SUITE_P(BothScales, PictureStoreContents, ::testing::ValuesIn(Scales),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace stavello
