<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>FileDelegate</name>
    <message>
        <location filename="../app/file_delegate.cpp" line="+161"/>
        <source>Drop your PDFs here</source>
        <translation>Trascina qui i tuoi PDF</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>or click Add PDFs to choose files</source>
        <translation>oppure fai clic su Aggiungi PDF per scegliere i file</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <location filename="../app/file_row.cpp" line="+37"/>
        <source>%1 pages · %2</source>
        <translation>%1 pagine · %2</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>fronts, interleaved with the next file</source>
        <translation>fronti, intercalati con il file successivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>backs, last page first</source>
        <translation>retro, ultima pagina per prima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>backs</source>
        <translation>retro</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n more page(s) at the end</source>
        <translation>
            <numerusform>%n pagina in più alla fine</numerusform>
            <numerusform>%n pagine in più alla fine</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>page(s) %1 of %2</source>
        <translation>
            <numerusform>pagina %1 di %2</numerusform>
            <numerusform>pagine %1 di %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>pages %1 of %2</source>
        <translation>pagine %1 di %2</translation>
    </message>
</context>
<context>
    <name>PagePicker</name>
    <message>
        <location filename="../app/page_picker.cpp" line="+64"/>
        <source>cannot show this page</source>
        <translation>impossibile mostrare la pagina</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose pages</source>
        <translation>Scegli pagine</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pages of %1 to merge (it has %2). Click, Ctrl-click, Shift-click or drag to mark them; double-click or Space shows a page large.</source>
        <translation>Pagine di %1 da unire (il file ne ha %2). Fai clic, Ctrl+clic, Maiusc+clic o trascina per selezionarle; con il doppio clic o la barra spaziatrice una pagina viene mostrata in grande.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pages</source>
        <translation>Pagine</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Page %1</source>
        <translation>Pagina %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pages:</source>
        <translation>Pagine:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every page (or for example 1-3, 7, 10-z)</source>
        <translation>tutte le pagine (oppure ad esempio 1-3, 7, 10-z)</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Mark at least one page.</source>
        <translation>Seleziona almeno una pagina.</translation>
    </message>
</context>
<context>
    <name>PageView</name>
    <message>
        <location filename="../app/page_view.cpp" line="+52"/>
        <location line="+17"/>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Drawing the page…</source>
        <translation>Rendering della pagina…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tandrel cannot show this page.</source>
        <translation>Tandrel non riesce a mostrare questa pagina.</translation>
    </message>
</context>
<context>
    <name>PropertiesPanel</name>
    <message>
        <location filename="../app/properties_panel.cpp" line="+27"/>
        <location line="+1"/>
        <source>Document properties</source>
        <translation>Proprietà documento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title, author, subject and keywords of the merged file</source>
        <translation>Titolo, autore, oggetto e parole chiave del file unito</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The merged file&apos;s name</source>
        <translation>Nome del file unito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Take from the first file</source>
        <translation>Prendi dal primo file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill in the title, author, subject and keywords of the first PDF in the list</source>
        <translation>Compila titolo, autore, oggetto e parole chiave con quelli del primo PDF dell&apos;elenco</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/brand.cpp" line="+25"/>
        <source>About Tandrel</source>
        <translation>Informazioni su Tandrel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A simple problem solved by Vantro Solmek.</source>
        <translation>Un problema semplice risolto da Vantro Solmek.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;a href=&quot;%1&quot; style=&quot;color: #be450c;&quot;&gt;Vantro Solmek on YouTube ↗&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot; style=&quot;color: #be450c;&quot;&gt;Vantro Solmek su YouTube ↗&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Need a solution to a software, computer or CAD design problem? Send your request to &lt;a href=&quot;mailto:%1&quot; style=&quot;color: #be450c;&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Ti serve una soluzione a un problema di software, di computer o di progettazione CAD? Invia la tua richiesta a &lt;a href=&quot;mailto:%1&quot; style=&quot;color: #be450c;&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tandrel is free software under the GNU General Public License, version 3 or any later version (%1), and comes with no warranty.</source>
        <translation>Tandrel è software libero distribuito secondo i termini della GNU General Public License, versione 3 o qualsiasi versione successiva (%1), e viene fornito senza alcuna garanzia.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Built with %1.</source>
        <translation>Realizzato con %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>SuccessDialog</name>
    <message>
        <location filename="../app/success_dialog.cpp" line="+32"/>
        <source>Merge complete</source>
        <translation>Unione completata</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Files successfully merged</source>
        <translation>File uniti correttamente</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n PDFs combined into one file.</source>
        <translation>
            <numerusform>%n PDF unito in un unico file.</numerusform>
            <numerusform>%n PDF uniti in un unico file.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Merged File</source>
        <translation>Apri file unito</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open File Location</source>
        <translation>Apri percorso file</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Could not open</source>
        <translation>Impossibile aprire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please open this location in File Explorer:
%1</source>
        <translation>Apri questo percorso in Esplora file:
%1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../app/window.cpp" line="+66"/>
        <source>Add at least 2 PDFs to get started.</source>
        <translation>Aggiungi almeno 2 PDF per iniziare.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>1  Add your PDFs     →     2  Drag to reorder     →     3  Merge and save</source>
        <translation>1  Aggiungi i tuoi PDF     →     2  Trascina per riordinare     →     3  Unisci e salva</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../app/window_busy.cpp" line="+62"/>
        <source>MERGE FILES</source>
        <translation>UNISCI FILE</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About Tandrel</source>
        <translation>Informazioni su Tandrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add PDFs</source>
        <translation>Aggiungi PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add PDF files to the list</source>
        <translation>Aggiungi file PDF all&apos;elenco</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+71"/>
        <source>Add folder</source>
        <translation>Aggiungi cartella</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Add the PDFs of a folder</source>
        <translation>Aggiungi i PDF di una cartella</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort the list</source>
        <translation>Ordina l&apos;elenco</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files to merge, in order</source>
        <translation>File PDF da unire, in ordine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected files up</source>
        <translation>Sposta su i file selezionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected files down</source>
        <translation>Sposta giù i file selezionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected files</source>
        <translation>Rimuovi i file selezionati</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+85"/>
        <location filename="../app/window_rows.cpp" line="+275"/>
        <source>Clear all</source>
        <translation>Rimuovi tutto</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Remove all files from the list</source>
        <translation>Rimuovi tutti i file dall&apos;elenco</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+137"/>
        <source>Choose folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Choose the save folder</source>
        <translation>Scegli la cartella di salvataggio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use default filename</source>
        <translation>Usa predefinito (nome file)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge files</source>
        <translation>Unisci file</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Multiple PDFs. One tidy file.</source>
        <translation>Più PDF. Un solo file ordinato.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local &amp; private</source>
        <translation>Locale &amp; privato</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../app/window_rows.cpp" line="-103"/>
        <source>Your PDFs</source>
        <translation>I tuoi PDF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>+  Add PDFs</source>
        <translation>+  Aggiungi PDF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files merge from top to bottom. Drag a row to change its position.</source>
        <translation>I file vengono uniti dall&apos;alto verso il basso. Trascina una riga per cambiarne la posizione.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>↑  Move up</source>
        <translation>↑  Sposta su</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>↓  Move down</source>
        <translation>↓  Sposta giù</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_menus.cpp" line="+92"/>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <location filename="../app/window_rows.cpp" line="+60"/>
        <source>Move %n file(s)</source>
        <translation>
            <numerusform>Sposta %n file</numerusform>
            <numerusform>Sposta %n file</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save your merged PDF</source>
        <translation>Salva il PDF unito</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save folder</source>
        <translation>Cartella di salvataggio</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/window_output.cpp" line="+52"/>
        <source>Default save folder</source>
        <translation>Cartella di salvataggio predefinita</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Default name text</source>
        <translation>Testo nome predefinito</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e.g. Project documents</source>
        <translation>ad es. Documenti progetto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom filename text</source>
        <translation>Testo personalizzato del nome file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom filename text, remembered for next time.</source>
        <translation>Testo personalizzato del nome file, memorizzato per la prossima volta.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filename</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output filename</source>
        <translation>Nome del file di output</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the complete filename for this merge, or choose Use default.</source>
        <translation>Modifica il nome file completo per questa unione oppure scegli Usa predefinito.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use default</source>
        <translation>Usa predefinito</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Double-sided printing: start each file on a front page (adds a blank page where needed)</source>
        <translation>Stampa fronte/retro: ogni file inizia sul fronte di un foglio (aggiunge una pagina vuota dove serve)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double-sided printing</source>
        <translation>Stampa fronte/retro</translation>
    </message>
    <message>
        <location filename="../app/window_busy.cpp" line="+0"/>
        <source>WORKING…</source>
        <translation>ELABORAZIONE…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not complete the operation. Your original PDFs are unchanged.</source>
        <translation>Impossibile completare l&apos;operazione. I PDF originali non sono stati modificati.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please wait</source>
        <translation>Attendi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait for the current operation to finish before closing.</source>
        <translation>Attendi il completamento dell&apos;operazione in corso prima di chiudere.</translation>
    </message>
    <message>
        <location filename="../app/window_menus.cpp" line="-70"/>
        <location filename="../app/window_undo.cpp" line="+107"/>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../app/window_undo.cpp" line="+2"/>
        <source>Redo</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose pages…</source>
        <translation>Scegli pagine…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interleave pages…</source>
        <translation>Intercala pagine…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort and arrange</source>
        <translation>Ordina e disponi</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../app/window_sort.cpp" line="+44"/>
        <source>Sort by name, A to Z</source>
        <translation>Ordina per nome, dalla A alla Z</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="+0"/>
        <source>Sort by name, Z to A</source>
        <translation>Ordina per nome, dalla Z alla A</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="+2"/>
        <source>Sort by date modified, oldest first</source>
        <translation>Ordina per data di modifica, prima i meno recenti</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="-1"/>
        <source>Sort by date modified, newest first</source>
        <translation>Ordina per data di modifica, prima i più recenti</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../app/window_sort.cpp" line="+17"/>
        <source>Reverse order</source>
        <translation>Inverti ordine</translation>
    </message>
    <message>
        <location filename="../app/window_merge.cpp" line="+43"/>
        <source>Choose a save folder</source>
        <translation>Scegli una cartella di salvataggio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your saved folder is unavailable. Please choose an existing folder.</source>
        <translation>La cartella di salvataggio memorizzata non è disponibile. Scegli una cartella esistente.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the filename</source>
        <translation>Controlla il nome file</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merging your PDFs…</source>
        <translation>Unione dei PDF in corso…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Merged PDF saved successfully.</source>
        <translation>PDF unito salvato correttamente.</translation>
    </message>
    <message>
        <location filename="../app/window_pages.cpp" line="+38"/>
        <source>Choose pages of %1</source>
        <translation>Scegli pagine di %1</translation>
    </message>
    <message>
        <location filename="../app/window_rows.cpp" line="-190"/>
        <source>Add PDF files</source>
        <translation>Aggiungi file PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files</source>
        <translation>File PDF</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Checking PDF files…</source>
        <translation>Verifica dei file PDF in corso…</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Add %n file(s)</source>
        <translation>
            <numerusform>Aggiungi %n file</numerusform>
            <numerusform>Aggiungi %n file</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ready. Arrange your PDFs, then merge.</source>
        <translation>Pronto. Disponi i tuoi PDF, poi uniscili.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some files could not be added</source>
        <translation>Non è stato possibile aggiungere alcuni file</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 of %2: %3, %4</source>
        <translation>%1 di %2: %3, %4</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n pagina</numerusform>
            <numerusform>%n pagine</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Your PDFs  ·  %1 files  ·  %2 pages</source>
        <translation>I tuoi PDF  ·  %1 file  ·  %2 pagine</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>, %n of them blank</source>
        <translation>
            <numerusform>, di cui %n vuota</numerusform>
            <numerusform>, di cui %n vuote</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+80"/>
        <source>Remove %n file(s)</source>
        <translation>
            <numerusform>Rimuovi %n file</numerusform>
            <numerusform>Rimuovi %n file</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add a folder of PDFs</source>
        <translation>Aggiungi una cartella di PDF</translation>
    </message>
    <message>
        <location filename="../app/window_undo.cpp" line="-3"/>
        <source>Undo %1</source>
        <translation>Annulla: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo %1</source>
        <translation>Ripristina: %1</translation>
    </message>
    <message>
        <location filename="../app/window_interleave.cpp" line="+38"/>
        <source>Interleave pages</source>
        <translation>Intercala pagine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pages of %1 (the front sides) and %2 (the back sides) will alternate in the merged file: each front followed by its back.</source>
        <translation>Le pagine di %1 (i fronti) e di %2 (i retro) si alterneranno nel file unito: ogni fronte sarà seguito dal proprio retro.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The second file is in reverse order</source>
        <translation>Il secondo file è in ordine inverso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interleave</source>
        <translation>Intercala</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Interleave %1 and %2</source>
        <translation>Intercala %1 e %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../app/window_menus.cpp" line="-22"/>
        <source>Stop interleaving</source>
        <translation>Non intercalare più</translation>
    </message>
    <message>
        <location filename="../app/window_output.cpp" line="+20"/>
        <source>Document properties</source>
        <translation>Proprietà documento</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Properties taken from %1.</source>
        <translation>Proprietà riprese da %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 has no title, author, subject or keywords.</source>
        <translation>%1 non ha titolo, autore, oggetto né parole chiave.</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <location filename="../app/worker.cpp" line="+32"/>
        <source>Unexpected error.</source>
        <translation>Errore imprevisto.</translation>
    </message>
</context>
</TS>
