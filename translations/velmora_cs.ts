<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="cs_CZ">
<context>
    <name>VelmoraCli</name>
    <message numerus="yes">
        <location filename="../cli/CheckCommand.cpp" line="+46"/>
        <source>%n kategorie</source>
        <translation>
            <numerusform>%n kategorie</numerusform>
            <numerusform>%n kategorie</numerusform>
            <numerusform>%n kategorií</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n jednotka</source>
        <translation>
            <numerusform>%n jednotka</numerusform>
            <numerusform>%n jednotky</numerusform>
            <numerusform>%n jednotek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n problém</source>
        <translation>
            <numerusform>%n problém</numerusform>
            <numerusform>%n problémy</numerusform>
            <numerusform>%n problémů</numerusform>
        </translation>
    </message>
</context>
</TS>
