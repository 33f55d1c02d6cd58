<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>FileDelegate</name>
    <message>
        <location filename="../app/file_delegate.cpp" line="+161"/>
        <source>Drop your PDFs here</source>
        <translation>将 PDF 文件拖放到此处</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>or click Add PDFs to choose files</source>
        <translation>或单击“添加 PDF”选择文件</translation>
    </message>
</context>
<context>
    <name>FileRow</name>
    <message>
        <location filename="../app/file_row.cpp" line="+37"/>
        <source>%1 pages · %2</source>
        <translation>%1 页 · %2</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>fronts, interleaved with the next file</source>
        <translation>正面，与下一个文件交错排列</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>backs, last page first</source>
        <translation>背面，最后一页在前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>backs</source>
        <translation>背面</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n more page(s) at the end</source>
        <translation>
            <numerusform>末尾另有 %n 页</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>page(s) %1 of %2</source>
        <translation>
            <numerusform>第 %1 页（共 %2 页）</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>pages %1 of %2</source>
        <translation>第 %1 页（共 %2 页）</translation>
    </message>
</context>
<context>
    <name>PagePicker</name>
    <message>
        <location filename="../app/page_picker.cpp" line="+64"/>
        <source>cannot show this page</source>
        <translation>无法显示此页</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Choose pages</source>
        <translation>选择页面</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Pages of %1 to merge (it has %2). Click, Ctrl-click, Shift-click or drag to mark them; double-click or Space shows a page large.</source>
        <translation>%1 中要合并的页面（该文件共 %2 页）。单击、按住 Ctrl 单击、按住 Shift 单击或拖动可选择页面；双击或按空格键可放大显示页面。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Pages</source>
        <translation>页面</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Pages:</source>
        <translation>页面：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>every page (or for example 1-3, 7, 10-z)</source>
        <translation>所有页面（或输入范围，例如 1-3, 7, 10-z）</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Mark at least one page.</source>
        <translation>请至少选择一页。</translation>
    </message>
</context>
<context>
    <name>PageView</name>
    <message>
        <location filename="../app/page_view.cpp" line="+52"/>
        <location line="+17"/>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Drawing the page…</source>
        <translation>正在绘制页面…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Tandrel cannot show this page.</source>
        <translation>Tandrel 无法显示此页。</translation>
    </message>
</context>
<context>
    <name>PropertiesPanel</name>
    <message>
        <location filename="../app/properties_panel.cpp" line="+27"/>
        <location line="+1"/>
        <source>Document properties</source>
        <translation>文档属性</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Title, author, subject and keywords of the merged file</source>
        <translation>合并后文件的标题、作者、主题和关键字</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The merged file&apos;s name</source>
        <translation>合并后文件的名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Author</source>
        <translation>作者</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Subject</source>
        <translation>主题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keywords</source>
        <translation>关键字</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Take from the first file</source>
        <translation>从第一个文件获取</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fill in the title, author, subject and keywords of the first PDF in the list</source>
        <translation>填入列表中第一个 PDF 文件的标题、作者、主题和关键字</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../app/brand.cpp" line="+25"/>
        <source>About Tandrel</source>
        <translation>关于 Tandrel</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A simple problem solved by Vantro Solmek.</source>
        <translation>由 Vantro Solmek 解决的一个简单问题。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&lt;a href=&quot;%1&quot; style=&quot;color: #be450c;&quot;&gt;Vantro Solmek on YouTube ↗&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;%1&quot; style=&quot;color: #be450c;&quot;&gt;Vantro Solmek 的 YouTube 频道 ↗&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Need a solution to a software, computer or CAD design problem? Send your request to &lt;a href=&quot;mailto:%1&quot; style=&quot;color: #be450c;&quot;&gt;%1&lt;/a&gt;.</source>
        <translation>需要解决软件、计算机或 CAD 设计方面的问题？请将需求发送至 &lt;a href=&quot;mailto:%1&quot; style=&quot;color: #be450c;&quot;&gt;%1&lt;/a&gt;。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tandrel is free software under the GNU General Public License, version 3 or any later version (%1), and comes with no warranty.</source>
        <translation>Tandrel 是自由软件，依据 GNU 通用公共许可证第 3 版或任何更高版本（%1）授权，不提供任何担保。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Built with %1.</source>
        <translation>使用 %1 构建。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>SuccessDialog</name>
    <message>
        <location filename="../app/success_dialog.cpp" line="+32"/>
        <source>Merge complete</source>
        <translation>合并完成</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Files successfully merged</source>
        <translation>文件已成功合并</translation>
    </message>
    <message numerus="yes">
        <location line="+3"/>
        <source>%n PDFs combined into one file.</source>
        <translation>
            <numerusform>已将 %n 个 PDF 文件合并为一个文件。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Open Merged File</source>
        <translation>打开合并后的文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open File Location</source>
        <translation>打开文件所在的位置</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Could not open</source>
        <translation>无法打开</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please open this location in File Explorer:
%1</source>
        <translation>请在文件资源管理器中打开此位置：
%1</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <location filename="../app/window.cpp" line="+66"/>
        <source>Add at least 2 PDFs to get started.</source>
        <translation>请至少添加 2 个 PDF 文件以开始。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>1  Add your PDFs     →     2  Drag to reorder     →     3  Merge and save</source>
        <translation>1  添加 PDF 文件     →     2  拖动以调整顺序     →     3  合并并保存</translation>
    </message>
    <message>
        <location line="+43"/>
        <location filename="../app/window_busy.cpp" line="+62"/>
        <source>MERGE FILES</source>
        <translation>合并文件</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>About Tandrel</source>
        <translation>关于 Tandrel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Add PDFs</source>
        <translation>添加 PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Add PDF files to the list</source>
        <translation>将 PDF 文件添加到列表</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+71"/>
        <source>Add folder</source>
        <translation>添加文件夹</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Add the PDFs of a folder</source>
        <translation>添加文件夹中的 PDF 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sort the list</source>
        <translation>对列表排序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files to merge, in order</source>
        <translation>要合并的 PDF 文件（按顺序）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move up</source>
        <translation>上移</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected files up</source>
        <translation>将所选文件上移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move down</source>
        <translation>下移</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Move the selected files down</source>
        <translation>将所选文件下移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remove the selected files</source>
        <translation>移除所选文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+85"/>
        <location filename="../app/window_rows.cpp" line="+275"/>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>Remove all files from the list</source>
        <translation>从列表中移除所有文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+137"/>
        <source>Choose folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <location line="-137"/>
        <source>Choose the save folder</source>
        <translation>选择保存文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use default filename</source>
        <translation>使用默认文件名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Merge files</source>
        <translation>合并文件</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Multiple PDFs. One tidy file.</source>
        <translation>多个 PDF，合成一个整洁的文件。</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Local &amp; private</source>
        <translation>本地处理，保护隐私</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../app/window_rows.cpp" line="-103"/>
        <source>Your PDFs</source>
        <translation>PDF 文件</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>+  Add PDFs</source>
        <translation>+  添加 PDF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Files merge from top to bottom. Drag a row to change its position.</source>
        <translation>文件按从上到下的顺序合并。拖动某一行可更改其位置。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>↑  Move up</source>
        <translation>↑  上移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>↓  Move down</source>
        <translation>↓  下移</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_menus.cpp" line="+92"/>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message numerus="yes">
        <location line="+28"/>
        <location filename="../app/window_rows.cpp" line="+60"/>
        <source>Move %n file(s)</source>
        <translation>
            <numerusform>移动 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save your merged PDF</source>
        <translation>保存合并后的 PDF</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save folder</source>
        <translation>保存文件夹</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../app/window_output.cpp" line="+52"/>
        <source>Default save folder</source>
        <translation>默认保存文件夹</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Default name text</source>
        <translation>默认名称文本</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>e.g. Project documents</source>
        <translation>例如：项目文档</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom filename text</source>
        <translation>自定义文件名文本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom filename text, remembered for next time.</source>
        <translation>自定义文件名文本，下次使用时仍会保留。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Output filename</source>
        <translation>输出文件名</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit the complete filename for this merge, or choose Use default.</source>
        <translation>编辑本次合并的完整文件名，或选择“使用默认值”。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Use default</source>
        <translation>使用默认值</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Double-sided printing: start each file on a front page (adds a blank page where needed)</source>
        <translation>双面打印：每个文件从正面开始（必要时添加空白页）</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Double-sided printing</source>
        <translation>双面打印</translation>
    </message>
    <message>
        <location filename="../app/window_busy.cpp" line="+0"/>
        <source>WORKING…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Could not complete the operation. Your original PDFs are unchanged.</source>
        <translation>无法完成该操作。原始 PDF 文件未做任何更改。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Please wait</source>
        <translation>请稍候</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait for the current operation to finish before closing.</source>
        <translation>请等待当前操作完成后再关闭。</translation>
    </message>
    <message>
        <location filename="../app/window_menus.cpp" line="-70"/>
        <location filename="../app/window_undo.cpp" line="+107"/>
        <source>Undo</source>
        <translation>撤消</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../app/window_undo.cpp" line="+2"/>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Choose pages…</source>
        <translation>选择页面…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Interleave pages…</source>
        <translation>交错排列页面…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Sort and arrange</source>
        <translation>排序和排列</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../app/window_sort.cpp" line="+44"/>
        <source>Sort by name, A to Z</source>
        <translation>按名称排序（A 到 Z）</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="+0"/>
        <source>Sort by name, Z to A</source>
        <translation>按名称排序（Z 到 A）</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="+2"/>
        <source>Sort by date modified, oldest first</source>
        <translation>按修改日期排序（最早的在前）</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../app/window_sort.cpp" line="-1"/>
        <source>Sort by date modified, newest first</source>
        <translation>按修改日期排序（最新的在前）</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../app/window_sort.cpp" line="+17"/>
        <source>Reverse order</source>
        <translation>反转顺序</translation>
    </message>
    <message>
        <location filename="../app/window_merge.cpp" line="+43"/>
        <source>Choose a save folder</source>
        <translation>选择保存文件夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Your saved folder is unavailable. Please choose an existing folder.</source>
        <translation>之前设置的保存文件夹不可用。请选择一个现有文件夹。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the filename</source>
        <translation>请检查文件名</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Merging your PDFs…</source>
        <translation>正在合并 PDF 文件…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Merged PDF saved successfully.</source>
        <translation>已成功保存合并后的 PDF。</translation>
    </message>
    <message>
        <location filename="../app/window_pages.cpp" line="+38"/>
        <source>Choose pages of %1</source>
        <translation>选择 %1 的页面</translation>
    </message>
    <message>
        <location filename="../app/window_rows.cpp" line="-190"/>
        <source>Add PDF files</source>
        <translation>添加 PDF 文件</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF files</source>
        <translation>PDF 文件</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>Checking PDF files…</source>
        <translation>正在检查 PDF 文件…</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Add %n file(s)</source>
        <translation>
            <numerusform>添加 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Ready. Arrange your PDFs, then merge.</source>
        <translation>准备就绪。请排列好 PDF 文件，然后进行合并。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Some files could not be added</source>
        <translation>部分文件无法添加</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>%1 of %2: %3, %4</source>
        <translation>第 %1 项，共 %2 项：%3，%4</translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n 页</numerusform>
        </translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Your PDFs  ·  %1 files  ·  %2 pages</source>
        <translation>PDF 文件  ·  %1 个文件  ·  %2 页</translation>
    </message>
    <message numerus="yes">
        <location line="+2"/>
        <source>, %n of them blank</source>
        <translation>
            <numerusform>，其中 %n 页为空白页</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+80"/>
        <source>Remove %n file(s)</source>
        <translation>
            <numerusform>移除 %n 个文件</numerusform>
        </translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Add a folder of PDFs</source>
        <translation>添加包含 PDF 文件的文件夹</translation>
    </message>
    <message>
        <location filename="../app/window_undo.cpp" line="-3"/>
        <source>Undo %1</source>
        <translation>撤消：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Redo %1</source>
        <translation>重做：%1</translation>
    </message>
    <message>
        <location filename="../app/window_interleave.cpp" line="+38"/>
        <source>Interleave pages</source>
        <translation>交错排列页面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The pages of %1 (the front sides) and %2 (the back sides) will alternate in the merged file: each front followed by its back.</source>
        <translation>%1（正面）和 %2（背面）的页面将在合并后的文件中交替排列：每个正面之后紧跟其背面。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The second file is in reverse order</source>
        <translation>第二个文件为倒序</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interleave</source>
        <translation>交错排列</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Interleave %1 and %2</source>
        <translation>交错排列 %1 和 %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../app/window_menus.cpp" line="-22"/>
        <source>Stop interleaving</source>
        <translation>解除交错排列</translation>
    </message>
    <message>
        <location filename="../app/window_output.cpp" line="+20"/>
        <source>Document properties</source>
        <translation>文档属性</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Properties taken from %1.</source>
        <translation>已从 %1 获取属性。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 has no title, author, subject or keywords.</source>
        <translation>%1 没有标题、作者、主题或关键字。</translation>
    </message>
</context>
<context>
    <name>Worker</name>
    <message>
        <location filename="../app/worker.cpp" line="+32"/>
        <source>Unexpected error.</source>
        <translation>发生意外错误。</translation>
    </message>
</context>
</TS>
