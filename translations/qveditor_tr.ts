<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>DeviceSession</name>
    <message>
        <source>the controller on %1 went away</source>
        <extracomment>%1 is the controller&apos;s port</extracomment>
        <translation>%1 üzerindeki kontrolcünün bağlantısı kesildi</translation>
    </message>
</context>
<context>
    <name>QvctlBackup</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the backup file, %2 the system&apos;s reason</extracomment>
        <translation>%1 yazılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>QvctlCommandLine</name>
    <message>
        <source>list the serial ports and which one qvctl picks</source>
        <translation>seri portları ve qvctl&apos;nin hangisini seçtiğini listeler</translation>
    </message>
    <message>
        <source>Print every serial port, say whether qvctl picks it and why not.</source>
        <translation>Her seri portu yazdırır, qvctl&apos;nin onu seçip seçmediğini ve seçmiyorsa nedenini belirtir.</translation>
    </message>
    <message>
        <source>print the controller&apos;s configuration (--json: as sent)</source>
        <translation>kontrolcünün yapılandırmasını yazdırır (--json: gönderildiği gibi)</translation>
    </message>
    <message>
        <source>Read the controller&apos;s configuration and print a summary of it, or with --json the configuration document exactly as the controller sent it.</source>
        <translation>Kontrolcünün yapılandırmasını okur ve özetini yazdırır; --json ile yapılandırma belgesini tam olarak kontrolcünün gönderdiği gibi yazdırır.</translation>
    </message>
    <message>
        <source>print the controller&apos;s report lines as they come</source>
        <translation>kontrolcünün bildirim satırlarını geldikçe yazdırır</translation>
    </message>
    <message>
        <source>Print every line the controller reports, with the time it arrived, until Ctrl-C or until the controller goes away.</source>
        <translation>Kontrolcünün bildirdiği her satırı geliş zamanıyla birlikte, Ctrl-C&apos;ye basılana ya da kontrolcünün bağlantısı kesilene dek yazdırır.</translation>
    </message>
    <message>
        <source>send one edit and wait for the controller&apos;s answer</source>
        <translation>tek bir düzenleme gönderir ve kontrolcünün yanıtını bekler</translation>
    </message>
    <message>
        <source>Send one edit, a command line of the controller such as &quot;P 3&quot; or &quot;HMode 1&quot;; the words after send are the line. Buttons and presets are numbered 0 to 11, as in &quot;qvctl dump&quot;. Numbers beyond the editor&apos;s limits are refused with the limits. Edits that the controller confirms wait up to 2 s for its &quot;OK&quot; or &quot;NO&quot;; the others end once written, with &quot;sent, not confirmed&quot;.</source>
        <translation>Tek bir düzenleme gönderir: &quot;P 3&quot; ya da &quot;HMode 1&quot; gibi, kontrolcünün bir komut satırı; send&apos;den sonraki sözcükler bu satırı oluşturur. Düğmeler ve ön ayarlar, &quot;qvctl dump&quot; çıktısındaki gibi 0&apos;dan 11&apos;e numaralanır. Düzenleyicinin sınırlarını aşan sayılar, sınırlar belirtilerek reddedilir. Kontrolcünün onayladığı düzenlemeler onun &quot;OK&quot; ya da &quot;NO&quot; yanıtını en çok 2 sn bekler; diğerleri yazılır yazılmaz &quot;gönderildi, onaylanmadı&quot; iletisiyle sona erer.</translation>
    </message>
    <message>
        <source>save the controller&apos;s settings to FILE</source>
        <translation>kontrolcünün ayarlarını FILE dosyasına kaydeder</translation>
    </message>
    <message>
        <source>Save every setting that a restore can write back (device name, the twelve presets, pitch range, harmony) to FILE, as JSON with its format version and the controller&apos;s model and version.</source>
        <translation>Geri yüklemenin geri yazabileceği her ayarı (cihaz adı, on iki ön ayar, bükme aralığı, armoni) biçim sürümü ve kontrolcünün modeli ile sürümüyle birlikte JSON olarak FILE dosyasına kaydeder.</translation>
    </message>
    <message>
        <source>write the settings in FILE that differ and check them</source>
        <translation>FILE dosyasındaki farklı ayarları yazar ve denetler</translation>
    </message>
    <message>
        <source>Compare the settings saved in FILE with the controller&apos;s, write those that differ with the editor&apos;s own commands (a preset whole), read the configuration back and report every setting that did not take. --dry-run prints the comparison, each setting that differs with the controller&apos;s value and the file&apos;s, then each that stays, and writes nothing. A malformed FILE, or one of another format version, is refused with its line and column before anything is written.</source>
        <translation>FILE dosyasına kaydedilmiş ayarları kontrolcününkilerle karşılaştırır, farklı olanları düzenleyicinin kendi komutlarıyla yazar (bir ön ayarı bütün olarak), yapılandırmayı geri okur ve uygulanmayan her ayarı bildirir. --dry-run karşılaştırmayı yazdırır: önce farklı olan her ayarı kontrolcüdeki ve dosyadaki değeriyle, sonra aynı kalan her ayarı; hiçbir şey yazmaz. Bozuk bir FILE ya da başka bir biçim sürümündeki bir dosya, hiçbir şey yazılmadan önce satırı ve sütunu belirtilerek reddedilir.</translation>
    </message>
    <message>
        <source>list the editor&apos;s snapshots; history restore N writes one back</source>
        <translation>düzenleyicinin anlık görüntülerini listeler; history restore N birini geri yazar</translation>
    </message>
    <message>
        <source>List the snapshots of the controller&apos;s configuration that the editor keeps, newest first, numbered from 1, each with its time and what changed since the one before. &quot;history restore N&quot; writes snapshot N back as &quot;qvctl restore&quot; writes a file; with --dry-run it prints the comparison and writes nothing. A controller without a history, a number beyond it or a damaged snapshot is refused before anything is written.</source>
        <translation>Düzenleyicinin sakladığı, kontrolcü yapılandırmasına ait anlık görüntüleri en yeniden başlayarak, 1&apos;den numaralanmış biçimde, her birinin zamanı ve bir öncekinden bu yana neyin değiştiğiyle birlikte listeler. &quot;history restore N&quot;, N numaralı anlık görüntüyü &quot;qvctl restore&quot; komutunun bir dosyayı yazdığı gibi geri yazar; --dry-run ile karşılaştırmayı yazdırır ve hiçbir şey yazmaz. Geçmişi olmayan bir kontrolcü, geçmişin dışında kalan bir numara ya da hasarlı bir anlık görüntü, hiçbir şey yazılmadan önce reddedilir.</translation>
    </message>
    <message>
        <source>install the newest firmware (--check: only compare versions)</source>
        <translation>en yeni aygıt yazılımını yükler (--check: yalnızca sürümleri karşılaştırır)</translation>
    </message>
    <message>
        <source>Ask the update server for the newest firmware of the controller&apos;s model and, after asking, install it as the editor does: check esptool, download the image, check that it is built for the controller&apos;s chip, restart the controller into its boot loader, write the image with esptool, and connect the controller again to print its new version. --file installs an image at hand instead of the download. A controller that waits in update mode after a write that stopped partway is given the image kept from the last download, or the --file image, on its boot loader&apos;s port. Every step goes to an update log, named when the update fails. Before it touches the controller it saves the controller&apos;s settings as a backup file, and prints its path; once the controller is back it prints every setting that differs from the backup and asks whether to write the backup back (with --yes it does not ask, and prints the qvctl restore command instead).</source>
        <translation>Güncelleme sunucusuna kontrolcünün modeli için en yeni aygıt yazılımını sorar ve size sorduktan sonra onu düzenleyicinin yaptığı gibi yükler: esptool&apos;u denetler, görüntüyü indirir, görüntünün kontrolcünün yongası için derlendiğini denetler, kontrolcüyü önyükleyicisinde yeniden başlatır, görüntüyü esptool ile yazar ve yeni sürümünü yazdırmak için kontrolcüye yeniden bağlanır. --file, indirme yerine eldeki bir görüntüyü yükler. Yarıda kalmış bir yazmadan sonra güncelleme modunda bekleyen bir kontrolcüye, önyükleyicisinin portu üzerinden son indirmeden saklanan görüntü ya da --file ile verilen görüntü yazılır. Her adım bir güncelleme günlüğüne yazılır; güncelleme başarısız olursa bu günlüğün adı verilir. Kontrolcüye dokunmadan önce kontrolcünün ayarlarını bir yedek dosyasına kaydeder ve dosyanın yolunu yazdırır; kontrolcü geri geldiğinde yedekten farklı olan her ayarı yazdırır ve yedeğin geri yazılıp yazılmayacağını sorar (--yes ile sormaz, bunun yerine qvctl restore komutunu yazdırır).</translation>
    </message>
    <message>
        <source>import a Scala scale file onto the keys or a preset, or export one</source>
        <extracomment>The keys of the controller&apos;s keyboard; a preset is one of its twelve stored sets of key values</extracomment>
        <translation>bir Scala dizi dosyasını tuşlara ya da bir ön ayara içe aktarır veya bir dizi dosyası dışa aktarır</translation>
    </message>
    <message>
        <source>&quot;tuning import FILE&quot; places the scale of a Scala file (.scl) on the twelve keys or, with --preset, into a preset, with its 1/1 on the key --tonic names: each degree on the key nearest its pitch, with its cents from that key&apos;s equal-tempered pitch as the value (-50 to 49); keys no degree lands on are switched off. --dry-run prints the keys without a controller. &quot;tuning export&quot; prints the keys, or a preset, as a Scala file on standard output. A file that cannot be read or placed is refused with the line and the reason.</source>
        <extracomment>The keys of the controller&apos;s keyboard; a preset is one of its twelve stored sets of key values</extracomment>
        <translation>&quot;tuning import FILE&quot;, bir Scala dosyasındaki (.scl) diziyi on iki tuşa ya da --preset ile bir ön ayara yerleştirir; dizinin 1/1&apos;i --tonic ile belirtilen tuşa gelir: her derece perdesine en yakın tuşa konur ve o tuşun eşit tamperamanlı perdesinden sent olarak uzaklığı değer olur (-50 ile 49 arası); hiçbir derecenin düşmediği tuşlar kapatılır. --dry-run, tuşları kontrolcü olmadan yazdırır. &quot;tuning export&quot;, tuşları ya da bir ön ayarı standart çıktıya Scala dosyası olarak yazdırır. Okunamayan ya da yerleştirilemeyen bir dosya, satırı ve nedeni belirtilerek reddedilir.</translation>
    </message>
    <message>
        <source>Displays help on the command line options.</source>
        <translation>Komut satırı seçeneklerinin yardımını gösterir.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Sürüm bilgisini gösterir.</translation>
    </message>
    <message>
        <source>The language of qvctl&apos;s messages: %1. Without it, the desktop&apos;s.</source>
        <extracomment>%1 is the list of language codes, such as &quot;en, ar, fa, tr&quot;</extracomment>
        <translation>qvctl iletilerinin dili: %1. Verilmezse masaüstünün dili.</translation>
    </message>
    <message>
        <source>The controller&apos;s port, e.g. /dev/ttyACM0. Without it, the first port that looks like a QV controller (see &quot;qvctl ports&quot;).</source>
        <translation>Kontrolcünün portu, örneğin /dev/ttyACM0. Verilmezse QV kontrolcüye benzeyen ilk port kullanılır (bkz. &quot;qvctl ports&quot;).</translation>
    </message>
    <message>
        <source>Print the configuration document as the controller sent it.</source>
        <translation>Yapılandırma belgesini kontrolcünün gönderdiği gibi yazdırır.</translation>
    </message>
    <message>
        <source>Print what differs from the controller, and write nothing.</source>
        <translation>Kontrolcüden farklı olanları yazdırır, hiçbir şey yazmaz.</translation>
    </message>
    <message>
        <source>Print the installed and the available version, and end.</source>
        <translation>Yüklü sürümü ve sunulan en yeni sürümü yazdırır, sonra çıkar.</translation>
    </message>
    <message>
        <source>Install without asking first.</source>
        <translation>Önce sormadan yükler.</translation>
    </message>
    <message>
        <source>Install this firmware image instead of the update server&apos;s.</source>
        <translation>Güncelleme sunucusundaki yerine bu aygıt yazılımı görüntüsünü yükler.</translation>
    </message>
    <message>
        <source>The update server&apos;s base URL, https://.../; else QV_UPDATE_SERVER_URL, else the built-in one.</source>
        <translation>Güncelleme sunucusunun temel URL&apos;si, https://.../; verilmezse QV_UPDATE_SERVER_URL, o da yoksa yerleşik olan.</translation>
    </message>
    <message>
        <source>%1 (see &quot;qvctl --help&quot;)</source>
        <extracomment>%1 is why the command line is wrong</extracomment>
        <translation>%1 (bkz. &quot;qvctl --help&quot;)</translation>
    </message>
    <message>
        <source>Usage: qvctl [--port NAME] COMMAND [ARGUMENT]
Inspects, watches, scripts, backs up, restores and updates a QV controller from the shell.

Commands:
</source>
        <translation>Kullanım: qvctl [--port NAME] COMMAND [ARGUMENT]
Bir QV kontrolcüyü kabuktan inceler, izler, betiklerle yönetir, yedekler, geri yükler ve günceller.

Komutlar:
</translation>
    </message>
    <message>
        <source>
Buttons and presets are numbered 0 to 11 everywhere in qvctl, as the controller numbers them
(the editor&apos;s Preset 1 is preset 0).

Options:
  --port NAME      the controller&apos;s port; without it, the first port that looks like a QV controller
  --language CODE  the language of the messages: %1; without it, the desktop&apos;s
  -h, --help       this help; &quot;qvctl COMMAND --help&quot; explains one command
  -v, --version    the version

</source>
        <extracomment>&quot;Preset 1&quot; is the editor&apos;s name of the controller&apos;s first preset. %1 is the list of language codes, such as &quot;en, ar, fa, tr&quot;</extracomment>
        <translation>
Düğmeler ve ön ayarlar, kontrolcünün numaraladığı gibi qvctl&apos;nin her yerinde 0&apos;dan 11&apos;e numaralanır
(düzenleyicideki Ön ayar 1, ön ayar 0&apos;dır).

Seçenekler:
  --port NAME      kontrolcünün portu; verilmezse QV kontrolcüye benzeyen ilk port
  --language CODE  iletilerin dili: %1; verilmezse masaüstünün dili
  -h, --help       bu yardım; &quot;qvctl COMMAND --help&quot; tek bir komutu açıklar
  -v, --version    sürüm

</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>Komut.</translation>
    </message>
    <message>
        <source>The command line to send, in one or more words.</source>
        <translation>Gönderilecek komut satırı, bir ya da daha çok sözcük.</translation>
    </message>
    <message>
        <source>import FILE, or export.</source>
        <translation>import FILE ya da export.</translation>
    </message>
    <message>
        <source>The backup file.</source>
        <translation>Yedek dosyası.</translation>
    </message>
    <message>
        <source>Write snapshot N back; 1 is the newest.</source>
        <translation>N numaralı anlık görüntüyü geri yazar; 1 en yenisidir.</translation>
    </message>
    <message>
        <source>--dry-run goes with &quot;history restore N&quot;</source>
        <translation>--dry-run, &quot;history restore N&quot; ile birlikte kullanılır</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; history takes &quot;restore N&quot; or nothing</source>
        <extracomment>%1 is the word given after &quot;history&quot;</extracomment>
        <translation>beklenmeyen bağımsız değişken &apos;%1&apos;; history yalnızca &quot;restore N&quot; alır ya da hiçbir şey almaz</translation>
    </message>
    <message>
        <source>history restore needs N, a snapshot&apos;s number in &quot;qvctl history&quot;</source>
        <translation>history restore için N gerekir: &quot;qvctl history&quot; listesindeki bir anlık görüntü numarası</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 is an argument given beyond those the command takes</extracomment>
        <translation>beklenmeyen bağımsız değişken &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no snapshot number; &quot;qvctl history&quot; numbers them from 1</source>
        <extracomment>%1 is what was given in place of the snapshot&apos;s number</extracomment>
        <translation>&apos;%1&apos; bir anlık görüntü numarası değil; &quot;qvctl history&quot; onları 1&apos;den numaralar</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;; the languages are %2</source>
        <extracomment>%1 is the code given, %2 the list of language codes, such as &quot;en, ar, fa, tr&quot;</extracomment>
        <translation>bilinmeyen dil &apos;%1&apos;; diller: %2</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>komut verilmedi</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1 is the command as the user typed it</extracomment>
        <translation>bilinmeyen komut &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a command, %2 what it takes, as FILE or LINE</extracomment>
        <translation>%1 için %2 gerekir</translation>
    </message>
    <message>
        <source>--check and --file exclude each other</source>
        <translation>--check ve --file birlikte kullanılamaz</translation>
    </message>
    <message>
        <source>import: the key of the scale&apos;s 1/1, as C, C#, Db ... B or 0 to 11; C without it.</source>
        <extracomment>&quot;key&quot; is a key of the controller&apos;s keyboard, not a musical key</extracomment>
        <translation>import: dizinin 1/1&apos;inin konacağı tuş; C, C#, Db ... B ya da 0 ile 11 arası; verilmezse C.</translation>
    </message>
    <message>
        <source>Import into, or export, preset N (0 to 11) instead of the keys.</source>
        <translation>Tuşlar yerine N numaralı ön ayara (0 ile 11 arası) içe aktarır ya da onu dışa aktarır.</translation>
    </message>
    <message>
        <source>import: print the twelve keys as they would be sent, without a controller.</source>
        <translation>import: on iki tuşu, kontrolcü olmadan, gönderilecekleri biçimde yazdırır.</translation>
    </message>
    <message>
        <source>tuning import needs FILE</source>
        <translation>tuning import için FILE gerekir</translation>
    </message>
    <message>
        <source>--tonic and --dry-run are for tuning import</source>
        <translation>--tonic ve --dry-run yalnızca tuning import içindir</translation>
    </message>
    <message>
        <source>tuning needs import FILE or export</source>
        <translation>tuning için import FILE ya da export gerekir</translation>
    </message>
    <message>
        <source>unknown tuning action &apos;%1&apos;: import FILE or export</source>
        <extracomment>%1 is the word given after &quot;tuning&quot;</extracomment>
        <translation>bilinmeyen tuning işlemi &apos;%1&apos;: import FILE ya da export</translation>
    </message>
    <message>
        <source>--tonic &apos;%1&apos; is no key: name one as C, C#, Db ... B, or 0 to 11</source>
        <extracomment>%1 is what was given to --tonic. &quot;key&quot; is a key of the keyboard, not a musical key</extracomment>
        <translation>--tonic &apos;%1&apos; bir tuş değil: C, C#, Db ... B biçiminde ya da 0 ile 11 arası bir sayıyla belirtin</translation>
    </message>
    <message>
        <source>--preset &apos;%1&apos; is no preset: presets are numbered 0 to 11</source>
        <extracomment>%1 is what was given to --preset</extracomment>
        <translation>--preset &apos;%1&apos; bir ön ayar değil: ön ayarlar 0&apos;dan 11&apos;e numaralanır</translation>
    </message>
</context>
<context>
    <name>QvctlExitCode</name>
    <message>
        <source>done</source>
        <translation>tamamlandı</translation>
    </message>
    <message>
        <source>the controller answered &quot;NO&quot;, a restored setting did not take, or the update was not confirmed</source>
        <translation>kontrolcü &quot;NO&quot; yanıtı verdi, geri yüklenen bir ayar uygulanmadı ya da güncelleme onaylanmadı</translation>
    </message>
    <message>
        <source>wrong command line, a line that is no edit, or a scale file that is refused</source>
        <translation>yanlış komut satırı, düzenleme olmayan bir satır ya da reddedilen bir dizi dosyası</translation>
    </message>
    <message>
        <source>the controller did not answer within 2 s</source>
        <translation>kontrolcü 2 sn içinde yanıt vermedi</translation>
    </message>
    <message>
        <source>no controller found, or its port cannot be opened, or it does not answer</source>
        <translation>kontrolcü bulunamadı, portu açılamıyor ya da yanıt vermiyor</translation>
    </message>
    <message>
        <source>another program (the editor, another qvctl) holds the port</source>
        <translation>portu başka bir program (düzenleyici ya da başka bir qvctl) tutuyor</translation>
    </message>
    <message>
        <source>the controller went away</source>
        <translation>kontrolcünün bağlantısı kesildi</translation>
    </message>
    <message>
        <source>the backup file cannot be read or written, is malformed, or has another format version; or the history has no such snapshot, or it is damaged</source>
        <translation>yedek dosyası okunamıyor ya da yazılamıyor, bozuk ya da başka bir biçim sürümünde; veya geçmişte böyle bir anlık görüntü yok ya da anlık görüntü hasarlı</translation>
    </message>
    <message>
        <source>the update server cannot be reached or has no version, or the download failed</source>
        <translation>güncelleme sunucusuna ulaşılamıyor ya da sunucuda sürüm yok veya indirme başarısız oldu</translation>
    </message>
    <message>
        <source>the firmware image cannot be read, or it is not for the controller&apos;s chip</source>
        <translation>aygıt yazılımı görüntüsü okunamıyor ya da kontrolcünün yongası için değil</translation>
    </message>
    <message>
        <source>esptool is missing or does not run; the controller was not touched</source>
        <translation>esptool eksik ya da çalışmıyor; kontrolcüye dokunulmadı</translation>
    </message>
    <message>
        <source>the update failed after the controller left its firmware, before its flash was changed, or it did not come back: unplug it and plug it in again</source>
        <translation>güncelleme, kontrolcü aygıt yazılımından çıktıktan sonra ama flaş belleği değiştirilmeden önce başarısız oldu ya da kontrolcü geri gelmedi: kontrolcüyü çıkarıp yeniden takın</translation>
    </message>
    <message>
        <source>the write stopped partway: the controller waits in update mode until &quot;qvctl update&quot; installs the firmware again</source>
        <translation>yazma yarıda kaldı: kontrolcü, &quot;qvctl update&quot; aygıt yazılımını yeniden yükleyene dek güncelleme modunda bekler</translation>
    </message>
    <message>
        <source>Exit status:
</source>
        <translation>Çıkış durumu:
</translation>
    </message>
</context>
<context>
    <name>QvctlHistory</name>
    <message>
        <source>history of %1, newest first:
</source>
        <extracomment>%1 is the controller, as &quot;QV Studio&quot; (QV-12)</extracomment>
        <translation>%1 için geçmiş, en yenisi önce:
</translation>
    </message>
    <message>
        <source>no history of %1 in %2; the editor keeps a snapshot each time it connects the controller</source>
        <extracomment>%1 is the controller, as &quot;QV Studio&quot; (QV-12), %2 the folder of the history</extracomment>
        <translation>%2 içinde %1 için geçmiş yok; düzenleyici, kontrolcüye her bağlandığında bir anlık görüntü saklar</translation>
    </message>
    <message numerus="yes">
        <source>there is no snapshot %1: the history of %2 has %n, numbered from 1, the newest (see &quot;qvctl history&quot;)</source>
        <extracomment>%1 is the number asked for, %2 the controller, as &quot;QV Studio&quot; (QV-12), %n how many snapshots there are</extracomment>
        <translation>
            <numerusform>%1 numaralı anlık görüntü yok: %2 için geçmişte %n anlık görüntü var, en yenisi 1 olmak üzere 1&apos;den numaralanmış (bkz. &quot;qvctl history&quot;)</numerusform>
        </translation>
    </message>
    <message>
        <source>snapshot %1 of %2</source>
        <extracomment>%1 is the snapshot&apos;s number, %2 its time</extracomment>
        <translation>%1 numaralı anlık görüntü (%2)</translation>
    </message>
    <message>
        <source>snapshot %1 of %2 is damaged (%3): %4; nothing was written</source>
        <extracomment>%1 is the snapshot&apos;s number, %2 its time, %3 its file, %4 what is wrong with it</extracomment>
        <translation>%1 numaralı anlık görüntü (%2) hasarlı (%3): %4; hiçbir şey yazılmadı</translation>
    </message>
</context>
<context>
    <name>QvctlPorts</name>
    <message>
        <source>&quot;qvctl update&quot; installs its firmware again</source>
        <translation>&quot;qvctl update&quot; aygıt yazılımını yeniden yükler</translation>
    </message>
</context>
<context>
    <name>QvctlRestore</name>
    <message>
        <source>%1: %2; nothing was written</source>
        <extracomment>%1 is the backup file, %2 why it is refused</extracomment>
        <translation>%1: %2; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>the controller on %1 went away during the restore; some settings may not have been written</source>
        <extracomment>%1 is the controller&apos;s port</extracomment>
        <translation>geri yükleme sırasında %1 üzerindeki kontrolcünün bağlantısı kesildi; bazı ayarlar yazılmamış olabilir</translation>
    </message>
    <message>
        <source>cannot read the configuration back: %1</source>
        <extracomment>%1 is why the controller&apos;s configuration could not be read</extracomment>
        <translation>yapılandırma geri okunamıyor: %1</translation>
    </message>
    <message>
        <source>  nothing
</source>
        <extracomment>Under a heading of the comparison when no setting belongs there</extracomment>
        <translation>  hiçbiri
</translation>
    </message>
    <message>
        <source>differs:
</source>
        <extracomment>A heading: the settings below differ between the controller and what is restored</extracomment>
        <translation>farklı olanlar:
</translation>
    </message>
    <message>
        <source>stays:
</source>
        <extracomment>A heading: the settings below are the same on the controller and in what is restored</extracomment>
        <translation>aynı kalanlar:
</translation>
    </message>
</context>
<context>
    <name>QvctlSend</name>
    <message>
        <source>&quot;%1&quot;: this controller offers no keyboard mode</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: bu kontrolcü klavye modu sunmuyor</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the keyboard mode goes from 0 to %2 on this controller</source>
        <extracomment>%1 is the line given to send, %2 the last position</extracomment>
        <translation>&quot;%1&quot;: klavye modu bu kontrolcüde 0 ile %2 arasındadır</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this controller offers no harmony key</source>
        <extracomment>The musical key (tonality) of the harmony, not a key of the keyboard; %1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: bu kontrolcü armoni tonu sunmuyor</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the harmony key goes from 0 to %2 on this controller</source>
        <extracomment>The musical key (tonality) of the harmony, not a key of the keyboard; %1 is the line given to send, %2 the last position</extracomment>
        <translation>&quot;%1&quot;: armoni tonu bu kontrolcüde 0 ile %2 arasındadır</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this controller offers no harmony scale</source>
        <extracomment>A scale of the harmony (major, a maqam ...); %1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: bu kontrolcü armoni dizisi sunmuyor</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the harmony scale goes from 0 to %2 on this controller</source>
        <extracomment>A scale of the harmony (major, a maqam ...); %1 is the line given to send, %2 the last position</extracomment>
        <translation>&quot;%1&quot;: armoni dizisi bu kontrolcüde 0 ile %2 arasındadır</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a voice&apos;s note is -1 (none) or one this controller offers: none</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: bir sesin notası -1 (yok) ya da bu kontrolcünün sunduğu notalardan biridir; ancak bu kontrolcü hiç nota sunmuyor</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a voice&apos;s note is -1 (none) or one this controller offers: %2</source>
        <extracomment>%1 is the line given to send, %2 the notes the controller offers, as &quot;0, 4, 7&quot;</extracomment>
        <translation>&quot;%1&quot;: bir sesin notası -1 (yok) ya da bu kontrolcünün sunduğu notalardan biridir: %2</translation>
    </message>
    <message>
        <source>%1 takes a preset index and twelve whole numbers</source>
        <extracomment>%1 is the controller&apos;s command, PV or PS</extracomment>
        <translation>%1 bir ön ayar numarası ve on iki tam sayı alır</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: button values go from %2 to %3</source>
        <extracomment>%1 is the line given to send, %2 and %3 the lowest and the highest value</extracomment>
        <translation>&quot;%1&quot;: düğme değerleri %2 ile %3 arasındadır</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: button states are 0 (off) or 1 (on)</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: düğme durumları 0 (kapalı) ya da 1 (açık) olur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command the controller takes</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;, kontrolcünün kabul ettiği bir komut değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: button and preset indexes go from 0 to 11</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: düğme ve ön ayar numaraları 0 ile 11 arasındadır</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no edit: the digit must be 0 or 1</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot; bir düzenleme değil: rakam 0 ya da 1 olmalı</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: only key 0 (the controller&apos;s key 1) can be set</source>
        <extracomment>&quot;key 0&quot; is the controller&apos;s K 0 line, which sets its keyboard mode (&quot;key 1&quot; on the controller); %1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: yalnızca key 0 (kontrolcünün Key 1 ayarı, yani klavye modu) ayarlanabilir</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the keyboard mode does not fit</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: klavye modu uygun değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the pitch range goes from 0 to %2</source>
        <extracomment>%1 is the line given to send, %2 the highest number allowed</extracomment>
        <translation>&quot;%1&quot;: bükme aralığı 0 ile %2 arasındadır</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the number does not fit</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: sayı uygun değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a number does not fit</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: sayılardan biri uygun değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: voice states are 0 (off) or 1 (on)</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: ses durumları 0 (kapalı) ya da 1 (açık) olur</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: channels go from 1 to %2</source>
        <extracomment>%1 is the line given to send, %2 the highest number allowed</extracomment>
        <translation>&quot;%1&quot;: kanallar 1 ile %2 arasındadır</translation>
    </message>
    <message>
        <source>sent, not confirmed: the controller does not answer this command
</source>
        <translation>gönderildi, onaylanmadı: kontrolcü bu komuta yanıt vermez
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not sent: the controller is already at the limit (transpose -11 to 11, octave -3 to 3)</source>
        <extracomment>%1 is the line given to send. &quot;transpose&quot; and &quot;octave&quot; are the controller&apos;s settings of those names</extracomment>
        <translation>&quot;%1&quot; gönderilmedi: kontrolcü zaten sınırda (transpoze -11 ile 11, oktav -3 ile 3 arası)</translation>
    </message>
    <message>
        <source>the controller refused &quot;%1&quot;</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>kontrolcü &quot;%1&quot; komutunu reddetti</translation>
    </message>
    <message>
        <source>the controller refused &quot;%1&quot;: %2</source>
        <extracomment>%1 is the line given to send, %2 the controller&apos;s reason</extracomment>
        <translation>kontrolcü &quot;%1&quot; komutunu reddetti: %2</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot; within 2 s</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>2 sn içinde &quot;%1&quot; komutuna yanıt gelmedi</translation>
    </message>
</context>
<context>
    <name>QvctlTuning</name>
    <message>
        <source>on</source>
        <extracomment>A key of the keyboard that is switched on</extracomment>
        <translation>açık</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A key of the keyboard that is switched off</extracomment>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>sent to preset %1, not confirmed: the controller does not answer preset edits
</source>
        <extracomment>%1 is the preset&apos;s number, from 0</extracomment>
        <translation>%1 numaralı ön ayara gönderildi, onaylanmadı: kontrolcü ön ayar düzenlemelerine yanıt vermez
</translation>
    </message>
    <message>
        <source>the controller refused the values of %1, which are left off: %2</source>
        <extracomment>%1 names keys of the keyboard, as &quot;C, D#&quot;, %2 is the controller&apos;s reason</extracomment>
        <translation>kontrolcü %1 değerlerini reddetti; bu tuşlar kapalı kaldı: %2</translation>
    </message>
    <message>
        <source>the controller refused the values of %1, which are left off</source>
        <extracomment>%1 names keys of the keyboard, as &quot;C, D#&quot;</extracomment>
        <translation>kontrolcü %1 değerlerini reddetti; bu tuşlar kapalı kaldı</translation>
    </message>
    <message>
        <source>no answer within 2 s to the values of %1, which are left off</source>
        <extracomment>%1 names keys of the keyboard, as &quot;C, D#&quot;</extracomment>
        <translation>%1 değerlerine 2 sn içinde yanıt gelmedi; bu tuşlar kapalı kaldı</translation>
    </message>
    <message>
        <source>(no description)</source>
        <translation>(açıklama yok)</translation>
    </message>
    <message>
        <source>%1
tonic %2; the twelve keys as they would go to preset %3:
</source>
        <extracomment>%1 is the scale file&apos;s description line, %2 the key of the scale&apos;s 1/1, as D</extracomment>
        <translation>%1
karar %2; on iki tuş, %3 numaralı ön ayara gönderilecekleri biçimde:
</translation>
    </message>
    <message>
        <source>%1
tonic %2; the twelve keys as they would go to the keys:
</source>
        <extracomment>%1 is the scale file&apos;s description line, %2 the key of the scale&apos;s 1/1, as D</extracomment>
        <translation>%1
karar %2; on iki tuş, tuşlara gönderilecekleri biçimde:
</translation>
    </message>
</context>
<context>
    <name>QvctlUpdate</name>
    <message>
        <source>The controller&apos;s settings match the backup taken before the update.
</source>
        <translation>Kontrolcünün ayarları, güncellemeden önce alınan yedekle aynı.
</translation>
    </message>
    <message>
        <source>The controller&apos;s settings differ from the backup taken before the update (now → backup):
</source>
        <translation>Kontrolcünün ayarları, güncellemeden önce alınan yedekten farklı (şimdi → yedek):
</translation>
    </message>
    <message>
        <source>Write the backup&apos;s settings back to the controller?</source>
        <translation>Yedekteki ayarlar kontrolcüye geri yazılsın mı?</translation>
    </message>
    <message>
        <source>To write them back later: %1
</source>
        <extracomment>%1 is a shell command, as: qvctl restore FILE</extracomment>
        <translation>Daha sonra geri yazmak için: %1
</translation>
    </message>
    <message>
        <source>%1
Failed step: %2; update log: none could be written</source>
        <extracomment>%1 is why the update failed, %2 the step&apos;s name in the update log, as &quot;flash&quot;</extracomment>
        <translation>%1
Başarısız adım: %2; güncelleme günlüğü: yazılamadı</translation>
    </message>
    <message>
        <source>%1
Failed step: %2; update log: %3</source>
        <extracomment>%1 is why the update failed, %2 the step&apos;s name in the update log, %3 the log&apos;s path</extracomment>
        <translation>%1
Başarısız adım: %2; güncelleme günlüğü: %3</translation>
    </message>
    <message>
        <source>Update successfully installed; waiting for the controller to come back.
</source>
        <translation>Güncelleme başarıyla yüklendi; kontrolcünün geri gelmesi bekleniyor.
</translation>
    </message>
    <message>
        <source>Installed  %1 (the controller is back on %2)
</source>
        <extracomment>%1 is the firmware version, %2 the controller&apos;s port</extracomment>
        <translation>Yüklü      %1 (kontrolcü %2 üzerinde geri geldi)
</translation>
    </message>
    <message>
        <source>the controller waits in update mode on %1, and no firmware image is kept (%2): install one with &quot;qvctl update --file IMAGE&quot;</source>
        <extracomment>%1 is the boot loader&apos;s port, %2 why no image is kept</extracomment>
        <translation>kontrolcü %1 üzerinde güncelleme modunda bekliyor ve saklanan aygıt yazılımı görüntüsü yok (%2): &quot;qvctl update --file IMAGE&quot; ile bir görüntü yükleyin</translation>
    </message>
    <message>
        <source>%1 %2, kept from the last download</source>
        <extracomment>%1 is the controller&apos;s model, %2 the firmware version</extracomment>
        <translation>%1 %2, son indirmeden saklanan</translation>
    </message>
    <message numerus="yes">
        <source>The controller waits in update mode on %1.
Image      %2 (%n bytes)
</source>
        <extracomment>%1 is the boot loader&apos;s port, %2 the image, %n its size</extracomment>
        <translation>
            <numerusform>Kontrolcü %1 üzerinde güncelleme modunda bekliyor.
Görüntü    %2 (%n bayt)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Install it on the controller in update mode on %1?</source>
        <extracomment>%1 is the boot loader&apos;s port</extracomment>
        <translation>Görüntü, %1 üzerinde güncelleme modundaki kontrolcüye yüklensin mi?</translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>onaylanmadı; hiçbir şey değiştirilmedi</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <extracomment>%1 is the system&apos;s reason, which names the file</extracomment>
        <translation>okunamıyor: %1</translation>
    </message>
    <message numerus="yes">
        <source>Installed  %1
Image      %2 (%n bytes)
</source>
        <extracomment>%1 is the installed firmware version, %2 the image file, %n its size</extracomment>
        <translation>
            <numerusform>Yüklü      %1
Görüntü    %2 (%n bayt)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Install %1 on the controller on %2?</source>
        <extracomment>%1 is the firmware to install, a version or an image file, %2 the controller&apos;s port</extracomment>
        <translation>%1, %2 üzerindeki kontrolcüye yüklensin mi?</translation>
    </message>
    <message>
        <source>Installed  %1
Available  %2
</source>
        <extracomment>%1 is the installed firmware version, %2 the newest one</extracomment>
        <translation>Yüklü      %1
En yeni    %2
</translation>
    </message>
    <message>
        <source>The controller runs the latest firmware.
</source>
        <translation>Kontrolcüde en son aygıt yazılımı çalışıyor.
</translation>
    </message>
    <message>
        <source>Backup of the controller&apos;s settings: %1
</source>
        <extracomment>%1 is the backup file&apos;s path</extracomment>
        <translation>Kontrolcünün ayarlarının yedeği: %1
</translation>
    </message>
</context>
<context>
    <name>QvctlWatch</name>
    <message>
        <source>watching &quot;%1&quot; on %2 for the lines it reports; Ctrl-C ends</source>
        <extracomment>%1 is the controller&apos;s name, %2 its port</extracomment>
        <translation>%2 üzerindeki &quot;%1&quot; izleniyor ve bildirdiği satırlar yazdırılıyor; sonlandırmak için Ctrl-C</translation>
    </message>
</context>
<context>
    <name>qv::AppState</name>
    <message>
        <source>Preset not compatible with current keyboard mode.</source>
        <translation>Ön ayar, geçerli klavye moduyla uyumlu değil.</translation>
    </message>
    <message>
        <source>Scale value out of range for current keyboard mode.</source>
        <translation>Değer, geçerli klavye modunun aralığı dışında.</translation>
    </message>
    <message>
        <source>Octave limit reached for current keyboard mode.</source>
        <translation>Geçerli klavye modunda oktav sınırına ulaşıldı.</translation>
    </message>
    <message>
        <source>Transpose limit reached for current keyboard mode.</source>
        <translation>Geçerli klavye modunda transpoze sınırına ulaşıldı.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Cihaz bağlı değil</translation>
    </message>
    <message>
        <source>The controller did not answer.</source>
        <translation>Kontrolcü yanıt vermedi.</translation>
    </message>
    <message>
        <source>Nothing to send: the setting is at its limit.</source>
        <translation>Gönderilecek bir şey yok: ayar zaten sınırında.</translation>
    </message>
</context>
<context>
    <name>qv::BackupRestoreDialog</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <extracomment>%1 is the path of the backup file</extracomment>
        <translation>Yedek: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Leaves the controller&apos;s settings as they are after the update</extracomment>
        <translation>Koru</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>Writes the backup&apos;s settings back to the controller</extracomment>
        <translation>Geri Yükle</translation>
    </message>
    <message>
        <source>Settings Changed</source>
        <translation>Ayarlar Değişti</translation>
    </message>
    <message>
        <source>After the update, these settings of your device differ from the backup saved before it (now → backup). Restore writes the backup&apos;s settings back.</source>
        <extracomment>The second sentence names the &quot;Restore&quot; button</extracomment>
        <translation>Güncellemeden sonra cihazınızın bu ayarları, güncellemeden önce kaydedilen yedekten farklı (şimdi → yedek). Geri Yükle, yedekteki ayarları cihaza geri yazar.</translation>
    </message>
    <message>
        <source>Restoring settings...</source>
        <translation>Ayarlar geri yükleniyor...</translation>
    </message>
    <message>
        <source>Restore Failed</source>
        <translation>Geri Yükleme Başarısız</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>yedek</translation>
    </message>
    <message>
        <source>Settings Restored</source>
        <translation>Ayarlar Geri Yüklendi</translation>
    </message>
    <message>
        <source>Restore Incomplete</source>
        <translation>Geri Yükleme Tamamlanmadı</translation>
    </message>
</context>
<context>
    <name>qv::BootLoaderPanel</name>
    <message>
        <source>The kept firmware image can no longer be used (%1).
Choose a firmware file instead.</source>
        <extracomment>%1 says what is wrong with the kept image</extracomment>
        <translation>Saklanan aygıt yazılımı görüntüsü artık kullanılamıyor (%1).
Bunun yerine bir aygıt yazılımı dosyası seçin.</translation>
    </message>
    <message>
        <source>Choose Firmware File</source>
        <translation>Aygıt Yazılımı Dosyası Seç</translation>
    </message>
    <message>
        <source>Firmware images</source>
        <translation>Aygıt yazılımı görüntüleri</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <source>Install %1</source>
        <extracomment>A button; %1 is a firmware version, such as V1.3</extracomment>
        <translation>Yükle %1</translation>
    </message>
    <message>
        <source>A QV-USB device is waiting in update mode on %1. Its firmware does not start, as after an update that stopped partway, so it stays in update mode at every plug-in.
&quot;Install %2&quot; writes the firmware kept from the last download (%3 %2) to it.</source>
        <extracomment>%1 is the name of a serial port, such as /dev/ttyACM1; &quot;Install %2&quot; names the button as it is written, %2 is a firmware version and %3 the controller&apos;s model</extracomment>
        <translation>%1 üzerinde güncelleme modunda bekleyen bir QV-USB cihazı var. Cihazın aygıt yazılımı başlamıyor (yarıda kalmış bir güncellemeden sonra olduğu gibi); bu yüzden cihaz her takılışta güncelleme modunda kalıyor.
&quot;Yükle %2&quot;, son indirmeden saklanan aygıt yazılımını (%3 %2) cihaza yazar.</translation>
    </message>
    <message>
        <source>A QV-USB device is waiting in update mode on %1. Its firmware does not start, as after an update that stopped partway, so it stays in update mode at every plug-in.
No firmware from an earlier download is kept: &quot;Choose Firmware File&quot; writes a firmware image file of yours to it.</source>
        <extracomment>%1 is the name of a serial port, such as /dev/ttyACM1; &quot;Choose Firmware File&quot; names the button as it is written</extracomment>
        <translation>%1 üzerinde güncelleme modunda bekleyen bir QV-USB cihazı var. Cihazın aygıt yazılımı başlamıyor (yarıda kalmış bir güncellemeden sonra olduğu gibi); bu yüzden cihaz her takılışta güncelleme modunda kalıyor.
Önceki bir indirmeden saklanan aygıt yazılımı yok: &quot;Aygıt Yazılımı Dosyası Seç&quot;, sizin seçtiğiniz bir aygıt yazılımı görüntüsü dosyasını cihaza yazar.</translation>
    </message>
</context>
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
    <message>
        <source>the editor</source>
        <extracomment>Fills the port listing&apos;s sentences, such as &quot;%1 is the port that %2 connects to by itself.&quot;</extracomment>
        <translation>düzenleyici</translation>
    </message>
    <message>
        <source>the editor&apos;s connect screen installs its firmware again</source>
        <extracomment>Said of a controller left in update mode, in the port listing</extracomment>
        <translation>düzenleyicinin bağlantı ekranı aygıt yazılımını yeniden yükler</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationActions</name>
    <message>
        <source>QV configurations</source>
        <translation>QV yapılandırmaları</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tüm dosyalar</translation>
    </message>
    <message>
        <source>Save configuration…</source>
        <translation>Yapılandırmayı kaydet…</translation>
    </message>
    <message>
        <source>Open configuration…</source>
        <translation>Yapılandırma aç…</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Yapılandırmayı kaydet</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>Yapılandırma aç</translation>
    </message>
    <message>
        <source>The configuration was not saved</source>
        <translation>Yapılandırma kaydedilmedi</translation>
    </message>
    <message>
        <source>The controller went away before it could be saved.</source>
        <translation>Kontrolcünün bağlantısı, yapılandırma kaydedilemeden kesildi.</translation>
    </message>
    <message>
        <source>No controller to compare with</source>
        <translation>Karşılaştırılacak kontrolcü yok</translation>
    </message>
    <message>
        <source>Connect a controller to open a configuration for it.</source>
        <translation>Yapılandırma açmak için önce bir kontrolcü bağlayın.</translation>
    </message>
    <message>
        <source>This file cannot be opened</source>
        <translation>Bu dosya açılamıyor</translation>
    </message>
    <message>
        <source>Nothing was sent to the controller.</source>
        <translation>Kontrolcüye hiçbir şey gönderilmedi.</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationComparison</name>
    <message>
        <source>renamed</source>
        <translation>yeniden adlandırıldı</translation>
    </message>
    <message numerus="yes">
        <source>%n values</source>
        <translation>
            <numerusform>%n değer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n states</source>
        <translation>
            <numerusform>%n durum</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>cihaz adı</translation>
    </message>
    <message>
        <source>preset %1 name</source>
        <extracomment>%1 is the preset&apos;s number</extracomment>
        <translation>ön ayar %1 adı</translation>
    </message>
    <message>
        <source>preset %1 values</source>
        <translation>ön ayar %1 değerleri</translation>
    </message>
    <message>
        <source>preset %1 states</source>
        <translation>ön ayar %1 durumları</translation>
    </message>
    <message>
        <source>pitch range</source>
        <translation>bükme aralığı</translation>
    </message>
    <message>
        <source>harmony</source>
        <translation>armoni</translation>
    </message>
    <message>
        <source>harmony key</source>
        <translation>armoni tonu</translation>
    </message>
    <message>
        <source>harmony scale</source>
        <translation>armoni dizisi</translation>
    </message>
    <message>
        <source>harmony voice states</source>
        <translation>armoni sesi durumları</translation>
    </message>
    <message>
        <source>harmony notes</source>
        <translation>armoni notaları</translation>
    </message>
    <message>
        <source>harmony channels</source>
        <translation>armoni kanalları</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a setting&apos;s name, %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>%1 is a setting&apos;s name, %2 the controller&apos;s value, %3 the one that replaces it</extracomment>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>device name %1 → %2</source>
        <translation>cihaz adı %1 → %2</translation>
    </message>
    <message numerus="yes">
        <source>%n harmony voice states</source>
        <translation>
            <numerusform>%n armoni sesi durumu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harmony notes</source>
        <translation>
            <numerusform>%n armoni notası</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harmony channels</source>
        <translation>
            <numerusform>%n armoni kanalı</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 → %3</translation>
    </message>
    <message>
        <source>preset %1: %2</source>
        <extracomment>%1 is the preset&apos;s number, %2 what changed in it (&quot;renamed, 2 values&quot;)</extracomment>
        <translation>ön ayar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presets changed</source>
        <translation>
            <numerusform>%n ön ayar değişti</numerusform>
        </translation>
    </message>
    <message>
        <source>no change</source>
        <translation>değişiklik yok</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: wrote %2, reads %3</source>
        <extracomment>%1 is a setting&apos;s name, %2 the value written, %3 the value the controller reads back</extracomment>
        <translation>%1: yazılan %2, okunan %3</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationFile</name>
    <message>
        <source>a text</source>
        <translation>bir metin</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ya da false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>bir tam sayı</translation>
    </message>
    <message numerus="yes">
        <source>a list of %n whole numbers</source>
        <translation>
            <numerusform>%n tam sayıdan oluşan bir liste</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a list of %n objects</source>
        <translation>
            <numerusform>%n nesneden oluşan bir liste</numerusform>
        </translation>
    </message>
    <message>
        <source>an object</source>
        <translation>bir nesne</translation>
    </message>
    <message>
        <source>line %1, column %2: &quot;%3&quot; must be %4</source>
        <translation>satır %1, sütun %2: &quot;%3&quot; %4 olmalı</translation>
    </message>
    <message>
        <source>not a JSON document: %1 at line %2, column %3</source>
        <translation>JSON belgesi değil: %1 (satır %2, sütun %3)</translation>
    </message>
    <message>
        <source>not a QV controller backup (no &quot;format&quot;: &quot;%1&quot;)</source>
        <translation>QV kontrolcü yedeği değil (&quot;format&quot;: &quot;%1&quot; yok)</translation>
    </message>
    <message>
        <source>format version %1, but only version %2 can be read</source>
        <translation>biçim sürümü %1; ancak yalnızca %2 sürümü okunabilir</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>dosya okunamıyor: %1</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, far larger than a configuration</source>
        <translation>dosya 1 MiB&apos;tan büyük; bir yapılandırma bundan çok daha küçüktür</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>dosya yazılamıyor: %1</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationHistory</name>
    <message>
        <source>damaged, cannot be restored: %1</source>
        <translation>hasarlı, geri yüklenemez: %1</translation>
    </message>
    <message>
        <source>earliest snapshot kept</source>
        <translation>saklanan en eski anlık görüntü</translation>
    </message>
    <message>
        <source>the system names no data folder to keep the history in</source>
        <translation>sistem, geçmişin saklanacağı bir veri klasörü belirtmiyor</translation>
    </message>
    <message>
        <source>cannot make the history folder %1</source>
        <translation>geçmiş klasörü oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>What changes</source>
        <translation>Neler değişecek</translation>
    </message>
    <message>
        <source>The controller already has every setting of this file; nothing would be written.</source>
        <translation>Kontrolcüde bu dosyanın bütün ayarları zaten var; hiçbir şey yazılmayacak.</translation>
    </message>
    <message>
        <source>Harmony key: %1</source>
        <extracomment>The musical key (tonic) of the harmony, not a piano key; %1 is its name, such as D</extracomment>
        <translation>Armoni tonu: %1</translation>
    </message>
    <message>
        <source>Harmony scale: %1</source>
        <extracomment>The musical scale of the harmony; %1 is its name</extracomment>
        <translation>Armoni dizisi: %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>Olduğu gibi kalır</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>Yapılandırma aç</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of preset numbers, such as &quot;5 to 12&quot;</extracomment>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two items of a list of preset numbers</extracomment>
        <translation>, </translation>
    </message>
    <message numerus="yes">
        <source>Presets %1</source>
        <extracomment>The presets that stay as they are; %1 is a list of their numbers, such as &quot;1, 2, 5 to 12&quot;</extracomment>
        <translation>
            <numerusform>Ön ayarlar %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved from %1, firmware %2</source>
        <extracomment>Where the file comes from; %1 is the controller&apos;s model, %2 its firmware version</extracomment>
        <translation>Kaydedildiği model: %1, aygıt yazılımı %2</translation>
    </message>
    <message>
        <source>Saved from an unknown model, firmware %1</source>
        <extracomment>Where the file comes from; %1 is the controller&apos;s firmware version</extracomment>
        <translation>Kaydedildiği model: bilinmiyor, aygıt yazılımı %1</translation>
    </message>
    <message>
        <source>Saved from %1, firmware unknown</source>
        <extracomment>Where the file comes from; %1 is the controller&apos;s model</extracomment>
        <translation>Kaydedildiği model: %1, aygıt yazılımı bilinmiyor</translation>
    </message>
    <message>
        <source>Saved from an unknown model, firmware unknown</source>
        <translation>Kaydedildiği model: bilinmiyor, aygıt yazılımı bilinmiyor</translation>
    </message>
    <message>
        <source>Preset %1 (%2)</source>
        <extracomment>A preset&apos;s heading; %1 is its number, %2 its name on the controller now</extracomment>
        <translation>Ön ayar %1 (%2)</translation>
    </message>
    <message>
        <source>Writing to the controller…</source>
        <translation>Kontrolcüye yazılıyor…</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationRestore</name>
    <message>
        <source>The controller went away during the restore; some settings may not have been written.</source>
        <translation>Geri yükleme sırasında kontrolcünün bağlantısı kesildi; bazı ayarlar yazılmamış olabilir.</translation>
    </message>
</context>
<context>
    <name>qv::ConnectScreen</name>
    <message>
        <source>Connect to Device</source>
        <translation>Cihaza Bağlan</translation>
    </message>
    <message>
        <source>Show all serial ports</source>
        <translation>Tüm seri portları göster</translation>
    </message>
    <message>
        <source>Off shows only QV-USB devices</source>
        <extracomment>QV-USB is the name the controllers give their USB port; keep it as it is</extracomment>
        <translation>Kapalıyken yalnızca QV-USB cihazları gösterilir</translation>
    </message>
    <message>
        <source>No serial ports found.
Plug in the QV-USB device and tap refresh.</source>
        <translation>Seri port bulunamadı.
QV-USB cihazını takın ve yenile düğmesine dokunun.</translation>
    </message>
    <message>
        <source>No QV-USB device found.
Plug it in and tap refresh, or switch on &quot;Show all serial ports&quot;.</source>
        <extracomment>&quot;Show all serial ports&quot; is the switch above the list: write it as you wrote that text</extracomment>
        <translation>QV-USB cihazı bulunamadı.
Cihazı takıp yenile düğmesine dokunun ya da &quot;Tüm seri portları göster&quot; seçeneğini açın.</translation>
    </message>
</context>
<context>
    <name>qv::DeviceNameDialog</name>
    <message>
        <source>Rename Device</source>
        <translation>Cihazı Yeniden Adlandır</translation>
    </message>
</context>
<context>
    <name>qv::DeviceSession</name>
    <message>
        <source>no QV controller found (&quot;qvctl ports&quot; shows every port and why it is not taken)</source>
        <translation>QV kontrolcü bulunamadı (&quot;qvctl ports&quot; her portu ve neden seçilmediğini gösterir)</translation>
    </message>
    <message>
        <source>no such port: %1 (%2)</source>
        <extracomment>%1 is the port asked for; %2 says which ports there are</extracomment>
        <translation>böyle bir port yok: %1 (%2)</translation>
    </message>
    <message>
        <source>there are no serial ports</source>
        <translation>hiç seri port yok</translation>
    </message>
    <message>
        <source>the ports are %1</source>
        <translation>portlar: %1</translation>
    </message>
    <message>
        <source>%1: %2: no configuration came back within 5 s of &quot;CONFIG&quot;</source>
        <extracomment>%1 is the name of a serial port, %2 why it is not taken</extracomment>
        <translation>%1: %2: &quot;CONFIG&quot; komutundan sonra 5 sn içinde yapılandırma gelmedi</translation>
    </message>
</context>
<context>
    <name>qv::DialogButtonRow</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
</context>
<context>
    <name>qv::FirmwareFile</name>
    <message>
        <source>Could not read %1: %2</source>
        <extracomment>%1 is a file name, %2 the system&apos;s reason</extracomment>
        <translation>%1 okunamadı: %2</translation>
    </message>
    <message>
        <source>%1 is larger than any firmware image.</source>
        <translation>%1, herhangi bir aygıt yazılımı görüntüsünden büyük.</translation>
    </message>
</context>
<context>
    <name>qv::HarmonyPage</name>
    <message>
        <source>Key</source>
        <extracomment>The musical key (tonic) of the harmony, not a piano key</extracomment>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>The harmony scale, a set of notes</extracomment>
        <translation>Dizi</translation>
    </message>
    <message>
        <source>Harmony %1</source>
        <extracomment>One of the four harmony voices; %1 is its number</extracomment>
        <translation>Armoni %1</translation>
    </message>
    <message>
        <source>Ch %1</source>
        <extracomment>A MIDI output channel; %1 is its number</extracomment>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>A harmony voice that sounds</extracomment>
        <translation>AÇIK</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>A harmony voice that is silent</extracomment>
        <translation>KAPALI</translation>
    </message>
</context>
<context>
    <name>qv::HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>No snapshots yet. The editor keeps one each time the controller connects, and a minute after your last edit.</source>
        <translation>Henüz anlık görüntü yok. Düzenleyici, kontrolcü her bağlandığında ve son düzenlemenizden bir dakika sonra bir anlık görüntü saklar.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Restore…</source>
        <extracomment>Opens the chosen snapshot to be written back to the controller</extracomment>
        <translation>Geri yükle…</translation>
    </message>
</context>
<context>
    <name>qv::HomePage</name>
    <message>
        <source>IMPORT .SCL</source>
        <extracomment>Reads a tuning file; .SCL is the Scala file type and stays as it is</extracomment>
        <translation>.SCL İÇE AKTAR</translation>
    </message>
    <message>
        <source>EXPORT .SCL</source>
        <extracomment>Writes a tuning file; .SCL is the Scala file type and stays as it is</extracomment>
        <translation>.SCL DIŞA AKTAR</translation>
    </message>
    <message>
        <source>Put a Scala tuning file (.scl) on the keys or into a preset</source>
        <extracomment>&quot;Keys&quot; are the controller&apos;s twelve piano keys; a preset is a stored set of their values</extracomment>
        <translation>Bir Scala akort dosyasını (.scl) tuşlara ya da bir ön ayara yerleştir</translation>
    </message>
    <message>
        <source>Write the keys or a preset as a Scala tuning file (.scl)</source>
        <extracomment>&quot;Keys&quot; are the controller&apos;s twelve piano keys; a preset is a stored set of their values</extracomment>
        <translation>Tuşları ya da bir ön ayarı Scala akort dosyası (.scl) olarak yaz</translation>
    </message>
    <message>
        <source>Export a Scala file</source>
        <translation>Scala dosyası dışa aktar</translation>
    </message>
    <message>
        <source>Import a Scala file</source>
        <translation>Scala dosyası içe aktar</translation>
    </message>
    <message>
        <source>Scala scales (*.scl)</source>
        <extracomment>The file filters: keep &quot;(*.scl)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>Scala dizileri (*.scl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>qv::KeptImage</name>
    <message>
        <source>no image is kept</source>
        <translation>saklanan görüntü yok</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes</source>
        <translation>%1: %2 bayttan büyük</translation>
    </message>
    <message>
        <source>the kept image&apos;s record is malformed</source>
        <translation>saklanan görüntünün kaydı bozuk</translation>
    </message>
    <message>
        <source>cannot make %1</source>
        <translation>oluşturulamıyor: %1</translation>
    </message>
    <message>
        <source>the kept image does not match its SHA-256</source>
        <translation>saklanan görüntü, SHA-256 değeriyle eşleşmiyor</translation>
    </message>
    <message>
        <source>the kept image is not for the ESP32-S3</source>
        <translation>saklanan görüntü ESP32-S3 için değil</translation>
    </message>
</context>
<context>
    <name>qv::KeyMapping</name>
    <message>
        <source>the 1/1</source>
        <translation>1/1</translation>
    </message>
    <message>
        <source>degree %1 (%2, line %3)</source>
        <extracomment>%1 is the degree&apos;s number, %2 the degree as the file writes it (3/2, 701.955), %3 a line number</extracomment>
        <translation>%1. derece (%2, satır %3)</translation>
    </message>
    <message numerus="yes">
        <source>The scale has %n notes, its 1/1 and %1 degrees below the period; twelve keys hold at most twelve.</source>
        <extracomment>%n counts the scale&apos;s notes; %1 is the number of its degrees, one fewer</extracomment>
        <translation>
            <numerusform>Dizide %n nota var: 1/1&apos;i ve periyodun altındaki %1 derecesi; on iki tuş en çok on iki nota tutar.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 names degrees of a scale, %2 is the name of a piano key (C, C#)</extracomment>
        <translation>%1, %2 tuşunda</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 ve %2</translation>
    </message>
    <message>
        <source>Two degrees land on one key: %1.</source>
        <translation>İki derece aynı tuşa düşüyor: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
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
<context>
    <name>qv::MainShell</name>
    <message>
        <source>History…</source>
        <extracomment>Opens the configurations kept of the connected controller</extracomment>
        <translation>Geçmiş…</translation>
    </message>
    <message>
        <source>Snapshot of %1</source>
        <extracomment>%1 is when the snapshot of the configuration was taken</extracomment>
        <translation>%1 tarihli anlık görüntü</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <extracomment>Completes &quot;Undo restore of %1&quot;; %1 is when the snapshot was taken</extracomment>
        <translation>%1 tarihli anlık görüntü</translation>
    </message>
</context>
<context>
    <name>qv::MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>qv::ModeButton</name>
    <message>
        <source>HARMONY ON</source>
        <translation>ARMONİ AÇIK</translation>
    </message>
    <message>
        <source>HARMONY OFF</source>
        <translation>ARMONİ KAPALI</translation>
    </message>
</context>
<context>
    <name>qv::PitchRangeAndKeyRow</name>
    <message>
        <source>Pitch Range</source>
        <extracomment>How far a pitch bend reaches (0 to 24)</extracomment>
        <translation>Bükme Aralığı</translation>
    </message>
    <message>
        <source>Key 1</source>
        <extracomment>The setting that chooses the keyboard mode, named so on the controller; &quot;Key&quot; is not a musical key</extracomment>
        <translation>Klavye Modu</translation>
    </message>
    <message>
        <source>Not connected</source>
        <extracomment>Shown in the keyboard-mode list while no controller is connected</extracomment>
        <translation>Bağlı değil</translation>
    </message>
</context>
<context>
    <name>qv::PortAccessHelp</name>
    <message>
        <source>Permission denied: only root may open this port. But for the QV controller, install the qv-editor package, whose udev rule lets the logged-in user open it, then plug it in again.</source>
        <translation>İzin reddedildi: bu portu yalnızca root açabilir. QV kontrolcü içinse qv-editor paketini yükleyin; paketin udev kuralı, oturum açmış kullanıcının portu açmasına izin verir. Ardından kontrolcüyü çıkarıp yeniden takın.</translation>
    </message>
    <message>
        <source>Permission denied: the port belongs to the group &quot;%1&quot;. Join it with &quot;sudo usermod -aG %1 $USER&quot; and log in again, or, for the QV controller, install the qv-editor package, whose udev rule lets the logged-in user open it.</source>
        <extracomment>%1 is the name of a system group, such as dialout</extracomment>
        <translation>İzin reddedildi: port &quot;%1&quot; grubuna ait. &quot;sudo usermod -aG %1 $USER&quot; ile bu gruba katılıp yeniden oturum açın ya da QV kontrolcü için qv-editor paketini yükleyin; paketin udev kuralı, oturum açmış kullanıcının portu açmasına izin verir.</translation>
    </message>
    <message>
        <source>The port is busy: another program has it open, or ModemManager is still probing the new port. Close that program, or wait a few seconds, and try again.</source>
        <translation>Port meşgul: başka bir program portu açık tutuyor ya da ModemManager yeni portu hâlâ yokluyor. O programı kapatın ya da birkaç saniye bekleyin ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (process %2)</source>
        <extracomment>%1 is a program&apos;s name, %2 its process number</extracomment>
        <translation>&quot;%1&quot; (süreç %2)</translation>
    </message>
    <message numerus="yes">
        <source>The port is busy: %1 have it open.</source>
        <extracomment>%1 lists programs by name and process number: &quot;ModemManager&quot; (812), &quot;minicom&quot; (4410)</extracomment>
        <translation>
            <numerusform>Port meşgul: %1 portu açık tutuyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 ModemManager probes new ports for a few seconds: try again then, or install the qv-editor package, whose udev rule keeps ModemManager away from the QV controller.</source>
        <translation>%1 ModemManager yeni portları birkaç saniye boyunca yoklar: birkaç saniye sonra yeniden deneyin ya da qv-editor paketini yükleyin; paketin udev kuralı ModemManager&apos;ı QV kontrolcüden uzak tutar.</translation>
    </message>
    <message>
        <source>%1 Close that program and try again.</source>
        <translation>%1 O programı kapatın ve yeniden deneyin.</translation>
    </message>
    <message>
        <source>The port is gone: the device was unplugged or restarted. Plug it in and try again.</source>
        <translation>Port artık yok: cihaz çıkarıldı ya da yeniden başlatıldı. Cihazı takıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>The system said: %1 (error %2).</source>
        <extracomment>%1 is the system&apos;s own words for the error, %2 its number</extracomment>
        <translation>Sistemin yanıtı: %1 (hata %2).</translation>
    </message>
</context>
<context>
    <name>qv::PortListing</name>
    <message>
        <source>not a USB port</source>
        <translation>USB portu değil</translation>
    </message>
    <message>
        <source>USB vendor id %1 is not 303a</source>
        <extracomment>%1 is a USB vendor id in hexadecimal</extracomment>
        <translation>USB üretici kimliği %1, 303a değil</translation>
    </message>
    <message>
        <source>USB product id %1 is neither 8161 nor 1001</source>
        <extracomment>%1 is a USB product id in hexadecimal</extracomment>
        <translation>USB ürün kimliği %1, ne 8161 ne de 1001</translation>
    </message>
    <message>
        <source>no &quot;QV-USB&quot; in its USB product or description</source>
        <translation>USB ürün adında ya da açıklamasında &quot;QV-USB&quot; yok</translation>
    </message>
    <message>
        <source>No serial ports found. A QV controller shows up with USB vendor id 303a, product id 8161 or 1001, and &quot;QV-USB&quot; in its USB product or description.</source>
        <translation>Seri port bulunamadı. Bir QV kontrolcü; USB üretici kimliği 303a, ürün kimliği 8161 ya da 1001 olan ve USB ürün adında ya da açıklamasında &quot;QV-USB&quot; geçen bir port olarak görünür.</translation>
    </message>
    <message>
        <source>a controller in update mode (the chip&apos;s boot loader)</source>
        <translation>güncelleme modunda bir kontrolcü (yongasının önyükleyicisi)</translation>
    </message>
    <message>
        <source>not picked: %1</source>
        <extracomment>%1 says why the port is not taken</extracomment>
        <translation>seçilmedi: %1</translation>
    </message>
    <message>
        <source>picked after %1, which %2 connects to first</source>
        <extracomment>%1 is a port&apos;s name, %2 the program (&quot;the editor&quot;, &quot;qvctl&quot;)</extracomment>
        <translation>%1 portundan sonra seçilir; %2 önce %1 portuna bağlanır</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>The port is the one the program takes</extracomment>
        <translation>seçildi</translation>
    </message>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a port&apos;s name, %2 whether it is taken and why</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>    description  %1</source>
        <extracomment>The labels of these three lines line up: keep their blanks so that the values start in one column</extracomment>
        <translation>    açıklama        %1</translation>
    </message>
    <message>
        <source>    USB product  %1</source>
        <translation>    USB ürünü       %1</translation>
    </message>
    <message>
        <source>    USB ids      %1</source>
        <translation>    USB kimlikleri  %1</translation>
    </message>
    <message>
        <source>%1 is the port that %2 connects to by itself.</source>
        <extracomment>%1 is a port&apos;s name, %2 the program (&quot;the editor&quot;, &quot;qvctl&quot;)</extracomment>
        <translation>%2 kendiliğinden %1 portuna bağlanır.</translation>
    </message>
    <message>
        <source>%1 is a controller waiting in update mode; %2.</source>
        <extracomment>%1 is a port&apos;s name, %2 how to bring the controller back</extracomment>
        <translation>%1 üzerinde güncelleme modunda bekleyen bir kontrolcü var; %2.</translation>
    </message>
    <message>
        <source>No port looks like a QV controller, which needs USB vendor id 303a, product id 8161 or 1001, and &quot;QV-USB&quot; in its USB product or description.</source>
        <translation>Hiçbir port bir QV kontrolcüye benzemiyor. Bir QV kontrolcünün USB üretici kimliği 303a, ürün kimliği 8161 ya da 1001 olmalı ve USB ürün adında ya da açıklamasında &quot;QV-USB&quot; bulunmalı.</translation>
    </message>
</context>
<context>
    <name>qv::QVEditorApp</name>
    <message>
        <source>QV Editor</source>
        <extracomment>The program&apos;s name, in the window&apos;s title; keep it unless your script writes it otherwise</extracomment>
        <translation>QV Editor</translation>
    </message>
</context>
<context>
    <name>qv::RestoreReport</name>
    <message numerus="yes">
        <source>%n of the settings did not take: %1</source>
        <extracomment>%1 lists the settings, each with what was written and what the controller reads back</extracomment>
        <translation>
            <numerusform>%n ayar uygulanmadı: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1 matches the controller on %2; nothing was written</source>
        <extracomment>%1 is a file name or &quot;the backup&quot;, %2 the name of a serial port</extracomment>
        <translation>%1, %2 üzerindeki kontrolcüyle aynı; hiçbir şey yazılmadı</translation>
    </message>
    <message>
        <source>restored %1 to the controller on %2: %3; the controller reads them back as written</source>
        <extracomment>%1 is a file name or &quot;the backup&quot;, %2 the name of a serial port, %3 a summary of the changes</extracomment>
        <translation>%1, %2 üzerindeki kontrolcüye geri yüklendi: %3; kontrolcü bunları yazıldığı gibi geri okuyor</translation>
    </message>
    <message>
        <source>Written: the controller reads every setting back as written.</source>
        <translation>Yazıldı: kontrolcü her ayarı yazıldığı gibi geri okuyor.</translation>
    </message>
    <message numerus="yes">
        <source>Written, but the controller did not take %n settings:</source>
        <translation>
            <numerusform>Yazıldı, ancak kontrolcü %n ayarı uygulamadı:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2: wrote %3, reads %4</source>
        <extracomment>%1 is &quot;Preset 4 · &quot; or nothing, %2 a setting&apos;s name, %3 the value written, %4 the value read back</extracomment>
        <translation>%1%2: yazılan %3, okunan %4</translation>
    </message>
</context>
<context>
    <name>qv::ScalaExport</name>
    <message>
        <source>C is on with %1, which a scale file cannot hold: its 1/1 is 0 cents. The file leaves the value out.</source>
        <extracomment>%1 is the value in cents of the key C</extracomment>
        <translation>C tuşu %1 değeriyle açık; dizi dosyası bunu taşıyamaz: 1/1 derecesi 0 senttir. Dosya bu değeri dışarıda bırakır.</translation>
    </message>
    <message>
        <source>%1 is on with %2, beyond -50 to 49; imported again, its pitch lands on %3 with %4.</source>
        <extracomment>%1 and %3 are keys of the keyboard (C to B), %2 and %4 their values in cents</extracomment>
        <translation>%1 tuşu %2 değeriyle açık, -50 ile 49 aralığının dışında; yeniden içe aktarılırsa perdesi %4 değeriyle %3 tuşuna düşer.</translation>
    </message>
</context>
<context>
    <name>qv::ScalaScale</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Satır %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large a number (at most %2)</source>
        <translation>%1 çok büyük bir sayı (en çok %2)</translation>
    </message>
    <message>
        <source>a degree is a ratio such as 3/2 or cents such as 701.955</source>
        <translation>bir derece, 3/2 gibi bir oran ya da 701.955 gibi bir sent değeridir</translation>
    </message>
    <message>
        <source>degree %1 is missing; %2</source>
        <translation>%1. derece eksik; %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a degree; %2</source>
        <translation>&apos;%1&apos; bir derece değil; %2</translation>
    </message>
    <message>
        <source>%1 cents is too far from the 1/1 (at most %2 cents either way)</source>
        <translation>%1 sent, 1/1&apos;den çok uzak (iki yönde de en çok %2 sent)</translation>
    </message>
    <message>
        <source>the ratio %1 divides by zero</source>
        <translation>%1 oranı sıfıra bölüyor</translation>
    </message>
    <message>
        <source>the ratio %1 is zero</source>
        <translation>%1 oranı sıfır</translation>
    </message>
    <message>
        <source>the ratio %1 is negative</source>
        <translation>%1 oranı negatif</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of degrees</source>
        <translation>&apos;%1&apos; bir derece sayısı değil</translation>
    </message>
    <message>
        <source>%1 degrees are more than any file holds</source>
        <translation>%1 derece, hiçbir dosyanın tutamayacağı kadar çok</translation>
    </message>
    <message>
        <source>a scale of 0 degrees has no period; its last degree must be the octave, 2/1</source>
        <translation>0 dereceli bir dizinin periyodu yoktur; son derecesi oktav, yani 2/1 olmalı</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>satır UTF-8 metin değil</translation>
    </message>
    <message>
        <source>The file holds no scale: it is empty or only comments.</source>
        <translation>Dosyada dizi yok: dosya boş ya da yalnızca yorumlardan oluşuyor.</translation>
    </message>
    <message>
        <source>the file ends before the number of degrees</source>
        <translation>dosya, derece sayısından önce bitiyor</translation>
    </message>
    <message>
        <source>the file ends after %1 of the %2 degrees that line %3 counts</source>
        <translation>dosya, %3. satırın belirttiği %2 dereceden %1 tanesinden sonra bitiyor</translation>
    </message>
    <message>
        <source>the period, the last degree, is %1 (%2 cents), not an octave; twelve keys hold one octave, so it must be 2/1 or 1200.0</source>
        <translation>periyot, yani son derece, %1 (%2 sent); bu bir oktav değil. On iki tuş bir oktav tutar, bu yüzden periyot 2/1 ya da 1200.0 olmalı</translation>
    </message>
    <message>
        <source>more degrees than the %1 that line %2 counts</source>
        <translation>%2. satırın belirttiği %1 dereceden daha fazla derece var</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB, which no scale file is.</source>
        <translation>%1, 1 MB&apos;tan büyük; hiçbir dizi dosyası bu kadar büyük değildir.</translation>
    </message>
</context>
<context>
    <name>qv::SerialManager</name>
    <message>
        <source>Could not open %1</source>
        <extracomment>%1 is the name of a serial port, such as /dev/ttyACM0</extracomment>
        <translation>%1 açılamadı</translation>
    </message>
    <message>
        <source>Not a compatible device</source>
        <translation>Uyumlu bir cihaz değil</translation>
    </message>
    <message>
        <source>The controller did not send its configuration again.</source>
        <translation>Kontrolcü yapılandırmasını yeniden göndermedi.</translation>
    </message>
    <message>
        <source>The controller is not connected.</source>
        <translation>Kontrolcü bağlı değil.</translation>
    </message>
</context>
<context>
    <name>qv::ShownChange</name>
    <message>
        <source>on</source>
        <translation>açık</translation>
    </message>
    <message>
        <source>off</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>Ch %1</source>
        <extracomment>A MIDI channel; %1 is its number</extracomment>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>Cihaz adı</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Değerler</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Durumlar</translation>
    </message>
    <message>
        <source>Pitch range</source>
        <translation>Bükme aralığı</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>Armoni</translation>
    </message>
    <message>
        <source>Harmony voice states</source>
        <translation>Armoni sesi durumları</translation>
    </message>
    <message>
        <source>Harmony notes</source>
        <translation>Armoni notaları</translation>
    </message>
    <message>
        <source>Harmony channels</source>
        <translation>Armoni kanalları</translation>
    </message>
    <message>
        <source>%1 value</source>
        <extracomment>%1 is the name of a piano key (C, C#): the key&apos;s value in cents</extracomment>
        <translation>%1 değeri</translation>
    </message>
    <message>
        <source>%1 state</source>
        <extracomment>%1 is the name of a piano key (C, C#): whether the key is on</extracomment>
        <translation>%1 durumu</translation>
    </message>
    <message>
        <source>Harmony %1</source>
        <extracomment>%1 is the number of a harmony voice</extracomment>
        <translation>Armoni %1</translation>
    </message>
    <message>
        <source>Harmony %1 note</source>
        <extracomment>%1 is the number of a harmony voice</extracomment>
        <translation>Armoni %1 notası</translation>
    </message>
    <message>
        <source>Harmony %1 channel</source>
        <extracomment>%1 is the number of a harmony voice; its MIDI channel</extracomment>
        <translation>Armoni %1 kanalı</translation>
    </message>
    <message>
        <source>Preset %1 · </source>
        <extracomment>Before the rows of a preset&apos;s setting; %1 is the preset&apos;s number</extracomment>
        <translation>Ön ayar %1 · </translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A preset&apos;s name</extracomment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Harmony key</source>
        <extracomment>The musical key (tonic) the harmony follows, not a piano key</extracomment>
        <translation>Armoni tonu</translation>
    </message>
    <message>
        <source>Harmony scale</source>
        <extracomment>The harmony&apos;s scale (a set of notes)</extracomment>
        <translation>Armoni dizisi</translation>
    </message>
</context>
<context>
    <name>qv::StartMessageHold</name>
    <message>
        <source>QV_Editor: no display could be opened; the editor needs a graphical session (qvctl works without one).</source>
        <translation>QV_Editor: hiçbir ekran açılamadı; düzenleyicinin grafik bir oturuma ihtiyacı var (qvctl onsuz çalışır).</translation>
    </message>
</context>
<context>
    <name>qv::ToolbarMenuButton</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>qv::TopToolbar</name>
    <message>
        <source>Check for Update</source>
        <extracomment>Looks for a newer firmware for the controller</extracomment>
        <translation>Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>The page with the keys and presets</extracomment>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Harmony</source>
        <extracomment>The page of the harmony voices</extracomment>
        <translation>Armoni</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A window size in percent of the screen; %1 is the number</extracomment>
        <translation>%%1</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Bağlı Değil</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı Kes</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
</context>
<context>
    <name>qv::TransposeControl</name>
    <message>
        <source>TRP CANCEL</source>
        <extracomment>Ends the transposition; TRP is short for transpose (a shift of pitch)</extracomment>
        <translation>TRP İPTAL</translation>
    </message>
    <message>
        <source>SCALE CANCEL</source>
        <extracomment>Clears the scale set on the keys and switches every preset off</extracomment>
        <translation>DİZİ İPTAL</translation>
    </message>
    <message>
        <source>TRP -</source>
        <extracomment>Transposes one step down; TRP is short for transpose (a shift of pitch)</extracomment>
        <translation>TRP -</translation>
    </message>
    <message>
        <source>TRP +</source>
        <extracomment>Transposes one step up; TRP is short for transpose (a shift of pitch)</extracomment>
        <translation>TRP +</translation>
    </message>
    <message>
        <source>OCT -</source>
        <extracomment>One octave (register) lower; OCT is short for octave</extracomment>
        <translation>OKT -</translation>
    </message>
    <message>
        <source>OCT +</source>
        <extracomment>One octave (register) higher; OCT is short for octave</extracomment>
        <translation>OKT +</translation>
    </message>
</context>
<context>
    <name>qv::TuningExportDialog</name>
    <message>
        <source>Export a Scala file</source>
        <translation>Scala dosyası dışa aktar</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Where the exported keys come from: the keys or one of the presets</extracomment>
        <translation>Kaynak</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be written</extracomment>
        <translation>%1 yazılamadı: %2</translation>
    </message>
</context>
<context>
    <name>qv::TuningImportDialog</name>
    <message>
        <source>Tonic (1/1)</source>
        <extracomment>The piano key that the scale&apos;s first degree (its 1/1) is placed on</extracomment>
        <translation>Karar (1/1)</translation>
    </message>
    <message>
        <source>Into</source>
        <extracomment>Where the scale&apos;s keys go: the keys or one of the presets</extracomment>
        <translation>Hedef</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Sends the scale&apos;s keys to the controller</extracomment>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>qv::TuningTargets</name>
    <message>
        <source>The keys</source>
        <extracomment>The twelve piano keys of the controller as they are now, not a musical key</extracomment>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>Ön ayar %1</translation>
    </message>
    <message>
        <source>Preset %1: %2</source>
        <extracomment>%1 is the preset&apos;s number, %2 the name it was stored under</extracomment>
        <translation>Ön ayar %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::UndoActions</name>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Undo key value</source>
        <extracomment>The value in cents of one of the twelve piano keys</extracomment>
        <translation>Geri al: tuş değeri</translation>
    </message>
    <message>
        <source>Undo key switch</source>
        <extracomment>One of the twelve piano keys switched on or off</extracomment>
        <translation>Geri al: tuşu açma/kapama</translation>
    </message>
    <message>
        <source>Undo preset switch</source>
        <extracomment>A change to another preset (a stored set of the twelve keys)</extracomment>
        <translation>Geri al: ön ayar seçimi</translation>
    </message>
    <message>
        <source>Undo SCALE CANCEL</source>
        <extracomment>SCALE CANCEL is a button beside the piano keys; write it as that button is written</extracomment>
        <translation>Geri al: DİZİ İPTAL</translation>
    </message>
    <message>
        <source>Undo transpose</source>
        <extracomment>Transpose: the shift of all the keys by semitones</extracomment>
        <translation>Geri al: transpoze</translation>
    </message>
    <message>
        <source>Undo TRP CANCEL</source>
        <extracomment>TRP CANCEL is a button beside the piano keys; write it as that button is written</extracomment>
        <translation>Geri al: TRP İPTAL</translation>
    </message>
    <message>
        <source>Undo octave</source>
        <extracomment>Octave: the shift of all the keys by octaves</extracomment>
        <translation>Geri al: oktav</translation>
    </message>
    <message>
        <source>Undo keyboard mode</source>
        <extracomment>The controller&apos;s keyboard mode, chosen from a list of modes that it supplies</extracomment>
        <translation>Geri al: klavye modu</translation>
    </message>
    <message>
        <source>Undo pitch range</source>
        <extracomment>The controller&apos;s pitch range setting</extracomment>
        <translation>Geri al: bükme aralığı</translation>
    </message>
    <message>
        <source>Undo device name</source>
        <translation>Geri al: cihaz adı</translation>
    </message>
    <message>
        <source>Undo preset save</source>
        <extracomment>Storing the keys in a preset</extracomment>
        <translation>Geri al: ön ayar kaydı</translation>
    </message>
    <message>
        <source>Undo harmony</source>
        <extracomment>The harmony switched on or off</extracomment>
        <translation>Geri al: armoni</translation>
    </message>
    <message>
        <source>Undo harmony key</source>
        <extracomment>The musical key of the harmony (its tonic), not a piano key</extracomment>
        <translation>Geri al: armoni tonu</translation>
    </message>
    <message>
        <source>Undo harmony scale</source>
        <extracomment>The musical scale of the harmony</extracomment>
        <translation>Geri al: armoni dizisi</translation>
    </message>
    <message>
        <source>Undo harmony voice</source>
        <extracomment>One voice of the harmony switched on or off</extracomment>
        <translation>Geri al: armoni sesi</translation>
    </message>
    <message>
        <source>Undo harmony note</source>
        <extracomment>The note that a voice of the harmony plays</extracomment>
        <translation>Geri al: armoni notası</translation>
    </message>
    <message>
        <source>Undo harmony channel</source>
        <extracomment>The MIDI channel of a voice of the harmony</extracomment>
        <translation>Geri al: armoni kanalı</translation>
    </message>
    <message>
        <source>Undo import of %1</source>
        <extracomment>%1 is the name of the Scala file whose scale was put on the keys</extracomment>
        <translation>Geri al: içe aktarma (%1)</translation>
    </message>
    <message>
        <source>Undo restore of %1</source>
        <extracomment>%1 names what was restored: a configuration file, a backup or a snapshot</extracomment>
        <translation>Geri al: geri yükleme (%1)</translation>
    </message>
    <message>
        <source>Redo key value</source>
        <extracomment>The value in cents of one of the twelve piano keys</extracomment>
        <translation>Yinele: tuş değeri</translation>
    </message>
    <message>
        <source>Redo key switch</source>
        <extracomment>One of the twelve piano keys switched on or off</extracomment>
        <translation>Yinele: tuşu açma/kapama</translation>
    </message>
    <message>
        <source>Redo preset switch</source>
        <extracomment>A change to another preset (a stored set of the twelve keys)</extracomment>
        <translation>Yinele: ön ayar seçimi</translation>
    </message>
    <message>
        <source>Redo SCALE CANCEL</source>
        <extracomment>SCALE CANCEL is a button beside the piano keys; write it as that button is written</extracomment>
        <translation>Yinele: DİZİ İPTAL</translation>
    </message>
    <message>
        <source>Redo transpose</source>
        <extracomment>Transpose: the shift of all the keys by semitones</extracomment>
        <translation>Yinele: transpoze</translation>
    </message>
    <message>
        <source>Redo TRP CANCEL</source>
        <extracomment>TRP CANCEL is a button beside the piano keys; write it as that button is written</extracomment>
        <translation>Yinele: TRP İPTAL</translation>
    </message>
    <message>
        <source>Redo octave</source>
        <extracomment>Octave: the shift of all the keys by octaves</extracomment>
        <translation>Yinele: oktav</translation>
    </message>
    <message>
        <source>Redo keyboard mode</source>
        <extracomment>The controller&apos;s keyboard mode, chosen from a list of modes that it supplies</extracomment>
        <translation>Yinele: klavye modu</translation>
    </message>
    <message>
        <source>Redo pitch range</source>
        <extracomment>The controller&apos;s pitch range setting</extracomment>
        <translation>Yinele: bükme aralığı</translation>
    </message>
    <message>
        <source>Redo device name</source>
        <translation>Yinele: cihaz adı</translation>
    </message>
    <message>
        <source>Redo preset save</source>
        <extracomment>Storing the keys in a preset</extracomment>
        <translation>Yinele: ön ayar kaydı</translation>
    </message>
    <message>
        <source>Redo harmony</source>
        <extracomment>The harmony switched on or off</extracomment>
        <translation>Yinele: armoni</translation>
    </message>
    <message>
        <source>Redo harmony key</source>
        <extracomment>The musical key of the harmony (its tonic), not a piano key</extracomment>
        <translation>Yinele: armoni tonu</translation>
    </message>
    <message>
        <source>Redo harmony scale</source>
        <extracomment>The musical scale of the harmony</extracomment>
        <translation>Yinele: armoni dizisi</translation>
    </message>
    <message>
        <source>Redo harmony voice</source>
        <extracomment>One voice of the harmony switched on or off</extracomment>
        <translation>Yinele: armoni sesi</translation>
    </message>
    <message>
        <source>Redo harmony note</source>
        <extracomment>The note that a voice of the harmony plays</extracomment>
        <translation>Yinele: armoni notası</translation>
    </message>
    <message>
        <source>Redo harmony channel</source>
        <extracomment>The MIDI channel of a voice of the harmony</extracomment>
        <translation>Yinele: armoni kanalı</translation>
    </message>
    <message>
        <source>Redo import of %1</source>
        <extracomment>%1 is the name of the Scala file whose scale was put on the keys</extracomment>
        <translation>Yinele: içe aktarma (%1)</translation>
    </message>
    <message>
        <source>Redo restore of %1</source>
        <extracomment>%1 names what was restored: a configuration file, a backup or a snapshot</extracomment>
        <translation>Yinele: geri yükleme (%1)</translation>
    </message>
</context>
<context>
    <name>qv::UpdateCommand</name>
    <message>
        <source>The update stopped while the firmware was being written.
The controller will wait in update mode, also after you unplug it: &quot;qvctl update&quot; installs the firmware again.</source>
        <extracomment>&quot;update mode&quot;: the controller&apos;s boot loader, where it waits for new firmware</extracomment>
        <translation>Güncelleme, aygıt yazılımı yazılırken durdu.
Kontrolcü, çıkarıp taksanız da güncelleme modunda bekleyecek: &quot;qvctl update&quot; aygıt yazılımını yeniden yükler.</translation>
    </message>
</context>
<context>
    <name>qv::UpdateFailure</name>
    <message>
        <source>Could not reach the update server.
Check your internet connection and try again.</source>
        <translation>Güncelleme sunucusuna ulaşılamadı.
İnternet bağlantınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Device is no longer connected.</source>
        <translation>Cihaz artık bağlı değil.</translation>
    </message>
    <message>
        <source>Error downloading firmware.
Check your internet connection and try again.</source>
        <translation>Aygıt yazılımı indirilirken hata oluştu.
İnternet bağlantınızı denetleyip yeniden deneyin.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not for this device.
Please contact support.</source>
        <translation>İndirilen aygıt yazılımı bu cihaz için değil.
Lütfen destek ekibiyle iletişime geçin.</translation>
    </message>
    <message>
        <source>Could not save a backup of your device&apos;s settings, so the update did not start.
The update log says why.</source>
        <translation>Cihazınızın ayarlarının yedeği kaydedilemedi; bu yüzden güncelleme başlamadı.
Nedenini güncelleme günlüğünde bulabilirsiniz.</translation>
    </message>
    <message>
        <source>Could not switch the device to update mode.
Unplug it, plug it back in and try again.</source>
        <translation>Cihaz güncelleme moduna geçirilemedi.
Cihazı çıkarıp yeniden takın ve tekrar deneyin.</translation>
    </message>
    <message>
        <source>Could not connect to the device.
Please make sure you follow the steps correctly and try again.</source>
        <translation>Cihaza bağlanılamadı.
Lütfen adımları doğru izlediğinizden emin olup yeniden deneyin.</translation>
    </message>
    <message>
        <source>esptool was not found: see &quot;esptool&quot; in the README.</source>
        <translation>esptool bulunamadı: README dosyasındaki &quot;esptool&quot; bölümüne bakın.</translation>
    </message>
    <message>
        <source>esptool does not run: see &quot;esptool&quot; in the README.</source>
        <translation>esptool çalışmıyor: README dosyasındaki &quot;esptool&quot; bölümüne bakın.</translation>
    </message>
    <message>
        <source>To bring the device back, unplug it and plug it in again.</source>
        <translation>Cihazı geri getirmek için çıkarıp yeniden takın.</translation>
    </message>
    <message>
        <source>The update stopped while the firmware was being written.
The device will wait in update mode, also after you unplug it: &quot;Connect&quot; installs the firmware again from the connect screen.</source>
        <translation>Güncelleme, aygıt yazılımı yazılırken durdu.
Cihaz, çıkarıp taksanız da güncelleme modunda bekleyecek: bağlantı ekranındaki &quot;Bağlan&quot; aygıt yazılımını yeniden yükler.</translation>
    </message>
    <message>
        <source>The device did not answer in update mode on %1.
Unplug it, plug it in again and install again. If it still does not answer, hold its BOOT button while you plug it in.</source>
        <extracomment>%1 is the name of a serial port, such as /dev/ttyACM0</extracomment>
        <translation>Cihaz, %1 üzerinde güncelleme modunda yanıt vermedi.
Cihazı çıkarıp yeniden takın ve yüklemeyi yineleyin. Yine yanıt vermezse cihazı takarken BOOT düğmesini basılı tutun.</translation>
    </message>
    <message>
        <source>This file is not firmware for this device.
Choose the firmware image (.bin) made for it.</source>
        <translation>Bu dosya bu cihazın aygıt yazılımı değil.
Bu cihaz için hazırlanmış aygıt yazılımı görüntüsünü (.bin) seçin.</translation>
    </message>
</context>
<context>
    <name>qv::UpdateInstall</name>
    <message>
        <source>The firmware was written, but the controller did not come back within %1 s.</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>Aygıt yazılımı yazıldı, ancak kontrolcü %1 sn içinde geri gelmedi.</translation>
    </message>
</context>
<context>
    <name>qv::UpdatePhaseView</name>
    <message>
        <source>Up to Date</source>
        <extracomment>The controller&apos;s firmware is the newest</extracomment>
        <translation>Güncel</translation>
    </message>
    <message>
        <source>Check Failed</source>
        <extracomment>The check for a newer firmware failed</extracomment>
        <translation>Denetim Başarısız</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Güncelleme Mevcut</translation>
    </message>
    <message>
        <source>Update Complete</source>
        <translation>Güncelleme Tamamlandı</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>Güncelleme Başarısız</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The button that installs the newer firmware</extracomment>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Installed</source>
        <extracomment>The firmware version on the controller now</extracomment>
        <translation>Yüklü</translation>
    </message>
    <message>
        <source>Available</source>
        <extracomment>The newer firmware version that the update server offers</extracomment>
        <translation>En yeni</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>Güncellemeler denetleniyor...</translation>
    </message>
    <message>
        <source>Your device is running the latest firmware.</source>
        <translation>Cihazınızda en son aygıt yazılımı çalışıyor.</translation>
    </message>
    <message>
        <source>Click Update to install it on your device.</source>
        <extracomment>&quot;Update&quot; names the button as it is written</extracomment>
        <translation>Cihazınıza yüklemek için Güncelle&apos;ye tıklayın.</translation>
    </message>
    <message>
        <source>Writing the firmware: %1 %</source>
        <extracomment>What the update has written to the controller so far; %1 is a whole percentage</extracomment>
        <translation>Aygıt yazılımı yazılıyor: %%1</translation>
    </message>
</context>
<context>
    <name>qv::UpdateSequence</name>
    <message>
        <source>Restarting device in update mode...</source>
        <translation>Cihaz güncelleme modunda yeniden başlatılıyor...</translation>
    </message>
    <message>
        <source>Updating... do not disconnect your device</source>
        <translation>Güncelleniyor... cihazınızın bağlantısını kesmeyin</translation>
    </message>
    <message>
        <source>Downloading firmware...</source>
        <translation>Aygıt yazılımı indiriliyor...</translation>
    </message>
    <message>
        <source>Update successfully installed.
Your device will reconnect automatically.</source>
        <translation>Güncelleme başarıyla yüklendi.
Cihazınız kendiliğinden yeniden bağlanacak.</translation>
    </message>
</context>
<context>
    <name>qv::UpdateServerUrl</name>
    <message>
        <source>(not a URL)</source>
        <translation>(URL değil)</translation>
    </message>
    <message>
        <source>the built-in default</source>
        <extracomment>Where the update server&apos;s URL came from, as in &quot;Update server URL from the built-in default must be …&quot;</extracomment>
        <translation>yerleşik varsayılan</translation>
    </message>
    <message>
        <source>Update server URL from %1 must be an https URL ending in &quot;/&quot;, without a user name or password: %2</source>
        <extracomment>%1 is where the URL came from (an option, a variable, the built-in default), %2 the URL</extracomment>
        <translation>%1 kaynağından gelen güncelleme sunucusu URL&apos;si, &quot;/&quot; ile biten, kullanıcı adı ya da parola içermeyen bir https URL&apos;si olmalı: %2</translation>
    </message>
</context>
</TS>
