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
        <translation>Regularni izraz &quot;%1&quot; nije ispravan: %2 (na poziciji %3). Ništa se ne preimenuje.</translation>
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
</context>
<context>
    <name>talvero::CommandLine</name>
    <message>
        <source>Renames many files at once. The files and folders given are put on the list, as if they were dropped on it.</source>
        <translation>Preimenuje mnogo datoteka odjednom. Navedene datoteke i fascikle stavljaju se na spisak, kao da su prevučene na njega.</translation>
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
</context>
</TS>
