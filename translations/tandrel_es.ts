<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>FileDelegate</name>
    <message>
        <location filename="../app/file_delegate.cpp" line="+161"/>
        <source>Drop your PDFs here</source>
        <translation>Arrastre sus PDF aquí</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>or click Add PDFs to choose files</source>
        <translation>o haga clic en «Agregar PDF» para elegir archivos</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <location filename="../app/file_row.cpp" line="+37"/>
        <source>%1 pages · %2</source>
        <translation>%1 páginas · %2</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>fronts, interleaved with the next file</source>
        <translation>anversos, intercalados con el archivo siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>backs, last page first</source>
        <translation>reversos, última página primero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>backs</source>
        <translation>reversos</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n more page(s) at the end</source>
        <translation>
            <numerusform>%n página más al final</numerusform>
            <numerusform>%n páginas más al final</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>page(s) %1 of %2</source>
        <translation>
            <numerusform>página %1 de %2</numerusform>
            <numerusform>páginas %1 de %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>pages %1 of %2</source>
        <translation>páginas %1 de %2</translation>
    </message>
</context>
<context>
    <name>PagePicker</name>
    <message>
        <location filename="../app/page_picker.cpp" line="+64"/>
        <source>cannot show this page</source>
        <translation>no se puede mostrar esta página</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose pages</source>
        <translation>Elegir páginas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pages of %1 to merge (it has %2). Click, Ctrl-click, Shift-click or drag to mark them; double-click or Space shows a page large.</source>
        <translation>Páginas de %1 que se van a combinar (el archivo tiene %2). Haga clic, Ctrl+clic, Mayús+clic o arrastre para marcarlas; con doble clic o la tecla Espacio se ve una página en grande.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pages:</source>
        <translation>Páginas:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every page (or for example 1-3, 7, 10-z)</source>
        <translation>todas las páginas (o, por ejemplo, 1-3, 7, 10-z)</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Mark at least one page.</source>
        <translation>Marque al menos una página.</translation>
    </message>
</context>
<context>
    <name>PageView</name>
    <message>
        <location filename="../app/page_view.cpp" line="+52"/>
        <location line="+17"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Drawing the page…</source>
        <translation>Generando la página…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tandrel cannot show this page.</source>
        <translation>Tandrel no puede mostrar esta página.</translation>
    </message>
</context>
<context>
    <name>PropertiesPanel</name>
    <message>
        <location filename="../app/properties_panel.cpp" line="+27"/>
        <location line="+1"/>
        <source>Document properties</source>
        <translation>Propiedades del documento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title, author, subject and keywords of the merged file</source>
        <translation>Título, autor, asunto y palabras clave del archivo combinado</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The merged file&apos;s name</source>
        <translation>Nombre del archivo combinado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Take from the first file</source>
        <translation>Tomar del primer archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill in the title, author, subject and keywords of the first PDF in the list</source>
        <translation>Completar el título, el autor, el asunto y las palabras clave con los del primer PDF de la lista</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/brand.cpp" line="+25"/>
        <source>About Tandrel</source>
        <translation>Acerca de Tandrel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A simple problem solved by Vantro Solmek.</source>
        <translation>Un problema sencillo, resuelto por Vantro Solmek.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;a href=&quot;%1&quot; style=&quot;color: #be450c;&quot;&gt;Vantro Solmek on YouTube ↗&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot; style=&quot;color: #be450c;&quot;&gt;Vantro Solmek en YouTube ↗&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Need a solution to a software, computer or CAD design problem? Send your request to &lt;a href=&quot;mailto:%1&quot; style=&quot;color: #be450c;&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>¿Necesita una solución a un problema de software, informática o diseño CAD? Envíe su solicitud a &lt;a href=&quot;mailto:%1&quot; style=&quot;color: #be450c;&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tandrel is free software under the GNU General Public License, version 3 or any later version (%1), and comes with no warranty.</source>
        <translation>Tandrel es software libre bajo la GNU General Public License, versión 3 o cualquier versión posterior (%1), y se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Built with %1.</source>
        <translation>Creado con %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>SuccessDialog</name>
    <message>
        <location filename="../app/success_dialog.cpp" line="+32"/>
        <source>Merge complete</source>
        <translation>Combinación completada</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Files successfully merged</source>
        <translation>Archivos combinados correctamente</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n PDFs combined into one file.</source>
        <translation>
            <numerusform>%n PDF combinado en un solo archivo.</numerusform>
            <numerusform>%n PDF combinados en un solo archivo.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Merged File</source>
        <translation>Abrir el archivo combinado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open File Location</source>
        <translation>Abrir la ubicación del archivo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Could not open</source>
        <translation>No se pudo abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please open this location in File Explorer:
%1</source>
        <translation>Abra esta ubicación en el Explorador de archivos:
%1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../app/window.cpp" line="+66"/>
        <source>Add at least 2 PDFs to get started.</source>
        <translation>Agregue al menos 2 PDF para empezar.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>1  Add your PDFs     →     2  Drag to reorder     →     3  Merge and save</source>
        <translation>1  Agregue sus PDF     →     2  Arrastre para ordenarlos     →     3  Combine y guarde</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../app/window_busy.cpp" line="+62"/>
        <source>MERGE FILES</source>
        <translation>COMBINAR ARCHIVOS</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About Tandrel</source>
        <translation>Acerca de Tandrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add PDFs</source>
        <translation>Agregar PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add PDF files to the list</source>
        <translation>Agregar archivos PDF a la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+71"/>
        <source>Add folder</source>
        <translation>Agregar carpeta</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Add the PDFs of a folder</source>
        <translation>Agregar los PDF de una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort the list</source>
        <translation>Ordenar la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files to merge, in order</source>
        <translation>Archivos PDF que se van a combinar, en orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected files up</source>
        <translation>Subir los archivos seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected files down</source>
        <translation>Bajar los archivos seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected files</source>
        <translation>Quitar los archivos seleccionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+85"/>
        <location filename="../app/window_rows.cpp" line="+275"/>
        <source>Clear all</source>
        <translation>Quitar todo</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Remove all files from the list</source>
        <translation>Quitar todos los archivos de la lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+137"/>
        <source>Choose folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Choose the save folder</source>
        <translation>Elegir la carpeta de destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use default filename</source>
        <translation>Usar el nombre de archivo predeterminado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge files</source>
        <translation>Combinar archivos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Multiple PDFs. One tidy file.</source>
        <translation>Varios PDF. Un solo archivo ordenado.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local &amp; private</source>
        <translation>Local y privado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../app/window_rows.cpp" line="-103"/>
        <source>Your PDFs</source>
        <translation>Sus PDF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>+  Add PDFs</source>
        <translation>+  Agregar PDF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files merge from top to bottom. Drag a row to change its position.</source>
        <translation>Los archivos se combinan de arriba abajo. Arrastre una fila para cambiar su posición.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>↑  Move up</source>
        <translation>↑  Subir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>↓  Move down</source>
        <translation>↓  Bajar</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_menus.cpp" line="+92"/>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <location filename="../app/window_rows.cpp" line="+60"/>
        <source>Move %n file(s)</source>
        <translation>
            <numerusform>Mover %n archivo</numerusform>
            <numerusform>Mover %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save your merged PDF</source>
        <translation>Guardar el PDF combinado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/window_output.cpp" line="+52"/>
        <source>Default save folder</source>
        <translation>Carpeta de destino predeterminada</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Default name text</source>
        <translation>Texto del nombre predeterminado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e.g. Project documents</source>
        <translation>p. ej., Documentos del proyecto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom filename text</source>
        <translation>Texto personalizado del nombre de archivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom filename text, remembered for next time.</source>
        <translation>Texto personalizado del nombre de archivo; se recuerda para la próxima vez.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filename</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output filename</source>
        <translation>Nombre del archivo de salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the complete filename for this merge, or choose Use default.</source>
        <translation>Edite el nombre de archivo completo para esta combinación o elija «Usar predeterminado».</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use default</source>
        <translation>Usar predeterminado</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Double-sided printing: start each file on a front page (adds a blank page where needed)</source>
        <translation>Impresión a doble cara: cada archivo empieza en un anverso (agrega una página en blanco si hace falta)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double-sided printing</source>
        <translation>Impresión a doble cara</translation>
    </message>
    <message>
        <location filename="../app/window_busy.cpp" line="+0"/>
        <source>WORKING…</source>
        <translation>PROCESANDO…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not complete the operation. Your original PDFs are unchanged.</source>
        <translation>No se pudo completar la operación. Sus PDF originales no se han modificado.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please wait</source>
        <translation>Espere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait for the current operation to finish before closing.</source>
        <translation>Espere a que termine la operación en curso antes de cerrar.</translation>
    </message>
    <message>
        <location filename="../app/window_menus.cpp" line="-70"/>
        <location filename="../app/window_undo.cpp" line="+107"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../app/window_undo.cpp" line="+2"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose pages…</source>
        <translation>Elegir páginas…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interleave pages…</source>
        <translation>Intercalar páginas…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort and arrange</source>
        <translation>Ordenar y organizar</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../app/window_sort.cpp" line="+44"/>
        <source>Sort by name, A to Z</source>
        <translation>Ordenar por nombre, de la A a la Z</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="+0"/>
        <source>Sort by name, Z to A</source>
        <translation>Ordenar por nombre, de la Z a la A</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="+2"/>
        <source>Sort by date modified, oldest first</source>
        <translation>Ordenar por fecha de modificación, más antiguos primero</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="-1"/>
        <source>Sort by date modified, newest first</source>
        <translation>Ordenar por fecha de modificación, más recientes primero</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../app/window_sort.cpp" line="+17"/>
        <source>Reverse order</source>
        <translation>Invertir el orden</translation>
    </message>
    <message>
        <location filename="../app/window_merge.cpp" line="+43"/>
        <source>Choose a save folder</source>
        <translation>Elija una carpeta de destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your saved folder is unavailable. Please choose an existing folder.</source>
        <translation>La carpeta guardada no está disponible. Elija una carpeta existente.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the filename</source>
        <translation>Revise el nombre de archivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merging your PDFs…</source>
        <translation>Combinando sus PDF…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Merged PDF saved successfully.</source>
        <translation>El PDF combinado se guardó correctamente.</translation>
    </message>
    <message>
        <location filename="../app/window_pages.cpp" line="+38"/>
        <source>Choose pages of %1</source>
        <translation>Elegir páginas de %1</translation>
    </message>
    <message>
        <location filename="../app/window_rows.cpp" line="-190"/>
        <source>Add PDF files</source>
        <translation>Agregar archivos PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files</source>
        <translation>Archivos PDF</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Checking PDF files…</source>
        <translation>Comprobando los archivos PDF…</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Add %n file(s)</source>
        <translation>
            <numerusform>Agregar %n archivo</numerusform>
            <numerusform>Agregar %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ready. Arrange your PDFs, then merge.</source>
        <translation>Listo. Organice sus PDF y luego combínelos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some files could not be added</source>
        <translation>No se pudieron agregar algunos archivos</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 of %2: %3, %4</source>
        <translation>%1 de %2: %3, %4</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n página</numerusform>
            <numerusform>%n páginas</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Your PDFs  ·  %1 files  ·  %2 pages</source>
        <translation>Sus PDF  ·  %1 archivos  ·  %2 páginas</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>, %n of them blank</source>
        <translation>
            <numerusform>, %n de ellas en blanco</numerusform>
            <numerusform>, %n de ellas en blanco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+80"/>
        <source>Remove %n file(s)</source>
        <translation>
            <numerusform>Quitar %n archivo</numerusform>
            <numerusform>Quitar %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add a folder of PDFs</source>
        <translation>Agregar una carpeta de PDF</translation>
    </message>
    <message>
        <location filename="../app/window_undo.cpp" line="-3"/>
        <source>Undo %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <location filename="../app/window_interleave.cpp" line="+38"/>
        <source>Interleave pages</source>
        <translation>Intercalar páginas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pages of %1 (the front sides) and %2 (the back sides) will alternate in the merged file: each front followed by its back.</source>
        <translation>Las páginas de %1 (los anversos) y de %2 (los reversos) se alternarán en el archivo combinado: cada anverso irá seguido de su reverso.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The second file is in reverse order</source>
        <translation>El segundo archivo está en orden inverso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interleave</source>
        <translation>Intercalar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Interleave %1 and %2</source>
        <translation>Intercalar %1 y %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../app/window_menus.cpp" line="-22"/>
        <source>Stop interleaving</source>
        <translation>Dejar de intercalar</translation>
    </message>
    <message>
        <location filename="../app/window_output.cpp" line="+20"/>
        <source>Document properties</source>
        <translation>Propiedades del documento</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Properties taken from %1.</source>
        <translation>Propiedades tomadas de %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 has no title, author, subject or keywords.</source>
        <translation>%1 no tiene título, autor, asunto ni palabras clave.</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <location filename="../app/worker.cpp" line="+32"/>
        <source>Unexpected error.</source>
        <translation>Error inesperado.</translation>
    </message>
</context>
</TS>
