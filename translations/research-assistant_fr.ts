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
    <name>CoreWording</name>
    <message>
        <source>%1 %2, %3</source>
        <comment>A date. %1: the game&apos;s name of the month, %2: the day, %3: the year.</comment>
        <translation>%2 %1 %3</translation>
    </message>
    <message numerus="yes">
        <source>Finished on %1 %2, %3 (%n days)</source>
        <comment>The result line. %1: the game&apos;s name of the month, %2: the day, %3: the year of the finish date; %n: the days the research takes.</comment>
        <translation>
            <numerusform>Terminée le %2 %1 %3 (%n jour)</numerusform>
            <numerusform>Terminée le %2 %1 %3 (%n jours)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, research starting %2 %3, %4</source>
        <comment>The Compare Teams window&apos;s title. %1: the technology; the start date: %2 the game&apos;s name of the month, %3 the day, %4 the year.</comment>
        <translation>%1, recherche à partir du %3 %2 %4</translation>
    </message>
    <message>
        <source>Choose a technology to compare the teams that research it.</source>
        <translation>Choisissez une technologie pour comparer les équipes qui la recherchent.</translation>
    </message>
    <message>
        <source>Select a tech team.</source>
        <translation>Choisissez une équipe de recherche.</translation>
    </message>
    <message>
        <source>Choose the start day and month.</source>
        <translation>Choisissez le jour et le mois de début.</translation>
    </message>
    <message>
        <source>The chosen country has no tech team listed.</source>
        <translation>Le pays choisi n&apos;a aucune équipe de recherche répertoriée.</translation>
    </message>
    <message>
        <source>The blueprint bonus must not be 0.</source>
        <translation>Le bonus de plan technique ne doit pas valoir 0.</translation>
    </message>
    <message>
        <source>The research modifier is 0: no team makes any progress.</source>
        <translation>Le modificateur de recherche vaut 0 : aucune équipe ne progresse.</translation>
    </message>
    <message>
        <source>The start year must be 1850 or later.</source>
        <translation>L&apos;année de début doit être 1850 ou plus tard.</translation>
    </message>
    <message>
        <source>The start year must be 999999 or earlier.</source>
        <translation>L&apos;année de début ne doit pas dépasser 999999.</translation>
    </message>
    <message>
        <source>A difficulty adjustment of -1 stops all research.</source>
        <translation>Un ajustement de difficulté de -1 arrête toute recherche.</translation>
    </message>
    <message>
        <source>The research does not finish within 9998 days.</source>
        <translation>La recherche ne se termine pas en 9998 jours.</translation>
    </message>
    <message>
        <source>No result can be computed with these inputs.</source>
        <translation>Aucun résultat ne peut être calculé avec ces valeurs.</translation>
    </message>
    <message>
        <source>No second fastest tech team was found.</source>
        <translation>Aucune 2e équipe la plus rapide n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>No third fastest tech team was found.</source>
        <translation>Aucune 3e équipe la plus rapide n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>%1 and %2 will both finish researching %3 on %4 %5, %6.</source>
        <comment>Two teams need the same days. %1, %2: the teams, %3: the technology; the date: %4 the game&apos;s name of the month, %5 the day, %6 the year.</comment>
        <translation>%1 et %2 termineront toutes deux la recherche de %3 le %5 %4 %6.</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between the names of teams in a list of three or more.</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>%1, and %2 will all finish researching %3 on %4 %5, %6.</source>
        <comment>Three or more teams need the same days. %1: all but the last team, separated by &quot;, &quot;; %2: the last team; %3: the technology; the date: %4 the game&apos;s name of the month, %5 the day, %6 the year.</comment>
        <translation>%1 et %2 termineront toutes la recherche de %3 le %5 %4 %6.</translation>
    </message>
    <message>
        <source>No schedule: the inputs give no result</source>
        <translation>Pas de planning : les valeurs saisies ne donnent aucun résultat</translation>
    </message>
    <message>
        <source>No schedule: no technology is chosen</source>
        <translation>Pas de planning : aucune technologie n&apos;est choisie</translation>
    </message>
    <message>
        <source>No schedule: no team is selected</source>
        <translation>Pas de planning : aucune équipe n&apos;est choisie</translation>
    </message>
    <message>
        <source>No schedule: the start day or month is outside the calendar</source>
        <translation>Pas de planning : le jour ou le mois de début est hors du calendrier</translation>
    </message>
    <message>
        <source>No schedule: the country has no listed team</source>
        <translation>Pas de planning : le pays n&apos;a aucune équipe répertoriée</translation>
    </message>
    <message>
        <source>No schedule: the blueprint bonus is 0</source>
        <translation>Pas de planning : le bonus de plan technique vaut 0</translation>
    </message>
    <message>
        <source>No schedule: the research modifier is 0</source>
        <translation>Pas de planning : le modificateur de recherche vaut 0</translation>
    </message>
    <message>
        <source>No schedule: the year is below 1850</source>
        <translation>Pas de planning : l&apos;année est antérieure à 1850</translation>
    </message>
    <message>
        <source>No schedule: the year is above 999999</source>
        <translation>Pas de planning : l&apos;année est postérieure à 999999</translation>
    </message>
    <message>
        <source>No schedule: the difficulty adjustment is -1</source>
        <translation>Pas de planning : l&apos;ajustement de difficulté vaut -1</translation>
    </message>
    <message>
        <source>No schedule: the research does not finish within 9998 days</source>
        <translation>Pas de planning : la recherche ne se termine pas en 9998 jours</translation>
    </message>
    <message>
        <source>No schedule: no team of the country can research the goals</source>
        <translation>Pas de planning : aucune équipe du pays ne peut rechercher les objectifs</translation>
    </message>
    <message>
        <source>No schedule: the start date is not a day of the game calendar</source>
        <translation>Pas de planning : la date de début n&apos;est pas un jour du calendrier du jeu</translation>
    </message>
    <message>
        <source>No schedule: the number of research slots is not 1 to 10</source>
        <translation>Pas de planning : le nombre d&apos;emplacements de recherche n&apos;est pas compris entre 1 et 10</translation>
    </message>
    <message>
        <source>No schedule: %1 has no research teams</source>
        <comment>%1: the country&apos;s tag</comment>
        <translation>Pas de planning : %1 n&apos;a aucune équipe de recherche</translation>
    </message>
    <message>
        <source>No schedule: no team of %1 can finish %2 (%3) within 9998 days from a year in which the team is available</source>
        <comment>%1: the country&apos;s tag, %2: the technology, %3: its id</comment>
        <translation>Pas de planning : aucune équipe de %1 ne peut terminer %2 (%3) en 9998 jours en commençant une année où l&apos;équipe est disponible</translation>
    </message>
    <message>
        <source>No schedule: no team of %1 can finish %2 (%3) within 9998 days</source>
        <comment>%1: the country&apos;s tag, %2: the technology, %3: its id</comment>
        <translation>Pas de planning : aucune équipe de %1 ne peut terminer %2 (%3) en 9998 jours</translation>
    </message>
    <message>
        <source>No schedule: a step would start after the year 999999</source>
        <translation>Pas de planning : une étape commencerait après l&apos;année 999999</translation>
    </message>
    <message>
        <source>No schedule: no team of %1 can start %2 (%3) after its prerequisites and finish it within 9998 days from a year in which the team is available</source>
        <comment>%1: the country&apos;s tag, %2: the technology, %3: its id</comment>
        <translation>Pas de planning : aucune équipe de %1 ne peut commencer %2 (%3) après ses prérequis et la terminer en 9998 jours en commençant une année où l&apos;équipe est disponible</translation>
    </message>
    <message>
        <source>No schedule: no team of %1 can start %2 (%3) after its prerequisites and finish it within 9998 days</source>
        <comment>%1: the country&apos;s tag, %2: the technology, %3: its id</comment>
        <translation>Pas de planning : aucune équipe de %1 ne peut commencer %2 (%3) après ses prérequis et la terminer en 9998 jours</translation>
    </message>
    <message>
        <source>No schedule: no order of the steps lets every technology start while a team of %1 can finish it within 9998 days from a year in which the team is available</source>
        <comment>%1: the country&apos;s tag</comment>
        <translation>Pas de planning : aucun ordre des étapes ne fait commencer chaque technologie à un moment où une équipe de %1 peut la terminer en 9998 jours en commençant une année où l&apos;équipe est disponible</translation>
    </message>
    <message>
        <source>No schedule: no order of the steps lets every technology start while a team of %1 can finish it within 9998 days</source>
        <comment>%1: the country&apos;s tag</comment>
        <translation>Pas de planning : aucun ordre des étapes ne fait commencer chaque technologie à un moment où une équipe de %1 peut la terminer en 9998 jours</translation>
    </message>
    <message>
        <source>No schedule: the search was cancelled</source>
        <translation>Pas de planning : le calcul a été annulé</translation>
    </message>
    <message>
        <source>No schedule: no schedule was found within the search budget</source>
        <translation>Pas de planning : aucun planning n&apos;a été trouvé dans le budget de calcul</translation>
    </message>
    <message>
        <source>goal %1 is given more than once; the repeat is ignored</source>
        <comment>%1: a technology&apos;s id</comment>
        <translation>l&apos;objectif %1 est donné plusieurs fois ; la répétition est ignorée</translation>
    </message>
    <message>
        <source>goal %1 (%2) is given more than once; the repeat is ignored</source>
        <comment>%1: the technology, %2: its id</comment>
        <translation>l&apos;objectif %1 (%2) est donné plusieurs fois ; la répétition est ignorée</translation>
    </message>
    <message>
        <source>goal %1 names no technology; it is ignored</source>
        <comment>%1: the id given as a goal</comment>
        <translation>l&apos;objectif %1 ne désigne aucune technologie ; il est ignoré</translation>
    </message>
    <message>
        <source>goal %1 (%2) is already researched; it is dropped</source>
        <comment>%1: the technology, %2: its id</comment>
        <translation>l&apos;objectif %1 (%2) est déjà recherché ; il est retiré</translation>
    </message>
    <message>
        <source>prerequisite loop: %1 (%2) requires %3 (%4), which itself needs %1 (%2) first; that requirement is ignored</source>
        <comment>A loop in the game&apos;s prerequisite lists. %1: a technology, %2: its id; %3: the technology it requires, %4: its id.</comment>
        <translation>boucle de prérequis : %1 (%2) demande %3 (%4), qui demande lui-même d&apos;abord %1 (%2) ; ce prérequis est ignoré</translation>
    </message>
    <message>
        <source>optimal</source>
        <extracomment>What is proven of a schedule: nothing finishes sooner, no smaller sum of finish days, no fewer teams.</extracomment>
        <translation>optimal</translation>
    </message>
    <message>
        <source>earliest possible finish</source>
        <extracomment>What is proven of a schedule: only that nothing finishes sooner.</extracomment>
        <translation>fin au plus tôt</translation>
    </message>
    <message>
        <source>the best schedule found</source>
        <translation>le meilleur planning trouvé</translation>
    </message>
    <message>
        <source>within %1% of the best possible</source>
        <comment>%1: the gap to the lower bound, in percent</comment>
        <translation>à %1 % au plus du meilleur possible</translation>
    </message>
    <message numerus="yes">
        <source>Slot %1: %2 to %3 (%n days): %4 %5, team %6 %7</source>
        <comment>A step of the schedule. %1: the slot, %2: the start date, %3: the finish date, %4: the technology&apos;s id, %5: its name, %6: the team&apos;s id, %7: its name.</comment>
        <translation>
            <numerusform>Emplacement %1 : du %2 au %3 (%n jour) : %4 %5, équipe %6 %7</numerusform>
            <numerusform>Emplacement %1 : du %2 au %3 (%n jours) : %4 %5, équipe %6 %7</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>The schedule&apos;s last line. %1: the result line, %2: what is proven of it.</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it could not be read (permission was denied)</source>
        <translation>Le fichier du jeu « %1 » n&apos;a pas été utilisé : il n&apos;a pas pu être lu (l&apos;accès a été refusé)</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it could not be read (the disk reported an input/output error)</source>
        <translation>Le fichier du jeu « %1 » n&apos;a pas été utilisé : il n&apos;a pas pu être lu (le disque a signalé une erreur d&apos;entrée/sortie)</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it could not be read (it is a symbolic link that leads to itself)</source>
        <translation>Le fichier du jeu « %1 » n&apos;a pas été utilisé : il n&apos;a pas pu être lu (c&apos;est un lien symbolique qui mène à lui-même)</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it could not be read (%2)</source>
        <comment>%1: the file, %2: the system&apos;s words for the error</comment>
        <translation>Le fichier du jeu « %1 » n&apos;a pas été utilisé : il n&apos;a pas pu être lu (%2)</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is a folder, not a regular file</source>
        <translation>Le fichier du jeu « %1 » n&apos;a pas été utilisé : c&apos;est un dossier, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is a named pipe, not a regular file</source>
        <translation>Le fichier du jeu « %1 » n&apos;a pas été utilisé : c&apos;est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is a socket, not a regular file</source>
        <translation>Le fichier du jeu « %1 » n&apos;a pas été utilisé : c&apos;est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is a device, not a regular file</source>
        <translation>Le fichier du jeu « %1 » n&apos;a pas été utilisé : c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is something else, not a regular file</source>
        <translation>Le fichier du jeu « %1 » n&apos;a pas été utilisé : c&apos;est autre chose qu&apos;un fichier ordinaire</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is larger than %2 MB (the game&apos;s own files are a few MB)</source>
        <comment>%1: the file, %2: the largest size read</comment>
        <translation>Le fichier du jeu « %1 » n&apos;a pas été utilisé : il dépasse %2 Mo (les fichiers du jeu lui-même ne font que quelques Mo)</translation>
    </message>
    <message>
        <source>The game file &quot;%1&quot; was not used: it is UTF-16 text; the game&apos;s files are Windows-1252 text</source>
        <translation>Le fichier du jeu « %1 » n&apos;a pas été utilisé : c&apos;est du texte UTF-16 ; les fichiers du jeu sont du texte Windows-1252</translation>
    </message>
    <message>
        <source>Total</source>
        <extracomment>The last row of the breakdown: all components together.</extracomment>
        <translation>Total</translation>
    </message>
    <message>
        <source>does not finish</source>
        <translation>ne se termine pas</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The team is a specialist for the component.</extracomment>
        <translation>oui</translation>
    </message>
    <message>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <source>%1 (unfinished)</source>
        <comment>%1: the days of a component the run did not finish</comment>
        <translation>%1 (inachevé)</translation>
    </message>
    <message>
        <source>team %1 no longer exists</source>
        <comment>%1: the team&apos;s id</comment>
        <translation>l&apos;équipe %1 n&apos;existe plus</translation>
    </message>
    <message>
        <source>technology %1 no longer exists</source>
        <comment>%1: the technology&apos;s id</comment>
        <translation>la technologie %1 n&apos;existe plus</translation>
    </message>
    <message>
        <source>no result</source>
        <translation>aucun résultat</translation>
    </message>
    <message numerus="yes">
        <source>%1. %2: %3, %4 to %5 (%n days)</source>
        <comment>A step of the research plan. %1: its number, %2: the team, %3: the technology, %4: the start date, %5: the finish date.</comment>
        <translation>
            <numerusform>%1. %2 : %3, du %4 au %5 (%n jour)</numerusform>
            <numerusform>%1. %2 : %3, du %4 au %5 (%n jours)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1. %2: %3, from %4 (no result)</source>
        <comment>A step of the research plan without a result. %1: its number, %2: the team, %3: the technology, %4: the start date.</comment>
        <translation>%1. %2 : %3, à partir du %4 (aucun résultat)</translation>
    </message>
</context>
<context>
    <name>FindPopup</name>
    <message>
        <source>Technology, team or country</source>
        <translation>Technologie, équipe ou pays</translation>
    </message>
    <message>
        <source>%1 (technology, %2)</source>
        <translation>%1 (technologie, %2)</translation>
    </message>
    <message>
        <source>%1 (team %2)</source>
        <translation>%1 (équipe %2)</translation>
    </message>
    <message>
        <source>%1 (country, %2)</source>
        <translation>%1 (pays, %2)</translation>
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
    <name>Guide</name>
    <message>
        <source>Research Assistant Guide</source>
        <translation>Research Assistant – Guide</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The code of this catalogue&apos;s language (de, fr, ...): the guide shown is guide.&lt;code&gt;.html.</comment>
        <translation>fr</translation>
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
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Vie&amp;w</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>&amp;Copy Result</source>
        <translation>&amp;Copier le résultat</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Guide</translation>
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
    <message>
        <source>Only list tech teams a&amp;vailable at this time</source>
        <translation>&amp;Seulement les équipes disponibles</translation>
    </message>
    <message>
        <source>Ear&amp;ly Research Penalty:</source>
        <translation>Pénalité d&apos;anti&amp;cipation :</translation>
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
    <message>
        <source>Choose a Difficulty</source>
        <translation>Choisir un niveau de difficulté</translation>
    </message>
    <message>
        <source>Change the Research Bonuses</source>
        <translation>Modifier les bonus de recherche</translation>
    </message>
    <message>
        <source>Check Blueprint</source>
        <translation>Cocher le plan technique</translation>
    </message>
    <message>
        <source>Uncheck Blueprint</source>
        <translation>Décocher le plan technique</translation>
    </message>
    <message>
        <source>Change the Blueprint Bonus</source>
        <translation>Modifier le bonus de plan technique</translation>
    </message>
    <message>
        <source>Change the Difficulty Adjustment</source>
        <translation>Modifier l&apos;ajustement de difficulté</translation>
    </message>
    <message>
        <source>Change the Early Research Penalty</source>
        <translation>Modifier la pénalité de recherche anticipée</translation>
    </message>
    <message>
        <source>Change the Rocket Test Site</source>
        <translation>Modifier le site d&apos;essais de fusées</translation>
    </message>
    <message>
        <source>Change the Nuclear Reactor</source>
        <translation>Modifier le réacteur nucléaire</translation>
    </message>
    <message>
        <source>Change the Research Modifier</source>
        <translation>Modifier le modificateur de recherche</translation>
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
    <message>
        <source>Plan &amp;starts on:</source>
        <translation>Début du &amp;plan :</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Recomputed the step of the research plan with the current modifiers.</source>
        <translation>L&apos;étape du plan de recherche a été recalculée avec les modificateurs actuels.</translation>
    </message>
    <message>
        <source>Recomputed the %1 steps of the research plan with the current modifiers.</source>
        <translation>Les %1 étapes du plan de recherche ont été recalculées avec les modificateurs actuels.</translation>
    </message>
    <message>
        <source>The plan&apos;s start year must be 1850 to 999999.</source>
        <translation>L&apos;année de début du plan doit être comprise entre 1850 et 999999.</translation>
    </message>
    <message>
        <source>Add Step %1</source>
        <translation>Ajouter l&apos;étape %1</translation>
    </message>
    <message>
        <source>Recompute with Current Modifiers</source>
        <translation>Recalculer avec les modificateurs actuels</translation>
    </message>
    <message>
        <source>Remove Step %1</source>
        <translation>Retirer l&apos;étape %1</translation>
    </message>
    <message>
        <source>Removed %1 by %2 from the research plan.</source>
        <translation>%1 par %2 retirée du plan de recherche.</translation>
    </message>
    <message>
        <source>Move Step %1 Up</source>
        <translation>Monter l&apos;étape %1</translation>
    </message>
    <message>
        <source>Move Step %1 Down</source>
        <translation>Descendre l&apos;étape %1</translation>
    </message>
    <message>
        <source>Change the Plan&apos;s Start Date</source>
        <translation>Modifier la date de début du plan</translation>
    </message>
    <message>
        <source>Exported the research plan to %1.</source>
        <translation>Plan de recherche exporté vers %1.</translation>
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
    <message>
        <source>Move &amp;Up</source>
        <translation>Mo&amp;nter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>De&amp;scendre</translation>
    </message>
    <message>
        <source>Copied the research schedule as text (1 step).</source>
        <translation>Planning de recherche copié comme texte (1 étape).</translation>
    </message>
    <message>
        <source>Copied the research schedule as text (%1 steps).</source>
        <translation>Planning de recherche copié comme texte (%1 étapes).</translation>
    </message>
    <message>
        <source>Add Goal %1</source>
        <translation>Ajouter l&apos;objectif %1</translation>
    </message>
    <message>
        <source>Remove Goal %1</source>
        <translation>Retirer l&apos;objectif %1</translation>
    </message>
    <message>
        <source>Move Goal %1 Up</source>
        <translation>Monter l&apos;objectif %1</translation>
    </message>
    <message>
        <source>Move Goal %1 Down</source>
        <translation>Descendre l&apos;objectif %1</translation>
    </message>
    <message>
        <source>%1 is already a goal of the research schedule.</source>
        <translation>%1 est déjà un objectif du planning de recherche.</translation>
    </message>
    <message>
        <source>Added %1 to the goals of the research schedule.</source>
        <translation>%1 ajoutée aux objectifs du planning de recherche.</translation>
    </message>
    <message>
        <source>%1 is already marked as researched by %2.</source>
        <translation>%1 est déjà marquée comme recherchée par %2.</translation>
    </message>
    <message>
        <source>%1 is not marked as researched by %2.</source>
        <translation>%1 n&apos;est pas marquée comme recherchée par %2.</translation>
    </message>
    <message>
        <source>Marked %1 as researched by %2.</source>
        <translation>%1 marquée comme recherchée par %2.</translation>
    </message>
    <message>
        <source>%1 is no longer marked as researched by %2.</source>
        <translation>%1 n&apos;est plus marquée comme recherchée par %2.</translation>
    </message>
    <message>
        <source>The schedule window is closed: Plan &gt; Research Schedule... shows it.</source>
        <translation>La fenêtre du planning est fermée : Plan &gt; Planning de recherche... l&apos;affiche.</translation>
    </message>
    <message>
        <source>Mark %1 as Researched</source>
        <translation>Marquer %1 comme recherchée</translation>
    </message>
    <message>
        <source>Unmark %1</source>
        <translation>Démarquer %1</translation>
    </message>
    <message>
        <source>Blueprint for %1</source>
        <translation>Plan technique pour %1</translation>
    </message>
    <message>
        <source>No Blueprint for %1</source>
        <translation>Pas de plan technique pour %1</translation>
    </message>
    <message>
        <source>Set Research Slots to %1</source>
        <translation>Régler les emplacements de recherche sur %1</translation>
    </message>
    <message>
        <source>Only Teams Available at a Step&apos;s Start</source>
        <translation>Seulement les équipes disponibles au début d&apos;une étape</translation>
    </message>
    <message>
        <source>Every Team at a Step&apos;s Start</source>
        <translation>Toutes les équipes au début d&apos;une étape</translation>
    </message>
    <message>
        <source>No schedule: no team of the country can research the goals</source>
        <translation>Pas de planning : aucune équipe du pays ne peut rechercher les objectifs</translation>
    </message>
    <message>
        <source>%1, from %2: no schedule</source>
        <translation>%1, à partir du %2 : pas de planning</translation>
    </message>
    <message>
        <source>Exported the research schedule to %1.</source>
        <translation>Planning de recherche exporté vers %1.</translation>
    </message>
    <message>
        <source>Saved the chart of the research schedule to %1.</source>
        <translation>Diagramme du planning de recherche enregistré sous %1.</translation>
    </message>
    <message numerus="yes">
        <source>%1, from %2: all goals researched on %3 (%n days), %4</source>
        <extracomment>%1 is a country, %2 the start date, %3 the finish date, %n the days, %4 what is proven (&quot;optimal&quot;, ...).</extracomment>
        <translation>
            <numerusform>%1, à partir du %2 : tous les objectifs recherchés le %3 (%n jour), %4</numerusform>
            <numerusform>%1, à partir du %2 : tous les objectifs recherchés le %3 (%n jours), %4</numerusform>
        </translation>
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
    <message>
        <source>&lt;b&gt;Valdmark II Research Assistant&lt;/b&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;When does a research team finish a technology? Reads the game&apos;s own files; writes only its settings.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Valdmark II Research Assistant&lt;/b&gt;&lt;p&gt;Version %1&lt;/p&gt;&lt;p&gt;Quand une équipe de recherche termine-t-elle une technologie ? Lit les fichiers du jeu lui-même ; n&apos;écrit que ses propres réglages.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>no countries found in %1</source>
        <translation>aucun pays trouvé dans %1</translation>
    </message>
    <message>
        <source>no technologies found in %1</source>
        <translation>aucune technologie trouvée dans %1</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be opened as a Valdmark II game: %2.</source>
        <translation>Le dossier « %1 » ne peut pas être ouvert comme jeu Valdmark II : %2.</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
    </message>
    <message>
        <source>Choose %1</source>
        <translation>Choisir %1</translation>
    </message>
    <message>
        <source>%1, %2, starting %3: %4</source>
        <extracomment>%1 is a research team, %2 a technology, %3 the start date, %4 the result line (&quot;Finished on ...&quot;).</extracomment>
        <translation>%1, %2, début le %3 : %4</translation>
    </message>
    <message>
        <source>There is no result to copy.</source>
        <translation>Il n&apos;y a aucun résultat à copier.</translation>
    </message>
    <message>
        <source>Copied the result as text: %1</source>
        <translation>Résultat copié comme texte : %1</translation>
    </message>
    <message>
        <source>The research finishes after the year 999999, the last year the calculation takes: the start date stays.</source>
        <translation>La recherche se termine après l&apos;année 999999, la dernière que le calcul accepte : la date de début reste inchangée.</translation>
    </message>
    <message>
        <source>Match Research Finished Date</source>
        <translation>Reprendre la date de fin</translation>
    </message>
</context>
</TS>
