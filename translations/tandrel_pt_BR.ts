<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FileDelegate</name>
    <message>
        <location filename="../app/file_delegate.cpp" line="+161"/>
        <source>Drop your PDFs here</source>
        <translation>Solte seus PDFs aqui</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>or click Add PDFs to choose files</source>
        <translation>ou clique em Adicionar PDFs para escolher arquivos</translation>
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
        <translation>frentes, intercaladas com o próximo arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>backs, last page first</source>
        <translation>versos, última página primeiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>backs</source>
        <translation>versos</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n more page(s) at the end</source>
        <translation>
            <numerusform>mais %n página no final</numerusform>
            <numerusform>mais %n páginas no final</numerusform>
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
        <translation>não é possível exibir a página</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose pages</source>
        <translation>Escolher páginas</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pages of %1 to merge (it has %2). Click, Ctrl-click, Shift-click or drag to mark them; double-click or Space shows a page large.</source>
        <translation>Páginas de %1 a mesclar (o arquivo tem %2). Clique, use Ctrl+clique, Shift+clique ou arraste para marcá-las; clique duas vezes ou pressione a Barra de Espaços para ver uma página ampliada.</translation>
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
        <translation>todas as páginas (ou, por exemplo, 1-3, 7, 10-z)</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Mark at least one page.</source>
        <translation>Marque pelo menos uma página.</translation>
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
        <translation>Renderizando a página…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tandrel cannot show this page.</source>
        <translation>O Tandrel não consegue exibir esta página.</translation>
    </message>
</context>
<context>
    <name>PropertiesPanel</name>
    <message>
        <location filename="../app/properties_panel.cpp" line="+27"/>
        <location line="+1"/>
        <source>Document properties</source>
        <translation>Propriedades do documento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title, author, subject and keywords of the merged file</source>
        <translation>Título, autor, assunto e palavras-chave do arquivo mesclado</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The merged file&apos;s name</source>
        <translation>Nome do arquivo mesclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keywords</source>
        <translation>Palavras-chave</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Take from the first file</source>
        <translation>Obter do primeiro arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill in the title, author, subject and keywords of the first PDF in the list</source>
        <translation>Preencher título, autor, assunto e palavras-chave com os do primeiro PDF da lista</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/brand.cpp" line="+25"/>
        <source>About Tandrel</source>
        <translation>Sobre o Tandrel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A simple problem solved by Vantro Solmek.</source>
        <translation>Um problema simples resolvido por Vantro Solmek.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;a href=&quot;%1&quot; style=&quot;color: #be450c;&quot;&gt;Vantro Solmek on YouTube ↗&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot; style=&quot;color: #be450c;&quot;&gt;Vantro Solmek no YouTube ↗&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Need a solution to a software, computer or CAD design problem? Send your request to &lt;a href=&quot;mailto:%1&quot; style=&quot;color: #be450c;&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>Precisa de uma solução para um problema de software, de computador ou de projeto em CAD? Envie sua solicitação para &lt;a href=&quot;mailto:%1&quot; style=&quot;color: #be450c;&quot;&gt;%1&lt;/a&gt;.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tandrel is free software under the GNU General Public License, version 3 or any later version (%1), and comes with no warranty.</source>
        <translation>O Tandrel é software livre sob a GNU General Public License, versão 3 ou qualquer versão posterior (%1), e é fornecido sem nenhuma garantia.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Built with %1.</source>
        <translation>Desenvolvido com %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>SuccessDialog</name>
    <message>
        <location filename="../app/success_dialog.cpp" line="+32"/>
        <source>Merge complete</source>
        <translation>Mesclagem concluída</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Files successfully merged</source>
        <translation>Arquivos mesclados com sucesso</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n PDFs combined into one file.</source>
        <translation>
            <numerusform>%n PDF combinado em um único arquivo.</numerusform>
            <numerusform>%n PDFs combinados em um único arquivo.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Merged File</source>
        <translation>Abrir arquivo mesclado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open File Location</source>
        <translation>Abrir local do arquivo</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Could not open</source>
        <translation>Não foi possível abrir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please open this location in File Explorer:
%1</source>
        <translation>Abra este local no Explorador de Arquivos:
%1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../app/window.cpp" line="+66"/>
        <source>Add at least 2 PDFs to get started.</source>
        <translation>Adicione pelo menos 2 PDFs para começar.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>1  Add your PDFs     →     2  Drag to reorder     →     3  Merge and save</source>
        <translation>1  Adicione seus PDFs     →     2  Arraste para reordenar     →     3  Mescle e salve</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../app/window_busy.cpp" line="+62"/>
        <source>MERGE FILES</source>
        <translation>MESCLAR ARQUIVOS</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About Tandrel</source>
        <translation>Sobre o Tandrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add PDFs</source>
        <translation>Adicionar PDFs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add PDF files to the list</source>
        <translation>Adicionar arquivos PDF à lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+71"/>
        <source>Add folder</source>
        <translation>Adicionar pasta</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Add the PDFs of a folder</source>
        <translation>Adicionar os PDFs de uma pasta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort the list</source>
        <translation>Classificar a lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files to merge, in order</source>
        <translation>Arquivos PDF a mesclar, em ordem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected files up</source>
        <translation>Mover os arquivos selecionados para cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected files down</source>
        <translation>Mover os arquivos selecionados para baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected files</source>
        <translation>Remover os arquivos selecionados</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+85"/>
        <location filename="../app/window_rows.cpp" line="+275"/>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Remove all files from the list</source>
        <translation>Remover todos os arquivos da lista</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+137"/>
        <source>Choose folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Choose the save folder</source>
        <translation>Escolher a pasta de destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use default filename</source>
        <translation>Usar padrão (nome do arquivo)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge files</source>
        <translation>Mesclar arquivos</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Multiple PDFs. One tidy file.</source>
        <translation>Vários PDFs. Um só arquivo organizado.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local &amp; private</source>
        <translation>Local &amp; privado</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../app/window_rows.cpp" line="-103"/>
        <source>Your PDFs</source>
        <translation>Seus PDFs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort</source>
        <translation>Classificar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>+  Add PDFs</source>
        <translation>+  Adicionar PDFs</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files merge from top to bottom. Drag a row to change its position.</source>
        <translation>Os arquivos são mesclados de cima para baixo. Arraste uma linha para mudar a posição dela.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>↑  Move up</source>
        <translation>↑  Mover para cima</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>↓  Move down</source>
        <translation>↓  Mover para baixo</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_menus.cpp" line="+92"/>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <location filename="../app/window_rows.cpp" line="+60"/>
        <source>Move %n file(s)</source>
        <translation>
            <numerusform>Mover %n arquivo</numerusform>
            <numerusform>Mover %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save your merged PDF</source>
        <translation>Salve seu PDF mesclado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/window_output.cpp" line="+52"/>
        <source>Default save folder</source>
        <translation>Pasta de destino padrão</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Default name text</source>
        <translation>Texto do nome padrão</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e.g. Project documents</source>
        <translation>ex.: Documentos do projeto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom filename text</source>
        <translation>Texto personalizado do nome do arquivo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom filename text, remembered for next time.</source>
        <translation>Texto personalizado do nome do arquivo, lembrado para a próxima vez.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output filename</source>
        <translation>Nome do arquivo de saída</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the complete filename for this merge, or choose Use default.</source>
        <translation>Edite o nome completo do arquivo desta mesclagem ou escolha Usar padrão.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use default</source>
        <translation>Usar padrão</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Double-sided printing: start each file on a front page (adds a blank page where needed)</source>
        <translation>Impressão frente e verso: cada arquivo começa numa frente (adiciona página em branco se preciso)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double-sided printing</source>
        <translation>Impressão frente e verso</translation>
    </message>
    <message>
        <location filename="../app/window_busy.cpp" line="+0"/>
        <source>WORKING…</source>
        <translation>PROCESSANDO…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not complete the operation. Your original PDFs are unchanged.</source>
        <translation>Não foi possível concluir a operação. Seus PDFs originais não foram alterados.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please wait</source>
        <translation>Aguarde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait for the current operation to finish before closing.</source>
        <translation>Aguarde a conclusão da operação atual antes de fechar.</translation>
    </message>
    <message>
        <location filename="../app/window_menus.cpp" line="-70"/>
        <location filename="../app/window_undo.cpp" line="+107"/>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../app/window_undo.cpp" line="+2"/>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose pages…</source>
        <translation>Escolher páginas…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interleave pages…</source>
        <translation>Intercalar páginas…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort and arrange</source>
        <translation>Classificar e organizar</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../app/window_sort.cpp" line="+44"/>
        <source>Sort by name, A to Z</source>
        <translation>Classificar por nome, de A a Z</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="+0"/>
        <source>Sort by name, Z to A</source>
        <translation>Classificar por nome, de Z a A</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="+2"/>
        <source>Sort by date modified, oldest first</source>
        <translation>Classificar por data de modificação, mais antigos primeiro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="-1"/>
        <source>Sort by date modified, newest first</source>
        <translation>Classificar por data de modificação, mais recentes primeiro</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../app/window_sort.cpp" line="+17"/>
        <source>Reverse order</source>
        <translation>Inverter ordem</translation>
    </message>
    <message>
        <location filename="../app/window_merge.cpp" line="+43"/>
        <source>Choose a save folder</source>
        <translation>Escolha uma pasta de destino</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your saved folder is unavailable. Please choose an existing folder.</source>
        <translation>A pasta de destino salva não está disponível. Escolha uma pasta existente.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the filename</source>
        <translation>Verifique o nome do arquivo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merging your PDFs…</source>
        <translation>Mesclando seus PDFs…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Merged PDF saved successfully.</source>
        <translation>PDF mesclado salvo com sucesso.</translation>
    </message>
    <message>
        <location filename="../app/window_pages.cpp" line="+38"/>
        <source>Choose pages of %1</source>
        <translation>Escolher páginas de %1</translation>
    </message>
    <message>
        <location filename="../app/window_rows.cpp" line="-190"/>
        <source>Add PDF files</source>
        <translation>Adicionar arquivos PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files</source>
        <translation>Arquivos PDF</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Checking PDF files…</source>
        <translation>Verificando arquivos PDF…</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Add %n file(s)</source>
        <translation>
            <numerusform>Adicionar %n arquivo</numerusform>
            <numerusform>Adicionar %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ready. Arrange your PDFs, then merge.</source>
        <translation>Pronto. Organize seus PDFs e depois mescle-os.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some files could not be added</source>
        <translation>Não foi possível adicionar alguns arquivos</translation>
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
        <translation>Seus PDFs  ·  %1 arquivos  ·  %2 páginas</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>, %n of them blank</source>
        <translation>
            <numerusform>, %n delas em branco</numerusform>
            <numerusform>, %n delas em branco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+80"/>
        <source>Remove %n file(s)</source>
        <translation>
            <numerusform>Remover %n arquivo</numerusform>
            <numerusform>Remover %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add a folder of PDFs</source>
        <translation>Adicionar uma pasta de PDFs</translation>
    </message>
    <message>
        <location filename="../app/window_undo.cpp" line="-3"/>
        <source>Undo %1</source>
        <translation>Desfazer: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo %1</source>
        <translation>Refazer: %1</translation>
    </message>
    <message>
        <location filename="../app/window_interleave.cpp" line="+38"/>
        <source>Interleave pages</source>
        <translation>Intercalar páginas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pages of %1 (the front sides) and %2 (the back sides) will alternate in the merged file: each front followed by its back.</source>
        <translation>As páginas de %1 (as frentes) e de %2 (os versos) vão se alternar no arquivo mesclado: cada frente seguida do seu verso.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The second file is in reverse order</source>
        <translation>O segundo arquivo está em ordem inversa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interleave</source>
        <translation>Intercalar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Interleave %1 and %2</source>
        <translation>Intercalar %1 e %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../app/window_menus.cpp" line="-22"/>
        <source>Stop interleaving</source>
        <translation>Parar de intercalar</translation>
    </message>
    <message>
        <location filename="../app/window_output.cpp" line="+20"/>
        <source>Document properties</source>
        <translation>Propriedades do documento</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Properties taken from %1.</source>
        <translation>Propriedades obtidas de %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 has no title, author, subject or keywords.</source>
        <translation>%1 não tem título, autor, assunto nem palavras-chave.</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <location filename="../app/worker.cpp" line="+32"/>
        <source>Unexpected error.</source>
        <translation>Erro inesperado.</translation>
    </message>
</context>
</TS>
