<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Teams</source>
        <translation>Teams vergleichen</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Fähigkeit</translation>
    </message>
    <message>
        <source>Specialist for</source>
        <translation>Spezialist für</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Finishes on</source>
        <translation>Abschluss am</translation>
    </message>
    <message>
        <source>The team selected in the main window</source>
        <translation>Das im Hauptfenster gewählte Team</translation>
    </message>
    <message>
        <source>Teams that need the same number of days share a rank</source>
        <translation>Teams mit gleich vielen Tagen teilen sich einen Rang</translation>
    </message>
    <message>
        <source>How many of the technology&apos;s components the team is a specialist for</source>
        <translation>Für wie viele Komponenten der Technologie das Team Spezialist ist</translation>
    </message>
    <message>
        <source>Click a team to select it in the main window</source>
        <translation>Klicken Sie auf ein Team, um es im Hauptfenster zu wählen</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Specialist</source>
        <translation>Spezialist</translation>
    </message>
    <message>
        <source>Site bonus</source>
        <translation>Anlagenbonus</translation>
    </message>
    <message>
        <source>Base rate</source>
        <translation>Grundrate</translation>
    </message>
    <message>
        <source>Skill added by a rocket test site or a nuclear reactor</source>
        <translation>Fähigkeit, die ein Raketentestgelände oder ein Kernreaktor hinzufügt</translation>
    </message>
    <message>
        <source>Points a day before the research modifier, difficulty, blueprint and early-research factors</source>
        <translation>Punkte pro Tag vor Forschungsmodifikator, Schwierigkeit, Blaupause und Malus für frühe Forschung</translation>
    </message>
    <message>
        <source>No technology</source>
        <translation>Keine Technologie</translation>
    </message>
    <message>
        <source>does not finish</source>
        <translation>wird nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Breakdown</source>
        <translation>Aufschlüsselung</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a research team, %2 its result (&quot;Finished on ...&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: does not finish within %n days</source>
        <translation>
            <numerusform>%1: wird nicht innerhalb von %n Tag abgeschlossen</numerusform>
            <numerusform>%1: wird nicht innerhalb von %n Tagen abgeschlossen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CoreWording</name>
    <message>
        <source>%1 %2, %3</source>
        <comment>A date. %1: the game&apos;s name of the month, %2: the day, %3: the year.</comment>
        <translation>%2. %1 %3</translation>
    </message>
    <message numerus="yes">
        <source>Finished on %1 %2, %3 (%n days)</source>
        <comment>The result line. %1: the game&apos;s name of the month, %2: the day, %3: the year of the finish date; %n: the days the research takes.</comment>
        <translation>
            <numerusform>Abgeschlossen am %2. %1 %3 (%n Tag)</numerusform>
            <numerusform>Abgeschlossen am %2. %1 %3 (%n Tage)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, research starting %2 %3, %4</source>
        <comment>The Compare Teams window&apos;s title. %1: the technology; the start date: %2 the game&apos;s name of the month, %3 the day, %4 the year.</comment>
        <translation>%1, Forschungsbeginn am %3. %2 %4</translation>
    </message>
    <message>
        <source>Choose a technology to compare the teams that research it.</source>
        <translation>Wählen Sie eine Technologie, um die Teams zu vergleichen, die sie erforschen.</translation>
    </message>
    <message>
        <source>Select a tech team.</source>
        <translation>Wählen Sie ein Forschungsteam.</translation>
    </message>
    <message>
        <source>Choose the start day and month.</source>
        <translation>Wählen Sie Tag und Monat des Starts.</translation>
    </message>
    <message>
        <source>The chosen country has no tech team listed.</source>
        <translation>Für das gewählte Land ist kein Forschungsteam aufgeführt.</translation>
    </message>
    <message>
        <source>The blueprint bonus must not be 0.</source>
        <translation>Der Blaupausenbonus darf nicht 0 sein.</translation>
    </message>
    <message>
        <source>The research modifier is 0: no team makes any progress.</source>
        <translation>Der Forschungsmodifikator ist 0: Kein Team kommt voran.</translation>
    </message>
    <message>
        <source>The start year must be 1850 or later.</source>
        <translation>Das Startjahr muss 1850 oder später sein.</translation>
    </message>
    <message>
        <source>The start year must be 999999 or earlier.</source>
        <translation>Das Startjahr darf nicht nach 999999 liegen.</translation>
    </message>
    <message>
        <source>A difficulty adjustment of -1 stops all research.</source>
        <translation>Eine Schwierigkeitsanpassung von -1 hält jede Forschung an.</translation>
    </message>
    <message>
        <source>The research does not finish within 9998 days.</source>
        <translation>Die Forschung wird nicht innerhalb von 9998 Tagen abgeschlossen.</translation>
    </message>
    <message>
        <source>No result can be computed with these inputs.</source>
        <translation>Mit diesen Eingaben lässt sich kein Ergebnis berechnen.</translation>
    </message>
    <message>
        <source>No second fastest tech team was found.</source>
        <translation>Es wurde kein zweitschnellstes Team gefunden.</translation>
    </message>
    <message>
        <source>No third fastest tech team was found.</source>
        <translation>Es wurde kein drittschnellstes Team gefunden.</translation>
    </message>
    <message>
        <source>%1 and %2 will both finish researching %3 on %4 %5, %6.</source>
        <comment>Two teams need the same days. %1, %2: the teams, %3: the technology; the date: %4 the game&apos;s name of the month, %5 the day, %6 the year.</comment>
        <translation>%1 und %2 schließen die Erforschung von %3 beide am %5. %4 %6 ab.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of teams in a list of three or more.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1, and %2 will all finish researching %3 on %4 %5, %6.</source>
        <comment>Three or more teams need the same days. %1: all but the last team, separated by &quot;, &quot;; %2: the last team; %3: the technology; the date: %4 the game&apos;s name of the month, %5 the day, %6 the year.</comment>
        <translation>%1 und %2 schließen die Erforschung von %3 alle am %5. %4 %6 ab.</translation>
    </message>
    <message>
        <source>No schedule: the inputs give no result</source>
        <translation>Kein Zeitplan: Die Eingaben ergeben kein Ergebnis</translation>
    </message>
    <message>
        <source>No schedule: no technology is chosen</source>
        <translation>Kein Zeitplan: Es ist keine Technologie gewählt</translation>
    </message>
    <message>
        <source>No schedule: no team is selected</source>
        <translation>Kein Zeitplan: Es ist kein Team gewählt</translation>
    </message>
    <message>
        <source>No schedule: the start day or month is outside the calendar</source>
        <translation>Kein Zeitplan: Tag oder Monat des Starts liegt außerhalb des Kalenders</translation>
    </message>
    <message>
        <source>No schedule: the country has no listed team</source>
        <translation>Kein Zeitplan: Für das Land ist kein Team aufgeführt</translation>
    </message>
    <message>
        <source>No schedule: the blueprint bonus is 0</source>
        <translation>Kein Zeitplan: Der Blaupausenbonus ist 0</translation>
    </message>
    <message>
        <source>No schedule: the research modifier is 0</source>
        <translation>Kein Zeitplan: Der Forschungsmodifikator ist 0</translation>
    </message>
    <message>
        <source>No schedule: the year is below 1850</source>
        <translation>Kein Zeitplan: Das Jahr liegt vor 1850</translation>
    </message>
    <message>
        <source>No schedule: the year is above 999999</source>
        <translation>Kein Zeitplan: Das Jahr liegt nach 999999</translation>
    </message>
    <message>
        <source>No schedule: the difficulty adjustment is -1</source>
        <translation>Kein Zeitplan: Die Schwierigkeitsanpassung ist -1</translation>
    </message>
    <message>
        <source>No schedule: the research does not finish within 9998 days</source>
        <translation>Kein Zeitplan: Die Forschung wird nicht innerhalb von 9998 Tagen abgeschlossen</translation>
    </message>
    <message>
        <source>No schedule: no team of the country can research the goals</source>
        <translation>Kein Zeitplan: Kein Team des Landes kann die Ziele erforschen</translation>
    </message>
    <message>
        <source>No schedule: the start date is not a day of the game calendar</source>
        <translation>Kein Zeitplan: Das Startdatum ist kein Tag des Spielkalenders</translation>
    </message>
    <message>
        <source>No schedule: the number of research slots is not 1 to 10</source>
        <translation>Kein Zeitplan: Die Zahl der Forschungsplätze liegt nicht zwischen 1 und 10</translation>
    </message>
    <message>
        <source>No schedule: %1 has no research teams</source>
        <comment>%1: the country&apos;s tag</comment>
        <translation>Kein Zeitplan: %1 hat keine Forschungsteams</translation>
    </message>
    <message>
        <source>No schedule: no team of %1 can finish %2 (%3) within 9998 days from a year in which the team is available</source>
        <comment>%1: the country&apos;s tag, %2: the technology, %3: its id</comment>
        <translation>Kein Zeitplan: Kein Team von %1 kann %2 (%3) innerhalb von 9998 Tagen abschließen, wenn es in einem Jahr beginnt, in dem das Team verfügbar ist</translation>
    </message>
    <message>
        <source>No schedule: no team of %1 can finish %2 (%3) within 9998 days</source>
        <comment>%1: the country&apos;s tag, %2: the technology, %3: its id</comment>
        <translation>Kein Zeitplan: Kein Team von %1 kann %2 (%3) innerhalb von 9998 Tagen abschließen</translation>
    </message>
    <message>
        <source>No schedule: a step would start after the year 999999</source>
        <translation>Kein Zeitplan: Ein Schritt würde nach dem Jahr 999999 beginnen</translation>
    </message>
    <message>
        <source>No schedule: no team of %1 can start %2 (%3) after its prerequisites and finish it within 9998 days from a year in which the team is available</source>
        <comment>%1: the country&apos;s tag, %2: the technology, %3: its id</comment>
        <translation>Kein Zeitplan: Kein Team von %1 kann %2 (%3) nach den Voraussetzungen beginnen und innerhalb von 9998 Tagen abschließen, wenn es in einem Jahr beginnt, in dem das Team verfügbar ist</translation>
    </message>
    <message>
        <source>No schedule: no team of %1 can start %2 (%3) after its prerequisites and finish it within 9998 days</source>
        <comment>%1: the country&apos;s tag, %2: the technology, %3: its id</comment>
        <translation>Kein Zeitplan: Kein Team von %1 kann %2 (%3) nach den Voraussetzungen beginnen und innerhalb von 9998 Tagen abschließen</translation>
    </message>
    <message>
        <source>No schedule: no order of the steps lets every technology start while a team of %1 can finish it within 9998 days from a year in which the team is available</source>
        <comment>%1: the country&apos;s tag</comment>
        <translation>Kein Zeitplan: Bei keiner Reihenfolge der Schritte beginnt jede Technologie zu einer Zeit, zu der ein Team von %1 sie innerhalb von 9998 Tagen abschließen kann, wenn es in einem Jahr beginnt, in dem das Team verfügbar ist</translation>
    </message>
    <message>
        <source>No schedule: no order of the steps lets every technology start while a team of %1 can finish it within 9998 days</source>
        <comment>%1: the country&apos;s tag</comment>
        <translation>Kein Zeitplan: Bei keiner Reihenfolge der Schritte beginnt jede Technologie zu einer Zeit, zu der ein Team von %1 sie innerhalb von 9998 Tagen abschließen kann</translation>
    </message>
    <message>
        <source>No schedule: the search was cancelled</source>
        <translation>Kein Zeitplan: Die Suche wurde abgebrochen</translation>
    </message>
    <message>
        <source>No schedule: no schedule was found within the search budget</source>
        <translation>Kein Zeitplan: Im Rahmen des Suchbudgets wurde kein Zeitplan gefunden</translation>
    </message>
    <message>
        <source>goal %1 is given more than once; the repeat is ignored</source>
        <comment>%1: a technology&apos;s id</comment>
        <translation>Ziel %1 ist mehrfach angegeben; die Wiederholung wird ignoriert</translation>
    </message>
    <message>
        <source>goal %1 (%2) is given more than once; the repeat is ignored</source>
        <comment>%1: the technology, %2: its id</comment>
        <translation>Ziel %1 (%2) ist mehrfach angegeben; die Wiederholung wird ignoriert</translation>
    </message>
    <message>
        <source>goal %1 names no technology; it is ignored</source>
        <comment>%1: the id given as a goal</comment>
        <translation>Ziel %1 bezeichnet keine Technologie; es wird ignoriert</translation>
    </message>
    <message>
        <source>goal %1 (%2) is already researched; it is dropped</source>
        <comment>%1: the technology, %2: its id</comment>
        <translation>Ziel %1 (%2) ist bereits erforscht; es entfällt</translation>
    </message>
    <message>
        <source>prerequisite loop: %1 (%2) requires %3 (%4), which itself needs %1 (%2) first; that requirement is ignored</source>
        <comment>A loop in the game&apos;s prerequisite lists. %1: a technology, %2: its id; %3: the technology it requires, %4: its id.</comment>
        <translation>Schleife in den Voraussetzungen: %1 (%2) setzt %3 (%4) voraus, das selbst zuerst %1 (%2) braucht; diese Voraussetzung wird ignoriert</translation>
    </message>
    <message>
        <source>optimal</source>
        <extracomment>What is proven of a schedule: nothing finishes sooner, no smaller sum of finish days, no fewer teams.</extracomment>
        <translation>optimal</translation>
    </message>
    <message>
        <source>earliest possible finish</source>
        <extracomment>What is proven of a schedule: only that nothing finishes sooner.</extracomment>
        <translation>frühestmöglicher Abschluss</translation>
    </message>
    <message>
        <source>the best schedule found</source>
        <translation>der beste gefundene Zeitplan</translation>
    </message>
    <message>
        <source>within %1% of the best possible</source>
        <comment>%1: the gap to the lower bound, in percent</comment>
        <translation>höchstens %1 % vom Bestmöglichen entfernt</translation>
    </message>
    <message numerus="yes">
        <source>Slot %1: %2 to %3 (%n days): %4 %5, team %6 %7</source>
        <comment>A step of the schedule. %1: the slot, %2: the start date, %3: the finish date, %4: the technology&apos;s id, %5: its name, %6: the team&apos;s id, %7: its name.</comment>
        <translation>
            <numerusform>Platz %1: %2 bis %3 (%n Tag): %4 %5, Team %6 %7</numerusform>
            <numerusform>Platz %1: %2 bis %3 (%n Tage): %4 %5, Team %6 %7</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>The schedule&apos;s last line. %1: the result line, %2: what is proven of it.</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it could not be read (permission was denied)</source>
        <translation>Die Spieldatei „%1“ wurde nicht verwendet: Sie konnte nicht gelesen werden (der Zugriff wurde verweigert)</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it could not be read (the disk reported an input/output error)</source>
        <translation>Die Spieldatei „%1“ wurde nicht verwendet: Sie konnte nicht gelesen werden (der Datenträger meldete einen Ein-/Ausgabefehler)</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it could not be read (it is a symbolic link that leads to itself)</source>
        <translation>Die Spieldatei „%1“ wurde nicht verwendet: Sie konnte nicht gelesen werden (sie ist eine symbolische Verknüpfung, die auf sich selbst verweist)</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it could not be read (%2)</source>
        <comment>%1: the file, %2: the system&apos;s words for the error</comment>
        <translation>Die Spieldatei „%1“ wurde nicht verwendet: Sie konnte nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is a folder, not a regular file</source>
        <translation>Die Spieldatei „%1“ wurde nicht verwendet: Es ist ein Ordner, keine reguläre Datei</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is a named pipe, not a regular file</source>
        <translation>Die Spieldatei „%1“ wurde nicht verwendet: Es ist eine benannte Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is a socket, not a regular file</source>
        <translation>Die Spieldatei „%1“ wurde nicht verwendet: Es ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is a device, not a regular file</source>
        <translation>Die Spieldatei „%1“ wurde nicht verwendet: Es ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is something else, not a regular file</source>
        <translation>Die Spieldatei „%1“ wurde nicht verwendet: Es ist etwas anderes, keine reguläre Datei</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is larger than %2 MB (the game&apos;s own files are a few MB)</source>
        <comment>%1: the file, %2: the largest size read</comment>
        <translation>Die Spieldatei „%1“ wurde nicht verwendet: Sie ist größer als %2 MB (die Dateien des Spiels selbst sind nur wenige MB groß)</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is UTF-16 text; the game&apos;s files are Windows-1252 text</source>
        <translation>Die Spieldatei „%1“ wurde nicht verwendet: Sie ist UTF-16-Text; die Dateien des Spiels sind Windows-1252-Text</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The last row of the breakdown: all components together.</extracomment>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>does not finish</source>
        <translation>wird nicht abgeschlossen</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The team is a specialist for the component.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>%1 (unfinished)</source>
        <comment>%1: the days of a component the run did not finish</comment>
        <translation>%1 (nicht abgeschlossen)</translation>
    </message>
    <message>
        <source>team %1 no longer exists</source>
        <comment>%1: the team&apos;s id</comment>
        <translation>Team %1 existiert nicht mehr</translation>
    </message>
    <message>
        <source>technology %1 no longer exists</source>
        <comment>%1: the technology&apos;s id</comment>
        <translation>Technologie %1 existiert nicht mehr</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>kein Ergebnis</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2: %3, %4 to %5 (%n days)</source>
        <comment>A step of the research plan. %1: its number, %2: the team, %3: the technology, %4: the start date, %5: the finish date.</comment>
        <translation>
            <numerusform>%1. %2: %3, %4 bis %5 (%n Tag)</numerusform>
            <numerusform>%1. %2: %3, %4 bis %5 (%n Tage)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2: %3, from %4 (no result)</source>
        <comment>A step of the research plan without a result. %1: its number, %2: the team, %3: the technology, %4: the start date.</comment>
        <translation>%1. %2: %3, ab %4 (kein Ergebnis)</translation>
    </message>
</context>
<context>
    <name>FindPopup</name>
    <message>
        <source>Technology, team or country</source>
        <translation>Technologie, Team oder Land</translation>
    </message>
    <message>
        <source>%1 (technology, %2)</source>
        <translation>%1 (Technologie, %2)</translation>
    </message>
    <message>
        <source>%1 (team %2)</source>
        <translation>%1 (Team %2)</translation>
    </message>
    <message>
        <source>%1 (country, %2)</source>
        <translation>%1 (Land, %2)</translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Choose Folder...</source>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>GameFolderLocator</name>
    <message>
        <source>Select the Valdmark II folder:</source>
        <translation>Wählen Sie den Ordner von Valdmark II:</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Der Ordner „%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not hold the Valdmark II game files: it has no &quot;db&quot; folder and no &quot;config&quot; folder.</source>
        <translation>Der Ordner „%1“ enthält nicht die Spieldateien von Valdmark II: Er hat weder einen Ordner „db“ noch einen Ordner „config“.</translation>
    </message>
    <message>
        <source>No game folder was chosen. The Valdmark II Research Assistant needs the folder in which Valdmark II is installed.</source>
        <translation>Es wurde kein Spielordner gewählt. Der Valdmark II Research Assistant braucht den Ordner, in dem Valdmark II installiert ist.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Research Assistant Guide</source>
        <translation>Research Assistant – Anleitung</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The code of this catalogue&apos;s language (de, fr, ...): the guide shown is guide.&lt;code&gt;.html.</comment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>Add &amp;Goal</source>
        <translation>&amp;Ziel hinzufügen</translation>
    </message>
    <message>
        <source>Goal Added</source>
        <translation>Ziel hinzugefügt</translation>
    </message>
    <message>
        <source>Mark as &amp;Researched</source>
        <translation>Als &amp;erforscht markieren</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>The language you chose applies from the next start.</source>
        <translation>Die gewählte Sprache gilt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language of the locale (the desktop&apos;s settings).</extracomment>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Planung</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open Game Folder...</source>
        <translation>Spielordner ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Recent Folders</source>
        <translation>&amp;Zuletzt geöffnete Ordner</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Compare Teams</source>
        <translation>Teams &amp;vergleichen</translation>
    </message>
    <message>
        <source>&amp;Add to Plan</source>
        <translation>Zum Forschungsplan &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Research Plan...</source>
        <translation>&amp;Forschungsplan...</translation>
    </message>
    <message>
        <source>Research &amp;Schedule...</source>
        <translation>Forschungszeit&amp;plan...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Vie&amp;w</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>Ergebnis &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Anleitung</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Find Fa&amp;stest Tech Team</source>
        <translation>Schnellstes Team &amp;finden</translation>
    </message>
    <message>
        <source>Tech Te&amp;ams:</source>
        <translation>Forschungs&amp;teams:</translation>
    </message>
    <message>
        <source>H&amp;our:</source>
        <translation>&amp;Std.:</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>Ta&amp;g:</translation>
    </message>
    <message>
        <source>&amp;Month:</source>
        <translation>&amp;Monat:</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>&amp;Jahr:</translation>
    </message>
    <message>
        <source>Set Date to Scenario/Save &amp;Game Start Date:</source>
        <translation>Startdatum aus Sz&amp;enario/Spielstand:</translation>
    </message>
    <message>
        <source>Match Research Fi&amp;nished Date</source>
        <translation>Abschlussdatum übe&amp;rnehmen</translation>
    </message>
    <message>
        <source>Have &amp;Blueprint</source>
        <translation>Mit B&amp;laupause</translation>
    </message>
    <message>
        <source>Blueprint Bon&amp;us:</source>
        <translation>Blaupausenbon&amp;us:</translation>
    </message>
    <message>
        <source>Difficulty Ad&amp;justment:</source>
        <translation>Sch&amp;wierigkeitsanpassung:</translation>
    </message>
    <message>
        <source>Roc&amp;ket Test Site Size:</source>
        <translation>Ra&amp;ketentestgelände:</translation>
    </message>
    <message>
        <source>Nuclear Reactor Si&amp;ze:</source>
        <translation>Ker&amp;nreaktor:</translation>
    </message>
    <message>
        <source>Research Mod&amp;ifier:</source>
        <translation>Forschungsmod&amp;ifikator:</translation>
    </message>
    <message>
        <source>Only list tech teams a&amp;vailable at this time</source>
        <translation>Nur jetzt &amp;verfügbare Teams zeigen</translation>
    </message>
    <message>
        <source>Ear&amp;ly Research Penalty:</source>
        <translation>Malus für frühe F&amp;orschung:</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>Select the Valdmark II folder:</source>
        <translation>Wählen Sie den Ordner von Valdmark II:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
</context>
<context>
    <name>ModifiersPanel</name>
    <message>
        <source>Modifiers:</source>
        <translation>Modifikatoren:</translation>
    </message>
    <message>
        <source>Choose a Difficulty</source>
        <translation>Schwierigkeitsgrad wählen</translation>
    </message>
    <message>
        <source>Change the Research Bonuses</source>
        <translation>Forschungsboni ändern</translation>
    </message>
    <message>
        <source>Check Blueprint</source>
        <translation>Blaupause ankreuzen</translation>
    </message>
    <message>
        <source>Uncheck Blueprint</source>
        <translation>Blaupause abwählen</translation>
    </message>
    <message>
        <source>Change the Blueprint Bonus</source>
        <translation>Blaupausenbonus ändern</translation>
    </message>
    <message>
        <source>Change the Difficulty Adjustment</source>
        <translation>Schwierigkeitsanpassung ändern</translation>
    </message>
    <message>
        <source>Change the Early Research Penalty</source>
        <translation>Malus für frühe Forschung ändern</translation>
    </message>
    <message>
        <source>Change the Rocket Test Site</source>
        <translation>Raketentestgelände ändern</translation>
    </message>
    <message>
        <source>Change the Nuclear Reactor</source>
        <translation>Kernreaktor ändern</translation>
    </message>
    <message>
        <source>Change the Research Modifier</source>
        <translation>Forschungsmodifikator ändern</translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Recompute with current &amp;modifiers</source>
        <translation>Mit aktuellen &amp;Modifikatoren neu berechnen</translation>
    </message>
    <message>
        <source>Every step takes the modifiers the main window shows now; each keeps its own blueprint.</source>
        <translation>Jeder Schritt übernimmt die Modifikatoren, die das Hauptfenster jetzt zeigt; jeder behält seine eigene Blaupause.</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Als CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>Als Text &amp;kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>Copied the research plan as text (%n step).</source>
        <translation>
            <numerusform>Forschungsplan als Text kopiert (%n Schritt).</numerusform>
            <numerusform>Forschungsplan als Text kopiert (%n Schritte).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied the research plan as text (%n steps).</source>
        <translation>
            <numerusform>Forschungsplan als Text kopiert (%n Schritt).</numerusform>
            <numerusform>Forschungsplan als Text kopiert (%n Schritte).</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Research Plan</source>
        <translation>Forschungsplan exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The saved research plan could not be read. It is kept as it is until you change this plan, and then set aside as &quot;PlanDamaged&quot;.</source>
        <translation>Der gespeicherte Forschungsplan konnte nicht gelesen werden. Er bleibt unverändert erhalten, bis Sie diesen Plan ändern, und wird dann als „PlanDamaged“ beiseitegelegt.</translation>
    </message>
    <message>
        <source>The research plan could not be saved: %1. It stays in this window.</source>
        <translation>Der Forschungsplan konnte nicht gespeichert werden: %1. Er bleibt in diesem Fenster erhalten.</translation>
    </message>
    <message>
        <source>%1 is already step %2 of the research plan. Add it again?</source>
        <translation>%1 ist bereits Schritt %2 des Forschungsplans. Erneut hinzufügen?</translation>
    </message>
    <message>
        <source>The research plan could not be exported: %1. The plan itself is unchanged; choose another place.</source>
        <translation>Der Forschungsplan konnte nicht exportiert werden: %1. Der Plan selbst ist unverändert; wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>Research Plan</source>
        <translation>Forschungsplan</translation>
    </message>
    <message>
        <source>Modifiers of this step: blueprint yes (bonus %1), research modifier %2, difficulty adjustment %3, early research penalty %4, rocket test site %5, nuclear reactor %6</source>
        <translation>Modifikatoren dieses Schritts: Blaupause ja (Bonus %1), Forschungsmodifikator %2, Schwierigkeitsanpassung %3, Malus für frühe Forschung %4, Raketentestgelände %5, Kernreaktor %6</translation>
    </message>
    <message>
        <source>Modifiers of this step: blueprint no (bonus %1), research modifier %2, difficulty adjustment %3, early research penalty %4, rocket test site %5, nuclear reactor %6</source>
        <translation>Modifikatoren dieses Schritts: Blaupause nein (Bonus %1), Forschungsmodifikator %2, Schwierigkeitsanpassung %3, Malus für frühe Forschung %4, Raketentestgelände %5, Kernreaktor %6</translation>
    </message>
    <message>
        <source>Plan &amp;starts on:</source>
        <translation>Plan &amp;beginnt am:</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Recomputed the step of the research plan with the current modifiers.</source>
        <translation>Der Schritt des Forschungsplans wurde mit den aktuellen Modifikatoren neu berechnet.</translation>
    </message>
    <message>
        <source>Recomputed the %1 steps of the research plan with the current modifiers.</source>
        <translation>Die %1 Schritte des Forschungsplans wurden mit den aktuellen Modifikatoren neu berechnet.</translation>
    </message>
    <message>
        <source>The plan&apos;s start year must be 1850 to 999999.</source>
        <translation>Das Startjahr des Plans muss zwischen 1850 und 999999 liegen.</translation>
    </message>
    <message>
        <source>Add Step %1</source>
        <translation>Schritt %1 hinzufügen</translation>
    </message>
    <message>
        <source>Recompute with Current Modifiers</source>
        <translation>Mit aktuellen Modifikatoren neu berechnen</translation>
    </message>
    <message>
        <source>Remove Step %1</source>
        <translation>Schritt %1 entfernen</translation>
    </message>
    <message>
        <source>Removed %1 by %2 from the research plan.</source>
        <translation>%1 von %2 aus dem Forschungsplan entfernt.</translation>
    </message>
    <message>
        <source>Move Step %1 Up</source>
        <translation>Schritt %1 nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Step %1 Down</source>
        <translation>Schritt %1 nach unten verschieben</translation>
    </message>
    <message>
        <source>Change the Plan&apos;s Start Date</source>
        <translation>Startdatum des Plans ändern</translation>
    </message>
    <message>
        <source>Exported the research plan to %1.</source>
        <translation>Forschungsplan nach %1 exportiert.</translation>
    </message>
</context>
<context>
    <name>PngWriter</name>
    <message>
        <source>the picture is empty</source>
        <translation>das Bild ist leer</translation>
    </message>
    <message>
        <source>the picture could not be compressed</source>
        <translation>das Bild konnte nicht komprimiert werden</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>die Datei wäre größer, als das System erlaubt</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>permission was denied</source>
        <translation>der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to itself</source>
        <translation>es ist eine symbolische Verknüpfung, die auf sich selbst verweist</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>der Pfad ist zu lang</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>der Datenträger meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>es existiert nicht</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>es ist eine benannte Pipe</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>es ist ein Socket</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>es ist ein Gerät</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>es ist größer als %1 MB</translation>
    </message>
</context>
<context>
    <name>ScheduleChart</name>
    <message>
        <source>Slot %1</source>
        <translation>Platz %1</translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Research &amp;slots:</source>
        <translation>&amp;Forschungsplätze:</translation>
    </message>
    <message>
        <source>A&amp;dd Current</source>
        <translation>Aktuelle &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Adds the technology shown in the main window (Plan &gt; Add Goal, Ctrl+G)</source>
        <translation>Fügt die im Hauptfenster gezeigte Technologie hinzu (Planung &gt; Ziel hinzufügen, Strg+G)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Mark Current</source>
        <translation>Aktuelle &amp;markieren</translation>
    </message>
    <message>
        <source>Marks the technology shown in the main window as researched</source>
        <translation>Markiert die im Hauptfenster gezeigte Technologie als erforscht</translation>
    </message>
    <message>
        <source>U&amp;nmark</source>
        <translation>Markierung a&amp;ufheben</translation>
    </message>
    <message>
        <source>Only teams a&amp;vailable at the step&apos;s start</source>
        <translation>Nur zu Beginn des Schritts &amp;verfügbare Teams</translation>
    </message>
    <message>
        <source>Computing...</source>
        <translation>Wird berechnet...</translation>
    </message>
    <message>
        <source>Schedule chart</source>
        <translation>Diagramm des Zeitplans</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologie</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Abschluss</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>Als Text &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Als CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Save Chart as &amp;PNG...</source>
        <translation>Diagramm als &amp;PNG speichern...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Goals</source>
        <translation>&amp;Ziele</translation>
    </message>
    <message>
        <source>Alread&amp;y researched</source>
        <translation>&amp;Bereits erforscht</translation>
    </message>
    <message>
        <source>With a &amp;blueprint</source>
        <translation>Mit Bl&amp;aupause</translation>
    </message>
    <message>
        <source>The schedule&apos;s goals could not be saved to &quot;%1&quot;. They stay in this window.</source>
        <translation>Die Ziele des Zeitplans konnten nicht in „%1“ gespeichert werden. Sie bleiben in diesem Fenster erhalten.</translation>
    </message>
    <message>
        <source>The researched technologies could not be saved to &quot;%1&quot;. They stay in this window.</source>
        <translation>Die erforschten Technologien konnten nicht in „%1“ gespeichert werden. Sie bleiben in diesem Fenster erhalten.</translation>
    </message>
    <message>
        <source>technology %1 (not in this game)</source>
        <translation>Technologie %1 (nicht in diesem Spiel)</translation>
    </message>
    <message>
        <source>This game has no technology %1.</source>
        <translation>Dieses Spiel hat keine Technologie %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a technology&apos;s name and id</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (not a technology of this game)</source>
        <translation>%1 (keine Technologie dieses Spiels)</translation>
    </message>
    <message>
        <source>Requires no other technology.</source>
        <translation>Setzt keine andere Technologie voraus.</translation>
    </message>
    <message>
        <source>Requires: %1</source>
        <translation>Voraussetzungen: %1</translation>
    </message>
    <message>
        <source>team %1</source>
        <translation>Team %1</translation>
    </message>
    <message>
        <source>technology %1</source>
        <translation>Technologie %1</translation>
    </message>
    <message>
        <source>No goals. Add technologies with Plan &gt; Add Goal (Ctrl+G) in the main window, or with &quot;Add Goal&quot; in the context menu of its technology list.</source>
        <translation>Keine Ziele. Fügen Sie Technologien im Hauptfenster mit Planung &gt; Ziel hinzufügen (Strg+G) hinzu oder mit „Ziel hinzufügen“ im Kontextmenü der Technologieliste.</translation>
    </message>
    <message>
        <source>No schedule: the goal, %1, is not in this game.</source>
        <translation>Kein Zeitplan: Das Ziel %1 gibt es in diesem Spiel nicht.</translation>
    </message>
    <message numerus="yes">
        <source>No schedule: none of the %n goals is in this game (%1).</source>
        <translation>
            <numerusform>Kein Zeitplan: Das eine Ziel gibt es in diesem Spiel nicht (%1).</numerusform>
            <numerusform>Kein Zeitplan: Keines der %n Ziele gibt es in diesem Spiel (%1).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All goals researched on %1 (%n days), %2.</source>
        <extracomment>%1 is the finish date, %n the days, %2 what is proven (&quot;optimal&quot;, &quot;earliest possible finish&quot;, ...).</extracomment>
        <translation>
            <numerusform>Alle Ziele erforscht am %1 (%n Tag), %2.</numerusform>
            <numerusform>Alle Ziele erforscht am %1 (%n Tage), %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 goals is not in this game: %2.</source>
        <translation>
            <numerusform>%n der %1 Ziele gibt es in diesem Spiel nicht: %2.</numerusform>
            <numerusform>%n der %1 Ziele gibt es in diesem Spiel nicht: %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 goals are not in this game: %2.</source>
        <translation>
            <numerusform>%n der %1 Ziele gibt es in diesem Spiel nicht: %2.</numerusform>
            <numerusform>%n der %1 Ziele gibt es in diesem Spiel nicht: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Team: %2&lt;br&gt;Start: %3&lt;br&gt;Finish: %4&lt;br&gt;Days: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Team: %2&lt;br&gt;Beginn: %3&lt;br&gt;Abschluss: %4&lt;br&gt;Tage: %5</translation>
    </message>
    <message>
        <source>%1 is not in the team list: it shows only the teams available in the start year. Clear &quot;%2&quot; to see every team.</source>
        <translation>%1 steht nicht in der Teamliste: Sie zeigt nur die im Startjahr verfügbaren Teams. Entfernen Sie das Häkchen bei „%2“, um alle Teams zu sehen.</translation>
    </message>
    <message>
        <source>The schedule could not be exported: %1. Nothing was changed there; choose another place.</source>
        <translation>Der Zeitplan konnte nicht exportiert werden: %1. Dort wurde nichts geändert; wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>the picture could not be made (%1)</source>
        <translation>das Bild konnte nicht erstellt werden (%1)</translation>
    </message>
    <message>
        <source>The chart could not be saved: %1. Nothing was changed there; choose another place.</source>
        <translation>Das Diagramm konnte nicht gespeichert werden: %1. Dort wurde nichts geändert; wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>Export Research Schedule</source>
        <translation>Forschungszeitplan exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>PNG pictures (*.png);;All files (*)</source>
        <translation>PNG-Bilder (*.png);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Research Schedule</source>
        <translation>Forschungszeitplan</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach u&amp;nten</translation>
    </message>
    <message>
        <source>Copied the research schedule as text (1 step).</source>
        <translation>Forschungszeitplan als Text kopiert (1 Schritt).</translation>
    </message>
    <message>
        <source>Copied the research schedule as text (%1 steps).</source>
        <translation>Forschungszeitplan als Text kopiert (%1 Schritte).</translation>
    </message>
    <message>
        <source>Add Goal %1</source>
        <translation>Ziel %1 hinzufügen</translation>
    </message>
    <message>
        <source>Remove Goal %1</source>
        <translation>Ziel %1 entfernen</translation>
    </message>
    <message>
        <source>Move Goal %1 Up</source>
        <translation>Ziel %1 nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Goal %1 Down</source>
        <translation>Ziel %1 nach unten verschieben</translation>
    </message>
    <message>
        <source>%1 is already a goal of the research schedule.</source>
        <translation>%1 ist bereits ein Ziel des Forschungszeitplans.</translation>
    </message>
    <message>
        <source>Added %1 to the goals of the research schedule.</source>
        <translation>%1 zu den Zielen des Forschungszeitplans hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 is already marked as researched by %2.</source>
        <translation>%1 ist für %2 bereits als erforscht markiert.</translation>
    </message>
    <message>
        <source>%1 is not marked as researched by %2.</source>
        <translation>%1 ist für %2 nicht als erforscht markiert.</translation>
    </message>
    <message>
        <source>Marked %1 as researched by %2.</source>
        <translation>%1 für %2 als erforscht markiert.</translation>
    </message>
    <message>
        <source>%1 is no longer marked as researched by %2.</source>
        <translation>%1 ist für %2 nicht mehr als erforscht markiert.</translation>
    </message>
    <message>
        <source>The schedule window is closed: Plan &gt; Research Schedule... shows it.</source>
        <translation>Das Fenster des Zeitplans ist geschlossen: Planung &gt; Forschungszeitplan... zeigt es an.</translation>
    </message>
    <message>
        <source>Mark %1 as Researched</source>
        <translation>%1 als erforscht markieren</translation>
    </message>
    <message>
        <source>Unmark %1</source>
        <translation>Markierung von %1 aufheben</translation>
    </message>
    <message>
        <source>Blueprint for %1</source>
        <translation>Blaupause für %1</translation>
    </message>
    <message>
        <source>No Blueprint for %1</source>
        <translation>Keine Blaupause für %1</translation>
    </message>
    <message>
        <source>Set Research Slots to %1</source>
        <translation>Forschungsplätze auf %1 setzen</translation>
    </message>
    <message>
        <source>Only Teams Available at a Step&apos;s Start</source>
        <translation>Nur zu Beginn eines Schritts verfügbare Teams</translation>
    </message>
    <message>
        <source>Every Team at a Step&apos;s Start</source>
        <translation>Alle Teams zu Beginn eines Schritts</translation>
    </message>
    <message>
        <source>No schedule: no team of the country can research the goals</source>
        <translation>Kein Zeitplan: Kein Team des Landes kann die Ziele erforschen</translation>
    </message>
    <message>
        <source>%1, from %2: no schedule</source>
        <translation>%1, ab %2: kein Zeitplan</translation>
    </message>
    <message>
        <source>Exported the research schedule to %1.</source>
        <translation>Forschungszeitplan nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Saved the chart of the research schedule to %1.</source>
        <translation>Diagramm des Forschungszeitplans unter %1 gespeichert.</translation>
    </message>
    <message numerus="yes">
        <source>%1, from %2: all goals researched on %3 (%n days), %4</source>
        <extracomment>%1 is a country, %2 the start date, %3 the finish date, %n the days, %4 what is proven (&quot;optimal&quot;, ...).</extracomment>
        <translation>
            <numerusform>%1, ab %2: alle Ziele erforscht am %3 (%n Tag), %4</numerusform>
            <numerusform>%1, ab %2: alle Ziele erforscht am %3 (%n Tage), %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the file is damaged in a way that would hide them</source>
        <translation>die Datei ist so beschädigt, dass sie darin verborgen blieben</translation>
    </message>
</context>
<context>
    <name>StartDatePanel</name>
    <message>
        <source>Start Date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>Load date from most recent saved game at startup</source>
        <translation>Beim Start Datum des neuesten Spielstands laden</translation>
    </message>
</context>
<context>
    <name>TeamPanel</name>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
</context>
<context>
    <name>TechBrowser</name>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Techs:</source>
        <translation>Technologien:</translation>
    </message>
    <message>
        <source>Display techs as tree list</source>
        <translation>Technologien als Baum zeigen</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Find Second Fastest Tech Team</source>
        <translation>Zweitschnellstes Team finden</translation>
    </message>
    <message>
        <source>Find Third Fastest Tech Team</source>
        <translation>Drittschnellstes Team finden</translation>
    </message>
    <message>
        <source>Your choices could not be saved: %1</source>
        <extracomment>%1 says why, with the settings file&apos;s path (&quot;the disk is full (/home/...)&quot;).</extracomment>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 (and %n more game files)</source>
        <extracomment>%1 is the first problem with a game file; %n the number of further files.</extracomment>
        <translation>
            <numerusform>%1 (und %n weitere Spieldatei)</numerusform>
            <numerusform>%1 (und %n weitere Spieldateien)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is already selected: the fastest tech team (%n days).</source>
        <translation>
            <numerusform>%1 ist bereits gewählt: das schnellste Team (%n Tag).</numerusform>
            <numerusform>%1 ist bereits gewählt: das schnellste Team (%n Tage).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is already selected: the second fastest tech team (%n days).</source>
        <translation>
            <numerusform>%1 ist bereits gewählt: das zweitschnellste Team (%n Tag).</numerusform>
            <numerusform>%1 ist bereits gewählt: das zweitschnellste Team (%n Tage).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is already selected: the third fastest tech team (%n days).</source>
        <translation>
            <numerusform>%1 ist bereits gewählt: das drittschnellste Team (%n Tag).</numerusform>
            <numerusform>%1 ist bereits gewählt: das drittschnellste Team (%n Tage).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %1: the fastest tech team (%n days).</source>
        <translation>
            <numerusform>%1 gewählt: das schnellste Team (%n Tag).</numerusform>
            <numerusform>%1 gewählt: das schnellste Team (%n Tage).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %1: the second fastest tech team (%n days).</source>
        <translation>
            <numerusform>%1 gewählt: das zweitschnellste Team (%n Tag).</numerusform>
            <numerusform>%1 gewählt: das zweitschnellste Team (%n Tage).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %1: the third fastest tech team (%n days).</source>
        <translation>
            <numerusform>%1 gewählt: das drittschnellste Team (%n Tag).</numerusform>
            <numerusform>%1 gewählt: das drittschnellste Team (%n Tage).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was added to the plan.</source>
        <translation>Dem Plan wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>Added %1 by %2 to the plan. The start date moved to %3, where the plan ends.</source>
        <extracomment>%1 is a technology, %2 a research team, %3 a date of the game calendar.</extracomment>
        <translation>%1 von %2 zum Plan hinzugefügt. Das Startdatum ist auf %3 gerückt, wo der Plan endet.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Valdmark II Research Assistant&lt;/b&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;When does a research team finish a technology? Reads the game&apos;s own files; writes only its settings.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Valdmark II Research Assistant&lt;/b&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Wann schließt ein Forschungsteam eine Technologie ab? Liest die Dateien des Spiels selbst; schreibt nur seine eigenen Einstellungen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>no countries found in %1</source>
        <translation>keine Länder in %1 gefunden</translation>
    </message>
    <message>
        <source>no technologies found in %1</source>
        <translation>keine Technologien in %1 gefunden</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be opened as a Valdmark II game: %2.</source>
        <translation>Der Ordner „%1“ lässt sich nicht als Spiel Valdmark II öffnen: %2.</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>%1 wählen</translation>
    </message>
    <message>
        <source>%1, %2, starting %3: %4</source>
        <extracomment>%1 is a research team, %2 a technology, %3 the start date, %4 the result line (&quot;Finished on ...&quot;).</extracomment>
        <translation>%1, %2, Beginn %3: %4</translation>
    </message>
    <message>
        <source>There is no result to copy.</source>
        <translation>Es gibt kein Ergebnis zum Kopieren.</translation>
    </message>
    <message>
        <source>Copied the result as text: %1</source>
        <translation>Ergebnis als Text kopiert: %1</translation>
    </message>
    <message>
        <source>The research finishes after the year 999999, the last year the calculation takes: the start date stays.</source>
        <translation>Die Forschung endet nach dem Jahr 999999, dem letzten Jahr, das die Berechnung zulässt: Das Startdatum bleibt.</translation>
    </message>
    <message>
        <source>Match Research Finished Date</source>
        <translation>Abschlussdatum übernehmen</translation>
    </message>
</context>
</TS>
