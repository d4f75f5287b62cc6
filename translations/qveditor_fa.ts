<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>qv::CommandLine</name>
    <message>
        <source>Editor for the QV family of USB music controllers. It finds the controller among the serial ports and connects to it by itself.</source>
        <translation>ویرایشگر کنترلرهای موسیقی USB خانوادهٔ QV. کنترلر را میان پورت‌های سریال پیدا می‌کند و خودش به آن وصل می‌شود.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>راهنمای گزینه‌های خط فرمان را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>اطلاعات نسخه را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Add a simulated QV controller, so that the editor can be tried without one.</source>
        <translation>یک کنترلر QV شبیه‌سازی‌شده می‌افزاید تا بتوان ویرایشگر را بدون کنترلر امتحان کرد.</translation>
    </message>
    <message>
        <source>The language of the editor: %1. Without it, the language last chosen in the editor&apos;s menu, else the desktop&apos;s.</source>
        <extracomment>%1 is the list of language codes, such as &quot;en, ar, fa, tr&quot;</extracomment>
        <translation>زبان ویرایشگر: %1. بدون آن، زبانی که آخرین بار در منوی ویرایشگر انتخاب شده است، وگرنه زبان دسکتاپ.</translation>
    </message>
    <message>
        <source>The firmware update server, an https URL ending in &quot;/&quot;. Without it, the environment variable QV_UPDATE_SERVER_URL, else the server built into this program, if any.</source>
        <translation>سرور به‌روزرسانی فریم‌ور، یک URL از نوع https که با «/» تمام می‌شود. بدون آن، متغیر محیطی QV_UPDATE_SERVER_URL، و در غیر این صورت سروری که در این برنامه ساخته شده است، اگر باشد.</translation>
    </message>
    <message>
        <source>Print every serial port, say whether the editor picks it and why not, and end.</source>
        <translation>همهٔ پورت‌های سریال را چاپ می‌کند، می‌گوید ویرایشگر هر کدام را انتخاب می‌کند یا نه و چرا، و پایان می‌یابد.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>آرگومان ناخواسته «%1».</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;. The languages are: %2.</source>
        <extracomment>%1 is the code given, %2 the list of language codes, such as &quot;en, ar, fa, tr&quot;</extracomment>
        <translation>زبان ناشناخته «%1». زبان‌ها: %2.</translation>
    </message>
</context>
<context>
    <name>qv::LanguageMenu</name>
    <message>
        <source>Language</source>
        <extracomment>The menu entry that lists the languages the editor can speak</extracomment>
        <translation>زبان</translation>
    </message>
</context>
</TS>
