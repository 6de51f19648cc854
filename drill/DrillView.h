// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DifficultyLevel.h"
#include "Note.h"

namespace stavello {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb Green{0, 255, 0};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb White{255, 255, 255};

// The three panels that share the place below the note strip; one is visible at a time.
enum class Stage { Difficulty, Progress, Statistics };
enum class Visibility { Hidden, Shown };
enum class TimerSwitch { Off, On };

// The drill's view of its window: everything a drill does to the window, and nothing more. It
// is not the drill window itself, TfrmLearnYourNotes, which implements it on real controls; tests
// implement it with a recording fake.
class DrillView {
 public:
  virtual ~DrillView() = default;

  // The difficulty slider's position, LowestLevel to HighestLevel.
  virtual int difficultyLevel() const = 0;

  // Puts the staff for the note's hand up, then the note's picture if there is one.
  // Returns whether the note has a picture.
  virtual bool ShowNote(const Note& note) = 0;

  // The background of the "NOTE:" box, which flashes the verdict on an answer.
  virtual void setFeedbackColour(Rgb colour) = 0;
  virtual void setCountdownText(const std::string& text) = 0;
  virtual void setScoreText(const std::string& text) = 0;
  virtual void clearAnswer() = 0;
  virtual void setStageVisibility(Stage stage, Visibility visibility) = 0;
  // Switching the timer on restarts its one-second period.
  virtual void setNoteTimer(TimerSwitch state) = 0;
  virtual void focusAnswer() = 0;
  // Replaces whatever the statistics box held with these lines.
  virtual void fillStatistics(const std::vector<std::string>& lines) = 0;
};

}  // namespace stavello
