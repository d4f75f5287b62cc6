<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>DeviceSession</name>
    <message>
        <source>the controller on %1 went away</source>
        <extracomment>%1 is the controller&apos;s port</extracomment>
        <translation>اتصال کنترلرِ پورت %1 قطع شد</translation>
    </message>
</context>
<context>
    <name>QvctlBackup</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the backup file, %2 the system&apos;s reason</extracomment>
        <translation>‏%1 نوشته نمی‌شود: %2</translation>
    </message>
</context>
<context>
    <name>QvctlCommandLine</name>
    <message>
        <source>list the serial ports and which one qvctl picks</source>
        <translation>فهرست پورت‌های سریال و اینکه qvctl کدام را انتخاب می‌کند</translation>
    </message>
    <message>
        <source>Print every serial port, say whether qvctl picks it and why not.</source>
        <translation>همهٔ پورت‌های سریال را چاپ می‌کند و می‌گوید qvctl هر کدام را انتخاب می‌کند یا نه و چرا.</translation>
    </message>
    <message>
        <source>print the controller&apos;s configuration (--json: as sent)</source>
        <translation>چاپ پیکربندی کنترلر (--json: همان‌طور که فرستاده شد)</translation>
    </message>
    <message>
        <source>Read the controller&apos;s configuration and print a summary of it, or with --json the configuration document exactly as the controller sent it.</source>
        <translation>پیکربندی کنترلر را می‌خواند و خلاصه‌ای از آن را چاپ می‌کند، یا با --json سند پیکربندی را دقیقاً همان‌طور که کنترلر فرستاده است.</translation>
    </message>
    <message>
        <source>print the controller&apos;s report lines as they come</source>
        <translation>چاپ سطرهای گزارش کنترلر به محض رسیدن</translation>
    </message>
    <message>
        <source>Print every line the controller reports, with the time it arrived, until Ctrl-C or until the controller goes away.</source>
        <translation>هر سطری را که کنترلر گزارش می‌کند همراه با زمان رسیدنش چاپ می‌کند، تا وقتی Ctrl-C زده شود یا اتصال کنترلر قطع شود.</translation>
    </message>
    <message>
        <source>send one edit and wait for the controller&apos;s answer</source>
        <translation>فرستادن یک ویرایش و انتظار برای پاسخ کنترلر</translation>
    </message>
    <message>
        <source>Send one edit, a command line of the controller such as &quot;P 3&quot; or &quot;HMode 1&quot;; the words after send are the line. Buttons and presets are numbered 0 to 11, as in &quot;qvctl dump&quot;. Numbers beyond the editor&apos;s limits are refused with the limits. Edits that the controller confirms wait up to 2 s for its &quot;OK&quot; or &quot;NO&quot;; the others end once written, with &quot;sent, not confirmed&quot;.</source>
        <translation>یک ویرایش می‌فرستد، یعنی یک سطر فرمان کنترلر مانند «P 3» یا «HMode 1»؛ واژه‌های پس از send همان سطر هستند. دکمه‌ها و پیش‌تنظیم‌ها از 0 تا 11 شماره می‌خورند، مانند «qvctl dump». عددهای بیرون از محدودهٔ ویرایشگر همراه با ذکر محدوده رد می‌شوند. ویرایش‌هایی که کنترلر تأیید می‌کند تا 2 ثانیه منتظر «OK» یا «NO» آن می‌مانند؛ بقیه پس از نوشته شدن با پیام «فرستاده شد، تأیید نشد» پایان می‌یابند.</translation>
    </message>
    <message>
        <source>save the controller&apos;s settings to FILE</source>
        <translation>ذخیرهٔ تنظیمات کنترلر در FILE</translation>
    </message>
    <message>
        <source>Save every setting that a restore can write back (device name, the twelve presets, pitch range, harmony) to FILE, as JSON with its format version and the controller&apos;s model and version.</source>
        <translation>هر تنظیمی را که بازگردانی می‌تواند دوباره بنویسد (نام دستگاه، دوازده پیش‌تنظیم، گسترهٔ پیچ‌بند، هارمونی) به‌صورت JSON همراه با نسخهٔ قالب و مدل و نسخهٔ کنترلر در FILE ذخیره می‌کند.</translation>
    </message>
    <message>
        <source>write the settings in FILE that differ and check them</source>
        <translation>نوشتن تنظیمات متفاوتِ FILE و بررسی آن‌ها</translation>
    </message>
    <message>
        <source>Compare the settings saved in FILE with the controller&apos;s, write those that differ with the editor&apos;s own commands (a preset whole), read the configuration back and report every setting that did not take. --dry-run prints the comparison, each setting that differs with the controller&apos;s value and the file&apos;s, then each that stays, and writes nothing. A malformed FILE, or one of another format version, is refused with its line and column before anything is written.</source>
        <translation>تنظیمات ذخیره‌شده در FILE را با تنظیمات کنترلر مقایسه می‌کند، تنظیمات متفاوت را با همان فرمان‌های ویرایشگر می‌نویسد (هر پیش‌تنظیم به‌طور کامل)، پیکربندی را دوباره می‌خواند و هر تنظیمی را که اعمال نشد گزارش می‌کند. --dry-run مقایسه را چاپ می‌کند، یعنی هر تنظیم متفاوت را با مقدار کنترلر و مقدار فایل، سپس تنظیماتی را که بدون تغییر می‌مانند، و چیزی نمی‌نویسد. FILE خراب، یا FILE با نسخهٔ قالب دیگر، پیش از نوشتن هر چیزی همراه با سطر و ستونش رد می‌شود.</translation>
    </message>
    <message>
        <source>list the editor&apos;s snapshots; history restore N writes one back</source>
        <translation>فهرست تصویرهای لحظه‌ای ویرایشگر؛ history restore N یکی را بازمی‌گرداند</translation>
    </message>
    <message>
        <source>List the snapshots of the controller&apos;s configuration that the editor keeps, newest first, numbered from 1, each with its time and what changed since the one before. &quot;history restore N&quot; writes snapshot N back as &quot;qvctl restore&quot; writes a file; with --dry-run it prints the comparison and writes nothing. A controller without a history, a number beyond it or a damaged snapshot is refused before anything is written.</source>
        <translation>تصویرهای لحظه‌ای پیکربندی کنترلر را که ویرایشگر نگه می‌دارد فهرست می‌کند، تازه‌ترین اول، با شماره از 1، هر کدام با زمانش و آنچه از تصویر پیشین تغییر کرده است. «history restore N» تصویر لحظه‌ای N را همان‌گونه بازمی‌گرداند که «qvctl restore» یک فایل را؛ با --dry-run مقایسه را چاپ می‌کند و چیزی نمی‌نویسد. کنترلر بدون تاریخچه، شماره‌ای بیرون از آن یا تصویر لحظه‌ای آسیب‌دیده پیش از نوشتن هر چیزی رد می‌شود.</translation>
    </message>
    <message>
        <source>install the newest firmware (--check: only compare versions)</source>
        <translation>نصب تازه‌ترین فریم‌ور (--check: فقط مقایسهٔ نسخه‌ها)</translation>
    </message>
    <message>
        <source>Ask the update server for the newest firmware of the controller&apos;s model and, after asking, install it as the editor does: check esptool, download the image, check that it is built for the controller&apos;s chip, restart the controller into its boot loader, write the image with esptool, and connect the controller again to print its new version. --file installs an image at hand instead of the download. A controller that waits in update mode after a write that stopped partway is given the image kept from the last download, or the --file image, on its boot loader&apos;s port. Every step goes to an update log, named when the update fails. Before it touches the controller it saves the controller&apos;s settings as a backup file, and prints its path; once the controller is back it prints every setting that differs from the backup and asks whether to write the backup back (with --yes it does not ask, and prints the qvctl restore command instead).</source>
        <translation>تازه‌ترین فریم‌ور مدل کنترلر را از سرور به‌روزرسانی می‌پرسد و پس از پرسیدن از شما، آن را همان‌گونه که ویرایشگر نصب می‌کند نصب می‌کند: esptool را بررسی می‌کند، ایمیج را دانلود می‌کند، بررسی می‌کند که برای تراشهٔ کنترلر ساخته شده باشد، کنترلر را در بوت‌لودرش دوباره راه‌اندازی می‌کند، ایمیج را با esptool می‌نویسد و کنترلر را دوباره وصل می‌کند تا نسخهٔ تازه‌اش را چاپ کند. --file به‌جای دانلود، ایمیجی را که در دست دارید نصب می‌کند. به کنترلری که پس از نوشتنِ نیمه‌کاره در حالت به‌روزرسانی منتظر است، ایمیج نگه‌داشته‌شده از آخرین دانلود، یا ایمیج --file، روی پورت بوت‌لودرش داده می‌شود. همهٔ مراحل در گزارش به‌روزرسانی ثبت می‌شود و اگر به‌روزرسانی ناموفق باشد نام آن گزارش گفته می‌شود. پیش از دست زدن به کنترلر، تنظیمات آن را در یک فایل پشتیبان ذخیره و مسیرش را چاپ می‌کند؛ وقتی کنترلر برگشت، هر تنظیمی را که با نسخهٔ پشتیبان فرق دارد چاپ می‌کند و می‌پرسد که آیا نسخهٔ پشتیبان دوباره نوشته شود (با --yes نمی‌پرسد و به‌جای آن فرمان qvctl restore را چاپ می‌کند).</translation>
    </message>
    <message>
        <source>import a Scala scale file onto the keys or a preset, or export one</source>
        <extracomment>The keys of the controller&apos;s keyboard; a preset is one of its twelve stored sets of key values</extracomment>
        <translation>وارد کردن فایل گام Scala روی کلاویه‌ها یا یک پیش‌تنظیم، یا خروجی گرفتن از آن‌ها</translation>
    </message>
    <message>
        <source>&quot;tuning import FILE&quot; places the scale of a Scala file (.scl) on the twelve keys or, with --preset, into a preset, with its 1/1 on the key --tonic names: each degree on the key nearest its pitch, with its cents from that key&apos;s equal-tempered pitch as the value (-50 to 49); keys no degree lands on are switched off. --dry-run prints the keys without a controller. &quot;tuning export&quot; prints the keys, or a preset, as a Scala file on standard output. A file that cannot be read or placed is refused with the line and the reason.</source>
        <extracomment>The keys of the controller&apos;s keyboard; a preset is one of its twelve stored sets of key values</extracomment>
        <translation>«tuning import FILE» گام یک فایل Scala (.scl) را روی دوازده کلاویه، یا با --preset در یک پیش‌تنظیم، می‌گذارد و 1/1 آن را روی کلاویه‌ای که --tonic نام می‌برد قرار می‌دهد: هر درجه روی نزدیک‌ترین کلاویه به زیروبمی‌اش، و فاصلهٔ آن به سنت از زیروبمی معتدلِ آن کلاویه به‌عنوان مقدار (-50 تا 49)؛ کلاویه‌هایی که هیچ درجه‌ای روی آن‌ها نمی‌افتد خاموش می‌شوند. --dry-run کلاویه‌ها را بدون کنترلر چاپ می‌کند. «tuning export» کلاویه‌ها یا یک پیش‌تنظیم را به‌صورت فایل Scala در خروجی استاندارد چاپ می‌کند. فایلی که خوانده یا جای‌گذاری نشود همراه با سطر و علت رد می‌شود.</translation>
    </message>
    <message>
        <source>Displays help on the command line options.</source>
        <translation>راهنمای گزینه‌های خط فرمان را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>اطلاعات نسخه را نشان می‌دهد.</translation>
    </message>
    <message>
        <source>The language of qvctl&apos;s messages: %1. Without it, the desktop&apos;s.</source>
        <extracomment>%1 is the list of language codes, such as &quot;en, ar, fa, tr&quot;</extracomment>
        <translation>زبان پیام‌های qvctl: %1. بدون آن، زبان دسکتاپ.</translation>
    </message>
    <message>
        <source>The controller&apos;s port, e.g. /dev/ttyACM0. Without it, the first port that looks like a QV controller (see &quot;qvctl ports&quot;).</source>
        <translation>پورت کنترلر، مثلاً /dev/ttyACM0. بدون آن، نخستین پورتی که شبیه کنترلر QV باشد (نگاه کنید به «qvctl ports»).</translation>
    </message>
    <message>
        <source>Print the configuration document as the controller sent it.</source>
        <translation>سند پیکربندی را همان‌طور که کنترلر فرستاده است چاپ می‌کند.</translation>
    </message>
    <message>
        <source>Print what differs from the controller, and write nothing.</source>
        <translation>آنچه را با کنترلر فرق دارد چاپ می‌کند و چیزی نمی‌نویسد.</translation>
    </message>
    <message>
        <source>Print the installed and the available version, and end.</source>
        <translation>نسخهٔ نصب‌شده و نسخهٔ موجود را چاپ می‌کند و پایان می‌یابد.</translation>
    </message>
    <message>
        <source>Install without asking first.</source>
        <translation>بدون پرسیدن نصب می‌کند.</translation>
    </message>
    <message>
        <source>Install this firmware image instead of the update server&apos;s.</source>
        <translation>این ایمیج فریم‌ور را به‌جای ایمیج سرور به‌روزرسانی نصب می‌کند.</translation>
    </message>
    <message>
        <source>The update server&apos;s base URL, https://.../; else QV_UPDATE_SERVER_URL, else the built-in one.</source>
        <translation>URL پایهٔ سرور به‌روزرسانی، https://.../؛ در غیر این صورت QV_UPDATE_SERVER_URL، و در غیر آن، سرور داخلی.</translation>
    </message>
    <message>
        <source>%1 (see &quot;qvctl --help&quot;)</source>
        <extracomment>%1 is why the command line is wrong</extracomment>
        <translation>%1 (نگاه کنید به «qvctl --help»)</translation>
    </message>
    <message>
        <source>Usage: qvctl [--port NAME] COMMAND [ARGUMENT]
Inspects, watches, scripts, backs up, restores and updates a QV controller from the shell.

Commands:
</source>
        <translation>کاربرد: qvctl [--port NAME] COMMAND [ARGUMENT]
بررسی، پایش، اسکریپت‌نویسی، پشتیبان‌گیری، بازگردانی و به‌روزرسانی کنترلر QV از خط فرمان.

فرمان‌ها:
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
دکمه‌ها و پیش‌تنظیم‌ها در همه‌جای qvctl، همان‌طور که کنترلر آن‌ها را شماره می‌زند، از 0 تا 11 شماره می‌خورند
(«پیش‌تنظیم 1» ویرایشگر همان پیش‌تنظیم 0 است).

گزینه‌ها:
  --port NAME      پورت کنترلر؛ بدون آن، نخستین پورتی که شبیه کنترلر QV باشد
  --language CODE  زبان پیام‌ها: %1؛ بدون آن، زبان دسکتاپ
  -h, --help       همین راهنما؛ «qvctl COMMAND --help» یک فرمان را توضیح می‌دهد
  -v, --version    نسخه

</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>فرمان.</translation>
    </message>
    <message>
        <source>The command line to send, in one or more words.</source>
        <translation>سطر فرمانی که فرستاده می‌شود، در یک یا چند واژه.</translation>
    </message>
    <message>
        <source>import FILE, or export.</source>
        <translation>import FILE، یا export.</translation>
    </message>
    <message>
        <source>The backup file.</source>
        <translation>فایل پشتیبان.</translation>
    </message>
    <message>
        <source>Write snapshot N back; 1 is the newest.</source>
        <translation>تصویر لحظه‌ای N را بازمی‌گرداند؛ 1 تازه‌ترین است.</translation>
    </message>
    <message>
        <source>--dry-run goes with &quot;history restore N&quot;</source>
        <translation>--dry-run همراه «history restore N» به کار می‌رود</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; history takes &quot;restore N&quot; or nothing</source>
        <extracomment>%1 is the word given after &quot;history&quot;</extracomment>
        <translation>آرگومان ناخواستهٔ «%1»؛ history یا «restore N» می‌گیرد یا هیچ</translation>
    </message>
    <message>
        <source>history restore needs N, a snapshot&apos;s number in &quot;qvctl history&quot;</source>
        <translation>history restore به N نیاز دارد، یعنی شمارهٔ یک تصویر لحظه‌ای در «qvctl history»</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 is an argument given beyond those the command takes</extracomment>
        <translation>آرگومان ناخواستهٔ «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no snapshot number; &quot;qvctl history&quot; numbers them from 1</source>
        <extracomment>%1 is what was given in place of the snapshot&apos;s number</extracomment>
        <translation>«%1» شمارهٔ تصویر لحظه‌ای نیست؛ «qvctl history» آن‌ها را از 1 شماره می‌زند</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;; the languages are %2</source>
        <extracomment>%1 is the code given, %2 the list of language codes, such as &quot;en, ar, fa, tr&quot;</extracomment>
        <translation>زبان ناشناختهٔ «%1»؛ زبان‌ها: %2</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>فرمانی داده نشده است</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1 is the command as the user typed it</extracomment>
        <translation>فرمان ناشناختهٔ «%1»</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a command, %2 what it takes, as FILE or LINE</extracomment>
        <translation>%1 به %2 نیاز دارد</translation>
    </message>
    <message>
        <source>--check and --file exclude each other</source>
        <translation>--check و --file را نمی‌توان با هم به کار برد</translation>
    </message>
    <message>
        <source>import: the key of the scale&apos;s 1/1, as C, C#, Db ... B or 0 to 11; C without it.</source>
        <extracomment>&quot;key&quot; is a key of the controller&apos;s keyboard, not a musical key</extracomment>
        <translation>import: کلاویهٔ 1/1 گام، به‌صورت C، C#، Db ... B یا 0 تا 11؛ بدون آن، C.</translation>
    </message>
    <message>
        <source>Import into, or export, preset N (0 to 11) instead of the keys.</source>
        <translation>به‌جای کلاویه‌ها، به پیش‌تنظیم N (0 تا 11) وارد می‌کند یا از آن خروجی می‌گیرد.</translation>
    </message>
    <message>
        <source>import: print the twelve keys as they would be sent, without a controller.</source>
        <translation>import: دوازده کلاویه را همان‌گونه که فرستاده می‌شوند، بدون کنترلر چاپ می‌کند.</translation>
    </message>
    <message>
        <source>tuning import needs FILE</source>
        <translation>tuning import به FILE نیاز دارد</translation>
    </message>
    <message>
        <source>--tonic and --dry-run are for tuning import</source>
        <translation>--tonic و --dry-run فقط برای tuning import هستند</translation>
    </message>
    <message>
        <source>tuning needs import FILE or export</source>
        <translation>tuning به import FILE یا export نیاز دارد</translation>
    </message>
    <message>
        <source>unknown tuning action &apos;%1&apos;: import FILE or export</source>
        <extracomment>%1 is the word given after &quot;tuning&quot;</extracomment>
        <translation>کار ناشناختهٔ tuning «%1»: import FILE یا export</translation>
    </message>
    <message>
        <source>--tonic &apos;%1&apos; is no key: name one as C, C#, Db ... B, or 0 to 11</source>
        <extracomment>%1 is what was given to --tonic. &quot;key&quot; is a key of the keyboard, not a musical key</extracomment>
        <translation>--tonic «%1» کلاویه نیست: یکی را به‌صورت C، C#، Db ... B یا 0 تا 11 نام ببرید</translation>
    </message>
    <message>
        <source>--preset &apos;%1&apos; is no preset: presets are numbered 0 to 11</source>
        <extracomment>%1 is what was given to --preset</extracomment>
        <translation>--preset «%1» پیش‌تنظیم نیست: پیش‌تنظیم‌ها از 0 تا 11 شماره می‌خورند</translation>
    </message>
</context>
<context>
    <name>QvctlExitCode</name>
    <message>
        <source>done</source>
        <translation>انجام شد</translation>
    </message>
    <message>
        <source>the controller answered &quot;NO&quot;, a restored setting did not take, or the update was not confirmed</source>
        <translation>کنترلر «NO» پاسخ داد، یک تنظیم بازگردانده‌شده اعمال نشد، یا به‌روزرسانی تأیید نشد</translation>
    </message>
    <message>
        <source>wrong command line, a line that is no edit, or a scale file that is refused</source>
        <translation>خط فرمان نادرست، سطری که ویرایش نیست، یا فایل گامی که رد شد</translation>
    </message>
    <message>
        <source>the controller did not answer within 2 s</source>
        <translation>کنترلر تا 2 ثانیه پاسخ نداد</translation>
    </message>
    <message>
        <source>no controller found, or its port cannot be opened, or it does not answer</source>
        <translation>هیچ کنترلری پیدا نشد، یا پورتش باز نمی‌شود، یا پاسخ نمی‌دهد</translation>
    </message>
    <message>
        <source>another program (the editor, another qvctl) holds the port</source>
        <translation>برنامهٔ دیگری (ویرایشگر، یک qvctl دیگر) پورت را در اختیار دارد</translation>
    </message>
    <message>
        <source>the controller went away</source>
        <translation>اتصال کنترلر قطع شد</translation>
    </message>
    <message>
        <source>the backup file cannot be read or written, is malformed, or has another format version; or the history has no such snapshot, or it is damaged</source>
        <translation>فایل پشتیبان خوانده یا نوشته نمی‌شود، خراب است، یا نسخهٔ قالب دیگری دارد؛ یا تاریخچه چنین تصویر لحظه‌ای ندارد، یا آن تصویر آسیب دیده است</translation>
    </message>
    <message>
        <source>the update server cannot be reached or has no version, or the download failed</source>
        <translation>سرور به‌روزرسانی در دسترس نیست یا نسخه‌ای ندارد، یا دانلود ناموفق بود</translation>
    </message>
    <message>
        <source>the firmware image cannot be read, or it is not for the controller&apos;s chip</source>
        <translation>ایمیج فریم‌ور خوانده نمی‌شود، یا برای تراشهٔ کنترلر نیست</translation>
    </message>
    <message>
        <source>esptool is missing or does not run; the controller was not touched</source>
        <translation>esptool نیست یا اجرا نمی‌شود؛ به کنترلر دست زده نشد</translation>
    </message>
    <message>
        <source>the update failed after the controller left its firmware, before its flash was changed, or it did not come back: unplug it and plug it in again</source>
        <translation>به‌روزرسانی پس از خروج کنترلر از فریم‌ورش و پیش از تغییر حافظهٔ فلش آن ناموفق بود، یا کنترلر برنگشت: آن را جدا کنید و دوباره وصل کنید</translation>
    </message>
    <message>
        <source>the write stopped partway: the controller waits in update mode until &quot;qvctl update&quot; installs the firmware again</source>
        <translation>نوشتن نیمه‌کاره ماند: کنترلر در حالت به‌روزرسانی منتظر می‌ماند تا «qvctl update» فریم‌ور را دوباره نصب کند</translation>
    </message>
    <message>
        <source>Exit status:
</source>
        <translation>کد خروج:
</translation>
    </message>
</context>
<context>
    <name>QvctlHistory</name>
    <message>
        <source>history of %1, newest first:
</source>
        <extracomment>%1 is the controller, as &quot;QV Studio&quot; (QV-12)</extracomment>
        <translation>تاریخچهٔ %1، تازه‌ترین اول:
</translation>
    </message>
    <message>
        <source>no history of %1 in %2; the editor keeps a snapshot each time it connects the controller</source>
        <extracomment>%1 is the controller, as &quot;QV Studio&quot; (QV-12), %2 the folder of the history</extracomment>
        <translation>هیچ تاریخچه‌ای از %1 در %2 نیست؛ ویرایشگر هر بار که به کنترلر وصل می‌شود یک تصویر لحظه‌ای نگه می‌دارد</translation>
    </message>
    <message numerus="yes">
        <source>there is no snapshot %1: the history of %2 has %n, numbered from 1, the newest (see &quot;qvctl history&quot;)</source>
        <extracomment>%1 is the number asked for, %2 the controller, as &quot;QV Studio&quot; (QV-12), %n how many snapshots there are</extracomment>
        <translation>
            <numerusform>تصویر لحظه‌ای %1 وجود ندارد: تاریخچهٔ %2 دارای %n تصویر لحظه‌ای است که از 1، یعنی تازه‌ترین، شماره می‌خورند (نگاه کنید به «qvctl history»)</numerusform>
        </translation>
    </message>
    <message>
        <source>snapshot %1 of %2</source>
        <extracomment>%1 is the snapshot&apos;s number, %2 its time</extracomment>
        <translation>تصویر لحظه‌ای %1 از %2</translation>
    </message>
    <message>
        <source>snapshot %1 of %2 is damaged (%3): %4; nothing was written</source>
        <extracomment>%1 is the snapshot&apos;s number, %2 its time, %3 its file, %4 what is wrong with it</extracomment>
        <translation>تصویر لحظه‌ای %1 از %2 آسیب دیده است (%3): %4؛ چیزی نوشته نشد</translation>
    </message>
</context>
<context>
    <name>QvctlPorts</name>
    <message>
        <source>&quot;qvctl update&quot; installs its firmware again</source>
        <translation>«qvctl update» فریم‌ور آن را دوباره نصب می‌کند</translation>
    </message>
</context>
<context>
    <name>QvctlRestore</name>
    <message>
        <source>%1: %2; nothing was written</source>
        <extracomment>%1 is the backup file, %2 why it is refused</extracomment>
        <translation>%1: %2؛ چیزی نوشته نشد</translation>
    </message>
    <message>
        <source>the controller on %1 went away during the restore; some settings may not have been written</source>
        <extracomment>%1 is the controller&apos;s port</extracomment>
        <translation>اتصال کنترلرِ پورت %1 در میانهٔ بازگردانی قطع شد؛ ممکن است برخی تنظیمات نوشته نشده باشند</translation>
    </message>
    <message>
        <source>cannot read the configuration back: %1</source>
        <extracomment>%1 is why the controller&apos;s configuration could not be read</extracomment>
        <translation>بازخوانی پیکربندی ممکن نیست: %1</translation>
    </message>
    <message>
        <source>  nothing
</source>
        <extracomment>Under a heading of the comparison when no setting belongs there</extracomment>
        <translation>  هیچ
</translation>
    </message>
    <message>
        <source>differs:
</source>
        <extracomment>A heading: the settings below differ between the controller and what is restored</extracomment>
        <translation>متفاوت:
</translation>
    </message>
    <message>
        <source>stays:
</source>
        <extracomment>A heading: the settings below are the same on the controller and in what is restored</extracomment>
        <translation>بدون تغییر:
</translation>
    </message>
</context>
<context>
    <name>QvctlSend</name>
    <message>
        <source>&quot;%1&quot;: this controller offers no keyboard mode</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>«%1»: این کنترلر حالت کیبورد ندارد</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the keyboard mode goes from 0 to %2 on this controller</source>
        <extracomment>%1 is the line given to send, %2 the last position</extracomment>
        <translation>«%1»: حالت کیبورد در این کنترلر از 0 تا %2 است</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this controller offers no harmony key</source>
        <extracomment>The musical key (tonality) of the harmony, not a key of the keyboard; %1 is the line given to send</extracomment>
        <translation>«%1»: این کنترلر تنالیتهٔ هارمونی ندارد</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the harmony key goes from 0 to %2 on this controller</source>
        <extracomment>The musical key (tonality) of the harmony, not a key of the keyboard; %1 is the line given to send, %2 the last position</extracomment>
        <translation>«%1»: تنالیتهٔ هارمونی در این کنترلر از 0 تا %2 است</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this controller offers no harmony scale</source>
        <extracomment>A scale of the harmony (major, a maqam ...); %1 is the line given to send</extracomment>
        <translation>«%1»: این کنترلر گام هارمونی ندارد</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the harmony scale goes from 0 to %2 on this controller</source>
        <extracomment>A scale of the harmony (major, a maqam ...); %1 is the line given to send, %2 the last position</extracomment>
        <translation>«%1»: گام هارمونی در این کنترلر از 0 تا %2 است</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a voice&apos;s note is -1 (none) or one this controller offers: none</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>«%1»: نت هر صدا یا -1 (هیچ) است یا یکی از نت‌هایی که این کنترلر دارد: هیچ</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a voice&apos;s note is -1 (none) or one this controller offers: %2</source>
        <extracomment>%1 is the line given to send, %2 the notes the controller offers, as &quot;0, 4, 7&quot;</extracomment>
        <translation>«%1»: نت هر صدا یا -1 (هیچ) است یا یکی از نت‌هایی که این کنترلر دارد: %2</translation>
    </message>
    <message>
        <source>%1 takes a preset index and twelve whole numbers</source>
        <extracomment>%1 is the controller&apos;s command, PV or PS</extracomment>
        <translation>%1 یک شمارهٔ پیش‌تنظیم و دوازده عدد صحیح می‌گیرد</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: button values go from %2 to %3</source>
        <extracomment>%1 is the line given to send, %2 and %3 the lowest and the highest value</extracomment>
        <translation>«%1»: مقدار دکمه‌ها از %2 تا %3 است</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: button states are 0 (off) or 1 (on)</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>«%1»: وضعیت دکمه‌ها 0 (خاموش) یا 1 (روشن) است</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command the controller takes</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>«%1» فرمانی نیست که کنترلر بپذیرد</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: button and preset indexes go from 0 to 11</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>«%1»: شمارهٔ دکمه‌ها و پیش‌تنظیم‌ها از 0 تا 11 است</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no edit: the digit must be 0 or 1</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>«%1» ویرایش نیست: رقم باید 0 یا 1 باشد</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: only key 0 (the controller&apos;s key 1) can be set</source>
        <extracomment>&quot;key 0&quot; is the controller&apos;s K 0 line, which sets its keyboard mode (&quot;key 1&quot; on the controller); %1 is the line given to send</extracomment>
        <translation>«%1»: فقط key 0 (همان Key 1 کنترلر) تنظیم‌شدنی است</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the keyboard mode does not fit</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>«%1»: حالت کیبورد در محدوده نیست</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the pitch range goes from 0 to %2</source>
        <extracomment>%1 is the line given to send, %2 the highest number allowed</extracomment>
        <translation>«%1»: گسترهٔ پیچ‌بند از 0 تا %2 است</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the number does not fit</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>«%1»: عدد در محدوده نیست</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a number does not fit</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>«%1»: یکی از عددها در محدوده نیست</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: voice states are 0 (off) or 1 (on)</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>«%1»: وضعیت صداها 0 (خاموش) یا 1 (روشن) است</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: channels go from 1 to %2</source>
        <extracomment>%1 is the line given to send, %2 the highest number allowed</extracomment>
        <translation>«%1»: کانال‌ها از 1 تا %2 هستند</translation>
    </message>
    <message>
        <source>sent, not confirmed: the controller does not answer this command
</source>
        <translation>فرستاده شد، تأیید نشد: کنترلر به این فرمان پاسخ نمی‌دهد
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not sent: the controller is already at the limit (transpose -11 to 11, octave -3 to 3)</source>
        <extracomment>%1 is the line given to send. &quot;transpose&quot; and &quot;octave&quot; are the controller&apos;s settings of those names</extracomment>
        <translation>«%1» فرستاده نشد: کنترلر هم‌اکنون در حد خود است (ترانسپوز -11 تا 11، اکتاو -3 تا 3)</translation>
    </message>
    <message>
        <source>the controller refused &quot;%1&quot;</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>کنترلر «%1» را نپذیرفت</translation>
    </message>
    <message>
        <source>the controller refused &quot;%1&quot;: %2</source>
        <extracomment>%1 is the line given to send, %2 the controller&apos;s reason</extracomment>
        <translation>کنترلر «%1» را نپذیرفت: %2</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot; within 2 s</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>تا 2 ثانیه پاسخی به «%1» نرسید</translation>
    </message>
</context>
<context>
    <name>QvctlTuning</name>
    <message>
        <source>on</source>
        <extracomment>A key of the keyboard that is switched on</extracomment>
        <translation>روشن</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A key of the keyboard that is switched off</extracomment>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>sent to preset %1, not confirmed: the controller does not answer preset edits
</source>
        <extracomment>%1 is the preset&apos;s number, from 0</extracomment>
        <translation>به پیش‌تنظیم %1 فرستاده شد، تأیید نشد: کنترلر به ویرایش پیش‌تنظیم‌ها پاسخ نمی‌دهد
</translation>
    </message>
    <message>
        <source>the controller refused the values of %1, which are left off: %2</source>
        <extracomment>%1 names keys of the keyboard, as &quot;C, D#&quot;, %2 is the controller&apos;s reason</extracomment>
        <translation>کنترلر مقادیر %1 را نپذیرفت و این کلاویه‌ها خاموش می‌مانند: %2</translation>
    </message>
    <message>
        <source>the controller refused the values of %1, which are left off</source>
        <extracomment>%1 names keys of the keyboard, as &quot;C, D#&quot;</extracomment>
        <translation>کنترلر مقادیر %1 را نپذیرفت و این کلاویه‌ها خاموش می‌مانند</translation>
    </message>
    <message>
        <source>no answer within 2 s to the values of %1, which are left off</source>
        <extracomment>%1 names keys of the keyboard, as &quot;C, D#&quot;</extracomment>
        <translation>تا 2 ثانیه پاسخی به مقادیر %1 نرسید و این کلاویه‌ها خاموش می‌مانند</translation>
    </message>
    <message>
        <source>(no description)</source>
        <translation>(بدون توضیح)</translation>
    </message>
    <message>
        <source>%1
tonic %2; the twelve keys as they would go to preset %3:
</source>
        <extracomment>%1 is the scale file&apos;s description line, %2 the key of the scale&apos;s 1/1, as D</extracomment>
        <translation>%1
تونیک %2؛ دوازده کلاویه، همان‌گونه که در پیش‌تنظیم %3 قرار می‌گرفتند:
</translation>
    </message>
    <message>
        <source>%1
tonic %2; the twelve keys as they would go to the keys:
</source>
        <extracomment>%1 is the scale file&apos;s description line, %2 the key of the scale&apos;s 1/1, as D</extracomment>
        <translation>%1
تونیک %2؛ دوازده کلاویه، همان‌گونه که روی کلاویه‌ها قرار می‌گرفتند:
</translation>
    </message>
</context>
<context>
    <name>QvctlUpdate</name>
    <message>
        <source>The controller&apos;s settings match the backup taken before the update.
</source>
        <translation>تنظیمات کنترلر با نسخهٔ پشتیبانی که پیش از به‌روزرسانی گرفته شد یکسان است.
</translation>
    </message>
    <message>
        <source>The controller&apos;s settings differ from the backup taken before the update (now → backup):
</source>
        <translation>تنظیمات کنترلر با نسخهٔ پشتیبانی که پیش از به‌روزرسانی گرفته شد فرق دارد (اکنون ← پشتیبان):
</translation>
    </message>
    <message>
        <source>Write the backup&apos;s settings back to the controller?</source>
        <translation>تنظیمات نسخهٔ پشتیبان دوباره روی کنترلر نوشته شود؟</translation>
    </message>
    <message>
        <source>To write them back later: %1
</source>
        <extracomment>%1 is a shell command, as: qvctl restore FILE</extracomment>
        <translation>برای اینکه بعداً آن‌ها را دوباره بنویسید: %1
</translation>
    </message>
    <message>
        <source>%1
Failed step: %2; update log: none could be written</source>
        <extracomment>%1 is why the update failed, %2 the step&apos;s name in the update log, as &quot;flash&quot;</extracomment>
        <translation>%1
مرحلهٔ ناموفق: %2؛ گزارش به‌روزرسانی: نوشتن آن ممکن نشد</translation>
    </message>
    <message>
        <source>%1
Failed step: %2; update log: %3</source>
        <extracomment>%1 is why the update failed, %2 the step&apos;s name in the update log, %3 the log&apos;s path</extracomment>
        <translation>%1
مرحلهٔ ناموفق: %2؛ گزارش به‌روزرسانی: %3</translation>
    </message>
    <message>
        <source>Update successfully installed; waiting for the controller to come back.
</source>
        <translation>به‌روزرسانی با موفقیت نصب شد؛ در انتظار برگشتن کنترلر.
</translation>
    </message>
    <message>
        <source>Installed  %1 (the controller is back on %2)
</source>
        <extracomment>%1 is the firmware version, %2 the controller&apos;s port</extracomment>
        <translation>نصب‌شده  %1 (کنترلر روی پورت %2 برگشته است)
</translation>
    </message>
    <message>
        <source>the controller waits in update mode on %1, and no firmware image is kept (%2): install one with &quot;qvctl update --file IMAGE&quot;</source>
        <extracomment>%1 is the boot loader&apos;s port, %2 why no image is kept</extracomment>
        <translation>کنترلر روی پورت %1 در حالت به‌روزرسانی منتظر است و هیچ ایمیج فریم‌وری نگه داشته نشده است (%2): با «qvctl update --file IMAGE» یکی را نصب کنید</translation>
    </message>
    <message>
        <source>%1 %2, kept from the last download</source>
        <extracomment>%1 is the controller&apos;s model, %2 the firmware version</extracomment>
        <translation>%1 %2، نگه‌داشته‌شده از آخرین دانلود</translation>
    </message>
    <message numerus="yes">
        <source>The controller waits in update mode on %1.
Image      %2 (%n bytes)
</source>
        <extracomment>%1 is the boot loader&apos;s port, %2 the image, %n its size</extracomment>
        <translation>
            <numerusform>کنترلر روی پورت %1 در حالت به‌روزرسانی منتظر است.
ایمیج   %2 (%n بایت)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Install it on the controller in update mode on %1?</source>
        <extracomment>%1 is the boot loader&apos;s port</extracomment>
        <translation>روی کنترلری که روی پورت %1 در حالت به‌روزرسانی است نصب شود؟</translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>تأیید نشد؛ چیزی تغییر نکرد</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <extracomment>%1 is the system&apos;s reason, which names the file</extracomment>
        <translation>%1 خوانده نمی‌شود</translation>
    </message>
    <message numerus="yes">
        <source>Installed  %1
Image      %2 (%n bytes)
</source>
        <extracomment>%1 is the installed firmware version, %2 the image file, %n its size</extracomment>
        <translation>
            <numerusform>نصب‌شده  %1
ایمیج   %2 (%n بایت)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Install %1 on the controller on %2?</source>
        <extracomment>%1 is the firmware to install, a version or an image file, %2 the controller&apos;s port</extracomment>
        <translation>%1 روی کنترلرِ پورت %2 نصب شود؟</translation>
    </message>
    <message>
        <source>Installed  %1
Available  %2
</source>
        <extracomment>%1 is the installed firmware version, %2 the newest one</extracomment>
        <translation>نصب‌شده  %1
موجود     %2
</translation>
    </message>
    <message>
        <source>The controller runs the latest firmware.
</source>
        <translation>کنترلر تازه‌ترین فریم‌ور را دارد.
</translation>
    </message>
    <message>
        <source>Backup of the controller&apos;s settings: %1
</source>
        <extracomment>%1 is the backup file&apos;s path</extracomment>
        <translation>نسخهٔ پشتیبان تنظیمات کنترلر: %1
</translation>
    </message>
</context>
<context>
    <name>QvctlWatch</name>
    <message>
        <source>watching &quot;%1&quot; on %2 for the lines it reports; Ctrl-C ends</source>
        <extracomment>%1 is the controller&apos;s name, %2 its port</extracomment>
        <translation>پایش سطرهای گزارش «%1» روی %2؛ Ctrl-C پایان می‌دهد</translation>
    </message>
</context>
<context>
    <name>qv::AppState</name>
    <message>
        <source>Preset not compatible with current keyboard mode.</source>
        <translation>این پیش‌تنظیم با حالت کیبورد کنونی سازگار نیست.</translation>
    </message>
    <message>
        <source>Scale value out of range for current keyboard mode.</source>
        <translation>این مقدار برای حالت کیبورد کنونی خارج از محدوده است.</translation>
    </message>
    <message>
        <source>Octave limit reached for current keyboard mode.</source>
        <translation>اکتاو در حالت کیبورد کنونی به حد خود رسیده است.</translation>
    </message>
    <message>
        <source>Transpose limit reached for current keyboard mode.</source>
        <translation>ترانسپوز در حالت کیبورد کنونی به حد خود رسیده است.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>دستگاه وصل نیست</translation>
    </message>
    <message>
        <source>The controller did not answer.</source>
        <translation>کنترلر پاسخ نداد.</translation>
    </message>
    <message>
        <source>Nothing to send: the setting is at its limit.</source>
        <translation>چیزی برای فرستادن نیست: این تنظیم در حد خود است.</translation>
    </message>
</context>
<context>
    <name>qv::BackupRestoreDialog</name>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <extracomment>%1 is the path of the backup file</extracomment>
        <translation>نسخهٔ پشتیبان: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Leaves the controller&apos;s settings as they are after the update</extracomment>
        <translation>نگه‌داشتن</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>Writes the backup&apos;s settings back to the controller</extracomment>
        <translation>بازگردانی</translation>
    </message>
    <message>
        <source>Settings Changed</source>
        <translation>تنظیمات تغییر کرده است</translation>
    </message>
    <message>
        <source>After the update, these settings of your device differ from the backup saved before it (now → backup). Restore writes the backup&apos;s settings back.</source>
        <extracomment>The second sentence names the &quot;Restore&quot; button</extracomment>
        <translation>پس از به‌روزرسانی، این تنظیمات دستگاه شما با نسخهٔ پشتیبانی که پیش از آن ذخیره شد فرق دارد (اکنون ← پشتیبان). «بازگردانی» تنظیمات نسخهٔ پشتیبان را دوباره روی دستگاه می‌نویسد.</translation>
    </message>
    <message>
        <source>Restoring settings...</source>
        <translation>در حال بازگردانی تنظیمات...</translation>
    </message>
    <message>
        <source>Restore Failed</source>
        <translation>بازگردانی ناموفق بود</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>نسخهٔ پشتیبان</translation>
    </message>
    <message>
        <source>Settings Restored</source>
        <translation>تنظیمات بازگردانده شد</translation>
    </message>
    <message>
        <source>Restore Incomplete</source>
        <translation>بازگردانی ناقص ماند</translation>
    </message>
</context>
<context>
    <name>qv::BootLoaderPanel</name>
    <message>
        <source>The kept firmware image can no longer be used (%1).
Choose a firmware file instead.</source>
        <extracomment>%1 says what is wrong with the kept image</extracomment>
        <translation>ایمیج فریم‌ور نگه‌داشته‌شده دیگر قابل استفاده نیست (%1).
به‌جای آن یک فایل فریم‌ور انتخاب کنید.</translation>
    </message>
    <message>
        <source>Choose Firmware File</source>
        <translation>انتخاب فایل فریم‌ور</translation>
    </message>
    <message>
        <source>Firmware images</source>
        <translation>ایمیج‌های فریم‌ور</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>همهٔ فایل‌ها</translation>
    </message>
    <message>
        <source>Install %1</source>
        <extracomment>A button; %1 is a firmware version, such as V1.3</extracomment>
        <translation>نصب %1</translation>
    </message>
    <message>
        <source>A QV-USB device is waiting in update mode on %1. Its firmware does not start, as after an update that stopped partway, so it stays in update mode at every plug-in.
&quot;Install %2&quot; writes the firmware kept from the last download (%3 %2) to it.</source>
        <extracomment>%1 is the name of a serial port, such as /dev/ttyACM1; &quot;Install %2&quot; names the button as it is written, %2 is a firmware version and %3 the controller&apos;s model</extracomment>
        <translation>یک دستگاه QV-USB روی پورت %1 در حالت به‌روزرسانی منتظر است. فریم‌ور آن اجرا نمی‌شود، چنان‌که پس از به‌روزرسانی‌ای که نیمه‌کاره مانده پیش می‌آید، پس با هر بار وصل شدن در حالت به‌روزرسانی می‌ماند.
«نصب %2» فریم‌ور نگه‌داشته‌شده از آخرین دانلود (%3 %2) را روی آن می‌نویسد.</translation>
    </message>
    <message>
        <source>A QV-USB device is waiting in update mode on %1. Its firmware does not start, as after an update that stopped partway, so it stays in update mode at every plug-in.
No firmware from an earlier download is kept: &quot;Choose Firmware File&quot; writes a firmware image file of yours to it.</source>
        <extracomment>%1 is the name of a serial port, such as /dev/ttyACM1; &quot;Choose Firmware File&quot; names the button as it is written</extracomment>
        <translation>یک دستگاه QV-USB روی پورت %1 در حالت به‌روزرسانی منتظر است. فریم‌ور آن اجرا نمی‌شود، چنان‌که پس از به‌روزرسانی‌ای که نیمه‌کاره مانده پیش می‌آید، پس با هر بار وصل شدن در حالت به‌روزرسانی می‌ماند.
هیچ فریم‌وری از دانلودهای پیشین نگه داشته نشده است: «انتخاب فایل فریم‌ور» یک فایل ایمیج فریم‌ور از خود شما را روی آن می‌نویسد.</translation>
    </message>
</context>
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
    <message>
        <source>the editor</source>
        <extracomment>Fills the port listing&apos;s sentences, such as &quot;%1 is the port that %2 connects to by itself.&quot;</extracomment>
        <translation>ویرایشگر</translation>
    </message>
    <message>
        <source>the editor&apos;s connect screen installs its firmware again</source>
        <extracomment>Said of a controller left in update mode, in the port listing</extracomment>
        <translation>صفحهٔ اتصال ویرایشگر فریم‌ور آن را دوباره نصب می‌کند</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationActions</name>
    <message>
        <source>QV configurations</source>
        <translation>پیکربندی‌های QV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>همهٔ فایل‌ها</translation>
    </message>
    <message>
        <source>Save configuration…</source>
        <translation>ذخیرهٔ پیکربندی…</translation>
    </message>
    <message>
        <source>Open configuration…</source>
        <translation>باز کردن پیکربندی…</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>ذخیرهٔ پیکربندی</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>باز کردن پیکربندی</translation>
    </message>
    <message>
        <source>The configuration was not saved</source>
        <translation>پیکربندی ذخیره نشد</translation>
    </message>
    <message>
        <source>The controller went away before it could be saved.</source>
        <translation>اتصال کنترلر پیش از ذخیره شدن قطع شد.</translation>
    </message>
    <message>
        <source>No controller to compare with</source>
        <translation>کنترلری برای مقایسه وصل نیست</translation>
    </message>
    <message>
        <source>Connect a controller to open a configuration for it.</source>
        <translation>برای باز کردن پیکربندی، یک کنترلر وصل کنید.</translation>
    </message>
    <message>
        <source>This file cannot be opened</source>
        <translation>این فایل باز نمی‌شود</translation>
    </message>
    <message>
        <source>Nothing was sent to the controller.</source>
        <translation>چیزی به کنترلر فرستاده نشد.</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationComparison</name>
    <message>
        <source>renamed</source>
        <translation>تغییر نام</translation>
    </message>
    <message numerus="yes">
        <source>%n values</source>
        <translation>
            <numerusform>%n مقدار</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n states</source>
        <translation>
            <numerusform>%n وضعیت</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>‏%1، %2</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>نام دستگاه</translation>
    </message>
    <message>
        <source>preset %1 name</source>
        <extracomment>%1 is the preset&apos;s number</extracomment>
        <translation>نام پیش‌تنظیم %1</translation>
    </message>
    <message>
        <source>preset %1 values</source>
        <translation>مقادیر پیش‌تنظیم %1</translation>
    </message>
    <message>
        <source>preset %1 states</source>
        <translation>وضعیت‌های پیش‌تنظیم %1</translation>
    </message>
    <message>
        <source>pitch range</source>
        <translation>گسترهٔ پیچ‌بند</translation>
    </message>
    <message>
        <source>harmony</source>
        <translation>هارمونی</translation>
    </message>
    <message>
        <source>harmony key</source>
        <translation>تنالیتهٔ هارمونی</translation>
    </message>
    <message>
        <source>harmony scale</source>
        <translation>گام هارمونی</translation>
    </message>
    <message>
        <source>harmony voice states</source>
        <translation>وضعیت صداهای هارمونی</translation>
    </message>
    <message>
        <source>harmony notes</source>
        <translation>نت‌های هارمونی</translation>
    </message>
    <message>
        <source>harmony channels</source>
        <translation>کانال‌های هارمونی</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a setting&apos;s name, %2 its value</extracomment>
        <translation>‏%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>%1 is a setting&apos;s name, %2 the controller&apos;s value, %3 the one that replaces it</extracomment>
        <translation>‏%1: %2 ← %3</translation>
    </message>
    <message>
        <source>device name %1 → %2</source>
        <translation>نام دستگاه %1 ← %2</translation>
    </message>
    <message numerus="yes">
        <source>%n harmony voice states</source>
        <translation>
            <numerusform>%n وضعیت صدای هارمونی</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harmony notes</source>
        <translation>
            <numerusform>%n نت هارمونی</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harmony channels</source>
        <translation>
            <numerusform>%n کانال هارمونی</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>‏%1 %2 ← %3</translation>
    </message>
    <message>
        <source>preset %1: %2</source>
        <extracomment>%1 is the preset&apos;s number, %2 what changed in it (&quot;renamed, 2 values&quot;)</extracomment>
        <translation>پیش‌تنظیم %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presets changed</source>
        <translation>
            <numerusform>%n پیش‌تنظیم تغییر کرد</numerusform>
        </translation>
    </message>
    <message>
        <source>no change</source>
        <translation>بدون تغییر</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>‏%1؛ %2</translation>
    </message>
    <message>
        <source>%1: wrote %2, reads %3</source>
        <extracomment>%1 is a setting&apos;s name, %2 the value written, %3 the value the controller reads back</extracomment>
        <translation>‏%1: نوشته‌شده %2، خوانده‌شده %3</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationFile</name>
    <message>
        <source>a text</source>
        <translation>یک متن</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true یا false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>یک عدد صحیح</translation>
    </message>
    <message numerus="yes">
        <source>a list of %n whole numbers</source>
        <translation>
            <numerusform>فهرستی از %n عدد صحیح</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a list of %n objects</source>
        <translation>
            <numerusform>فهرستی از %n شیء</numerusform>
        </translation>
    </message>
    <message>
        <source>an object</source>
        <translation>یک شیء</translation>
    </message>
    <message>
        <source>line %1, column %2: &quot;%3&quot; must be %4</source>
        <translation>سطر %1، ستون %2: «%3» باید %4 باشد</translation>
    </message>
    <message>
        <source>not a JSON document: %1 at line %2, column %3</source>
        <translation>سند JSON نیست: %1 در سطر %2، ستون %3</translation>
    </message>
    <message>
        <source>not a QV controller backup (no &quot;format&quot;: &quot;%1&quot;)</source>
        <translation>نسخهٔ پشتیبان کنترلر QV نیست (&quot;format&quot;: &quot;%1&quot; در آن نیست)</translation>
    </message>
    <message>
        <source>format version %1, but only version %2 can be read</source>
        <translation>نسخهٔ قالب %1 است، اما فقط نسخهٔ %2 خوانده می‌شود</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>فایل خوانده نمی‌شود: %1</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, far larger than a configuration</source>
        <translation>فایل بزرگ‌تر از 1 MiB است، بسیار بزرگ‌تر از یک پیکربندی</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>فایل نوشته نمی‌شود: %1</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationHistory</name>
    <message>
        <source>damaged, cannot be restored: %1</source>
        <translation>آسیب‌دیده است و بازگردانده نمی‌شود: %1</translation>
    </message>
    <message>
        <source>earliest snapshot kept</source>
        <translation>قدیمی‌ترین تصویر لحظه‌ای نگه‌داشته‌شده</translation>
    </message>
    <message>
        <source>the system names no data folder to keep the history in</source>
        <translation>سیستم هیچ پوشهٔ داده‌ای برای نگه‌داشتن تاریخچه معرفی نمی‌کند</translation>
    </message>
    <message>
        <source>cannot make the history folder %1</source>
        <translation>پوشهٔ تاریخچه %1 ساخته نمی‌شود</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>‏%1: %2</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationPreviewDialog</name>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>What changes</source>
        <translation>چه چیزهایی تغییر می‌کند</translation>
    </message>
    <message>
        <source>The controller already has every setting of this file; nothing would be written.</source>
        <translation>همهٔ تنظیمات این فایل هم‌اکنون روی کنترلر هست؛ چیزی نوشته نمی‌شود.</translation>
    </message>
    <message>
        <source>Harmony key: %1</source>
        <extracomment>The musical key (tonic) of the harmony, not a piano key; %1 is its name, such as D</extracomment>
        <translation>تنالیتهٔ هارمونی: %1</translation>
    </message>
    <message>
        <source>Harmony scale: %1</source>
        <extracomment>The musical scale of the harmony; %1 is its name</extracomment>
        <translation>گام هارمونی: %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>بدون تغییر می‌ماند</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>باز کردن پیکربندی</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of preset numbers, such as &quot;5 to 12&quot;</extracomment>
        <translation>%1 تا %2</translation>
    </message>
    <message>
        <source>, </source>
        <extracomment>Between two items of a list of preset numbers</extracomment>
        <translation>، </translation>
    </message>
    <message numerus="yes">
        <source>Presets %1</source>
        <extracomment>The presets that stay as they are; %1 is a list of their numbers, such as &quot;1, 2, 5 to 12&quot;</extracomment>
        <translation>
            <numerusform>پیش‌تنظیم‌های %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved from %1, firmware %2</source>
        <extracomment>Where the file comes from; %1 is the controller&apos;s model, %2 its firmware version</extracomment>
        <translation>ذخیره‌شده از %1، فریم‌ور %2</translation>
    </message>
    <message>
        <source>Saved from an unknown model, firmware %1</source>
        <extracomment>Where the file comes from; %1 is the controller&apos;s firmware version</extracomment>
        <translation>ذخیره‌شده از مدلی ناشناخته، فریم‌ور %1</translation>
    </message>
    <message>
        <source>Saved from %1, firmware unknown</source>
        <extracomment>Where the file comes from; %1 is the controller&apos;s model</extracomment>
        <translation>ذخیره‌شده از %1، فریم‌ور ناشناخته</translation>
    </message>
    <message>
        <source>Saved from an unknown model, firmware unknown</source>
        <translation>ذخیره‌شده از مدلی ناشناخته، فریم‌ور ناشناخته</translation>
    </message>
    <message>
        <source>Preset %1 (%2)</source>
        <extracomment>A preset&apos;s heading; %1 is its number, %2 its name on the controller now</extracomment>
        <translation>پیش‌تنظیم %1 (%2)</translation>
    </message>
    <message>
        <source>Writing to the controller…</source>
        <translation>در حال نوشتن روی کنترلر…</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationRestore</name>
    <message>
        <source>The controller went away during the restore; some settings may not have been written.</source>
        <translation>اتصال کنترلر در میانهٔ بازگردانی قطع شد؛ ممکن است برخی تنظیمات نوشته نشده باشند.</translation>
    </message>
</context>
<context>
    <name>qv::ConnectScreen</name>
    <message>
        <source>Connect to Device</source>
        <translation>اتصال به دستگاه</translation>
    </message>
    <message>
        <source>Show all serial ports</source>
        <translation>نمایش همهٔ پورت‌های سریال</translation>
    </message>
    <message>
        <source>Off shows only QV-USB devices</source>
        <extracomment>QV-USB is the name the controllers give their USB port; keep it as it is</extracomment>
        <translation>در حالت خاموش فقط دستگاه‌های QV-USB نمایش داده می‌شوند</translation>
    </message>
    <message>
        <source>No serial ports found.
Plug in the QV-USB device and tap refresh.</source>
        <translation>هیچ پورت سریالی پیدا نشد.
دستگاه QV-USB را وصل کنید و «تازه‌سازی» را بزنید.</translation>
    </message>
    <message>
        <source>No QV-USB device found.
Plug it in and tap refresh, or switch on &quot;Show all serial ports&quot;.</source>
        <extracomment>&quot;Show all serial ports&quot; is the switch above the list: write it as you wrote that text</extracomment>
        <translation>هیچ دستگاه QV-USB پیدا نشد.
آن را وصل کنید و «تازه‌سازی» را بزنید، یا «نمایش همهٔ پورت‌های سریال» را روشن کنید.</translation>
    </message>
</context>
<context>
    <name>qv::DeviceNameDialog</name>
    <message>
        <source>Rename Device</source>
        <translation>تغییر نام دستگاه</translation>
    </message>
</context>
<context>
    <name>qv::DeviceSession</name>
    <message>
        <source>no QV controller found (&quot;qvctl ports&quot; shows every port and why it is not taken)</source>
        <translation>هیچ کنترلر QV پیدا نشد («qvctl ports» همهٔ پورت‌ها را نشان می‌دهد و اینکه چرا انتخاب نشده‌اند)</translation>
    </message>
    <message>
        <source>no such port: %1 (%2)</source>
        <extracomment>%1 is the port asked for; %2 says which ports there are</extracomment>
        <translation>چنین پورتی نیست: %1 (%2)</translation>
    </message>
    <message>
        <source>there are no serial ports</source>
        <translation>هیچ پورت سریالی نیست</translation>
    </message>
    <message>
        <source>the ports are %1</source>
        <translation>پورت‌ها: %1</translation>
    </message>
    <message>
        <source>%1: %2: no configuration came back within 5 s of &quot;CONFIG&quot;</source>
        <extracomment>%1 is the name of a serial port, %2 why it is not taken</extracomment>
        <translation>‏%1: %2: تا 5 ثانیه پس از «CONFIG» هیچ پیکربندی‌ای برنگشت</translation>
    </message>
</context>
<context>
    <name>qv::DialogButtonRow</name>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
</context>
<context>
    <name>qv::FirmwareFile</name>
    <message>
        <source>Could not read %1: %2</source>
        <extracomment>%1 is a file name, %2 the system&apos;s reason</extracomment>
        <translation>خواندن %1 ممکن نشد: %2</translation>
    </message>
    <message>
        <source>%1 is larger than any firmware image.</source>
        <translation>‏%1 از هر ایمیج فریم‌وری بزرگ‌تر است.</translation>
    </message>
</context>
<context>
    <name>qv::HarmonyPage</name>
    <message>
        <source>Key</source>
        <extracomment>The musical key (tonic) of the harmony, not a piano key</extracomment>
        <translation>تنالیته</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>The harmony scale, a set of notes</extracomment>
        <translation>گام</translation>
    </message>
    <message>
        <source>Harmony %1</source>
        <extracomment>One of the four harmony voices; %1 is its number</extracomment>
        <translation>هارمونی %1</translation>
    </message>
    <message>
        <source>Ch %1</source>
        <extracomment>A MIDI output channel; %1 is its number</extracomment>
        <translation>کانال %1</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>A harmony voice that sounds</extracomment>
        <translation>روشن</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>A harmony voice that is silent</extracomment>
        <translation>خاموش</translation>
    </message>
</context>
<context>
    <name>qv::HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>تاریخچه</translation>
    </message>
    <message>
        <source>No snapshots yet. The editor keeps one each time the controller connects, and a minute after your last edit.</source>
        <translation>هنوز تصویر لحظه‌ای وجود ندارد. ویرایشگر هر بار که کنترلر وصل می‌شود، و یک دقیقه پس از آخرین ویرایش شما، یک تصویر لحظه‌ای نگه می‌دارد.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Restore…</source>
        <extracomment>Opens the chosen snapshot to be written back to the controller</extracomment>
        <translation>بازگردانی…</translation>
    </message>
</context>
<context>
    <name>qv::HomePage</name>
    <message>
        <source>IMPORT .SCL</source>
        <extracomment>Reads a tuning file; .SCL is the Scala file type and stays as it is</extracomment>
        <translation>ورود ‎.SCL</translation>
    </message>
    <message>
        <source>EXPORT .SCL</source>
        <extracomment>Writes a tuning file; .SCL is the Scala file type and stays as it is</extracomment>
        <translation>خروجی ‎.SCL</translation>
    </message>
    <message>
        <source>Put a Scala tuning file (.scl) on the keys or into a preset</source>
        <extracomment>&quot;Keys&quot; are the controller&apos;s twelve piano keys; a preset is a stored set of their values</extracomment>
        <translation>یک فایل کوک Scala (.scl) را روی کلاویه‌ها یا در یک پیش‌تنظیم بگذارید</translation>
    </message>
    <message>
        <source>Write the keys or a preset as a Scala tuning file (.scl)</source>
        <extracomment>&quot;Keys&quot; are the controller&apos;s twelve piano keys; a preset is a stored set of their values</extracomment>
        <translation>کلاویه‌ها یا یک پیش‌تنظیم را به‌صورت فایل کوک Scala (.scl) بنویسید</translation>
    </message>
    <message>
        <source>Export a Scala file</source>
        <translation>خروجی گرفتن فایل Scala</translation>
    </message>
    <message>
        <source>Import a Scala file</source>
        <translation>وارد کردن فایل Scala</translation>
    </message>
    <message>
        <source>Scala scales (*.scl)</source>
        <extracomment>The file filters: keep &quot;(*.scl)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>گام‌های Scala (*.scl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>همهٔ فایل‌ها (*)</translation>
    </message>
</context>
<context>
    <name>qv::KeptImage</name>
    <message>
        <source>no image is kept</source>
        <translation>هیچ ایمیجی نگه داشته نشده است</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes</source>
        <translation>‏%1: بزرگ‌تر از %2 بایت</translation>
    </message>
    <message>
        <source>the kept image&apos;s record is malformed</source>
        <translation>سابقهٔ ایمیج نگه‌داشته‌شده خراب است</translation>
    </message>
    <message>
        <source>cannot make %1</source>
        <translation>‏%1 ساخته نمی‌شود</translation>
    </message>
    <message>
        <source>the kept image does not match its SHA-256</source>
        <translation>ایمیج نگه‌داشته‌شده با SHA-256 خود جور نیست</translation>
    </message>
    <message>
        <source>the kept image is not for the ESP32-S3</source>
        <translation>ایمیج نگه‌داشته‌شده برای ESP32-S3 نیست</translation>
    </message>
</context>
<context>
    <name>qv::KeyMapping</name>
    <message>
        <source>the 1/1</source>
        <translation>درجهٔ 1/1</translation>
    </message>
    <message>
        <source>degree %1 (%2, line %3)</source>
        <extracomment>%1 is the degree&apos;s number, %2 the degree as the file writes it (3/2, 701.955), %3 a line number</extracomment>
        <translation>درجهٔ %1 (%2، سطر %3)</translation>
    </message>
    <message numerus="yes">
        <source>The scale has %n notes, its 1/1 and %1 degrees below the period; twelve keys hold at most twelve.</source>
        <extracomment>%n counts the scale&apos;s notes; %1 is the number of its degrees, one fewer</extracomment>
        <translation>
            <numerusform>این گام %n نت دارد، یعنی 1/1 آن و %1 درجه زیر دوره؛ دوازده کلاویه دست‌بالا دوازده نت را جا می‌دهند.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 names degrees of a scale, %2 is the name of a piano key (C, C#)</extracomment>
        <translation>%1 روی %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>‏%1 و %2</translation>
    </message>
    <message>
        <source>Two degrees land on one key: %1.</source>
        <translation>دو درجه روی یک کلاویه می‌افتند: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>‏%1؛ %2</translation>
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
<context>
    <name>qv::MainShell</name>
    <message>
        <source>History…</source>
        <extracomment>Opens the configurations kept of the connected controller</extracomment>
        <translation>تاریخچه…</translation>
    </message>
    <message>
        <source>Snapshot of %1</source>
        <extracomment>%1 is when the snapshot of the configuration was taken</extracomment>
        <translation>تصویر لحظه‌ای %1</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <extracomment>Completes &quot;Undo restore of %1&quot;; %1 is when the snapshot was taken</extracomment>
        <translation>تصویر لحظه‌ای %1</translation>
    </message>
</context>
<context>
    <name>qv::MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>qv::ModeButton</name>
    <message>
        <source>HARMONY ON</source>
        <translation>هارمونی روشن</translation>
    </message>
    <message>
        <source>HARMONY OFF</source>
        <translation>هارمونی خاموش</translation>
    </message>
</context>
<context>
    <name>qv::PitchRangeAndKeyRow</name>
    <message>
        <source>Pitch Range</source>
        <extracomment>How far a pitch bend reaches (0 to 24)</extracomment>
        <translation>گسترهٔ پیچ‌بند</translation>
    </message>
    <message>
        <source>Key 1</source>
        <extracomment>The setting that chooses the keyboard mode, named so on the controller; &quot;Key&quot; is not a musical key</extracomment>
        <translation>Key 1</translation>
    </message>
    <message>
        <source>Not connected</source>
        <extracomment>Shown in the keyboard-mode list while no controller is connected</extracomment>
        <translation>وصل نیست</translation>
    </message>
</context>
<context>
    <name>qv::PortAccessHelp</name>
    <message>
        <source>Permission denied: only root may open this port. But for the QV controller, install the qv-editor package, whose udev rule lets the logged-in user open it, then plug it in again.</source>
        <translation>دسترسی رد شد: فقط root می‌تواند این پورت را باز کند. اما برای کنترلر QV، بستهٔ qv-editor را نصب کنید که قاعدهٔ udev آن به کاربرِ واردشده اجازه می‌دهد پورت را باز کند، سپس کنترلر را دوباره وصل کنید.</translation>
    </message>
    <message>
        <source>Permission denied: the port belongs to the group &quot;%1&quot;. Join it with &quot;sudo usermod -aG %1 $USER&quot; and log in again, or, for the QV controller, install the qv-editor package, whose udev rule lets the logged-in user open it.</source>
        <extracomment>%1 is the name of a system group, such as dialout</extracomment>
        <translation>دسترسی رد شد: پورت به گروه «%1» تعلق دارد. با «sudo usermod -aG %1 $USER» عضو آن شوید و دوباره وارد سیستم شوید، یا برای کنترلر QV، بستهٔ qv-editor را نصب کنید که قاعدهٔ udev آن به کاربرِ واردشده اجازه می‌دهد پورت را باز کند.</translation>
    </message>
    <message>
        <source>The port is busy: another program has it open, or ModemManager is still probing the new port. Close that program, or wait a few seconds, and try again.</source>
        <translation>پورت مشغول است: برنامهٔ دیگری آن را باز کرده، یا ModemManager هنوز در حال وارسی پورت تازه است. آن برنامه را ببندید یا چند ثانیه صبر کنید، سپس دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (process %2)</source>
        <extracomment>%1 is a program&apos;s name, %2 its process number</extracomment>
        <translation>‏«%1» (فرایند %2)</translation>
    </message>
    <message numerus="yes">
        <source>The port is busy: %1 have it open.</source>
        <extracomment>%1 lists programs by name and process number: &quot;ModemManager&quot; (812), &quot;minicom&quot; (4410)</extracomment>
        <translation>
            <numerusform>پورت مشغول است: در اختیار %1 است.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>‏%1، %2</translation>
    </message>
    <message>
        <source>%1 ModemManager probes new ports for a few seconds: try again then, or install the qv-editor package, whose udev rule keeps ModemManager away from the QV controller.</source>
        <translation>‏%1 ModemManager چند ثانیه پورت‌های تازه را وارسی می‌کند: پس از آن دوباره تلاش کنید، یا بستهٔ qv-editor را نصب کنید که قاعدهٔ udev آن ModemManager را از کنترلر QV دور نگه می‌دارد.</translation>
    </message>
    <message>
        <source>%1 Close that program and try again.</source>
        <translation>‏%1 آن برنامه را ببندید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The port is gone: the device was unplugged or restarted. Plug it in and try again.</source>
        <translation>پورت دیگر در دسترس نیست: دستگاه جدا شد یا دوباره راه‌اندازی شد. آن را وصل کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The system said: %1 (error %2).</source>
        <extracomment>%1 is the system&apos;s own words for the error, %2 its number</extracomment>
        <translation>پیام سیستم: %1 (خطای %2).</translation>
    </message>
</context>
<context>
    <name>qv::PortListing</name>
    <message>
        <source>not a USB port</source>
        <translation>پورت USB نیست</translation>
    </message>
    <message>
        <source>USB vendor id %1 is not 303a</source>
        <extracomment>%1 is a USB vendor id in hexadecimal</extracomment>
        <translation>شناسهٔ سازندهٔ USB، یعنی %1، برابر 303a نیست</translation>
    </message>
    <message>
        <source>USB product id %1 is neither 8161 nor 1001</source>
        <extracomment>%1 is a USB product id in hexadecimal</extracomment>
        <translation>شناسهٔ محصول USB، یعنی %1، نه 8161 است و نه 1001</translation>
    </message>
    <message>
        <source>no &quot;QV-USB&quot; in its USB product or description</source>
        <translation>‏«QV-USB» در نام محصول USB یا توضیح آن نیست</translation>
    </message>
    <message>
        <source>No serial ports found. A QV controller shows up with USB vendor id 303a, product id 8161 or 1001, and &quot;QV-USB&quot; in its USB product or description.</source>
        <translation>هیچ پورت سریالی پیدا نشد. کنترلر QV با شناسهٔ سازندهٔ USB 303a، شناسهٔ محصول 8161 یا 1001، و «QV-USB» در نام محصول USB یا توضیح آن شناخته می‌شود.</translation>
    </message>
    <message>
        <source>a controller in update mode (the chip&apos;s boot loader)</source>
        <translation>کنترلری در حالت به‌روزرسانی (بوت‌لودر تراشه)</translation>
    </message>
    <message>
        <source>not picked: %1</source>
        <extracomment>%1 says why the port is not taken</extracomment>
        <translation>انتخاب نشده: %1</translation>
    </message>
    <message>
        <source>picked after %1, which %2 connects to first</source>
        <extracomment>%1 is a port&apos;s name, %2 the program (&quot;the editor&quot;, &quot;qvctl&quot;)</extracomment>
        <translation>انتخاب‌شده پس از %1، که %2 اول به آن وصل می‌شود</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>The port is the one the program takes</extracomment>
        <translation>انتخاب‌شده</translation>
    </message>
    <message>
        <source>none</source>
        <translation>هیچ</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a port&apos;s name, %2 whether it is taken and why</extracomment>
        <translation>‏%1: %2</translation>
    </message>
    <message>
        <source>    description  %1</source>
        <extracomment>The labels of these three lines line up: keep their blanks so that the values start in one column</extracomment>
        <translation>    توضیح         %1</translation>
    </message>
    <message>
        <source>    USB product  %1</source>
        <translation>    محصول USB     %1</translation>
    </message>
    <message>
        <source>    USB ids      %1</source>
        <translation>    شناسه‌های USB  %1</translation>
    </message>
    <message>
        <source>%1 is the port that %2 connects to by itself.</source>
        <extracomment>%1 is a port&apos;s name, %2 the program (&quot;the editor&quot;, &quot;qvctl&quot;)</extracomment>
        <translation>‏%1 پورتی است که %2 خودش به آن وصل می‌شود.</translation>
    </message>
    <message>
        <source>%1 is a controller waiting in update mode; %2.</source>
        <extracomment>%1 is a port&apos;s name, %2 how to bring the controller back</extracomment>
        <translation>‏%1 کنترلری است که در حالت به‌روزرسانی منتظر است؛ %2.</translation>
    </message>
    <message>
        <source>No port looks like a QV controller, which needs USB vendor id 303a, product id 8161 or 1001, and &quot;QV-USB&quot; in its USB product or description.</source>
        <translation>هیچ پورتی شبیه کنترلر QV نیست؛ کنترلر QV به شناسهٔ سازندهٔ USB 303a، شناسهٔ محصول 8161 یا 1001، و «QV-USB» در نام محصول USB یا توضیح آن نیاز دارد.</translation>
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
            <numerusform>%n تنظیم اعمال نشد: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>‏%1؛ %2</translation>
    </message>
    <message>
        <source>%1 matches the controller on %2; nothing was written</source>
        <extracomment>%1 is a file name or &quot;the backup&quot;, %2 the name of a serial port</extracomment>
        <translation>‏%1 با کنترلرِ پورت %2 یکسان است؛ چیزی نوشته نشد</translation>
    </message>
    <message>
        <source>restored %1 to the controller on %2: %3; the controller reads them back as written</source>
        <extracomment>%1 is a file name or &quot;the backup&quot;, %2 the name of a serial port, %3 a summary of the changes</extracomment>
        <translation>‏%1 روی کنترلرِ پورت %2 بازگردانده شد: %3؛ کنترلر آن‌ها را همان‌طور که نوشته شد بازمی‌خواند</translation>
    </message>
    <message>
        <source>Written: the controller reads every setting back as written.</source>
        <translation>نوشته شد: کنترلر همهٔ تنظیمات را همان‌طور که نوشته شد بازمی‌خواند.</translation>
    </message>
    <message numerus="yes">
        <source>Written, but the controller did not take %n settings:</source>
        <translation>
            <numerusform>نوشته شد، اما %n تنظیم روی کنترلر اعمال نشد:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2: wrote %3, reads %4</source>
        <extracomment>%1 is &quot;Preset 4 · &quot; or nothing, %2 a setting&apos;s name, %3 the value written, %4 the value read back</extracomment>
        <translation>‏%1%2: نوشته‌شده %3، خوانده‌شده %4</translation>
    </message>
</context>
<context>
    <name>qv::ScalaExport</name>
    <message>
        <source>C is on with %1, which a scale file cannot hold: its 1/1 is 0 cents. The file leaves the value out.</source>
        <extracomment>%1 is the value in cents of the key C</extracomment>
        <translation>کلاویهٔ C با مقدار %1 روشن است که فایل گام نمی‌تواند آن را نگه دارد: درجهٔ 1/1 آن 0 سنت است. فایل این مقدار را کنار می‌گذارد.</translation>
    </message>
    <message>
        <source>%1 is on with %2, beyond -50 to 49; imported again, its pitch lands on %3 with %4.</source>
        <extracomment>%1 and %3 are keys of the keyboard (C to B), %2 and %4 their values in cents</extracomment>
        <translation>کلاویهٔ %1 با مقدار %2 روشن است، بیرون از بازهٔ -50 تا 49؛ اگر دوباره وارد شود، زیروبمی آن روی %3 با مقدار %4 می‌نشیند.</translation>
    </message>
</context>
<context>
    <name>qv::ScalaScale</name>
    <message>
        <source>Line %1: %2</source>
        <translation>سطر %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large a number (at most %2)</source>
        <translation>‏%1 عددی بیش از حد بزرگ است (دست‌بالا %2)</translation>
    </message>
    <message>
        <source>a degree is a ratio such as 3/2 or cents such as 701.955</source>
        <translation>درجه یا یک نسبت است مانند 3/2، یا مقداری به سنت مانند 701.955</translation>
    </message>
    <message>
        <source>degree %1 is missing; %2</source>
        <translation>درجهٔ %1 جا افتاده است؛ %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a degree; %2</source>
        <translation>‏«%1» درجه نیست؛ %2</translation>
    </message>
    <message>
        <source>%1 cents is too far from the 1/1 (at most %2 cents either way)</source>
        <translation>‏%1 سنت بیش از حد از 1/1 دور است (دست‌بالا %2 سنت به هر سو)</translation>
    </message>
    <message>
        <source>the ratio %1 divides by zero</source>
        <translation>نسبت %1 تقسیم بر صفر است</translation>
    </message>
    <message>
        <source>the ratio %1 is zero</source>
        <translation>نسبت %1 صفر است</translation>
    </message>
    <message>
        <source>the ratio %1 is negative</source>
        <translation>نسبت %1 منفی است</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of degrees</source>
        <translation>‏«%1» تعداد درجه نیست</translation>
    </message>
    <message>
        <source>%1 degrees are more than any file holds</source>
        <translation>‏%1 درجه بیش از گنجایش هر فایلی است</translation>
    </message>
    <message>
        <source>a scale of 0 degrees has no period; its last degree must be the octave, 2/1</source>
        <translation>گام 0 درجه‌ای دوره ندارد؛ آخرین درجهٔ آن باید اکتاو، یعنی 2/1، باشد</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>این سطر متن UTF-8 نیست</translation>
    </message>
    <message>
        <source>The file holds no scale: it is empty or only comments.</source>
        <translation>این فایل گامی ندارد: خالی است یا فقط توضیح دارد.</translation>
    </message>
    <message>
        <source>the file ends before the number of degrees</source>
        <translation>فایل پیش از تعداد درجه‌ها تمام می‌شود</translation>
    </message>
    <message>
        <source>the file ends after %1 of the %2 degrees that line %3 counts</source>
        <translation>فایل پس از %1 درجه از %2 درجه‌ای که سطر %3 می‌شمارد تمام می‌شود</translation>
    </message>
    <message>
        <source>the period, the last degree, is %1 (%2 cents), not an octave; twelve keys hold one octave, so it must be 2/1 or 1200.0</source>
        <translation>دوره، یعنی آخرین درجه، %1 (%2 سنت) است، نه یک اکتاو؛ دوازده کلاویه یک اکتاو را جا می‌دهند، پس باید 2/1 یا 1200.0 باشد</translation>
    </message>
    <message>
        <source>more degrees than the %1 that line %2 counts</source>
        <translation>درجه‌ها بیش از %1 درجه‌ای هستند که سطر %2 می‌شمارد</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>‏%1 خوانده نمی‌شود: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB, which no scale file is.</source>
        <translation>‏%1 بزرگ‌تر از 1 MB است، و هیچ فایل گامی این اندازه نیست.</translation>
    </message>
</context>
<context>
    <name>qv::SerialManager</name>
    <message>
        <source>Could not open %1</source>
        <extracomment>%1 is the name of a serial port, such as /dev/ttyACM0</extracomment>
        <translation>باز کردن %1 ممکن نشد</translation>
    </message>
    <message>
        <source>Not a compatible device</source>
        <translation>دستگاه سازگار نیست</translation>
    </message>
    <message>
        <source>The controller did not send its configuration again.</source>
        <translation>کنترلر پیکربندی خود را دوباره نفرستاد.</translation>
    </message>
    <message>
        <source>The controller is not connected.</source>
        <translation>کنترلر وصل نیست.</translation>
    </message>
</context>
<context>
    <name>qv::ShownChange</name>
    <message>
        <source>on</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>off</source>
        <translation>خاموش</translation>
    </message>
    <message>
        <source>Ch %1</source>
        <extracomment>A MIDI channel; %1 is its number</extracomment>
        <translation>کانال %1</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>نام دستگاه</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>مقادیر</translation>
    </message>
    <message>
        <source>States</source>
        <translation>وضعیت‌ها</translation>
    </message>
    <message>
        <source>Pitch range</source>
        <translation>گسترهٔ پیچ‌بند</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>هارمونی</translation>
    </message>
    <message>
        <source>Harmony voice states</source>
        <translation>وضعیت صداهای هارمونی</translation>
    </message>
    <message>
        <source>Harmony notes</source>
        <translation>نت‌های هارمونی</translation>
    </message>
    <message>
        <source>Harmony channels</source>
        <translation>کانال‌های هارمونی</translation>
    </message>
    <message>
        <source>%1 value</source>
        <extracomment>%1 is the name of a piano key (C, C#): the key&apos;s value in cents</extracomment>
        <translation>مقدار %1</translation>
    </message>
    <message>
        <source>%1 state</source>
        <extracomment>%1 is the name of a piano key (C, C#): whether the key is on</extracomment>
        <translation>وضعیت %1</translation>
    </message>
    <message>
        <source>Harmony %1</source>
        <extracomment>%1 is the number of a harmony voice</extracomment>
        <translation>هارمونی %1</translation>
    </message>
    <message>
        <source>Harmony %1 note</source>
        <extracomment>%1 is the number of a harmony voice</extracomment>
        <translation>نت هارمونی %1</translation>
    </message>
    <message>
        <source>Harmony %1 channel</source>
        <extracomment>%1 is the number of a harmony voice; its MIDI channel</extracomment>
        <translation>کانال هارمونی %1</translation>
    </message>
    <message>
        <source>Preset %1 · </source>
        <extracomment>Before the rows of a preset&apos;s setting; %1 is the preset&apos;s number</extracomment>
        <translation>پیش‌تنظیم %1 · </translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A preset&apos;s name</extracomment>
        <translation>نام</translation>
    </message>
    <message>
        <source>Harmony key</source>
        <extracomment>The musical key (tonic) the harmony follows, not a piano key</extracomment>
        <translation>تنالیتهٔ هارمونی</translation>
    </message>
    <message>
        <source>Harmony scale</source>
        <extracomment>The harmony&apos;s scale (a set of notes)</extracomment>
        <translation>گام هارمونی</translation>
    </message>
</context>
<context>
    <name>qv::StartMessageHold</name>
    <message>
        <source>QV_Editor: no display could be opened; the editor needs a graphical session (qvctl works without one).</source>
        <translation>QV_Editor: هیچ نمایشگری باز نشد؛ ویرایشگر به یک نشست گرافیکی نیاز دارد (qvctl بدون آن کار می‌کند).</translation>
    </message>
</context>
<context>
    <name>qv::ToolbarMenuButton</name>
    <message>
        <source>Menu</source>
        <translation>منو</translation>
    </message>
</context>
<context>
    <name>qv::TopToolbar</name>
    <message>
        <source>Check for Update</source>
        <extracomment>Looks for a newer firmware for the controller</extracomment>
        <translation>بررسی به‌روزرسانی</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>The page with the keys and presets</extracomment>
        <translation>خانه</translation>
    </message>
    <message>
        <source>Harmony</source>
        <extracomment>The page of the harmony voices</extracomment>
        <translation>هارمونی</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A window size in percent of the screen; %1 is the number</extracomment>
        <translation>‏%1٪</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>وصل نیست</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>وصل است</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع اتصال</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
</context>
<context>
    <name>qv::TransposeControl</name>
    <message>
        <source>TRP CANCEL</source>
        <extracomment>Ends the transposition; TRP is short for transpose (a shift of pitch)</extracomment>
        <translation>لغو ترانسپوز</translation>
    </message>
    <message>
        <source>SCALE CANCEL</source>
        <extracomment>Clears the scale set on the keys and switches every preset off</extracomment>
        <translation>لغو کوک</translation>
    </message>
    <message>
        <source>TRP -</source>
        <extracomment>Transposes one step down; TRP is short for transpose (a shift of pitch)</extracomment>
        <translation>ترانسپوز -</translation>
    </message>
    <message>
        <source>TRP +</source>
        <extracomment>Transposes one step up; TRP is short for transpose (a shift of pitch)</extracomment>
        <translation>ترانسپوز +</translation>
    </message>
    <message>
        <source>OCT -</source>
        <extracomment>One octave (register) lower; OCT is short for octave</extracomment>
        <translation>اکتاو -</translation>
    </message>
    <message>
        <source>OCT +</source>
        <extracomment>One octave (register) higher; OCT is short for octave</extracomment>
        <translation>اکتاو +</translation>
    </message>
</context>
<context>
    <name>qv::TuningExportDialog</name>
    <message>
        <source>Export a Scala file</source>
        <translation>خروجی گرفتن فایل Scala</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Where the exported keys come from: the keys or one of the presets</extracomment>
        <translation>مبدأ</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be written</extracomment>
        <translation>نوشتن %1 ممکن نشد: %2</translation>
    </message>
</context>
<context>
    <name>qv::TuningImportDialog</name>
    <message>
        <source>Tonic (1/1)</source>
        <extracomment>The piano key that the scale&apos;s first degree (its 1/1) is placed on</extracomment>
        <translation>تونیک (1/1)</translation>
    </message>
    <message>
        <source>Into</source>
        <extracomment>Where the scale&apos;s keys go: the keys or one of the presets</extracomment>
        <translation>مقصد</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Sends the scale&apos;s keys to the controller</extracomment>
        <translation>فرستادن</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>qv::TuningTargets</name>
    <message>
        <source>The keys</source>
        <extracomment>The twelve piano keys of the controller as they are now, not a musical key</extracomment>
        <translation>کلاویه‌ها</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>پیش‌تنظیم %1</translation>
    </message>
    <message>
        <source>Preset %1: %2</source>
        <extracomment>%1 is the preset&apos;s number, %2 the name it was stored under</extracomment>
        <translation>پیش‌تنظیم %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::UndoActions</name>
    <message>
        <source>Undo</source>
        <translation>واگرد</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ازنو</translation>
    </message>
    <message>
        <source>Undo key value</source>
        <extracomment>The value in cents of one of the twelve piano keys</extracomment>
        <translation>واگرد مقدار کلاویه</translation>
    </message>
    <message>
        <source>Undo key switch</source>
        <extracomment>One of the twelve piano keys switched on or off</extracomment>
        <translation>واگرد روشن/خاموش کردن کلاویه</translation>
    </message>
    <message>
        <source>Undo preset switch</source>
        <extracomment>A change to another preset (a stored set of the twelve keys)</extracomment>
        <translation>واگرد تعویض پیش‌تنظیم</translation>
    </message>
    <message>
        <source>Undo SCALE CANCEL</source>
        <extracomment>SCALE CANCEL is a button beside the piano keys; write it as that button is written</extracomment>
        <translation>واگرد «لغو کوک»</translation>
    </message>
    <message>
        <source>Undo transpose</source>
        <extracomment>Transpose: the shift of all the keys by semitones</extracomment>
        <translation>واگرد ترانسپوز</translation>
    </message>
    <message>
        <source>Undo TRP CANCEL</source>
        <extracomment>TRP CANCEL is a button beside the piano keys; write it as that button is written</extracomment>
        <translation>واگرد «لغو ترانسپوز»</translation>
    </message>
    <message>
        <source>Undo octave</source>
        <extracomment>Octave: the shift of all the keys by octaves</extracomment>
        <translation>واگرد اکتاو</translation>
    </message>
    <message>
        <source>Undo keyboard mode</source>
        <extracomment>The controller&apos;s keyboard mode, chosen from a list of modes that it supplies</extracomment>
        <translation>واگرد حالت کیبورد</translation>
    </message>
    <message>
        <source>Undo pitch range</source>
        <extracomment>The controller&apos;s pitch range setting</extracomment>
        <translation>واگرد گسترهٔ پیچ‌بند</translation>
    </message>
    <message>
        <source>Undo device name</source>
        <translation>واگرد نام دستگاه</translation>
    </message>
    <message>
        <source>Undo preset save</source>
        <extracomment>Storing the keys in a preset</extracomment>
        <translation>واگرد ذخیرهٔ پیش‌تنظیم</translation>
    </message>
    <message>
        <source>Undo harmony</source>
        <extracomment>The harmony switched on or off</extracomment>
        <translation>واگرد هارمونی</translation>
    </message>
    <message>
        <source>Undo harmony key</source>
        <extracomment>The musical key of the harmony (its tonic), not a piano key</extracomment>
        <translation>واگرد تنالیتهٔ هارمونی</translation>
    </message>
    <message>
        <source>Undo harmony scale</source>
        <extracomment>The musical scale of the harmony</extracomment>
        <translation>واگرد گام هارمونی</translation>
    </message>
    <message>
        <source>Undo harmony voice</source>
        <extracomment>One voice of the harmony switched on or off</extracomment>
        <translation>واگرد صدای هارمونی</translation>
    </message>
    <message>
        <source>Undo harmony note</source>
        <extracomment>The note that a voice of the harmony plays</extracomment>
        <translation>واگرد نت هارمونی</translation>
    </message>
    <message>
        <source>Undo harmony channel</source>
        <extracomment>The MIDI channel of a voice of the harmony</extracomment>
        <translation>واگرد کانال هارمونی</translation>
    </message>
    <message>
        <source>Undo import of %1</source>
        <extracomment>%1 is the name of the Scala file whose scale was put on the keys</extracomment>
        <translation>واگرد ورود %1</translation>
    </message>
    <message>
        <source>Undo restore of %1</source>
        <extracomment>%1 names what was restored: a configuration file, a backup or a snapshot</extracomment>
        <translation>واگرد بازگردانی %1</translation>
    </message>
    <message>
        <source>Redo key value</source>
        <extracomment>The value in cents of one of the twelve piano keys</extracomment>
        <translation>ازنو مقدار کلاویه</translation>
    </message>
    <message>
        <source>Redo key switch</source>
        <extracomment>One of the twelve piano keys switched on or off</extracomment>
        <translation>ازنو روشن/خاموش کردن کلاویه</translation>
    </message>
    <message>
        <source>Redo preset switch</source>
        <extracomment>A change to another preset (a stored set of the twelve keys)</extracomment>
        <translation>ازنو تعویض پیش‌تنظیم</translation>
    </message>
    <message>
        <source>Redo SCALE CANCEL</source>
        <extracomment>SCALE CANCEL is a button beside the piano keys; write it as that button is written</extracomment>
        <translation>ازنو «لغو کوک»</translation>
    </message>
    <message>
        <source>Redo transpose</source>
        <extracomment>Transpose: the shift of all the keys by semitones</extracomment>
        <translation>ازنو ترانسپوز</translation>
    </message>
    <message>
        <source>Redo TRP CANCEL</source>
        <extracomment>TRP CANCEL is a button beside the piano keys; write it as that button is written</extracomment>
        <translation>ازنو «لغو ترانسپوز»</translation>
    </message>
    <message>
        <source>Redo octave</source>
        <extracomment>Octave: the shift of all the keys by octaves</extracomment>
        <translation>ازنو اکتاو</translation>
    </message>
    <message>
        <source>Redo keyboard mode</source>
        <extracomment>The controller&apos;s keyboard mode, chosen from a list of modes that it supplies</extracomment>
        <translation>ازنو حالت کیبورد</translation>
    </message>
    <message>
        <source>Redo pitch range</source>
        <extracomment>The controller&apos;s pitch range setting</extracomment>
        <translation>ازنو گسترهٔ پیچ‌بند</translation>
    </message>
    <message>
        <source>Redo device name</source>
        <translation>ازنو نام دستگاه</translation>
    </message>
    <message>
        <source>Redo preset save</source>
        <extracomment>Storing the keys in a preset</extracomment>
        <translation>ازنو ذخیرهٔ پیش‌تنظیم</translation>
    </message>
    <message>
        <source>Redo harmony</source>
        <extracomment>The harmony switched on or off</extracomment>
        <translation>ازنو هارمونی</translation>
    </message>
    <message>
        <source>Redo harmony key</source>
        <extracomment>The musical key of the harmony (its tonic), not a piano key</extracomment>
        <translation>ازنو تنالیتهٔ هارمونی</translation>
    </message>
    <message>
        <source>Redo harmony scale</source>
        <extracomment>The musical scale of the harmony</extracomment>
        <translation>ازنو گام هارمونی</translation>
    </message>
    <message>
        <source>Redo harmony voice</source>
        <extracomment>One voice of the harmony switched on or off</extracomment>
        <translation>ازنو صدای هارمونی</translation>
    </message>
    <message>
        <source>Redo harmony note</source>
        <extracomment>The note that a voice of the harmony plays</extracomment>
        <translation>ازنو نت هارمونی</translation>
    </message>
    <message>
        <source>Redo harmony channel</source>
        <extracomment>The MIDI channel of a voice of the harmony</extracomment>
        <translation>ازنو کانال هارمونی</translation>
    </message>
    <message>
        <source>Redo import of %1</source>
        <extracomment>%1 is the name of the Scala file whose scale was put on the keys</extracomment>
        <translation>ازنو ورود %1</translation>
    </message>
    <message>
        <source>Redo restore of %1</source>
        <extracomment>%1 names what was restored: a configuration file, a backup or a snapshot</extracomment>
        <translation>ازنو بازگردانی %1</translation>
    </message>
</context>
<context>
    <name>qv::UpdateCommand</name>
    <message>
        <source>The update stopped while the firmware was being written.
The controller will wait in update mode, also after you unplug it: &quot;qvctl update&quot; installs the firmware again.</source>
        <extracomment>&quot;update mode&quot;: the controller&apos;s boot loader, where it waits for new firmware</extracomment>
        <translation>به‌روزرسانی در میانهٔ نوشتن فریم‌ور متوقف شد.
کنترلر در حالت به‌روزرسانی منتظر می‌ماند، حتی پس از جدا کردن آن: «qvctl update» فریم‌ور را دوباره نصب می‌کند.</translation>
    </message>
</context>
<context>
    <name>qv::UpdateFailure</name>
    <message>
        <source>Could not reach the update server.
Check your internet connection and try again.</source>
        <translation>دسترسی به سرور به‌روزرسانی ممکن نشد.
اتصال اینترنت خود را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Device is no longer connected.</source>
        <translation>دستگاه دیگر وصل نیست.</translation>
    </message>
    <message>
        <source>Error downloading firmware.
Check your internet connection and try again.</source>
        <translation>خطا در دانلود فریم‌ور.
اتصال اینترنت خود را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not for this device.
Please contact support.</source>
        <translation>فریم‌ور دانلودشده برای این دستگاه نیست.
لطفاً با پشتیبانی تماس بگیرید.</translation>
    </message>
    <message>
        <source>Could not save a backup of your device&apos;s settings, so the update did not start.
The update log says why.</source>
        <translation>ذخیرهٔ نسخهٔ پشتیبان از تنظیمات دستگاه ممکن نشد، برای همین به‌روزرسانی آغاز نشد.
علت در گزارش به‌روزرسانی آمده است.</translation>
    </message>
    <message>
        <source>Could not switch the device to update mode.
Unplug it, plug it back in and try again.</source>
        <translation>بردن دستگاه به حالت به‌روزرسانی ممکن نشد.
آن را جدا کنید، دوباره وصل کنید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Could not connect to the device.
Please make sure you follow the steps correctly and try again.</source>
        <translation>اتصال به دستگاه ممکن نشد.
لطفاً مطمئن شوید که مراحل را درست انجام می‌دهید و دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>esptool was not found: see &quot;esptool&quot; in the README.</source>
        <translation>‏esptool پیدا نشد: بخش «esptool» را در README ببینید.</translation>
    </message>
    <message>
        <source>esptool does not run: see &quot;esptool&quot; in the README.</source>
        <translation>‏esptool اجرا نمی‌شود: بخش «esptool» را در README ببینید.</translation>
    </message>
    <message>
        <source>To bring the device back, unplug it and plug it in again.</source>
        <translation>برای بازگرداندن دستگاه، آن را جدا کنید و دوباره وصل کنید.</translation>
    </message>
    <message>
        <source>The update stopped while the firmware was being written.
The device will wait in update mode, also after you unplug it: &quot;Connect&quot; installs the firmware again from the connect screen.</source>
        <translation>به‌روزرسانی در میانهٔ نوشتن فریم‌ور متوقف شد.
دستگاه در حالت به‌روزرسانی منتظر می‌ماند، حتی پس از جدا کردن آن: «اتصال» از صفحهٔ اتصال فریم‌ور را دوباره نصب می‌کند.</translation>
    </message>
    <message>
        <source>The device did not answer in update mode on %1.
Unplug it, plug it in again and install again. If it still does not answer, hold its BOOT button while you plug it in.</source>
        <extracomment>%1 is the name of a serial port, such as /dev/ttyACM0</extracomment>
        <translation>دستگاه در حالت به‌روزرسانی روی پورت %1 پاسخ نداد.
آن را جدا کنید، دوباره وصل کنید و دوباره نصب کنید. اگر باز هم پاسخ نداد، هنگام وصل کردن، دکمهٔ BOOT آن را نگه دارید.</translation>
    </message>
    <message>
        <source>This file is not firmware for this device.
Choose the firmware image (.bin) made for it.</source>
        <translation>این فایل فریم‌ور این دستگاه نیست.
ایمیج فریم‌وری (‎.bin) را انتخاب کنید که برای این دستگاه ساخته شده است.</translation>
    </message>
</context>
<context>
    <name>qv::UpdateInstall</name>
    <message>
        <source>The firmware was written, but the controller did not come back within %1 s.</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>فریم‌ور نوشته شد، اما کنترلر تا %1 ثانیه برنگشت.</translation>
    </message>
</context>
<context>
    <name>qv::UpdatePhaseView</name>
    <message>
        <source>Up to Date</source>
        <extracomment>The controller&apos;s firmware is the newest</extracomment>
        <translation>به‌روز است</translation>
    </message>
    <message>
        <source>Check Failed</source>
        <extracomment>The check for a newer firmware failed</extracomment>
        <translation>بررسی ناموفق بود</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>به‌روزرسانی موجود است</translation>
    </message>
    <message>
        <source>Update Complete</source>
        <translation>به‌روزرسانی انجام شد</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>به‌روزرسانی ناموفق بود</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The button that installs the newer firmware</extracomment>
        <translation>به‌روزرسانی</translation>
    </message>
    <message>
        <source>Installed</source>
        <extracomment>The firmware version on the controller now</extracomment>
        <translation>نصب‌شده</translation>
    </message>
    <message>
        <source>Available</source>
        <extracomment>The newer firmware version that the update server offers</extracomment>
        <translation>موجود</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>در حال بررسی به‌روزرسانی‌ها...</translation>
    </message>
    <message>
        <source>Your device is running the latest firmware.</source>
        <translation>دستگاه شما تازه‌ترین فریم‌ور را دارد.</translation>
    </message>
    <message>
        <source>Click Update to install it on your device.</source>
        <extracomment>&quot;Update&quot; names the button as it is written</extracomment>
        <translation>برای نصب آن روی دستگاه، روی «به‌روزرسانی» کلیک کنید.</translation>
    </message>
    <message>
        <source>Writing the firmware: %1 %</source>
        <extracomment>What the update has written to the controller so far; %1 is a whole percentage</extracomment>
        <translation>در حال نوشتن فریم‌ور: %1٪</translation>
    </message>
</context>
<context>
    <name>qv::UpdateSequence</name>
    <message>
        <source>Restarting device in update mode...</source>
        <translation>در حال راه‌اندازی دوبارهٔ دستگاه در حالت به‌روزرسانی...</translation>
    </message>
    <message>
        <source>Updating... do not disconnect your device</source>
        <translation>در حال به‌روزرسانی... اتصال دستگاه را قطع نکنید</translation>
    </message>
    <message>
        <source>Downloading firmware...</source>
        <translation>در حال دانلود فریم‌ور...</translation>
    </message>
    <message>
        <source>Update successfully installed.
Your device will reconnect automatically.</source>
        <translation>به‌روزرسانی با موفقیت نصب شد.
دستگاه شما خودکار دوباره وصل می‌شود.</translation>
    </message>
</context>
<context>
    <name>qv::UpdateServerUrl</name>
    <message>
        <source>(not a URL)</source>
        <translation>(URL نیست)</translation>
    </message>
    <message>
        <source>the built-in default</source>
        <extracomment>Where the update server&apos;s URL came from, as in &quot;Update server URL from the built-in default must be …&quot;</extracomment>
        <translation>پیش‌فرض داخلی</translation>
    </message>
    <message>
        <source>Update server URL from %1 must be an https URL ending in &quot;/&quot;, without a user name or password: %2</source>
        <extracomment>%1 is where the URL came from (an option, a variable, the built-in default), %2 the URL</extracomment>
        <translation>‏URL سرور به‌روزرسانی که از %1 آمده باید یک URL از نوع https باشد که با «/» تمام شود، بدون نام کاربری یا گذرواژه: %2</translation>
    </message>
</context>
</TS>
