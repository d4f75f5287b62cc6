<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>qv::LanguageMenu</name>
    <message>
        <source>Language</source>
        <extracomment>The menu entry that lists the languages the editor can speak</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
