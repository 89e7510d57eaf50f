<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Menu</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>Shu&amp;ffle</source>
        <translation>&amp;Barajar</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>Show a s&amp;olution</source>
        <translation>Mostrar una s&amp;olución</translation>
    </message>
    <message>
        <source>Player &amp;Name</source>
        <translation>&amp;Nombre del jugador</translation>
    </message>
    <message>
        <source>R&amp;andom Seed</source>
        <translation>&amp;Semilla aleatoria</translation>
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
        <translation>Ajustar a la &amp;pantalla</translation>
    </message>
    <message>
        <source>Full Scr&amp;een</source>
        <translation>Pa&amp;ntalla completa</translation>
    </message>
    <message>
        <source>&amp;Load from disk</source>
        <translation>&amp;Cargar desde el disco</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Ninguno</translation>
    </message>
    <message>
        <source>&amp;Dragons</source>
        <translation>&amp;Dragones</translation>
    </message>
    <message>
        <source>&amp;Andromeda</source>
        <translation>&amp;Andrómeda</translation>
    </message>
    <message>
        <source>&amp;Kanji (classic)</source>
        <translation>&amp;Kanji (clásico)</translation>
    </message>
    <message>
        <source>&amp;Catpats</source>
        <translation>&amp;Patas de gato</translation>
    </message>
    <message>
        <source>&amp;Orange borders</source>
        <translation>Bordes &amp;naranjas</translation>
    </message>
    <message>
        <source>&amp;Dark borders</source>
        <translation>Bordes &amp;oscuros</translation>
    </message>
    <message>
        <source>&amp;Blue borders</source>
        <translation>Bordes &amp;azules</translation>
    </message>
    <message>
        <source>&amp;Few Colors</source>
        <translation>&amp;Pocos colores</translation>
    </message>
    <message>
        <source>&amp;Select Layout</source>
        <translation>&amp;Elegir disposición</translation>
    </message>
    <message>
        <source>&amp;Create Layout</source>
        <translation>&amp;Crear disposición</translation>
    </message>
    <message>
        <source>&amp;Edit Layout</source>
        <translation>E&amp;ditar disposición</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;What&apos;s New</source>
        <translation>&amp;Novedades</translation>
    </message>
    <message>
        <source>&amp;French Help</source>
        <translation>Ayuda en &amp;francés</translation>
    </message>
    <message>
        <source>&amp;View Tiles</source>
        <translation>&amp;Ver las fichas</translation>
    </message>
    <message>
        <source>&amp;Hall of Fame</source>
        <translation>&amp;Salón de la fama</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Hi&amp;ghlight</source>
        <translation>&amp;Resaltado</translation>
    </message>
    <message>
        <source>&amp;Configuration</source>
        <translation>&amp;Configuración</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Fondo</translation>
    </message>
    <message>
        <source>&amp;Tileset</source>
        <translation>F&amp;ichas</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Disposición</translation>
    </message>
    <message>
        <source>M&amp;usic</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>&amp;Try it</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Move to &amp;left &lt;</source>
        <translation>Mover a la &amp;izquierda &lt;</translation>
    </message>
    <message>
        <source>Move to &amp;right &gt;</source>
        <translation>Mover a la &amp;derecha &gt;</translation>
    </message>
    <message>
        <source>Move to &amp;top /\</source>
        <translation>Mover &amp;arriba /\</translation>
    </message>
    <message>
        <source>Move to &amp;bottom \/</source>
        <translation>Mover a&amp;bajo \/</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Move Board</source>
        <translation>Mover &amp;el tablero</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>Con&amp;tinuar</translation>
    </message>
    <message>
        <source>Mah-Jongg Solitaire (&amp;Fully Random Game)</source>
        <translation>Mah-Jongg Solitario (partida &amp;totalmente aleatoria)</translation>
    </message>
    <message>
        <source>Mah-Jongg Solitaire (&amp;Random Specific Game)</source>
        <translation>Mah-Jongg Solitario (partida numerada al &amp;azar)</translation>
    </message>
    <message>
        <source>Mah-Jongg Solitaire (&amp;Specific Game)</source>
        <translation>Mah-Jongg Solitario (partida &amp;numerada)</translation>
    </message>
    <message>
        <source>Mah-Jongg Solitaire (&amp;2-Player Game)</source>
        <translation>Mah-Jongg Solitario (partida de &amp;2 jugadores)</translation>
    </message>
    <message>
        <source>Mah-Jongg Rivers (&amp;Easy)</source>
        <translation>Mah-Jongg Ríos (&amp;fácil)</translation>
    </message>
    <message>
        <source>Mah-Jongg Rivers (&amp;Hard)</source>
        <translation>Mah-Jongg Ríos (&amp;difícil)</translation>
    </message>
    <message>
        <source>Mah-Jongg &amp;Memory (Easy)</source>
        <translation>Mah-Jongg &amp;Memoria (fácil)</translation>
    </message>
    <message>
        <source>Mah-Jongg Memory (H&amp;ard)</source>
        <translation>Mah-&amp;Jongg Memoria (difícil)</translation>
    </message>
    <message>
        <source>Mah-Jongg &amp;Clicks</source>
        <translation>Mah-Jongg &amp;Clics</translation>
    </message>
    <message>
        <source>&amp;Invert selection</source>
        <translation>&amp;Invertir la selección</translation>
    </message>
    <message>
        <source>Show &amp;Moves Left</source>
        <translation>Mostrar las &amp;jugadas restantes</translation>
    </message>
    <message>
        <source>Play &amp;music</source>
        <translation>Reproducir la &amp;música</translation>
    </message>
    <message>
        <source>Play sound &amp;effects</source>
        <translation>Reproducir los efectos &amp;de sonido</translation>
    </message>
    <message>
        <source>Switch to &amp;800x600 / High-Color at startup</source>
        <translation>Cambiar a &amp;800x600 / color de alta densidad al iniciar</translation>
    </message>
    <message>
        <source>&amp;Begin game directly at startup</source>
        <translation>&amp;Empezar una partida al iniciar</translation>
    </message>
    <message>
        <source>R&amp;un music automatically at startup</source>
        <translation>&amp;Iniciar la música automáticamente al arrancar</translation>
    </message>
    <message>
        <source>Show Hall of &amp;Fame</source>
        <translation>Mostrar el salón &amp;de la fama</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <translation>Mostrar la barra de &amp;herramientas</translation>
    </message>
    <message>
        <source>Show Stat&amp;us Bar</source>
        <translation>M&amp;ostrar la barra de estado</translation>
    </message>
    <message>
        <source>Show Manga &amp;Girls</source>
        <translation>Mostrar las &amp;chicas manga</translation>
    </message>
    <message>
        <source>&amp;Cool Menu</source>
        <translation>Menú &amp;elegante</translation>
    </message>
    <message>
        <source>Cool M&amp;ouse</source>
        <translation>Ra&amp;tón elegante</translation>
    </message>
    <message>
        <source>Cool St&amp;atus</source>
        <translation>E&amp;stado elegante</translation>
    </message>
    <message>
        <source>Cool Too&amp;lbar</source>
        <translation>Barra de herramientas e&amp;legante</translation>
    </message>
    <message>
        <source>Animate Tile &amp;Rivers in Mahjongg Rivers</source>
        <translation>Animar los &amp;ríos de fichas en Mahjongg Ríos</translation>
    </message>
    <message>
        <source>&amp;Show Time Left</source>
        <translation>&amp;Mostrar el tiempo restante</translation>
    </message>
    <message>
        <source>Cool &amp;Buttons</source>
        <translation>&amp;Botones elegantes</translation>
    </message>
    <message>
        <source>Enable &amp;time tracking for the Hall of fame</source>
        <translation>Activar el &amp;cronómetro para el salón de la fama</translation>
    </message>
    <message>
        <source>Enable &amp;3D shadows on tilesets</source>
        <translation>Activar las sombras &amp;3D de las fichas</translation>
    </message>
    <message>
        <source>&amp;Vertical Variation</source>
        <translation>Variante &amp;vertical</translation>
    </message>
    <message>
        <source>&amp;Winnable Layouts (in at least one way)</source>
        <translation>Disposiciones &amp;ganables (de al menos una manera)</translation>
    </message>
    <message>
        <source>Winnable &amp;Shuffles (in at least one way)</source>
        <translation>&amp;Barajados ganables (de al menos una manera)</translation>
    </message>
    <message>
        <source>&amp;Animate Board while building the tiles</source>
        <translation>&amp;Animar el tablero al colocar las fichas</translation>
    </message>
    <message>
        <source>Animate Falling Tiles in Mahjongg &amp;Clicks</source>
        <translation>Animar &amp;la caída de fichas en Mahjongg Clics</translation>
    </message>
    <message>
        <source>&amp;Show Current Tile</source>
        <translation>Mostrar la ficha &amp;actual</translation>
    </message>
    <message>
        <source>&amp;Only Possible Moves</source>
        <translation>&amp;Solo jugadas posibles</translation>
    </message>
    <message>
        <source>&amp;Random Music</source>
        <translation>Música &amp;aleatoria</translation>
    </message>
    <message>
        <source>&amp;Tell me when the game can no longer be won</source>
        <translation>Avisarme &amp;cuando la partida ya no se pueda ganar</translation>
    </message>
    <message>
        <source>&amp;Red Rectangle</source>
        <translation>Rectángulo &amp;rojo</translation>
    </message>
    <message>
        <source>&amp;Green Rectangle</source>
        <translation>Rectángulo &amp;verde</translation>
    </message>
    <message>
        <source>&amp;Blue Rectangle</source>
        <translation>Rectángulo a&amp;zul</translation>
    </message>
    <message>
        <source>&amp;Colored Tile</source>
        <translation>Ficha &amp;coloreada</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>...
(Show Details... gives the whole message.)</source>
        <translation>...
(«Show Details...» muestra el mensaje completo.)</translation>
    </message>
    <message>
        <source>Please confirm...</source>
        <translation>Confirme, por favor...</translation>
    </message>
    <message>
        <source>Do you really want to remove all statistics and the records of the numbered games ?</source>
        <translation>¿De verdad quiere borrar todas las estadísticas y los récords de las partidas numeradas?</translation>
    </message>
    <message>
        <source>A layout file needs a name.</source>
        <translation>Un archivo de disposición necesita un nombre.</translation>
    </message>
    <message>
        <source>You haven&apos;t finished building the layout yet !</source>
        <translation>¡Todavía no ha terminado de construir la disposición!</translation>
    </message>
    <message>
        <source>The layout was saved, but the Layout menu holds at most 99 layouts: it cannot be listed.</source>
        <translation>La disposición se ha guardado, pero el menú Disposición admite como máximo 99 disposiciones: no puede aparecer en él.</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>No more moves. Do you want to give up ? (If you reply Yes and made a good score, you&apos;ll enter the hall of fame. If you reply No, the game will go back one move)</source>
        <translation>No quedan jugadas. ¿Quiere rendirse? (Si responde Sí y ha hecho una buena puntuación, entrará en el salón de la fama. Si responde No, la partida retrocederá una jugada)</translation>
    </message>
    <message>
        <source>Do you really want to remove the Hall of Fame entries for this layout ?</source>
        <translation>¿De verdad quiere borrar las entradas del salón de la fama de esta disposición?</translation>
    </message>
    <message>
        <source>Vertical variation</source>
        <translation>Variante vertical</translation>
    </message>
    <message>
        <source>If you want to change the game mode, you&apos;ll have to restart your game. Do you wish to continue ?</source>
        <translation>Para cambiar el modo de juego tendrá que reiniciar la partida. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Do you really want to remove the statistics of %1 on %2 ?</source>
        <translation>¿De verdad quiere borrar las estadísticas de %1 en %2?</translation>
    </message>
    <message>
        <source>Do you really want to remove the statistics of %1 ?</source>
        <translation>¿De verdad quiere borrar las estadísticas de %1?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; begins with a dot, which would hide the file: please choose another name.</source>
        <translation>«%1» empieza por un punto, lo que ocultaría el archivo: elija otro nombre, por favor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a plain file name: a layout file name may not hold control characters, / \ [ or ].</source>
        <translation>«%1» no es un nombre de archivo simple: el nombre de un archivo de disposición no puede contener caracteres de control, / \ [ ni ].</translation>
    </message>
    <message>
        <source>Layouts are kept in %1 so that the Layout menu finds them: please choose a name there.</source>
        <translation>Las disposiciones se guardan en %1 para que el menú Disposición las encuentre: elija un nombre en esa carpeta, por favor.</translation>
    </message>
    <message>
        <source>%1 comes with Zimora and is kept as it is: please choose another name for your layout.</source>
        <translation>%1 viene con Zimora y se conserva tal cual: elija otro nombre para su disposición, por favor.</translation>
    </message>
    <message>
        <source>%1 would show in the Layout menu as the layout %2 does: please choose another name for your layout.</source>
        <translation>%1 aparecería en el menú Disposición con el mismo nombre que la disposición %2: elija otro nombre para su disposición, por favor.</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it ?</source>
        <translation>%1 ya existe. ¿Quiere reemplazarlo?</translation>
    </message>
    <message>
        <source>No tileset loaded from disk is remembered.</source>
        <translation>No se recuerda ningún juego de fichas cargado desde el disco.</translation>
    </message>
    <message>
        <source> Zimora shows the tileset &quot;%1&quot; instead.</source>
        <translation> Zimora muestra en su lugar el juego de fichas «%1».</translation>
    </message>
    <message>
        <source> No other tileset could be loaded either.</source>
        <translation> Tampoco se pudo cargar ningún otro juego de fichas.</translation>
    </message>
    <message>
        <source>No background loaded from disk is remembered.</source>
        <translation>No se recuerda ningún fondo cargado desde el disco.</translation>
    </message>
    <message>
        <source> Zimora shows the background &quot;%1&quot; instead.</source>
        <translation> Zimora muestra en su lugar el fondo «%1».</translation>
    </message>
    <message>
        <source> Zimora shows the plain background instead.</source>
        <translation> Zimora muestra en su lugar el fondo liso.</translation>
    </message>
    <message>
        <source>%1 could not be removed: %2.</source>
        <translation>No se pudo borrar %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be moved (%2): the game it holds is not taken back, so that it is never played twice.</source>
        <translation>No se pudo mover %1 (%2): la partida que contiene no se recupera, para que nunca se juegue dos veces.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source> The game it held is lost; the file was renamed %1.</source>
        <translation> La partida que contenía se ha perdido; el archivo se ha renombrado como %1.</translation>
    </message>
    <message>
        <source>Zimora cannot start: there is no music file (*.mid) in %1.</source>
        <translation>Zimora no puede arrancar: no hay ningún archivo de música (*.mid) en %1.</translation>
    </message>
    <message>
        <source>Zimora cannot start: there is no layout file (*.lay or *.shp) in %1.</source>
        <translation>Zimora no puede arrancar: no hay ningún archivo de disposición (*.lay o *.shp) en %1.</translation>
    </message>
    <message>
        <source>Zimora cannot start: its folder %1 cannot be entered.</source>
        <translation>Zimora no puede arrancar: no se puede acceder a su carpeta %1.</translation>
    </message>
    <message>
        <source>Zimora cannot start without its help texts. %1</source>
        <translation>Zimora no puede arrancar sin sus textos de ayuda. %1</translation>
    </message>
    <message>
        <source>Cannot read the picture %1: %2.</source>
        <translation>No se puede leer la imagen %1: %2.</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>it is not a Windows bitmap file</source>
        <translation>no es un archivo de mapa de bits de Windows</translation>
    </message>
    <message>
        <source>its header gives no picture size</source>
        <translation>su cabecera no indica el tamaño de la imagen</translation>
    </message>
    <message>
        <source>its header claims %1 x %2 pixels, more than the %3 x %4 that a picture may have</source>
        <translation>su cabecera indica %1 x %2 píxeles, más de los %3 x %4 que puede tener una imagen</translation>
    </message>
    <message>
        <source>its palette claims %1 colours, more than 256</source>
        <translation>su paleta indica %1 colores, más de 256</translation>
    </message>
    <message>
        <source>its compression does not fit its colour depth</source>
        <translation>su compresión no corresponde a su profundidad de color</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>there is not enough memory for it</source>
        <translation>no hay memoria suficiente para leerla</translation>
    </message>
    <message>
        <source>it is not a readable Windows bitmap file (%1)</source>
        <translation>no es un archivo de mapa de bits de Windows legible (%1)</translation>
    </message>
    <message>
        <source>Cannot use the tileset %1: it is %2 x %3 pixels, and a tileset needs at least %4 x %5.</source>
        <translation>No se puede usar el juego de fichas %1: mide %2 x %3 píxeles, y un juego de fichas necesita al menos %4 x %5.</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está cortado</translation>
    </message>
    <message>
        <source>it has more progressive scans than any encoder writes</source>
        <translation>tiene más pasadas progresivas de las que escribe cualquier codificador</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>Layout editor, %1</source>
        <translation>Editor de disposiciones, %1</translation>
    </message>
    <message>
        <source>Solitaire</source>
        <translation>Solitario</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Rivers</source>
        <translation>Ríos</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memoria</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, paused</source>
        <translation>%1, en pausa</translation>
    </message>
    <message>
        <source>Selection dropped.</source>
        <translation>Selección anulada.</translation>
    </message>
    <message>
        <source>Crak 1</source>
        <translation>Carácter 1</translation>
    </message>
    <message>
        <source>Crak 2</source>
        <translation>Carácter 2</translation>
    </message>
    <message>
        <source>Crak 3</source>
        <translation>Carácter 3</translation>
    </message>
    <message>
        <source>Crak 4</source>
        <translation>Carácter 4</translation>
    </message>
    <message>
        <source>Crak 5</source>
        <translation>Carácter 5</translation>
    </message>
    <message>
        <source>Crak 6</source>
        <translation>Carácter 6</translation>
    </message>
    <message>
        <source>Crak 7</source>
        <translation>Carácter 7</translation>
    </message>
    <message>
        <source>Crak 8</source>
        <translation>Carácter 8</translation>
    </message>
    <message>
        <source>Crak 9</source>
        <translation>Carácter 9</translation>
    </message>
    <message>
        <source>Bamboo 1</source>
        <translation>Bambú 1</translation>
    </message>
    <message>
        <source>Bamboo 2</source>
        <translation>Bambú 2</translation>
    </message>
    <message>
        <source>Bamboo 3</source>
        <translation>Bambú 3</translation>
    </message>
    <message>
        <source>Bamboo 4</source>
        <translation>Bambú 4</translation>
    </message>
    <message>
        <source>Bamboo 5</source>
        <translation>Bambú 5</translation>
    </message>
    <message>
        <source>Bamboo 6</source>
        <translation>Bambú 6</translation>
    </message>
    <message>
        <source>Bamboo 7</source>
        <translation>Bambú 7</translation>
    </message>
    <message>
        <source>Bamboo 8</source>
        <translation>Bambú 8</translation>
    </message>
    <message>
        <source>Bamboo 9</source>
        <translation>Bambú 9</translation>
    </message>
    <message>
        <source>Dot 1</source>
        <translation>Círculo 1</translation>
    </message>
    <message>
        <source>Dot 2</source>
        <translation>Círculo 2</translation>
    </message>
    <message>
        <source>Dot 3</source>
        <translation>Círculo 3</translation>
    </message>
    <message>
        <source>Dot 4</source>
        <translation>Círculo 4</translation>
    </message>
    <message>
        <source>Dot 5</source>
        <translation>Círculo 5</translation>
    </message>
    <message>
        <source>Dot 6</source>
        <translation>Círculo 6</translation>
    </message>
    <message>
        <source>Dot 7</source>
        <translation>Círculo 7</translation>
    </message>
    <message>
        <source>Dot 8</source>
        <translation>Círculo 8</translation>
    </message>
    <message>
        <source>Dot 9</source>
        <translation>Círculo 9</translation>
    </message>
    <message>
        <source>Plum</source>
        <translation>Ciruelo</translation>
    </message>
    <message>
        <source>Orchid</source>
        <translation>Orquídea</translation>
    </message>
    <message>
        <source>Chrysanthemum</source>
        <translation>Crisantemo</translation>
    </message>
    <message>
        <source>Bamboo flower</source>
        <translation>Flor de bambú</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Primavera</translation>
    </message>
    <message>
        <source>Summer</source>
        <translation>Verano</translation>
    </message>
    <message>
        <source>Autumn</source>
        <translation>Otoño</translation>
    </message>
    <message>
        <source>Winter</source>
        <translation>Invierno</translation>
    </message>
    <message>
        <source>Red dragon</source>
        <translation>Dragón rojo</translation>
    </message>
    <message>
        <source>Green dragon</source>
        <translation>Dragón verde</translation>
    </message>
    <message>
        <source>White dragon</source>
        <translation>Dragón blanco</translation>
    </message>
    <message>
        <source>East wind</source>
        <translation>Viento del este</translation>
    </message>
    <message>
        <source>South wind</source>
        <translation>Viento del sur</translation>
    </message>
    <message>
        <source>West wind</source>
        <translation>Viento del oeste</translation>
    </message>
    <message>
        <source>North wind</source>
        <translation>Viento del norte</translation>
    </message>
    <message>
        <source>Empty block</source>
        <translation>Bloque vacío</translation>
    </message>
    <message>
        <source>Green block</source>
        <translation>Bloque verde</translation>
    </message>
    <message>
        <source>Orange block</source>
        <translation>Bloque naranja</translation>
    </message>
    <message>
        <source>Yellow block</source>
        <translation>Bloque amarillo</translation>
    </message>
    <message>
        <source>Red block</source>
        <translation>Bloque rojo</translation>
    </message>
    <message>
        <source>Blue block</source>
        <translation>Bloque azul</translation>
    </message>
    <message>
        <source>No tile</source>
        <translation>Ninguna ficha</translation>
    </message>
    <message>
        <source>%1, free, layer %2</source>
        <translation>%1, libre, capa %2</translation>
    </message>
    <message>
        <source>%1, blocked, layer %2</source>
        <translation>%1, no libre, capa %2</translation>
    </message>
    <message>
        <source>, selected</source>
        <translation>, seleccionada</translation>
    </message>
    <message>
        <source>, hint</source>
        <translation>, pista</translation>
    </message>
    <message>
        <source>Face down, column %1, row %2</source>
        <translation>Boca abajo, columna %1, fila %2</translation>
    </message>
    <message>
        <source>%1, turned, column %2, row %3</source>
        <translation>%1, boca arriba, columna %2, fila %3</translation>
    </message>
    <message>
        <source>, group of %1</source>
        <translation>, grupo de %1</translation>
    </message>
    <message>
        <source>, alone</source>
        <translation>, solo</translation>
    </message>
    <message numerus="yes">
        <source>%n blocks removed, %1 left.</source>
        <translation>
            <numerusform>%n bloque quitado, quedan %1.</numerusform>
            <numerusform>%n bloques quitados, quedan %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Pair removed: %1 and %2.</source>
        <translation>Pareja quitada: %1 y %2.</translation>
    </message>
    <message>
        <source>Hint: %1 and %2.</source>
        <translation>Pista: %1 y %2.</translation>
    </message>
    <message>
        <source>%1 and %2 do not match.</source>
        <translation>%1 y %2 no forman pareja.</translation>
    </message>
    <message>
        <source>tile</source>
        <translation>ficha</translation>
    </message>
    <message>
        <source>tile under another</source>
        <translation>ficha bajo otra</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>overlaps a tile</source>
        <translation>se solapa con una ficha</translation>
    </message>
    <message>
        <source>nothing to rest on</source>
        <translation>nada en que apoyarse</translation>
    </message>
    <message numerus="yes">
        <source>Column %1, row %2, layer %3: %4. %n tiles to place.</source>
        <translation>
            <numerusform>Columna %1, fila %2, capa %3: %4. %n ficha por colocar.</numerusform>
            <numerusform>Columna %1, fila %2, capa %3: %4. %n fichas por colocar.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Mahjongg Clicks started.</source>
        <translation>Partida de Mahjongg Clics iniciada.</translation>
    </message>
    <message>
        <source>Mahjongg Memory started.</source>
        <translation>Partida de Mahjongg Memoria iniciada.</translation>
    </message>
    <message>
        <source>Mahjongg Rivers started.</source>
        <translation>Partida de Mahjongg Ríos iniciada.</translation>
    </message>
    <message>
        <source>Game restarted.</source>
        <translation>Partida reiniciada.</translation>
    </message>
    <message>
        <source>Tiles shuffled. 1 new move found.</source>
        <translation>Fichas barajadas. 1 jugada nueva encontrada.</translation>
    </message>
    <message>
        <source>No moves found. Try to press Back a few times.</source>
        <translation>No hay jugadas. Pruebe a pulsar Atrás unas cuantas veces.</translation>
    </message>
    <message>
        <source>New game started.</source>
        <translation>Nueva partida iniciada.</translation>
    </message>
    <message>
        <source>The game can be won again.</source>
        <translation>La partida vuelve a poder ganarse.</translation>
    </message>
    <message>
        <source>Cannot tell whether the game can still be won.</source>
        <translation>No se puede saber si la partida aún puede ganarse.</translation>
    </message>
    <message>
        <source>This deal cannot be won.</source>
        <translation>Este reparto no se puede ganar.</translation>
    </message>
    <message>
        <source>No longer winnable.</source>
        <translation>Ya no se puede ganar.</translation>
    </message>
    <message>
        <source>Two-Player Solitaire started.</source>
        <translation>Solitario de dos jugadores iniciado.</translation>
    </message>
    <message>
        <source>Player 2 WON ! Congratulations !</source>
        <translation>¡El jugador 2 ha GANADO! ¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Same score for both players !</source>
        <translation>¡Misma puntuación para los dos jugadores!</translation>
    </message>
    <message>
        <source>Player 1 WON ! Congratulations !</source>
        <translation>¡El jugador 1 ha GANADO! ¡Enhorabuena!</translation>
    </message>
    <message>
        <source>Solution stopped.</source>
        <translation>Solución detenida.</translation>
    </message>
    <message numerus="yes">
        <source>Number of tiles left : %n</source>
        <translation>
            <numerusform>Fichas restantes: %n</numerusform>
            <numerusform>Fichas restantes: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Tiles shuffled. %n new moves found.</source>
        <translation>
            <numerusform>Fichas barajadas. %n jugada nueva encontrada.</numerusform>
            <numerusform>Fichas barajadas. %n jugadas nuevas encontradas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Specific Board started. Random Seed #%n</source>
        <translation>
            <numerusform>Partida numerada iniciada. Semilla aleatoria n.º %n</numerusform>
            <numerusform>Partida numerada iniciada. Semilla aleatoria n.º %n</numerusform>
        </translation>
    </message>
    <message>
        <source>No longer winnable: Back 1 move to return to a winnable position.</source>
        <translation>Ya no se puede ganar: retroceda 1 jugada para volver a una posición ganable.</translation>
    </message>
    <message numerus="yes">
        <source>No longer winnable: Back %n moves to return to a winnable position.</source>
        <translation>
            <numerusform>Ya no se puede ganar: retroceda %n jugada para volver a una posición ganable.</numerusform>
            <numerusform>Ya no se puede ganar: retroceda %n jugadas para volver a una posición ganable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Searching for a solution of game #%n...</source>
        <translation>
            <numerusform>Buscando una solución de la partida n.º %n...</numerusform>
            <numerusform>Buscando una solución de la partida n.º %n...</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Showing a solution of game #%n.</source>
        <translation>
            <numerusform>Solución de la partida n.º %n.</numerusform>
            <numerusform>Solución de la partida n.º %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No solution was found for game #%n.</source>
        <translation>
            <numerusform>No se encontró ninguna solución para la partida n.º %n.</numerusform>
            <numerusform>No se encontró ninguna solución para la partida n.º %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The solution found does not fit game #%n.</source>
        <translation>
            <numerusform>La solución encontrada no corresponde a la partida n.º %n.</numerusform>
            <numerusform>La solución encontrada no corresponde a la partida n.º %n.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>End of the solution of game #%n.</source>
        <translation>
            <numerusform>Fin de la solución de la partida n.º %n.</numerusform>
            <numerusform>Fin de la solución de la partida n.º %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>      SORRY, NO MORE MOVES !!</source>
        <translation>      LO SIENTO, ¡NO QUEDAN JUGADAS!</translation>
    </message>
    <message>
        <source>Zimora 6.0 - Mah-Jongg tile games</source>
        <translation>Zimora 6.0 - juegos de fichas de Mah-Jongg</translation>
    </message>
    <message>
        <source>Layout %1 saved in %2.</source>
        <translation>Disposición %1 guardada en %2.</translation>
    </message>
    <message>
        <source>Congratulations !! You WON !</source>
        <translation>¡¡Enhorabuena!! ¡Ha GANADO!</translation>
    </message>
    <message>
        <source>Layout %1 selected.</source>
        <translation>Disposición %1 elegida.</translation>
    </message>
    <message>
        <source>Your game is back as you left it: press F12 (Continue) to play on.</source>
        <translation>Su partida ha vuelto tal como la dejó: pulse F12 (Continuar) para seguir jugando.</translation>
    </message>
    <message>
        <source>Your layout is back as you left it.</source>
        <translation>Su disposición ha vuelto tal como la dejó.</translation>
    </message>
    <message>
        <source>You WON ! Your time is : %1</source>
        <translation>¡Ha GANADO! Su tiempo: %1</translation>
    </message>
    <message>
        <source> - New best on game #%1 (was %2) !</source>
        <translation> - ¡Nuevo récord en la partida n.º %1 (antes %2)!</translation>
    </message>
    <message>
        <source> - Your best on game #%1: %2</source>
        <translation> - Su récord en la partida n.º %1: %2</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>About Zimora </source>
        <translation>Acerca de Zimora </translation>
    </message>
    <message>
        <source>Created by</source>
        <translation>Creado por</translation>
    </message>
    <message>
        <source>Music by</source>
        <translation>Música de</translation>
    </message>
    <message>
        <source>Girls by</source>
        <translation>Chicas de</translation>
    </message>
    <message>
        <source>Moral support</source>
        <translation>Apoyo moral</translation>
    </message>
    <message>
        <source>Inspiration :</source>
        <translation>Inspiración:</translation>
    </message>
    <message>
        <source>Tiles left</source>
        <translation>Fichas restantes</translation>
    </message>
    <message>
        <source>Layout Name</source>
        <translation>Nombre de la disposición</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>You reached rank #%1, %2 ! Your score : %3</source>
        <translation>¡Ha alcanzado el puesto n.º %1, %2! Su puntuación: %3</translation>
    </message>
    <message>
        <source>Craks (4 times each)</source>
        <translation>Caracteres (4 veces cada uno)</translation>
    </message>
    <message>
        <source>Bamboos (4 times each)</source>
        <translation>Bambúes (4 veces cada uno)</translation>
    </message>
    <message>
        <source>Dots (4 times each)</source>
        <translation>Círculos (4 veces cada uno)</translation>
    </message>
    <message>
        <source>Flowers (once each)</source>
        <translation>Flores (una vez cada una)</translation>
    </message>
    <message>
        <source>Seasons (once each)</source>
        <translation>Estaciones (una vez cada una)</translation>
    </message>
    <message>
        <source>Winds (4 times each)</source>
        <translation>Vientos (4 veces cada uno)</translation>
    </message>
    <message>
        <source>Dragons (4 times each)</source>
        <translation>Dragones (4 veces cada uno)</translation>
    </message>
    <message>
        <source>Zimora - Help</source>
        <translation>Zimora - Ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>What&apos;s New</source>
        <translation>Novedades</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Hall of Fame</source>
        <translation>Salón de la fama</translation>
    </message>
    <message>
        <source>Return to Zimora</source>
        <translation>Volver a Zimora</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Nombre del jugador</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Su nombre</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Semilla aleatoria</translation>
    </message>
    <message>
        <source>Choose a specific game number (from 1 to 2,147,483,647)</source>
        <translation>Elija un número de partida (de 1 a 2.147.483.647)</translation>
    </message>
    <message>
        <source>Activate the game by clicking New -&gt; Mah-Jongg Solitaire (Specific Game)</source>
        <translation>Inicie la partida con Nuevo -&gt; Mah-Jongg Solitario (partida numerada)</translation>
    </message>
    <message>
        <source>Rk</source>
        <translation>Pto.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Malus</source>
        <translation>Penaliz.</translation>
    </message>
    <message>
        <source>Reset High Scores</source>
        <translation>Borrar los récords</translation>
    </message>
    <message>
        <source>Choose a new layout...</source>
        <translation>Elija una nueva disposición...</translation>
    </message>
    <message>
        <source>Full Name :</source>
        <translation>Nombre completo:</translation>
    </message>
    <message>
        <source>Play this layout</source>
        <translation>Jugar esta disposición</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Edit this layout</source>
        <translation>Editar esta disposición</translation>
    </message>
    <message>
        <source>Create new layout</source>
        <translation>Crear una disposición</translation>
    </message>
    <message>
        <source>This layout cannot be read.</source>
        <translation>Esta disposición no se puede leer.</translation>
    </message>
    <message>
        <source>Please choose a Tileset bitmap file</source>
        <translation>Elija una imagen de fichas</translation>
    </message>
    <message>
        <source>Tileset files (*.bmp)</source>
        <translation>Archivos de fichas (*.bmp)</translation>
    </message>
    <message>
        <source>Please choose a Background bitmap file</source>
        <translation>Elija una imagen de fondo</translation>
    </message>
    <message>
        <source>Background files (*.bmp *.jpg)</source>
        <translation>Archivos de fondo (*.bmp *.jpg)</translation>
    </message>
    <message>
        <source>Please choose a name for your layout file</source>
        <translation>Elija un nombre para su archivo de disposición</translation>
    </message>
    <message>
        <source>LAY Layout files (*.lay)</source>
        <translation>Archivos de disposición LAY (*.lay)</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Reset All</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Numbered games finished, newest first:</source>
        <translation>Partidas numeradas terminadas, las más recientes primero:</translation>
    </message>
    <message>
        <source>Game #</source>
        <translation>Partida n.º</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Reparto</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Winnable</source>
        <translation>Ganable</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Played with the vertical free rule</source>
        <translation>Jugada con la regla de libertad vertical</translation>
    </message>
    <message>
        <source>Moves left</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>Show or hide the moves left</source>
        <translation>Mostrar u ocultar las jugadas restantes</translation>
    </message>
    <message>
        <source>Show or hide the time</source>
        <translation>Mostrar u ocultar el tiempo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Undo move</source>
        <translation>Deshacer la jugada</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Show possible moves</source>
        <translation>Mostrar las jugadas posibles</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <translation>Barajar</translation>
    </message>
    <message>
        <source>Shuffle tiles</source>
        <translation>Barajar las fichas</translation>
    </message>
    <message>
        <source>Pause game</source>
        <translation>Pausar la partida</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Pause music</source>
        <translation>Pausar la música</translation>
    </message>
    <message>
        <source>Choose new layout</source>
        <translation>Elegir una nueva disposición</translation>
    </message>
    <message>
        <source>Help :)</source>
        <translation>Ayuda :)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Best of the best :)</source>
        <translation>Los mejores de los mejores :)</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Don&apos;t leave me !! :(</source>
        <translation>¡¡No me dejes!! :(</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Bienvenido a</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clásico</translation>
    </message>
    <message>
        <source>Two Players</source>
        <translation>Dos jugadores</translation>
    </message>
    <message>
        <source>Easy (84 tiles)</source>
        <translation>Fácil (84 fichas)</translation>
    </message>
    <message>
        <source>Mahjongg Rivers (Easy)</source>
        <translation>Mahjongg Ríos (fácil)</translation>
    </message>
    <message>
        <source>Hard (144 tiles)</source>
        <translation>Difícil (144 fichas)</translation>
    </message>
    <message>
        <source>Mahjongg Rivers (Hard)</source>
        <translation>Mahjongg Ríos (difícil)</translation>
    </message>
    <message>
        <source>Easy (32 tiles)</source>
        <translation>Fácil (32 fichas)</translation>
    </message>
    <message>
        <source>Mahjongg Memory (Easy)</source>
        <translation>Mahjongg Memoria (fácil)</translation>
    </message>
    <message>
        <source>Hard (84 tiles)</source>
        <translation>Difícil (84 fichas)</translation>
    </message>
    <message>
        <source>Mahjongg Memory (Hard)</source>
        <translation>Mahjongg Memoria (difícil)</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Mahjongg Clicks</source>
        <translation>Mahjongg Clics</translation>
    </message>
    <message>
        <source>Mah-Jongg Tile-Matching Solitaire</source>
        <translation>Mah-Jongg Solitario de parejas</translation>
    </message>
    <message>
        <source>Mah-Jongg Rivers</source>
        <translation>Mah-Jongg Ríos</translation>
    </message>
    <message>
        <source>Mah-Jongg Memory</source>
        <translation>Mah-Jongg Memoria</translation>
    </message>
    <message>
        <source>Mah-Jongg Clicks</source>
        <translation>Mah-Jongg Clics</translation>
    </message>
    <message>
        <source>Click or Space: place    Right click or Delete: remove
Page Up/Down: layer    Ctrl+arrows: move the board</source>
        <translation>Clic o Espacio: poner    Clic derecho o Supr: quitar
Re Pág/Av Pág: capa    Ctrl+flechas: mover el tablero</translation>
    </message>
    <message>
        <source>%1 Layout</source>
        <translation>Disposición %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencia: %1</translation>
    </message>
    <message>
        <source>Licence: not chosen yet</source>
        <translation>Licencia: aún sin elegir</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>no encontrada</translation>
    </message>
    <message>
        <source>Qt %1, FluidSynth %2, libjpeg-turbo %3</source>
        <translation>Qt %1, FluidSynth %2, libjpeg-turbo %3</translation>
    </message>
    <message>
        <source>Tiles left %1</source>
        <translation>Fichas restantes %1</translation>
    </message>
    <message>
        <source>Games started</source>
        <translation>Partidas empezadas</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Partidas terminadas</translation>
    </message>
    <message>
        <source>Won by player 1</source>
        <translation>Ganadas por el jugador 1</translation>
    </message>
    <message>
        <source>Won by player 2</source>
        <translation>Ganadas por el jugador 2</translation>
    </message>
    <message>
        <source>Same score</source>
        <translation>Empates</translation>
    </message>
    <message>
        <source>Games won</source>
        <translation>Partidas ganadas</translation>
    </message>
    <message>
        <source>Winning rate</source>
        <translation>Porcentaje de victorias</translation>
    </message>
    <message>
        <source>Current winning streak</source>
        <translation>Racha de victorias actual</translation>
    </message>
    <message>
        <source>Best winning streak</source>
        <translation>Mejor racha de victorias</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Average time</source>
        <translation>Tiempo medio</translation>
    </message>
    <message>
        <source>Games cleared</source>
        <translation>Tableros vaciados</translation>
    </message>
    <message>
        <source>Clearing rate</source>
        <translation>Porcentaje de tableros vaciados</translation>
    </message>
    <message>
        <source>Current clearing streak</source>
        <translation>Racha actual de tableros vaciados</translation>
    </message>
    <message>
        <source>Best clearing streak</source>
        <translation>Mejor racha de tableros vaciados</translation>
    </message>
    <message>
        <source>Fewest tiles left</source>
        <translation>Menos fichas restantes</translation>
    </message>
    <message>
        <source>Average tiles left</source>
        <translation>Fichas restantes de media</translation>
    </message>
    <message>
        <source>Time played</source>
        <translation>Tiempo jugado</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Shuffles</source>
        <translation>Barajadas</translation>
    </message>
</context>
</TS>
