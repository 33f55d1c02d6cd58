<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>FileDelegate</name>
    <message>
        <location filename="../app/file_delegate.cpp" line="+161"/>
        <source>Drop your PDFs here</source>
        <translation>Upuść tutaj pliki PDF</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>or click Add PDFs to choose files</source>
        <translation>lub kliknij „Dodaj pliki PDF”, aby wybrać pliki</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <location filename="../app/file_row.cpp" line="+37"/>
        <source>%1 pages · %2</source>
        <translation>Stron: %1 · %2</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>fronts, interleaved with the next file</source>
        <translation>strony przednie, przeplatane z następnym plikiem</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>backs, last page first</source>
        <translation>strony tylne, od ostatniej</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>backs</source>
        <translation>strony tylne</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n more page(s) at the end</source>
        <translation>
            <numerusform>jeszcze %n strona na końcu</numerusform>
            <numerusform>jeszcze %n strony na końcu</numerusform>
            <numerusform>jeszcze %n stron na końcu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>page(s) %1 of %2</source>
        <translation>
            <numerusform>strona %1 z %2</numerusform>
            <numerusform>strony %1 z %2</numerusform>
            <numerusform>strony %1 z %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>pages %1 of %2</source>
        <translation>strony %1 z %2</translation>
    </message>
</context>
<context>
    <name>PagePicker</name>
    <message>
        <location filename="../app/page_picker.cpp" line="+64"/>
        <source>cannot show this page</source>
        <translation>nie można wyświetlić tej strony</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose pages</source>
        <translation>Wybierz strony</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pages of %1 to merge (it has %2). Click, Ctrl-click, Shift-click or drag to mark them; double-click or Space shows a page large.</source>
        <translation>Strony pliku %1 do scalenia (liczba stron: %2). Zaznacz je kliknięciem, Ctrl+kliknięciem, Shift+kliknięciem lub przeciągnięciem; dwukrotne kliknięcie lub spacja pokazuje stronę w powiększeniu.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Page %1</source>
        <translation>Strona %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pages:</source>
        <translation>Strony:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every page (or for example 1-3, 7, 10-z)</source>
        <translation>wszystkie strony (lub na przykład 1-3, 7, 10-z)</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Mark at least one page.</source>
        <translation>Zaznacz co najmniej jedną stronę.</translation>
    </message>
</context>
<context>
    <name>PageView</name>
    <message>
        <location filename="../app/page_view.cpp" line="+52"/>
        <location line="+17"/>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Drawing the page…</source>
        <translation>Renderowanie strony…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tandrel cannot show this page.</source>
        <translation>Tandrel nie może wyświetlić tej strony.</translation>
    </message>
</context>
<context>
    <name>PropertiesPanel</name>
    <message>
        <location filename="../app/properties_panel.cpp" line="+27"/>
        <location line="+1"/>
        <source>Document properties</source>
        <translation>Właściwości dokumentu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title, author, subject and keywords of the merged file</source>
        <translation>Tytuł, autor, temat i słowa kluczowe scalonego pliku</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The merged file&apos;s name</source>
        <translation>Nazwa scalonego pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject</source>
        <translation>Temat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Take from the first file</source>
        <translation>Pobierz z pierwszego pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill in the title, author, subject and keywords of the first PDF in the list</source>
        <translation>Wypełnij tytuł, autora, temat i słowa kluczowe danymi z pierwszego pliku PDF na liście</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/brand.cpp" line="+25"/>
        <source>About Tandrel</source>
        <translation>O programie Tandrel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A simple problem solved by Vantro Solmek.</source>
        <translation>Prosty problem, który rozwiązał Vantro Solmek.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;a href=&quot;%1&quot; style=&quot;color: #be450c;&quot;&gt;Vantro Solmek on YouTube ↗&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot; style=&quot;color: #be450c;&quot;&gt;Vantro Solmek w serwisie YouTube ↗&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Need a solution to a software, computer or CAD design problem? Send your request to &lt;a href=&quot;mailto:%1&quot; style=&quot;color: #be450c;&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Szukasz rozwiązania problemu z oprogramowaniem, komputerem lub projektowaniem CAD? Wyślij zapytanie na adres &lt;a href=&quot;mailto:%1&quot; style=&quot;color: #be450c;&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tandrel is free software under the GNU General Public License, version 3 or any later version (%1), and comes with no warranty.</source>
        <translation>Tandrel jest wolnym oprogramowaniem udostępnianym na warunkach licencji GNU General Public License w wersji 3 lub dowolnej późniejszej (%1), bez jakiejkolwiek gwarancji.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Built with %1.</source>
        <translation>Zbudowano przy użyciu: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>SuccessDialog</name>
    <message>
        <location filename="../app/success_dialog.cpp" line="+32"/>
        <source>Merge complete</source>
        <translation>Scalanie zakończone</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Files successfully merged</source>
        <translation>Pliki zostały scalone</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n PDFs combined into one file.</source>
        <translation>
            <numerusform>Scalono %n plik PDF w jeden plik.</numerusform>
            <numerusform>Scalono %n pliki PDF w jeden plik.</numerusform>
            <numerusform>Scalono %n plików PDF w jeden plik.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Merged File</source>
        <translation>Otwórz scalony plik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open File Location</source>
        <translation>Otwórz lokalizację pliku</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Could not open</source>
        <translation>Nie można otworzyć</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please open this location in File Explorer:
%1</source>
        <translation>Otwórz tę lokalizację w Eksploratorze plików:
%1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../app/window.cpp" line="+66"/>
        <source>Add at least 2 PDFs to get started.</source>
        <translation>Aby rozpocząć, dodaj co najmniej 2 pliki PDF.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>1  Add your PDFs     →     2  Drag to reorder     →     3  Merge and save</source>
        <translation>1  Dodaj pliki PDF     →     2  Przeciągnij, by ułożyć     →     3  Scal i zapisz</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../app/window_busy.cpp" line="+62"/>
        <source>MERGE FILES</source>
        <translation>SCAL PLIKI</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About Tandrel</source>
        <translation>O programie Tandrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add PDFs</source>
        <translation>Dodaj pliki PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add PDF files to the list</source>
        <translation>Dodaj pliki PDF do listy</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+71"/>
        <source>Add folder</source>
        <translation>Dodaj folder</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Add the PDFs of a folder</source>
        <translation>Dodaj pliki PDF z folderu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort the list</source>
        <translation>Sortuj listę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files to merge, in order</source>
        <translation>Pliki PDF do scalenia, w kolejności</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected files up</source>
        <translation>Przenieś zaznaczone pliki w górę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected files down</source>
        <translation>Przenieś zaznaczone pliki w dół</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected files</source>
        <translation>Usuń zaznaczone pliki</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+85"/>
        <location filename="../app/window_rows.cpp" line="+275"/>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Remove all files from the list</source>
        <translation>Usuń wszystkie pliki z listy</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+137"/>
        <source>Choose folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Choose the save folder</source>
        <translation>Wybierz folder zapisu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use default filename</source>
        <translation>Użyj domyślnej nazwy pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge files</source>
        <translation>Scal pliki</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status</source>
        <translation>Stan</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Multiple PDFs. One tidy file.</source>
        <translation>Wiele plików PDF. Jeden uporządkowany plik.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local &amp; private</source>
        <translation>Lokalnie i prywatnie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../app/window_rows.cpp" line="-103"/>
        <source>Your PDFs</source>
        <translation>Pliki PDF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>+  Add PDFs</source>
        <translation>+  Dodaj pliki PDF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files merge from top to bottom. Drag a row to change its position.</source>
        <translation>Pliki są scalane od góry do dołu. Przeciągnij wiersz, aby zmienić jego pozycję.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>↑  Move up</source>
        <translation>↑  W górę</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>↓  Move down</source>
        <translation>↓  W dół</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_menus.cpp" line="+92"/>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <location filename="../app/window_rows.cpp" line="+60"/>
        <source>Move %n file(s)</source>
        <translation>
            <numerusform>Przenieś %n plik</numerusform>
            <numerusform>Przenieś %n pliki</numerusform>
            <numerusform>Przenieś %n plików</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save your merged PDF</source>
        <translation>Zapisz scalony plik PDF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save folder</source>
        <translation>Folder zapisu</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/window_output.cpp" line="+52"/>
        <source>Default save folder</source>
        <translation>Domyślny folder zapisu</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Default name text</source>
        <translation>Domyślny tekst nazwy</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e.g. Project documents</source>
        <translation>np. Dokumenty projektu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom filename text</source>
        <translation>Własny tekst nazwy pliku</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom filename text, remembered for next time.</source>
        <translation>Własny tekst nazwy pliku, zapamiętywany na następny raz.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filename</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output filename</source>
        <translation>Nazwa pliku wynikowego</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the complete filename for this merge, or choose Use default.</source>
        <translation>Edytuj pełną nazwę pliku dla tego scalania lub wybierz „Użyj domyślnej”.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use default</source>
        <translation>Użyj domyślnej</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Double-sided printing: start each file on a front page (adds a blank page where needed)</source>
        <translation>Druk dwustronny: każdy plik zaczyna się na nowej kartce (w razie potrzeby dodaje pustą stronę)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double-sided printing</source>
        <translation>Drukowanie dwustronne</translation>
    </message>
    <message>
        <location filename="../app/window_busy.cpp" line="+0"/>
        <source>WORKING…</source>
        <translation>PRZETWARZANIE…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not complete the operation. Your original PDFs are unchanged.</source>
        <translation>Nie można ukończyć operacji. Oryginalne pliki PDF pozostały bez zmian.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please wait</source>
        <translation>Proszę czekać</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait for the current operation to finish before closing.</source>
        <translation>Przed zamknięciem zaczekaj na zakończenie bieżącej operacji.</translation>
    </message>
    <message>
        <location filename="../app/window_menus.cpp" line="-70"/>
        <location filename="../app/window_undo.cpp" line="+107"/>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../app/window_undo.cpp" line="+2"/>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose pages…</source>
        <translation>Wybierz strony…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interleave pages…</source>
        <translation>Przepleć strony…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort and arrange</source>
        <translation>Sortuj i uporządkuj</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../app/window_sort.cpp" line="+44"/>
        <source>Sort by name, A to Z</source>
        <translation>Sortuj według nazwy, od A do Z</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="+0"/>
        <source>Sort by name, Z to A</source>
        <translation>Sortuj według nazwy, od Z do A</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="+2"/>
        <source>Sort by date modified, oldest first</source>
        <translation>Sortuj według daty modyfikacji, od najstarszych</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="-1"/>
        <source>Sort by date modified, newest first</source>
        <translation>Sortuj według daty modyfikacji, od najnowszych</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../app/window_sort.cpp" line="+17"/>
        <source>Reverse order</source>
        <translation>Odwróć kolejność</translation>
    </message>
    <message>
        <location filename="../app/window_merge.cpp" line="+43"/>
        <source>Choose a save folder</source>
        <translation>Wybierz folder zapisu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your saved folder is unavailable. Please choose an existing folder.</source>
        <translation>Zapisany folder jest niedostępny. Wybierz istniejący folder.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the filename</source>
        <translation>Sprawdź nazwę pliku</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merging your PDFs…</source>
        <translation>Scalanie plików PDF…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Merged PDF saved successfully.</source>
        <translation>Scalony plik PDF został zapisany.</translation>
    </message>
    <message>
        <location filename="../app/window_pages.cpp" line="+38"/>
        <source>Choose pages of %1</source>
        <translation>Wybierz strony pliku %1</translation>
    </message>
    <message>
        <location filename="../app/window_rows.cpp" line="-190"/>
        <source>Add PDF files</source>
        <translation>Dodaj pliki PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files</source>
        <translation>Pliki PDF</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Checking PDF files…</source>
        <translation>Sprawdzanie plików PDF…</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Add %n file(s)</source>
        <translation>
            <numerusform>Dodaj %n plik</numerusform>
            <numerusform>Dodaj %n pliki</numerusform>
            <numerusform>Dodaj %n plików</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ready. Arrange your PDFs, then merge.</source>
        <translation>Gotowe. Ustaw kolejność plików PDF, a następnie je scal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some files could not be added</source>
        <translation>Nie można dodać niektórych plików</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 of %2: %3, %4</source>
        <translation>%1 z %2: %3, %4</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n strona</numerusform>
            <numerusform>%n strony</numerusform>
            <numerusform>%n stron</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Your PDFs  ·  %1 files  ·  %2 pages</source>
        <translation>Pliki PDF  ·  plików: %1  ·  stron: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>, %n of them blank</source>
        <translation>
            <numerusform>, w tym %n pusta</numerusform>
            <numerusform>, w tym %n puste</numerusform>
            <numerusform>, w tym %n pustych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+80"/>
        <source>Remove %n file(s)</source>
        <translation>
            <numerusform>Usuń %n plik</numerusform>
            <numerusform>Usuń %n pliki</numerusform>
            <numerusform>Usuń %n plików</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add a folder of PDFs</source>
        <translation>Dodaj folder z plikami PDF</translation>
    </message>
    <message>
        <location filename="../app/window_undo.cpp" line="-3"/>
        <source>Undo %1</source>
        <translation>Cofnij: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo %1</source>
        <translation>Ponów: %1</translation>
    </message>
    <message>
        <location filename="../app/window_interleave.cpp" line="+38"/>
        <source>Interleave pages</source>
        <translation>Przepleć strony</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pages of %1 (the front sides) and %2 (the back sides) will alternate in the merged file: each front followed by its back.</source>
        <translation>Strony pliku %1 (strony przednie) i pliku %2 (strony tylne) zostaną ułożone na przemian w scalonym pliku: po każdej stronie przedniej nastąpi jej strona tylna.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The second file is in reverse order</source>
        <translation>Drugi plik ma odwróconą kolejność</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interleave</source>
        <translation>Przepleć</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Interleave %1 and %2</source>
        <translation>Przepleć %1 i %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../app/window_menus.cpp" line="-22"/>
        <source>Stop interleaving</source>
        <translation>Zakończ przeplatanie</translation>
    </message>
    <message>
        <location filename="../app/window_output.cpp" line="+20"/>
        <source>Document properties</source>
        <translation>Właściwości dokumentu</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Properties taken from %1.</source>
        <translation>Właściwości pobrane z pliku %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 has no title, author, subject or keywords.</source>
        <translation>Plik %1 nie ma tytułu, autora, tematu ani słów kluczowych.</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <location filename="../app/worker.cpp" line="+32"/>
        <source>Unexpected error.</source>
        <translation>Nieoczekiwany błąd.</translation>
    </message>
</context>
</TS>
