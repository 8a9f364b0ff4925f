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
        <source>Files to delete: %1. Deleted files are removed permanently, not moved to the trash.</source>
        <translation>Broj datoteka za brisanje: %1. Obrisane datoteke se trajno uklanjaju, ne premeštaju se u smeće.</translation>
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
    <message>
        <source>Drop files or folders here, or use Open Files</source>
        <translation>Prevucite datoteke ili fascikle ovde, ili koristite Otvori Datoteke</translation>
    </message>
    <message>
        <source>(an empty name)</source>
        <translation>(prazno ime)</translation>
    </message>
    <message>
        <source>A file name cannot be empty, and cannot hold a folder separator or a character the system forbids</source>
        <translation>Ime datoteke ne može biti prazno niti sadržati razdvajač fascikli ili znak koji sistem ne dozvoljava</translation>
    </message>
    <message>
        <source>Windows keeps this name for a device (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9), whatever extension follows it</source>
        <translation>Windows čuva ovo ime za uređaj (CON, PRN, AUX, NUL, COM1 do COM9, LPT1 do LPT9), sa bilo kojom ekstenzijom</translation>
    </message>
    <message>
        <source>Windows does not take a file name that ends in a dot or a blank</source>
        <translation>Windows ne prihvata ime datoteke koje se završava tačkom ili razmakom</translation>
    </message>
    <message>
        <source>The drive does not tell capital and small letters apart, and another entry has this name</source>
        <translation>Disk ne razlikuje velika i mala slova, a druga stavka već ima ovo ime</translation>
    </message>
    <message>
        <source>Another row of the list holds this name</source>
        <translation>Drugi red spiska već nosi ovo ime</translation>
    </message>
    <message>
        <source>The regular expression gave up on this name: matching it took too many steps, so it counts as not matched and the name stays as it is</source>
        <translation>Pretraga regularnim izrazom je prekinuta na ovom imenu: trebalo je previše koraka, pa se smatra da se ime ne poklapa i ostaje kakvo jeste</translation>
    </message>
    <message>
        <source>The regular expression &quot;%1&quot; is not valid: %2 (at position %3). Nothing is renamed.</source>
        <translation>Regularni izraz „%1“ nije ispravan: %2 (na poziciji %3). Ništa se ne preimenuje.</translation>
    </message>
    <message>
        <source>You are not allowed to change this folder</source>
        <translation>Nemate dozvolu da menjate ovu fasciklu</translation>
    </message>
    <message>
        <source>The system does not allow this change (the file may be locked or protected)</source>
        <translation>Sistem ne dozvoljava ovu izmenu (datoteka je možda zaključana ili zaštićena)</translation>
    </message>
    <message>
        <source>The drive is read-only</source>
        <translation>Disk je samo za čitanje</translation>
    </message>
    <message>
        <source>There is no space left on the drive</source>
        <translation>Na disku više nema mesta</translation>
    </message>
    <message>
        <source>The name is too long for the file system</source>
        <translation>Ime je predugačko za sistem datoteka</translation>
    </message>
    <message>
        <source>The file is in use</source>
        <translation>Datoteka je u upotrebi</translation>
    </message>
    <message>
        <source>An entry that a listing of the folder does not show (a hidden file, for one) has this name</source>
        <translation>Ovo ime već ima stavka koju pregled fascikle ne prikazuje (na primer skrivena datoteka)</translation>
    </message>
    <message>
        <source>The file system does not accept this name</source>
        <translation>Sistem datoteka ne prihvata ovo ime</translation>
    </message>
    <message>
        <source>The file is not there any more</source>
        <translation>Datoteka više nije tu</translation>
    </message>
    <message>
        <source>The folder at this path is not the one the file was listed in</source>
        <translation>Fascikla na ovoj putanji nije ona u kojoj je datoteka bila na spisku</translation>
    </message>
    <message>
        <source>Another file or folder has taken the listed file&apos;s place</source>
        <translation>Druga datoteka ili fascikla zauzela je mesto datoteke sa spiska</translation>
    </message>
    <message>
        <source>Some files were not put on the list:</source>
        <translation>Neke datoteke nisu stavljene na spisak:</translation>
    </message>
    <message>
        <source>Names that are not valid text in the system&apos;s encoding: %1</source>
        <translation>Imena koja nisu ispravan tekst u kodiranju sistema: %1</translation>
    </message>
    <message>
        <source>Paths longer than the system allows: %1</source>
        <translation>Putanje duže nego što sistem dozvoljava: %1</translation>
    </message>
    <message>
        <source>Folders that could not be read: %1</source>
        <translation>Fascikle koje se nisu mogle pročitati: %1</translation>
    </message>
    <message>
        <source>Folders of the system&apos;s own file systems (such as /proc), not entered: %1</source>
        <translation>Fascikle sistemskih sistema datoteka (kao što je /proc), u koje se nije ulazilo: %1</translation>
    </message>
    <message>
        <source>Files of the system&apos;s own file systems (such as /proc), left out: %1</source>
        <translation>Datoteke sistemskih sistema datoteka (kao što je /proc), izostavljene: %1</translation>
    </message>
    <message>
        <source>Working out new names</source>
        <translation>Izračunavanje novih imena</translation>
    </message>
    <message>
        <source>Adding files</source>
        <translation>Dodavanje datoteka</translation>
    </message>
    <message>
        <source>Deleting files</source>
        <translation>Brisanje datoteka</translation>
    </message>
    <message>
        <source>Listing files</source>
        <translation>Traženje datoteka</translation>
    </message>
    <message>
        <source>Renaming files</source>
        <translation>Preimenovanje datoteka</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Novo Ime</translation>
    </message>
    <message>
        <source>Redoing renames</source>
        <translation>Ponovno preimenovanje</translation>
    </message>
    <message>
        <source>Undoing renames</source>
        <translation>Poništavanje preimenovanja</translation>
    </message>
    <message>
        <source>%1 of %2 files have their old names back.</source>
        <translation>Stara imena ponovo ima %1 od %2 datoteka.</translation>
    </message>
    <message>
        <source>%1 of %2 files have their new names again.</source>
        <translation>Nova imena ponovo ima %1 od %2 datoteka.</translation>
    </message>
    <message>
        <source>Not found where the rename left them: %1</source>
        <translation>Nisu nađene tamo gde ih je preimenovanje ostavilo: %1</translation>
    </message>
    <message>
        <source>The name is held by another file or folder: %1</source>
        <translation>Ime drži druga datoteka ili fascikla: %1</translation>
    </message>
    <message>
        <source>The system refused: %1</source>
        <translation>Sistem je odbio: %1</translation>
    </message>
    <message>
        <source>Not recorded first: %1</source>
        <translation>Nije prethodno zapisano: %1</translation>
    </message>
    <message>
        <source>Left under a hidden temporary name: %1</source>
        <translation>Ostavljene pod skrivenim privremenim imenom: %1</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Ostavljene su kako jesu:</translation>
    </message>
    <message>
        <source>Another program took a file&apos;s old name while Talvero had moved the file to a hidden temporary name in its folder. Files left so: %1. Each stays under that name, its row says so, and the next start of Talvero offers to finish or take back this rename.</source>
        <translation>Drugi program je zauzeo staro ime datoteke dok ju je Talvero držao pod skrivenim privremenim imenom u njenoj fascikli. Tako ostavljenih datoteka: %1. Svaka ostaje pod tim imenom, njen red to kaže, a pri sledećem pokretanju Talvero nudi da se ovo preimenovanje dovrši ili vrati.</translation>
    </message>
    <message>
        <source>Nothing was renamed: this rename needs hidden temporary names, and Talvero could not first write down its plan in %1 (%2). Make the folder writable, or free space on its drive, and try again.</source>
        <translation>Ništa nije preimenovano: ovo preimenovanje traži skrivena privremena imena, a Talvero nije mogao najpre da zapiše svoj plan u %1 (%2). Omogućite upis u fasciklu ili oslobodite prostor na njenom disku, pa pokušajte ponovo.</translation>
    </message>
    <message>
        <source>Talvero could not write down its renames in %1 (%2). They are made all the same, but cannot be undone once Talvero is closed, nor finished or taken back if Talvero is stopped in the middle; renames that need hidden temporary names are refused until the folder can be written.</source>
        <translation>Talvero nije mogao da zapiše svoja preimenovanja u %1 (%2). Ona se ipak izvode, ali ne mogu da se ponište kada se Talvero zatvori, niti da se dovrše ili vrate ako se Talvero zaustavi usred posla; preimenovanja koja traže skrivena privremena imena odbijaju se dok upis u fasciklu ne bude moguć.</translation>
    </message>
    <message>
        <source>Finishing the rename</source>
        <translation>Dovršavanje preimenovanja</translation>
    </message>
    <message>
        <source>Taking the rename back</source>
        <translation>Vraćanje preimenovanja</translation>
    </message>
    <message>
        <source>The rename needs hidden temporary names, and Talvero could not write down its plan first, so nothing was renamed</source>
        <translation>Preimenovanje traži skrivena privremena imena, a Talvero nije mogao najpre da zapiše svoj plan, pa ništa nije preimenovano</translation>
    </message>
    <message>
        <source>Another program took the file&apos;s old name while the file was under a hidden temporary name in its folder: the file stays there, and the next start of Talvero offers to finish or take back the rename</source>
        <translation>Drugi program je zauzeo staro ime datoteke dok je ona bila pod skrivenim privremenim imenom u svojoj fascikli: datoteka ostaje tu, a pri sledećem pokretanju Talvero nudi da se preimenovanje dovrši ili vrati</translation>
    </message>
    <message>
        <source>Reading dates</source>
        <translation>Čitanje datuma</translation>
    </message>
    <message>
        <source>This build of Talvero does not read the %1 of files: it was made without the libraries that read photos, songs and videos</source>
        <translation>Ovo izdanje programa Talvero ne čita podatak „%1“ datoteka: napravljeno je bez biblioteka koje čitaju fotografije, pesme i video-zapise</translation>
    </message>
    <message>
        <source>This file holds no %1</source>
        <translation>Ova datoteka ne sadrži podatak „%1“</translation>
    </message>
    <message>
        <source>Talvero could not read the %1 of this file: it is damaged, or not the kind of file its name says</source>
        <translation>Talvero nije mogao da pročita podatak „%1“ ove datoteke: oštećena je, ili nije vrsta datoteke koju njeno ime kaže</translation>
    </message>
    <message>
        <source>Talvero could not open this file to read its %1: %2</source>
        <translation>Talvero nije mogao da otvori ovu datoteku da pročita podatak „%1“: %2</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; opens a field with &quot;{&quot; at position %2 and does not close it with &quot;}&quot; (&quot;{{&quot; stands for a brace). Nothing is renamed.</source>
        <translation>Tekst „%1“ otvara polje znakom „{“ na poziciji %2 i ne zatvara ga znakom „}“ („{{“ znači jednu zagradu). Ništa nije preimenovano.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; names a field &quot;%2&quot; at position %3, and no field has that name. Nothing is renamed.</source>
        <translation>Tekst „%1“ na poziciji %3 navodi polje „%2“, a nijedno polje se tako ne zove. Ništa nije preimenovano.</translation>
    </message>
    <message>
        <source>The text &quot;%1&quot; has a &quot;}&quot; at position %2 that closes no field (&quot;}}&quot; stands for a brace). Nothing is renamed.</source>
        <translation>Tekst „%1“ na poziciji %2 ima „}“ koje ne zatvara nijedno polje („}}“ znači jednu zagradu). Ništa nije preimenovano.</translation>
    </message>
    <message>
        <source>The field &quot;{%1}&quot; of the text &quot;%2&quot; has a format its kind does not take: a date takes a date format (yyyy-MM-dd), a number or a text a count of characters ({track:2}), and the fields of one chain must be of one kind. Nothing is renamed.</source>
        <translation>Polje „{%1}“ teksta „%2“ ima oblik koji njegova vrsta ne prima: datum prima oblik datuma (yyyy-MM-dd), broj ili tekst broj znakova ({track:2}), a polja jednog lanca moraju biti iste vrste. Ništa nije preimenovano.</translation>
    </message>
    <message>
        <source>Step %1 of the recipe: the regular expression &quot;%2&quot; is not valid: %3 (at position %4). Nothing is renamed.</source>
        <translation>Korak %1 recepta: regularni izraz &quot;%2&quot; nije ispravan: %3 (na poziciji %4). Ništa se ne preimenuje.</translation>
    </message>
    <message>
        <source>Files to rename</source>
        <translation>Datoteke za preimenovanje</translation>
    </message>
    <message>
        <source>New name</source>
        <translation>Novo ime</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Nepromenjeno</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Odbijeno: %1</translation>
    </message>
    <message>
        <source>Step %1 of the recipe: the text &quot;%2&quot; opens a field with &quot;{&quot; at position %3 and does not close it with &quot;}&quot; (&quot;{{&quot; stands for a brace). Nothing is renamed.</source>
        <translation>Korak %1 recepta: tekst „%2“ otvara polje znakom „{“ na poziciji %3 i ne zatvara ga znakom „}“ („{{“ znači jednu zagradu). Ništa nije preimenovano.</translation>
    </message>
    <message>
        <source>Step %1 of the recipe: the text &quot;%2&quot; names a field &quot;%3&quot; at position %4, and no field has that name. Nothing is renamed.</source>
        <translation>Korak %1 recepta: tekst „%2“ na poziciji %4 navodi polje „%3“, a nijedno polje se tako ne zove. Ništa nije preimenovano.</translation>
    </message>
    <message>
        <source>Step %1 of the recipe: the text &quot;%2&quot; has a &quot;}&quot; at position %3 that closes no field (&quot;}}&quot; stands for a brace). Nothing is renamed.</source>
        <translation>Korak %1 recepta: tekst „%2“ na poziciji %3 ima „}“ koje ne zatvara nijedno polje („}}“ znači jednu zagradu). Ništa nije preimenovano.</translation>
    </message>
    <message>
        <source>Step %1 of the recipe: the field &quot;{%2}&quot; of the text &quot;%3&quot; has a format its kind does not take: a date takes a date format (yyyy-MM-dd), a number or a text a count of characters ({track:2}), and the fields of one chain must be of one kind. Nothing is renamed.</source>
        <translation>Korak %1 recepta: polje „{%2}“ teksta „%3“ ima oblik koji njegova vrsta ne prima: datum prima oblik datuma (yyyy-MM-dd), broj ili tekst broj znakova ({track:2}), a polja jednog lanca moraju biti iste vrste. Ništa nije preimenovano.</translation>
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
        <translation>Talvero</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzija</translation>
    </message>
    <message>
        <source>Developed by Dravonix Ltd.</source>
        <translation>Razvoj: Dravonix Ltd.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O Programu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;&lt;p align=&quot;justify&quot;&gt;Talvero renames and deletes files on disk at once, as soon as a command is given. Renames can be undone, also after the program was closed; deletions cannot. The program is provided as is, without warranty of any kind. You are responsible for keeping copies of your important files.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body style=&quot;font-family:&apos;Sans Serif&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;&lt;p align=&quot;justify&quot;&gt;Talvero preimenuje i briše datoteke na disku odmah, čim se komanda zada. Preimenovanja se mogu poništiti, i pošto je program zatvoren; brisanja ne mogu. Program se daje takav kakav jeste, bez ikakve garancije. Vi ste odgovorni da sačuvate kopije svojih važnih datoteka.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Copyright © 2026 Dravonix Ltd.</source>
        <translation>Autorska Prava © 2026 Dravonix Ltd.</translation>
    </message>
    <message>
        <source>All Rights Reserved</source>
        <translation>Sva Prava Zadržana</translation>
    </message>
    <message>
        <source>web: &lt;a href=&quot;https://dravonix.example/talvero&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#2d76d0;&quot;&gt;https://dravonix.example/talvero&lt;/span&gt;&lt;/a&gt;</source>
        <translation>web: &lt;a href=&quot;https://dravonix.example/talvero&quot;&gt;&lt;span style=&quot;text-decoration: underline; color:#2d76d0;&quot;&gt;https://dravonix.example/talvero&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>email: &lt;a href=&quot;mailto:talvero@dravonix.example&quot;&gt;talvero@dravonix.example&lt;/a&gt;</source>
        <translation>e-pošta: &lt;a href=&quot;mailto:talvero@dravonix.example&quot;&gt;talvero@dravonix.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Thanks To</source>
        <translation>Zahvaljujući</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mailto:design@dravonix.example&quot;&gt;Dravonix Design Team&lt;/a&gt; &lt;br&gt;(Design, Development, Serbian Translation)</source>
        <translation>&lt;a href=&quot;mailto:design@dravonix.example&quot;&gt;Dravonix Tim za Dizajn&lt;/a&gt; &lt;br&gt;(Dizajn, Razvoj, Srpski Prevod)</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;mailto:qa@dravonix.example&quot;&gt;Dravonix QA Team&lt;/a&gt; &lt;br&gt;(Development, Testing)</source>
        <translation>&lt;a href=&quot;mailto:qa@dravonix.example&quot;&gt;Dravonix Tim za Kontrolu Kvaliteta&lt;/a&gt; &lt;br&gt;(Razvoj, Testiranje)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U Redu</translation>
    </message>
    <message>
        <source>About Talvero</source>
        <translation>O Programu Talvero</translation>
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
        <translation>Molimo vas izaberite jezik koji će aplikacija koristiti:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Jezik:</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Sistemski Jezik</translation>
    </message>
    <message>
        <source>American English</source>
        <translation>Američki Engleski</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Srpski</translation>
    </message>
    <message>
        <source>Serbian Latin</source>
        <translation>Srpski Latinica</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U Redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Language Talvero</source>
        <translation>Jezik Talvero</translation>
    </message>
    <message>
        <source>Message Talvero</source>
        <translation>Poruka Talvero</translation>
    </message>
    <message>
        <source>The language for this application has been changed. The change will take effect the next time the application is started</source>
        <translation>Jezik aplikacije je promenjen. Promena će imati efekat tek kad se sledeći put aplikacija pokrene</translation>
    </message>
    <message>
        <source>The language could not be saved, because the settings cannot be written to %1. The application keeps the language it had.</source>
        <translation>Jezik nije sačuvan, jer podešavanja ne mogu da se upišu u %1. Aplikacija zadržava jezik koji je imala.</translation>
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
        <source>Regular expression</source>
        <translation>Regularni izraz</translation>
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
    <message>
        <source>Preview</source>
        <translation>Pregled</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponovi</translation>
    </message>
    <message>
        <source>Show the new names before renaming</source>
        <translation>Prikaži nova imena pre preimenovanja</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Poništi</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Poništi: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponovi: %1</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Unfinished Rename</source>
        <translation>Nedovršeno preimenovanje</translation>
    </message>
    <message>
        <source>The record of an interrupted rename cannot be read, so nothing was changed. It was kept as %1.</source>
        <translation>Zapis prekinutog preimenovanja ne može da se pročita, pa ništa nije promenjeno. Sačuvan je kao %1.</translation>
    </message>
    <message>
        <source>Talvero was stopped while it renamed %1 files; %2 of them have their new names.</source>
        <translation>Talvero je zaustavljen dok je preimenovao datoteke (ukupno: %1); nova imena ima ih %2.</translation>
    </message>
    <message>
        <source>Finish It gives the other files their new names; Take It Back gives every file its old name again. Later leaves them as they are until the next start.</source>
        <translation>„Dovrši” daje ostalim datotekama nova imena; „Vrati” vraća svakoj datoteci staro ime. „Kasnije” ih ostavlja kako jesu do sledećeg pokretanja.</translation>
    </message>
    <message>
        <source>Finish It</source>
        <translation>Dovrši</translation>
    </message>
    <message>
        <source>Take It Back</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Kasnije</translation>
    </message>
    <message>
        <source>%1 of %2 files have their new names.</source>
        <translation>Nova imena ima %1 od %2 datoteka.</translation>
    </message>
    <message>
        <source>%1 of %2 files have their old names.</source>
        <translation>Stara imena ima %1 od %2 datoteka.</translation>
    </message>
    <message>
        <source>Not found where the rename left them: %1</source>
        <translation>Nisu nađene tamo gde ih je preimenovanje ostavilo: %1</translation>
    </message>
    <message>
        <source>The name is held by another file or folder: %1</source>
        <translation>Ime drži druga datoteka ili fascikla: %1</translation>
    </message>
    <message>
        <source>The system refused: %1</source>
        <translation>Sistem je odbio: %1</translation>
    </message>
    <message>
        <source>Left as they are:</source>
        <translation>Ostavljene su kako jesu:</translation>
    </message>
    <message>
        <source>Its files are in these folders; a hidden file there whose name begins with %1 is one that the rename had moved aside, to be given its name back by hand:</source>
        <translation>Njegove datoteke su u ovim fasciklama; skrivena datoteka u njima čije ime počinje sa %1 je ona koju je preimenovanje sklonilo, i njeno ime treba ručno vratiti:</translation>
    </message>
    <message>
        <source>Talvero was stopped while it took back a rename of %1 files; %2 of them have their old names back.</source>
        <translation>Talvero je zaustavljen dok je vraćao preimenovanje %1 datoteka; stara imena ponovo ima %2 od njih.</translation>
    </message>
    <message>
        <source>%1 of them are not where the rename left them (on a drive that is not attached, say).</source>
        <translation>Njih %1 nije tamo gde ih je preimenovanje ostavilo (na primer na disku koji nije priključen).</translation>
    </message>
    <message>
        <source>Finish It gives the other files their old names back too; Take It Back gives every file the name the rename had given it. Later leaves them as they are until the next start.</source>
        <translation>Dovrši vraća stara imena i ostalim datotekama; Vrati daje svakoj datoteci ime koje joj je preimenovanje dalo. Kasnije ih ostavlja kako jesu do sledećeg pokretanja.</translation>
    </message>
    <message>
        <source>Left under a hidden temporary name: %1</source>
        <translation>Ostavljene pod skrivenim privremenim imenom: %1</translation>
    </message>
    <message>
        <source>Stopped before the end.</source>
        <translation>Zaustavljeno pre kraja.</translation>
    </message>
    <message>
        <source>Talvero keeps the record, and offers the rest again at its next start.</source>
        <translation>Talvero čuva zapis i ostatak nudi ponovo pri sledećem pokretanju.</translation>
    </message>
    <message>
        <source>{ }</source>
        <translation>{ }</translation>
    </message>
    <message>
        <source>Insert a field: a value the file holds, such as the date a photo was taken</source>
        <translation>Ubaci polje: podatak koji datoteka sadrži, na primer datum snimanja fotografije</translation>
    </message>
    <message>
        <source>Fields</source>
        <translation>Polja</translation>
    </message>
    <message>
        <source>Replace {field} in the text by what each file holds, such as {taken:yyyy-MM-dd} or {artist}</source>
        <translation>Zameni {polje} u tekstu onim što svaka datoteka sadrži, na primer {taken:yyyy-MM-dd} ili {artist}</translation>
    </message>
    <message>
        <source>Replace {field} in the replacement by what each file holds, such as {taken:yyyy-MM-dd} or {artist}</source>
        <translation>Zameni {polje} u zameni onim što svaka datoteka sadrži, na primer {taken:yyyy-MM-dd} ili {artist}</translation>
    </message>
    <message>
        <source>By Date Taken</source>
        <translation>Po datumu snimanja</translation>
    </message>
    <message>
        <source>Sort by the date each photo was taken (a video&apos;s by when it was recorded, any other file&apos;s by when it was last modified), earliest first</source>
        <translation>Poređaj po datumu snimanja svake fotografije (video po datumu zapisa, svaku drugu datoteku po datumu poslednje izmene), najranije prvo</translation>
    </message>
    <message>
        <source>By Date Modified</source>
        <translation>Po datumu izmene</translation>
    </message>
    <message>
        <source>Sort by the date each file was last modified, earliest first</source>
        <translation>Poređaj po datumu poslednje izmene svake datoteke, najranije prvo</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Per Folder</source>
        <translation>Po Fascikli</translation>
    </message>
    <message>
        <source>Add Step</source>
        <translation>Dodaj Korak</translation>
    </message>
    <message>
        <source>Add the current tab as a step of the recipe</source>
        <translation>Dodaj trenutnu karticu kao korak recepta</translation>
    </message>
    <message>
        <source>Remove Step</source>
        <translation>Ukloni Korak</translation>
    </message>
    <message>
        <source>Remove the selected step</source>
        <translation>Ukloni izabrani korak</translation>
    </message>
    <message>
        <source>Step Up</source>
        <translation>Korak Gore</translation>
    </message>
    <message>
        <source>Move the selected step up</source>
        <translation>Pomeri izabrani korak nagore</translation>
    </message>
    <message>
        <source>Step Down</source>
        <translation>Korak Dole</translation>
    </message>
    <message>
        <source>Move the selected step down</source>
        <translation>Pomeri izabrani korak nadole</translation>
    </message>
    <message>
        <source>Clear Recipe</source>
        <translation>Očisti Recept</translation>
    </message>
    <message>
        <source>Clear the recipe: Rename works from the current tab again</source>
        <translation>Očisti recept: Preimenuj ponovo radi po trenutnoj kartici</translation>
    </message>
    <message>
        <source>Save Recipe…</source>
        <translation>Sačuvaj Recept…</translation>
    </message>
    <message>
        <source>Save the recipe under a name</source>
        <translation>Sačuvaj recept pod imenom</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Uvezi…</translation>
    </message>
    <message>
        <source>Load a recipe from a file</source>
        <translation>Učitaj recept iz datoteke</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Izvezi…</translation>
    </message>
    <message>
        <source>Write the recipe to a file</source>
        <translation>Zapiši recept u datoteku</translation>
    </message>
    <message>
        <source>Saved Recipes</source>
        <translation>Sačuvani Recepti</translation>
    </message>
    <message>
        <source>Message Talvero</source>
        <translation>Poruka Talvero</translation>
    </message>
    <message>
        <source>The saved recipe &quot;%1&quot; can&apos;t be loaded.</source>
        <translation>Sačuvani recept &quot;%1&quot; ne može da se učita.</translation>
    </message>
    <message>
        <source>Save Recipe</source>
        <translation>Sačuvaj Recept</translation>
    </message>
    <message>
        <source>Name of the recipe:</source>
        <translation>Ime recepta:</translation>
    </message>
    <message>
        <source>A recipe&apos;s name can&apos;t be empty or begin with a dot, and can&apos;t hold any of these characters: %1</source>
        <translation>Ime recepta ne može biti prazno niti početi tačkom, i ne može sadržati nijedan od ovih znakova: %1</translation>
    </message>
    <message>
        <source>A recipe named &quot;%1&quot; is saved already. Replace it?</source>
        <translation>Recept sa imenom &quot;%1&quot; je već sačuvan. Da li da ga zameni?</translation>
    </message>
    <message>
        <source>The recipe could not be saved.</source>
        <translation>Recept nije mogao da se sačuva.</translation>
    </message>
    <message>
        <source>Import Recipe</source>
        <translation>Uvezi Recept</translation>
    </message>
    <message>
        <source>Recipes %1</source>
        <translation>Recepti %1</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; can&apos;t be imported as a recipe.</source>
        <translation>Datoteka &quot;%1&quot; ne može da se uveze kao recept.</translation>
    </message>
    <message>
        <source>Export Recipe</source>
        <translation>Izvezi Recept</translation>
    </message>
    <message>
        <source>The recipe could not be written to &quot;%1&quot;.</source>
        <translation>Recept nije mogao da se zapiše u &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The first character to delete, counted from 0: From 2 starts at the third character. From 2 and To 3 turn abcdefgh.txt into abfgh.txt.</source>
        <translation>Prvi znak koji se briše, brojano od 0: „Od“ 2 počinje od trećeg znaka. „Od“ 2 i „Do“ 3 pretvaraju abcdefgh.txt u abfgh.txt.</translation>
    </message>
    <message>
        <source>How many characters to delete, starting at From (not the position of the last one). From 2 and To 3 turn abcdefgh.txt into abfgh.txt.</source>
        <translation>Koliko znakova se briše, počev od „Od“ (a ne mesto poslednjeg znaka). „Od“ 2 i „Do“ 3 pretvaraju abcdefgh.txt u abfgh.txt.</translation>
    </message>
    <message>
        <source>Swap the search text and the replacement</source>
        <translation>Razmeni traženi tekst i zamenu</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Komande</translation>
    </message>
    <message>
        <source>Help and settings</source>
        <translation>Pomoć i podešavanja</translation>
    </message>
    <message>
        <source>Steps of the recipe</source>
        <translation>Koraci recepta</translation>
    </message>
    <message>
        <source>Saved recipes</source>
        <translation>Sačuvani recepti</translation>
    </message>
</context>
<context>
    <name>talvero::CommandLine</name>
    <message>
        <source>Renames many files at once. The files and folders given are put on the list, as if they were dropped on it.
Without a window: talvero rename, undo, redo, history or recover (see talvero rename --help).</source>
        <translation>Preimenuje mnogo datoteka odjednom. Navedene datoteke i fascikle stavljaju se na spisak, kao da su prevučene na njega.
Bez prozora: talvero rename, undo, redo, history ili recover (videti talvero rename --help).</translation>
    </message>
    <message>
        <source>Show this help and quit.</source>
        <translation>Prikaži ovu pomoć i izađi.</translation>
    </message>
    <message>
        <source>Show the version and quit.</source>
        <translation>Prikaži verziju i izađi.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>datoteke</translation>
    </message>
    <message>
        <source>Files and folders to list. A folder brings every file below it, except hidden ones.</source>
        <translation>Datoteke i fascikle za spisak. Fascikla donosi sve datoteke ispod sebe, osim skrivenih.</translation>
    </message>
    <message>
        <source>[FILE|FOLDER]...</source>
        <translation>[DATOTEKA|FASCIKLA]...</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>%1: %2 of %3</source>
        <translation>%1: %2 od %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>RenameStep</name>
    <message>
        <source>%1 of %2 files</source>
        <translation>%1 (datoteka: %2)</translation>
    </message>
    <message>
        <source>%1 of one file</source>
        <translation>%1 (jedna datoteka)</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Slova</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Izmena imena</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ubaci</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zameni</translation>
    </message>
    <message>
        <source>Serialization</source>
        <translation>Serijalizacija</translation>
    </message>
    <message>
        <source>Recipe</source>
        <translation>Recept</translation>
    </message>
</context>
<context>
    <name>RecipeList</name>
    <message>
        <source>No recipe: Rename uses the current tab. Add Step makes the tab a step of a recipe.</source>
        <translation>Nema recepta: Preimenuj radi po trenutnoj kartici. Dodaj Korak pravi od kartice korak recepta.</translation>
    </message>
</context>
<context>
    <name>talvero::RecipeTexts</name>
    <message>
        <source>prefix</source>
        <translation>prefiks</translation>
    </message>
    <message>
        <source>suffix</source>
        <translation>sufiks</translation>
    </message>
    <message>
        <source>position %1</source>
        <translation>pozicija %1</translation>
    </message>
    <message>
        <source>Auto digits</source>
        <translation>cifara automatski</translation>
    </message>
    <message>
        <source>1 digit</source>
        <translation>1 cifra</translation>
    </message>
    <message>
        <source>%1 digits</source>
        <translation>cifara: %1</translation>
    </message>
    <message>
        <source>Step %1</source>
        <translation>Korak %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of step %2</source>
        <translation>&quot;%1&quot; u koraku %2</translation>
    </message>
    <message>
        <source>Insert &apos;%1&apos; as prefix</source>
        <translation>Ubaci &apos;%1&apos; kao prefiks</translation>
    </message>
    <message>
        <source>Insert &apos;%1&apos; as suffix</source>
        <translation>Ubaci &apos;%1&apos; kao sufiks</translation>
    </message>
    <message>
        <source>Insert &apos;%1&apos; at position %2</source>
        <translation>Ubaci &apos;%1&apos; na poziciju %2</translation>
    </message>
    <message>
        <source>Replace pattern &apos;%1&apos; with &apos;%2&apos;</source>
        <translation>Zameni obrazac &apos;%1&apos; sa &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Replace &apos;%1&apos; with &apos;%2&apos;</source>
        <translation>Zameni &apos;%1&apos; sa &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Delete &apos;%1&apos;</source>
        <translation>Obriši &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Delete from position %1 to the end</source>
        <translation>Obriši od pozicije %1 do kraja</translation>
    </message>
    <message>
        <source>Delete %1 characters from position %2</source>
        <translation>Obriši znakova: %1, od pozicije %2</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>SVA VELIKA</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>sva mala</translation>
    </message>
    <message>
        <source>Capitalize every word</source>
        <translation>Prvo Slovo Reči Veliko</translation>
    </message>
    <message>
        <source>Invert case</source>
        <translation>oBRNUTI</translation>
    </message>
    <message>
        <source>Number from %1 by %2, %3, %4, per folder</source>
        <translation>Numeriši od %1 za %2, %3, %4, po fascikli</translation>
    </message>
    <message>
        <source>Number from %1 by %2, %3, %4</source>
        <translation>Numeriši od %1 za %2, %3, %4</translation>
    </message>
    <message>
        <source>The file can&apos;t be read: %1</source>
        <translation>Datoteka ne može da se pročita: %1</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>To nije datoteka.</translation>
    </message>
    <message>
        <source>The file is larger than a recipe can be (%1 KB at most).</source>
        <translation>Datoteka je veća nego što recept može biti (najviše %1 KB).</translation>
    </message>
    <message>
        <source>The file is not a recipe: it does not hold JSON (%1, at byte %2).</source>
        <translation>Datoteka nije recept: ne sadrži JSON (%1, na bajtu %2).</translation>
    </message>
    <message>
        <source>The file is not a recipe: its values are nested far deeper than a recipe&apos;s.</source>
        <translation>Datoteka nije recept: vrednosti u njoj su ugnežđene mnogo dublje nego u receptu.</translation>
    </message>
    <message>
        <source>The file is not a recipe: it holds no JSON object.</source>
        <translation>Datoteka nije recept: ne sadrži JSON objekat.</translation>
    </message>
    <message>
        <source>The file is not a recipe: its %1 is not &quot;%2&quot;.</source>
        <translation>Datoteka nije recept: njen %1 nije &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The recipe is of a newer version than this Talvero reads: its %1 is %2, and this Talvero reads version %3.</source>
        <translation>Recept je novije verzije nego što ovaj Talvero čita: njegov %1 je %2, a ovaj Talvero čita verziju %3.</translation>
    </message>
    <message>
        <source>The recipe has %1 steps; a recipe may have %2 at most.</source>
        <translation>Recept ima koraka: %1; recept može imati najviše %2.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 nedostaje.</translation>
    </message>
    <message>
        <source>%1 must be a text.</source>
        <translation>%1 mora biti tekst.</translation>
    </message>
    <message>
        <source>%1 must be a whole number.</source>
        <translation>%1 mora biti ceo broj.</translation>
    </message>
    <message>
        <source>%1 must be true or false.</source>
        <translation>%1 mora biti true ili false.</translation>
    </message>
    <message>
        <source>%1 must be a list.</source>
        <translation>%1 mora biti lista.</translation>
    </message>
    <message>
        <source>%1 must be an object.</source>
        <translation>%1 mora biti objekat.</translation>
    </message>
    <message>
        <source>%1 is %2; it must be from %3 to %4.</source>
        <translation>%1 je %2; mora biti od %3 do %4.</translation>
    </message>
    <message>
        <source>%1 is &quot;%2&quot;, which this Talvero does not know; it must be one of %3.</source>
        <translation>%1 je &quot;%2&quot;, što ovaj Talvero ne poznaje; mora biti nešto od: %3.</translation>
    </message>
    <message>
        <source>%1 is not a field of a recipe.</source>
        <translation>%1 nije polje recepta.</translation>
    </message>
    <message>
        <source>%1 holds %2, which its text may not hold.</source>
        <translation>%1 sadrži %2, što taj tekst ne sme da sadrži.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters.</source>
        <translation>%1 je duže od %2 znakova.</translation>
    </message>
    <message>
        <source>Insert fields &apos;%1&apos; as prefix</source>
        <translation>Ubaci polja &apos;%1&apos; kao prefiks</translation>
    </message>
    <message>
        <source>Insert fields &apos;%1&apos; as suffix</source>
        <translation>Ubaci polja &apos;%1&apos; kao sufiks</translation>
    </message>
    <message>
        <source>Insert fields &apos;%1&apos; at position %2</source>
        <translation>Ubaci polja &apos;%1&apos; na poziciju %2</translation>
    </message>
    <message>
        <source>Replace pattern &apos;%1&apos; with fields &apos;%2&apos;</source>
        <translation>Zameni obrazac &apos;%1&apos; poljima &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Replace &apos;%1&apos; with fields &apos;%2&apos;</source>
        <translation>Zameni &apos;%1&apos; poljima &apos;%2&apos;</translation>
    </message>
</context>
<context>
    <name>OpenFilesModel</name>
    <message numerus="yes">
        <source>%Ln byte</source>
        <translation>
            <numerusform>%Ln bajt</numerusform>
            <numerusform>%Ln bajta</numerusform>
            <numerusform>%Ln bajtova</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bajt</numerusform>
            <numerusform>%Ln bajta</numerusform>
            <numerusform>%Ln bajtova</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 PiB</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 EiB</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>date taken</source>
        <translation>datum snimanja</translation>
    </message>
    <message>
        <source>date recorded</source>
        <translation>datum zapisa videa</translation>
    </message>
    <message>
        <source>date modified</source>
        <translation>datum izmene</translation>
    </message>
    <message>
        <source>camera make</source>
        <translation>proizvođač fotoaparata</translation>
    </message>
    <message>
        <source>camera model</source>
        <translation>model fotoaparata</translation>
    </message>
    <message>
        <source>lens</source>
        <translation>objektiv</translation>
    </message>
    <message>
        <source>width</source>
        <translation>širina</translation>
    </message>
    <message>
        <source>height</source>
        <translation>visina</translation>
    </message>
    <message>
        <source>ISO speed</source>
        <translation>ISO osetljivost</translation>
    </message>
    <message>
        <source>artist</source>
        <translation>izvođač</translation>
    </message>
    <message>
        <source>album artist</source>
        <translation>izvođač albuma</translation>
    </message>
    <message>
        <source>album</source>
        <translation>album</translation>
    </message>
    <message>
        <source>title</source>
        <translation>naslov</translation>
    </message>
    <message>
        <source>track number</source>
        <translation>broj numere</translation>
    </message>
    <message>
        <source>disc number</source>
        <translation>broj diska</translation>
    </message>
    <message>
        <source>year</source>
        <translation>godina</translation>
    </message>
    <message>
        <source>genre</source>
        <translation>žanr</translation>
    </message>
    <message>
        <source>duration</source>
        <translation>trajanje</translation>
    </message>
    <message>
        <source>folder name</source>
        <translation>ime fascikle</translation>
    </message>
    <message>
        <source>size in bytes</source>
        <translation>veličina u bajtovima</translation>
    </message>
    <message>
        <source>extension</source>
        <translation>nastavak</translation>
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
        <translation>Upotreba: talvero NAREDBA [OPCIJE] [--] [PUTANJA]...
Preimenuje datoteke iz skripte, istim planom, zapisom i istorijom kao prozor.

Naredbe:
  rename    preimenuj navedene datoteke i fascikle (fascikla donosi svaku datoteku ispod sebe,
            bez skrivenih; - čita putanje razdvojene NUL bajtom sa standardnog ulaza)
  undo      poništi najnovije preimenovanje istorije koju deli prozor
  redo      ponovi poslednje poništeno preimenovanje
  history   ispiši istoriju, najnovije prvo
  recover   sredi prekinuto preimenovanje: --list, --finish ili --take-back

Opcije naredbe rename:
  --recipe DATOTEKA                  koraci datoteke recepta (kako je prozor izvozi)
  --insert TEKST --prefix|--suffix|--at N
  --replace NAĐI ZAMENI [--regex]    --regex čita NAĐI kao regularni izraz
  --delete TEKST
  --delete-range OD BROJ|end         znakovi od pozicije OD (brojano od 0)
  --case upper|lower|capitalize|invert
  --number POČETAK KORAK --prefix|--suffix|--at N [--digits N|auto] [--per-folder]
  --fields                           čitaj {polje} u tekstu opcije --insert ili --replace kao ono
                                     što datoteka sadrži: {taken:yyyy-MM-dd}, {artist}, {track:2}...
  --dry-run                          ispiši šta bi se uradilo (pregled prozora), ništa ne menjaj
  --json                             jedan JSON objekat po datoteci i jedan za rezime

Primeri:
  talvero rename --replace _ &quot; &quot; --dry-run ~/Scans
  talvero rename --number 1 1 --prefix --digits 3 --per-folder ~/Photos/2025
  find . -name &apos;*.JPG&apos; -print0 | talvero rename --case lower -
  talvero rename --recipe invoices.json ~/Scans &amp;&amp; talvero undo

Izlazni kodovi: 0 svaka datoteka preimenovana (ili nema šta da se radi), 1 neke odbijene,
2 pogrešna upotreba ili loš recept (ništa nije dirano), 3 prekinuto, 4 prekinuto
preimenovanje čeka da se sredi.
</translation>
    </message>
    <message>
        <source>%1 → %2 refused: %3</source>
        <translation>%1 → %2 odbijeno: %3</translation>
    </message>
    <message>
        <source>%1 left out: %2</source>
        <translation>%1 izostavljeno: %2</translation>
    </message>
    <message>
        <source>Would rename %1 files; %2 refused.</source>
        <translation>Preimenovalo bi se datoteka: %1; odbijeno: %2.</translation>
    </message>
    <message>
        <source>Renamed %1 files; %2 refused.</source>
        <translation>Preimenovano datoteka: %1; odbijeno: %2.</translation>
    </message>
    <message>
        <source>Interrupted: the other files were left as they are.</source>
        <translation>Prekinuto: ostale datoteke su ostale kakve su bile.</translation>
    </message>
    <message>
        <source>takes no files: it works on the newest step of the history</source>
        <translation>ne prima datoteke: radi na najnovijem koraku istorije</translation>
    </message>
    <message>
        <source>There is nothing to undo.</source>
        <translation>Nema šta da se poništi.</translation>
    </message>
    <message>
        <source>There is nothing to redo.</source>
        <translation>Nema šta da se ponovi.</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Poništi: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Ponovi: %1</translation>
    </message>
    <message>
        <source>The history is empty.</source>
        <translation>Istorija je prazna.</translation>
    </message>
    <message>
        <source>done    %1</source>
        <translation>urađeno   %1</translation>
    </message>
    <message>
        <source>undone  %1</source>
        <translation>poništeno %1</translation>
    </message>
    <message>
        <source>(the next undo)</source>
        <translation>(sledeće poništavanje)</translation>
    </message>
    <message>
        <source>(the next redo)</source>
        <translation>(sledeće ponavljanje)</translation>
    </message>
    <message>
        <source>give one of --list, --finish and --take-back</source>
        <translation>navedite jedno od --list, --finish i --take-back</translation>
    </message>
    <message>
        <source>The record of an interrupted rename cannot be read, so nothing was changed. It was kept as %1.</source>
        <translation>Zapis prekinutog preimenovanja ne može da se pročita, pa ništa nije promenjeno. Sačuvan je kao %1.</translation>
    </message>
    <message>
        <source>Its files are in %1; a hidden file there whose name begins with %2 is one it had moved aside.</source>
        <translation>Njegove datoteke su u %1; skrivena datoteka tamo čije ime počinje sa %2 je ona koju je ono sklonilo u stranu.</translation>
    </message>
    <message>
        <source>No rename waits to be finished or taken back.</source>
        <translation>Nijedno preimenovanje ne čeka da se dovrši ili vrati.</translation>
    </message>
    <message>
        <source>%1: an undo of %2 files was cut short; %3 of them have their old names back.</source>
        <translation>%1: poništavanje preimenovanja datoteka (ukupno: %2) je prekinuto; stara imena ponovo ima %3 od njih.</translation>
    </message>
    <message>
        <source>%1: a rename of %2 files was cut short; %3 of them have their new names.</source>
        <translation>%1: preimenovanje datoteka (ukupno: %2) je prekinuto; nova imena ima %3 od njih.</translation>
    </message>
    <message>
        <source>%1 of them are not where the rename left them.</source>
        <translation>Njih %1 nije tamo gde ih je preimenovanje ostavilo.</translation>
    </message>
    <message>
        <source>%1 of %2 files have their new names.</source>
        <translation>Nova imena ima %1 od %2 datoteka.</translation>
    </message>
    <message>
        <source>%1 of %2 files have their old names.</source>
        <translation>Stara imena ima %1 od %2 datoteka.</translation>
    </message>
    <message>
        <source>Not found where the rename left them: %1.</source>
        <translation>Nisu nađene tamo gde ih je preimenovanje ostavilo: %1.</translation>
    </message>
    <message>
        <source>The name is held by another file or folder: %1.</source>
        <translation>Ime drži druga datoteka ili fascikla: %1.</translation>
    </message>
    <message>
        <source>The system refused: %1.</source>
        <translation>Sistem je odbio: %1.</translation>
    </message>
    <message>
        <source>Left under a hidden temporary name: %1.</source>
        <translation>Ostavljene pod skrivenim privremenim imenom: %1.</translation>
    </message>
    <message>
        <source>The record is kept, to settle the rest later.</source>
        <translation>Zapis je sačuvan, da se ostatak sredi kasnije.</translation>
    </message>
    <message>
        <source>the name is not valid text in the system&apos;s encoding</source>
        <translation>ime nije ispravan tekst u kodiranju sistema</translation>
    </message>
    <message>
        <source>the path is longer than the system allows</source>
        <translation>putanja je duža nego što sistem dozvoljava</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>fascikla ne može da se pročita</translation>
    </message>
    <message>
        <source>it belongs to one of the system&apos;s own file systems, such as /proc</source>
        <translation>pripada nekom od sistemskih fajl-sistema, kao što je /proc</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from %2 to %3, not %4</source>
        <translation>--%1 prima ceo broj od %2 do %3, a ne %4</translation>
    </message>
    <message>
        <source>say where to put it: --prefix, --suffix or --at N</source>
        <translation>recite gde da se stavi: --prefix, --suffix ili --at N</translation>
    </message>
    <message>
        <source>--replace takes two values: the text to find and the text to put in its place</source>
        <translation>--replace prima dve vrednosti: tekst koji se traži i tekst koji dolazi na njegovo mesto</translation>
    </message>
    <message>
        <source>--delete-range takes two values: where to start, and how many characters or &quot;end&quot;</source>
        <translation>--delete-range prima dve vrednosti: gde se počinje i koliko znakova ili „end“</translation>
    </message>
    <message>
        <source>--case takes upper, lower, capitalize or invert, not %1</source>
        <translation>--case prima upper, lower, capitalize ili invert, a ne %1</translation>
    </message>
    <message>
        <source>--number takes two values: the first number and the step between numbers</source>
        <translation>--number prima dve vrednosti: prvi broj i korak između brojeva</translation>
    </message>
    <message>
        <source>say how to rename: --recipe FILE, or one of --insert, --replace, --delete, --delete-range, --case and --number</source>
        <translation>recite kako da se preimenuje: --recipe DATOTEKA ili jedno od --insert, --replace, --delete, --delete-range, --case i --number</translation>
    </message>
    <message>
        <source>give one operation, or a recipe</source>
        <translation>navedite jednu operaciju ili recept</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 je navedeno više puta</translation>
    </message>
    <message>
        <source>the recipe has no step that is on</source>
        <translation>recept nema nijedan uključen korak</translation>
    </message>
    <message>
        <source>name the files or folders to rename, or - to read them from the standard input</source>
        <translation>navedite datoteke ili fascikle za preimenovanje, ili - da se pročitaju sa standardnog ulaza</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>nema takve datoteke ili fascikle</translation>
    </message>
    <message>
        <source>%1 is given more than once; it is renamed once</source>
        <translation>%1 je navedeno više puta; preimenuje se jednom</translation>
    </message>
    <message>
        <source>Talvero cannot keep its records in %1: renames are made, but cannot be undone afterwards, and renames that need hidden temporary names are refused.</source>
        <translation>Talvero ne može da čuva svoje zapise u %1: preimenovanja se obavljaju, ali ne mogu kasnije da se ponište, a preimenovanja kojima trebaju skrivena privremena imena se odbijaju.</translation>
    </message>
    <message>
        <source>A rename that was cut short waits to be finished or taken back, so nothing was renamed. See it with &quot;talvero recover --list&quot;, then settle it with &quot;talvero recover --finish&quot; or &quot;talvero recover --take-back&quot;.</source>
        <translation>Prekinuto preimenovanje čeka da se dovrši ili vrati, pa ništa nije preimenovano. Pogledajte ga sa „talvero recover --list“, pa ga sredite sa „talvero recover --finish“ ili „talvero recover --take-back“.</translation>
    </message>
    <message>
        <source>Another program took the old name of a file while it was under a hidden temporary name: it stays there, and &quot;talvero recover&quot; settles the rename.</source>
        <translation>Drugi program je zauzeo staro ime datoteke dok je ona bila pod skrivenim privremenim imenom: ona ostaje tu, a „talvero recover“ sredi preimenovanje.</translation>
    </message>
    <message>
        <source>--fields goes with --insert or --replace, whose text takes the fields</source>
        <translation>--fields ide uz --insert ili --replace, čiji tekst prima polja</translation>
    </message>
</context>
</TS>
