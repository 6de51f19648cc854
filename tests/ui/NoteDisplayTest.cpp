// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NoteDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Drill.h"
#include "NoteDraw.h"
#include "support/EnglishReport.h"
#include "support/FakeClock.h"
#include "support/FakeDrillView.h"
#include "support/FakePictureSlots.h"
#include "support/Readings.h"
#include "support/StoredPicture.h"
#include "support/TestName.h"

// Counts the blocks this test program holds on the heap, so a test can see whether showing
// notes makes the display hold on to more and more. Every form of new whose blocks can reach
// these deletes is replaced too: under AddressSanitizer a form left out comes from the
// sanitizer's own allocator, and free() on its block is a mismatch. The library's temporary
// buffers, as std::stable_sort takes them, come from nothrow new.
namespace {
long liveBlocks = 0;

// Kept out of line: inlined into a caller, its free() looks to GCC like the wrong way to
// release what operator new returned, and it warns of a mismatch that is not there.
[[gnu::noinline]] void release(void* block) noexcept {
  if (block != nullptr) {
    --liveBlocks;
    std::free(block);
  }
}
}  // namespace

void* operator new(std::size_t size) {
  if (void* block = std::malloc(size == 0 ? 1 : size)) {
    ++liveBlocks;
    return block;
  }
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (void* block = std::malloc(size == 0 ? 1 : size)) {
    ++liveBlocks;
    return block;
  }
  return nullptr;
}
void operator delete(void* block) noexcept {
  release(block);
}
void operator delete(void* block, std::size_t) noexcept {
  release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
  release(block);
}

namespace stavello {
namespace {

using support::FakeClock;
using support::FakePictureSlots;

// The built-in picture at the scale most of these tests show notes at.
Picture decoded(const char* name, PictureScale scale = PictureScale::Single) {
  return support::storedPicture(name, scale);
}

// Notes with pictures, and two without: A1 lies below the bass staff's range, G6 above the
// treble staff's.
constexpr Note Lhb1{Hand::Left, 'b', 1};
constexpr Note Lhc3{Hand::Left, 'c', 3};
constexpr Note Lhc4{Hand::Left, 'c', 4};
constexpr Note Rhc4{Hand::Right, 'c', 4};
constexpr Note Rhc5{Hand::Right, 'c', 5};
constexpr Note Rhd6{Hand::Right, 'd', 6};
constexpr Note Lha1{Hand::Left, 'a', 1};
constexpr Note Rhg6{Hand::Right, 'g', 6};

class NoteDisplayTest : public ::testing::Test {
 protected:
  FakePictureSlots slots;
  NoteDisplay display{slots, PictureScale::Single};
};

TEST_F(NoteDisplayTest, ShowsNothingBeforeTheFirstNote) {
  EXPECT_TRUE(slots.staffs.empty());
  EXPECT_TRUE(slots.notes.empty());
}

TEST_F(NoteDisplayTest, ShowsTheStaffOfTheNotesHandBesideTheNote) {
  ASSERT_TRUE(display.ShowNote(Lhc4));
  ASSERT_TRUE(display.ShowNote(Rhc4));
  EXPECT_EQ(slots.staffs, (std::vector<Picture>{decoded("LHSTAFF"), decoded("RHSTAFF")}));
  EXPECT_EQ(slots.notes, (std::vector<Picture>{decoded("LHC4"), decoded("RHC4")}));
}

TEST_F(NoteDisplayTest, AMissingNameSwitchesTheStaffButLeavesTheNoteAsItWas) {
  ASSERT_TRUE(display.ShowNote(Rhc5));

  EXPECT_FALSE(display.ShowNote(Lha1));

  EXPECT_EQ(slots.staffs.back(), decoded("LHSTAFF"));
  EXPECT_EQ(slots.notes, std::vector<Picture>{decoded("RHC5")});
}

class NoteDisplayAtScale : public ::testing::TestWithParam<PictureScale> {};

TEST_P(NoteDisplayAtScale, ShowsTheStaffsAndNotesDrawnAtThatScale) {
  FakePictureSlots slots;
  NoteDisplay display(slots, GetParam());

  ASSERT_TRUE(display.ShowNote(Lhc4));
  ASSERT_TRUE(display.ShowNote(Rhd6));
  EXPECT_FALSE(display.ShowNote(Lha1));

  EXPECT_EQ(slots.staffs,
            (std::vector<Picture>{decoded("LHSTAFF", GetParam()), decoded("RHSTAFF", GetParam()),
                                  decoded("LHSTAFF", GetParam())}));
  EXPECT_EQ(slots.notes,
            (std::vector<Picture>{decoded("LHC4", GetParam()), decoded("RHD6", GetParam())}));
}

INSTANTIATE_TEST_SUITE_P(BothScales, NoteDisplayAtScale,
                         ::testing::Values(PictureScale::Single, PictureScale::Double),
                         [](const auto& info) {
                           return info.param == PictureScale::Double ? "Double" : "Single";
                         });

// The drill's draw loop on the real pictures.
class DrillOnRealPictures final : public support::FakeDrillView {
 public:
  explicit DrillOnRealPictures(NoteDisplay& display) : FDisplay(display) {}
  bool ShowNote(const Note& note) override { return FDisplay.ShowNote(note); }

 private:
  NoteDisplay& FDisplay;
};

TEST_F(NoteDisplayTest, ARejectedCandidateOfTheOtherHandLeavesTheRightStaffInTheEnd) {
  DrillOnRealPictures window(display);
  FakeClock clock({support::ReadingForLhg4, support::ReadingForLhg4, support::ReadingForRhc4});
  Drill drill(window, clock, NoteNaming::English, support::englishReport());

  drill.start();

  EXPECT_EQ(slots.staffs, (std::vector<Picture>{decoded("LHSTAFF"), decoded("RHSTAFF")}));
  EXPECT_EQ(slots.notes, std::vector<Picture>{decoded("RHC4")});
  // The note asked is the C shown, not the G rejected before it.
  drill.key('g');
  drill.key('c');
  EXPECT_EQ(window.colours, (std::vector<Rgb>{Red, Green}));
}

// ---- Putting a staff up only when it changes -------------------------------------------------

struct StaffChangeCase {
  const char* what;
  std::vector<Note> shown;
  std::vector<const char*> staffsPutUp;
};

void PrintTo(const StaffChangeCase& c, std::ostream* out) {
  *out << c.what;
}

std::vector<Note> repeated(const Note& note, int times) {
  return std::vector<Note>(times, note);
}

std::vector<Note> joined(std::vector<Note> first, const std::vector<Note>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

class StaffChanges : public NoteDisplayTest,
                     public ::testing::WithParamInterface<StaffChangeCase> {};

TEST_P(StaffChanges, PutUpAStaffOnlyWhenItDiffersFromTheOneUp) {
  for (const Note& note : GetParam().shown) {
    display.ShowNote(note);
  }
  std::vector<Picture> expected;
  for (const char* staff : GetParam().staffsPutUp) {
    expected.push_back(decoded(staff));
  }
  EXPECT_EQ(slots.staffs, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StaffChanges,
    ::testing::Values(
        StaffChangeCase{
            "a missing candidate offered again and again", repeated(Lha1, 1000), {"LHSTAFF"}},
        StaffChangeCase{"notes of one hand, pictured or not",
                        joined(repeated(Rhg6, 50), {Rhc4, Rhg6, Rhd6, Rhc4}),
                        {"RHSTAFF"}},
        StaffChangeCase{"hands alternating, pictured or not",
                        {Lhc4, Rhc4, Lha1, Rhg6, Lhc3, Lhb1, Rhd6},
                        {"LHSTAFF", "RHSTAFF", "LHSTAFF", "RHSTAFF", "LHSTAFF", "RHSTAFF"}},
        StaffChangeCase{"a missing candidate of the other hand, then one of the first",
                        joined(joined({Lhc4}, repeated(Rhg6, 20)), repeated(Lhc4, 20)),
                        {"LHSTAFF", "RHSTAFF", "LHSTAFF"}}),
    [](const auto& info) { return support::testName(info.param.what); });

// ---- The pictures a display holds --------------------------------------------------------------

// Destroys the display and says how many pictures it held: each decoded picture keeps its pixels
// in a block of its own, and a display keeps nothing else on the heap.
long destroyCountingPictures(std::optional<NoteDisplay>& display) {
  const long before = liveBlocks;
  display.reset();
  return before - liveBlocks;
}

struct HoldingCase {
  const char* what;
  std::vector<Note> shown;
  long pictures;
};

void PrintTo(const HoldingCase& c, std::ostream* out) {
  *out << c.what;
}

class HeldPictures : public ::testing::TestWithParam<HoldingCase> {};

TEST_P(HeldPictures, AreTheTwoStaffsAndTheNoteNowShown) {
  FakePictureSlots slots;
  std::optional<NoteDisplay> display(std::in_place, slots, PictureScale::Single);
  for (const Note& note : GetParam().shown) {
    display->ShowNote(note);
  }
  EXPECT_EQ(destroyCountingPictures(display), GetParam().pictures);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeldPictures,
    ::testing::Values(HoldingCase{"before the first note", {}, 2},
                      HoldingCase{"after a note without a picture", {Lha1}, 2},
                      HoldingCase{"after a note with one", {Rhc5}, 3},
                      // The slot still shows the C, so its picture stays.
                      HoldingCase{"after a missing name that follows a note", {Rhc5, Rhg6}, 3},
                      HoldingCase{"after notes of both hands", {Lhc4, Rhc4, Lhc3, Rhd6}, 3}),
    [](const auto& info) { return support::testName(info.param.what); });

// The count must see each block that it sees freed, or frees it never counted could hide a
// display that holds more and more.
TEST(LiveBlockCount, ReturnsToWhereItWasOnceEachFormOfNewIsFreed) {
  const long before = liveBlocks;
  ::operator delete(::operator new(16));
  ::operator delete(::operator new(16), 16);
  ::operator delete(::operator new(16, std::nothrow));
  ::operator delete(::operator new(16, std::nothrow), std::nothrow);
  EXPECT_EQ(liveBlocks, before);
}

TEST(NoteDisplayHolding, StaysAtThreePicturesHoweverManyNotesCome) {
  // Slots that show one picture each, as the window's image controls do.
  class LastPictureSlots final : public PictureSlots {
   public:
    void putStaff(const Picture& picture) override { staff = picture; }
    void putNote(const Picture& picture) override { note = picture; }
    Picture staff, note;
  } slots;
  std::optional<NoteDisplay> display(std::in_place, slots, PictureScale::Single);
  // A hundred draws bring notes of both hands, with pictures and without.
  const auto showAll = [&] {
    for (std::uint32_t reading = 0; reading < 100; ++reading) {
      display->ShowNote(RandomNoteName(reading));
    }
  };
  showAll();
  const long settled = liveBlocks;

  for (int round = 0; round < 20; ++round) {
    showAll();
  }

  EXPECT_EQ(liveBlocks, settled);
  EXPECT_EQ(destroyCountingPictures(display), 3);
}

}  // namespace
}  // namespace stavello
