<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>qv::CommandLine</name>
    <message>
        <source>Editor for the QV family of USB music controllers. It finds the controller among the serial ports and connects to it by itself.</source>
        <translation>محرّر لعائلة QV من وحدات التحكم الموسيقية عبر USB. يعثر على وحدة التحكم بين المنافذ التسلسلية ويتصل بها تلقائيًا.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>يعرض معلومات الإصدار.</translation>
    </message>
    <message>
        <source>Add a simulated QV controller, so that the editor can be tried without one.</source>
        <translation>يضيف وحدة تحكم QV محاكاة، لتجربة المحرّر دون وحدة تحكم حقيقية.</translation>
    </message>
    <message>
        <source>The language of the editor: %1. Without it, the language last chosen in the editor&apos;s menu, else the desktop&apos;s.</source>
        <extracomment>%1 is the list of language codes, such as &quot;en, ar, fa, tr&quot;</extracomment>
        <translation>لغة المحرّر: %1. إن لم تُحدَّد، فاللغة التي اختيرت آخر مرة في قائمة المحرّر، وإلا فلغة سطح المكتب.</translation>
    </message>
    <message>
        <source>The firmware update server, an https URL ending in &quot;/&quot;. Without it, the environment variable QV_UPDATE_SERVER_URL, else the server built into this program, if any.</source>
        <translation>خادم تحديث البرنامج الثابت، عنوان URL من نوع https ينتهي بـ&quot;/&quot;. إن لم يُحدَّد، فمتغير البيئة QV_UPDATE_SERVER_URL، وإلا فالخادم المدمج في هذا البرنامج إن وُجد.</translation>
    </message>
    <message>
        <source>Print every serial port, say whether the editor picks it and why not, and end.</source>
        <translation>يطبع كل منفذ تسلسلي، ويذكر هل يختاره المحرّر ولماذا لا يختاره، ثم ينتهي.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;. The languages are: %2.</source>
        <extracomment>%1 is the code given, %2 the list of language codes, such as &quot;en, ar, fa, tr&quot;</extracomment>
        <translation>لغة غير معروفة &apos;%1&apos;. اللغات المتاحة: %2.</translation>
    </message>
</context>
<context>
    <name>qv::LanguageMenu</name>
    <message>
        <source>Language</source>
        <extracomment>The menu entry that lists the languages the editor can speak</extracomment>
        <translation>اللغة</translation>
    </message>
</context>
</TS>
