<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CompareWindow</name>
    <message>
        <source>Compare Teams</source>
        <translation>Comparer les équipes</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Skill</source>
        <translation>Compétence</translation>
    </message>
    <message>
        <source>Specialist for</source>
        <translation>Spécialiste pour</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Finishes on</source>
        <translation>Fin le</translation>
    </message>
    <message>
        <source>The team selected in the main window</source>
        <translation>L&apos;équipe choisie dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Teams that need the same number of days share a rank</source>
        <translation>Les équipes qui demandent le même nombre de jours partagent un rang</translation>
    </message>
    <message>
        <source>How many of the technology&apos;s components the team is a specialist for</source>
        <translation>Pour combien de composants de la technologie l&apos;équipe est spécialiste</translation>
    </message>
    <message>
        <source>Click a team to select it in the main window</source>
        <translation>Cliquez sur une équipe pour la choisir dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Composant</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Specialist</source>
        <translation>Spécialiste</translation>
    </message>
    <message>
        <source>Site bonus</source>
        <translation>Bonus d&apos;installation</translation>
    </message>
    <message>
        <source>Base rate</source>
        <translation>Rythme de base</translation>
    </message>
    <message>
        <source>Skill added by a rocket test site or a nuclear reactor</source>
        <translation>Compétence ajoutée par un site d&apos;essais de fusées ou un réacteur nucléaire</translation>
    </message>
    <message>
        <source>Points a day before the research modifier, difficulty, blueprint and early-research factors</source>
        <translation>Points par jour avant le modificateur de recherche, la difficulté, le plan technique et la pénalité de recherche anticipée</translation>
    </message>
    <message>
        <source>%1, research starting %2</source>
        <extracomment>%1 is a technology, %2 the start date.</extracomment>
        <translation>%1, début de la recherche : %2</translation>
    </message>
    <message>
        <source>No technology</source>
        <translation>Aucune technologie</translation>
    </message>
    <message>
        <source>does not finish</source>
        <translation>ne se termine pas</translation>
    </message>
    <message>
        <source>Breakdown</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a research team, %2 its result (&quot;Finished on ...&quot;).</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%1: does not finish within %n days</source>
        <translation>
            <numerusform>%1 : ne se termine pas en %n jour</numerusform>
            <numerusform>%1 : ne se termine pas en %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderPicker</name>
    <message>
        <source>Choose Folder...</source>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>GameFolderLocator</name>
    <message>
        <source>Select the Valdmark II folder:</source>
        <translation>Choisissez le dossier de Valdmark II :</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier « %1 » n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; does not hold the Valdmark II game files: it has no &quot;db&quot; folder and no &quot;config&quot; folder.</source>
        <translation>Le dossier « %1 » ne contient pas les fichiers du jeu Valdmark II : il n&apos;a ni dossier « db » ni dossier « config ».</translation>
    </message>
    <message>
        <source>No game folder was chosen. The Valdmark II Research Assistant needs the folder in which Valdmark II is installed.</source>
        <translation>Aucun dossier du jeu n&apos;a été choisi. Valdmark II Research Assistant a besoin du dossier où Valdmark II est installé.</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>Add &amp;Goal</source>
        <translation>Ajouter un &amp;objectif</translation>
    </message>
    <message>
        <source>Goal Added</source>
        <translation>Objectif ajouté</translation>
    </message>
    <message>
        <source>Mark as &amp;Researched</source>
        <translation>Marquer comme &amp;recherchée</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>The language you chose applies from the next start.</source>
        <translation>La langue choisie s&apos;applique au prochain démarrage.</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language of the locale (the desktop&apos;s settings).</extracomment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Plan</source>
        <translation>&amp;Plan</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Open Game Folder...</source>
        <translation>&amp;Ouvrir le dossier du jeu...</translation>
    </message>
    <message>
        <source>&amp;Recent Folders</source>
        <translation>Dossiers &amp;récents</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Compare Teams</source>
        <translation>&amp;Comparer les équipes</translation>
    </message>
    <message>
        <source>&amp;Add to Plan</source>
        <translation>&amp;Ajouter au plan de recherche</translation>
    </message>
    <message>
        <source>&amp;Research Plan...</source>
        <translation>Plan de &amp;recherche...</translation>
    </message>
    <message>
        <source>Research &amp;Schedule...</source>
        <translation>&amp;Planning de recherche...</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&lt;b&gt;Valdmark II Research Assistant&lt;/b&gt;&lt;p&gt;When does a research team finish a technology? Reads the game&apos;s own files; writes only its settings.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Valdmark II Research Assistant&lt;/b&gt;&lt;p&gt;Quand une équipe de recherche termine-t-elle une technologie ? Lit les fichiers du jeu lui-même ; n&apos;écrit que ses propres réglages.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Find Fa&amp;stest Tech Team</source>
        <translation>Équipe la plus &amp;rapide</translation>
    </message>
    <message>
        <source>Tech Te&amp;ams:</source>
        <translation>É&amp;quipes de recherche :</translation>
    </message>
    <message>
        <source>H&amp;our:</source>
        <translation>&amp;Heure :</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Jour :</translation>
    </message>
    <message>
        <source>&amp;Month:</source>
        <translation>M&amp;ois :</translation>
    </message>
    <message>
        <source>&amp;Year:</source>
        <translation>A&amp;nnée :</translation>
    </message>
    <message>
        <source>Only &amp;list tech teams available at this time</source>
        <translation>&amp;Seulement les équipes disponibles</translation>
    </message>
    <message>
        <source>Set Date to Scenario/Save &amp;Game Start Date:</source>
        <translation>Date de début de scénario/sauve&amp;garde :</translation>
    </message>
    <message>
        <source>Match Research Fi&amp;nished Date</source>
        <translation>Reprendre la date de f&amp;in</translation>
    </message>
    <message>
        <source>Have &amp;Blueprint</source>
        <translation>Plan &amp;technique</translation>
    </message>
    <message>
        <source>Blueprint Bon&amp;us:</source>
        <translation>&amp;Bonus :</translation>
    </message>
    <message>
        <source>Difficulty Ad&amp;justment:</source>
        <translation>Ajustement de &amp;difficulté :</translation>
    </message>
    <message>
        <source>&amp;Early Research Penalty:</source>
        <translation>Pénalité d&apos;anti&amp;cipation :</translation>
    </message>
    <message>
        <source>Roc&amp;ket Test Site Size:</source>
        <translation>Site d&apos;essais de f&amp;usées :</translation>
    </message>
    <message>
        <source>Nuclear Reactor Si&amp;ze:</source>
        <translation>Réacteur nuc&amp;léaire :</translation>
    </message>
    <message>
        <source>Research Mod&amp;ifier:</source>
        <translation>&amp;Modificateur de recherche :</translation>
    </message>
</context>
<context>
    <name>MenuCommands</name>
    <message>
        <source>Select the Valdmark II folder:</source>
        <translation>Choisissez le dossier de Valdmark II :</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
</context>
<context>
    <name>ModifiersPanel</name>
    <message>
        <source>Modifiers:</source>
        <translation>Modificateurs :</translation>
    </message>
</context>
<context>
    <name>PlanWindow</name>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologie</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mon&amp;ter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Recompute with current &amp;modifiers</source>
        <translation>Recalculer avec les &amp;modificateurs actuels</translation>
    </message>
    <message>
        <source>Every step takes the modifiers the main window shows now; each keeps its own blueprint.</source>
        <translation>Chaque étape prend les modificateurs affichés maintenant dans la fenêtre principale ; chacune garde son propre plan technique.</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>&amp;Copier comme texte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message numerus="yes">
        <source>Copied the research plan as text (%n step).</source>
        <translation>
            <numerusform>Plan de recherche copié comme texte (%n étape).</numerusform>
            <numerusform>Plan de recherche copié comme texte (%n étapes).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied the research plan as text (%n steps).</source>
        <translation>
            <numerusform>Plan de recherche copié comme texte (%n étape).</numerusform>
            <numerusform>Plan de recherche copié comme texte (%n étapes).</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Research Plan</source>
        <translation>Exporter le plan de recherche</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The saved research plan could not be read. It is kept as it is until you change this plan, and then set aside as &quot;PlanDamaged&quot;.</source>
        <translation>Le plan de recherche enregistré n&apos;a pas pu être lu. Il est conservé tel quel jusqu&apos;à ce que vous modifiiez ce plan, puis mis de côté sous « PlanDamaged ».</translation>
    </message>
    <message>
        <source>The research plan could not be saved: %1. It stays in this window.</source>
        <translation>Le plan de recherche n&apos;a pas pu être enregistré : %1. Il reste dans cette fenêtre.</translation>
    </message>
    <message>
        <source>%1 is already step %2 of the research plan. Add it again?</source>
        <translation>%1 est déjà l&apos;étape %2 du plan de recherche. L&apos;ajouter à nouveau ?</translation>
    </message>
    <message>
        <source>The research plan could not be exported: %1. The plan itself is unchanged; choose another place.</source>
        <translation>Le plan de recherche n&apos;a pas pu être exporté : %1. Le plan lui-même est inchangé ; choisissez un autre emplacement.</translation>
    </message>
    <message>
        <source>Research Plan</source>
        <translation>Plan de recherche</translation>
    </message>
    <message>
        <source>Modifiers of this step: blueprint yes (bonus %1), research modifier %2, difficulty adjustment %3, early research penalty %4, rocket test site %5, nuclear reactor %6</source>
        <translation>Modificateurs de cette étape : plan technique oui (bonus %1), modificateur de recherche %2, ajustement de difficulté %3, pénalité de recherche anticipée %4, site d&apos;essais de fusées %5, réacteur nucléaire %6</translation>
    </message>
    <message>
        <source>Modifiers of this step: blueprint no (bonus %1), research modifier %2, difficulty adjustment %3, early research penalty %4, rocket test site %5, nuclear reactor %6</source>
        <translation>Modificateurs de cette étape : plan technique non (bonus %1), modificateur de recherche %2, ajustement de difficulté %3, pénalité de recherche anticipée %4, site d&apos;essais de fusées %5, réacteur nucléaire %6</translation>
    </message>
</context>
<context>
    <name>PngWriter</name>
    <message>
        <source>the picture is empty</source>
        <translation>l&apos;image est vide</translation>
    </message>
    <message>
        <source>the picture could not be compressed</source>
        <translation>l&apos;image n&apos;a pas pu être compressée</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>le quota disque est épuisé</translation>
    </message>
    <message>
        <source>the file would be larger than the system allows</source>
        <translation>le fichier dépasserait la taille permise par le système</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>permission was denied</source>
        <translation>l&apos;accès a été refusé</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is a symbolic link that leads to itself</source>
        <translation>c&apos;est un lien symbolique qui mène à lui-même</translation>
    </message>
    <message>
        <source>the path is too long</source>
        <translation>le chemin est trop long</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>le disque a signalé une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a named pipe</source>
        <translation>c&apos;est un tube nommé</translation>
    </message>
    <message>
        <source>it is a socket</source>
        <translation>c&apos;est un socket</translation>
    </message>
    <message>
        <source>it is a device</source>
        <translation>c&apos;est un périphérique</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
</context>
<context>
    <name>ScheduleChart</name>
    <message>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
</context>
<context>
    <name>ScheduleWindow</name>
    <message>
        <source>Research &amp;slots:</source>
        <translation>&amp;Emplacements de recherche :</translation>
    </message>
    <message>
        <source>A&amp;dd Current</source>
        <translation>Ajouter l&apos;ac&amp;tuelle</translation>
    </message>
    <message>
        <source>Adds the technology shown in the main window (Plan &gt; Add Goal, Ctrl+G)</source>
        <translation>Ajoute la technologie affichée dans la fenêtre principale (Plan &gt; Ajouter un objectif, Ctrl+G)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Mark Current</source>
        <translation>&amp;Marquer l&apos;actuelle</translation>
    </message>
    <message>
        <source>Marks the technology shown in the main window as researched</source>
        <translation>Marque comme recherchée la technologie affichée dans la fenêtre principale</translation>
    </message>
    <message>
        <source>U&amp;nmark</source>
        <translation>Démar&amp;quer</translation>
    </message>
    <message>
        <source>Only teams a&amp;vailable at the step&apos;s start</source>
        <translation>Seulement les équipes &amp;disponibles au début de l&apos;étape</translation>
    </message>
    <message>
        <source>Computing...</source>
        <translation>Calcul en cours...</translation>
    </message>
    <message>
        <source>Schedule chart</source>
        <translation>Diagramme du planning</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technologie</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Équipe</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>&amp;Copy as Text</source>
        <translation>&amp;Copier comme texte</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>Save Chart as &amp;PNG...</source>
        <translation>Enregistrer le diagramme en &amp;PNG...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Goals</source>
        <translation>&amp;Objectifs</translation>
    </message>
    <message>
        <source>Alread&amp;y researched</source>
        <translation>Déjà recherc&amp;hées</translation>
    </message>
    <message>
        <source>With a &amp;blueprint</source>
        <translation>Avec un p&amp;lan technique</translation>
    </message>
    <message>
        <source>The schedule&apos;s goals could not be saved to &quot;%1&quot;. They stay in this window.</source>
        <translation>Les objectifs du planning n&apos;ont pas pu être enregistrés dans « %1 ». Ils restent dans cette fenêtre.</translation>
    </message>
    <message>
        <source>The researched technologies could not be saved to &quot;%1&quot;. They stay in this window.</source>
        <translation>Les technologies recherchées n&apos;ont pas pu être enregistrées dans « %1 ». Elles restent dans cette fenêtre.</translation>
    </message>
    <message>
        <source>technology %1 (not in this game)</source>
        <translation>technologie %1 (absente de ce jeu)</translation>
    </message>
    <message>
        <source>This game has no technology %1.</source>
        <translation>Ce jeu n&apos;a pas de technologie %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a technology&apos;s name and id</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (not a technology of this game)</source>
        <translation>%1 (pas une technologie de ce jeu)</translation>
    </message>
    <message>
        <source>Requires no other technology.</source>
        <translation>Ne demande aucune autre technologie.</translation>
    </message>
    <message>
        <source>Requires: %1</source>
        <translation>Prérequis : %1</translation>
    </message>
    <message>
        <source>team %1</source>
        <translation>équipe %1</translation>
    </message>
    <message>
        <source>technology %1</source>
        <translation>technologie %1</translation>
    </message>
    <message>
        <source>No goals. Add technologies with Plan &gt; Add Goal (Ctrl+G) in the main window, or with &quot;Add Goal&quot; in the context menu of its technology list.</source>
        <translation>Aucun objectif. Ajoutez des technologies avec Plan &gt; Ajouter un objectif (Ctrl+G) dans la fenêtre principale, ou avec « Ajouter un objectif » dans le menu contextuel de la liste des technologies.</translation>
    </message>
    <message>
        <source>No schedule: the goal, %1, is not in this game.</source>
        <translation>Pas de planning : l&apos;objectif %1 n&apos;existe pas dans ce jeu.</translation>
    </message>
    <message numerus="yes">
        <source>No schedule: none of the %n goals is in this game (%1).</source>
        <translation>
            <numerusform>Pas de planning : l&apos;objectif n&apos;existe pas dans ce jeu (%1).</numerusform>
            <numerusform>Pas de planning : aucun des %n objectifs n&apos;existe dans ce jeu (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>No schedule: %1</source>
        <extracomment>%1 says why (&quot;a step would start after the year 999999&quot;).</extracomment>
        <translation>Pas de planning : %1</translation>
    </message>
    <message numerus="yes">
        <source>All goals researched on %1 (%n days), %2.</source>
        <extracomment>%1 is the finish date, %n the days, %2 what is proven (&quot;optimal&quot;, &quot;earliest possible finish&quot;, ...).</extracomment>
        <translation>
            <numerusform>Tous les objectifs recherchés le %1 (%n jour), %2.</numerusform>
            <numerusform>Tous les objectifs recherchés le %1 (%n jours), %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 goals is not in this game: %2.</source>
        <translation>
            <numerusform>%n des %1 objectifs n&apos;existe pas dans ce jeu : %2.</numerusform>
            <numerusform>%n des %1 objectifs n&apos;existent pas dans ce jeu : %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of the %1 goals are not in this game: %2.</source>
        <translation>
            <numerusform>%n des %1 objectifs n&apos;existe pas dans ce jeu : %2.</numerusform>
            <numerusform>%n des %1 objectifs n&apos;existent pas dans ce jeu : %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Team: %2&lt;br&gt;Start: %3&lt;br&gt;Finish: %4&lt;br&gt;Days: %5</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Équipe : %2&lt;br&gt;Début : %3&lt;br&gt;Fin : %4&lt;br&gt;Jours : %5</translation>
    </message>
    <message>
        <source>%1 is not in the team list: it shows only the teams available in the start year. Clear &quot;%2&quot; to see every team.</source>
        <translation>%1 n&apos;est pas dans la liste des équipes : elle ne montre que les équipes disponibles l&apos;année de début. Décochez « %2 » pour voir toutes les équipes.</translation>
    </message>
    <message>
        <source>The schedule could not be exported: %1. Nothing was changed there; choose another place.</source>
        <translation>Le planning n&apos;a pas pu être exporté : %1. Rien n&apos;y a été modifié ; choisissez un autre emplacement.</translation>
    </message>
    <message>
        <source>the picture could not be made (%1)</source>
        <translation>l&apos;image n&apos;a pas pu être créée (%1)</translation>
    </message>
    <message>
        <source>The chart could not be saved: %1. Nothing was changed there; choose another place.</source>
        <translation>Le diagramme n&apos;a pas pu être enregistré : %1. Rien n&apos;y a été modifié ; choisissez un autre emplacement.</translation>
    </message>
    <message>
        <source>Export Research Schedule</source>
        <translation>Exporter le planning de recherche</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Chart as PNG</source>
        <translation>Enregistrer le diagramme en PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png);;All files (*)</source>
        <translation>Images PNG (*.png);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Research Schedule</source>
        <translation>Planning de recherche</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>the file is damaged in a way that would hide them</source>
        <translation>le fichier est endommagé d&apos;une façon qui les cacherait</translation>
    </message>
</context>
<context>
    <name>StartDatePanel</name>
    <message>
        <source>Start Date:</source>
        <translation>Date de début :</translation>
    </message>
    <message>
        <source>Load date from most recent saved game at startup</source>
        <translation>Date de la dernière sauvegarde au démarrage</translation>
    </message>
</context>
<context>
    <name>TeamPanel</name>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
</context>
<context>
    <name>TechBrowser</name>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Techs:</source>
        <translation>Technologies :</translation>
    </message>
    <message>
        <source>Display techs as tree list</source>
        <translation>Afficher en arbre</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Find Second Fastest Tech Team</source>
        <translation>2e équipe la plus rapide</translation>
    </message>
    <message>
        <source>Find Third Fastest Tech Team</source>
        <translation>3e équipe la plus rapide</translation>
    </message>
    <message>
        <source>Your choices could not be saved: %1</source>
        <extracomment>%1 says why, with the settings file&apos;s path (&quot;the disk is full (/home/...)&quot;).</extracomment>
        <translation>Vos choix n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 (and %n more game files)</source>
        <extracomment>%1 is the first problem with a game file; %n the number of further files.</extracomment>
        <translation>
            <numerusform>%1 (et %n autre fichier du jeu)</numerusform>
            <numerusform>%1 (et %n autres fichiers du jeu)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is already selected: the fastest tech team (%n days).</source>
        <translation>
            <numerusform>%1 est déjà choisie : l&apos;équipe la plus rapide (%n jour).</numerusform>
            <numerusform>%1 est déjà choisie : l&apos;équipe la plus rapide (%n jours).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is already selected: the second fastest tech team (%n days).</source>
        <translation>
            <numerusform>%1 est déjà choisie : la 2e équipe la plus rapide (%n jour).</numerusform>
            <numerusform>%1 est déjà choisie : la 2e équipe la plus rapide (%n jours).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is already selected: the third fastest tech team (%n days).</source>
        <translation>
            <numerusform>%1 est déjà choisie : la 3e équipe la plus rapide (%n jour).</numerusform>
            <numerusform>%1 est déjà choisie : la 3e équipe la plus rapide (%n jours).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %1: the fastest tech team (%n days).</source>
        <translation>
            <numerusform>%1 choisie : l&apos;équipe la plus rapide (%n jour).</numerusform>
            <numerusform>%1 choisie : l&apos;équipe la plus rapide (%n jours).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %1: the second fastest tech team (%n days).</source>
        <translation>
            <numerusform>%1 choisie : la 2e équipe la plus rapide (%n jour).</numerusform>
            <numerusform>%1 choisie : la 2e équipe la plus rapide (%n jours).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Selected %1: the third fastest tech team (%n days).</source>
        <translation>
            <numerusform>%1 choisie : la 3e équipe la plus rapide (%n jour).</numerusform>
            <numerusform>%1 choisie : la 3e équipe la plus rapide (%n jours).</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was added to the plan.</source>
        <translation>Rien n&apos;a été ajouté au plan.</translation>
    </message>
    <message>
        <source>Added %1 by %2 to the plan. The start date moved to %3, where the plan ends.</source>
        <extracomment>%1 is a technology, %2 a research team, %3 a date of the game calendar.</extracomment>
        <translation>%1 par %2 ajoutée au plan. La date de début passe au %3, où le plan se termine.</translation>
    </message>
</context>
</TS>
