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
        <translation>Регуларни израз „%1“ није исправан: %2 (на позицији %3). Ништа се не преименује.</translation>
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
    <message>
        <source>Reading dates</source>
        <translation>Читање датума</translation>
    </message>
    <message>
        <source>This build of Talvero does not read the %1 of files: it was made without the libraries that read photos, songs and videos</source>
        <translation>Ово издање програма Talvero не чита податак „%1“ датотека: направљено је без библиотека које читају фотографије, песме и видео-записе</translation>
    </message>
    <message>
        <source>This file holds no %1</source>
        <translation>Ова датотека не садржи податак „%1“</translation>
    </message>
    <message>
        <source>Talvero could not read the %1 of this file: it is damaged, or not the kind of file its name says</source>
        <translation>Талверо није могао да прочита податак „%1“ ове датотеке: оштећена је, или није врста датотеке коју њено име каже</translation>
    </message>
    <message>
        <source>Talvero could not open this file to read its %1: %2</source>
        <translation>Талверо није могао да отвори ову датотеку да прочита податак „%1“: %2</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; opens a field with &quot;{&quot; at position %2 and does not close it with &quot;}&quot; (&quot;{{&quot; stands for a brace). Nothing is renamed.</source>
        <translation>Текст „%1“ отвара поље знаком „{“ на позицији %2 и не затвара га знаком „}“ („{{“ значи једну заграду). Ништа није преименовано.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; names a field &quot;%2&quot; at position %3, and no field has that name. Nothing is renamed.</source>
        <translation>Текст „%1“ на позицији %3 наводи поље „%2“, а ниједно поље се тако не зове. Ништа није преименовано.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; has a &quot;}&quot; at position %2 that closes no field (&quot;}}&quot; stands for a brace). Nothing is renamed.</source>
        <translation>Текст „%1“ на позицији %2 има „}“ које не затвара ниједно поље („}}“ значи једну заграду). Ништа није преименовано.</translation>
    </message>
    <message>
        <source>The field &quot;{%1}&quot; of the text &quot;%2&quot; has a format its kind does not take: a date takes a date format (yyyy-MM-dd), a number or a text a count of characters ({track:2}), and the fields of one chain must be of one kind. Nothing is renamed.</source>
        <translation>Поље „{%1}“ текста „%2“ има облик који његова врста не прима: датум прима облик датума (yyyy-MM-dd), број или текст број знакова ({track:2}), а поља једног ланца морају бити исте врсте. Ништа није преименовано.</translation>
    </message>
    <message>
        <source>Step %1 of the recipe: the regular expression &quot;%2&quot; is not valid: %3 (at position %4). Nothing is renamed.</source>
        <translation>Корак %1 рецепта: регуларни израз &quot;%2&quot; није исправан: %3 (на позицији %4). Ништа се не преименује.</translation>
    </message>
    <message>
        <source>Files to rename</source>
        <translation>Датотеке за преименовање</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Ново име</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Непромењено</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Одбијено: %1</translation>
    </message>
    <message>
        <source>Step %1 of the recipe: the text &quot;%2&quot; opens a field with &quot;{&quot; at position %3 and does not close it with &quot;}&quot; (&quot;{{&quot; stands for a brace). Nothing is renamed.</source>
        <translation>Корак %1 рецепта: текст „%2“ отвара поље знаком „{“ на позицији %3 и не затвара га знаком „}“ („{{“ значи једну заграду). Ништа није преименовано.</translation>
    </message>
    <message>
        <source>Step %1 of the recipe: the text &quot;%2&quot; names a field &quot;%3&quot; at position %4, and no field has that name. Nothing is renamed.</source>
        <translation>Корак %1 рецепта: текст „%2“ на позицији %4 наводи поље „%3“, а ниједно поље се тако не зове. Ништа није преименовано.</translation>
    </message>
    <message>
        <source>Step %1 of the recipe: the text &quot;%2&quot; has a &quot;}&quot; at position %3 that closes no field (&quot;}}&quot; stands for a brace). Nothing is renamed.</source>
        <translation>Корак %1 рецепта: текст „%2“ на позицији %3 има „}“ које не затвара ниједно поље („}}“ значи једну заграду). Ништа није преименовано.</translation>
    </message>
    <message>
        <source>Step %1 of the recipe: the field &quot;{%2}&quot; of the text &quot;%3&quot; has a format its kind does not take: a date takes a date format (yyyy-MM-dd), a number or a text a count of characters ({track:2}), and the fields of one chain must be of one kind. Nothing is renamed.</source>
        <translation>Корак %1 рецепта: поље „{%2}“ текста „%3“ има облик који његова врста не прима: датум прима облик датума (yyyy-MM-dd), број или текст број знакова ({track:2}), а поља једног ланца морају бити исте врсте. Ништа није преименовано.</translation>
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
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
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
    <message>
        <source>{ }</source>
        <translation>{ }</translation>
    </message>
    <message>
        <source>Insert a field: a value the file holds, such as the date a photo was taken</source>
        <translation>Убаци поље: податак који датотека садржи, на пример датум снимања фотографије</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Поља</translation>
    </message>
    <message>
        <source>Replace {field} in the text by what each file holds, such as {taken:yyyy-MM-dd} or {artist}</source>
        <translation>Замени {поље} у тексту оним што свака датотека садржи, на пример {taken:yyyy-MM-dd} или {artist}</translation>
    </message>
    <message>
        <source>Replace {field} in the replacement by what each file holds, such as {taken:yyyy-MM-dd} or {artist}</source>
        <translation>Замени {поље} у замени оним што свака датотека садржи, на пример {taken:yyyy-MM-dd} или {artist}</translation>
    </message>
    <message>
        <source>By Date Taken</source>
        <translation>По датуму снимања</translation>
    </message>
    <message>
        <source>Sort by the date each photo was taken (a video&apos;s by when it was recorded, any other file&apos;s by when it was last modified), earliest first</source>
        <translation>Поређај по датуму снимања сваке фотографије (видео по датуму записа, сваку другу датотеку по датуму последње измене), најраније прво</translation>
    </message>
    <message>
        <source>By Date Modified</source>
        <translation>По датуму измене</translation>
    </message>
    <message>
        <source>Sort by the date each file was last modified, earliest first</source>
        <translation>Поређај по датуму последње измене сваке датотеке, најраније прво</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифре</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Ауто</translation>
    </message>
    <message>
        <source>Per Folder</source>
        <translation>По Фасцикли</translation>
    </message>
    <message>
        <source>Add Step</source>
        <translation>Додај Корак</translation>
    </message>
    <message>
        <source>Add the current tab as a step of the recipe</source>
        <translation>Додај тренутну картицу као корак рецепта</translation>
    </message>
    <message>
        <source>Remove Step</source>
        <translation>Уклони Корак</translation>
    </message>
    <message>
        <source>Remove the selected step</source>
        <translation>Уклони изабрани корак</translation>
    </message>
    <message>
        <source>Step Up</source>
        <translation>Корак Горе</translation>
    </message>
    <message>
        <source>Move the selected step up</source>
        <translation>Помери изабрани корак нагоре</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Корак Доле</translation>
    </message>
    <message>
        <source>Move the selected step down</source>
        <translation>Помери изабрани корак надоле</translation>
    </message>
    <message>
        <source>Clear Recipe</source>
        <translation>Очисти Рецепт</translation>
    </message>
    <message>
        <source>Clear the recipe: Rename works from the current tab again</source>
        <translation>Очисти рецепт: Преименуј поново ради по тренутној картици</translation>
    </message>
    <message>
        <source>Save Recipe…</source>
        <translation>Сачувај Рецепт…</translation>
    </message>
    <message>
        <source>Save the recipe under a name</source>
        <translation>Сачувај рецепт под именом</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Увези…</translation>
    </message>
    <message>
        <source>Load a recipe from a file</source>
        <translation>Учитај рецепт из датотеке</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Извези…</translation>
    </message>
    <message>
        <source>Write the recipe to a file</source>
        <translation>Запиши рецепт у датотеку</translation>
    </message>
    <message>
        <source>Saved Recipes</source>
        <translation>Сачувани Рецепти</translation>
    </message>
    <message>
        <source>Message Talvero</source>
        <translation>Порука Талверо</translation>
    </message>
    <message>
        <source>The saved recipe &quot;%1&quot; can&apos;t be loaded.</source>
        <translation>Сачувани рецепт &quot;%1&quot; не може да се учита.</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Сачувај Рецепт</translation>
    </message>
    <message>
        <source>Name of the recipe:</source>
        <translation>Име рецепта:</translation>
    </message>
    <message>
        <source>A recipe&apos;s name can&apos;t be empty or begin with a dot, and can&apos;t hold any of these characters: %1</source>
        <translation>Име рецепта не може бити празно нити почети тачком, и не може садржати ниједан од ових знакова: %1</translation>
    </message>
    <message>
        <source>A recipe named &quot;%1&quot; is saved already. Replace it?</source>
        <translation>Рецепт са именом &quot;%1&quot; је већ сачуван. Да ли да га замени?</translation>
    </message>
    <message>
        <source>The recipe could not be saved.</source>
        <translation>Рецепт није могао да се сачува.</translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation>Увези Рецепт</translation>
    </message>
    <message>
        <source>Recipes %1</source>
        <translation>Рецепти %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be imported as a recipe.</source>
        <translation>Датотека &quot;%1&quot; не може да се увезе као рецепт.</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>Извези Рецепт</translation>
    </message>
    <message>
        <source>The recipe could not be written to &quot;%1&quot;.</source>
        <translation>Рецепт није могао да се запише у &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The first character to delete, counted from 0: From 2 starts at the third character. From 2 and To 3 turn abcdefgh.txt into abfgh.txt.</source>
        <translation>Први знак који се брише, бројано од 0: „Од“ 2 почиње од трећег знака. „Од“ 2 и „До“ 3 претварају абвгдђеж.txt у абђеж.txt.</translation>
    </message>
    <message>
        <source>How many characters to delete, starting at From (not the position of the last one). From 2 and To 3 turn abcdefgh.txt into abfgh.txt.</source>
        <translation>Колико знакова се брише, почев од „Од“ (а не место последњег знака). „Од“ 2 и „До“ 3 претварају абвгдђеж.txt у абђеж.txt.</translation>
    </message>
    <message>
        <source>Swap the search text and the replacement</source>
        <translation>Размени тражени текст и замену</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команде</translation>
    </message>
    <message>
        <source>Help and settings</source>
        <translation>Помоћ и подешавања</translation>
    </message>
    <message>
        <source>Steps of the recipe</source>
        <translation>Кораци рецепта</translation>
    </message>
    <message>
        <source>Saved recipes</source>
        <translation>Сачувани рецепти</translation>
    </message>
</context>
<context>
    <name>talvero::CommandLine</name>
    <message>
        <source>Renames many files at once. The files and folders given are put on the list, as if they were dropped on it.
Without a window: talvero rename, undo, redo, history or recover (see talvero rename --help).</source>
        <translation>Преименује много датотека одједном. Наведене датотеке и фасцикле стављају се на списак, као да су превучене на њега.
Без прозора: talvero rename, undo, redo, history или recover (видети talvero rename --help).</translation>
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
    <message>
        <source>Recipe</source>
        <translation>Рецепт</translation>
    </message>
</context>
<context>
    <name>RecipeList</name>
    <message>
        <source>No recipe: Rename uses the current tab. Add Step makes the tab a step of a recipe.</source>
        <translation>Нема рецепта: Преименуј ради по тренутној картици. Додај Корак прави од картице корак рецепта.</translation>
    </message>
</context>
<context>
    <name>talvero::RecipeTexts</name>
    <message>
        <source>prefix</source>
        <translation>префикс</translation>
    </message>
    <message>
        <source>suffix</source>
        <translation>суфикс</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>позиција %1</translation>
    </message>
    <message>
        <source>Auto digits</source>
        <translation>цифара аутоматски</translation>
    </message>
    <message>
        <source>1 digit</source>
        <translation>1 цифра</translation>
    </message>
    <message>
        <source>%1 digits</source>
        <translation>цифара: %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Корак %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of step %2</source>
        <translation>&quot;%1&quot; у кораку %2</translation>
    </message>
    <message>
        <source>Insert &apos;%1&apos; as prefix</source>
        <translation>Убаци &apos;%1&apos; као префикс</translation>
    </message>
    <message>
        <source>Insert &apos;%1&apos; as suffix</source>
        <translation>Убаци &apos;%1&apos; као суфикс</translation>
    </message>
    <message>
        <source>Insert &apos;%1&apos; at position %2</source>
        <translation>Убаци &apos;%1&apos; на позицију %2</translation>
    </message>
    <message>
        <source>Replace pattern &apos;%1&apos; with &apos;%2&apos;</source>
        <translation>Замени образац &apos;%1&apos; са &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Replace &apos;%1&apos; with &apos;%2&apos;</source>
        <translation>Замени &apos;%1&apos; са &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;</source>
        <translation>Обриши &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Delete from position %1 to the end</source>
        <translation>Обриши од позиције %1 до краја</translation>
    </message>
    <message>
        <source>Delete %1 characters from position %2</source>
        <translation>Обриши знакова: %1, од позиције %2</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>СВА ВЕЛИКА</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>сва мала</translation>
    </message>
    <message>
        <source>Capitalize every word</source>
        <translation>Прво Слово Речи Велико</translation>
    </message>
    <message>
        <source>Invert case</source>
        <translation>оБРНУТИ</translation>
    </message>
    <message>
        <source>Number from %1 by %2, %3, %4, per folder</source>
        <translation>Нумериши од %1 за %2, %3, %4, по фасцикли</translation>
    </message>
    <message>
        <source>Number from %1 by %2, %3, %4</source>
        <translation>Нумериши од %1 за %2, %3, %4</translation>
    </message>
    <message>
        <source>The file can&apos;t be read: %1</source>
        <translation>Датотека не може да се прочита: %1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>То није датотека.</translation>
    </message>
    <message>
        <source>The file is larger than a recipe can be (%1 KB at most).</source>
        <translation>Датотека је већа него што рецепт може бити (највише %1 KB).</translation>
    </message>
    <message>
        <source>The file is not a recipe: it does not hold JSON (%1, at byte %2).</source>
        <translation>Датотека није рецепт: не садржи JSON (%1, на бајту %2).</translation>
    </message>
    <message>
        <source>The file is not a recipe: its values are nested far deeper than a recipe&apos;s.</source>
        <translation>Датотека није рецепт: вредности у њој су угнежђене много дубље него у рецепту.</translation>
    </message>
    <message>
        <source>The file is not a recipe: it holds no JSON object.</source>
        <translation>Датотека није рецепт: не садржи JSON објекат.</translation>
    </message>
    <message>
        <source>The file is not a recipe: its %1 is not &quot;%2&quot;.</source>
        <translation>Датотека није рецепт: њен %1 није &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The recipe is of a newer version than this Talvero reads: its %1 is %2, and this Talvero reads version %3.</source>
        <translation>Рецепт је новије верзије него што овај Талверо чита: његов %1 је %2, а овај Талверо чита верзију %3.</translation>
    </message>
    <message>
        <source>The recipe has %1 steps; a recipe may have %2 at most.</source>
        <translation>Рецепт има корака: %1; рецепт може имати највише %2.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 недостаје.</translation>
    </message>
    <message>
        <source>%1 must be a text.</source>
        <translation>%1 мора бити текст.</translation>
    </message>
    <message>
        <source>%1 must be a whole number.</source>
        <translation>%1 мора бити цео број.</translation>
    </message>
    <message>
        <source>%1 must be true or false.</source>
        <translation>%1 мора бити true или false.</translation>
    </message>
    <message>
        <source>%1 must be a list.</source>
        <translation>%1 мора бити листа.</translation>
    </message>
    <message>
        <source>%1 must be an object.</source>
        <translation>%1 мора бити објекат.</translation>
    </message>
    <message>
        <source>%1 is %2; it must be from %3 to %4.</source>
        <translation>%1 је %2; мора бити од %3 до %4.</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which this Talvero does not know; it must be one of %3.</source>
        <translation>%1 је &quot;%2&quot;, што овај Талверо не познаје; мора бити нешто од: %3.</translation>
    </message>
    <message>
        <source>%1 is not a field of a recipe.</source>
        <translation>%1 није поље рецепта.</translation>
    </message>
    <message>
        <source>%1 holds %2, which its text may not hold.</source>
        <translation>%1 садржи %2, што тај текст не сме да садржи.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1 је дуже од %2 знакова.</translation>
    </message>
    <message>
        <source>Insert fields &apos;%1&apos; as prefix</source>
        <translation>Убаци поља &apos;%1&apos; као префикс</translation>
    </message>
    <message>
        <source>Insert fields &apos;%1&apos; as suffix</source>
        <translation>Убаци поља &apos;%1&apos; као суфикс</translation>
    </message>
    <message>
        <source>Insert fields &apos;%1&apos; at position %2</source>
        <translation>Убаци поља &apos;%1&apos; на позицију %2</translation>
    </message>
    <message>
        <source>Replace pattern &apos;%1&apos; with fields &apos;%2&apos;</source>
        <translation>Замени образац &apos;%1&apos; пољима &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Replace &apos;%1&apos; with fields &apos;%2&apos;</source>
        <translation>Замени &apos;%1&apos; пољима &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>OpenFilesModel</name>
    <message numerus="yes">
        <source>%Ln byte</source>
        <translation>
            <numerusform>%Ln бајт</numerusform>
            <numerusform>%Ln бајта</numerusform>
            <numerusform>%Ln бајтова</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln бајт</numerusform>
            <numerusform>%Ln бајта</numerusform>
            <numerusform>%Ln бајтова</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 КиБ</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 ГиБ</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 ТиБ</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 ПиБ</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 ЕиБ</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>date taken</source>
        <translation>датум снимања</translation>
    </message>
    <message>
        <source>date recorded</source>
        <translation>датум записа видеа</translation>
    </message>
    <message>
        <source>date modified</source>
        <translation>датум измене</translation>
    </message>
    <message>
        <source>camera make</source>
        <translation>произвођач фотоапарата</translation>
    </message>
    <message>
        <source>camera model</source>
        <translation>модел фотоапарата</translation>
    </message>
    <message>
        <source>lens</source>
        <translation>објектив</translation>
    </message>
    <message>
        <source>width</source>
        <translation>ширина</translation>
    </message>
    <message>
        <source>height</source>
        <translation>висина</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>ISO осетљивост</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>извођач</translation>
    </message>
    <message>
        <source>album artist</source>
        <translation>извођач албума</translation>
    </message>
    <message>
        <source>album</source>
        <translation>албум</translation>
    </message>
    <message>
        <source>title</source>
        <translation>наслов</translation>
    </message>
    <message>
        <source>track number</source>
        <translation>број нумере</translation>
    </message>
    <message>
        <source>disc number</source>
        <translation>број диска</translation>
    </message>
    <message>
        <source>year</source>
        <translation>година</translation>
    </message>
    <message>
        <source>genre</source>
        <translation>жанр</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>трајање</translation>
    </message>
    <message>
        <source>folder name</source>
        <translation>име фасцикле</translation>
    </message>
    <message>
        <source>size in bytes</source>
        <translation>величина у бајтовима</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>наставак</translation>
    </message>
</context>
<context>
    <name>CommandMode</name>
    <message>
        <source>Usage: talvero COMMAND [OPTIONS] [--] [PATH]...
Renames files from a script, with the same plan, record and history as the window.

Commands:
  rename    rename the files and folders named (a folder brings every file below it,
            hidden ones left out; - reads NUL-separated paths from the standard input)
  undo      take back the newest rename of the history the window shares
  redo      repeat the rename taken back last
  history   list the history, newest first
  recover   settle a rename that was cut short: --list, --finish or --take-back

Options of rename:
  --recipe FILE                      the steps of a recipe file (as the window exports it)
  --insert TEXT --prefix|--suffix|--at N
  --replace FIND WITH [--regex]      --regex reads FIND as a regular expression
  --delete TEXT
  --delete-range FROM COUNT|end      characters from position FROM (counted from 0)
  --case upper|lower|capitalize|invert
  --number START INCREMENT --prefix|--suffix|--at N [--digits N|auto] [--per-folder]
  --fields                           read {field} in the text of --insert or --replace as what
                                     each file holds: {taken:yyyy-MM-dd}, {artist}, {track:2}...
  --dry-run                          print what would be done (the window&apos;s preview), touch nothing
  --json                             one JSON object per file and one for the summary

Examples:
  talvero rename --replace _ &quot; &quot; --dry-run ~/Scans
  talvero rename --number 1 1 --prefix --digits 3 --per-folder ~/Photos/2025
  find . -name &apos;*.JPG&apos; -print0 | talvero rename --case lower -
  talvero rename --recipe invoices.json ~/Scans &amp;&amp; talvero undo

Exit codes: 0 every file renamed (or nothing to do), 1 some refused, 2 bad usage or a bad
recipe (nothing touched), 3 interrupted, 4 a rename cut short waits to be settled.
</source>
        <translation>Употреба: talvero НАРЕДБА [ОПЦИЈЕ] [--] [ПУТАЊА]...
Преименује датотеке из скрипте, истим планом, записом и историјом као прозор.

Наредбе:
  rename    преименуј наведене датотеке и фасцикле (фасцикла доноси сваку датотеку испод себе,
            без скривених; - чита путање раздвојене NUL бајтом са стандардног улаза)
  undo      поништи најновије преименовање историје коју дели прозор
  redo      понови последње поништено преименовање
  history   испиши историју, најновије прво
  recover   среди прекинуто преименовање: --list, --finish или --take-back

Опције наредбе rename:
  --recipe ДАТОТЕКА                  кораци датотеке рецепта (како је прозор извози)
  --insert ТЕКСТ --prefix|--suffix|--at N
  --replace НАЂИ ЗАМЕНИ [--regex]    --regex чита НАЂИ као регуларни израз
  --delete ТЕКСТ
  --delete-range ОД БРОЈ|end         знакови од позиције ОД (бројано од 0)
  --case upper|lower|capitalize|invert
  --number ПОЧЕТАК КОРАК --prefix|--suffix|--at N [--digits N|auto] [--per-folder]
  --fields                           читај {поље} у тексту опције --insert или --replace као оно
                                     што датотека садржи: {taken:yyyy-MM-dd}, {artist}, {track:2}...
  --dry-run                          испиши шта би се урадило (преглед прозора), ништа не мењај
  --json                             један JSON објекат по датотеци и један за резиме

Примери:
  talvero rename --replace _ &quot; &quot; --dry-run ~/Scans
  talvero rename --number 1 1 --prefix --digits 3 --per-folder ~/Photos/2025
  find . -name &apos;*.JPG&apos; -print0 | talvero rename --case lower -
  talvero rename --recipe invoices.json ~/Scans &amp;&amp; talvero undo

Излазни кодови: 0 свака датотека преименована (или нема шта да се ради), 1 неке одбијене,
2 погрешна употреба или лош рецепт (ништа није дирано), 3 прекинуто, 4 прекинуто
преименовање чека да се среди.
</translation>
    </message>
    <message>
        <source>%1 → %2 refused: %3</source>
        <translation>%1 → %2 одбијено: %3</translation>
    </message>
    <message>
        <source>%1 left out: %2</source>
        <translation>%1 изостављено: %2</translation>
    </message>
    <message>
        <source>Would rename %1 files; %2 refused.</source>
        <translation>Преименовало би се датотека: %1; одбијено: %2.</translation>
    </message>
    <message>
        <source>Renamed %1 files; %2 refused.</source>
        <translation>Преименовано датотека: %1; одбијено: %2.</translation>
    </message>
    <message>
        <source>Interrupted: the other files were left as they are.</source>
        <translation>Прекинуто: остале датотеке су остале какве су биле.</translation>
    </message>
    <message>
        <source>takes no files: it works on the newest step of the history</source>
        <translation>не прима датотеке: ради на најновијем кораку историје</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Нема шта да се поништи.</translation>
    </message>
    <message>
        <source>There is nothing to redo.</source>
        <translation>Нема шта да се понови.</translation>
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
        <source>The history is empty.</source>
        <translation>Историја је празна.</translation>
    </message>
    <message>
        <source>done    %1</source>
        <translation>урађено   %1</translation>
    </message>
    <message>
        <source>undone  %1</source>
        <translation>поништено %1</translation>
    </message>
    <message>
        <source>(the next undo)</source>
        <translation>(следеће поништавање)</translation>
    </message>
    <message>
        <source>(the next redo)</source>
        <translation>(следеће понављање)</translation>
    </message>
    <message>
        <source>give one of --list, --finish and --take-back</source>
        <translation>наведите једно од --list, --finish и --take-back</translation>
    </message>
    <message>
        <source>The record of an interrupted rename cannot be read, so nothing was changed. It was kept as %1.</source>
        <translation>Запис прекинутог преименовања не може да се прочита, па ништа није промењено. Сачуван је као %1.</translation>
    </message>
    <message>
        <source>Its files are in %1; a hidden file there whose name begins with %2 is one it had moved aside.</source>
        <translation>Његове датотеке су у %1; скривена датотека тамо чије име почиње са %2 је она коју је оно склонило у страну.</translation>
    </message>
    <message>
        <source>No rename waits to be finished or taken back.</source>
        <translation>Ниједно преименовање не чека да се доврши или врати.</translation>
    </message>
    <message>
        <source>%1: an undo of %2 files was cut short; %3 of them have their old names back.</source>
        <translation>%1: поништавање преименовања датотека (укупно: %2) је прекинуто; стара имена поново има %3 од њих.</translation>
    </message>
    <message>
        <source>%1: a rename of %2 files was cut short; %3 of them have their new names.</source>
        <translation>%1: преименовање датотека (укупно: %2) је прекинуто; нова имена има %3 од њих.</translation>
    </message>
    <message>
        <source>%1 of them are not where the rename left them.</source>
        <translation>Њих %1 није тамо где их је преименовање оставило.</translation>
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
        <source>Not found where the rename left them: %1.</source>
        <translation>Нису нађене тамо где их је преименовање оставило: %1.</translation>
    </message>
    <message>
        <source>The name is held by another file or folder: %1.</source>
        <translation>Име држи друга датотека или фасцикла: %1.</translation>
    </message>
    <message>
        <source>The system refused: %1.</source>
        <translation>Систем је одбио: %1.</translation>
    </message>
    <message>
        <source>Left under a hidden temporary name: %1.</source>
        <translation>Остављене под скривеним привременим именом: %1.</translation>
    </message>
    <message>
        <source>The record is kept, to settle the rest later.</source>
        <translation>Запис је сачуван, да се остатак среди касније.</translation>
    </message>
    <message>
        <source>the name is not valid text in the system&apos;s encoding</source>
        <translation>име није исправан текст у кодирању система</translation>
    </message>
    <message>
        <source>the path is longer than the system allows</source>
        <translation>путања је дужа него што систем дозвољава</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>фасцикла не може да се прочита</translation>
    </message>
    <message>
        <source>it belongs to one of the system&apos;s own file systems, such as /proc</source>
        <translation>припада неком од системских фајл-система, као што је /proc</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not %4</source>
        <translation>--%1 прима цео број од %2 до %3, а не %4</translation>
    </message>
    <message>
        <source>say where to put it: --prefix, --suffix or --at N</source>
        <translation>реците где да се стави: --prefix, --suffix или --at N</translation>
    </message>
    <message>
        <source>--replace takes two values: the text to find and the text to put in its place</source>
        <translation>--replace прима две вредности: текст који се тражи и текст који долази на његово место</translation>
    </message>
    <message>
        <source>--delete-range takes two values: where to start, and how many characters or &quot;end&quot;</source>
        <translation>--delete-range прима две вредности: где се почиње и колико знакова или „end“</translation>
    </message>
    <message>
        <source>--case takes upper, lower, capitalize or invert, not %1</source>
        <translation>--case прима upper, lower, capitalize или invert, а не %1</translation>
    </message>
    <message>
        <source>--number takes two values: the first number and the step between numbers</source>
        <translation>--number прима две вредности: први број и корак између бројева</translation>
    </message>
    <message>
        <source>say how to rename: --recipe FILE, or one of --insert, --replace, --delete, --delete-range, --case and --number</source>
        <translation>реците како да се преименује: --recipe ДАТОТЕКА или једно од --insert, --replace, --delete, --delete-range, --case и --number</translation>
    </message>
    <message>
        <source>give one operation, or a recipe</source>
        <translation>наведите једну операцију или рецепт</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 је наведено више пута</translation>
    </message>
    <message>
        <source>the recipe has no step that is on</source>
        <translation>рецепт нема ниједан укључен корак</translation>
    </message>
    <message>
        <source>name the files or folders to rename, or - to read them from the standard input</source>
        <translation>наведите датотеке или фасцикле за преименовање, или - да се прочитају са стандардног улаза</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>нема такве датотеке или фасцикле</translation>
    </message>
    <message>
        <source>%1 is given more than once; it is renamed once</source>
        <translation>%1 је наведено више пута; преименује се једном</translation>
    </message>
    <message>
        <source>Talvero cannot keep its records in %1: renames are made, but cannot be undone afterwards, and renames that need hidden temporary names are refused.</source>
        <translation>Талверо не може да чува своје записе у %1: преименовања се обављају, али не могу касније да се пониште, а преименовања којима требају скривена привремена имена се одбијају.</translation>
    </message>
    <message>
        <source>A rename that was cut short waits to be finished or taken back, so nothing was renamed. See it with &quot;talvero recover --list&quot;, then settle it with &quot;talvero recover --finish&quot; or &quot;talvero recover --take-back&quot;.</source>
        <translation>Прекинуто преименовање чека да се доврши или врати, па ништа није преименовано. Погледајте га са „talvero recover --list“, па га средите са „talvero recover --finish“ или „talvero recover --take-back“.</translation>
    </message>
    <message>
        <source>Another program took the old name of a file while it was under a hidden temporary name: it stays there, and &quot;talvero recover&quot; settles the rename.</source>
        <translation>Други програм је заузео старо име датотеке док је она била под скривеним привременим именом: она остаје ту, а „talvero recover“ среди преименовање.</translation>
    </message>
    <message>
        <source>--fields goes with --insert or --replace, whose text takes the fields</source>
        <translation>--fields иде уз --insert или --replace, чији текст прима поља</translation>
    </message>
</context>
</TS>
