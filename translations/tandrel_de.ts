<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>FileDelegate</name>
    <message>
        <location filename="../app/file_delegate.cpp" line="+161"/>
        <source>Drop your PDFs here</source>
        <translation>Ziehen Sie Ihre PDFs hierher</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>or click Add PDFs to choose files</source>
        <translation>oder klicken Sie auf „PDFs hinzufügen“, um Dateien auszuwählen</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <location filename="../app/file_row.cpp" line="+37"/>
        <source>%1 pages · %2</source>
        <translation>%1 Seiten · %2</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>fronts, interleaved with the next file</source>
        <translation>Vorderseiten, mit der nächsten Datei verschachtelt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>backs, last page first</source>
        <translation>Rückseiten, letzte Seite zuerst</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>backs</source>
        <translation>Rückseiten</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n more page(s) at the end</source>
        <translation>
            <numerusform>%n weitere Seite am Ende</numerusform>
            <numerusform>%n weitere Seiten am Ende</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>page(s) %1 of %2</source>
        <translation>
            <numerusform>Seite %1 von %2</numerusform>
            <numerusform>Seiten %1 von %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>pages %1 of %2</source>
        <translation>Seiten %1 von %2</translation>
    </message>
</context>
<context>
    <name>PagePicker</name>
    <message>
        <location filename="../app/page_picker.cpp" line="+64"/>
        <source>cannot show this page</source>
        <translation>Seite kann nicht angezeigt werden</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose pages</source>
        <translation>Seiten auswählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pages of %1 to merge (it has %2). Click, Ctrl-click, Shift-click or drag to mark them; double-click or Space shows a page large.</source>
        <translation>Seiten von %1, die zusammengeführt werden (die Datei hat %2). Klicken, Strg-Klicken, Umschalt-Klicken oder Ziehen markiert sie; Doppelklick oder Leertaste zeigt eine Seite groß an.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pages:</source>
        <translation>Seiten:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every page (or for example 1-3, 7, 10-z)</source>
        <translation>alle Seiten (oder zum Beispiel 1-3, 7, 10-z)</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Mark at least one page.</source>
        <translation>Markieren Sie mindestens eine Seite.</translation>
    </message>
</context>
<context>
    <name>PageView</name>
    <message>
        <location filename="../app/page_view.cpp" line="+52"/>
        <location line="+17"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Drawing the page…</source>
        <translation>Seite wird dargestellt …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tandrel cannot show this page.</source>
        <translation>Tandrel kann diese Seite nicht anzeigen.</translation>
    </message>
</context>
<context>
    <name>PropertiesPanel</name>
    <message>
        <location filename="../app/properties_panel.cpp" line="+27"/>
        <location line="+1"/>
        <source>Document properties</source>
        <translation>Dokumenteigenschaften</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title, author, subject and keywords of the merged file</source>
        <translation>Titel, Autor, Thema und Stichwörter der zusammengeführten Datei</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The merged file&apos;s name</source>
        <translation>Name der zusammengeführten Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject</source>
        <translation>Thema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Take from the first file</source>
        <translation>Aus der ersten Datei übernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill in the title, author, subject and keywords of the first PDF in the list</source>
        <translation>Titel, Autor, Thema und Stichwörter aus dem ersten PDF der Liste eintragen</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/brand.cpp" line="+25"/>
        <source>About Tandrel</source>
        <translation>Über Tandrel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A simple problem solved by Vantro Solmek.</source>
        <translation>Ein einfaches Problem, gelöst von Vantro Solmek.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;a href=&quot;%1&quot; style=&quot;color: #be450c;&quot;&gt;Vantro Solmek on YouTube ↗&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot; style=&quot;color: #be450c;&quot;&gt;Vantro Solmek auf YouTube ↗&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Need a solution to a software, computer or CAD design problem? Send your request to &lt;a href=&quot;mailto:%1&quot; style=&quot;color: #be450c;&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Sie brauchen eine Lösung für ein Problem mit Software, Computern oder CAD-Konstruktionen? Senden Sie Ihre Anfrage an &lt;a href=&quot;mailto:%1&quot; style=&quot;color: #be450c;&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tandrel is free software under the GNU General Public License, version 3 or any later version (%1), and comes with no warranty.</source>
        <translation>Tandrel ist freie Software unter der GNU General Public License, Version 3 oder jeder späteren Version (%1), und wird ohne jede Gewährleistung bereitgestellt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Built with %1.</source>
        <translation>Erstellt mit %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>SuccessDialog</name>
    <message>
        <location filename="../app/success_dialog.cpp" line="+32"/>
        <source>Merge complete</source>
        <translation>Zusammenführen abgeschlossen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Files successfully merged</source>
        <translation>Dateien erfolgreich zusammengeführt</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n PDFs combined into one file.</source>
        <translation>
            <numerusform>%n PDF zu einer Datei zusammengeführt.</numerusform>
            <numerusform>%n PDFs zu einer Datei zusammengeführt.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Merged File</source>
        <translation>Zusammengeführte Datei öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open File Location</source>
        <translation>Dateispeicherort öffnen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Could not open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please open this location in File Explorer:
%1</source>
        <translation>Bitte öffnen Sie diesen Ort im Datei-Explorer:
%1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../app/window.cpp" line="+66"/>
        <source>Add at least 2 PDFs to get started.</source>
        <translation>Fügen Sie mindestens 2 PDFs hinzu, um zu beginnen.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>1  Add your PDFs     →     2  Drag to reorder     →     3  Merge and save</source>
        <translation>1  PDFs hinzufügen     →     2  Per Ziehen ordnen     →     3  Zusammenführen und speichern</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../app/window_busy.cpp" line="+62"/>
        <source>MERGE FILES</source>
        <translation>DATEIEN ZUSAMMENFÜHREN</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About Tandrel</source>
        <translation>Über Tandrel</translation>
    </message>
    <message>
        <location filename="../app/window_rows.cpp" line="+42"/>
        <source>Add PDF files</source>
        <translation>PDF-Dateien hinzufügen</translation>
    </message>
    <message>
        <location filename="../app/window.cpp" line="+2"/>
        <source>Add the PDFs of a folder</source>
        <translation>Die PDFs eines Ordners hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort the list</source>
        <translation>Liste sortieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files to merge, in order</source>
        <translation>Zusammenzuführende PDF-Dateien, in Reihenfolge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the selected files up</source>
        <translation>Ausgewählte Dateien nach oben verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move the selected files down</source>
        <translation>Ausgewählte Dateien nach unten verschieben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected files</source>
        <translation>Ausgewählte Dateien entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choose the save folder</source>
        <translation>Speicherordner auswählen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Merge files</source>
        <translation>Dateien zusammenführen</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Multiple PDFs. One tidy file.</source>
        <translation>Mehrere PDFs. Eine aufgeräumte Datei.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local &amp; private</source>
        <translation>Lokal &amp; privat</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../app/window_rows.cpp" line="+130"/>
        <source>Your PDFs</source>
        <translation>Ihre PDFs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+71"/>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>+  Add PDFs</source>
        <translation>+  PDFs hinzufügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files merge from top to bottom. Drag a row to change its position.</source>
        <translation>Die Dateien werden von oben nach unten zusammengeführt. Ziehen Sie eine Zeile, um sie zu verschieben.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>↑  Move up</source>
        <translation>↑  Nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>↓  Move down</source>
        <translation>↓  Nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_menus.cpp" line="+92"/>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+85"/>
        <location filename="../app/window_rows.cpp" line="+103"/>
        <source>Clear all</source>
        <translation>Alle entfernen</translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <location filename="../app/window_rows.cpp" line="-43"/>
        <source>Move %n file(s)</source>
        <translation>
            <numerusform>%n Datei verschieben</numerusform>
            <numerusform>%n Dateien verschieben</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save your merged PDF</source>
        <translation>Zusammengeführtes PDF speichern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save folder</source>
        <translation>Speicherordner</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/window_output.cpp" line="+52"/>
        <source>Default save folder</source>
        <translation>Standard-Speicherordner</translation>
    </message>
    <message>
        <location line="-135"/>
        <location line="+137"/>
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>Add PDFs</source>
        <translation>PDFs hinzufügen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add PDF files to the list</source>
        <translation>PDF-Dateien zur Liste hinzufügen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Remove all files from the list</source>
        <translation>Alle Dateien aus der Liste entfernen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Use default filename</source>
        <translation>Standard verwenden (Dateiname)</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Default name text</source>
        <translation>Standard-Namenstext</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e.g. Project documents</source>
        <translation>z. B. Projektunterlagen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom filename text</source>
        <translation>Eigener Text für den Dateinamen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom filename text, remembered for next time.</source>
        <translation>Eigener Text für den Dateinamen, wird für das nächste Mal gespeichert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output filename</source>
        <translation>Name der Ausgabedatei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the complete filename for this merge, or choose Use default.</source>
        <translation>Bearbeiten Sie den vollständigen Dateinamen für diese Zusammenführung oder wählen Sie „Standard verwenden“.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Double-sided printing: start each file on a front page (adds a blank page where needed)</source>
        <translation>Beidseitiger Druck: Jede Datei beginnt auf einer Vorderseite (fügt bei Bedarf eine leere Seite ein)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double-sided printing</source>
        <translation>Beidseitiger Druck</translation>
    </message>
    <message>
        <location filename="../app/window_busy.cpp" line="+0"/>
        <source>WORKING…</source>
        <translation>ARBEITET…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not complete the operation. Your original PDFs are unchanged.</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden. Ihre ursprünglichen PDFs sind unverändert.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please wait</source>
        <translation>Bitte warten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait for the current operation to finish before closing.</source>
        <translation>Bitte warten Sie, bis der aktuelle Vorgang abgeschlossen ist, bevor Sie das Programm schließen.</translation>
    </message>
    <message>
        <location filename="../app/window_menus.cpp" line="-70"/>
        <location filename="../app/window_undo.cpp" line="+107"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../app/window_undo.cpp" line="+2"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose pages…</source>
        <translation>Seiten auswählen…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interleave pages…</source>
        <translation>Seiten verschachteln…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort and arrange</source>
        <translation>Sortieren und anordnen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../app/window_sort.cpp" line="+44"/>
        <source>Sort by name, A to Z</source>
        <translation>Nach Name sortieren, A bis Z</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="+0"/>
        <source>Sort by name, Z to A</source>
        <translation>Nach Name sortieren, Z bis A</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="+2"/>
        <source>Sort by date modified, oldest first</source>
        <translation>Nach Änderungsdatum sortieren, älteste zuerst</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="-1"/>
        <source>Sort by date modified, newest first</source>
        <translation>Nach Änderungsdatum sortieren, neueste zuerst</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../app/window_sort.cpp" line="+17"/>
        <source>Reverse order</source>
        <translation>Reihenfolge umkehren</translation>
    </message>
    <message>
        <location filename="../app/window_merge.cpp" line="+43"/>
        <source>Choose a save folder</source>
        <translation>Speicherordner auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your saved folder is unavailable. Please choose an existing folder.</source>
        <translation>Ihr gespeicherter Ordner ist nicht verfügbar. Bitte wählen Sie einen vorhandenen Ordner.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the filename</source>
        <translation>Dateinamen prüfen</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merging your PDFs…</source>
        <translation>Ihre PDFs werden zusammengeführt…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Merged PDF saved successfully.</source>
        <translation>Das zusammengeführte PDF wurde erfolgreich gespeichert.</translation>
    </message>
    <message>
        <location filename="../app/window_pages.cpp" line="+38"/>
        <source>Choose pages of %1</source>
        <translation>Seiten von %1 auswählen</translation>
    </message>
    <message>
        <location filename="../app/window_rows.cpp" line="-190"/>
        <source>PDF files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Checking PDF files…</source>
        <translation>PDF-Dateien werden geprüft…</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Add %n file(s)</source>
        <translation>
            <numerusform>%n Datei hinzufügen</numerusform>
            <numerusform>%n Dateien hinzufügen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ready. Arrange your PDFs, then merge.</source>
        <translation>Bereit. Ordnen Sie Ihre PDFs an und führen Sie sie dann zusammen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some files could not be added</source>
        <translation>Einige Dateien konnten nicht hinzugefügt werden</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 of %2: %3, %4</source>
        <translation>%1 von %2: %3, %4</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Your PDFs  ·  %1 files  ·  %2 pages</source>
        <translation>Ihre PDFs  ·  %1 Dateien  ·  %2 Seiten</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>, %n of them blank</source>
        <translation>
            <numerusform>, davon %n leer</numerusform>
            <numerusform>, davon %n leer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+80"/>
        <source>Remove %n file(s)</source>
        <translation>
            <numerusform>%n Datei entfernen</numerusform>
            <numerusform>%n Dateien entfernen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add a folder of PDFs</source>
        <translation>Ordner mit PDFs hinzufügen</translation>
    </message>
    <message>
        <location filename="../app/window_undo.cpp" line="-3"/>
        <source>Undo %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo %1</source>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <location filename="../app/window_interleave.cpp" line="+38"/>
        <source>Interleave pages</source>
        <translation>Seiten verschachteln</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pages of %1 (the front sides) and %2 (the back sides) will alternate in the merged file: each front followed by its back.</source>
        <translation>Die Seiten von %1 (die Vorderseiten) und %2 (die Rückseiten) wechseln sich in der zusammengeführten Datei ab: Auf jede Vorderseite folgt ihre Rückseite.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The second file is in reverse order</source>
        <translation>Die zweite Datei liegt in umgekehrter Reihenfolge vor</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interleave</source>
        <translation>Verschachteln</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Interleave %1 and %2</source>
        <translation>%1 und %2 verschachteln</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../app/window_menus.cpp" line="-22"/>
        <source>Stop interleaving</source>
        <translation>Verschachtelung aufheben</translation>
    </message>
    <message>
        <location filename="../app/window_output.cpp" line="+20"/>
        <source>Document properties</source>
        <translation>Dokumenteigenschaften</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Properties taken from %1.</source>
        <translation>Eigenschaften aus %1 übernommen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 has no title, author, subject or keywords.</source>
        <translation>%1 enthält keine Angaben zu Titel, Autor, Thema oder Stichwörtern.</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <location filename="../app/worker.cpp" line="+32"/>
        <source>Unexpected error.</source>
        <translation>Unerwarteter Fehler.</translation>
    </message>
</context>
</TS>
