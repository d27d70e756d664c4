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
        <source>%1, research starting %2</source>
        <extracomment>%1 is a technology, %2 the start date.</extracomment>
        <translation>%1, Forschungsbeginn %2</translation>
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
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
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
        <source>&lt;b&gt;Valdmark II Research Assistant&lt;/b&gt;&lt;p&gt;When does a research team finish a technology? Reads the game&apos;s own files; writes only its settings.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Valdmark II Research Assistant&lt;/b&gt;&lt;p&gt;Wann schließt ein Forschungsteam eine Technologie ab? Liest die Dateien des Spiels selbst; schreibt nur die eigenen Einstellungen.&lt;/p&gt;</translation>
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
        <source>Only &amp;list tech teams available at this time</source>
        <translation>Nur jetzt &amp;verfügbare Teams zeigen</translation>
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
        <translation>Mit &amp;Blaupause</translation>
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
        <source>&amp;Early Research Penalty:</source>
        <translation>Ma&amp;lus für frühe Forschung:</translation>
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
    <message>
        <source>No schedule: %1</source>
        <extracomment>%1 says why (&quot;a step would start after the year 999999&quot;).</extracomment>
        <translation>Kein Zeitplan: %1</translation>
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
</context>
</TS>
