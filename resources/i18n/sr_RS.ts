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
</context>
</TS>
