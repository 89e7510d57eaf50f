<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;ause</translation>
    </message>
    <message>
        <source>Shu&amp;ffle</source>
        <translation>&amp;Mischen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neu beginnen</translation>
    </message>
    <message>
        <source>Show a s&amp;olution</source>
        <translation>&amp;Lösung zeigen</translation>
    </message>
    <message>
        <source>Player &amp;Name</source>
        <translation>S&amp;pielername</translation>
    </message>
    <message>
        <source>R&amp;andom Seed</source>
        <translation>Z&amp;ufallszahl</translation>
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
        <translation>A&amp;n Bildschirm anpassen</translation>
    </message>
    <message>
        <source>Full Scr&amp;een</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Load from disk</source>
        <translation>Von &amp;Datenträger laden</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keiner</translation>
    </message>
    <message>
        <source>&amp;Dragons</source>
        <translation>D&amp;rachen</translation>
    </message>
    <message>
        <source>&amp;Andromeda</source>
        <translation>&amp;Andromeda</translation>
    </message>
    <message>
        <source>&amp;Kanji (classic)</source>
        <translation>Ka&amp;nji (klassisch)</translation>
    </message>
    <message>
        <source>&amp;Catpats</source>
        <translation>Ka&amp;tzenpfoten</translation>
    </message>
    <message>
        <source>&amp;Orange borders</source>
        <translation>&amp;Orange Ränder</translation>
    </message>
    <message>
        <source>&amp;Dark borders</source>
        <translation>Dunkle &amp;Ränder</translation>
    </message>
    <message>
        <source>&amp;Blue borders</source>
        <translation>&amp;Blaue Ränder</translation>
    </message>
    <message>
        <source>&amp;Few Colors</source>
        <translation>&amp;Wenige Farben</translation>
    </message>
    <message>
        <source>&amp;Select Layout</source>
        <translation>Aufstellung &amp;wählen</translation>
    </message>
    <message>
        <source>&amp;Create Layout</source>
        <translation>Aufstellung &amp;erstellen</translation>
    </message>
    <message>
        <source>&amp;Edit Layout</source>
        <translation>Aufstellung &amp;bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;What&apos;s New</source>
        <translation>&amp;Was ist neu</translation>
    </message>
    <message>
        <source>&amp;French Help</source>
        <translation>&amp;Französische Hilfe</translation>
    </message>
    <message>
        <source>&amp;View Tiles</source>
        <translation>Steine &amp;ansehen</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Hi&amp;ghlight</source>
        <translation>&amp;Hervorhebung</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>H&amp;intergrund</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>S&amp;teinsatz</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>A&amp;ufstellung</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>&amp;Musik</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Try it</source>
        <translation>&amp;Ausprobieren</translation>
    </message>
    <message>
        <source>Move to &amp;left &lt;</source>
        <translation>Nach &amp;links &lt;</translation>
    </message>
    <message>
        <source>Move to &amp;right &gt;</source>
        <translation>Nach &amp;rechts &gt;</translation>
    </message>
    <message>
        <source>Move to &amp;top /\</source>
        <translation>Nach &amp;oben /\</translation>
    </message>
    <message>
        <source>Move to &amp;bottom \/</source>
        <translation>Nach &amp;unten \/</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Move Board</source>
        <translation>Brett &amp;verschieben</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>W&amp;eiter</translation>
    </message>
    <message>
        <source>Mah-Jongg Solitaire (&amp;Fully Random Game)</source>
        <translation>Mah-Jongg Solitär (&amp;völlig zufälliges Spiel)</translation>
    </message>
    <message>
        <source>Mah-Jongg Solitaire (&amp;Random Specific Game)</source>
        <translation>Mah-Jongg Solitär (&amp;zufälliges nummeriertes Spiel)</translation>
    </message>
    <message>
        <source>Mah-Jongg Solitaire (&amp;Specific Game)</source>
        <translation>Mah-Jongg Solitär (&amp;nummeriertes Spiel)</translation>
    </message>
    <message>
        <source>Mah-Jongg Solitaire (&amp;2-Player Game)</source>
        <translation>Mah-Jongg Solitär (Spiel für &amp;2 Spieler)</translation>
    </message>
    <message>
        <source>Mah-Jongg Rivers (&amp;Easy)</source>
        <translation>Mah-Jongg Flüsse (&amp;leicht)</translation>
    </message>
    <message>
        <source>Mah-Jongg Rivers (&amp;Hard)</source>
        <translation>Mah-Jongg Flüsse (&amp;schwer)</translation>
    </message>
    <message>
        <source>Mah-Jongg &amp;Memory (Easy)</source>
        <translation>Mah-Jongg &amp;Memory (leicht)</translation>
    </message>
    <message>
        <source>Mah-Jongg Memory (H&amp;ard)</source>
        <translation>Mah-Jongg Memory (sch&amp;wer)</translation>
    </message>
    <message>
        <source>Mah-Jongg &amp;Clicks</source>
        <translation>Mah-Jongg &amp;Klicks</translation>
    </message>
    <message>
        <source>&amp;Invert selection</source>
        <translation>Auswahl &amp;umkehren</translation>
    </message>
    <message>
        <source>Show &amp;Moves Left</source>
        <translation>Verbleibende &amp;Züge zeigen</translation>
    </message>
    <message>
        <source>Play &amp;music</source>
        <translation>M&amp;usik spielen</translation>
    </message>
    <message>
        <source>Play sound &amp;effects</source>
        <translation>K&amp;langeffekte spielen</translation>
    </message>
    <message>
        <source>Switch to &amp;800x600 / High-Color at startup</source>
        <translation>Beim Start auf &amp;800x600 / High-Color umschalten</translation>
    </message>
    <message>
        <source>&amp;Begin game directly at startup</source>
        <translation>Beim Start sofort ein Spiel &amp;beginnen</translation>
    </message>
    <message>
        <source>R&amp;un music automatically at startup</source>
        <translation>Musik beim &amp;Start automatisch abspielen</translation>
    </message>
    <message>
        <source>Show Hall of &amp;Fame</source>
        <translation>&amp;Bestenliste zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>W&amp;erkzeugleiste zeigen</translation>
    </message>
    <message>
        <source>Show Stat&amp;us Bar</source>
        <translation>S&amp;tatusleiste zeigen</translation>
    </message>
    <message>
        <source>Show Manga &amp;Girls</source>
        <translation>Manga-&amp;Mädchen zeigen</translation>
    </message>
    <message>
        <source>&amp;Cool Menu</source>
        <translation>&amp;Schickes Menü</translation>
    </message>
    <message>
        <source>Cool M&amp;ouse</source>
        <translation>Schicke M&amp;aus</translation>
    </message>
    <message>
        <source>Cool St&amp;atus</source>
        <translation>S&amp;chicker Status</translation>
    </message>
    <message>
        <source>Cool Too&amp;lbar</source>
        <translation>Schicke &amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Animate Tile &amp;Rivers in Mahjongg Rivers</source>
        <translation>Stein&amp;flüsse in Mahjongg Flüsse animieren</translation>
    </message>
    <message>
        <source>&amp;Show Time Left</source>
        <translation>&amp;Restzeit zeigen</translation>
    </message>
    <message>
        <source>Cool &amp;Buttons</source>
        <translation>Schicke &amp;Knöpfe</translation>
    </message>
    <message>
        <source>Enable &amp;time tracking for the Hall of fame</source>
        <translation>&amp;Zeitmessung für die Bestenliste einschalten</translation>
    </message>
    <message>
        <source>Enable &amp;3D shadows on tilesets</source>
        <translation>&amp;3D-Schatten der Steine einschalten</translation>
    </message>
    <message>
        <source>&amp;Vertical Variation</source>
        <translation>&amp;Vertikale Variante</translation>
    </message>
    <message>
        <source>&amp;Winnable Layouts (in at least one way)</source>
        <translation>&amp;Gewinnbare Aufstellungen (auf mindestens einem Weg)</translation>
    </message>
    <message>
        <source>Winnable &amp;Shuffles (in at least one way)</source>
        <translation>Gewinnbares &amp;Mischen (auf mindestens einem Weg)</translation>
    </message>
    <message>
        <source>&amp;Animate Board while building the tiles</source>
        <translation>Brett beim Aufbauen der Steine &amp;animieren</translation>
    </message>
    <message>
        <source>Animate Falling Tiles in Mahjongg &amp;Clicks</source>
        <translation>Fallende Steine in Mahjongg &amp;Klicks animieren</translation>
    </message>
    <message>
        <source>&amp;Show Current Tile</source>
        <translation>Aktuellen &amp;Stein zeigen</translation>
    </message>
    <message>
        <source>&amp;Only Possible Moves</source>
        <translation>&amp;Nur mögliche Züge</translation>
    </message>
    <message>
        <source>&amp;Random Music</source>
        <translation>&amp;Zufällige Musik</translation>
    </message>
    <message>
        <source>&amp;Tell me when the game can no longer be won</source>
        <translation>Melden, &amp;wenn das Spiel nicht mehr zu gewinnen ist</translation>
    </message>
    <message>
        <source>&amp;Red Rectangle</source>
        <translation>&amp;Rotes Rechteck</translation>
    </message>
    <message>
        <source>&amp;Green Rectangle</source>
        <translation>&amp;Grünes Rechteck</translation>
    </message>
    <message>
        <source>&amp;Blue Rectangle</source>
        <translation>&amp;Blaues Rechteck</translation>
    </message>
    <message>
        <source>&amp;Colored Tile</source>
        <translation>&amp;Farbiger Stein</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>...
(Show Details... gives the whole message.)</source>
        <translation>...
(„Show Details...“ zeigt die ganze Meldung.)</translation>
    </message>
    <message>
        <source>Please confirm...</source>
        <translation>Bitte bestätigen...</translation>
    </message>
    <message>
        <source>Do you really want to remove all statistics and the records of the numbered games ?</source>
        <translation>Wollen Sie wirklich alle Statistiken und die Rekorde der nummerierten Spiele löschen?</translation>
    </message>
    <message>
        <source>A layout file needs a name.</source>
        <translation>Eine Aufstellungsdatei braucht einen Namen.</translation>
    </message>
    <message>
        <source>You haven&apos;t finished building the layout yet !</source>
        <translation>Sie sind mit dem Aufbau der Aufstellung noch nicht fertig!</translation>
    </message>
    <message>
        <source>The layout was saved, but the Layout menu holds at most 99 layouts: it cannot be listed.</source>
        <translation>Die Aufstellung wurde gespeichert, aber das Menü Aufstellung fasst höchstens 99 Aufstellungen: Sie kann dort nicht erscheinen.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>No more moves. Do you want to give up ? (If you reply Yes and made a good score, you&apos;ll enter the hall of fame. If you reply No, the game will go back one move)</source>
        <translation>Keine Züge mehr. Wollen Sie aufgeben? (Wenn Sie mit Ja antworten und gut abgeschnitten haben, kommen Sie in die Bestenliste. Wenn Sie mit Nein antworten, geht das Spiel einen Zug zurück)</translation>
    </message>
    <message>
        <source>Do you really want to remove the Hall of Fame entries for this layout ?</source>
        <translation>Wollen Sie die Einträge der Bestenliste für diese Aufstellung wirklich löschen?</translation>
    </message>
    <message>
        <source>Vertical variation</source>
        <translation>Vertikale Variante</translation>
    </message>
    <message>
        <source>If you want to change the game mode, you&apos;ll have to restart your game. Do you wish to continue ?</source>
        <translation>Um den Spielmodus zu ändern, müssen Sie das Spiel neu beginnen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Do you really want to remove the statistics of %1 on %2 ?</source>
        <translation>Wollen Sie die Statistik von %1 auf %2 wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to remove the statistics of %1 ?</source>
        <translation>Wollen Sie die Statistik von %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; begins with a dot, which would hide the file: please choose another name.</source>
        <translation>„%1“ beginnt mit einem Punkt, der die Datei verstecken würde: Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name: a layout file name may not hold control characters, / \ [ or ].</source>
        <translation>„%1“ ist kein einfacher Dateiname: Der Name einer Aufstellungsdatei darf weder Steuerzeichen noch / \ [ oder ] enthalten.</translation>
    </message>
    <message>
        <source>Layouts are kept in %1 so that the Layout menu finds them: please choose a name there.</source>
        <translation>Aufstellungen liegen in %1, damit das Menü Aufstellung sie findet: Bitte wählen Sie dort einen Namen.</translation>
    </message>
    <message>
        <source>%1 comes with Zimora and is kept as it is: please choose another name for your layout.</source>
        <translation>%1 gehört zu Zimora und bleibt unverändert: Bitte wählen Sie einen anderen Namen für Ihre Aufstellung.</translation>
    </message>
    <message>
        <source>%1 would show in the Layout menu as the layout %2 does: please choose another name for your layout.</source>
        <translation>%1 würde im Menü Aufstellung unter demselben Namen wie die Aufstellung %2 erscheinen: Bitte wählen Sie einen anderen Namen für Ihre Aufstellung.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it ?</source>
        <translation>%1 ist schon vorhanden. Wollen Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>No tileset loaded from disk is remembered.</source>
        <translation>Es ist kein von der Festplatte geladener Steinsatz gespeichert.</translation>
    </message>
    <message>
        <source> Zimora shows the tileset &quot;%1&quot; instead.</source>
        <translation> Zimora zeigt stattdessen den Steinsatz „%1“.</translation>
    </message>
    <message>
        <source> No other tileset could be loaded either.</source>
        <translation> Auch kein anderer Steinsatz ließ sich laden.</translation>
    </message>
    <message>
        <source>No background loaded from disk is remembered.</source>
        <translation>Es ist kein von der Festplatte geladener Hintergrund gespeichert.</translation>
    </message>
    <message>
        <source> Zimora shows the background &quot;%1&quot; instead.</source>
        <translation> Zimora zeigt stattdessen den Hintergrund „%1“.</translation>
    </message>
    <message>
        <source> Zimora shows the plain background instead.</source>
        <translation> Zimora zeigt stattdessen den einfarbigen Hintergrund.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <translation>%1 konnte nicht gelöscht werden: %2.</translation>
    </message>
    <message>
        <source>%1 could not be moved (%2): the game it holds is not taken back, so that it is never played twice.</source>
        <translation>%1 konnte nicht verschoben werden (%2): Das darin gespeicherte Spiel wird nicht fortgesetzt, damit es nie zweimal gespielt wird.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ist nicht lesbar: %2</translation>
    </message>
    <message>
        <source> The game it held is lost; the file was renamed %1.</source>
        <translation> Das darin gespeicherte Spiel ist verloren; die Datei wurde in %1 umbenannt.</translation>
    </message>
    <message>
        <source>Zimora cannot start: there is no music file (*.mid) in %1.</source>
        <translation>Zimora kann nicht starten: In %1 liegt keine Musikdatei (*.mid).</translation>
    </message>
    <message>
        <source>Zimora cannot start: there is no layout file (*.lay or *.shp) in %1.</source>
        <translation>Zimora kann nicht starten: In %1 liegt keine Aufstellungsdatei (*.lay oder *.shp).</translation>
    </message>
    <message>
        <source>Zimora cannot start: its folder %1 cannot be entered.</source>
        <translation>Zimora kann nicht starten: Auf den Ordner %1 kann nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>Zimora cannot start without its help texts. %1</source>
        <translation>Zimora kann ohne seine Hilfetexte nicht starten. %1</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2.</source>
        <translation>Das Bild %1 ist nicht lesbar: %2.</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>Die Datei ist leer</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap file</source>
        <translation>Es ist keine Windows-Bitmap-Datei</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>Sein Dateikopf nennt keine Bildgröße</translation>
    </message>
    <message>
        <source>its header claims %1 x %2 pixels, more than the %3 x %4 that a picture may have</source>
        <translation>Sein Dateikopf gibt %1 x %2 Pixel an, mehr als die %3 x %4, die ein Bild haben darf</translation>
    </message>
    <message>
        <source>its palette claims %1 colours, more than 256</source>
        <translation>Seine Palette gibt %1 Farben an, mehr als 256</translation>
    </message>
    <message>
        <source>its compression does not fit its colour depth</source>
        <translation>Seine Kompression passt nicht zu seiner Farbtiefe</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>Die Datei ist nicht vorhanden</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>Der Speicher reicht nicht aus, um es zu lesen</translation>
    </message>
    <message>
        <source>it is not a readable Windows bitmap file (%1)</source>
        <translation>Es ist keine lesbare Windows-Bitmap-Datei (%1)</translation>
    </message>
    <message>
        <source>Cannot use the tileset %1: it is %2 x %3 pixels, and a tileset needs at least %4 x %5.</source>
        <translation>Der Steinsatz %1 ist nicht verwendbar: Er hat %2 x %3 Pixel, und ein Steinsatz braucht mindestens %4 x %5.</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>Die Datei ist unvollständig</translation>
    </message>
    <message>
        <source>it has more progressive scans than any encoder writes</source>
        <translation>Es hat mehr progressive Durchläufe, als ein Encoder je schreibt</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Layout editor, %1</source>
        <translation>Aufstellungseditor, %1</translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation>Solitär</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>Flüsse</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memory</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>Klicks</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, paused</source>
        <translation>%1, pausiert</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Auswahl aufgehoben.</translation>
    </message>
    <message>
        <source>Crak 1</source>
        <translation>Zeichen 1</translation>
    </message>
    <message>
        <source>Crak 2</source>
        <translation>Zeichen 2</translation>
    </message>
    <message>
        <source>Crak 3</source>
        <translation>Zeichen 3</translation>
    </message>
    <message>
        <source>Crak 4</source>
        <translation>Zeichen 4</translation>
    </message>
    <message>
        <source>Crak 5</source>
        <translation>Zeichen 5</translation>
    </message>
    <message>
        <source>Crak 6</source>
        <translation>Zeichen 6</translation>
    </message>
    <message>
        <source>Crak 7</source>
        <translation>Zeichen 7</translation>
    </message>
    <message>
        <source>Crak 8</source>
        <translation>Zeichen 8</translation>
    </message>
    <message>
        <source>Crak 9</source>
        <translation>Zeichen 9</translation>
    </message>
    <message>
        <source>Bamboo 1</source>
        <translation>Bambus 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>Bambus 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>Bambus 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>Bambus 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>Bambus 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>Bambus 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>Bambus 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>Bambus 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>Bambus 9</translation>
    </message>
    <message>
        <source>Dot 1</source>
        <translation>Kreis 1</translation>
    </message>
    <message>
        <source>Dot 2</source>
        <translation>Kreis 2</translation>
    </message>
    <message>
        <source>Dot 3</source>
        <translation>Kreis 3</translation>
    </message>
    <message>
        <source>Dot 4</source>
        <translation>Kreis 4</translation>
    </message>
    <message>
        <source>Dot 5</source>
        <translation>Kreis 5</translation>
    </message>
    <message>
        <source>Dot 6</source>
        <translation>Kreis 6</translation>
    </message>
    <message>
        <source>Dot 7</source>
        <translation>Kreis 7</translation>
    </message>
    <message>
        <source>Dot 8</source>
        <translation>Kreis 8</translation>
    </message>
    <message>
        <source>Dot 9</source>
        <translation>Kreis 9</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Pflaume</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orchidee</translation>
    </message>
    <message>
        <source>Chrysanthemum</source>
        <translation>Chrysantheme</translation>
    </message>
    <message>
        <source>Bamboo flower</source>
        <translation>Bambusblüte</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Frühling</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Sommer</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Herbst</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>Red dragon</source>
        <translation>Roter Drache</translation>
    </message>
    <message>
        <source>Green dragon</source>
        <translation>Grüner Drache</translation>
    </message>
    <message>
        <source>White dragon</source>
        <translation>Weißer Drache</translation>
    </message>
    <message>
        <source>East wind</source>
        <translation>Ostwind</translation>
    </message>
    <message>
        <source>South wind</source>
        <translation>Südwind</translation>
    </message>
    <message>
        <source>West wind</source>
        <translation>Westwind</translation>
    </message>
    <message>
        <source>North wind</source>
        <translation>Nordwind</translation>
    </message>
    <message>
        <source>Empty block</source>
        <translation>Leerer Block</translation>
    </message>
    <message>
        <source>Green block</source>
        <translation>Grüner Block</translation>
    </message>
    <message>
        <source>Orange block</source>
        <translation>Oranger Block</translation>
    </message>
    <message>
        <source>Yellow block</source>
        <translation>Gelber Block</translation>
    </message>
    <message>
        <source>Red block</source>
        <translation>Roter Block</translation>
    </message>
    <message>
        <source>Blue block</source>
        <translation>Blauer Block</translation>
    </message>
    <message>
        <source>No tile</source>
        <translation>Kein Stein</translation>
    </message>
    <message>
        <source>%1, free, layer %2</source>
        <translation>%1, frei, Ebene %2</translation>
    </message>
    <message>
        <source>%1, blocked, layer %2</source>
        <translation>%1, blockiert, Ebene %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, ausgewählt</translation>
    </message>
    <message>
        <source>, hint</source>
        <translation>, Tipp</translation>
    </message>
    <message>
        <source>Face down, column %1, row %2</source>
        <translation>Verdeckt, Spalte %1, Reihe %2</translation>
    </message>
    <message>
        <source>%1, turned, column %2, row %3</source>
        <translation>%1, aufgedeckt, Spalte %2, Reihe %3</translation>
    </message>
    <message>
        <source>, group of %1</source>
        <translation>, Gruppe von %1</translation>
    </message>
    <message>
        <source>, alone</source>
        <translation>, allein</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks removed, %1 left.</source>
        <translation>
            <numerusform>%n Block entfernt, %1 übrig.</numerusform>
            <numerusform>%n Blöcke entfernt, %1 übrig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pair removed: %1 and %2.</source>
        <translation>Paar entfernt: %1 und %2.</translation>
    </message>
    <message>
        <source>Hint: %1 and %2.</source>
        <translation>Tipp: %1 und %2.</translation>
    </message>
    <message>
        <source>%1 and %2 do not match.</source>
        <translation>%1 und %2 passen nicht zusammen.</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>tile under another</source>
        <translation>Stein unter einem anderen</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>overlaps a tile</source>
        <translation>überlappt einen Stein</translation>
    </message>
    <message>
        <source>nothing to rest on</source>
        <translation>keine Auflage</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, row %2, layer %3: %4. %n tiles to place.</source>
        <translation>
            <numerusform>Spalte %1, Reihe %2, Ebene %3: %4. %n Stein zu setzen.</numerusform>
            <numerusform>Spalte %1, Reihe %2, Ebene %3: %4. %n Steine zu setzen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Mahjongg Clicks started.</source>
        <translation>Mahjongg Klicks gestartet.</translation>
    </message>
    <message>
        <source>Mahjongg Memory started.</source>
        <translation>Mahjongg Memory gestartet.</translation>
    </message>
    <message>
        <source>Mahjongg Rivers started.</source>
        <translation>Mahjongg Flüsse gestartet.</translation>
    </message>
    <message>
        <source>Game restarted.</source>
        <translation>Spiel neu begonnen.</translation>
    </message>
    <message>
        <source>Tiles shuffled. 1 new move found.</source>
        <translation>Steine gemischt. 1 neuer Zug gefunden.</translation>
    </message>
    <message>
        <source>No moves found. Try to press Back a few times.</source>
        <translation>Keine Züge gefunden. Drücken Sie ein paarmal Zurück.</translation>
    </message>
    <message>
        <source>New game started.</source>
        <translation>Neues Spiel gestartet.</translation>
    </message>
    <message>
        <source>The game can be won again.</source>
        <translation>Das Spiel ist wieder zu gewinnen.</translation>
    </message>
    <message>
        <source>Cannot tell whether the game can still be won.</source>
        <translation>Ob das Spiel noch zu gewinnen ist, lässt sich nicht sagen.</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Diese Verteilung ist nicht zu gewinnen.</translation>
    </message>
    <message>
        <source>No longer winnable.</source>
        <translation>Nicht mehr zu gewinnen.</translation>
    </message>
    <message>
        <source>Two-Player Solitaire started.</source>
        <translation>Solitär für zwei Spieler gestartet.</translation>
    </message>
    <message>
        <source>Player 2 WON ! Congratulations !</source>
        <translation>Spieler 2 hat GEWONNEN! Glückwunsch!</translation>
    </message>
    <message>
        <source>Same score for both players !</source>
        <translation>Gleichstand für beide Spieler!</translation>
    </message>
    <message>
        <source>Player 1 WON ! Congratulations !</source>
        <translation>Spieler 1 hat GEWONNEN! Glückwunsch!</translation>
    </message>
    <message>
        <source>Solution stopped.</source>
        <translation>Lösung angehalten.</translation>
    </message>
    <message numerus="yes">
        <source>Number of tiles left : %n</source>
        <translation>
            <numerusform>Übrige Steine: %n</numerusform>
            <numerusform>Übrige Steine: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiles shuffled. %n new moves found.</source>
        <translation>
            <numerusform>Steine gemischt. %n neuer Zug gefunden.</numerusform>
            <numerusform>Steine gemischt. %n neue Züge gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Specific Board started. Random Seed #%n</source>
        <translation>
            <numerusform>Nummeriertes Spiel gestartet. Zufallszahl Nr. %n</numerusform>
            <numerusform>Nummeriertes Spiel gestartet. Zufallszahl Nr. %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No longer winnable: Back 1 move to return to a winnable position.</source>
        <translation>Nicht mehr zu gewinnen: 1 Zug zurück führt zu einer gewinnbaren Stellung.</translation>
    </message>
    <message numerus="yes">
        <source>No longer winnable: Back %n moves to return to a winnable position.</source>
        <translation>
            <numerusform>Nicht mehr zu gewinnen: %n Zug zurück führt zu einer gewinnbaren Stellung.</numerusform>
            <numerusform>Nicht mehr zu gewinnen: %n Züge zurück führen zu einer gewinnbaren Stellung.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching for a solution of game #%n...</source>
        <translation>
            <numerusform>Suche eine Lösung für Spiel Nr. %n...</numerusform>
            <numerusform>Suche eine Lösung für Spiel Nr. %n...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing a solution of game #%n.</source>
        <translation>
            <numerusform>Lösung von Spiel Nr. %n.</numerusform>
            <numerusform>Lösung von Spiel Nr. %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No solution was found for game #%n.</source>
        <translation>
            <numerusform>Für Spiel Nr. %n wurde keine Lösung gefunden.</numerusform>
            <numerusform>Für Spiel Nr. %n wurde keine Lösung gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The solution found does not fit game #%n.</source>
        <translation>
            <numerusform>Die gefundene Lösung passt nicht zu Spiel Nr. %n.</numerusform>
            <numerusform>Die gefundene Lösung passt nicht zu Spiel Nr. %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>End of the solution of game #%n.</source>
        <translation>
            <numerusform>Ende der Lösung von Spiel Nr. %n.</numerusform>
            <numerusform>Ende der Lösung von Spiel Nr. %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>      SORRY, NO MORE MOVES !!</source>
        <translation>      TUT MIR LEID, KEINE ZÜGE MEHR!!</translation>
    </message>
    <message>
        <source>Zimora 6.0 - Mah-Jongg tile games</source>
        <translation>Zimora 6.0 - Mah-Jongg-Steinspiele</translation>
    </message>
    <message>
        <source>Layout %1 saved in %2.</source>
        <translation>Aufstellung %1 in %2 gespeichert.</translation>
    </message>
    <message>
        <source>Congratulations !! You WON !</source>
        <translation>Herzlichen Glückwunsch!! Sie haben GEWONNEN!</translation>
    </message>
    <message>
        <source>Layout %1 selected.</source>
        <translation>Aufstellung %1 gewählt.</translation>
    </message>
    <message>
        <source>Your game is back as you left it: press F12 (Continue) to play on.</source>
        <translation>Ihr Spiel ist wieder so, wie Sie es verlassen haben: Drücken Sie F12 (Weiter), um weiterzuspielen.</translation>
    </message>
    <message>
        <source>Your layout is back as you left it.</source>
        <translation>Ihre Aufstellung ist wieder so, wie Sie sie verlassen haben.</translation>
    </message>
    <message>
        <source>You WON ! Your time is : %1</source>
        <translation>Sie haben GEWONNEN! Ihre Zeit: %1</translation>
    </message>
    <message>
        <source> - New best on game #%1 (was %2) !</source>
        <translation> - Neuer Rekord in Spiel Nr. %1 (bisher %2)!</translation>
    </message>
    <message>
        <source> - Your best on game #%1: %2</source>
        <translation> - Ihr Rekord in Spiel Nr. %1: %2</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>About Zimora </source>
        <translation>Über Zimora </translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Erstellt von</translation>
    </message>
    <message>
        <source>Music by</source>
        <translation>Musik von</translation>
    </message>
    <message>
        <source>Girls by</source>
        <translation>Mädchen von</translation>
    </message>
    <message>
        <source>Moral support</source>
        <translation>Moralische Unterstützung</translation>
    </message>
    <message>
        <source>Inspiration :</source>
        <translation>Inspiration:</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Übrige Steine</translation>
    </message>
    <message>
        <source>Layout Name</source>
        <translation>Name der Aufstellung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>You reached rank #%1, %2 ! Your score : %3</source>
        <translation>Sie haben Platz %1 erreicht, %2! Ihr Ergebnis: %3</translation>
    </message>
    <message>
        <source>Craks (4 times each)</source>
        <translation>Zeichen (je 4-mal)</translation>
    </message>
    <message>
        <source>Bamboos (4 times each)</source>
        <translation>Bambus (je 4-mal)</translation>
    </message>
    <message>
        <source>Dots (4 times each)</source>
        <translation>Kreise (je 4-mal)</translation>
    </message>
    <message>
        <source>Flowers (once each)</source>
        <translation>Blumen (je einmal)</translation>
    </message>
    <message>
        <source>Seasons (once each)</source>
        <translation>Jahreszeiten (je einmal)</translation>
    </message>
    <message>
        <source>Winds (4 times each)</source>
        <translation>Winde (je 4-mal)</translation>
    </message>
    <message>
        <source>Dragons (4 times each)</source>
        <translation>Drachen (je 4-mal)</translation>
    </message>
    <message>
        <source>Zimora - Help</source>
        <translation>Zimora - Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Was ist neu</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Steine</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Return to Zimora</source>
        <translation>Zurück zu Zimora</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Zufallszahl</translation>
    </message>
    <message>
        <source>Choose a specific game number (from 1 to 2,147,483,647)</source>
        <translation>Wählen Sie eine Spielnummer (von 1 bis 2.147.483.647)</translation>
    </message>
    <message>
        <source>Activate the game by clicking New -&gt; Mah-Jongg Solitaire (Specific Game)</source>
        <translation>Starten Sie das Spiel mit Neu -&gt; Mah-Jongg Solitär (nummeriertes Spiel)</translation>
    </message>
    <message>
        <source>Rk</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Malus</source>
        <translation>Malus</translation>
    </message>
    <message>
        <source>Reset High Scores</source>
        <translation>Bestenliste löschen</translation>
    </message>
    <message>
        <source>Choose a new layout...</source>
        <translation>Wählen Sie eine neue Aufstellung...</translation>
    </message>
    <message>
        <source>Full Name :</source>
        <translation>Vollständiger Name:</translation>
    </message>
    <message>
        <source>Play this layout</source>
        <translation>Diese Aufstellung spielen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Edit this layout</source>
        <translation>Diese Aufstellung bearbeiten</translation>
    </message>
    <message>
        <source>Create new layout</source>
        <translation>Neue Aufstellung erstellen</translation>
    </message>
    <message>
        <source>This layout cannot be read.</source>
        <translation>Diese Aufstellung ist nicht lesbar.</translation>
    </message>
    <message>
        <source>Please choose a Tileset bitmap file</source>
        <translation>Bitte wählen Sie ein Steinsatz-Bild</translation>
    </message>
    <message>
        <source>Tileset files (*.bmp)</source>
        <translation>Steinsatz-Dateien (*.bmp)</translation>
    </message>
    <message>
        <source>Please choose a Background bitmap file</source>
        <translation>Bitte wählen Sie ein Hintergrundbild</translation>
    </message>
    <message>
        <source>Background files (*.bmp *.jpg)</source>
        <translation>Hintergrunddateien (*.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Please choose a name for your layout file</source>
        <translation>Bitte wählen Sie einen Namen für Ihre Aufstellungsdatei</translation>
    </message>
    <message>
        <source>LAY Layout files (*.lay)</source>
        <translation>LAY-Aufstellungsdateien (*.lay)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Numbered games finished, newest first:</source>
        <translation>Beendete nummerierte Spiele, neueste zuerst:</translation>
    </message>
    <message>
        <source>Game #</source>
        <translation>Spiel Nr.</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Verteilung</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Gewinnbar</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Played with the vertical free rule</source>
        <translation>Mit der vertikalen Freiregel gespielt</translation>
    </message>
    <message>
        <source>Moves left</source>
        <translation>Züge übrig</translation>
    </message>
    <message>
        <source>Show or hide the moves left</source>
        <translation>Verbleibende Züge zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Show or hide the time</source>
        <translation>Zeit zeigen oder verbergen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rück</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Zug zurücknehmen</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Show possible moves</source>
        <translation>Mögliche Züge zeigen</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Shuffle tiles</source>
        <translation>Steine mischen</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Spiel anhalten</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Pause music</source>
        <translation>Musik anhalten</translation>
    </message>
    <message>
        <source>Choose new layout</source>
        <translation>Neue Aufstellung wählen</translation>
    </message>
    <message>
        <source>Help :)</source>
        <translation>Hilfe :)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Best of the best :)</source>
        <translation>Die Besten der Besten :)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Don&apos;t leave me !! :(</source>
        <translation>Verlass mich nicht!! :(</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Willkommen bei</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>Easy (84 tiles)</source>
        <translation>Leicht (84 Steine)</translation>
    </message>
    <message>
        <source>Mahjongg Rivers (Easy)</source>
        <translation>Mahjongg Flüsse (leicht)</translation>
    </message>
    <message>
        <source>Hard (144 tiles)</source>
        <translation>Schwer (144 Steine)</translation>
    </message>
    <message>
        <source>Mahjongg Rivers (Hard)</source>
        <translation>Mahjongg Flüsse (schwer)</translation>
    </message>
    <message>
        <source>Easy (32 tiles)</source>
        <translation>Leicht (32 Steine)</translation>
    </message>
    <message>
        <source>Mahjongg Memory (Easy)</source>
        <translation>Mahjongg Memory (leicht)</translation>
    </message>
    <message>
        <source>Hard (84 tiles)</source>
        <translation>Schwer (84 Steine)</translation>
    </message>
    <message>
        <source>Mahjongg Memory (Hard)</source>
        <translation>Mahjongg Memory (schwer)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Mahjongg Clicks</source>
        <translation>Mahjongg Klicks</translation>
    </message>
    <message>
        <source>Mah-Jongg Tile-Matching Solitaire</source>
        <translation>Mah-Jongg Paar-Solitär</translation>
    </message>
    <message>
        <source>Mah-Jongg Rivers</source>
        <translation>Mah-Jongg Flüsse</translation>
    </message>
    <message>
        <source>Mah-Jongg Memory</source>
        <translation>Mah-Jongg Memory</translation>
    </message>
    <message>
        <source>Mah-Jongg Clicks</source>
        <translation>Mah-Jongg Klicks</translation>
    </message>
    <message>
        <source>Click or Space: place    Right click or Delete: remove
Page Up/Down: layer    Ctrl+arrows: move the board</source>
        <translation>Klick oder Leertaste: setzen    Rechtsklick oder Entf: entfernen
Bild auf/ab: Ebene    Strg+Pfeile: Brett verschieben</translation>
    </message>
    <message>
        <source>%1 Layout</source>
        <translation>Aufstellung %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Licence: not chosen yet</source>
        <translation>Lizenz: noch nicht gewählt</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
    <message>
        <source>Qt %1, FluidSynth %2, libjpeg-turbo %3</source>
        <translation>Qt %1, FluidSynth %2, libjpeg-turbo %3</translation>
    </message>
    <message>
        <source>Tiles left %1</source>
        <translation>Übrige Steine %1</translation>
    </message>
    <message>
        <source>Games started</source>
        <translation>Begonnene Spiele</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Beendete Spiele</translation>
    </message>
    <message>
        <source>Won by player 1</source>
        <translation>Von Spieler 1 gewonnen</translation>
    </message>
    <message>
        <source>Won by player 2</source>
        <translation>Von Spieler 2 gewonnen</translation>
    </message>
    <message>
        <source>Same score</source>
        <translation>Unentschieden</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Gewonnene Spiele</translation>
    </message>
    <message>
        <source>Winning rate</source>
        <translation>Gewinnquote</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Aktuelle Siegesserie</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Beste Siegesserie</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Bestzeit</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Durchschnittszeit</translation>
    </message>
    <message>
        <source>Games cleared</source>
        <translation>Abgeräumte Felder</translation>
    </message>
    <message>
        <source>Clearing rate</source>
        <translation>Abräumquote</translation>
    </message>
    <message>
        <source>Current clearing streak</source>
        <translation>Aktuelle Abräumserie</translation>
    </message>
    <message>
        <source>Best clearing streak</source>
        <translation>Beste Abräumserie</translation>
    </message>
    <message>
        <source>Fewest tiles left</source>
        <translation>Wenigste übrige Steine</translation>
    </message>
    <message>
        <source>Average tiles left</source>
        <translation>Übrige Steine im Schnitt</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Mischvorgänge</translation>
    </message>
</context>
</TS>
