<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>QvctlHistory</name>
    <message numerus="yes">
        <source>there is no snapshot %1: the history of %2 has %n, numbered from 1, the newest (see &quot;qvctl history&quot;)</source>
        <extracomment>%1 is the number asked for, %2 the controller, as &quot;QV Studio&quot; (QV-12), %n how many snapshots there are</extracomment>
        <translation>
            <numerusform>there is no snapshot %1: the history of %2 has %n, numbered from 1, the newest (see &quot;qvctl history&quot;)</numerusform>
            <numerusform>there is no snapshot %1: the history of %2 has %n, numbered from 1, the newest (see &quot;qvctl history&quot;)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QvctlUpdate</name>
    <message numerus="yes">
        <source>The controller waits in update mode on %1.
Image      %2 (%n bytes)
</source>
        <extracomment>%1 is the boot loader&apos;s port, %2 the image, %n its size</extracomment>
        <translation>
            <numerusform>The controller waits in update mode on %1.
Image      %2 (%n byte)
</numerusform>
            <numerusform>The controller waits in update mode on %1.
Image      %2 (%n bytes)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Installed  %1
Image      %2 (%n bytes)
</source>
        <extracomment>%1 is the installed firmware version, %2 the image file, %n its size</extracomment>
        <translation>
            <numerusform>Installed  %1
Image      %2 (%n byte)
</numerusform>
            <numerusform>Installed  %1
Image      %2 (%n bytes)
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationComparison</name>
    <message numerus="yes">
        <source>%n values</source>
        <translation>
            <numerusform>%n value</numerusform>
            <numerusform>%n values</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n states</source>
        <translation>
            <numerusform>%n state</numerusform>
            <numerusform>%n states</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harmony voice states</source>
        <translation>
            <numerusform>%n harmony voice state</numerusform>
            <numerusform>%n harmony voice states</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harmony notes</source>
        <translation>
            <numerusform>%n harmony note</numerusform>
            <numerusform>%n harmony notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harmony channels</source>
        <translation>
            <numerusform>%n harmony channel</numerusform>
            <numerusform>%n harmony channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n presets changed</source>
        <translation>
            <numerusform>%n preset changed</numerusform>
            <numerusform>%n presets changed</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationFile</name>
    <message numerus="yes">
        <source>a list of %n whole numbers</source>
        <translation>
            <numerusform>a list of %n whole number</numerusform>
            <numerusform>a list of %n whole numbers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a list of %n objects</source>
        <translation>
            <numerusform>a list of %n object</numerusform>
            <numerusform>a list of %n objects</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationPreviewDialog</name>
    <message numerus="yes">
        <source>Presets %1</source>
        <extracomment>The presets that stay as they are; %1 is a list of their numbers, such as &quot;1, 2, 5 to 12&quot;</extracomment>
        <translation>
            <numerusform>Preset %1</numerusform>
            <numerusform>Presets %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::KeyMapping</name>
    <message numerus="yes">
        <source>The scale has %n notes, its 1/1 and %1 degrees below the period; twelve keys hold at most twelve.</source>
        <extracomment>%n counts the scale&apos;s notes; %1 is the number of its degrees, one fewer</extracomment>
        <translation>
            <numerusform>The scale has %n note, its 1/1 and %1 degrees below the period; twelve keys hold at most twelve.</numerusform>
            <numerusform>The scale has %n notes, its 1/1 and %1 degrees below the period; twelve keys hold at most twelve.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::PortAccessHelp</name>
    <message numerus="yes">
        <source>The port is busy: %1 have it open.</source>
        <extracomment>%1 lists programs by name and process number: &quot;ModemManager&quot; (812), &quot;minicom&quot; (4410)</extracomment>
        <translation>
            <numerusform>The port is busy: %1 has it open.</numerusform>
            <numerusform>The port is busy: %1 have it open.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::RestoreReport</name>
    <message numerus="yes">
        <source>%n of the settings did not take: %1</source>
        <extracomment>%1 lists the settings, each with what was written and what the controller reads back</extracomment>
        <translation>
            <numerusform>%n of the settings did not take: %1</numerusform>
            <numerusform>%n of the settings did not take: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Written, but the controller did not take %n settings:</source>
        <translation>
            <numerusform>Written, but the controller did not take %n setting:</numerusform>
            <numerusform>Written, but the controller did not take %n settings:</numerusform>
        </translation>
    </message>
</context>
</TS>
