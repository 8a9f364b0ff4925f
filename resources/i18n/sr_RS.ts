<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS" sourcelanguage="en_US">
<context>
    <name>Tabela</name>
    <message>
        <source>File Name</source>
        <translation>Име Датотеке</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Delete From Disk</source>
        <translation>Обриши Са Диска</translation>
    </message>
    <message>
        <source>Message Talvero</source>
        <translation>Порука Талверо</translation>
    </message>
    <message>
        <source>Selected files will be deleted. Continue?</source>
        <translation>Обележене датотеке ће бити обрисане. Настави?</translation>
    </message>
    <message>
        <source>Files to delete: %1. Deleted files are removed permanently, not moved to the trash.</source>
        <translation>Број датотека за брисање: %1. Обрисане датотеке се трајно уклањају, не премештају се у смеће.</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Датотека већ постоји</translation>
    </message>
    <message>
        <source>New File Name: </source>
        <translation>Ново Име Датотеке:</translation>
    </message>
    <message>
        <source>Old File Name: </source>
        <translation>Старо Име Датотеке:</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Датотека: </translation>
    </message>
    <message>
        <source> doesn&apos;t exists!</source>
        <translation> не постоји!</translation>
    </message>
    <message>
        <source>Can&apos;t rename a file</source>
        <translation>Не може се преименовати датотека</translation>
    </message>
    <message>
        <source>File name can&apos;t contains special characters like: </source>
        <translation>Име датотеке не може садржати специјалне карактере као што су:</translation>
    </message>
    <message>
        <source>Drop files or folders here, or use Open Files</source>
        <translation>Превуците датотеке или фасцикле овде, или користите Отвори Датотеке</translation>
    </message>
    <message>
        <source>(an empty name)</source>
        <translation>(празно име)</translation>
    </message>
    <message>
        <source>A file name cannot be empty, and cannot hold a folder separator or a character the system forbids</source>
        <translation>Име датотеке не може бити празно нити садржати раздвајач фасцикли или знак који систем не дозвољава</translation>
    </message>
    <message>
        <source>Windows keeps this name for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9), whatever extension follows it</source>
        <translation>Windows чува ово име за уређај (CON, PRN, AUX, NUL, COM1 до COM9, LPT1 до LPT9), са било којом екстензијом</translation>
    </message>
    <message>
        <source>Windows does not take a file name that ends in a dot or a blank</source>
        <translation>Windows не прихвата име датотеке које се завршава тачком или размаком</translation>
    </message>
    <message>
        <source>The drive does not tell capital and small letters apart, and another entry has this name</source>
        <translation>Диск не разликује велика и мала слова, а друга ставка већ има ово име</translation>
    </message>
    <message>
        <source>Another row of the list holds this name</source>
        <translation>Други ред списка већ носи ово име</translation>
    </message>
    <message>
        <source>The regular expression gave up on this name: matching it took too many steps, so it counts as not matched and the name stays as it is</source>
        <translation>Претрага регуларним изразом је прекинута на овом имену: требало је превише корака, па се сматра да се име не поклапа и остаје какво јесте</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2 (at position %3). Nothing is renamed.</source>
        <translation>Регуларни израз &quot;%1&quot; није исправан: %2 (на позицији %3). Ништа се не преименује.</translation>
    </message>
    <message>
        <source>You are not allowed to change this folder</source>
        <translation>Немате дозволу да мењате ову фасциклу</translation>
    </message>
    <message>
        <source>The system does not allow this change (the file may be locked or protected)</source>
        <translation>Систем не дозвољава ову измену (датотека је можда закључана или заштићена)</translation>
    </message>
    <message>
        <source>The drive is read-only</source>
        <translation>Диск је само за читање</translation>
    </message>
    <message>
        <source>There is no space left on the drive</source>
        <translation>На диску више нема места</translation>
    </message>
    <message>
        <source>The name is too long for the file system</source>
        <translation>Име је предугачко за систем датотека</translation>
    </message>
    <message>
        <source>The file is in use</source>
        <translation>Датотека је у употреби</translation>
    </message>
    <message>
        <source>An entry that a listing of the folder does not show (a hidden file, for one) has this name</source>
        <translation>Ово име већ има ставка коју преглед фасцикле не приказује (на пример скривена датотека)</translation>
    </message>
    <message>
        <source>The file system does not accept this name</source>
        <translation>Систем датотека не прихвата ово име</translation>
    </message>
    <message>
        <source>The file is not there any more</source>
        <translation>Датотека више није ту</translation>
    </message>
    <message>
        <source>The folder at this path is not the one the file was listed in</source>
        <translation>Фасцикла на овој путањи није она у којој је датотека била на списку</translation>
    </message>
    <message>
        <source>Another file or folder has taken the listed file&apos;s place</source>
        <translation>Друга датотека или фасцикла заузела је место датотеке са списка</translation>
    </message>
    <message>
        <source>Some files were not put on the list:</source>
        <translation>Неке датотеке нису стављене на списак:</translation>
    </message>
    <message>
        <source>Names that are not valid text in the system&apos;s encoding: %1</source>
        <translation>Имена која нису исправан текст у кодирању система: %1</translation>
    </message>
    <message>
        <source>Paths longer than the system allows: %1</source>
        <translation>Путање дуже него што систем дозвољава: %1</translation>
    </message>
    <message>
        <source>Folders that could not be read: %1</source>
        <translation>Фасцикле које се нису могле прочитати: %1</translation>
    </message>
    <message>
        <source>Folders of the system&apos;s own file systems (such as /proc), not entered: %1</source>
        <translation>Фасцикле системских система датотека (као што је /proc), у које се није улазило: %1</translation>
    </message>
    <message>
        <source>Files of the system&apos;s own file systems (such as /proc), left out: %1</source>
        <translation>Датотеке системских система датотека (као што је /proc), изостављене: %1</translation>
    </message>
    <message>
        <source>Working out new names</source>
        <translation>Израчунавање нових имена</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Додавање датотека</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Брисање датотека</translation>
    </message>
    <message>
        <source>Listing files</source>
        <translation>Тражење датотека</translation>
    </message>
    <message>
        <source>Renaming files</source>
        <translation>Преименовање датотека</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Ново Име</translation>
    </message>
    <message>
        <source>Redoing renames</source>
        <translation>Поновно преименовање</translation>
    </message>
    <message>
        <source>Undoing renames</source>
        <translation>Поништавање преименовања</translation>
    </message>
    <message>
        <source>%1 of %2 files have their old names back.</source>
        <translation>Стара имена поново има %1 од %2 датотека.</translation>
    </message>
    <message>
        <source>%1 of %2 files have their new names again.</source>
        <translation>Нова имена поново има %1 од %2 датотека.</translation>
    </message>
    <message>
        <source>Not found where the rename left them: %1</source>
        <translation>Нису нађене тамо где их је преименовање оставило: %1</translation>
    </message>
    <message>
        <source>The name is held by another file or folder: %1</source>
        <translation>Име држи друга датотека или фасцикла: %1</translation>
    </message>
    <message>
        <source>The system refused: %1</source>
        <translation>Систем је одбио: %1</translation>
    </message>
    <message>
        <source>Not recorded first: %1</source>
        <translation>Није претходно записано: %1</translation>
    </message>
    <message>
        <source>Left under a hidden temporary name: %1</source>
        <translation>Остављене под скривеним привременим именом: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Поништи</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Остављене су како јесу:</translation>
    </message>
    <message>
        <source>Another program took a file&apos;s old name while Talvero had moved the file to a hidden temporary name in its folder. Files left so: %1. Each stays under that name, its row says so, and the next start of Talvero offers to finish or take back this rename.</source>
        <translation>Други програм је заузео старо име датотеке док ју је Талверо држао под скривеним привременим именом у њеној фасцикли. Тако остављених датотека: %1. Свака остаје под тим именом, њен ред то каже, а при следећем покретању Талверо нуди да се ово преименовање доврши или врати.</translation>
    </message>
    <message>
        <source>Nothing was renamed: this rename needs hidden temporary names, and Talvero could not first write down its plan in %1 (%2). Make the folder writable, or free space on its drive, and try again.</source>
        <translation>Ништа није преименовано: ово преименовање тражи скривена привремена имена, а Талверо није могао најпре да запише свој план у %1 (%2). Омогућите упис у фасциклу или ослободите простор на њеном диску, па покушајте поново.</translation>
    </message>
    <message>
        <source>Talvero could not write down its renames in %1 (%2). They are made all the same, but cannot be undone once Talvero is closed, nor finished or taken back if Talvero is stopped in the middle; renames that need hidden temporary names are refused until the folder can be written.</source>
        <translation>Талверо није могао да запише своја преименовања у %1 (%2). Она се ипак изводе, али не могу да се пониште када се Талверо затвори, нити да се доврше или врате ако се Талверо заустави усред посла; преименовања која траже скривена привремена имена одбијају се док упис у фасциклу не буде могућ.</translation>
    </message>
    <message>
        <source>Finishing the rename</source>
        <translation>Довршавање преименовања</translation>
    </message>
    <message>
        <source>Taking the rename back</source>
        <translation>Враћање преименовања</translation>
    </message>
    <message>
        <source>The rename needs hidden temporary names, and Talvero could not write down its plan first, so nothing was renamed</source>
        <translation>Преименовање тражи скривена привремена имена, а Талверо није могао најпре да запише свој план, па ништа није преименовано</translation>
    </message>
    <message>
        <source>Another program took the file&apos;s old name while the file was under a hidden temporary name in its folder: the file stays there, and the next start of Talvero offers to finish or take back the rename</source>
        <translation>Други програм је заузео старо име датотеке док је она била под скривеним привременим именом у својој фасцикли: датотека остаје ту, а при следећем покретању Талверо нуди да се преименовање доврши или врати</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talvero</source>
        <translation>Талверо</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Верзија</translation>
    </message>
    <message>
        <source>Developed by Dravonix Ltd.</source>
        <translation>Развој: Дравоникс Лтд.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О Програму</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;&lt;p align=&quot;justify&quot;&gt;Talvero renames and deletes files on disk at once, as soon as a command is given. Renames can be undone, also after the program was closed; deletions cannot. The program is provided as is, without warranty of any kind. You are responsible for keeping copies of your important files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;&lt;p align=&quot;justify&quot;&gt;Талверо преименује и брише датотеке на диску одмах, чим се команда зада. Преименовања се могу поништити, и пошто је програм затворен; брисања не могу. Програм се даје такав какав јесте, без икакве гаранције. Ви сте одговорни да сачувате копије својих важних датотека.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2026 Dravonix Ltd.</source>
        <translation>Ауторска Права © 2026 Дравоникс Лтд.</translation>
    </message>
    <message>
        <source>All Rights Reserved</source>
        <translation>Сва Права Задржана</translation>
    </message>
    <message>
        <source>web: &lt;a href=&quot;https://dravonix.example/talvero&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#2d76d0;&quot;&gt;https://dravonix.example/talvero&lt;/span&gt;&lt;/a&gt;</source>
        <translation>веб: &lt;a href=&quot;https://dravonix.example/talvero&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#2d76d0;&quot;&gt;https://dravonix.example/talvero&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>email: &lt;a href=&quot;mailto:talvero@dravonix.example&quot;&gt;talvero@dravonix.example&lt;/a&gt;</source>
        <translation>е-пошта: &lt;a href=&quot;mailto:talvero@dravonix.example&quot;&gt;talvero@dravonix.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Thanks To</source>
        <translation>Захваљујући</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mailto:design@dravonix.example&quot;&gt;Dravonix Design Team&lt;/a&gt; &lt;br&gt;(Design, Development, Serbian Translation)</source>
        <translation>&lt;a href=&quot;mailto:design@dravonix.example&quot;&gt;Дравоникс Тим за Дизајн&lt;/a&gt; &lt;br&gt;(Дизајн, Развој, Српски Превод)</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mailto:qa@dravonix.example&quot;&gt;Dravonix QA Team&lt;/a&gt; &lt;br&gt;(Development, Testing)</source>
        <translation>&lt;a href=&quot;mailto:qa@dravonix.example&quot;&gt;Дравоникс Тим за Контролу Квалитета&lt;/a&gt; &lt;br&gt;(Развој, Тестирање)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У Реду</translation>
    </message>
    <message>
        <source>About Talvero</source>
        <translation>О Програму Талверо</translation>
    </message>
</context>
<context>
    <name>frmLanguage</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the language which should be used for this application:</source>
        <translation>Молимо вас изаберите језик који ће апликација користити:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Језик:</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Системски језик</translation>
    </message>
    <message>
        <source>American English</source>
        <translation>Амерички Енглески</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Српски</translation>
    </message>
    <message>
        <source>Serbian Latin</source>
        <translation>Српски Латиница</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>У Реду</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Одустани</translation>
    </message>
    <message>
        <source>Language Talvero</source>
        <translation>Језик Талверо</translation>
    </message>
    <message>
        <source>Message Talvero</source>
        <translation>Порука Талверо</translation>
    </message>
    <message>
        <source>The language for this application has been changed. The change will take effect the next time the application is started</source>
        <translation>Језик апликације је промењен. Промена ће имати ефекат тек кад се следећи пут апликација покрене</translation>
    </message>
    <message>
        <source>The language could not be saved, because the settings cannot be written to %1. The application keeps the language it had.</source>
        <translation>Језик није сачуван, јер подешавања не могу да се упишу у %1. Апликација задржава језик који је имала.</translation>
    </message>
</context>
<context>
    <name>frmMainWindow</name>
    <message>
        <source>Insert</source>
        <translation>Убаци</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Префикс</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Суфикс</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиција</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замени</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Тражени Текст</translation>
    </message>
    <message>
        <source>Replace With</source>
        <translation>Замени Са</translation>
    </message>
    <message>
        <source>Regular expression</source>
        <translation>Регуларни израз</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Од</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Untill End</source>
        <translation>До Краја</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>TO UPPER</source>
        <translation>СВА ВЕЛИКА</translation>
    </message>
    <message>
        <source>to lower</source>
        <translation>сва мала</translation>
    </message>
    <message>
        <source>Capitalize Every Word</source>
        <translation>Прво Слово Речи Велико</translation>
    </message>
    <message>
        <source>iNVERT</source>
        <translation>оБРНУТИ</translation>
    </message>
    <message>
        <source>Serialization</source>
        <translation>Серијализација</translation>
    </message>
    <message>
        <source>Start From</source>
        <translation>Почни Од</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Корак</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Отвори Датотеке</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Сортирај Растуће</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Сортирај Опадајуће</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Горе</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Доле</translation>
    </message>
    <message>
        <source>Delete From Disk</source>
        <translation>Обриши Са Диска</translation>
    </message>
    <message>
        <source>Delete file from hard disk</source>
        <translation>Обриши датотеку са хард диска</translation>
    </message>
    <message>
        <source>Delete selected files</source>
        <translation>Обриши обележене датотеке</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Обриши Датотеке</translation>
    </message>
    <message>
        <source>Delete all files from list</source>
        <translation>Обриши све датотеке са листе</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О Програму</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Излаз</translation>
    </message>
    <message>
        <source>Talvero</source>
        <translation>Талверо</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименуј</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Преименуј Датотеке</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Све Датотеке (*.*)</translation>
    </message>
    <message>
        <source>Open Files Talvero</source>
        <translation>Отвори Датотеке Талверо</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
    <message>
        <source>Show the new names before renaming</source>
        <translation>Прикажи нова имена пре преименовања</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Поништи</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Поништи: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Понови: %1</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Unfinished Rename</source>
        <translation>Недовршено преименовање</translation>
    </message>
    <message>
        <source>The record of an interrupted rename cannot be read, so nothing was changed. It was kept as %1.</source>
        <translation>Запис прекинутог преименовања не може да се прочита, па ништа није промењено. Сачуван је као %1.</translation>
    </message>
    <message>
        <source>Talvero was stopped while it renamed %1 files; %2 of them have their new names.</source>
        <translation>Талверо је заустављен док је преименовао датотеке (укупно: %1); нова имена има их %2.</translation>
    </message>
    <message>
        <source>Finish It gives the other files their new names; Take It Back gives every file its old name again. Later leaves them as they are until the next start.</source>
        <translation>„Доврши” даје осталим датотекама нова имена; „Врати” враћа свакој датотеци старо име. „Касније” их оставља како јесу до следећег покретања.</translation>
    </message>
    <message>
        <source>Finish It</source>
        <translation>Доврши</translation>
    </message>
    <message>
        <source>Take It Back</source>
        <translation>Врати</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Касније</translation>
    </message>
    <message>
        <source>%1 of %2 files have their new names.</source>
        <translation>Нова имена има %1 од %2 датотека.</translation>
    </message>
    <message>
        <source>%1 of %2 files have their old names.</source>
        <translation>Стара имена има %1 од %2 датотека.</translation>
    </message>
    <message>
        <source>Not found where the rename left them: %1</source>
        <translation>Нису нађене тамо где их је преименовање оставило: %1</translation>
    </message>
    <message>
        <source>The name is held by another file or folder: %1</source>
        <translation>Име држи друга датотека или фасцикла: %1</translation>
    </message>
    <message>
        <source>The system refused: %1</source>
        <translation>Систем је одбио: %1</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Остављене су како јесу:</translation>
    </message>
    <message>
        <source>Its files are in these folders; a hidden file there whose name begins with %1 is one that the rename had moved aside, to be given its name back by hand:</source>
        <translation>Његове датотеке су у овим фасциклама; скривена датотека у њима чије име почиње са %1 је она коју је преименовање склонило, и њено име треба ручно вратити:</translation>
    </message>
    <message>
        <source>Talvero was stopped while it took back a rename of %1 files; %2 of them have their old names back.</source>
        <translation>Талверо је заустављен док је враћао преименовање %1 датотека; стара имена поново има %2 од њих.</translation>
    </message>
    <message>
        <source>%1 of them are not where the rename left them (on a drive that is not attached, say).</source>
        <translation>Њих %1 није тамо где их је преименовање оставило (на пример на диску који није прикључен).</translation>
    </message>
    <message>
        <source>Finish It gives the other files their old names back too; Take It Back gives every file the name the rename had given it. Later leaves them as they are until the next start.</source>
        <translation>Доврши враћа стара имена и осталим датотекама; Врати даје свакој датотеци име које јој је преименовање дало. Касније их оставља како јесу до следећег покретања.</translation>
    </message>
    <message>
        <source>Left under a hidden temporary name: %1</source>
        <translation>Остављене под скривеним привременим именом: %1</translation>
    </message>
    <message>
        <source>Stopped before the end.</source>
        <translation>Заустављено пре краја.</translation>
    </message>
    <message>
        <source>Talvero keeps the record, and offers the rest again at its next start.</source>
        <translation>Талверо чува запис и остатак нуди поново при следећем покретању.</translation>
    </message>
</context>
<context>
    <name>talvero::CommandLine</name>
    <message>
        <source>Renames many files at once. The files and folders given are put on the list, as if they were dropped on it.</source>
        <translation>Преименује много датотека одједном. Наведене датотеке и фасцикле стављају се на списак, као да су превучене на њега.</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Прикажи ову помоћ и изађи.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Прикажи верзију и изађи.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>датотеке</translation>
    </message>
    <message>
        <source>Files and folders to list. A folder brings every file below it, except hidden ones.</source>
        <translation>Датотеке и фасцикле за списак. Фасцикла доноси све датотеке испод себе, осим скривених.</translation>
    </message>
    <message>
        <source>[FILE|FOLDER]...</source>
        <translation>[ДАТОТЕКА|ФАСЦИКЛА]...</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 од %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Одустани</translation>
    </message>
</context>
<context>
    <name>RenameStep</name>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 (датотека: %2)</translation>
    </message>
    <message>
        <source>%1 of one file</source>
        <translation>%1 (једна датотека)</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Слова</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Измена имена</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Убаци</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замени</translation>
    </message>
    <message>
        <source>Serialization</source>
        <translation>Серијализација</translation>
    </message>
</context>
</TS>
