<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>qv::CommandLine</name>
    <message>
        <source>Editor for the QV family of USB music controllers. It finds the controller among the serial ports and connects to it by itself.</source>
        <translation>QV ailesi USB müzik kontrolcüleri için düzenleyici. Kontrolcüyü seri portlar arasında bulur ve ona kendiliğinden bağlanır.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Komut satırı seçeneklerinin yardımını gösterir.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Sürüm bilgisini gösterir.</translation>
    </message>
    <message>
        <source>Add a simulated QV controller, so that the editor can be tried without one.</source>
        <translation>Düzenleyicinin gerçek bir kontrolcü olmadan denenebilmesi için sanal bir QV kontrolcü ekler.</translation>
    </message>
    <message>
        <source>The language of the editor: %1. Without it, the language last chosen in the editor&apos;s menu, else the desktop&apos;s.</source>
        <extracomment>%1 is the list of language codes, such as &quot;en, ar, fa, tr&quot;</extracomment>
        <translation>Düzenleyicinin dili: %1. Verilmezse düzenleyicinin menüsünde en son seçilen dil, o da yoksa masaüstünün dili.</translation>
    </message>
    <message>
        <source>The firmware update server, an https URL ending in &quot;/&quot;. Without it, the environment variable QV_UPDATE_SERVER_URL, else the server built into this program, if any.</source>
        <translation>Aygıt yazılımı güncelleme sunucusu: &quot;/&quot; ile biten bir https URL&apos;si. Verilmezse QV_UPDATE_SERVER_URL ortam değişkeni, o da yoksa bu programa yerleşik sunucu (varsa) kullanılır.</translation>
    </message>
    <message>
        <source>Print every serial port, say whether the editor picks it and why not, and end.</source>
        <translation>Her seri portu yazdırır, düzenleyicinin onu seçip seçmediğini ve seçmiyorsa nedenini belirtir, sonra çıkar.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen bağımsız değişken: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown language &apos;%1&apos;. The languages are: %2.</source>
        <extracomment>%1 is the code given, %2 the list of language codes, such as &quot;en, ar, fa, tr&quot;</extracomment>
        <translation>Bilinmeyen dil &apos;%1&apos;. Diller: %2.</translation>
    </message>
</context>
<context>
    <name>qv::LanguageMenu</name>
    <message>
        <source>Language</source>
        <extracomment>The menu entry that lists the languages the editor can speak</extracomment>
        <translation>Dil</translation>
    </message>
</context>
</TS>
