<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>Catalogue</name>
    <message>
        <location filename="../conversion/Catalogue.cpp" line="+21"/>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Název kategorie %1 začíná nebo končí mezerou či řídicím znakem.</source>
        <translation>The name of the category %1 starts or ends with a space or a control character.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Název kategorie %1 obsahuje konec řádku nebo nulový znak.</source>
        <translation>The name of the category %1 contains a line end or a null character.</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Jednotka %1 v kategorii %2</source>
        <translation>The unit %1 in the category %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>%1 má v názvu znak „=“.</source>
        <translation>%1 has the character “=” in its name.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 má název začínající znakem „;“, řádek by se načetl jako poznámka.</source>
        <translation>%1 has a name starting with the character “;”, so the line would be read as a comment.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 by se načetla jako záhlaví kategorie (řádek začíná „[“ a končí „]“).</source>
        <translation>%1 would be read as a category heading (the line starts with “[” and ends with “]”).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 má název začínající nebo končící mezerou či řídicím znakem.</source>
        <translation>%1 has a name starting or ending with a space or a control character.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 obsahuje v názvu nebo definici konec řádku nebo nulový znak.</source>
        <translation>%1 contains a line end or a null character in its name or definition.</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Kategorie %1 se jmenuje stejně jako %2 (na velikosti písmen nezáleží); v souboru je nelze rozlišit.</source>
        <translation>The category %1 has the same name as %2 (letter case does not count); the file cannot tell them apart.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Jednotka %1 v kategorii %2 se jmenuje stejně jako %3 (na velikosti písmen nezáleží); v souboru je nelze rozlišit.</source>
        <translation>The unit %1 in the category %2 has the same name as %3 (letter case does not count); the file cannot tell them apart.</translation>
    </message>
</context>
<context>
    <name>Converter</name>
    <message>
        <location filename="../conversion/Converter.cpp" line="+32"/>
        <source>Vstup nelze vyhodnotit: %1</source>
        <translation>The input cannot be evaluated: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jednotka „%1“ má chybnou definici: %2</source>
        <translation>The unit “%1” has a faulty definition: %2</translation>
    </message>
</context>
<context>
    <name>EFileError</name>
    <message>
        <location filename="../conversion/FileError.h" line="+30"/>
        <source>není obyčejný soubor (je to roura, zařízení nebo soket)</source>
        <translation>is not a regular file (it is a pipe, a device or a socket)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>je příliš velký (%1 bajtů, nejvýše %2)</source>
        <translation>is too large (%1 bytes, at most %2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>obsahuje na řádku %1 znak NUL</source>
        <translation>contains a NUL character on line %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>je označen jako UTF-8, ale na řádku %1 obsahuje bajty, které UTF-8 nejsou</source>
        <translation>is marked as UTF-8, but on line %1 contains bytes that are not UTF-8</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>není prázdný, ale neobsahuje žádnou kategorii (řádek „[název]“)</source>
        <translation>is not empty, but contains no category (a line “[name]”)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>je symbolický odkaz, který vede v kruhu</source>
        <translation>is a symbolic link that leads round in a loop</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Soubor „%1“ %2; %3.</source>
        <translation>The file “%1” %2; %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nelze jej otevřít</source>
        <translation>it cannot be opened</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>nelze do něj uložit</source>
        <translation>it cannot be saved to</translation>
    </message>
</context>
<context>
    <name>Evaluation</name>
    <message>
        <location filename="../conversion/Evaluation.cpp" line="+61"/>
        <source>znak „%1“ nelze ve výrazu použít</source>
        <translation>the character “%1” cannot be used in an expression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>hodnota „%1“ není číslo</source>
        <translation>the value “%1” is not a number</translation>
    </message>
</context>
<context>
    <name>FactorLine</name>
    <message>
        <location filename="../conversion/FactorLine.cpp" line="+64"/>
        <source>1 %1 = %2 %3 · přesně</source>
        <translation>1 %1 = %2 %3 · exact</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 %1 ≈ %2 %3</source>
        <translation>1 %1 ≈ %2 %3</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../info/About.cpp" line="+23"/>
        <source>Konverze jednotek</source>
        <translation>Unit converter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Velmora rychle převádí hodnoty mezi jednotkami, které si popíšete ve vlastním souboru. Používáním programu přijímáte podmínky užití uvedené na webu výrobce.</source>
        <translation>Velmora quickly converts values between units that you describe in a file of your own. By using the program you accept the terms of use on the maker&apos;s web site.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>O Aplikaci</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Verze: %1 %2</source>
        <translation>Version: %1 %2</translation>
    </message>
</context>
<context>
    <name>TAllUnitsWindow</name>
    <message>
        <location filename="../window/AllUnitsWindow.cpp" line="+15"/>
        <source>Všechny jednotky</source>
        <translation>All units</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Ctrl+C zkopíruje vybrané řádky</source>
        <translation>Ctrl+C copies the selected rows</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kopírovat &amp;řádky</source>
        <translation>Copy &amp;rows</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zkopíruje vybrané řádky jako text oddělený tabulátory</source>
        <translation>Copies the selected rows as tab-separated text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopírovat &amp;vše</source>
        <translation>Copy &amp;all</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zkopíruje celou tabulku jako text oddělený tabulátory</source>
        <translation>Copies the whole table as tab-separated text</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Všechny jednotky – %1</source>
        <translation>All units – %1</translation>
    </message>
</context>
<context>
    <name>TCatalogueDocument</name>
    <message>
        <location filename="../conversion/CatalogueDocument.cpp" line="+15"/>
        <source>Beze jména.dat</source>
        <translation>Untitled.dat</translation>
    </message>
</context>
<context>
    <name>TCategoryPage</name>
    <message>
        <location filename="../window/CategoryPage.cpp" line="+36"/>
        <source>Vstup</source>
        <translation>Input</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Výstup</source>
        <translation>Output</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Prohodit jednotky (Ctrl+R)</source>
        <translation>Swap units (Ctrl+R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prohodit vstupní a výstupní jednotku</source>
        <translation>Swap the input and output units</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Oblíbená jednotka</source>
        <translation>Favourite unit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Oblíbené jednotky stojí v seznamech své kategorie první</source>
        <translation>Favourite units stand first in the lists of their category</translation>
    </message>
</context>
<context>
    <name>TFEdit</name>
    <message>
        <location filename="../category/UEdit.cpp" line="+27"/>
        <source>Nastavení jednotek</source>
        <translation>Unit settings</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Jméno kategorie</source>
        <translation>Category name</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Zpět</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TFMain</name>
    <message>
        <location filename="../window/Main.cpp" line="+39"/>
        <source>Konverze jednotek</source>
        <translation>Unit converter</translation>
    </message>
    <message>
        <location line="+99"/>
        <source>Konverze jednotek - %1</source>
        <translation>Unit converter - %1</translation>
    </message>
    <message>
        <location filename="../window/MainCategories.cpp" line="+23"/>
        <source>Nová kategorie</source>
        <translation>New category</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Základní jednotka</source>
        <translation>Base unit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Opravdu chcete zrušit kategorii %1?</source>
        <translation>Do you really want to delete the category %1?</translation>
    </message>
    <message>
        <location filename="../window/MainControls.cpp" line="+64"/>
        <source>&amp;Otevřít</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Upravit kategorii</source>
        <translation>&amp;Edit Category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Přidat kategorii</source>
        <translation>&amp;Add Category</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Zrušit kategorii</source>
        <translation>&amp;Delete Category</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Konec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Uložit</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>U&amp;ložit jako</source>
        <translation>Save &amp;As</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Nový</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;O aplikaci</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>V&amp;ystřihnout</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vystřihnout|Vystřihnout vybraný text</source>
        <translation>Cut|Cut the selected text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Kopírovat</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopírovat|Kopírovat vybraný text</source>
        <translation>Copy|Copy the selected text</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+99"/>
        <source>&amp;Vložit</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location line="-98"/>
        <source>Vložit|Vložit obsah střižny</source>
        <translation>Paste|Paste the clipboard contents</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vybr&amp;at vše</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vybrat vše|Vybrat vše v aktuálním poli</source>
        <translation>Select All|Select everything in the current field</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+24"/>
        <source>&amp;Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Help Contents</source>
        <translation>Help Contents</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Topic Search</source>
        <translation>Topic Search</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Soubor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Úpravy</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Změny</source>
        <translation>&amp;Changes</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Vstupní pole</source>
        <translation>Input field</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Výstupní pole</source>
        <translation>Output field</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Vložení obsahu střižny do vstupního pole</source>
        <translation>Pastes the clipboard contents into the input field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>K&amp;opírovat</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kopírování obsahu vstupního pole do střižny</source>
        <translation>Copies the input field to the clipboard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V&amp;ymazat</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vymazání obsahu vstupního pole</source>
        <translation>Clears the input field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ko&amp;pírovat</source>
        <translation>Cop&amp;y</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kopírování obsahu výstupního pole do střižny</source>
        <translation>Copies the output field to the clipboard</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Počet desetnných míst výsledku</source>
        <translation>Number of decimal places of the result</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Desetiny</source>
        <translation>&amp;Decimals</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vložení výrazu do vstupního pole</source>
        <translation>Inserts an expression into the input field</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vložit vý&amp;raz</source>
        <translation>&amp;Insert expression</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ukončení programu</source>
        <translation>Quits the program</translation>
    </message>
    <message>
        <location filename="../window/MainDocument.cpp" line="+37"/>
        <source>Chcete uložit %1?</source>
        <translation>Do you want to save %1?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Soubor %1 existuje. Chcete jej přepsat?</source>
        <translation>The file %1 exists. Do you want to overwrite it?</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Tyto údaje soubor neuloží tak, jak jsou, a po otevření budou jiné:

%1

Chcete přesto uložit?</source>
        <translation>The file will not keep these entries as they are, and they will differ when it is opened again:

%1

Do you want to save all the same?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Soubor %1 byl od otevření změněn jiným programem. Chcete jej přesto přepsat?</source>
        <translation>Another program has changed the file %1 since it was opened. Do you want to overwrite it all the same?</translation>
    </message>
    <message>
        <location filename="../window/MainFinding.cpp" line="+46"/>
        <source>Hledat jednotku (Ctrl+F)</source>
        <translation>Find a unit (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Část jména nebo značky jednotky; na velikosti písmen a diakritice nezáleží</source>
        <translation>Part of a unit&apos;s name or symbol; letter case and diacritics do not matter</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Jednotky jiných kategorií; Enter nebo klepnutí přepne na jejich záložku</source>
        <translation>Units of other categories; Enter or a click switches to their tab</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Žádná jednotka tomu neodpovídá</source>
        <translation>No unit matches</translation>
    </message>
    <message>
        <location filename="../window/MainViews.cpp" line="+56"/>
        <source>P&amp;rohodit jednotky</source>
        <translation>Swap &amp;units</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prohodit vstupní a výstupní jednotku</source>
        <translation>Swap the input and output units</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Hledat jednotku</source>
        <translation>&amp;Find unit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Najít jednotku podle části jména nebo značky</source>
        <translation>Find a unit by part of its name or symbol</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Všechny jednotky</source>
        <translation>&amp;All units</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vstupní hodnota převedená na všechny jednotky kategorie</source>
        <translation>The input value converted to every unit of the category</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Oddělovat &amp;tisíce</source>
        <translation>Group &amp;thousands</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Výsledek s mezerami mezi skupinami tisíců; Kopírovat vždy vezme číslo bez nich</source>
        <translation>The result with spaces between groups of thousands; Copy always takes the number without them</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Podle &amp;systému</source>
        <translation>&amp;System default</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Čár&amp;ka</source>
        <translation>&amp;Comma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Tečka</source>
        <translation>&amp;Point</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desetinný oddělovač výsledku</source>
        <translation>Decimal separator of the result</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Poslední převody</source>
        <translation>Recent conversions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poslední převody (Alt+šipka dolů)</source>
        <translation>Recent conversions (Alt+Down)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;Zobrazení</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Desetinný oddělovač</source>
        <translation>&amp;Decimal separator</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Zatím žádné převody</source>
        <translation>No conversions yet</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../help/HelpWindow.cpp" line="+30"/>
        <source>qrc:/help/</source>
        <comment>the folder of the help pages in this language</comment>
        <translation>qrc:/help/en/</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Zpět</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Obsah</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Zavřít</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>TKeyValueGrid</name>
    <message>
        <location filename="../category/KeyValueGrid.cpp" line="+43"/>
        <source>Název jednotky nesmí obsahovat znak „=“.</source>
        <translation>A unit name must not contain the character “=”.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;Přidat řádek</source>
        <translation>&amp;Add row</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vložení prázdného řádku nad aktuální řádek</source>
        <translation>Inserts an empty row above the current row</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Smazat řádek</source>
        <translation>&amp;Delete row</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Smazání aktuálního řádku</source>
        <translation>Deletes the current row</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Vrátit změnu</source>
        <translation>&amp;Undo change</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vrácení poslední změny v tabulce jednotek</source>
        <translation>Takes back the last change in the table of units</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <location filename="../window/LanguageMenu.cpp" line="+7"/>
        <source>&amp;Jazyk</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Jazyk programu; změna platí od příštího spuštění</source>
        <translation>The program&apos;s language; a change takes effect at the next start</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Podle systému</source>
        <translation>As the system</translation>
    </message>
</context>
<context>
    <name>TWrappingTabControl</name>
    <message>
        <location filename="../window/WrappingTabControl.cpp" line="+87"/>
        <source>Posun k dalším řadám záložek</source>
        <translation>Scrolls to further rows of tabs</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <location filename="../ui/UserDialogs.cpp" line="+18"/>
        <source>Data Velmory (*.dat)</source>
        <translation>Velmora data (*.dat)</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Dotaz</source>
        <translation>Question</translation>
    </message>
</context>
</TS>
