<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>FileRow</name>
    <message numerus="yes">
        <location filename="../app/file_row.cpp" line="+104"/>
        <source>%n more page(s) at the end</source>
        <translation>
            <numerusform>%n more page at the end</numerusform>
            <numerusform>%n more pages at the end</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>page(s) %1 of %2</source>
        <translation>
            <numerusform>page %1 of %2</numerusform>
            <numerusform>pages %1 of %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SuccessDialog</name>
    <message numerus="yes">
        <location filename="../app/success_dialog.cpp" line="+46"/>
        <source>%n PDFs combined into one file.</source>
        <translation>
            <numerusform>%n PDF combined into one file.</numerusform>
            <numerusform>%n PDFs combined into one file.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message numerus="yes">
        <location filename="../app/window.cpp" line="+303"/>
        <location filename="../app/window_rows.cpp" line="+232"/>
        <source>Move %n file(s)</source>
        <translation>
            <numerusform>Move %n file</numerusform>
            <numerusform>Move %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../app/window_rows.cpp" line="-111"/>
        <source>Add %n file(s)</source>
        <translation>
            <numerusform>Add %n file</numerusform>
            <numerusform>Add %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+44"/>
        <source>%n page(s)</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+13"/>
        <source>, %n of them blank</source>
        <translation>
            <numerusform>, %n of them blank</numerusform>
            <numerusform>, %n of them blank</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+80"/>
        <source>Remove %n file(s)</source>
        <translation>
            <numerusform>Remove %n file</numerusform>
            <numerusform>Remove %n files</numerusform>
        </translation>
    </message>
</context>
</TS>
