<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ErrorReport</name>
    <message>
        <source>There is no picture named %1</source>
        <extracomment>The error report when a picture built into the program is missing; %1 is the picture&apos;s name, such as &quot;rhstaff&quot;. Shown in a message box.</extracomment>
        <translation>Brak obrazu o nazwie %1</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <extracomment>The error report when a picture built into the program does not decode; %1 is the JPEG library&apos;s error number. Shown in a message box.</extracomment>
        <translation>Błąd JPEG nr %1</translation>
    </message>
    <message>
        <source>Out of memory.</source>
        <extracomment>The error report when the computer runs out of memory. Shown in a message box.</extracomment>
        <translation>Brak pamięci.</translation>
    </message>
    <message>
        <source>An unexpected error occurred.</source>
        <extracomment>The error report for a failure of no known kind. Shown in a message box.</extracomment>
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>Not a text the student reads, but the direction the language is written in: LTR, from left to right, or RTL, from right to left, as Hebrew and Arabic are.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>stavello::TfrmLearnYourNotes</name>
    <message>
        <source>Difficulty Level: </source>
        <comment>statistics line</comment>
        <extracomment>The first line of a finished drill&apos;s statistics, followed by the level, 1 to 10. Keep what follows the colon, a space in English, as the language puts it.</extracomment>
        <translation>Poziom trudności: </translation>
    </message>
    <message>
        <source>Time: </source>
        <comment>statistics line</comment>
        <extracomment>A line of a finished drill&apos;s statistics, followed by the time the drill took, such as 00:12:34.</extracomment>
        <translation>Czas: </translation>
    </message>
    <message>
        <source>Notes Shown: </source>
        <comment>statistics line</comment>
        <extracomment>A line of a finished drill&apos;s statistics, followed by how many notes the student answered or let run out.</extracomment>
        <translation>Pokazane nuty: </translation>
    </message>
    <message>
        <source>Correctly Identified: </source>
        <comment>statistics line</comment>
        <extracomment>A line of a finished drill&apos;s statistics, followed by how many notes the student named correctly.</extracomment>
        <translation>Rozpoznane poprawnie: </translation>
    </message>
    <message>
        <source>Total Score: </source>
        <comment>statistics line</comment>
        <extracomment>The last line of a finished drill&apos;s statistics, followed by the score.</extracomment>
        <translation>Wynik łączny: </translation>
    </message>
    <message>
        <source>Learn Your Notes</source>
        <extracomment>The title of a drill window, in its title bar beside the window&apos;s three buttons: about 170 pixels, some 25 characters at most.</extracomment>
        <translation>Nauka nut</translation>
    </message>
    <message>
        <source>Staff</source>
        <comment>accessible name</comment>
        <extracomment>What a screen reader calls the picture of the staff, with its clef.</extracomment>
        <translation>Pięciolinia</translation>
    </message>
    <message>
        <source>Note</source>
        <comment>accessible name</comment>
        <extracomment>What a screen reader calls the picture of the note on the staff; it never says which note.</extracomment>
        <translation>Nuta</translation>
    </message>
    <message>
        <source>Difficulty Level:</source>
        <comment>caption</comment>
        <extracomment>The caption over the bar that sets the difficulty level, in a box 273 pixels wide.</extracomment>
        <translation>Poziom trudności:</translation>
    </message>
    <message>
        <source>&amp;Start!</source>
        <extracomment>The button that starts a drill: 75 pixels wide, some ten characters at most. &amp; marks the letter that presses it with Alt.</extracomment>
        <translation>&amp;Start!</translation>
    </message>
    <message>
        <source>Countdown:</source>
        <extracomment>The caption of the box that counts down the seconds left for the note: 73 pixels wide, some ten characters at most.</extracomment>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <extracomment>The caption of the box the student types the note&apos;s name into, a letter or a syllable: 113 pixels wide.</extracomment>
        <translation>NUTA:</translation>
    </message>
    <message>
        <source>Total Score:</source>
        <comment>caption</comment>
        <extracomment>The caption of the box that shows the drill&apos;s score: 73 pixels wide, some ten characters at most.</extracomment>
        <translation>Punkty:</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <extracomment>The button that ends a drill and shows its statistics: 75 pixels wide, some ten characters at most. &amp; marks the letter that presses it with Alt.</extracomment>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Statistics:</source>
        <extracomment>The caption over a finished drill&apos;s statistics, in a box 273 pixels wide.</extracomment>
        <translation>Statystyki:</translation>
    </message>
    <message>
        <source>Type the note&apos;s name: %1</source>
        <extracomment>The answer box&apos;s tooltip where students name the notes by solfège. %1 is the seven syllables in the students&apos; own script, joined by commas: &quot;do, ré, mi, fa, sol, la, si&quot;.</extracomment>
        <translation>Wpisz nazwę nuty: %1</translation>
    </message>
    <message>
        <source>Type the note&apos;s letter: C, D, E, F, G, A or H</source>
        <extracomment>The answer box&apos;s tooltip where students name the notes by letter and call B natural H: in German, &quot;C, D, E, F, G, A oder H&quot;.</extracomment>
        <translation>Wpisz literę nuty: C, D, E, F, G, A lub H</translation>
    </message>
    <message>
        <source>Type the note&apos;s letter: A to G</source>
        <extracomment>The answer box&apos;s tooltip where students name the notes by letter, B included.</extracomment>
        <translation>Wpisz literę nuty: od A do G</translation>
    </message>
</context>
<context>
    <name>stavello::TfrmMain</name>
    <message>
        <source>Notes</source>
        <extracomment>The toolbar button that opens a new drill window: 70 pixels wide, under a picture of a note. One short word.</extracomment>
        <translation>Nuty</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>The program&apos;s only menu. &amp; marks the letter that opens it with Alt.</extracomment>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>The File menu&apos;s item that ends the program. &amp; marks the letter that chooses it.</extracomment>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>About Stavello</source>
        <extracomment>The title of the About box.</extracomment>
        <translation>O programie Stavello</translation>
    </message>
    <message>
        <source>Open a new drill window (%1)</source>
        <extracomment>The tooltip of the toolbar button that opens a drill window; %1 is its key, as Ctrl+N.</extracomment>
        <translation>Otwórz nowe okno ćwiczenia (%1)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>The menu after File, with the About boxes. &amp; marks the letter that opens it with Alt.</extracomment>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About Stavello</source>
        <extracomment>The Help menu&apos;s item that shows what Stavello is, its version and its licence.</extracomment>
        <translation>&amp;O programie Stavello</translation>
    </message>
    <message>
        <source>About &amp;Qt</source>
        <extracomment>The Help menu&apos;s item that shows Qt&apos;s own About box.</extracomment>
        <translation>O &amp;Qt</translation>
    </message>
    <message>
        <source>Learn to read notes on the treble and bass staff</source>
        <extracomment>The program&apos;s one-line description, under its name and version in the About box.</extracomment>
        <translation>Naucz się czytać nuty w kluczu wiolinowym i basowym</translation>
    </message>
    <message>
        <source>Stavello is free software: you may share it and change it under the terms of the GNU General Public License, version 3 or any later version (%1). It comes with no warranty.</source>
        <extracomment>The About box&apos;s licence paragraph; %1 is the licence&apos;s short name, GPL-3.0-or-later.</extracomment>
        <translation>Stavello jest wolnym oprogramowaniem: możesz je rozpowszechniać i zmieniać na warunkach Powszechnej Licencji Publicznej GNU w wersji 3 lub dowolnej późniejszej (%1). Nie jest objęte żadną gwarancją.</translation>
    </message>
    <message>
        <source>Its source code is at %1, and the licence&apos;s text at %2.</source>
        <extracomment>The About box&apos;s paragraph on where to find things; %1 is the address of the sources, %2 that of the licence&apos;s text.</extracomment>
        <translation>Kod źródłowy znajduje się pod adresem %1, a tekst licencji pod adresem %2.</translation>
    </message>
    <message>
        <source>It includes Qt and the other libraries named, with their licences, in %1.</source>
        <extracomment>The About box&apos;s paragraph on the libraries built into the Windows program and the web page; %1 is the path or the address of the file that lists them.</extracomment>
        <translation>Zawiera Qt i inne biblioteki wymienione wraz z licencjami w pliku %1.</translation>
    </message>
</context>
</TS>
