<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS@latin" sourcelanguage="en_US">
<context>
    <name>Tabela</name>
    <message>
        <source>File Name</source>
        <translation>Ime Datoteke</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Delete From Disk</source>
        <translation>Obriši Sa Diska</translation>
    </message>
    <message>
        <source>Message Talvero</source>
        <translation>Poruka Talvero</translation>
    </message>
    <message>
        <source>Selected files will be deleted. Continue?</source>
        <translation>Obeležene datoteke će biti obrisane. Nastavi?</translation>
    </message>
    <message>
        <source>File already exists</source>
        <translation>Datoteka već postoji</translation>
    </message>
    <message>
        <source>New File Name: </source>
        <translation>Novo Ime Datoteke:</translation>
    </message>
    <message>
        <source>Old File Name: </source>
        <translation>Staro Ime Datoteke:</translation>
    </message>
    <message>
        <source>File: </source>
        <translation>Datoteka: </translation>
    </message>
    <message>
        <source> doesn&apos;t exists!</source>
        <translation> ne postoji!</translation>
    </message>
    <message>
        <source>Can&apos;t rename a file</source>
        <translation>Ne može se preimenovati datoteka</translation>
    </message>
    <message>
        <source>File name can&apos;t contains special characters like: </source>
        <translation>Ime datoteke ne može sadržati specijalne karaktere kao što su:</translation>
    </message>
</context>
<context>
    <name>frmMainWindow</name>
    <message>
        <source>Insert</source>
        <translation>Ubaci</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Prefiks</translation>
    </message>
    <message>
        <source>Suffix</source>
        <translation>Sufiks</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozicija</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zameni</translation>
    </message>
    <message>
        <source>Search Text</source>
        <translation>Traženi Tekst</translation>
    </message>
    <message>
        <source>Replace With</source>
        <translation>Zameni Sa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Untill End</source>
        <translation>Do Kraja</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Slova</translation>
    </message>
    <message>
        <source>TO UPPER</source>
        <translation>SVA VELIKA</translation>
    </message>
    <message>
        <source>to lower</source>
        <translation>sva mala</translation>
    </message>
    <message>
        <source>Capitalize Every Word</source>
        <translation>Prvo Slovo Reči Veliko</translation>
    </message>
    <message>
        <source>iNVERT</source>
        <translation>oBRNUTI</translation>
    </message>
    <message>
        <source>Serialization</source>
        <translation>Serijalizacija</translation>
    </message>
    <message>
        <source>Start From</source>
        <translation>Počni Od</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>Korak</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Files</source>
        <translation>Otvori Datoteke</translation>
    </message>
    <message>
        <source>Sort Ascending</source>
        <translation>Sortiraj Rastuće</translation>
    </message>
    <message>
        <source>Sort Descending</source>
        <translation>Sortiraj Opadajuće</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Gore</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dole</translation>
    </message>
    <message>
        <source>Delete From Disk</source>
        <translation>Obriši Sa Diska</translation>
    </message>
    <message>
        <source>Delete file from hard disk</source>
        <translation>Obriši datoteku sa hard diska</translation>
    </message>
    <message>
        <source>Delete selected files</source>
        <translation>Obriši obeležene datoteke</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Obriši Datoteke</translation>
    </message>
    <message>
        <source>Delete all files from list</source>
        <translation>Obriši sve datoteke sa liste</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O Programu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>Talvero</source>
        <translation>Talvero</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Preimenuj</translation>
    </message>
    <message>
        <source>Rename Files</source>
        <translation>Preimenuj Datoteke</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Sve Datoteke (*.*)</translation>
    </message>
    <message>
        <source>Open Files Talvero</source>
        <translation>Otvori Datoteke Talvero</translation>
    </message>
</context>
</TS>
