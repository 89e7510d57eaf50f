<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>Shu&amp;ffle</source>
        <translation>&amp;Mélanger</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>Re&amp;commencer</translation>
    </message>
    <message>
        <source>Show a s&amp;olution</source>
        <translation>Montrer une s&amp;olution</translation>
    </message>
    <message>
        <source>Player &amp;Name</source>
        <translation>&amp;Nom du joueur</translation>
    </message>
    <message>
        <source>R&amp;andom Seed</source>
        <translation>&amp;Graine aléatoire</translation>
    </message>
    <message>
        <source>Zoom &amp;100 %</source>
        <translation>Zoom &amp;100 %</translation>
    </message>
    <message>
        <source>Zoom 1&amp;50 %</source>
        <translation>Zoom 1&amp;50 %</translation>
    </message>
    <message>
        <source>Zoom &amp;200 %</source>
        <translation>Zoom &amp;200 %</translation>
    </message>
    <message>
        <source>Fit to sc&amp;reen</source>
        <translation>Adapter &amp;à l&apos;écran</translation>
    </message>
    <message>
        <source>Full Scr&amp;een</source>
        <translation>Plei&amp;n écran</translation>
    </message>
    <message>
        <source>&amp;Load from disk</source>
        <translation>&amp;Charger depuis le disque</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Aucun</translation>
    </message>
    <message>
        <source>&amp;Dragons</source>
        <translation>&amp;Dragons</translation>
    </message>
    <message>
        <source>&amp;Andromeda</source>
        <translation>A&amp;ndromède</translation>
    </message>
    <message>
        <source>&amp;Kanji (classic)</source>
        <translation>&amp;Kanji (classique)</translation>
    </message>
    <message>
        <source>&amp;Catpats</source>
        <translation>&amp;Pattes de chat</translation>
    </message>
    <message>
        <source>&amp;Orange borders</source>
        <translation>Bords &amp;orange</translation>
    </message>
    <message>
        <source>&amp;Dark borders</source>
        <translation>Bords &amp;sombres</translation>
    </message>
    <message>
        <source>&amp;Blue borders</source>
        <translation>Bords &amp;bleus</translation>
    </message>
    <message>
        <source>&amp;Few Colors</source>
        <translation>&amp;Peu de couleurs</translation>
    </message>
    <message>
        <source>&amp;Select Layout</source>
        <translation>&amp;Choisir une disposition</translation>
    </message>
    <message>
        <source>&amp;Create Layout</source>
        <translation>C&amp;réer une disposition</translation>
    </message>
    <message>
        <source>&amp;Edit Layout</source>
        <translation>&amp;Modifier la disposition</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;What&apos;s New</source>
        <translation>&amp;Nouveautés</translation>
    </message>
    <message>
        <source>&amp;French Help</source>
        <translation>Aide en &amp;français</translation>
    </message>
    <message>
        <source>&amp;View Tiles</source>
        <translation>&amp;Voir les tuiles</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Tableau d&apos;honneur</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Hi&amp;ghlight</source>
        <translation>&amp;Surbrillance</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Configuration</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fond</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>&amp;Tuiles</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Disposition</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>M&amp;usique</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Try it</source>
        <translation>Ess&amp;ayer</translation>
    </message>
    <message>
        <source>Move to &amp;left &lt;</source>
        <translation>Déplacer à &amp;gauche &lt;</translation>
    </message>
    <message>
        <source>Move to &amp;right &gt;</source>
        <translation>Déplacer à &amp;droite &gt;</translation>
    </message>
    <message>
        <source>Move to &amp;top /\</source>
        <translation>Déplacer en &amp;haut /\</translation>
    </message>
    <message>
        <source>Move to &amp;bottom \/</source>
        <translation>Déplacer en &amp;bas \/</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Move Board</source>
        <translation>Déplacer &amp;le plateau</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>Con&amp;tinuer</translation>
    </message>
    <message>
        <source>Mah-Jongg Solitaire (&amp;Fully Random Game)</source>
        <translation>Mah-Jongg Solitaire (partie &amp;entièrement aléatoire)</translation>
    </message>
    <message>
        <source>Mah-Jongg Solitaire (&amp;Random Specific Game)</source>
        <translation>Mah-Jongg Solitaire (partie numérotée &amp;au hasard)</translation>
    </message>
    <message>
        <source>Mah-Jongg Solitaire (&amp;Specific Game)</source>
        <translation>Mah-Jongg Solitaire (partie &amp;numérotée)</translation>
    </message>
    <message>
        <source>Mah-Jongg Solitaire (&amp;2-Player Game)</source>
        <translation>Mah-Jongg Solitaire (partie à &amp;2 joueurs)</translation>
    </message>
    <message>
        <source>Mah-Jongg Rivers (&amp;Easy)</source>
        <translation>Mah-Jongg Rivières (&amp;facile)</translation>
    </message>
    <message>
        <source>Mah-Jongg Rivers (&amp;Hard)</source>
        <translation>Mah-Jongg Rivières (&amp;difficile)</translation>
    </message>
    <message>
        <source>Mah-Jongg &amp;Memory (Easy)</source>
        <translation>Mah-Jongg &amp;Mémoire (facile)</translation>
    </message>
    <message>
        <source>Mah-Jongg Memory (H&amp;ard)</source>
        <translation>Mah-Jongg Mémoire (diffi&amp;cile)</translation>
    </message>
    <message>
        <source>Mah-Jongg &amp;Clicks</source>
        <translation>Mah-&amp;Jongg Clics</translation>
    </message>
    <message>
        <source>&amp;Invert selection</source>
        <translation>&amp;Inverser la sélection</translation>
    </message>
    <message>
        <source>Show &amp;Moves Left</source>
        <translation>Afficher les &amp;coups restants</translation>
    </message>
    <message>
        <source>Play &amp;music</source>
        <translation>&amp;Jouer la musique</translation>
    </message>
    <message>
        <source>Play sound &amp;effects</source>
        <translation>Jouer les &amp;effets sonores</translation>
    </message>
    <message>
        <source>Switch to &amp;800x600 / High-Color at startup</source>
        <translation>Passer en &amp;800x600 / milliers de couleurs au démarrage</translation>
    </message>
    <message>
        <source>&amp;Begin game directly at startup</source>
        <translation>Commencer &amp;une partie dès le démarrage</translation>
    </message>
    <message>
        <source>R&amp;un music automatically at startup</source>
        <translation>Lancer la musique automatiquement au &amp;démarrage</translation>
    </message>
    <message>
        <source>Show Hall of &amp;Fame</source>
        <translation>Afficher le tableau &amp;d&apos;honneur</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Affic&amp;her la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show Stat&amp;us Bar</source>
        <translation>Afficher la barre d&apos;&amp;état</translation>
    </message>
    <message>
        <source>Show Manga &amp;Girls</source>
        <translation>Afficher les &amp;filles manga</translation>
    </message>
    <message>
        <source>&amp;Cool Menu</source>
        <translation>Menu &amp;stylé</translation>
    </message>
    <message>
        <source>Cool M&amp;ouse</source>
        <translation>S&amp;ouris stylée</translation>
    </message>
    <message>
        <source>Cool St&amp;atus</source>
        <translation>É&amp;tat stylé</translation>
    </message>
    <message>
        <source>Cool Too&amp;lbar</source>
        <translation>Barre d&apos;outi&amp;ls stylée</translation>
    </message>
    <message>
        <source>Animate Tile &amp;Rivers in Mahjongg Rivers</source>
        <translation>Animer les &amp;rivières de tuiles dans Mahjongg Rivières</translation>
    </message>
    <message>
        <source>&amp;Show Time Left</source>
        <translation>&amp;Afficher le temps restant</translation>
    </message>
    <message>
        <source>Cool &amp;Buttons</source>
        <translation>&amp;Boutons stylés</translation>
    </message>
    <message>
        <source>Enable &amp;time tracking for the Hall of fame</source>
        <translation>Activer le &amp;chronométrage pour le tableau d&apos;honneur</translation>
    </message>
    <message>
        <source>Enable &amp;3D shadows on tilesets</source>
        <translation>Activer les ombres &amp;3D des tuiles</translation>
    </message>
    <message>
        <source>&amp;Vertical Variation</source>
        <translation>Variante &amp;verticale</translation>
    </message>
    <message>
        <source>&amp;Winnable Layouts (in at least one way)</source>
        <translation>Dispositions &amp;gagnables (d&apos;au moins une façon)</translation>
    </message>
    <message>
        <source>Winnable &amp;Shuffles (in at least one way)</source>
        <translation>&amp;Mélanges gagnables (d&apos;au moins une façon)</translation>
    </message>
    <message>
        <source>&amp;Animate Board while building the tiles</source>
        <translation>&amp;Animer le plateau pendant la pose des tuiles</translation>
    </message>
    <message>
        <source>Animate Falling Tiles in Mahjongg &amp;Clicks</source>
        <translation>Animer &amp;la chute des tuiles dans Mahjongg Clics</translation>
    </message>
    <message>
        <source>&amp;Show Current Tile</source>
        <translation>Afficher &amp;la tuile courante</translation>
    </message>
    <message>
        <source>&amp;Only Possible Moves</source>
        <translation>&amp;Seulement les coups possibles</translation>
    </message>
    <message>
        <source>&amp;Random Music</source>
        <translation>Musique &amp;aléatoire</translation>
    </message>
    <message>
        <source>&amp;Tell me when the game can no longer be won</source>
        <translation>Me &amp;prévenir quand la partie ne peut plus être gagnée</translation>
    </message>
    <message>
        <source>&amp;Red Rectangle</source>
        <translation>Rectangle &amp;rouge</translation>
    </message>
    <message>
        <source>&amp;Green Rectangle</source>
        <translation>Rectangle &amp;vert</translation>
    </message>
    <message>
        <source>&amp;Blue Rectangle</source>
        <translation>Rectangle &amp;bleu</translation>
    </message>
    <message>
        <source>&amp;Colored Tile</source>
        <translation>Tuile &amp;colorée</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>...
(Show Details... gives the whole message.)</source>
        <translation>...
(« Show Details... » donne le message entier.)</translation>
    </message>
    <message>
        <source>Please confirm...</source>
        <translation>Veuillez confirmer...</translation>
    </message>
    <message>
        <source>Do you really want to remove all statistics and the records of the numbered games ?</source>
        <translation>Voulez-vous vraiment effacer toutes les statistiques et les records des parties numérotées ?</translation>
    </message>
    <message>
        <source>A layout file needs a name.</source>
        <translation>Un fichier de disposition doit avoir un nom.</translation>
    </message>
    <message>
        <source>You haven&apos;t finished building the layout yet !</source>
        <translation>Vous n&apos;avez pas encore fini de construire la disposition !</translation>
    </message>
    <message>
        <source>The layout was saved, but the Layout menu holds at most 99 layouts: it cannot be listed.</source>
        <translation>La disposition a été enregistrée, mais le menu Disposition contient au plus 99 dispositions : elle ne peut pas y figurer.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>No more moves. Do you want to give up ? (If you reply Yes and made a good score, you&apos;ll enter the hall of fame. If you reply No, the game will go back one move)</source>
        <translation>Plus aucun coup possible. Voulez-vous abandonner ? (Si vous répondez Oui et avez fait un bon score, vous entrerez au tableau d&apos;honneur. Si vous répondez Non, la partie reviendra un coup en arrière)</translation>
    </message>
    <message>
        <source>Do you really want to remove the Hall of Fame entries for this layout ?</source>
        <translation>Voulez-vous vraiment effacer le tableau d&apos;honneur de cette disposition ?</translation>
    </message>
    <message>
        <source>Vertical variation</source>
        <translation>Variante verticale</translation>
    </message>
    <message>
        <source>If you want to change the game mode, you&apos;ll have to restart your game. Do you wish to continue ?</source>
        <translation>Pour changer de mode de jeu, il faut recommencer la partie. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Do you really want to remove the statistics of %1 on %2 ?</source>
        <translation>Voulez-vous vraiment effacer les statistiques de %1 sur %2 ?</translation>
    </message>
    <message>
        <source>Do you really want to remove the statistics of %1 ?</source>
        <translation>Voulez-vous vraiment effacer les statistiques de %1 ?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; begins with a dot, which would hide the file: please choose another name.</source>
        <translation>« %1 » commence par un point, ce qui cacherait le fichier : veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name: a layout file name may not hold control characters, / \ [ or ].</source>
        <translation>« %1 » n&apos;est pas un simple nom de fichier : un nom de fichier de disposition ne peut contenir ni caractère de contrôle, ni / \ [ ou ].</translation>
    </message>
    <message>
        <source>Layouts are kept in %1 so that the Layout menu finds them: please choose a name there.</source>
        <translation>Les dispositions sont rangées dans %1 pour que le menu Disposition les trouve : veuillez choisir un nom dans ce dossier.</translation>
    </message>
    <message>
        <source>%1 comes with Zimora and is kept as it is: please choose another name for your layout.</source>
        <translation>%1 est fourni avec Zimora et reste tel quel : veuillez choisir un autre nom pour votre disposition.</translation>
    </message>
    <message>
        <source>%1 would show in the Layout menu as the layout %2 does: please choose another name for your layout.</source>
        <translation>%1 apparaîtrait dans le menu Disposition sous le même nom que la disposition %2 : veuillez choisir un autre nom pour votre disposition.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it ?</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>No tileset loaded from disk is remembered.</source>
        <translation>Aucun jeu de tuiles chargé depuis le disque n&apos;a été retenu.</translation>
    </message>
    <message>
        <source> Zimora shows the tileset &quot;%1&quot; instead.</source>
        <translation> Zimora affiche à la place le jeu de tuiles « %1 ».</translation>
    </message>
    <message>
        <source> No other tileset could be loaded either.</source>
        <translation> Aucun autre jeu de tuiles n&apos;a pu être chargé non plus.</translation>
    </message>
    <message>
        <source>No background loaded from disk is remembered.</source>
        <translation>Aucun fond chargé depuis le disque n&apos;a été retenu.</translation>
    </message>
    <message>
        <source> Zimora shows the background &quot;%1&quot; instead.</source>
        <translation> Zimora affiche à la place le fond « %1 ».</translation>
    </message>
    <message>
        <source> Zimora shows the plain background instead.</source>
        <translation> Zimora affiche à la place le fond uni.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <translation>%1 n&apos;a pas pu être supprimé : %2.</translation>
    </message>
    <message>
        <source>%1 could not be moved (%2): the game it holds is not taken back, so that it is never played twice.</source>
        <translation>%1 n&apos;a pas pu être déplacé (%2) : la partie qu&apos;il contient n&apos;est pas reprise, pour qu&apos;elle ne soit jamais jouée deux fois.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 est illisible : %2</translation>
    </message>
    <message>
        <source> The game it held is lost; the file was renamed %1.</source>
        <translation> La partie qu&apos;il contenait est perdue ; le fichier a été renommé %1.</translation>
    </message>
    <message>
        <source>Zimora cannot start: there is no music file (*.mid) in %1.</source>
        <translation>Zimora ne peut pas démarrer : il n&apos;y a aucun fichier de musique (*.mid) dans %1.</translation>
    </message>
    <message>
        <source>Zimora cannot start: there is no layout file (*.lay or *.shp) in %1.</source>
        <translation>Zimora ne peut pas démarrer : il n&apos;y a aucun fichier de disposition (*.lay ou *.shp) dans %1.</translation>
    </message>
    <message>
        <source>Zimora cannot start: its folder %1 cannot be entered.</source>
        <translation>Zimora ne peut pas démarrer : son dossier %1 est inaccessible.</translation>
    </message>
    <message>
        <source>Zimora cannot start without its help texts. %1</source>
        <translation>Zimora ne peut pas démarrer sans ses textes d&apos;aide. %1</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2.</source>
        <translation>Impossible de lire l&apos;image %1 : %2.</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap file</source>
        <translation>ce n&apos;est pas un fichier bitmap Windows</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>son en-tête ne donne pas la taille de l&apos;image</translation>
    </message>
    <message>
        <source>its header claims %1 x %2 pixels, more than the %3 x %4 that a picture may have</source>
        <translation>son en-tête annonce %1 x %2 pixels, plus que les %3 x %4 permis pour une image</translation>
    </message>
    <message>
        <source>its palette claims %1 colours, more than 256</source>
        <translation>sa palette annonce %1 couleurs, plus de 256</translation>
    </message>
    <message>
        <source>its compression does not fit its colour depth</source>
        <translation>sa compression ne correspond pas à son nombre de couleurs</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>la mémoire est insuffisante pour la lire</translation>
    </message>
    <message>
        <source>it is not a readable Windows bitmap file (%1)</source>
        <translation>ce n&apos;est pas un fichier bitmap Windows lisible (%1)</translation>
    </message>
    <message>
        <source>Cannot use the tileset %1: it is %2 x %3 pixels, and a tileset needs at least %4 x %5.</source>
        <translation>Impossible d&apos;utiliser le jeu de tuiles %1 : il mesure %2 x %3 pixels, et un jeu de tuiles doit mesurer au moins %4 x %5.</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
    <message>
        <source>it has more progressive scans than any encoder writes</source>
        <translation>elle a plus de passes progressives qu&apos;aucun encodeur n&apos;en écrit</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Layout editor, %1</source>
        <translation>Éditeur de dispositions, %1</translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation>Solitaire</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>Rivières</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Mémoire</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, paused</source>
        <translation>%1, en pause</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Sélection abandonnée.</translation>
    </message>
    <message>
        <source>Crak 1</source>
        <translation>Caractère 1</translation>
    </message>
    <message>
        <source>Crak 2</source>
        <translation>Caractère 2</translation>
    </message>
    <message>
        <source>Crak 3</source>
        <translation>Caractère 3</translation>
    </message>
    <message>
        <source>Crak 4</source>
        <translation>Caractère 4</translation>
    </message>
    <message>
        <source>Crak 5</source>
        <translation>Caractère 5</translation>
    </message>
    <message>
        <source>Crak 6</source>
        <translation>Caractère 6</translation>
    </message>
    <message>
        <source>Crak 7</source>
        <translation>Caractère 7</translation>
    </message>
    <message>
        <source>Crak 8</source>
        <translation>Caractère 8</translation>
    </message>
    <message>
        <source>Crak 9</source>
        <translation>Caractère 9</translation>
    </message>
    <message>
        <source>Bamboo 1</source>
        <translation>Bambou 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>Bambou 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>Bambou 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>Bambou 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>Bambou 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>Bambou 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>Bambou 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>Bambou 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>Bambou 9</translation>
    </message>
    <message>
        <source>Dot 1</source>
        <translation>Cercle 1</translation>
    </message>
    <message>
        <source>Dot 2</source>
        <translation>Cercle 2</translation>
    </message>
    <message>
        <source>Dot 3</source>
        <translation>Cercle 3</translation>
    </message>
    <message>
        <source>Dot 4</source>
        <translation>Cercle 4</translation>
    </message>
    <message>
        <source>Dot 5</source>
        <translation>Cercle 5</translation>
    </message>
    <message>
        <source>Dot 6</source>
        <translation>Cercle 6</translation>
    </message>
    <message>
        <source>Dot 7</source>
        <translation>Cercle 7</translation>
    </message>
    <message>
        <source>Dot 8</source>
        <translation>Cercle 8</translation>
    </message>
    <message>
        <source>Dot 9</source>
        <translation>Cercle 9</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Prunier</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidée</translation>
    </message>
    <message>
        <source>Chrysanthemum</source>
        <translation>Chrysanthème</translation>
    </message>
    <message>
        <source>Bamboo flower</source>
        <translation>Fleur de bambou</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Printemps</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Été</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Automne</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Hiver</translation>
    </message>
    <message>
        <source>Red dragon</source>
        <translation>Dragon rouge</translation>
    </message>
    <message>
        <source>Green dragon</source>
        <translation>Dragon vert</translation>
    </message>
    <message>
        <source>White dragon</source>
        <translation>Dragon blanc</translation>
    </message>
    <message>
        <source>East wind</source>
        <translation>Vent d&apos;est</translation>
    </message>
    <message>
        <source>South wind</source>
        <translation>Vent du sud</translation>
    </message>
    <message>
        <source>West wind</source>
        <translation>Vent d&apos;ouest</translation>
    </message>
    <message>
        <source>North wind</source>
        <translation>Vent du nord</translation>
    </message>
    <message>
        <source>Empty block</source>
        <translation>Bloc vide</translation>
    </message>
    <message>
        <source>Green block</source>
        <translation>Bloc vert</translation>
    </message>
    <message>
        <source>Orange block</source>
        <translation>Bloc orange</translation>
    </message>
    <message>
        <source>Yellow block</source>
        <translation>Bloc jaune</translation>
    </message>
    <message>
        <source>Red block</source>
        <translation>Bloc rouge</translation>
    </message>
    <message>
        <source>Blue block</source>
        <translation>Bloc bleu</translation>
    </message>
    <message>
        <source>No tile</source>
        <translation>Aucune tuile</translation>
    </message>
    <message>
        <source>%1, free, layer %2</source>
        <translation>%1, libre, couche %2</translation>
    </message>
    <message>
        <source>%1, blocked, layer %2</source>
        <translation>%1, non libre, couche %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, sélectionnée</translation>
    </message>
    <message>
        <source>, hint</source>
        <translation>, indice</translation>
    </message>
    <message>
        <source>Face down, column %1, row %2</source>
        <translation>Face cachée, colonne %1, ligne %2</translation>
    </message>
    <message>
        <source>%1, turned, column %2, row %3</source>
        <translation>%1, retournée, colonne %2, ligne %3</translation>
    </message>
    <message>
        <source>, group of %1</source>
        <translation>, groupe de %1</translation>
    </message>
    <message>
        <source>, alone</source>
        <translation>, seul</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks removed, %1 left.</source>
        <translation>
            <numerusform>%n bloc retiré, il en reste %1.</numerusform>
            <numerusform>%n blocs retirés, il en reste %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pair removed: %1 and %2.</source>
        <translation>Paire retirée : %1 et %2.</translation>
    </message>
    <message>
        <source>Hint: %1 and %2.</source>
        <translation>Indice : %1 et %2.</translation>
    </message>
    <message>
        <source>%1 and %2 do not match.</source>
        <translation>%1 et %2 ne vont pas ensemble.</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>tuile</translation>
    </message>
    <message>
        <source>tile under another</source>
        <translation>tuile sous une autre</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>overlaps a tile</source>
        <translation>chevauche une tuile</translation>
    </message>
    <message>
        <source>nothing to rest on</source>
        <translation>rien pour la porter</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, row %2, layer %3: %4. %n tiles to place.</source>
        <translation>
            <numerusform>Colonne %1, ligne %2, couche %3 : %4. %n tuile à placer.</numerusform>
            <numerusform>Colonne %1, ligne %2, couche %3 : %4. %n tuiles à placer.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Mahjongg Clicks started.</source>
        <translation>Partie de Mahjongg Clics commencée.</translation>
    </message>
    <message>
        <source>Mahjongg Memory started.</source>
        <translation>Partie de Mahjongg Mémoire commencée.</translation>
    </message>
    <message>
        <source>Mahjongg Rivers started.</source>
        <translation>Partie de Mahjongg Rivières commencée.</translation>
    </message>
    <message>
        <source>Game restarted.</source>
        <translation>Partie recommencée.</translation>
    </message>
    <message>
        <source>Tiles shuffled. 1 new move found.</source>
        <translation>Tuiles mélangées. 1 nouveau coup trouvé.</translation>
    </message>
    <message>
        <source>No moves found. Try to press Back a few times.</source>
        <translation>Aucun coup trouvé. Essayez Retour quelques fois.</translation>
    </message>
    <message>
        <source>New game started.</source>
        <translation>Nouvelle partie commencée.</translation>
    </message>
    <message>
        <source>The game can be won again.</source>
        <translation>La partie peut de nouveau être gagnée.</translation>
    </message>
    <message>
        <source>Cannot tell whether the game can still be won.</source>
        <translation>Impossible de dire si la partie peut encore être gagnée.</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Cette donne ne peut pas être gagnée.</translation>
    </message>
    <message>
        <source>No longer winnable.</source>
        <translation>La partie ne peut plus être gagnée.</translation>
    </message>
    <message>
        <source>Two-Player Solitaire started.</source>
        <translation>Solitaire à deux joueurs commencé.</translation>
    </message>
    <message>
        <source>Player 2 WON ! Congratulations !</source>
        <translation>Le joueur 2 a GAGNÉ ! Félicitations !</translation>
    </message>
    <message>
        <source>Same score for both players !</source>
        <translation>Même score pour les deux joueurs !</translation>
    </message>
    <message>
        <source>Player 1 WON ! Congratulations !</source>
        <translation>Le joueur 1 a GAGNÉ ! Félicitations !</translation>
    </message>
    <message>
        <source>Solution stopped.</source>
        <translation>Solution arrêtée.</translation>
    </message>
    <message numerus="yes">
        <source>Number of tiles left : %n</source>
        <translation>
            <numerusform>Nombre de tuiles restantes : %n</numerusform>
            <numerusform>Nombre de tuiles restantes : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiles shuffled. %n new moves found.</source>
        <translation>
            <numerusform>Tuiles mélangées. %n nouveau coup trouvé.</numerusform>
            <numerusform>Tuiles mélangées. %n nouveaux coups trouvés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Specific Board started. Random Seed #%n</source>
        <translation>
            <numerusform>Partie numérotée commencée. Graine aléatoire n° %n</numerusform>
            <numerusform>Partie numérotée commencée. Graine aléatoire n° %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No longer winnable: Back 1 move to return to a winnable position.</source>
        <translation>Plus gagnable : 1 coup en arrière pour retrouver une position gagnable.</translation>
    </message>
    <message numerus="yes">
        <source>No longer winnable: Back %n moves to return to a winnable position.</source>
        <translation>
            <numerusform>Plus gagnable : %n coup en arrière pour retrouver une position gagnable.</numerusform>
            <numerusform>Plus gagnable : %n coups en arrière pour retrouver une position gagnable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching for a solution of game #%n...</source>
        <translation>
            <numerusform>Recherche d&apos;une solution de la partie n° %n...</numerusform>
            <numerusform>Recherche d&apos;une solution de la partie n° %n...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing a solution of game #%n.</source>
        <translation>
            <numerusform>Solution de la partie n° %n.</numerusform>
            <numerusform>Solution de la partie n° %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No solution was found for game #%n.</source>
        <translation>
            <numerusform>Aucune solution trouvée pour la partie n° %n.</numerusform>
            <numerusform>Aucune solution trouvée pour la partie n° %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The solution found does not fit game #%n.</source>
        <translation>
            <numerusform>La solution trouvée ne convient pas à la partie n° %n.</numerusform>
            <numerusform>La solution trouvée ne convient pas à la partie n° %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>End of the solution of game #%n.</source>
        <translation>
            <numerusform>Fin de la solution de la partie n° %n.</numerusform>
            <numerusform>Fin de la solution de la partie n° %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>      SORRY, NO MORE MOVES !!</source>
        <translation>      DÉSOLÉ, PLUS AUCUN COUP !!</translation>
    </message>
    <message>
        <source>Zimora 6.0 - Mah-Jongg tile games</source>
        <translation>Zimora 6.0 - jeux de tuiles de Mah-Jongg</translation>
    </message>
    <message>
        <source>Layout %1 saved in %2.</source>
        <translation>Disposition %1 enregistrée dans %2.</translation>
    </message>
    <message>
        <source>Congratulations !! You WON !</source>
        <translation>Félicitations !! Vous avez GAGNÉ !</translation>
    </message>
    <message>
        <source>Layout %1 selected.</source>
        <translation>Disposition %1 choisie.</translation>
    </message>
    <message>
        <source>Your game is back as you left it: press F12 (Continue) to play on.</source>
        <translation>Votre partie est revenue telle que vous l&apos;aviez laissée : appuyez sur F12 (Continuer) pour reprendre.</translation>
    </message>
    <message>
        <source>Your layout is back as you left it.</source>
        <translation>Votre disposition est revenue telle que vous l&apos;aviez laissée.</translation>
    </message>
    <message>
        <source>You WON ! Your time is : %1</source>
        <translation>Vous avez GAGNÉ ! Votre temps : %1</translation>
    </message>
    <message>
        <source> - New best on game #%1 (was %2) !</source>
        <translation> - Nouveau record sur la partie n° %1 (il était de %2) !</translation>
    </message>
    <message>
        <source> - Your best on game #%1: %2</source>
        <translation> - Votre record sur la partie n° %1 : %2</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>About Zimora </source>
        <translation>À propos de Zimora </translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Créé par</translation>
    </message>
    <message>
        <source>Music by</source>
        <translation>Musique de</translation>
    </message>
    <message>
        <source>Girls by</source>
        <translation>Filles de</translation>
    </message>
    <message>
        <source>Moral support</source>
        <translation>Soutien moral</translation>
    </message>
    <message>
        <source>Inspiration :</source>
        <translation>Inspiration :</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Tuiles restantes</translation>
    </message>
    <message>
        <source>Layout Name</source>
        <translation>Nom de la disposition</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>You reached rank #%1, %2 ! Your score : %3</source>
        <translation>Vous avez atteint le rang n° %1, %2 ! Votre score : %3</translation>
    </message>
    <message>
        <source>Craks (4 times each)</source>
        <translation>Caractères (4 fois chacun)</translation>
    </message>
    <message>
        <source>Bamboos (4 times each)</source>
        <translation>Bambous (4 fois chacun)</translation>
    </message>
    <message>
        <source>Dots (4 times each)</source>
        <translation>Cercles (4 fois chacun)</translation>
    </message>
    <message>
        <source>Flowers (once each)</source>
        <translation>Fleurs (une fois chacune)</translation>
    </message>
    <message>
        <source>Seasons (once each)</source>
        <translation>Saisons (une fois chacune)</translation>
    </message>
    <message>
        <source>Winds (4 times each)</source>
        <translation>Vents (4 fois chacun)</translation>
    </message>
    <message>
        <source>Dragons (4 times each)</source>
        <translation>Dragons (4 fois chacun)</translation>
    </message>
    <message>
        <source>Zimora - Help</source>
        <translation>Zimora - Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Nouveautés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Tuiles</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Tableau d&apos;honneur</translation>
    </message>
    <message>
        <source>Return to Zimora</source>
        <translation>Retour à Zimora</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Graine aléatoire</translation>
    </message>
    <message>
        <source>Choose a specific game number (from 1 to 2,147,483,647)</source>
        <translation>Choisissez un numéro de partie (de 1 à 2 147 483 647)</translation>
    </message>
    <message>
        <source>Activate the game by clicking New -&gt; Mah-Jongg Solitaire (Specific Game)</source>
        <translation>Lancez la partie par Nouveau -&gt; Mah-Jongg Solitaire (partie numérotée)</translation>
    </message>
    <message>
        <source>Rk</source>
        <translation>Rg</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Malus</source>
        <translation>Malus</translation>
    </message>
    <message>
        <source>Reset High Scores</source>
        <translation>Effacer les records</translation>
    </message>
    <message>
        <source>Choose a new layout...</source>
        <translation>Choisissez une nouvelle disposition...</translation>
    </message>
    <message>
        <source>Full Name :</source>
        <translation>Nom complet :</translation>
    </message>
    <message>
        <source>Play this layout</source>
        <translation>Jouer cette disposition</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Edit this layout</source>
        <translation>Modifier cette disposition</translation>
    </message>
    <message>
        <source>Create new layout</source>
        <translation>Créer une disposition</translation>
    </message>
    <message>
        <source>This layout cannot be read.</source>
        <translation>Cette disposition est illisible.</translation>
    </message>
    <message>
        <source>Please choose a Tileset bitmap file</source>
        <translation>Veuillez choisir une image de tuiles</translation>
    </message>
    <message>
        <source>Tileset files (*.bmp)</source>
        <translation>Fichiers de tuiles (*.bmp)</translation>
    </message>
    <message>
        <source>Please choose a Background bitmap file</source>
        <translation>Veuillez choisir une image de fond</translation>
    </message>
    <message>
        <source>Background files (*.bmp *.jpg)</source>
        <translation>Fichiers de fond (*.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Please choose a name for your layout file</source>
        <translation>Veuillez choisir un nom pour votre fichier de disposition</translation>
    </message>
    <message>
        <source>LAY Layout files (*.lay)</source>
        <translation>Fichiers de disposition LAY (*.lay)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Numbered games finished, newest first:</source>
        <translation>Parties numérotées terminées, les plus récentes en premier :</translation>
    </message>
    <message>
        <source>Game #</source>
        <translation>Partie n°</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Donne</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Gagnable</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Played with the vertical free rule</source>
        <translation>Jouée avec la règle de liberté verticale</translation>
    </message>
    <message>
        <source>Moves left</source>
        <translation>Coups rest.</translation>
    </message>
    <message>
        <source>Show or hide the moves left</source>
        <translation>Afficher ou masquer les coups restants</translation>
    </message>
    <message>
        <source>Show or hide the time</source>
        <translation>Afficher ou masquer le temps</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Annuler le coup</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Show possible moves</source>
        <translation>Montrer les coups possibles</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mélanger</translation>
    </message>
    <message>
        <source>Shuffle tiles</source>
        <translation>Mélanger les tuiles</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Mettre la partie en pause</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musique</translation>
    </message>
    <message>
        <source>Pause music</source>
        <translation>Mettre la musique en pause</translation>
    </message>
    <message>
        <source>Choose new layout</source>
        <translation>Choisir une nouvelle disposition</translation>
    </message>
    <message>
        <source>Help :)</source>
        <translation>Aide :)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Best of the best :)</source>
        <translation>Les meilleurs des meilleurs :)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Don&apos;t leave me !! :(</source>
        <translation>Ne me quitte pas !! :(</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Bienvenue dans</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>Easy (84 tiles)</source>
        <translation>Facile (84 tuiles)</translation>
    </message>
    <message>
        <source>Mahjongg Rivers (Easy)</source>
        <translation>Mahjongg Rivières (facile)</translation>
    </message>
    <message>
        <source>Hard (144 tiles)</source>
        <translation>Difficile (144 tuiles)</translation>
    </message>
    <message>
        <source>Mahjongg Rivers (Hard)</source>
        <translation>Mahjongg Rivières (difficile)</translation>
    </message>
    <message>
        <source>Easy (32 tiles)</source>
        <translation>Facile (32 tuiles)</translation>
    </message>
    <message>
        <source>Mahjongg Memory (Easy)</source>
        <translation>Mahjongg Mémoire (facile)</translation>
    </message>
    <message>
        <source>Hard (84 tiles)</source>
        <translation>Difficile (84 tuiles)</translation>
    </message>
    <message>
        <source>Mahjongg Memory (Hard)</source>
        <translation>Mahjongg Mémoire (difficile)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Mahjongg Clicks</source>
        <translation>Mahjongg Clics</translation>
    </message>
    <message>
        <source>Mah-Jongg Tile-Matching Solitaire</source>
        <translation>Mah-Jongg Solitaire des paires</translation>
    </message>
    <message>
        <source>Mah-Jongg Rivers</source>
        <translation>Mah-Jongg Rivières</translation>
    </message>
    <message>
        <source>Mah-Jongg Memory</source>
        <translation>Mah-Jongg Mémoire</translation>
    </message>
    <message>
        <source>Mah-Jongg Clicks</source>
        <translation>Mah-Jongg Clics</translation>
    </message>
    <message>
        <source>Click or Space: place    Right click or Delete: remove
Page Up/Down: layer    Ctrl+arrows: move the board</source>
        <translation>Clic ou Espace : poser    Clic droit ou Suppr : enlever
Page préc./suiv. : étage    Ctrl+flèches : déplacer le plateau</translation>
    </message>
    <message>
        <source>%1 Layout</source>
        <translation>Disposition %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licence : %1</translation>
    </message>
    <message>
        <source>Licence: not chosen yet</source>
        <translation>Licence : pas encore choisie</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>Qt %1, FluidSynth %2, libjpeg-turbo %3</source>
        <translation>Qt %1, FluidSynth %2, libjpeg-turbo %3</translation>
    </message>
    <message>
        <source>Tiles left %1</source>
        <translation>Tuiles restantes %1</translation>
    </message>
    <message>
        <source>Games started</source>
        <translation>Parties commencées</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Parties terminées</translation>
    </message>
    <message>
        <source>Won by player 1</source>
        <translation>Gagnées par le joueur 1</translation>
    </message>
    <message>
        <source>Won by player 2</source>
        <translation>Gagnées par le joueur 2</translation>
    </message>
    <message>
        <source>Same score</source>
        <translation>Égalités</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Parties gagnées</translation>
    </message>
    <message>
        <source>Winning rate</source>
        <translation>Taux de victoire</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Série de victoires en cours</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Meilleure série de victoires</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Temps moyen</translation>
    </message>
    <message>
        <source>Games cleared</source>
        <translation>Plateaux vidés</translation>
    </message>
    <message>
        <source>Clearing rate</source>
        <translation>Taux de plateaux vidés</translation>
    </message>
    <message>
        <source>Current clearing streak</source>
        <translation>Série de plateaux vidés en cours</translation>
    </message>
    <message>
        <source>Best clearing streak</source>
        <translation>Meilleure série de plateaux vidés</translation>
    </message>
    <message>
        <source>Fewest tiles left</source>
        <translation>Le moins de tuiles restantes</translation>
    </message>
    <message>
        <source>Average tiles left</source>
        <translation>Tuiles restantes en moyenne</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Temps de jeu</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Mélanges</translation>
    </message>
</context>
</TS>
