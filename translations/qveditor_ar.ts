<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>DeviceSession</name>
    <message>
        <source>the controller on %1 went away</source>
        <extracomment>%1 is the controller&apos;s port</extracomment>
        <translation>انفصلت وحدة التحكم على %1</translation>
    </message>
</context>
<context>
    <name>QvctlBackup</name>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>%1 is the backup file, %2 the system&apos;s reason</extracomment>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
</context>
<context>
    <name>QvctlCommandLine</name>
    <message>
        <source>list the serial ports and which one qvctl picks</source>
        <translation>عرض المنافذ التسلسلية وأيّها يختار qvctl</translation>
    </message>
    <message>
        <source>Print every serial port, say whether qvctl picks it and why not.</source>
        <translation>يطبع كل منفذ تسلسلي، ويذكر هل يختاره qvctl ولماذا لا يختاره.</translation>
    </message>
    <message>
        <source>print the controller&apos;s configuration (--json: as sent)</source>
        <translation>طباعة تكوين وحدة التحكم (--json: كما أُرسل)</translation>
    </message>
    <message>
        <source>Read the controller&apos;s configuration and print a summary of it, or with --json the configuration document exactly as the controller sent it.</source>
        <translation>يقرأ تكوين وحدة التحكم ويطبع ملخصًا له، أو مع --json يطبع مستند التكوين كما أرسلته وحدة التحكم تمامًا.</translation>
    </message>
    <message>
        <source>print the controller&apos;s report lines as they come</source>
        <translation>طباعة أسطر التقارير من وحدة التحكم فور وصولها</translation>
    </message>
    <message>
        <source>Print every line the controller reports, with the time it arrived, until Ctrl-C or until the controller goes away.</source>
        <translation>يطبع كل سطر تبلّغ عنه وحدة التحكم مع وقت وصوله، حتى الضغط على Ctrl-C أو حتى انفصال وحدة التحكم.</translation>
    </message>
    <message>
        <source>send one edit and wait for the controller&apos;s answer</source>
        <translation>إرسال تعديل واحد وانتظار ردّ وحدة التحكم</translation>
    </message>
    <message>
        <source>Send one edit, a command line of the controller such as &quot;P 3&quot; or &quot;HMode 1&quot;; the words after send are the line. Buttons and presets are numbered 0 to 11, as in &quot;qvctl dump&quot;. Numbers beyond the editor&apos;s limits are refused with the limits. Edits that the controller confirms wait up to 2 s for its &quot;OK&quot; or &quot;NO&quot;; the others end once written, with &quot;sent, not confirmed&quot;.</source>
        <translation>يرسل تعديلًا واحدًا، أي سطر أمر من أوامر وحدة التحكم مثل &quot;P 3&quot; أو &quot;HMode 1&quot;؛ والكلمات التي تلي send هي السطر. تُرقَّم الأزرار والإعدادات المسبقة من 0 إلى 11، كما في &quot;qvctl dump&quot;. تُرفض الأرقام التي تتجاوز حدود المحرّر مع ذكر الحدود. التعديلات التي تؤكدها وحدة التحكم تنتظر حتى 2 ث ردّها &quot;OK&quot; أو &quot;NO&quot;؛ وتنتهي البقية فور كتابتها مع العبارة &quot;أُرسل، دون تأكيد&quot;.</translation>
    </message>
    <message>
        <source>save the controller&apos;s settings to FILE</source>
        <translation>حفظ إعدادات وحدة التحكم في FILE</translation>
    </message>
    <message>
        <source>Save every setting that a restore can write back (device name, the twelve presets, pitch range, harmony) to FILE, as JSON with its format version and the controller&apos;s model and version.</source>
        <translation>يحفظ في FILE كل إعداد تستطيع الاستعادة كتابته من جديد (اسم الجهاز، والإعدادات المسبقة الاثنا عشر، ومدى ثني النغمة، والهارموني)، بصيغة JSON مع إصدار التنسيق وطراز وحدة التحكم وإصدارها.</translation>
    </message>
    <message>
        <source>write the settings in FILE that differ and check them</source>
        <translation>كتابة الإعدادات المختلفة من FILE والتحقق منها</translation>
    </message>
    <message>
        <source>Compare the settings saved in FILE with the controller&apos;s, write those that differ with the editor&apos;s own commands (a preset whole), read the configuration back and report every setting that did not take. --dry-run prints the comparison, each setting that differs with the controller&apos;s value and the file&apos;s, then each that stays, and writes nothing. A malformed FILE, or one of another format version, is refused with its line and column before anything is written.</source>
        <translation>يقارن الإعدادات المحفوظة في FILE بإعدادات وحدة التحكم، ويكتب المختلف منها بأوامر المحرّر نفسها (الإعداد المسبق كاملًا)، ثم يقرأ التكوين من جديد ويبلّغ عن كل إعداد لم تقبله وحدة التحكم. مع --dry-run يطبع المقارنة: كل إعداد مختلف بقيمته في وحدة التحكم وقيمته في الملف، ثم كل إعداد يبقى كما هو، ولا يكتب شيئًا. يُرفض FILE التالف، أو الذي له إصدار تنسيق آخر، مع ذكر السطر والعمود قبل كتابة أي شيء.</translation>
    </message>
    <message>
        <source>list the editor&apos;s snapshots; history restore N writes one back</source>
        <translation>عرض لقطات المحرّر؛ ويكتب history restore N إحداها من جديد</translation>
    </message>
    <message>
        <source>List the snapshots of the controller&apos;s configuration that the editor keeps, newest first, numbered from 1, each with its time and what changed since the one before. &quot;history restore N&quot; writes snapshot N back as &quot;qvctl restore&quot; writes a file; with --dry-run it prints the comparison and writes nothing. A controller without a history, a number beyond it or a damaged snapshot is refused before anything is written.</source>
        <translation>يعرض لقطات تكوين وحدة التحكم التي يحفظها المحرّر، الأحدث أولًا، مرقّمة من 1، ولكل لقطة وقتها وما تغيّر منذ اللقطة السابقة. يكتب &quot;history restore N&quot; اللقطة N من جديد كما يكتب &quot;qvctl restore&quot; ملفًا؛ ومع --dry-run يطبع المقارنة ولا يكتب شيئًا. تُرفض وحدة التحكم التي لا محفوظات لها، والرقم الذي يتجاوز المحفوظات، واللقطة التالفة، قبل كتابة أي شيء.</translation>
    </message>
    <message>
        <source>install the newest firmware (--check: only compare versions)</source>
        <translation>تثبيت أحدث برنامج ثابت (--check: مقارنة الإصدارات فقط)</translation>
    </message>
    <message>
        <source>Ask the update server for the newest firmware of the controller&apos;s model and, after asking, install it as the editor does: check esptool, download the image, check that it is built for the controller&apos;s chip, restart the controller into its boot loader, write the image with esptool, and connect the controller again to print its new version. --file installs an image at hand instead of the download. A controller that waits in update mode after a write that stopped partway is given the image kept from the last download, or the --file image, on its boot loader&apos;s port. Every step goes to an update log, named when the update fails. Before it touches the controller it saves the controller&apos;s settings as a backup file, and prints its path; once the controller is back it prints every setting that differs from the backup and asks whether to write the backup back (with --yes it does not ask, and prints the qvctl restore command instead).</source>
        <translation>يسأل خادم التحديث عن أحدث برنامج ثابت لطراز وحدة التحكم، وبعد سؤالك يثبّته كما يفعل المحرّر: يتحقق من esptool، وينزّل الصورة، ويتحقق من أنها مبنية لشريحة وحدة التحكم، ويعيد تشغيل وحدة التحكم في محمّل الإقلاع، ويكتب الصورة بـ esptool، ثم يتصل بوحدة التحكم من جديد ليطبع إصدارها الجديد. يثبّت --file صورة لديك بدل الصورة المنزّلة. وحدة التحكم التي تنتظر في وضع التحديث بعد كتابة توقفت في منتصفها تُعطى الصورة المحفوظة من آخر تنزيل، أو صورة --file، على منفذ محمّل الإقلاع. تُسجَّل كل خطوة في سجل التحديث، ويُذكر اسمه عند فشل التحديث. قبل أن يلمس وحدة التحكم يحفظ إعداداتها في ملف نسخة احتياطية ويطبع مساره؛ وعند عودة وحدة التحكم يطبع كل إعداد يختلف عن النسخة الاحتياطية ويسأل هل تُكتب النسخة الاحتياطية من جديد (مع --yes لا يسأل، بل يطبع أمر qvctl restore).</translation>
    </message>
    <message>
        <source>import a Scala scale file onto the keys or a preset, or export one</source>
        <extracomment>The keys of the controller&apos;s keyboard; a preset is one of its twelve stored sets of key values</extracomment>
        <translation>استيراد ملف سلّم Scala إلى الملامس أو إلى إعداد مسبق، أو تصديره</translation>
    </message>
    <message>
        <source>&quot;tuning import FILE&quot; places the scale of a Scala file (.scl) on the twelve keys or, with --preset, into a preset, with its 1/1 on the key --tonic names: each degree on the key nearest its pitch, with its cents from that key&apos;s equal-tempered pitch as the value (-50 to 49); keys no degree lands on are switched off. --dry-run prints the keys without a controller. &quot;tuning export&quot; prints the keys, or a preset, as a Scala file on standard output. A file that cannot be read or placed is refused with the line and the reason.</source>
        <extracomment>The keys of the controller&apos;s keyboard; a preset is one of its twelve stored sets of key values</extracomment>
        <translation>يضع &quot;tuning import FILE&quot; سلّم ملف Scala (‎.scl) على الملامس الاثني عشر، أو مع --preset في إعداد مسبق، ودرجته 1/1 على الملمس الذي يسمّيه --tonic: كل درجة على أقرب ملمس إلى طبقتها، وقيمتها سنتاتها عن طبقة ذلك الملمس في السلّم المعدَّل (من -50 إلى 49)؛ وتُطفأ الملامس التي لا تقع عليها درجة. يطبع --dry-run الملامس دون وحدة تحكم. يطبع &quot;tuning export&quot; الملامس، أو إعدادًا مسبقًا، ملفَّ Scala على المخرج القياسي. يُرفض الملف الذي لا يمكن قراءته أو وضعه، مع ذكر السطر والسبب.</translation>
    </message>
    <message>
        <source>Displays help on the command line options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>يعرض معلومات الإصدار.</translation>
    </message>
    <message>
        <source>The language of qvctl&apos;s messages: %1. Without it, the desktop&apos;s.</source>
        <extracomment>%1 is the list of language codes, such as &quot;en, ar, fa, tr&quot;</extracomment>
        <translation>لغة رسائل qvctl: %1. إن لم تُحدَّد، فلغة سطح المكتب.</translation>
    </message>
    <message>
        <source>The controller&apos;s port, e.g. /dev/ttyACM0. Without it, the first port that looks like a QV controller (see &quot;qvctl ports&quot;).</source>
        <translation>منفذ وحدة التحكم، مثل /dev/ttyACM0. إن لم يُحدَّد، فأول منفذ يبدو وحدة تحكم QV (انظر &quot;qvctl ports&quot;).</translation>
    </message>
    <message>
        <source>Print the configuration document as the controller sent it.</source>
        <translation>يطبع مستند التكوين كما أرسلته وحدة التحكم.</translation>
    </message>
    <message>
        <source>Print what differs from the controller, and write nothing.</source>
        <translation>يطبع ما يختلف عن وحدة التحكم، ولا يكتب شيئًا.</translation>
    </message>
    <message>
        <source>Print the installed and the available version, and end.</source>
        <translation>يطبع الإصدار المثبّت والإصدار المتوفر، ثم ينتهي.</translation>
    </message>
    <message>
        <source>Install without asking first.</source>
        <translation>يثبّت دون سؤال مسبق.</translation>
    </message>
    <message>
        <source>Install this firmware image instead of the update server&apos;s.</source>
        <translation>يثبّت صورة البرنامج الثابت هذه بدل صورة خادم التحديث.</translation>
    </message>
    <message>
        <source>The update server&apos;s base URL, https://.../; else QV_UPDATE_SERVER_URL, else the built-in one.</source>
        <translation>عنوان URL الأساسي لخادم التحديث، https://.../؛ وإلا فـ QV_UPDATE_SERVER_URL، وإلا فالعنوان المدمج.</translation>
    </message>
    <message>
        <source>%1 (see &quot;qvctl --help&quot;)</source>
        <extracomment>%1 is why the command line is wrong</extracomment>
        <translation>%1 (انظر &quot;qvctl --help&quot;)</translation>
    </message>
    <message>
        <source>Usage: qvctl [--port NAME] COMMAND [ARGUMENT]
Inspects, watches, scripts, backs up, restores and updates a QV controller from the shell.

Commands:
</source>
        <translation>الاستخدام: qvctl [--port NAME] COMMAND [ARGUMENT]
يفحص وحدة تحكم QV ويراقبها ويبرمجها بالنصوص البرمجية وينسخها احتياطيًا ويستعيدها ويحدّثها من سطر الأوامر.

الأوامر:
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
تُرقَّم الأزرار والإعدادات المسبقة من 0 إلى 11 في كل مكان في qvctl، كما ترقّمها وحدة التحكم
(الإعداد المسبق 1 في المحرّر هو الإعداد المسبق 0).

الخيارات:
  --port NAME      منفذ وحدة التحكم؛ إن لم يُحدَّد، فأول منفذ يبدو وحدة تحكم QV
  --language CODE  لغة الرسائل: %1؛ إن لم تُحدَّد، فلغة سطح المكتب
  -h, --help       هذه المساعدة؛ يشرح &quot;qvctl COMMAND --help&quot; أمرًا واحدًا
  -v, --version    الإصدار

</translation>
    </message>
    <message>
        <source>The command.</source>
        <translation>الأمر.</translation>
    </message>
    <message>
        <source>The command line to send, in one or more words.</source>
        <translation>سطر الأمر المراد إرساله، في كلمة واحدة أو أكثر.</translation>
    </message>
    <message>
        <source>import FILE, or export.</source>
        <translation>import FILE، أو export.</translation>
    </message>
    <message>
        <source>The backup file.</source>
        <translation>ملف النسخة الاحتياطية.</translation>
    </message>
    <message>
        <source>Write snapshot N back; 1 is the newest.</source>
        <translation>يكتب اللقطة N من جديد؛ 1 هي الأحدث.</translation>
    </message>
    <message>
        <source>--dry-run goes with &quot;history restore N&quot;</source>
        <translation>يُستخدم --dry-run مع &quot;history restore N&quot;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;; history takes &quot;restore N&quot; or nothing</source>
        <extracomment>%1 is the word given after &quot;history&quot;</extracomment>
        <translation>وسيط غير متوقع &apos;%1&apos;؛ يقبل history الوسيط &quot;restore N&quot; أو لا شيء</translation>
    </message>
    <message>
        <source>history restore needs N, a snapshot&apos;s number in &quot;qvctl history&quot;</source>
        <translation>يحتاج history restore إلى N، أي رقم لقطة في &quot;qvctl history&quot;</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 is an argument given beyond those the command takes</extracomment>
        <translation>وسيط غير متوقع &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no snapshot number; &quot;qvctl history&quot; numbers them from 1</source>
        <extracomment>%1 is what was given in place of the snapshot&apos;s number</extracomment>
        <translation>&apos;%1&apos; ليس رقم لقطة؛ يرقّم &quot;qvctl history&quot; اللقطات بدءًا من 1</translation>
    </message>
    <message>
        <source>unknown language &apos;%1&apos;; the languages are %2</source>
        <extracomment>%1 is the code given, %2 the list of language codes, such as &quot;en, ar, fa, tr&quot;</extracomment>
        <translation>لغة غير معروفة &apos;%1&apos;؛ اللغات المتاحة: %2</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>لم يُحدَّد أمر</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1 is the command as the user typed it</extracomment>
        <translation>أمر غير معروف &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <extracomment>%1 is a command, %2 what it takes, as FILE or LINE</extracomment>
        <translation>يحتاج %1 إلى %2</translation>
    </message>
    <message>
        <source>--check and --file exclude each other</source>
        <translation>لا يجتمع --check و--file معًا</translation>
    </message>
    <message>
        <source>import: the key of the scale&apos;s 1/1, as C, C#, Db ... B or 0 to 11; C without it.</source>
        <extracomment>&quot;key&quot; is a key of the controller&apos;s keyboard, not a musical key</extracomment>
        <translation>import: الملمس الذي تقع عليه درجة السلّم 1/1، بالاسم C، C#، Db … B أو برقم من 0 إلى 11؛ وإن لم يُحدَّد فـ C.</translation>
    </message>
    <message>
        <source>Import into, or export, preset N (0 to 11) instead of the keys.</source>
        <translation>الاستيراد إلى الإعداد المسبق N (من 0 إلى 11) أو التصدير منه بدل الملامس.</translation>
    </message>
    <message>
        <source>import: print the twelve keys as they would be sent, without a controller.</source>
        <translation>import: طباعة الملامس الاثني عشر كما ستُرسل، دون وحدة تحكم.</translation>
    </message>
    <message>
        <source>tuning import needs FILE</source>
        <translation>يحتاج tuning import إلى FILE</translation>
    </message>
    <message>
        <source>--tonic and --dry-run are for tuning import</source>
        <translation>الخياران --tonic و--dry-run خاصان بـ tuning import</translation>
    </message>
    <message>
        <source>tuning needs import FILE or export</source>
        <translation>يحتاج tuning إلى import FILE أو export</translation>
    </message>
    <message>
        <source>unknown tuning action &apos;%1&apos;: import FILE or export</source>
        <extracomment>%1 is the word given after &quot;tuning&quot;</extracomment>
        <translation>إجراء tuning غير معروف &apos;%1&apos;: import FILE أو export</translation>
    </message>
    <message>
        <source>--tonic &apos;%1&apos; is no key: name one as C, C#, Db ... B, or 0 to 11</source>
        <extracomment>%1 is what was given to --tonic. &quot;key&quot; is a key of the keyboard, not a musical key</extracomment>
        <translation>--tonic &apos;%1&apos; ليس ملمسًا: سمِّه C، C#، Db … B، أو برقم من 0 إلى 11</translation>
    </message>
    <message>
        <source>--preset &apos;%1&apos; is no preset: presets are numbered 0 to 11</source>
        <extracomment>%1 is what was given to --preset</extracomment>
        <translation>--preset &apos;%1&apos; ليس إعدادًا مسبقًا: تُرقَّم الإعدادات المسبقة من 0 إلى 11</translation>
    </message>
</context>
<context>
    <name>QvctlExitCode</name>
    <message>
        <source>done</source>
        <translation>تمّ</translation>
    </message>
    <message>
        <source>the controller answered &quot;NO&quot;, a restored setting did not take, or the update was not confirmed</source>
        <translation>ردّت وحدة التحكم بـ&quot;NO&quot;، أو لم تقبل إعدادًا مستعادًا، أو لم يُؤكَّد التحديث</translation>
    </message>
    <message>
        <source>wrong command line, a line that is no edit, or a scale file that is refused</source>
        <translation>سطر أوامر خاطئ، أو سطر ليس تعديلًا، أو ملف سلّم مرفوض</translation>
    </message>
    <message>
        <source>the controller did not answer within 2 s</source>
        <translation>لم تُجب وحدة التحكم خلال 2 ث</translation>
    </message>
    <message>
        <source>no controller found, or its port cannot be opened, or it does not answer</source>
        <translation>لم يُعثر على وحدة تحكم، أو تعذّر فتح منفذها، أو لا تُجيب</translation>
    </message>
    <message>
        <source>another program (the editor, another qvctl) holds the port</source>
        <translation>برنامج آخر (المحرّر، أو qvctl آخر) يشغل المنفذ</translation>
    </message>
    <message>
        <source>the controller went away</source>
        <translation>انفصلت وحدة التحكم</translation>
    </message>
    <message>
        <source>the backup file cannot be read or written, is malformed, or has another format version; or the history has no such snapshot, or it is damaged</source>
        <translation>تعذّرت قراءة ملف النسخة الاحتياطية أو كتابته، أو هو تالف، أو له إصدار تنسيق آخر؛ أو لا توجد هذه اللقطة في المحفوظات، أو هي تالفة</translation>
    </message>
    <message>
        <source>the update server cannot be reached or has no version, or the download failed</source>
        <translation>تعذّر الوصول إلى خادم التحديث أو لا يوجد لديه إصدار، أو فشل التنزيل</translation>
    </message>
    <message>
        <source>the firmware image cannot be read, or it is not for the controller&apos;s chip</source>
        <translation>تعذّرت قراءة صورة البرنامج الثابت، أو هي ليست لشريحة وحدة التحكم</translation>
    </message>
    <message>
        <source>esptool is missing or does not run; the controller was not touched</source>
        <translation>esptool غير موجود أو لا يعمل؛ لم تُمسّ وحدة التحكم</translation>
    </message>
    <message>
        <source>the update failed after the controller left its firmware, before its flash was changed, or it did not come back: unplug it and plug it in again</source>
        <translation>فشل التحديث بعد أن غادرت وحدة التحكم برنامجها الثابت وقبل تغيير ذاكرة الفلاش فيها، أو لم تعد: افصلها ثم صِلها من جديد</translation>
    </message>
    <message>
        <source>the write stopped partway: the controller waits in update mode until &quot;qvctl update&quot; installs the firmware again</source>
        <translation>توقفت الكتابة في منتصفها: تنتظر وحدة التحكم في وضع التحديث حتى يثبّت &quot;qvctl update&quot; البرنامج الثابت من جديد</translation>
    </message>
    <message>
        <source>Exit status:
</source>
        <translation>رموز الخروج:
</translation>
    </message>
</context>
<context>
    <name>QvctlHistory</name>
    <message>
        <source>history of %1, newest first:
</source>
        <extracomment>%1 is the controller, as &quot;QV Studio&quot; (QV-12)</extracomment>
        <translation>محفوظات %1، الأحدث أولًا:
</translation>
    </message>
    <message>
        <source>no history of %1 in %2; the editor keeps a snapshot each time it connects the controller</source>
        <extracomment>%1 is the controller, as &quot;QV Studio&quot; (QV-12), %2 the folder of the history</extracomment>
        <translation>لا توجد محفوظات لـ %1 في %2؛ يحفظ المحرّر لقطة كلما اتصل بوحدة التحكم</translation>
    </message>
    <message numerus="yes">
        <source>there is no snapshot %1: the history of %2 has %n, numbered from 1, the newest (see &quot;qvctl history&quot;)</source>
        <extracomment>%1 is the number asked for, %2 the controller, as &quot;QV Studio&quot; (QV-12), %n how many snapshots there are</extracomment>
        <translation>
            <numerusform>لا توجد لقطة رقمها %1: في محفوظات %2 %n لقطة، مرقّمة بدءًا من 1 للأحدث (انظر &quot;qvctl history&quot;)</numerusform>
            <numerusform>لا توجد لقطة رقمها %1: في محفوظات %2 %n لقطة، مرقّمة بدءًا من 1 للأحدث (انظر &quot;qvctl history&quot;)</numerusform>
            <numerusform>لا توجد لقطة رقمها %1: في محفوظات %2 %n لقطتان، مرقّمتان بدءًا من 1 للأحدث (انظر &quot;qvctl history&quot;)</numerusform>
            <numerusform>لا توجد لقطة رقمها %1: في محفوظات %2 %n لقطات، مرقّمة بدءًا من 1 للأحدث (انظر &quot;qvctl history&quot;)</numerusform>
            <numerusform>لا توجد لقطة رقمها %1: في محفوظات %2 %n لقطة، مرقّمة بدءًا من 1 للأحدث (انظر &quot;qvctl history&quot;)</numerusform>
            <numerusform>لا توجد لقطة رقمها %1: في محفوظات %2 %n لقطة، مرقّمة بدءًا من 1 للأحدث (انظر &quot;qvctl history&quot;)</numerusform>
        </translation>
    </message>
    <message>
        <source>snapshot %1 of %2</source>
        <extracomment>%1 is the snapshot&apos;s number, %2 its time</extracomment>
        <translation>اللقطة %1 من %2</translation>
    </message>
    <message>
        <source>snapshot %1 of %2 is damaged (%3): %4; nothing was written</source>
        <extracomment>%1 is the snapshot&apos;s number, %2 its time, %3 its file, %4 what is wrong with it</extracomment>
        <translation>اللقطة %1 من %2 تالفة (%3): %4؛ لم يُكتب شيء</translation>
    </message>
</context>
<context>
    <name>QvctlPorts</name>
    <message>
        <source>&quot;qvctl update&quot; installs its firmware again</source>
        <translation>يثبّت &quot;qvctl update&quot; برنامجها الثابت من جديد</translation>
    </message>
</context>
<context>
    <name>QvctlRestore</name>
    <message>
        <source>%1: %2; nothing was written</source>
        <extracomment>%1 is the backup file, %2 why it is refused</extracomment>
        <translation>%1: %2؛ لم يُكتب شيء</translation>
    </message>
    <message>
        <source>the controller on %1 went away during the restore; some settings may not have been written</source>
        <extracomment>%1 is the controller&apos;s port</extracomment>
        <translation>انفصلت وحدة التحكم على %1 أثناء الاستعادة؛ ربما لم تُكتب بعض الإعدادات</translation>
    </message>
    <message>
        <source>cannot read the configuration back: %1</source>
        <extracomment>%1 is why the controller&apos;s configuration could not be read</extracomment>
        <translation>تعذّرت قراءة التكوين من جديد: %1</translation>
    </message>
    <message>
        <source>  nothing
</source>
        <extracomment>Under a heading of the comparison when no setting belongs there</extracomment>
        <translation>  لا شيء
</translation>
    </message>
    <message>
        <source>differs:
</source>
        <extracomment>A heading: the settings below differ between the controller and what is restored</extracomment>
        <translation>مختلف:
</translation>
    </message>
    <message>
        <source>stays:
</source>
        <extracomment>A heading: the settings below are the same on the controller and in what is restored</extracomment>
        <translation>يبقى:
</translation>
    </message>
</context>
<context>
    <name>QvctlSend</name>
    <message>
        <source>&quot;%1&quot;: this controller offers no keyboard mode</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: لا تقدّم وحدة التحكم هذه أي وضع للوحة الملامس</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the keyboard mode goes from 0 to %2 on this controller</source>
        <extracomment>%1 is the line given to send, %2 the last position</extracomment>
        <translation>&quot;%1&quot;: يمتد وضع لوحة الملامس من 0 إلى %2 في وحدة التحكم هذه</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this controller offers no harmony key</source>
        <extracomment>The musical key (tonality) of the harmony, not a key of the keyboard; %1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: لا تقدّم وحدة التحكم هذه أي طبقة للهارموني</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the harmony key goes from 0 to %2 on this controller</source>
        <extracomment>The musical key (tonality) of the harmony, not a key of the keyboard; %1 is the line given to send, %2 the last position</extracomment>
        <translation>&quot;%1&quot;: تمتد طبقة الهارموني من 0 إلى %2 في وحدة التحكم هذه</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: this controller offers no harmony scale</source>
        <extracomment>A scale of the harmony (major, a maqam ...); %1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: لا تقدّم وحدة التحكم هذه أي سلّم للهارموني</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the harmony scale goes from 0 to %2 on this controller</source>
        <extracomment>A scale of the harmony (major, a maqam ...); %1 is the line given to send, %2 the last position</extracomment>
        <translation>&quot;%1&quot;: يمتد سلّم الهارموني من 0 إلى %2 في وحدة التحكم هذه</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a voice&apos;s note is -1 (none) or one this controller offers: none</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: نغمة الصوت هي -1 (لا شيء) أو إحدى النغمات التي تقدّمها وحدة التحكم هذه: لا شيء</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a voice&apos;s note is -1 (none) or one this controller offers: %2</source>
        <extracomment>%1 is the line given to send, %2 the notes the controller offers, as &quot;0, 4, 7&quot;</extracomment>
        <translation>&quot;%1&quot;: نغمة الصوت هي -1 (لا شيء) أو إحدى النغمات التي تقدّمها وحدة التحكم هذه: %2</translation>
    </message>
    <message>
        <source>%1 takes a preset index and twelve whole numbers</source>
        <extracomment>%1 is the controller&apos;s command, PV or PS</extracomment>
        <translation>يأخذ %1 رقم إعداد مسبق واثني عشر عددًا صحيحًا</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: button values go from %2 to %3</source>
        <extracomment>%1 is the line given to send, %2 and %3 the lowest and the highest value</extracomment>
        <translation>&quot;%1&quot;: قيم الأزرار من %2 إلى %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: button states are 0 (off) or 1 (on)</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: حالات الأزرار 0 (إيقاف) أو 1 (تشغيل)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command the controller takes</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot; ليس أمرًا تقبله وحدة التحكم</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: button and preset indexes go from 0 to 11</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: أرقام الأزرار والإعدادات المسبقة من 0 إلى 11</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no edit: the digit must be 0 or 1</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot; ليس تعديلًا: يجب أن يكون الرقم 0 أو 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: only key 0 (the controller&apos;s key 1) can be set</source>
        <extracomment>&quot;key 0&quot; is the controller&apos;s K 0 line, which sets its keyboard mode (&quot;key 1&quot; on the controller); %1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: لا يمكن ضبط إلا key 0 (أي Key 1 في وحدة التحكم)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the keyboard mode does not fit</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: وضع لوحة الملامس غير صالح</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the pitch range goes from 0 to %2</source>
        <extracomment>%1 is the line given to send, %2 the highest number allowed</extracomment>
        <translation>&quot;%1&quot;: يمتد مدى ثني النغمة من 0 إلى %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: the number does not fit</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: الرقم غير صالح</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: a number does not fit</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: أحد الأرقام غير صالح</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: voice states are 0 (off) or 1 (on)</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>&quot;%1&quot;: حالات الأصوات 0 (إيقاف) أو 1 (تشغيل)</translation>
    </message>
    <message>
        <source>&quot;%1&quot;: channels go from 1 to %2</source>
        <extracomment>%1 is the line given to send, %2 the highest number allowed</extracomment>
        <translation>&quot;%1&quot;: القنوات من 1 إلى %2</translation>
    </message>
    <message>
        <source>sent, not confirmed: the controller does not answer this command
</source>
        <translation>أُرسل، دون تأكيد: لا تردّ وحدة التحكم على هذا الأمر
</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not sent: the controller is already at the limit (transpose -11 to 11, octave -3 to 3)</source>
        <extracomment>%1 is the line given to send. &quot;transpose&quot; and &quot;octave&quot; are the controller&apos;s settings of those names</extracomment>
        <translation>لم يُرسَل &quot;%1&quot;: وحدة التحكم عند الحد بالفعل (التصوير من -11 إلى 11، والأوكتاف من -3 إلى 3)</translation>
    </message>
    <message>
        <source>the controller refused &quot;%1&quot;</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>رفضت وحدة التحكم &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the controller refused &quot;%1&quot;: %2</source>
        <extracomment>%1 is the line given to send, %2 the controller&apos;s reason</extracomment>
        <translation>رفضت وحدة التحكم &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>no answer to &quot;%1&quot; within 2 s</source>
        <extracomment>%1 is the line given to send</extracomment>
        <translation>لا ردّ على &quot;%1&quot; خلال 2 ث</translation>
    </message>
</context>
<context>
    <name>QvctlTuning</name>
    <message>
        <source>on</source>
        <extracomment>A key of the keyboard that is switched on</extracomment>
        <translation>مُفعَّل</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A key of the keyboard that is switched off</extracomment>
        <translation>مُعطَّل</translation>
    </message>
    <message>
        <source>sent to preset %1, not confirmed: the controller does not answer preset edits
</source>
        <extracomment>%1 is the preset&apos;s number, from 0</extracomment>
        <translation>أُرسل إلى الإعداد المسبق %1، دون تأكيد: لا تردّ وحدة التحكم على تعديلات الإعدادات المسبقة
</translation>
    </message>
    <message>
        <source>the controller refused the values of %1, which are left off: %2</source>
        <extracomment>%1 names keys of the keyboard, as &quot;C, D#&quot;, %2 is the controller&apos;s reason</extracomment>
        <translation>رفضت وحدة التحكم قيم %1، فبقيت مُطفأة: %2</translation>
    </message>
    <message>
        <source>the controller refused the values of %1, which are left off</source>
        <extracomment>%1 names keys of the keyboard, as &quot;C, D#&quot;</extracomment>
        <translation>رفضت وحدة التحكم قيم %1، فبقيت مُطفأة</translation>
    </message>
    <message>
        <source>no answer within 2 s to the values of %1, which are left off</source>
        <extracomment>%1 names keys of the keyboard, as &quot;C, D#&quot;</extracomment>
        <translation>لا ردّ خلال 2 ث على قيم %1، فبقيت مُطفأة</translation>
    </message>
    <message>
        <source>(no description)</source>
        <translation>(بلا وصف)</translation>
    </message>
    <message>
        <source>%1
tonic %2; the twelve keys as they would go to preset %3:
</source>
        <extracomment>%1 is the scale file&apos;s description line, %2 the key of the scale&apos;s 1/1, as D</extracomment>
        <translation>%1
القرار على %2؛ الملامس الاثنا عشر كما ستُرسل إلى الإعداد المسبق %3:
</translation>
    </message>
    <message>
        <source>%1
tonic %2; the twelve keys as they would go to the keys:
</source>
        <extracomment>%1 is the scale file&apos;s description line, %2 the key of the scale&apos;s 1/1, as D</extracomment>
        <translation>%1
القرار على %2؛ الملامس الاثنا عشر كما ستُرسل إلى الملامس:
</translation>
    </message>
</context>
<context>
    <name>QvctlUpdate</name>
    <message>
        <source>The controller&apos;s settings match the backup taken before the update.
</source>
        <translation>إعدادات وحدة التحكم مطابقة للنسخة الاحتياطية المأخوذة قبل التحديث.
</translation>
    </message>
    <message>
        <source>The controller&apos;s settings differ from the backup taken before the update (now → backup):
</source>
        <translation>تختلف إعدادات وحدة التحكم عن النسخة الاحتياطية المأخوذة قبل التحديث (الآن ← النسخة الاحتياطية):
</translation>
    </message>
    <message>
        <source>Write the backup&apos;s settings back to the controller?</source>
        <translation>أتُكتب إعدادات النسخة الاحتياطية في وحدة التحكم من جديد؟</translation>
    </message>
    <message>
        <source>To write them back later: %1
</source>
        <extracomment>%1 is a shell command, as: qvctl restore FILE</extracomment>
        <translation>لكتابتها من جديد لاحقًا: %1
</translation>
    </message>
    <message>
        <source>%1
Failed step: %2; update log: none could be written</source>
        <extracomment>%1 is why the update failed, %2 the step&apos;s name in the update log, as &quot;flash&quot;</extracomment>
        <translation>%1
الخطوة التي فشلت: %2؛ سجل التحديث: تعذّرت كتابته</translation>
    </message>
    <message>
        <source>%1
Failed step: %2; update log: %3</source>
        <extracomment>%1 is why the update failed, %2 the step&apos;s name in the update log, %3 the log&apos;s path</extracomment>
        <translation>%1
الخطوة التي فشلت: %2؛ سجل التحديث: %3</translation>
    </message>
    <message>
        <source>Update successfully installed; waiting for the controller to come back.
</source>
        <translation>ثُبّت التحديث بنجاح؛ بانتظار عودة وحدة التحكم.
</translation>
    </message>
    <message>
        <source>Installed  %1 (the controller is back on %2)
</source>
        <extracomment>%1 is the firmware version, %2 the controller&apos;s port</extracomment>
        <translation>المثبّت  %1 (عادت وحدة التحكم على %2)
</translation>
    </message>
    <message>
        <source>the controller waits in update mode on %1, and no firmware image is kept (%2): install one with &quot;qvctl update --file IMAGE&quot;</source>
        <extracomment>%1 is the boot loader&apos;s port, %2 why no image is kept</extracomment>
        <translation>تنتظر وحدة التحكم في وضع التحديث على %1، ولا توجد صورة برنامج ثابت محفوظة (%2): ثبّت صورة بالأمر &quot;qvctl update --file IMAGE&quot;</translation>
    </message>
    <message>
        <source>%1 %2, kept from the last download</source>
        <extracomment>%1 is the controller&apos;s model, %2 the firmware version</extracomment>
        <translation>%1 %2، محفوظة من آخر تنزيل</translation>
    </message>
    <message numerus="yes">
        <source>The controller waits in update mode on %1.
Image      %2 (%n bytes)
</source>
        <extracomment>%1 is the boot loader&apos;s port, %2 the image, %n its size</extracomment>
        <translation>
            <numerusform>تنتظر وحدة التحكم في وضع التحديث على %1.
الصورة   %2 (%n بايت)
</numerusform>
            <numerusform>تنتظر وحدة التحكم في وضع التحديث على %1.
الصورة   %2 (%n بايت)
</numerusform>
            <numerusform>تنتظر وحدة التحكم في وضع التحديث على %1.
الصورة   %2 (%n بايت)
</numerusform>
            <numerusform>تنتظر وحدة التحكم في وضع التحديث على %1.
الصورة   %2 (%n بايتات)
</numerusform>
            <numerusform>تنتظر وحدة التحكم في وضع التحديث على %1.
الصورة   %2 (%n بايتًا)
</numerusform>
            <numerusform>تنتظر وحدة التحكم في وضع التحديث على %1.
الصورة   %2 (%n بايت)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Install it on the controller in update mode on %1?</source>
        <extracomment>%1 is the boot loader&apos;s port</extracomment>
        <translation>أتُثبَّت على وحدة التحكم التي في وضع التحديث على %1؟</translation>
    </message>
    <message>
        <source>not confirmed; nothing was changed</source>
        <translation>لم يُؤكَّد؛ لم يتغيّر شيء</translation>
    </message>
    <message>
        <source>cannot read %1</source>
        <extracomment>%1 is the system&apos;s reason, which names the file</extracomment>
        <translation>تعذّرت قراءة %1</translation>
    </message>
    <message numerus="yes">
        <source>Installed  %1
Image      %2 (%n bytes)
</source>
        <extracomment>%1 is the installed firmware version, %2 the image file, %n its size</extracomment>
        <translation>
            <numerusform>المثبّت   %1
الصورة   %2 (%n بايت)
</numerusform>
            <numerusform>المثبّت   %1
الصورة   %2 (%n بايت)
</numerusform>
            <numerusform>المثبّت   %1
الصورة   %2 (%n بايت)
</numerusform>
            <numerusform>المثبّت   %1
الصورة   %2 (%n بايتات)
</numerusform>
            <numerusform>المثبّت   %1
الصورة   %2 (%n بايتًا)
</numerusform>
            <numerusform>المثبّت   %1
الصورة   %2 (%n بايت)
</numerusform>
        </translation>
    </message>
    <message>
        <source>Install %1 on the controller on %2?</source>
        <extracomment>%1 is the firmware to install, a version or an image file, %2 the controller&apos;s port</extracomment>
        <translation>أيُثبَّت %1 على وحدة التحكم على %2؟</translation>
    </message>
    <message>
        <source>Installed  %1
Available  %2
</source>
        <extracomment>%1 is the installed firmware version, %2 the newest one</extracomment>
        <translation>المثبّت   %1
المتوفر   %2
</translation>
    </message>
    <message>
        <source>The controller runs the latest firmware.
</source>
        <translation>تعمل وحدة التحكم بأحدث برنامج ثابت.
</translation>
    </message>
    <message>
        <source>Backup of the controller&apos;s settings: %1
</source>
        <extracomment>%1 is the backup file&apos;s path</extracomment>
        <translation>النسخة الاحتياطية لإعدادات وحدة التحكم: %1
</translation>
    </message>
</context>
<context>
    <name>QvctlWatch</name>
    <message>
        <source>watching &quot;%1&quot; on %2 for the lines it reports; Ctrl-C ends</source>
        <extracomment>%1 is the controller&apos;s name, %2 its port</extracomment>
        <translation>مراقبة &quot;%1&quot; على %2 لعرض الأسطر التي يبلّغ عنها؛ Ctrl-C للإنهاء</translation>
    </message>
</context>
<context>
    <name>qv::AppState</name>
    <message>
        <source>Preset not compatible with current keyboard mode.</source>
        <translation>الإعداد المسبق غير متوافق مع وضع لوحة الملامس الحالي.</translation>
    </message>
    <message>
        <source>Scale value out of range for current keyboard mode.</source>
        <translation>قيمة السلّم خارج المدى المسموح في وضع لوحة الملامس الحالي.</translation>
    </message>
    <message>
        <source>Octave limit reached for current keyboard mode.</source>
        <translation>بلغ الأوكتاف حدّه في وضع لوحة الملامس الحالي.</translation>
    </message>
    <message>
        <source>Transpose limit reached for current keyboard mode.</source>
        <translation>بلغ التصوير حدّه في وضع لوحة الملامس الحالي.</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>الجهاز غير متصل</translation>
    </message>
    <message>
        <source>The controller did not answer.</source>
        <translation>لم تُجب وحدة التحكم.</translation>
    </message>
    <message>
        <source>Nothing to send: the setting is at its limit.</source>
        <translation>لا شيء لإرساله: الإعداد عند حدّه.</translation>
    </message>
</context>
<context>
    <name>qv::BackupRestoreDialog</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Backup: %1</source>
        <extracomment>%1 is the path of the backup file</extracomment>
        <translation>النسخة الاحتياطية: %1</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>Leaves the controller&apos;s settings as they are after the update</extracomment>
        <translation>إبقاء</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>Writes the backup&apos;s settings back to the controller</extracomment>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Settings Changed</source>
        <translation>تغيّرت الإعدادات</translation>
    </message>
    <message>
        <source>After the update, these settings of your device differ from the backup saved before it (now → backup). Restore writes the backup&apos;s settings back.</source>
        <extracomment>The second sentence names the &quot;Restore&quot; button</extracomment>
        <translation>بعد التحديث، تختلف إعدادات جهازك هذه عن النسخة الاحتياطية المحفوظة قبله (الآن ← النسخة الاحتياطية). يكتب زر «استعادة» إعدادات النسخة الاحتياطية في الجهاز من جديد.</translation>
    </message>
    <message>
        <source>Restoring settings...</source>
        <translation>جارٍ استعادة الإعدادات…</translation>
    </message>
    <message>
        <source>Restore Failed</source>
        <translation>فشلت الاستعادة</translation>
    </message>
    <message>
        <source>the backup</source>
        <translation>النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>Settings Restored</source>
        <translation>استُعيدت الإعدادات</translation>
    </message>
    <message>
        <source>Restore Incomplete</source>
        <translation>الاستعادة غير مكتملة</translation>
    </message>
</context>
<context>
    <name>qv::BootLoaderPanel</name>
    <message>
        <source>The kept firmware image can no longer be used (%1).
Choose a firmware file instead.</source>
        <extracomment>%1 says what is wrong with the kept image</extracomment>
        <translation>لم تعد صورة البرنامج الثابت المحفوظة صالحة للاستخدام (%1).
اختر ملف برنامج ثابت بدلًا منها.</translation>
    </message>
    <message>
        <source>Choose Firmware File</source>
        <translation>اختيار ملف البرنامج الثابت</translation>
    </message>
    <message>
        <source>Firmware images</source>
        <translation>صور البرنامج الثابت</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>Install %1</source>
        <extracomment>A button; %1 is a firmware version, such as V1.3</extracomment>
        <translation>تثبيت %1</translation>
    </message>
    <message>
        <source>A QV-USB device is waiting in update mode on %1. Its firmware does not start, as after an update that stopped partway, so it stays in update mode at every plug-in.
&quot;Install %2&quot; writes the firmware kept from the last download (%3 %2) to it.</source>
        <extracomment>%1 is the name of a serial port, such as /dev/ttyACM1; &quot;Install %2&quot; names the button as it is written, %2 is a firmware version and %3 the controller&apos;s model</extracomment>
        <translation>ينتظر جهاز QV-USB في وضع التحديث على %1. لا يبدأ برنامجه الثابت، كما يحدث بعد تحديث توقف في منتصفه، لذا يبقى في وضع التحديث في كل مرة يُوصَل فيها.
يكتب زر «تثبيت %2» فيه البرنامج الثابت المحفوظ من آخر تنزيل (%3 %2).</translation>
    </message>
    <message>
        <source>A QV-USB device is waiting in update mode on %1. Its firmware does not start, as after an update that stopped partway, so it stays in update mode at every plug-in.
No firmware from an earlier download is kept: &quot;Choose Firmware File&quot; writes a firmware image file of yours to it.</source>
        <extracomment>%1 is the name of a serial port, such as /dev/ttyACM1; &quot;Choose Firmware File&quot; names the button as it is written</extracomment>
        <translation>ينتظر جهاز QV-USB في وضع التحديث على %1. لا يبدأ برنامجه الثابت، كما يحدث بعد تحديث توقف في منتصفه، لذا يبقى في وضع التحديث في كل مرة يُوصَل فيها.
لا يوجد برنامج ثابت محفوظ من تنزيل سابق: يكتب زر «اختيار ملف البرنامج الثابت» فيه ملف صورة برنامج ثابت تختاره أنت.</translation>
    </message>
</context>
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
    <message>
        <source>the editor</source>
        <extracomment>Fills the port listing&apos;s sentences, such as &quot;%1 is the port that %2 connects to by itself.&quot;</extracomment>
        <translation>المحرّر</translation>
    </message>
    <message>
        <source>the editor&apos;s connect screen installs its firmware again</source>
        <extracomment>Said of a controller left in update mode, in the port listing</extracomment>
        <translation>شاشة الاتصال في المحرّر تثبّت برنامجها الثابت من جديد</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationActions</name>
    <message>
        <source>QV configurations</source>
        <translation>تكوينات QV</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>كل الملفات</translation>
    </message>
    <message>
        <source>Save configuration…</source>
        <translation>حفظ التكوين…</translation>
    </message>
    <message>
        <source>Open configuration…</source>
        <translation>فتح تكوين…</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>حفظ التكوين</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>فتح تكوين</translation>
    </message>
    <message>
        <source>The configuration was not saved</source>
        <translation>لم يُحفظ التكوين</translation>
    </message>
    <message>
        <source>The controller went away before it could be saved.</source>
        <translation>انفصلت وحدة التحكم قبل أن يُحفظ تكوينها.</translation>
    </message>
    <message>
        <source>No controller to compare with</source>
        <translation>لا توجد وحدة تحكم للمقارنة بها</translation>
    </message>
    <message>
        <source>Connect a controller to open a configuration for it.</source>
        <translation>صِل وحدة تحكم لتفتح تكوينًا لها.</translation>
    </message>
    <message>
        <source>This file cannot be opened</source>
        <translation>تعذّر فتح هذا الملف</translation>
    </message>
    <message>
        <source>Nothing was sent to the controller.</source>
        <translation>لم يُرسَل شيء إلى وحدة التحكم.</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationComparison</name>
    <message>
        <source>renamed</source>
        <translation>أُعيدت تسميته</translation>
    </message>
    <message numerus="yes">
        <source>%n values</source>
        <translation>
            <numerusform>%n قيمة</numerusform>
            <numerusform>%n قيمة</numerusform>
            <numerusform>%n قيمتان</numerusform>
            <numerusform>%n قيم</numerusform>
            <numerusform>%n قيمة</numerusform>
            <numerusform>%n قيمة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n states</source>
        <translation>
            <numerusform>%n حالة</numerusform>
            <numerusform>%n حالة</numerusform>
            <numerusform>%n حالتان</numerusform>
            <numerusform>%n حالات</numerusform>
            <numerusform>%n حالة</numerusform>
            <numerusform>%n حالة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>اسم الجهاز</translation>
    </message>
    <message>
        <source>preset %1 name</source>
        <extracomment>%1 is the preset&apos;s number</extracomment>
        <translation>اسم الإعداد المسبق %1</translation>
    </message>
    <message>
        <source>preset %1 values</source>
        <translation>قيم الإعداد المسبق %1</translation>
    </message>
    <message>
        <source>preset %1 states</source>
        <translation>حالات الإعداد المسبق %1</translation>
    </message>
    <message>
        <source>pitch range</source>
        <translation>مدى ثني النغمة</translation>
    </message>
    <message>
        <source>harmony</source>
        <translation>الهارموني</translation>
    </message>
    <message>
        <source>harmony key</source>
        <translation>طبقة الهارموني</translation>
    </message>
    <message>
        <source>harmony scale</source>
        <translation>سلّم الهارموني</translation>
    </message>
    <message>
        <source>harmony voice states</source>
        <translation>حالات أصوات الهارموني</translation>
    </message>
    <message>
        <source>harmony notes</source>
        <translation>نغمات الهارموني</translation>
    </message>
    <message>
        <source>harmony channels</source>
        <translation>قنوات الهارموني</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a setting&apos;s name, %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <extracomment>%1 is a setting&apos;s name, %2 the controller&apos;s value, %3 the one that replaces it</extracomment>
        <translation>%1: %2 ← %3</translation>
    </message>
    <message>
        <source>device name %1 → %2</source>
        <translation>اسم الجهاز %1 ← %2</translation>
    </message>
    <message numerus="yes">
        <source>%n harmony voice states</source>
        <translation>
            <numerusform>%n حالة لأصوات الهارموني</numerusform>
            <numerusform>%n حالة لأصوات الهارموني</numerusform>
            <numerusform>%n حالتان لأصوات الهارموني</numerusform>
            <numerusform>%n حالات لأصوات الهارموني</numerusform>
            <numerusform>%n حالة لأصوات الهارموني</numerusform>
            <numerusform>%n حالة لأصوات الهارموني</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harmony notes</source>
        <translation>
            <numerusform>%n نغمة للهارموني</numerusform>
            <numerusform>%n نغمة للهارموني</numerusform>
            <numerusform>%n نغمتان للهارموني</numerusform>
            <numerusform>%n نغمات للهارموني</numerusform>
            <numerusform>%n نغمة للهارموني</numerusform>
            <numerusform>%n نغمة للهارموني</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n harmony channels</source>
        <translation>
            <numerusform>%n قناة للهارموني</numerusform>
            <numerusform>%n قناة للهارموني</numerusform>
            <numerusform>%n قناتان للهارموني</numerusform>
            <numerusform>%n قنوات للهارموني</numerusform>
            <numerusform>%n قناة للهارموني</numerusform>
            <numerusform>%n قناة للهارموني</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2 → %3</source>
        <translation>%1 %2 ← %3</translation>
    </message>
    <message>
        <source>preset %1: %2</source>
        <extracomment>%1 is the preset&apos;s number, %2 what changed in it (&quot;renamed, 2 values&quot;)</extracomment>
        <translation>الإعداد المسبق %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n presets changed</source>
        <translation>
            <numerusform>تغيّر %n إعداد مسبق</numerusform>
            <numerusform>تغيّر %n إعداد مسبق</numerusform>
            <numerusform>تغيّر %n إعدادان مسبقان</numerusform>
            <numerusform>تغيّرت %n إعدادات مسبقة</numerusform>
            <numerusform>تغيّر %n إعدادًا مسبقًا</numerusform>
            <numerusform>تغيّر %n إعداد مسبق</numerusform>
        </translation>
    </message>
    <message>
        <source>no change</source>
        <translation>لا تغيير</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>%1: wrote %2, reads %3</source>
        <extracomment>%1 is a setting&apos;s name, %2 the value written, %3 the value the controller reads back</extracomment>
        <translation>%1: كُتب %2، ويُقرأ %3</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationFile</name>
    <message>
        <source>a text</source>
        <translation>نصًّا</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true أو false</translation>
    </message>
    <message>
        <source>a whole number</source>
        <translation>عددًا صحيحًا</translation>
    </message>
    <message numerus="yes">
        <source>a list of %n whole numbers</source>
        <translation>
            <numerusform>قائمةً من %n عدد صحيح</numerusform>
            <numerusform>قائمةً من %n عدد صحيح</numerusform>
            <numerusform>قائمةً من %n عددين صحيحين</numerusform>
            <numerusform>قائمةً من %n أعداد صحيحة</numerusform>
            <numerusform>قائمةً من %n عددًا صحيحًا</numerusform>
            <numerusform>قائمةً من %n عدد صحيح</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a list of %n objects</source>
        <translation>
            <numerusform>قائمةً من %n كائن</numerusform>
            <numerusform>قائمةً من %n كائن</numerusform>
            <numerusform>قائمةً من %n كائنين</numerusform>
            <numerusform>قائمةً من %n كائنات</numerusform>
            <numerusform>قائمةً من %n كائنًا</numerusform>
            <numerusform>قائمةً من %n كائن</numerusform>
        </translation>
    </message>
    <message>
        <source>an object</source>
        <translation>كائنًا</translation>
    </message>
    <message>
        <source>line %1, column %2: &quot;%3&quot; must be %4</source>
        <translation>السطر %1، العمود %2: يجب أن يكون &quot;%3&quot; %4</translation>
    </message>
    <message>
        <source>not a JSON document: %1 at line %2, column %3</source>
        <translation>ليس مستند JSON: %1 في السطر %2، العمود %3</translation>
    </message>
    <message>
        <source>not a QV controller backup (no &quot;format&quot;: &quot;%1&quot;)</source>
        <translation>ليس نسخة احتياطية لوحدة تحكم QV (لا يوجد &quot;format&quot;: &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>format version %1, but only version %2 can be read</source>
        <translation>إصدار التنسيق %1، لكن لا يمكن قراءة إلا الإصدار %2</translation>
    </message>
    <message>
        <source>cannot read the file: %1</source>
        <translation>تعذّرت قراءة الملف: %1</translation>
    </message>
    <message>
        <source>the file is larger than 1 MiB, far larger than a configuration</source>
        <translation>حجم الملف أكبر من 1 MiB، وهو أكبر بكثير من أي تكوين</translation>
    </message>
    <message>
        <source>cannot write the file: %1</source>
        <translation>تعذّرت كتابة الملف: %1</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationHistory</name>
    <message>
        <source>damaged, cannot be restored: %1</source>
        <translation>تالفة، لا يمكن استعادتها: %1</translation>
    </message>
    <message>
        <source>earliest snapshot kept</source>
        <translation>أقدم لقطة محفوظة</translation>
    </message>
    <message>
        <source>the system names no data folder to keep the history in</source>
        <translation>لا يحدّد النظام مجلد بيانات لحفظ المحفوظات فيه</translation>
    </message>
    <message>
        <source>cannot make the history folder %1</source>
        <translation>تعذّر إنشاء مجلد المحفوظات %1</translation>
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
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>What changes</source>
        <translation>ما سيتغيّر</translation>
    </message>
    <message>
        <source>The controller already has every setting of this file; nothing would be written.</source>
        <translation>لدى وحدة التحكم كل إعدادات هذا الملف؛ لن يُكتب شيء.</translation>
    </message>
    <message>
        <source>Harmony key: %1</source>
        <extracomment>The musical key (tonic) of the harmony, not a piano key; %1 is its name, such as D</extracomment>
        <translation>طبقة الهارموني: %1</translation>
    </message>
    <message>
        <source>Harmony scale: %1</source>
        <extracomment>The musical scale of the harmony; %1 is its name</extracomment>
        <translation>سلّم الهارموني: %1</translation>
    </message>
    <message>
        <source>Stays as it is</source>
        <translation>يبقى كما هو</translation>
    </message>
    <message>
        <source>Open configuration</source>
        <translation>فتح تكوين</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>A run of preset numbers, such as &quot;5 to 12&quot;</extracomment>
        <translation>%1 إلى %2</translation>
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
            <numerusform>الإعدادات المسبقة %1</numerusform>
            <numerusform>الإعداد المسبق %1</numerusform>
            <numerusform>الإعدادان المسبقان %1</numerusform>
            <numerusform>الإعدادات المسبقة %1</numerusform>
            <numerusform>الإعدادات المسبقة %1</numerusform>
            <numerusform>الإعدادات المسبقة %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved from %1, firmware %2</source>
        <extracomment>Where the file comes from; %1 is the controller&apos;s model, %2 its firmware version</extracomment>
        <translation>حُفظ من %1، البرنامج الثابت %2</translation>
    </message>
    <message>
        <source>Saved from an unknown model, firmware %1</source>
        <extracomment>Where the file comes from; %1 is the controller&apos;s firmware version</extracomment>
        <translation>حُفظ من طراز غير معروف، البرنامج الثابت %1</translation>
    </message>
    <message>
        <source>Saved from %1, firmware unknown</source>
        <extracomment>Where the file comes from; %1 is the controller&apos;s model</extracomment>
        <translation>حُفظ من %1، البرنامج الثابت غير معروف</translation>
    </message>
    <message>
        <source>Saved from an unknown model, firmware unknown</source>
        <translation>حُفظ من طراز غير معروف، البرنامج الثابت غير معروف</translation>
    </message>
    <message>
        <source>Preset %1 (%2)</source>
        <extracomment>A preset&apos;s heading; %1 is its number, %2 its name on the controller now</extracomment>
        <translation>الإعداد المسبق %1 (%2)</translation>
    </message>
    <message>
        <source>Writing to the controller…</source>
        <translation>جارٍ الكتابة إلى وحدة التحكم…</translation>
    </message>
</context>
<context>
    <name>qv::ConfigurationRestore</name>
    <message>
        <source>The controller went away during the restore; some settings may not have been written.</source>
        <translation>انفصلت وحدة التحكم أثناء الاستعادة؛ ربما لم تُكتب بعض الإعدادات.</translation>
    </message>
</context>
<context>
    <name>qv::ConnectScreen</name>
    <message>
        <source>Connect to Device</source>
        <translation>الاتصال بالجهاز</translation>
    </message>
    <message>
        <source>Show all serial ports</source>
        <translation>إظهار كل المنافذ التسلسلية</translation>
    </message>
    <message>
        <source>Off shows only QV-USB devices</source>
        <extracomment>QV-USB is the name the controllers give their USB port; keep it as it is</extracomment>
        <translation>عند الإيقاف تظهر أجهزة QV-USB فقط</translation>
    </message>
    <message>
        <source>No serial ports found.
Plug in the QV-USB device and tap refresh.</source>
        <translation>لم يُعثر على منافذ تسلسلية.
صِل جهاز QV-USB ثم انقر تحديث القائمة.</translation>
    </message>
    <message>
        <source>No QV-USB device found.
Plug it in and tap refresh, or switch on &quot;Show all serial ports&quot;.</source>
        <extracomment>&quot;Show all serial ports&quot; is the switch above the list: write it as you wrote that text</extracomment>
        <translation>لم يُعثر على جهاز QV-USB.
صِله ثم انقر تحديث القائمة، أو فعّل &quot;إظهار كل المنافذ التسلسلية&quot;.</translation>
    </message>
</context>
<context>
    <name>qv::DeviceNameDialog</name>
    <message>
        <source>Rename Device</source>
        <translation>إعادة تسمية الجهاز</translation>
    </message>
</context>
<context>
    <name>qv::DeviceSession</name>
    <message>
        <source>no QV controller found (&quot;qvctl ports&quot; shows every port and why it is not taken)</source>
        <translation>لم يُعثر على وحدة تحكم QV (يعرض &quot;qvctl ports&quot; كل منفذ وسبب عدم اختياره)</translation>
    </message>
    <message>
        <source>no such port: %1 (%2)</source>
        <extracomment>%1 is the port asked for; %2 says which ports there are</extracomment>
        <translation>لا يوجد منفذ بهذا الاسم: %1 (%2)</translation>
    </message>
    <message>
        <source>there are no serial ports</source>
        <translation>لا توجد منافذ تسلسلية</translation>
    </message>
    <message>
        <source>the ports are %1</source>
        <translation>المنافذ الموجودة: %1</translation>
    </message>
    <message>
        <source>%1: %2: no configuration came back within 5 s of &quot;CONFIG&quot;</source>
        <extracomment>%1 is the name of a serial port, %2 why it is not taken</extracomment>
        <translation>%1: %2: لم يصل أي تكوين خلال 5 ث من إرسال &quot;CONFIG&quot;</translation>
    </message>
</context>
<context>
    <name>qv::DialogButtonRow</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
</context>
<context>
    <name>qv::FirmwareFile</name>
    <message>
        <source>Could not read %1: %2</source>
        <extracomment>%1 is a file name, %2 the system&apos;s reason</extracomment>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than any firmware image.</source>
        <translation>حجم %1 أكبر من أي صورة برنامج ثابت.</translation>
    </message>
</context>
<context>
    <name>qv::HarmonyPage</name>
    <message>
        <source>Key</source>
        <extracomment>The musical key (tonic) of the harmony, not a piano key</extracomment>
        <translation>الطبقة</translation>
    </message>
    <message>
        <source>Scale</source>
        <extracomment>The harmony scale, a set of notes</extracomment>
        <translation>السلّم</translation>
    </message>
    <message>
        <source>Harmony %1</source>
        <extracomment>One of the four harmony voices; %1 is its number</extracomment>
        <translation>الهارموني %1</translation>
    </message>
    <message>
        <source>Ch %1</source>
        <extracomment>A MIDI output channel; %1 is its number</extracomment>
        <translation>قناة %1</translation>
    </message>
    <message>
        <source>ON</source>
        <extracomment>A harmony voice that sounds</extracomment>
        <translation>تشغيل</translation>
    </message>
    <message>
        <source>OFF</source>
        <extracomment>A harmony voice that is silent</extracomment>
        <translation>إيقاف</translation>
    </message>
</context>
<context>
    <name>qv::HistoryDialog</name>
    <message>
        <source>History</source>
        <translation>المحفوظات</translation>
    </message>
    <message>
        <source>No snapshots yet. The editor keeps one each time the controller connects, and a minute after your last edit.</source>
        <translation>لا توجد لقطات بعد. يحفظ المحرّر لقطة كلما اتصلت وحدة التحكم، وبعد دقيقة من آخر تعديل لك.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Restore…</source>
        <extracomment>Opens the chosen snapshot to be written back to the controller</extracomment>
        <translation>استعادة…</translation>
    </message>
</context>
<context>
    <name>qv::HomePage</name>
    <message>
        <source>IMPORT .SCL</source>
        <extracomment>Reads a tuning file; .SCL is the Scala file type and stays as it is</extracomment>
        <translation>استيراد ‎.scl</translation>
    </message>
    <message>
        <source>EXPORT .SCL</source>
        <extracomment>Writes a tuning file; .SCL is the Scala file type and stays as it is</extracomment>
        <translation>تصدير ‎.scl</translation>
    </message>
    <message>
        <source>Put a Scala tuning file (.scl) on the keys or into a preset</source>
        <extracomment>&quot;Keys&quot; are the controller&apos;s twelve piano keys; a preset is a stored set of their values</extracomment>
        <translation>ضع ملف دوزان Scala (‎.scl) على الملامس أو في إعداد مسبق</translation>
    </message>
    <message>
        <source>Write the keys or a preset as a Scala tuning file (.scl)</source>
        <extracomment>&quot;Keys&quot; are the controller&apos;s twelve piano keys; a preset is a stored set of their values</extracomment>
        <translation>اكتب الملامس أو إعدادًا مسبقًا في ملف دوزان Scala (‎.scl)</translation>
    </message>
    <message>
        <source>Export a Scala file</source>
        <translation>تصدير ملف Scala</translation>
    </message>
    <message>
        <source>Import a Scala file</source>
        <translation>استيراد ملف Scala</translation>
    </message>
    <message>
        <source>Scala scales (*.scl)</source>
        <extracomment>The file filters: keep &quot;(*.scl)&quot; and &quot;(*)&quot; as they are</extracomment>
        <translation>سلالم Scala (*.scl)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>كل الملفات (*)</translation>
    </message>
</context>
<context>
    <name>qv::KeptImage</name>
    <message>
        <source>no image is kept</source>
        <translation>لا توجد صورة محفوظة</translation>
    </message>
    <message>
        <source>%1: larger than %2 bytes</source>
        <translation>%1: أكبر من %2 بايت</translation>
    </message>
    <message>
        <source>the kept image&apos;s record is malformed</source>
        <translation>بيانات وصف الصورة المحفوظة تالفة</translation>
    </message>
    <message>
        <source>cannot make %1</source>
        <translation>تعذّر إنشاء %1</translation>
    </message>
    <message>
        <source>the kept image does not match its SHA-256</source>
        <translation>الصورة المحفوظة لا تطابق بصمة SHA-256 الخاصة بها</translation>
    </message>
    <message>
        <source>the kept image is not for the ESP32-S3</source>
        <translation>الصورة المحفوظة ليست لشريحة ESP32-S3</translation>
    </message>
</context>
<context>
    <name>qv::KeyMapping</name>
    <message>
        <source>the 1/1</source>
        <translation>الدرجة 1/1</translation>
    </message>
    <message>
        <source>degree %1 (%2, line %3)</source>
        <extracomment>%1 is the degree&apos;s number, %2 the degree as the file writes it (3/2, 701.955), %3 a line number</extracomment>
        <translation>الدرجة %1 (%2، السطر %3)</translation>
    </message>
    <message numerus="yes">
        <source>The scale has %n notes, its 1/1 and %1 degrees below the period; twelve keys hold at most twelve.</source>
        <extracomment>%n counts the scale&apos;s notes; %1 is the number of its degrees, one fewer</extracomment>
        <translation>
            <numerusform>في السلّم %n نغمة: درجته 1/1 و%1 من الدرجات دون الدورة؛ والملامس الاثنا عشر لا تحمل أكثر من اثنتي عشرة نغمة.</numerusform>
            <numerusform>في السلّم %n نغمة: درجته 1/1 و%1 من الدرجات دون الدورة؛ والملامس الاثنا عشر لا تحمل أكثر من اثنتي عشرة نغمة.</numerusform>
            <numerusform>في السلّم %n نغمتان: درجته 1/1 و%1 من الدرجات دون الدورة؛ والملامس الاثنا عشر لا تحمل أكثر من اثنتي عشرة نغمة.</numerusform>
            <numerusform>في السلّم %n نغمات: درجته 1/1 و%1 من الدرجات دون الدورة؛ والملامس الاثنا عشر لا تحمل أكثر من اثنتي عشرة نغمة.</numerusform>
            <numerusform>في السلّم %n نغمة: درجته 1/1 و%1 من الدرجات دون الدورة؛ والملامس الاثنا عشر لا تحمل أكثر من اثنتي عشرة نغمة.</numerusform>
            <numerusform>في السلّم %n نغمة: درجته 1/1 و%1 من الدرجات دون الدورة؛ والملامس الاثنا عشر لا تحمل أكثر من اثنتي عشرة نغمة.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <extracomment>%1 names degrees of a scale, %2 is the name of a piano key (C, C#)</extracomment>
        <translation>%1 على %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 و%2</translation>
    </message>
    <message>
        <source>Two degrees land on one key: %1.</source>
        <translation>تقع درجتان على ملمس واحد: %1.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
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
<context>
    <name>qv::MainShell</name>
    <message>
        <source>History…</source>
        <extracomment>Opens the configurations kept of the connected controller</extracomment>
        <translation>المحفوظات…</translation>
    </message>
    <message>
        <source>Snapshot of %1</source>
        <extracomment>%1 is when the snapshot of the configuration was taken</extracomment>
        <translation>لقطة %1</translation>
    </message>
    <message>
        <source>the snapshot of %1</source>
        <extracomment>Completes &quot;Undo restore of %1&quot;; %1 is when the snapshot was taken</extracomment>
        <translation>لقطة %1</translation>
    </message>
</context>
<context>
    <name>qv::MessageDialog</name>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>qv::ModeButton</name>
    <message>
        <source>HARMONY ON</source>
        <translation>الهارموني مُفعَّل</translation>
    </message>
    <message>
        <source>HARMONY OFF</source>
        <translation>الهارموني مُعطَّل</translation>
    </message>
</context>
<context>
    <name>qv::PitchRangeAndKeyRow</name>
    <message>
        <source>Pitch Range</source>
        <extracomment>How far a pitch bend reaches (0 to 24)</extracomment>
        <translation>مدى ثني النغمة</translation>
    </message>
    <message>
        <source>Key 1</source>
        <extracomment>The setting that chooses the keyboard mode, named so on the controller; &quot;Key&quot; is not a musical key</extracomment>
        <translation>وضع الملامس</translation>
    </message>
    <message>
        <source>Not connected</source>
        <extracomment>Shown in the keyboard-mode list while no controller is connected</extracomment>
        <translation>غير متصل</translation>
    </message>
</context>
<context>
    <name>qv::PortAccessHelp</name>
    <message>
        <source>Permission denied: only root may open this port. But for the QV controller, install the qv-editor package, whose udev rule lets the logged-in user open it, then plug it in again.</source>
        <translation>رُفض الإذن: لا يستطيع فتح هذا المنفذ إلا root. أما لوحدة التحكم QV، فثبّت الحزمة qv-editor، التي تسمح قاعدة udev فيها للمستخدم الذي سجّل الدخول بفتح المنفذ، ثم صِل وحدة التحكم من جديد.</translation>
    </message>
    <message>
        <source>Permission denied: the port belongs to the group &quot;%1&quot;. Join it with &quot;sudo usermod -aG %1 $USER&quot; and log in again, or, for the QV controller, install the qv-editor package, whose udev rule lets the logged-in user open it.</source>
        <extracomment>%1 is the name of a system group, such as dialout</extracomment>
        <translation>رُفض الإذن: ينتمي المنفذ إلى المجموعة &quot;%1&quot;. انضم إليها بالأمر &quot;sudo usermod -aG %1 $USER&quot; ثم سجّل الدخول من جديد، أو، لوحدة التحكم QV، ثبّت الحزمة qv-editor، التي تسمح قاعدة udev فيها للمستخدم الذي سجّل الدخول بفتح المنفذ.</translation>
    </message>
    <message>
        <source>The port is busy: another program has it open, or ModemManager is still probing the new port. Close that program, or wait a few seconds, and try again.</source>
        <translation>المنفذ مشغول: برنامج آخر يفتحه، أو ما زال ModemManager يفحص المنفذ الجديد. أغلق ذلك البرنامج أو انتظر بضع ثوانٍ، ثم حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (process %2)</source>
        <extracomment>%1 is a program&apos;s name, %2 its process number</extracomment>
        <translation>&quot;%1&quot; (العملية %2)</translation>
    </message>
    <message numerus="yes">
        <source>The port is busy: %1 have it open.</source>
        <extracomment>%1 lists programs by name and process number: &quot;ModemManager&quot; (812), &quot;minicom&quot; (4410)</extracomment>
        <translation>
            <numerusform>المنفذ مشغول: تفتحه البرامج %1.</numerusform>
            <numerusform>المنفذ مشغول: يفتحه البرنامج %1.</numerusform>
            <numerusform>المنفذ مشغول: يفتحه البرنامجان %1.</numerusform>
            <numerusform>المنفذ مشغول: تفتحه البرامج %1.</numerusform>
            <numerusform>المنفذ مشغول: تفتحه البرامج %1.</numerusform>
            <numerusform>المنفذ مشغول: تفتحه البرامج %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 ModemManager probes new ports for a few seconds: try again then, or install the qv-editor package, whose udev rule keeps ModemManager away from the QV controller.</source>
        <translation>%1 يفحص ModemManager المنافذ الجديدة لبضع ثوانٍ: حاول مرة أخرى بعدها، أو ثبّت الحزمة qv-editor، التي تُبعد قاعدة udev فيها ModemManager عن وحدة التحكم QV.</translation>
    </message>
    <message>
        <source>%1 Close that program and try again.</source>
        <translation>%1 أغلق ذلك البرنامج وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The port is gone: the device was unplugged or restarted. Plug it in and try again.</source>
        <translation>اختفى المنفذ: فُصل الجهاز أو أُعيد تشغيله. صِله وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The system said: %1 (error %2).</source>
        <extracomment>%1 is the system&apos;s own words for the error, %2 its number</extracomment>
        <translation>رسالة النظام: %1 (الخطأ %2).</translation>
    </message>
</context>
<context>
    <name>qv::PortListing</name>
    <message>
        <source>not a USB port</source>
        <translation>ليس منفذ USB</translation>
    </message>
    <message>
        <source>USB vendor id %1 is not 303a</source>
        <extracomment>%1 is a USB vendor id in hexadecimal</extracomment>
        <translation>معرّف المورّد USB هو %1 وليس 303a</translation>
    </message>
    <message>
        <source>USB product id %1 is neither 8161 nor 1001</source>
        <extracomment>%1 is a USB product id in hexadecimal</extracomment>
        <translation>معرّف المنتج USB هو %1، لا 8161 ولا 1001</translation>
    </message>
    <message>
        <source>no &quot;QV-USB&quot; in its USB product or description</source>
        <translation>لا يوجد &quot;QV-USB&quot; في اسم منتج USB ولا في الوصف</translation>
    </message>
    <message>
        <source>No serial ports found. A QV controller shows up with USB vendor id 303a, product id 8161 or 1001, and &quot;QV-USB&quot; in its USB product or description.</source>
        <translation>لم يُعثر على منافذ تسلسلية. تظهر وحدة تحكم QV بمعرّف المورّد USB 303a، ومعرّف المنتج 8161 أو 1001، و&quot;QV-USB&quot; في اسم منتج USB أو في الوصف.</translation>
    </message>
    <message>
        <source>a controller in update mode (the chip&apos;s boot loader)</source>
        <translation>وحدة تحكم في وضع التحديث (محمّل الإقلاع في الشريحة)</translation>
    </message>
    <message>
        <source>not picked: %1</source>
        <extracomment>%1 says why the port is not taken</extracomment>
        <translation>لم يُختر: %1</translation>
    </message>
    <message>
        <source>picked after %1, which %2 connects to first</source>
        <extracomment>%1 is a port&apos;s name, %2 the program (&quot;the editor&quot;, &quot;qvctl&quot;)</extracomment>
        <translation>يُختار بعد %1، الذي يتصل به %2 أولًا</translation>
    </message>
    <message>
        <source>picked</source>
        <extracomment>The port is the one the program takes</extracomment>
        <translation>مُختار</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is a port&apos;s name, %2 whether it is taken and why</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>    description  %1</source>
        <extracomment>The labels of these three lines line up: keep their blanks so that the values start in one column</extracomment>
        <translation>    الوصف        %1</translation>
    </message>
    <message>
        <source>    USB product  %1</source>
        <translation>    منتج USB     %1</translation>
    </message>
    <message>
        <source>    USB ids      %1</source>
        <translation>    معرّفات USB   %1</translation>
    </message>
    <message>
        <source>%1 is the port that %2 connects to by itself.</source>
        <extracomment>%1 is a port&apos;s name, %2 the program (&quot;the editor&quot;, &quot;qvctl&quot;)</extracomment>
        <translation>المنفذ %1 هو الذي يتصل به %2 تلقائيًا.</translation>
    </message>
    <message>
        <source>%1 is a controller waiting in update mode; %2.</source>
        <extracomment>%1 is a port&apos;s name, %2 how to bring the controller back</extracomment>
        <translation>على المنفذ %1 وحدة تحكم تنتظر في وضع التحديث؛ %2.</translation>
    </message>
    <message>
        <source>No port looks like a QV controller, which needs USB vendor id 303a, product id 8161 or 1001, and &quot;QV-USB&quot; in its USB product or description.</source>
        <translation>لا يبدو أي منفذ وحدة تحكم QV، إذ تحتاج وحدة التحكم إلى معرّف المورّد USB 303a، ومعرّف المنتج 8161 أو 1001، و&quot;QV-USB&quot; في اسم منتج USB أو في الوصف.</translation>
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
            <numerusform>لم تقبل وحدة التحكم %n من الإعدادات: %1</numerusform>
            <numerusform>لم تقبل وحدة التحكم %n من الإعدادات: %1</numerusform>
            <numerusform>لم تقبل وحدة التحكم %n من الإعدادات: %1</numerusform>
            <numerusform>لم تقبل وحدة التحكم %n من الإعدادات: %1</numerusform>
            <numerusform>لم تقبل وحدة التحكم %n من الإعدادات: %1</numerusform>
            <numerusform>لم تقبل وحدة التحكم %n من الإعدادات: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>%1 matches the controller on %2; nothing was written</source>
        <extracomment>%1 is a file name or &quot;the backup&quot;, %2 the name of a serial port</extracomment>
        <translation>لا فرق بين %1 ووحدة التحكم على %2؛ لم يُكتب شيء</translation>
    </message>
    <message>
        <source>restored %1 to the controller on %2: %3; the controller reads them back as written</source>
        <extracomment>%1 is a file name or &quot;the backup&quot;, %2 the name of a serial port, %3 a summary of the changes</extracomment>
        <translation>تمت استعادة %1 إلى وحدة التحكم على %2: %3؛ وتقرؤها وحدة التحكم كما كُتبت</translation>
    </message>
    <message>
        <source>Written: the controller reads every setting back as written.</source>
        <translation>تمت الكتابة: تقرأ وحدة التحكم كل إعداد كما كُتب.</translation>
    </message>
    <message numerus="yes">
        <source>Written, but the controller did not take %n settings:</source>
        <translation>
            <numerusform>تمت الكتابة، لكن وحدة التحكم لم تقبل %n إعداد:</numerusform>
            <numerusform>تمت الكتابة، لكن وحدة التحكم لم تقبل %n إعداد:</numerusform>
            <numerusform>تمت الكتابة، لكن وحدة التحكم لم تقبل %n إعدادين:</numerusform>
            <numerusform>تمت الكتابة، لكن وحدة التحكم لم تقبل %n إعدادات:</numerusform>
            <numerusform>تمت الكتابة، لكن وحدة التحكم لم تقبل %n إعدادًا:</numerusform>
            <numerusform>تمت الكتابة، لكن وحدة التحكم لم تقبل %n إعداد:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%2: wrote %3, reads %4</source>
        <extracomment>%1 is &quot;Preset 4 · &quot; or nothing, %2 a setting&apos;s name, %3 the value written, %4 the value read back</extracomment>
        <translation>%1%2: كُتب %3، ويُقرأ %4</translation>
    </message>
</context>
<context>
    <name>qv::ScalaExport</name>
    <message>
        <source>C is on with %1, which a scale file cannot hold: its 1/1 is 0 cents. The file leaves the value out.</source>
        <extracomment>%1 is the value in cents of the key C</extracomment>
        <translation>الملمس C مُفعَّل بقيمة %1، وهي قيمة لا يستطيع ملف السلّم حملها: قراره (1/1) يساوي 0 سنت. لا يتضمّن الملف هذه القيمة.</translation>
    </message>
    <message>
        <source>%1 is on with %2, beyond -50 to 49; imported again, its pitch lands on %3 with %4.</source>
        <extracomment>%1 and %3 are keys of the keyboard (C to B), %2 and %4 their values in cents</extracomment>
        <translation>الملمس %1 مُفعَّل بقيمة %2، خارج المدى من -50 إلى 49؛ وإذا استُورد الملف من جديد تقع نغمة هذا الملمس على %3 بقيمة %4.</translation>
    </message>
</context>
<context>
    <name>qv::ScalaScale</name>
    <message>
        <source>Line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large a number (at most %2)</source>
        <translation>العدد %1 كبير جدًا (الحد الأقصى %2)</translation>
    </message>
    <message>
        <source>a degree is a ratio such as 3/2 or cents such as 701.955</source>
        <translation>الدرجة نسبة مثل 3/2 أو سنتات مثل 701.955</translation>
    </message>
    <message>
        <source>degree %1 is missing; %2</source>
        <translation>الدرجة %1 مفقودة؛ %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a degree; %2</source>
        <translation>&apos;%1&apos; ليست درجة؛ %2</translation>
    </message>
    <message>
        <source>%1 cents is too far from the 1/1 (at most %2 cents either way)</source>
        <translation>القيمة %1 سنت بعيدة جدًا عن الدرجة 1/1 (الحد الأقصى %2 سنت في كل اتجاه)</translation>
    </message>
    <message>
        <source>the ratio %1 divides by zero</source>
        <translation>النسبة %1 فيها قسمة على صفر</translation>
    </message>
    <message>
        <source>the ratio %1 is zero</source>
        <translation>النسبة %1 تساوي صفرًا</translation>
    </message>
    <message>
        <source>the ratio %1 is negative</source>
        <translation>النسبة %1 سالبة</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number of degrees</source>
        <translation>&apos;%1&apos; ليس عددًا للدرجات</translation>
    </message>
    <message>
        <source>%1 degrees are more than any file holds</source>
        <translation>عدد الدرجات %1 أكبر مما يحمله أي ملف</translation>
    </message>
    <message>
        <source>a scale of 0 degrees has no period; its last degree must be the octave, 2/1</source>
        <translation>سلّم بلا درجات لا دورة له؛ يجب أن تكون درجته الأخيرة الأوكتاف، 2/1</translation>
    </message>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>السطر ليس نصًّا بترميز UTF-8</translation>
    </message>
    <message>
        <source>The file holds no scale: it is empty or only comments.</source>
        <translation>لا يحتوي الملف على سلّم: إنه فارغ أو فيه تعليقات فقط.</translation>
    </message>
    <message>
        <source>the file ends before the number of degrees</source>
        <translation>ينتهي الملف قبل عدد الدرجات</translation>
    </message>
    <message>
        <source>the file ends after %1 of the %2 degrees that line %3 counts</source>
        <translation>ينتهي الملف بعد %1 من الدرجات الـ%2 التي يذكرها السطر %3</translation>
    </message>
    <message>
        <source>the period, the last degree, is %1 (%2 cents), not an octave; twelve keys hold one octave, so it must be 2/1 or 1200.0</source>
        <translation>الدورة، أي الدرجة الأخيرة، هي %1 (%2 سنت) وليست أوكتافًا؛ الملامس الاثنا عشر تحمل أوكتافًا واحدًا، لذا يجب أن تكون 2/1 أو 1200.0</translation>
    </message>
    <message>
        <source>more degrees than the %1 that line %2 counts</source>
        <translation>درجات أكثر من الـ%1 التي يذكرها السطر %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB, which no scale file is.</source>
        <translation>حجم %1 أكبر من 1 MB، ولا يبلغ أي ملف سلّم هذا الحجم.</translation>
    </message>
</context>
<context>
    <name>qv::SerialManager</name>
    <message>
        <source>Could not open %1</source>
        <extracomment>%1 is the name of a serial port, such as /dev/ttyACM0</extracomment>
        <translation>تعذّر فتح %1</translation>
    </message>
    <message>
        <source>Not a compatible device</source>
        <translation>جهاز غير متوافق</translation>
    </message>
    <message>
        <source>The controller did not send its configuration again.</source>
        <translation>لم ترسل وحدة التحكم تكوينها مرة أخرى.</translation>
    </message>
    <message>
        <source>The controller is not connected.</source>
        <translation>وحدة التحكم غير متصلة.</translation>
    </message>
</context>
<context>
    <name>qv::ShownChange</name>
    <message>
        <source>on</source>
        <translation>مُفعَّل</translation>
    </message>
    <message>
        <source>off</source>
        <translation>مُعطَّل</translation>
    </message>
    <message>
        <source>Ch %1</source>
        <extracomment>A MIDI channel; %1 is its number</extracomment>
        <translation>قناة %1</translation>
    </message>
    <message>
        <source>Device name</source>
        <translation>اسم الجهاز</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>القيم</translation>
    </message>
    <message>
        <source>States</source>
        <translation>الحالات</translation>
    </message>
    <message>
        <source>Pitch range</source>
        <translation>مدى ثني النغمة</translation>
    </message>
    <message>
        <source>Harmony</source>
        <translation>الهارموني</translation>
    </message>
    <message>
        <source>Harmony voice states</source>
        <translation>حالات أصوات الهارموني</translation>
    </message>
    <message>
        <source>Harmony notes</source>
        <translation>نغمات الهارموني</translation>
    </message>
    <message>
        <source>Harmony channels</source>
        <translation>قنوات الهارموني</translation>
    </message>
    <message>
        <source>%1 value</source>
        <extracomment>%1 is the name of a piano key (C, C#): the key&apos;s value in cents</extracomment>
        <translation>%1 · القيمة</translation>
    </message>
    <message>
        <source>%1 state</source>
        <extracomment>%1 is the name of a piano key (C, C#): whether the key is on</extracomment>
        <translation>%1 · الحالة</translation>
    </message>
    <message>
        <source>Harmony %1</source>
        <extracomment>%1 is the number of a harmony voice</extracomment>
        <translation>الهارموني %1</translation>
    </message>
    <message>
        <source>Harmony %1 note</source>
        <extracomment>%1 is the number of a harmony voice</extracomment>
        <translation>الهارموني %1 · النغمة</translation>
    </message>
    <message>
        <source>Harmony %1 channel</source>
        <extracomment>%1 is the number of a harmony voice; its MIDI channel</extracomment>
        <translation>الهارموني %1 · القناة</translation>
    </message>
    <message>
        <source>Preset %1 · </source>
        <extracomment>Before the rows of a preset&apos;s setting; %1 is the preset&apos;s number</extracomment>
        <translation>الإعداد المسبق %1 · </translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>A preset&apos;s name</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Harmony key</source>
        <extracomment>The musical key (tonic) the harmony follows, not a piano key</extracomment>
        <translation>طبقة الهارموني</translation>
    </message>
    <message>
        <source>Harmony scale</source>
        <extracomment>The harmony&apos;s scale (a set of notes)</extracomment>
        <translation>سلّم الهارموني</translation>
    </message>
</context>
<context>
    <name>qv::StartMessageHold</name>
    <message>
        <source>QV_Editor: no display could be opened; the editor needs a graphical session (qvctl works without one).</source>
        <translation>QV_Editor: تعذّر فتح شاشة عرض؛ يحتاج المحرّر إلى جلسة رسومية (يعمل qvctl من دونها).</translation>
    </message>
</context>
<context>
    <name>qv::ToolbarMenuButton</name>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
</context>
<context>
    <name>qv::TopToolbar</name>
    <message>
        <source>Check for Update</source>
        <extracomment>Looks for a newer firmware for the controller</extracomment>
        <translation>التحقق من وجود تحديث</translation>
    </message>
    <message>
        <source>Home</source>
        <extracomment>The page with the keys and presets</extracomment>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>Harmony</source>
        <extracomment>The page of the harmony voices</extracomment>
        <translation>الهارموني</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>A window size in percent of the screen; %1 is the number</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>غير متصل</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>متصل</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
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
        <translation>إلغاء التصوير</translation>
    </message>
    <message>
        <source>SCALE CANCEL</source>
        <extracomment>Clears the scale set on the keys and switches every preset off</extracomment>
        <translation>إلغاء السلّم</translation>
    </message>
    <message>
        <source>TRP -</source>
        <extracomment>Transposes one step down; TRP is short for transpose (a shift of pitch)</extracomment>
        <translation>تصوير -</translation>
    </message>
    <message>
        <source>TRP +</source>
        <extracomment>Transposes one step up; TRP is short for transpose (a shift of pitch)</extracomment>
        <translation>تصوير +</translation>
    </message>
    <message>
        <source>OCT -</source>
        <extracomment>One octave (register) lower; OCT is short for octave</extracomment>
        <translation>أوكتاف -</translation>
    </message>
    <message>
        <source>OCT +</source>
        <extracomment>One octave (register) higher; OCT is short for octave</extracomment>
        <translation>أوكتاف +</translation>
    </message>
</context>
<context>
    <name>qv::TuningExportDialog</name>
    <message>
        <source>Export a Scala file</source>
        <translation>تصدير ملف Scala</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Where the exported keys come from: the keys or one of the presets</extracomment>
        <translation>من</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be written</extracomment>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::TuningImportDialog</name>
    <message>
        <source>Tonic (1/1)</source>
        <extracomment>The piano key that the scale&apos;s first degree (its 1/1) is placed on</extracomment>
        <translation>القرار (1/1)</translation>
    </message>
    <message>
        <source>Into</source>
        <extracomment>Where the scale&apos;s keys go: the keys or one of the presets</extracomment>
        <translation>إلى</translation>
    </message>
    <message>
        <source>Send</source>
        <extracomment>Sends the scale&apos;s keys to the controller</extracomment>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>qv::TuningTargets</name>
    <message>
        <source>The keys</source>
        <extracomment>The twelve piano keys of the controller as they are now, not a musical key</extracomment>
        <translation>الملامس</translation>
    </message>
    <message>
        <source>Preset %1</source>
        <translation>الإعداد المسبق %1</translation>
    </message>
    <message>
        <source>Preset %1: %2</source>
        <extracomment>%1 is the preset&apos;s number, %2 the name it was stored under</extracomment>
        <translation>الإعداد المسبق %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::UndoActions</name>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Undo key value</source>
        <extracomment>The value in cents of one of the twelve piano keys</extracomment>
        <translation>تراجع عن قيمة الملمس</translation>
    </message>
    <message>
        <source>Undo key switch</source>
        <extracomment>One of the twelve piano keys switched on or off</extracomment>
        <translation>تراجع عن تشغيل الملمس أو إيقافه</translation>
    </message>
    <message>
        <source>Undo preset switch</source>
        <extracomment>A change to another preset (a stored set of the twelve keys)</extracomment>
        <translation>تراجع عن تبديل الإعداد المسبق</translation>
    </message>
    <message>
        <source>Undo SCALE CANCEL</source>
        <extracomment>SCALE CANCEL is a button beside the piano keys; write it as that button is written</extracomment>
        <translation>تراجع عن إلغاء السلّم</translation>
    </message>
    <message>
        <source>Undo transpose</source>
        <extracomment>Transpose: the shift of all the keys by semitones</extracomment>
        <translation>تراجع عن التصوير</translation>
    </message>
    <message>
        <source>Undo TRP CANCEL</source>
        <extracomment>TRP CANCEL is a button beside the piano keys; write it as that button is written</extracomment>
        <translation>تراجع عن إلغاء التصوير</translation>
    </message>
    <message>
        <source>Undo octave</source>
        <extracomment>Octave: the shift of all the keys by octaves</extracomment>
        <translation>تراجع عن الأوكتاف</translation>
    </message>
    <message>
        <source>Undo keyboard mode</source>
        <extracomment>The controller&apos;s keyboard mode, chosen from a list of modes that it supplies</extracomment>
        <translation>تراجع عن وضع لوحة الملامس</translation>
    </message>
    <message>
        <source>Undo pitch range</source>
        <extracomment>The controller&apos;s pitch range setting</extracomment>
        <translation>تراجع عن مدى ثني النغمة</translation>
    </message>
    <message>
        <source>Undo device name</source>
        <translation>تراجع عن اسم الجهاز</translation>
    </message>
    <message>
        <source>Undo preset save</source>
        <extracomment>Storing the keys in a preset</extracomment>
        <translation>تراجع عن حفظ الإعداد المسبق</translation>
    </message>
    <message>
        <source>Undo harmony</source>
        <extracomment>The harmony switched on or off</extracomment>
        <translation>تراجع عن الهارموني</translation>
    </message>
    <message>
        <source>Undo harmony key</source>
        <extracomment>The musical key of the harmony (its tonic), not a piano key</extracomment>
        <translation>تراجع عن طبقة الهارموني</translation>
    </message>
    <message>
        <source>Undo harmony scale</source>
        <extracomment>The musical scale of the harmony</extracomment>
        <translation>تراجع عن سلّم الهارموني</translation>
    </message>
    <message>
        <source>Undo harmony voice</source>
        <extracomment>One voice of the harmony switched on or off</extracomment>
        <translation>تراجع عن صوت الهارموني</translation>
    </message>
    <message>
        <source>Undo harmony note</source>
        <extracomment>The note that a voice of the harmony plays</extracomment>
        <translation>تراجع عن نغمة الهارموني</translation>
    </message>
    <message>
        <source>Undo harmony channel</source>
        <extracomment>The MIDI channel of a voice of the harmony</extracomment>
        <translation>تراجع عن قناة الهارموني</translation>
    </message>
    <message>
        <source>Undo import of %1</source>
        <extracomment>%1 is the name of the Scala file whose scale was put on the keys</extracomment>
        <translation>تراجع عن استيراد %1</translation>
    </message>
    <message>
        <source>Undo restore of %1</source>
        <extracomment>%1 names what was restored: a configuration file, a backup or a snapshot</extracomment>
        <translation>تراجع عن استعادة %1</translation>
    </message>
    <message>
        <source>Redo key value</source>
        <extracomment>The value in cents of one of the twelve piano keys</extracomment>
        <translation>إعادة قيمة الملمس</translation>
    </message>
    <message>
        <source>Redo key switch</source>
        <extracomment>One of the twelve piano keys switched on or off</extracomment>
        <translation>إعادة تشغيل الملمس أو إيقافه</translation>
    </message>
    <message>
        <source>Redo preset switch</source>
        <extracomment>A change to another preset (a stored set of the twelve keys)</extracomment>
        <translation>إعادة تبديل الإعداد المسبق</translation>
    </message>
    <message>
        <source>Redo SCALE CANCEL</source>
        <extracomment>SCALE CANCEL is a button beside the piano keys; write it as that button is written</extracomment>
        <translation>إعادة إلغاء السلّم</translation>
    </message>
    <message>
        <source>Redo transpose</source>
        <extracomment>Transpose: the shift of all the keys by semitones</extracomment>
        <translation>إعادة التصوير</translation>
    </message>
    <message>
        <source>Redo TRP CANCEL</source>
        <extracomment>TRP CANCEL is a button beside the piano keys; write it as that button is written</extracomment>
        <translation>إعادة إلغاء التصوير</translation>
    </message>
    <message>
        <source>Redo octave</source>
        <extracomment>Octave: the shift of all the keys by octaves</extracomment>
        <translation>إعادة الأوكتاف</translation>
    </message>
    <message>
        <source>Redo keyboard mode</source>
        <extracomment>The controller&apos;s keyboard mode, chosen from a list of modes that it supplies</extracomment>
        <translation>إعادة وضع لوحة الملامس</translation>
    </message>
    <message>
        <source>Redo pitch range</source>
        <extracomment>The controller&apos;s pitch range setting</extracomment>
        <translation>إعادة مدى ثني النغمة</translation>
    </message>
    <message>
        <source>Redo device name</source>
        <translation>إعادة اسم الجهاز</translation>
    </message>
    <message>
        <source>Redo preset save</source>
        <extracomment>Storing the keys in a preset</extracomment>
        <translation>إعادة حفظ الإعداد المسبق</translation>
    </message>
    <message>
        <source>Redo harmony</source>
        <extracomment>The harmony switched on or off</extracomment>
        <translation>إعادة الهارموني</translation>
    </message>
    <message>
        <source>Redo harmony key</source>
        <extracomment>The musical key of the harmony (its tonic), not a piano key</extracomment>
        <translation>إعادة طبقة الهارموني</translation>
    </message>
    <message>
        <source>Redo harmony scale</source>
        <extracomment>The musical scale of the harmony</extracomment>
        <translation>إعادة سلّم الهارموني</translation>
    </message>
    <message>
        <source>Redo harmony voice</source>
        <extracomment>One voice of the harmony switched on or off</extracomment>
        <translation>إعادة صوت الهارموني</translation>
    </message>
    <message>
        <source>Redo harmony note</source>
        <extracomment>The note that a voice of the harmony plays</extracomment>
        <translation>إعادة نغمة الهارموني</translation>
    </message>
    <message>
        <source>Redo harmony channel</source>
        <extracomment>The MIDI channel of a voice of the harmony</extracomment>
        <translation>إعادة قناة الهارموني</translation>
    </message>
    <message>
        <source>Redo import of %1</source>
        <extracomment>%1 is the name of the Scala file whose scale was put on the keys</extracomment>
        <translation>إعادة استيراد %1</translation>
    </message>
    <message>
        <source>Redo restore of %1</source>
        <extracomment>%1 names what was restored: a configuration file, a backup or a snapshot</extracomment>
        <translation>إعادة استعادة %1</translation>
    </message>
</context>
<context>
    <name>qv::UpdateCommand</name>
    <message>
        <source>The update stopped while the firmware was being written.
The controller will wait in update mode, also after you unplug it: &quot;qvctl update&quot; installs the firmware again.</source>
        <extracomment>&quot;update mode&quot;: the controller&apos;s boot loader, where it waits for new firmware</extracomment>
        <translation>توقف التحديث أثناء كتابة البرنامج الثابت.
ستنتظر وحدة التحكم في وضع التحديث، حتى بعد فصلها: يثبّت &quot;qvctl update&quot; البرنامج الثابت من جديد.</translation>
    </message>
</context>
<context>
    <name>qv::UpdateFailure</name>
    <message>
        <source>Could not reach the update server.
Check your internet connection and try again.</source>
        <translation>تعذّر الوصول إلى خادم التحديث.
تحقق من اتصالك بالإنترنت وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Device is no longer connected.</source>
        <translation>لم يعد الجهاز متصلًا.</translation>
    </message>
    <message>
        <source>Error downloading firmware.
Check your internet connection and try again.</source>
        <translation>حدث خطأ أثناء تنزيل البرنامج الثابت.
تحقق من اتصالك بالإنترنت وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The downloaded firmware is not for this device.
Please contact support.</source>
        <translation>البرنامج الثابت الذي نُزّل ليس لهذا الجهاز.
يُرجى التواصل مع الدعم.</translation>
    </message>
    <message>
        <source>Could not save a backup of your device&apos;s settings, so the update did not start.
The update log says why.</source>
        <translation>تعذّر حفظ نسخة احتياطية من إعدادات جهازك، لذا لم يبدأ التحديث.
يذكر سجل التحديث السبب.</translation>
    </message>
    <message>
        <source>Could not switch the device to update mode.
Unplug it, plug it back in and try again.</source>
        <translation>تعذّر تحويل الجهاز إلى وضع التحديث.
افصله ثم صِله من جديد وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Could not connect to the device.
Please make sure you follow the steps correctly and try again.</source>
        <translation>تعذّر الاتصال بالجهاز.
يُرجى التأكد من اتباع الخطوات بشكل صحيح ثم المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>esptool was not found: see &quot;esptool&quot; in the README.</source>
        <translation>لم يُعثر على esptool: راجع قسم &quot;esptool&quot; في ملف README.</translation>
    </message>
    <message>
        <source>esptool does not run: see &quot;esptool&quot; in the README.</source>
        <translation>لا يعمل esptool: راجع قسم &quot;esptool&quot; في ملف README.</translation>
    </message>
    <message>
        <source>To bring the device back, unplug it and plug it in again.</source>
        <translation>لإعادة الجهاز، افصله ثم صِله من جديد.</translation>
    </message>
    <message>
        <source>The update stopped while the firmware was being written.
The device will wait in update mode, also after you unplug it: &quot;Connect&quot; installs the firmware again from the connect screen.</source>
        <translation>توقف التحديث أثناء كتابة البرنامج الثابت.
سينتظر الجهاز في وضع التحديث، حتى بعد فصله: يثبّت &quot;اتصال&quot; البرنامج الثابت من جديد من شاشة الاتصال.</translation>
    </message>
    <message>
        <source>The device did not answer in update mode on %1.
Unplug it, plug it in again and install again. If it still does not answer, hold its BOOT button while you plug it in.</source>
        <extracomment>%1 is the name of a serial port, such as /dev/ttyACM0</extracomment>
        <translation>لم يُجب الجهاز في وضع التحديث على %1.
افصله ثم صِله من جديد وأعد التثبيت. إن لم يُجب بعد ذلك، فأبقِ زر BOOT فيه مضغوطًا أثناء توصيله.</translation>
    </message>
    <message>
        <source>This file is not firmware for this device.
Choose the firmware image (.bin) made for it.</source>
        <translation>هذا الملف ليس برنامجًا ثابتًا لهذا الجهاز.
اختر صورة البرنامج الثابت (‎.bin) المعدّة له.</translation>
    </message>
</context>
<context>
    <name>qv::UpdateInstall</name>
    <message>
        <source>The firmware was written, but the controller did not come back within %1 s.</source>
        <extracomment>%1 is a number of seconds</extracomment>
        <translation>كُتب البرنامج الثابت، لكن وحدة التحكم لم تعد خلال %1 ث.</translation>
    </message>
</context>
<context>
    <name>qv::UpdatePhaseView</name>
    <message>
        <source>Up to Date</source>
        <extracomment>The controller&apos;s firmware is the newest</extracomment>
        <translation>محدَّث</translation>
    </message>
    <message>
        <source>Check Failed</source>
        <extracomment>The check for a newer firmware failed</extracomment>
        <translation>فشل التحقق</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>Update Complete</source>
        <translation>اكتمل التحديث</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>فشل التحديث</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Update</source>
        <extracomment>The button that installs the newer firmware</extracomment>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Installed</source>
        <extracomment>The firmware version on the controller now</extracomment>
        <translation>المثبّت</translation>
    </message>
    <message>
        <source>Available</source>
        <extracomment>The newer firmware version that the update server offers</extracomment>
        <translation>المتوفر</translation>
    </message>
    <message>
        <source>Checking for updates...</source>
        <translation>جارٍ التحقق من وجود تحديثات…</translation>
    </message>
    <message>
        <source>Your device is running the latest firmware.</source>
        <translation>يعمل جهازك بأحدث برنامج ثابت.</translation>
    </message>
    <message>
        <source>Click Update to install it on your device.</source>
        <extracomment>&quot;Update&quot; names the button as it is written</extracomment>
        <translation>انقر «تحديث» لتثبيته على جهازك.</translation>
    </message>
    <message>
        <source>Writing the firmware: %1 %</source>
        <extracomment>What the update has written to the controller so far; %1 is a whole percentage</extracomment>
        <translation>جارٍ كتابة البرنامج الثابت: %1 %</translation>
    </message>
</context>
<context>
    <name>qv::UpdateSequence</name>
    <message>
        <source>Restarting device in update mode...</source>
        <translation>جارٍ إعادة تشغيل الجهاز في وضع التحديث…</translation>
    </message>
    <message>
        <source>Updating... do not disconnect your device</source>
        <translation>جارٍ التحديث… لا تفصل جهازك</translation>
    </message>
    <message>
        <source>Downloading firmware...</source>
        <translation>جارٍ تنزيل البرنامج الثابت…</translation>
    </message>
    <message>
        <source>Update successfully installed.
Your device will reconnect automatically.</source>
        <translation>ثُبّت التحديث بنجاح.
سيعيد جهازك الاتصال تلقائيًا.</translation>
    </message>
</context>
<context>
    <name>qv::UpdateServerUrl</name>
    <message>
        <source>(not a URL)</source>
        <translation>(ليس عنوان URL)</translation>
    </message>
    <message>
        <source>the built-in default</source>
        <extracomment>Where the update server&apos;s URL came from, as in &quot;Update server URL from the built-in default must be …&quot;</extracomment>
        <translation>القيمة الافتراضية المدمجة</translation>
    </message>
    <message>
        <source>Update server URL from %1 must be an https URL ending in &quot;/&quot;, without a user name or password: %2</source>
        <extracomment>%1 is where the URL came from (an option, a variable, the built-in default), %2 the URL</extracomment>
        <translation>عنوان URL لخادم التحديث المأخوذ من %1 يجب أن يكون عنوان https ينتهي بـ&quot;/&quot;، دون اسم مستخدم أو كلمة مرور: %2</translation>
    </message>
</context>
</TS>
