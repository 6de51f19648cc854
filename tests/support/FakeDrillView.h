// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "DrillView.h"

namespace stavello::support {

// The picture names of the 38 notes that have pictures: B1 to F4 on the bass staff, G3 to D6 on
// the treble staff.
inline const std::set<std::string>& picturedNoteNames() {
  static const std::set<std::string> names{
      "lhb1", "lhc2", "lhd2", "lhe2", "lhf2", "lhg2", "lha2", "lhb2", "lhc3", "lhd3",
      "lhe3", "lhf3", "lhg3", "lha3", "lhb3", "lhc4", "lhd4", "lhe4", "lhf4", "rhg3",
      "rha3", "rhb3", "rhc4", "rhd4", "rhe4", "rhf4", "rhg4", "rha4", "rhb4", "rhc5",
      "rhd5", "rhe5", "rhf5", "rhg5", "rha5", "rhb5", "rhc6", "rhd6"};
  return names;
}

// Records every operation a drill performs, in order, and keeps the state a user would see.
class FakeDrillView : public DrillView {
 public:
  int difficultyLevel() const override { return level; }
  bool ShowNote(const Note& note) override {
    const std::string name = note.pictureName();
    record("ShowNote " + name);
    shownCandidates.push_back(name);
    return pictured.contains(name);
  }
  void setFeedbackColour(Rgb colour) override {
    feedback = colour;
    colours.push_back(colour);
  }
  void setCountdownText(const std::string& text) override { countdownText = text; }
  void setScoreText(const std::string& text) override { scoreText = text; }
  void clearAnswer() override {
    record("clearAnswer");
    ++answerClears;
  }
  void setStageVisibility(Stage stage, Visibility visibility) override {
    static const std::map<Stage, std::string> names{{Stage::Difficulty, "Difficulty"},
                                                    {Stage::Progress, "Progress"},
                                                    {Stage::Statistics, "Statistics"}};
    record((visibility == Visibility::Shown ? "show " : "hide ") + names.at(stage));
  }
  void setNoteTimer(TimerSwitch state) override {
    record(state == TimerSwitch::On ? "timer on" : "timer off");
    noteTimer = state;
  }
  void focusAnswer() override { record("focusAnswer"); }
  void fillStatistics(const std::vector<std::string>& lines) override {
    record("fillStatistics");
    statistics = lines;
  }

  int level = 5;
  std::set<std::string> pictured = picturedNoteNames();  // by picture name

  std::vector<std::string> log;
  std::vector<std::string> shownCandidates;  // by picture name
  std::vector<Rgb> colours;
  Rgb feedback = White;
  std::string countdownText;
  std::string scoreText;
  int answerClears = 0;
  TimerSwitch noteTimer = TimerSwitch::Off;
  std::vector<std::string> statistics;

 private:
  void record(std::string entry) { log.push_back(std::move(entry)); }
};

}  // namespace stavello::support
