// SPDX-FileCopyrightText: 2026 The Stavello developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Solfege.h"

#include <algorithm>

namespace stavello {

namespace {

// Each table lists a language's spellings in one script, as its students write them. Accents
// need no spellings of their own: a typed syllable is read without them, so "re" answers "ré".

// As Italian, Spanish, Catalan, Romanian, Flemish and Turkish write the syllables, and as the
// students of other scripts type them in Latin letters.
constexpr SyllableSpelling Latin[] = {
    {'c', U"do"},  {'d', U"re"}, {'e', U"mi"}, {'f', U"fa"},
    {'g', U"sol"}, {'a', U"la"}, {'b', U"si"},
};

// French students name C "do", and older books "ut".
constexpr SyllableSpelling French[] = {
    {'c', U"do"}, {'c', U"ut"},  {'d', U"ré"}, {'e', U"mi"},
    {'f', U"fa"}, {'g', U"sol"}, {'a', U"la"}, {'b', U"si"},
};

constexpr SyllableSpelling Portuguese[] = {
    {'c', U"dó"},  {'d', U"ré"}, {'e', U"mi"}, {'f', U"fá"},
    {'g', U"sol"}, {'a', U"lá"}, {'b', U"si"},
};

// Galician accents C's syllable alone, which would otherwise be the word "do".
constexpr SyllableSpelling Galician[] = {
    {'c', U"dó"},  {'d', U"re"}, {'e', U"mi"}, {'f', U"fa"},
    {'g', U"sol"}, {'a', U"la"}, {'b', U"si"},
};

// Vietnamese writes the syllables its own way, and the French way too.
constexpr SyllableSpelling Vietnamese[] = {
    {'c', U"đô"}, {'c', U"do"},  {'d', U"rê"},  {'d', U"re"}, {'e', U"mi"}, {'f', U"pha"},
    {'f', U"fa"}, {'g', U"son"}, {'g', U"sol"}, {'a', U"la"}, {'b', U"si"},
};

constexpr SyllableSpelling Greek[] = {
    {'c', U"ντο"}, {'d', U"ρε"}, {'e', U"μι"}, {'f', U"φα"},
    {'g', U"σολ"}, {'a', U"λα"}, {'b', U"σι"},
};

constexpr SyllableSpelling Russian[] = {
    {'c', U"до"},   {'d', U"ре"}, {'e', U"ми"}, {'f', U"фа"},
    {'g', U"соль"}, {'a', U"ля"}, {'b', U"си"},
};

constexpr SyllableSpelling Ukrainian[] = {
    {'c', U"до"},   {'d', U"ре"}, {'e', U"мі"}, {'f', U"фа"},
    {'g', U"соль"}, {'a', U"ля"}, {'b', U"сі"},
};

// Belarusian spells the sounds of "ре" and "си" with э and і.
constexpr SyllableSpelling Belarusian[] = {
    {'c', U"до"},   {'d', U"рэ"}, {'e', U"мі"}, {'f', U"фа"},
    {'g', U"соль"}, {'a', U"ля"}, {'b', U"сі"},
};

// Bulgarian has no soft sign at the end of a word, nor "я" after л.
constexpr SyllableSpelling Bulgarian[] = {
    {'c', U"до"},  {'d', U"ре"}, {'e', U"ми"}, {'f', U"фа"},
    {'g', U"сол"}, {'a', U"ла"}, {'b', U"си"},
};

// The East Slavic syllables in Latin letters: "ля" as "la", or transliterated, "lya".
constexpr SyllableSpelling EastSlavicInLatin[] = {
    {'c', U"do"},  {'d', U"re"}, {'e', U"mi"},  {'f', U"fa"},
    {'g', U"sol"}, {'a', U"la"}, {'a', U"lya"}, {'b', U"si"},
};

constexpr SyllableSpelling Hebrew[] = {
    {'c', U"דו"},  {'d', U"רה"}, {'e', U"מי"}, {'f', U"פה"},
    {'g', U"סול"}, {'a', U"לה"}, {'b', U"סי"},
};

// Arabic writes sol with ṣād, and now and then with sīn. Arabic keyboards have a key of its own
// for lām with alif, which types their ligature on Linux.
constexpr SyllableSpelling Arabic[] = {
    {'c', U"دو"},  {'d', U"ري"}, {'e', U"مي"},     {'f', U"فا"}, {'g', U"صول"},
    {'g', U"سول"}, {'a', U"لا"}, {'a', U"\uFEFB"}, {'b', U"سي"},
};

// Persian writes re and sol short. Its keyboards type the Persian yeh, ی, but older ones typed
// the Arabic one, ي; like Arabic keyboards, they type lām with alif as their ligature.
constexpr SyllableSpelling Persian[] = {
    {'c', U"دو"}, {'d', U"ر"},  {'e', U"می"},     {'e', U"مي"}, {'f', U"فا"},
    {'g', U"سل"}, {'a', U"لا"}, {'a', U"\uFEFB"}, {'b', U"سی"}, {'b', U"سي"},
};

constexpr ScriptSyllables LatinScript[] = {{Script::Latin, Latin}};
constexpr ScriptSyllables FrenchScript[] = {{Script::Latin, French}};
constexpr ScriptSyllables PortugueseScript[] = {{Script::Latin, Portuguese}};
constexpr ScriptSyllables GalicianScript[] = {{Script::Latin, Galician}};
constexpr ScriptSyllables VietnameseScript[] = {{Script::Latin, Vietnamese}};
constexpr ScriptSyllables GreekScripts[] = {{Script::Greek, Greek}, {Script::Latin, Latin}};
constexpr ScriptSyllables RussianScripts[] = {{Script::Cyrillic, Russian},
                                              {Script::Latin, EastSlavicInLatin}};
constexpr ScriptSyllables UkrainianScripts[] = {{Script::Cyrillic, Ukrainian},
                                                {Script::Latin, EastSlavicInLatin}};
constexpr ScriptSyllables BelarusianScripts[] = {{Script::Cyrillic, Belarusian},
                                                 {Script::Latin, EastSlavicInLatin}};
constexpr ScriptSyllables BulgarianScripts[] = {{Script::Cyrillic, Bulgarian},
                                                {Script::Latin, Latin}};
constexpr ScriptSyllables HebrewScripts[] = {{Script::Hebrew, Hebrew}, {Script::Latin, Latin}};
constexpr ScriptSyllables ArabicScripts[] = {{Script::Arabic, Arabic}, {Script::Latin, Latin}};
constexpr ScriptSyllables PersianScripts[] = {{Script::Arabic, Persian}, {Script::Latin, Latin}};

// Where a language's students name notes by solfège in one region only, the region is named.
struct SolfegeLanguage {
  SolfegeSyllables syllables;
  std::string_view region = {};
};

constexpr SolfegeLanguage SolfegeLanguages[] = {
    {{"ar", ArabicScripts}},      // Arabic
    {{"be", BelarusianScripts}},  // Belarusian
    {{"bg", BulgarianScripts}},   // Bulgarian
    {{"ca", LatinScript}},        // Catalan
    {{"el", GreekScripts}},       // Greek
    {{"es", LatinScript}},        // Spanish
    {{"fa", PersianScripts}},     // Persian
    {{"fr", FrenchScript}},       // French
    {{"gl", GalicianScript}},     // Galician
    {{"he", HebrewScripts}},      // Hebrew
    {{"it", LatinScript}},        // Italian
    {{"nl", LatinScript}, "BE"},  // Flemish, in Belgium; the Netherlands name notes by letter
    {{"pt", PortugueseScript}},   // Portuguese, in Portugal and in Brazil
    {{"ro", LatinScript}},        // Romanian
    {{"ru", RussianScripts}},     // Russian
    {{"tr", LatinScript}},        // Turkish
    {{"uk", UkrainianScripts}},   // Ukrainian
    {{"vi", VietnameseScript}},   // Vietnamese
};

}  // namespace

std::array<std::u32string_view, 7> ShownSyllables(const SolfegeSyllables& syllables) {
  constexpr char notesFromC[] = {'c', 'd', 'e', 'f', 'g', 'a', 'b'};
  const auto& spellings = syllables.scripts.front().spellings;
  std::array<std::u32string_view, 7> shown;
  for (std::size_t note = 0; note < shown.size(); ++note) {
    shown[note] =
        std::ranges::find(spellings, notesFromC[note], &SyllableSpelling::noteLetter)->spelling;
  }
  return shown;
}

const SolfegeSyllables* SolfegeOfLanguage(std::string_view language, std::string_view region) {
  const auto* found = std::ranges::find_if(SolfegeLanguages, [&](const SolfegeLanguage& entry) {
    return entry.syllables.language == language &&
           (entry.region.empty() || entry.region == region);
  });
  return found != std::end(SolfegeLanguages) ? &found->syllables : nullptr;
}

}  // namespace stavello
