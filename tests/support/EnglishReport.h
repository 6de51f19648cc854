// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>

#include "Statistics.h"

namespace stavello::support {

// The report's English words, as the drill window gives them where no translation is installed.
inline ReportWording englishReport(std::string timeSeparator = ":") {
  return {"Difficulty Level: ",     "Time: ",        "Notes Shown: ",
          "Correctly Identified: ", "Total Score: ", std::move(timeSeparator)};
}

}  // namespace stavello::support
