<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="cs_CZ">
<context>
    <name>Catalogue</name>
    <message>
        <location filename="../catalogue/Catalogue.cpp" line="+29"/>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <location line="+64"/>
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
        <location filename="../conversion/Converter.cpp" line="+28"/>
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
        <location filename="../catalogue/FileError.h" line="+18"/>
        <source>Soubor „%1“ nelze otevřít: %2</source>
        <translation>Cannot open the file “%1”: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Soubor „%1“ nelze uložit: %2</source>
        <translation>Cannot save the file “%1”: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Složku „%1“ nelze vytvořit: %2</source>
        <translation>Cannot create the folder “%1”: %2</translation>
    </message>
    <message>
        <location line="+8"/>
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
        <source>má otevřený jiný program</source>
        <translation>is open in another program</translation>
    </message>
    <message>
        <location line="+5"/>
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
    <name>EngineMessage</name>
    <message>
        <location filename="../numbers/EngineMessages.cpp" line="+19"/>
        <source>celočíselné dělení nulou</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dělení nulou</source>
        <translation>Floating point division by zero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neplatná operace s čísly</source>
        <translation>Invalid floating point operation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>výsledek je příliš velký</source>
        <translation>Floating point overflow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>celé číslo je příliš velké</source>
        <translation>Integer overflow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>výraz nečekaně končí</source>
        <translation>Unexpected end of factor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chyba v zápisu výrazu</source>
        <translation>Syntax error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chybí „)“</source>
        <translation>) expected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chybně zapsané parametry</source>
        <translation>Incorrectly formed parameters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chybné parametry přetypování</source>
        <translation>Invalid parameters to typecast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chybné parametry funkce %1</source>
        <translation>Invalid parameters to %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neznámý název %1</source>
        <translation>Unknown Identifier %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chybný zápis čísla</source>
        <translation>Bad numeric format</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>„%1“ není platné celé číslo</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>neukončený text v apostrofech</source>
        <translation>Unterminated string</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>text v apostrofech je příliš dlouhý</source>
        <translation>String too long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>šestnáctkové číslo je příliš dlouhé</source>
        <translation>Hex string too long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chybný znak v šestnáctkovém čísle</source>
        <translation>Invalid char in hex number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>výraz je příliš hluboko vnořený</source>
        <translation>Expression too deeply nested</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>operátor %1 zde nelze použít</source>
        <translation>operator %1 not allowed here</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 zde nelze použít</source>
        <translation>%1 not allowed here</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>„%1“ sem nepatří</source>
        <translation>%1 not appropriate</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>operátor %1 nelze použít na %2</source>
        <translation>Operator %1 incompatible with %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nelze převést na %2</source>
        <translation>Cannot convert %1 to %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hodnotu typu %1 nelze číst jako %2</source>
        <translation>Cannot read %1 as %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>typ %1 nelze spojit s typem %2</source>
        <translation>Type %1 is incompatible with type %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IF musí mít 3 parametry</source>
        <translation>IF must have 3 parameters</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>první parametr IF musí být logická hodnota</source>
        <translation>First parameter to If must be Boolean</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>obě možnosti IF musí být stejného typu</source>
        <translation>IF options must be the same type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>index %1 je mimo rozsah seznamu</source>
        <translation>List index out of bounds (%1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>na výčtový typ nelze přetypovat</source>
        <translation>Cannot cast to enumerated</translation>
    </message>
</context>
<context>
    <name>Evaluation</name>
    <message>
        <location filename="../numbers/EvaluationFault.cpp" line="+22"/>
        <source>znak „%1“ nelze ve výrazu použít</source>
        <translation>the character “%1” cannot be used in an expression</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>číslo %1 je mimo rozsah, který program počítá (nejvýše asi 1,8E308)</source>
        <translation>the number %1 is beyond the range the program computes with (at most about 1.8E308)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>hodnota „%1“ není číslo</source>
        <translation>the value “%1” is not a number</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>„%1“ je nejednoznačné: čárka může oddělovat tisíce i desetinná místa; tisíce pište bez čárky (%2), desetinné číslo s tečkou (%3)</source>
        <translation>“%1” is ambiguous: a comma may separate thousands or decimals; write thousands without a comma (%2) and a decimal with a point (%3)</translation>
    </message>
</context>
<context>
    <name>FactorLine</name>
    <message>
        <location filename="../conversion/FactorLine.cpp" line="+143"/>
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
    <name>Rates</name>
    <message>
        <location filename="../currency/CnbRates.cpp" line="+28"/>
        <source>Odpověď není kurzovní lístek ČNB: řádek %1: %2.</source>
        <translation>The answer is not a CNB rates list: line %1: %2.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>čeká se pět polí oddělených „|“, je jich %1</source>
        <translation>five fields separated by &quot;|&quot; expected, found %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>chybí země nebo název měny</source>
        <translation>the country or the currency&apos;s name is missing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>množství „%1“ není 1, 100 ani jiná mocnina deseti</source>
        <translation>the amount &quot;%1&quot; is not 1, 100 or another power of ten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>„%1“ není kód cizí měny</source>
        <translation>&quot;%1&quot; is not the code of a foreign currency</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>měna %1 je uvedena podruhé</source>
        <translation>the currency %1 is listed twice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>kurz „%1“ není kladné číslo s desetinnou čárkou</source>
        <translation>the rate &quot;%1&quot; is not a positive number with a decimal comma</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>kurz „%1“ má víc než 15 platných číslic nebo je větší než 10^12</source>
        <translation>the rate &quot;%1&quot; has more than 15 significant digits or is above 10^12</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>„%1“ obsahuje bajt, který není UTF-8</source>
        <translation>&quot;%1&quot; holds a byte that is not UTF-8</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>datum %1 není den, kdy ČNB vyhlásila kurzy</source>
        <translation>%1 is no day on which the ČNB announced rates</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>čeká se datum a pořadové číslo kurzu jako „16.12.2026 #242“, je tu „%1“</source>
        <translation>a date and the fixing&apos;s number such as &quot;16.12.2026 #242&quot; expected, found &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>čeká se záhlaví „%1“, je tu „%2“</source>
        <translation>the header &quot;%1&quot; expected, found &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Odpověď není kurzovní lístek ČNB: je prázdná.</source>
        <translation>The answer is not a CNB rates list: it is empty.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>odpověď končí uprostřed řádku</source>
        <translation>the answer ends in the middle of a line</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Odpověď není kurzovní lístek ČNB: neobsahuje žádný kurz.</source>
        <translation>The answer is not a CNB rates list: it holds no rate.</translation>
    </message>
    <message>
        <location filename="../currency/CurrencyRates.cpp" line="+19"/>
        <source>Měny</source>
        <translation>Currencies</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Kurz měny %1 „%2“ se nepřečte zpět přesně; kurzy zůstaly, jak byly.</source>
        <translation>The rate of %1 &quot;%2&quot; does not read back exactly; the rates were left as they were.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1 měna</source>
        <comment>currencies, count 1</comment>
        <translation>%1 currency</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 měny</source>
        <comment>currencies, count 2 to 4</comment>
        <translation>%1 currencies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 měn</source>
        <comment>currencies, other counts</comment>
        <translation>%1 currencies</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nová</source>
        <comment>new currencies, count 1</comment>
        <translation>%1 new</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nové</source>
        <comment>new currencies, count 2 to 4</comment>
        <translation>%1 new</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 nových</source>
        <comment>new currencies, other counts</comment>
        <translation>%1 new</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Kategorie „%1“ nemá za základ korunu českou (CZK = 1); kurzy do ní nelze zapsat.</source>
        <translation>The category &quot;%1&quot; does not have the Czech koruna as its base (CZK = 1); the rates cannot be written into it.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Kurzy ČNB ze dne %1: %2, %3</source>
        <translation>CNB rates of %1: %2, %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>kurz ČNB ze dne %1</source>
        <translation>CNB rate of %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> – starší než 7 dní, aktualizujte je v nabídce Změny</source>
        <translation> – older than 7 days, update them in the Categories menu</translation>
    </message>
    <message>
        <location filename="../rates/network/NetworkDownload.cpp" line="+32"/>
        <source>Kurzy ČNB nelze stáhnout: server %1 neodpověděl do %2 s.</source>
        <translation>The CNB rates cannot be downloaded: the server %1 did not answer within %2 s.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Adresa kurzů „%1“ nezačíná https:// (nešifrované http je dovoleno jen k tomuto počítači).</source>
        <translation>The rates&apos; address &quot;%1&quot; does not begin with https:// (unencrypted http is allowed only to this computer).</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Kurzy ČNB nelze stáhnout: odpověď serveru %1 je delší než %2 bajtů, kurzovní lístek to není.</source>
        <translation>The CNB rates cannot be downloaded: the answer of the server %1 is longer than %2 bytes, which no rates list is.</translation>
    </message>
    <message>
        <location filename="../rates/RatesUpdate.cpp" line="+26"/>
        <location filename="../rates/network/NetworkDownload.cpp" line="+8"/>
        <source>Aktualizace kurzů ČNB byla zrušena.</source>
        <translation>The update of the CNB rates was cancelled.</translation>
    </message>
    <message>
        <location filename="../rates/network/NetworkDownload.cpp" line="+38"/>
        <source>Kurzy ČNB nelze stáhnout: server %1 odpověděl chybou HTTP %2 %3.</source>
        <translation>The CNB rates cannot be downloaded: the server %1 answered with the HTTP error %2 %3.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Kurzy ČNB nelze stáhnout: server %1 nelze najít. Je počítač připojen k síti?</source>
        <translation>The CNB rates cannot be downloaded: the server %1 cannot be found. Is the computer connected to the network?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kurzy ČNB nelze stáhnout: server %1 odmítl spojení.</source>
        <translation>The CNB rates cannot be downloaded: the server %1 refused the connection.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kurzy ČNB nelze stáhnout: server %1 ukončil spojení dřív, než poslal celou odpověď.</source>
        <translation>The CNB rates cannot be downloaded: the server %1 closed the connection before it sent the whole answer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kurzy ČNB nelze stáhnout: server %1 neodpovídá.</source>
        <translation>The CNB rates cannot be downloaded: the server %1 does not answer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kurzy ČNB nelze stáhnout: certifikát serveru %1 neprošel ověřením (%2).</source>
        <translation>The CNB rates cannot be downloaded: the server %1&apos;s certificate failed verification (%2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Kurzy ČNB nelze stáhnout: počítač není připojen k síti (%1).</source>
        <translation>The CNB rates cannot be downloaded: the computer is not connected to the network (%1).</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Kurzy ČNB nelze stáhnout: proxy server selhal (%1).</source>
        <translation>The CNB rates cannot be downloaded: the proxy server failed (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kurzy ČNB nelze stáhnout ze serveru %1: %2</source>
        <translation>The CNB rates cannot be downloaded from the server %1: %2</translation>
    </message>
    <message>
        <location filename="../rates/RatesUpdate.cpp" line="+31"/>
        <source>Kurzy ČNB ze dne %1 nebyly použity: katalog se během stahování změnil. Spusťte aktualizaci znovu.</source>
        <translation>The CNB rates of %1 were not used: the catalogue changed during the download. Run the update again.</translation>
    </message>
    <message>
        <location filename="../rates/RatesModule.cpp" line="+50"/>
        <source>modul patří k jiné verzi programu</source>
        <translation>the module belongs to another version of the program</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kurzy ČNB nelze stáhnout: modul pro přístup k síti %1 nelze načíst (%2). Přeinstalujte Velmoru.</source>
        <translation>The CNB rates cannot be downloaded: the network module %1 cannot be loaded (%2). Reinstall Velmora.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Kurzy ČNB nelze stáhnout: chybí modul pro přístup k síti %1 (hledán v %2). Přeinstalujte Velmoru.</source>
        <translation>The CNB rates cannot be downloaded: the network module %1 is missing (looked for in %2). Reinstall Velmora.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../info/About.cpp" line="+24"/>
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
        <location line="+31"/>
        <source>Otevře stránku výrobce v prohlížeči</source>
        <translation>Opens the maker&apos;s web page in the browser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Napíše výrobci e-mail</source>
        <translation>Writes an e-mail to the maker</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Verze: %1 %2</source>
        <translation>Version: %1 %2</translation>
    </message>
</context>
<context>
    <name>TAllUnitsModel</name>
    <message>
        <location filename="../window/AllUnitsModel.cpp" line="+51"/>
        <source>Jednotka</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hodnota</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>TAllUnitsWindow</name>
    <message>
        <location filename="../window/AllUnitsWindow.cpp" line="+20"/>
        <source>Všechny jednotky</source>
        <translation>All units</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Ctrl+C zkopíruje vybrané řádky</source>
        <translation>Ctrl+C copies the selected rows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hodnota ve všech jednotkách</source>
        <translation>The value in every unit</translation>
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
        <location line="+19"/>
        <source>Všechny jednotky – %1</source>
        <translation>All units – %1</translation>
    </message>
</context>
<context>
    <name>TCatalogueDocument</name>
    <message>
        <location filename="../document/CatalogueDocument.cpp" line="+14"/>
        <source>Beze jména.dat</source>
        <translation>Untitled.dat</translation>
    </message>
</context>
<context>
    <name>TCategoryPage</name>
    <message>
        <location filename="../window/CategoryPage.cpp" line="+18"/>
        <source>Vstup</source>
        <translation>Input</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Výstup</source>
        <translation>Output</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Prohodit jednotky (Ctrl+R)</source>
        <translation>Swap units (Ctrl+R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prohodit vstupní a výstupní jednotku</source>
        <translation>Swap the input and output units</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Vstupní jednotka</source>
        <translation>Input unit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Výstupní jednotka</source>
        <translation>Output unit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prohodit jednotky</source>
        <translation>Swap units</translation>
    </message>
    <message>
        <location line="+11"/>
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
    <name>TConversionPanel</name>
    <message>
        <location filename="../window/ConversionPanel.cpp" line="+99"/>
        <source>Katalog je prázdný. Přidejte kategorii (Změny ▸ Přidat kategorii), nebo otevřete datový soubor (Soubor ▸ Otevřít, Ctrl+O).</source>
        <translation>The catalogue is empty. Add a category (Categories ▸ Add Category), or open a data file (File ▸ Open, Ctrl+O).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Posuvník řad záložek</source>
        <translation>Scroll bar of the tab rows</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Vstupní pole</source>
        <translation>Input field</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Výstupní pole</source>
        <translation>Output field</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Vložit</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vložení obsahu střižny do vstupního pole</source>
        <translation>Pastes the clipboard contents into the input field</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>K&amp;opírovat</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+1"/>
        <source>Kopírování obsahu výstupního pole do střižny</source>
        <translation>Copies the output field to the clipboard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kopírovat vstup</source>
        <translation>Copy the input</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kopírovat výsledek</source>
        <translation>Copy the result</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Počet desetinných míst výsledku</source>
        <translation>Number of decimal places of the result</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Desetiny</source>
        <translation>&amp;Decimals</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vložení výrazu do vstupního pole</source>
        <translation>Inserts an expression into the input field</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Vložit vý&amp;raz</source>
        <translation>&amp;Insert expression</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;Konec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ukončení programu</source>
        <translation>Quits the program</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Poslední převody</source>
        <translation>Recent conversions</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poslední převody (Alt+šipka dolů)</source>
        <translation>Recent conversions (Alt+Down)</translation>
    </message>
    <message>
        <location line="+158"/>
        <source>Vstup</source>
        <translation>Input</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Vstup: %1</source>
        <translation>Input: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Výsledek</source>
        <translation>Result</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Výsledek: %1</source>
        <translation>Result: %1</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Výsledek: %1 %2</source>
        <translation>Result: %1 %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kategorie %1</source>
        <translation>Category %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1. Výsledek: %2 %3</source>
        <translation>%1. Result: %2 %3</translation>
    </message>
</context>
<context>
    <name>TFEdit</name>
    <message>
        <location filename="../category/UEdit.cpp" line="+18"/>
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
        <location line="+2"/>
        <source>Jednotky kategorie</source>
        <translation>Units of the category</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Zpět</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>chybí definice</source>
        <translation>the definition is missing</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>koeficient je 0: převod na tuto jednotku by dělil nulou</source>
        <translation>the factor is 0: converting to this unit would divide by zero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>vzorec na základní jednotku (s X = 1): %1</source>
        <translation>formula to the base unit (with X = 1): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>vzorec ze základní jednotky (s X = 1): %1</source>
        <translation>formula from the base unit (with X = 1): %1</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Řádek %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>„%1“: %2</source>
        <translation>“%1”: %2</translation>
    </message>
</context>
<context>
    <name>TFMain</name>
    <message>
        <location filename="../window/Main.cpp" line="+24"/>
        <source>Konverze jednotek</source>
        <translation>Unit converter</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Konverze jednotek - %1</source>
        <translation>Unit converter - %1</translation>
    </message>
    <message>
        <location filename="../window/MainCategories.cpp" line="+38"/>
        <source>Nová kategorie</source>
        <translation>New category</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Základní jednotka</source>
        <translation>Base unit</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Opravdu chcete zrušit kategorii %1?</source>
        <translation>Do you really want to delete the category %1?</translation>
    </message>
    <message>
        <location filename="../window/MainControls.cpp" line="+30"/>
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
        <location line="+2"/>
        <source>&amp;Nový</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;O aplikaci</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <location line="+12"/>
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
        <location line="+6"/>
        <source>&amp;Vložit</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vložit|Vložit obsah střižny</source>
        <translation>Paste|Paste the clipboard contents</translation>
    </message>
    <message>
        <location line="+8"/>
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
        <location line="+27"/>
        <source>&amp;Nápověda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Help Contents</source>
        <translation>Help Contents</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location line="+5"/>
        <source>&amp;Změny</source>
        <translation>&amp;Categories</translation>
    </message>
    <message>
        <location filename="../window/MainDocument.cpp" line="+28"/>
        <source>Soubor %1 zatím neexistuje. Katalog je prázdný; soubor vznikne, až ho uložíte.</source>
        <translation>The file %1 does not exist yet. The catalogue is empty; the file will be created when you save it.</translation>
    </message>
    <message>
        <location line="+16"/>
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
        <location filename="../window/MainViews.cpp" line="+35"/>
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
        <location line="+21"/>
        <source>Zo&amp;brazení</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Desetinný oddělovač</source>
        <translation>&amp;Decimal separator</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Zatím žádné převody</source>
        <translation>No conversions yet</translation>
    </message>
    <message>
        <location filename="../window/MainAccessibility.cpp" line="+12"/>
        <source>Hlavní nabídka</source>
        <translation>Main menu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Nalezeno v této kategorii: %1</source>
        <translation>Found in this category: %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <location filename="../help/HelpWindow.cpp" line="+34"/>
        <source>qrc:/help/</source>
        <comment>the folder of the help pages in this language</comment>
        <translation>qrc:/help/en/</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Nápověda</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stránka nápovědy</source>
        <translation>Help page</translation>
    </message>
    <message>
        <location line="+2"/>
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
    <name>TInputEdit</name>
    <message>
        <location filename="../window/InputEdit.cpp" line="+20"/>
        <source>Text ze schránky má %L1 znaků a vstupní pole pojme nejvýše %L2; nebyl vložen.</source>
        <translation>The clipboard&apos;s text has %L1 characters and the input field takes at most %L2; it was not pasted.</translation>
    </message>
</context>
<context>
    <name>TKeyValueGrid</name>
    <message>
        <location filename="../category/KeyValueGrid.cpp" line="+168"/>
        <source>Název jednotky nesmí obsahovat znak „=“.</source>
        <translation>A unit name must not contain the character “=”.</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>%1, řádek %2</source>
        <translation>%1, row %2</translation>
    </message>
    <message>
        <location line="+43"/>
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
    <message>
        <location line="+58"/>
        <source>Jednotka „%1“ už v kategorii je; zvolte jiný název.</source>
        <translation>The category already has the unit “%1”; choose another name.</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <location filename="../window/LanguageMenu.cpp" line="+8"/>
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
    <name>TRatesCommand</name>
    <message>
        <location filename="../window/RatesCommand.cpp" line="+17"/>
        <source>&amp;Aktualizovat kurzy ČNB</source>
        <translation>&amp;Update CNB Rates</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stáhne dnešní kurzy devizového trhu České národní banky do kategorie Měny</source>
        <translation>Downloads today&apos;s exchange rates of the Czech National Bank into the category of currencies</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stahují se kurzy ČNB…</source>
        <translation>Downloading CNB rates…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Zrušit</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zastaví stahování kurzů ČNB; katalog zůstane, jak je</source>
        <translation>Stops downloading the CNB rates; the catalogue stays as it is</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zrušit stahování kurzů ČNB</source>
        <translation>Cancel downloading the CNB rates</translation>
    </message>
</context>
<context>
    <name>TSearchBar</name>
    <message>
        <location filename="../window/SearchBar.cpp" line="+56"/>
        <source>Hledat jednotku (Ctrl+F)</source>
        <translation>Find a unit (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Část jména nebo značky jednotky; na velikosti písmen a diakritice nezáleží</source>
        <translation>Part of a unit&apos;s name or symbol; letter case and diacritics do not matter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hledat jednotku</source>
        <translation>Find a unit</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Jednotky jiných kategorií; Enter nebo klepnutí přepne na jejich záložku</source>
        <translation>Units of other categories; Enter or a click switches to their tab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Jednotky jiných kategorií</source>
        <translation>Units of other categories</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Nalezeno v jiných kategoriích: %1</source>
        <translation>Found in other categories: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Vymazat hledání</source>
        <translation>Clear the search</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>%1 (kategorie)</source>
        <translation>%1 (category)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Žádná jednotka tomu neodpovídá</source>
        <translation>No unit matches</translation>
    </message>
</context>
<context>
    <name>TWrappingTabControl</name>
    <message>
        <location filename="../window/WrappingTabControl.cpp" line="+136"/>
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
<context>
    <name>VelmoraCli</name>
    <message>
        <location filename="../cli/CatalogueSource.cpp" line="+17"/>
        <source>datový soubor „%1“ neexistuje</source>
        <translation>the data file &quot;%1&quot; does not exist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cesta k datovému souboru je prázdná</source>
        <translation>the path of the data file is empty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Datový soubor, který se použije místo uživatelova vlastního.</source>
        <translation>The data file to use instead of the user&apos;s own.</translation>
    </message>
    <message>
        <location filename="../cli/CheckCommand.cpp" line="+27"/>
        <source>„%1“ je 0: převod na jednotku dělí nulou</source>
        <translation>&quot;%1&quot; is 0: converting to the unit divides by zero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>koeficient </source>
        <translation>the factor </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vzorec na základní jednotku, s X = 1, </source>
        <translation>the formula to the base unit, with X = 1, </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vzorec ze základní jednotky, s X = 1, </source>
        <translation>the formula from the base unit, with X = 1, </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: kategorie nemá žádné jednotky; uložení ji vypustí</source>
        <translation>%1: the category has no units; saving drops it</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[%1]: oddíl je zapsán %2krát (bez ohledu na velikost písmen); čtení dá každé kopii jednotky té poslední</source>
        <translation>[%1]: the section is written %2 times (letter case aside); reading gives every copy the units of the last</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>soubor je v UTF-8 bez značky BOM, a tak se čte jako windows-1250: „%1“ se čte jako „%2“; uložte ho jako UTF-8 se značkou BOM (v editoru „UTF-8 s BOM“), nebo jako windows-1250</source>
        <translation>the file is UTF-8 without a byte-order mark, and so it reads as windows-1250: &quot;%1&quot; reads as &quot;%2&quot;; save it as UTF-8 with a byte-order mark (&quot;UTF-8 with BOM&quot; in an editor), or as windows-1250</translation>
    </message>
    <message numerus="yes">
        <location line="+7"/>
        <source>%n kategorie</source>
        <translation>
            <numerusform>%n category</numerusform>
            <numerusform>%n categories</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n jednotka</source>
        <translation>
            <numerusform>%n unit</numerusform>
            <numerusform>%n units</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n problém</source>
        <translation>
            <numerusform>%n problem</numerusform>
            <numerusform>%n problems</numerusform>
        </translation>
    </message>
    <message>
        <location line="-11"/>
        <source>%1 / %2: značku „%3“ má i jednotka %4 / %5; napsaná značka je nerozliší</source>
        <translation>%1 / %2: %4 / %5 has the symbol &quot;%3&quot; too; typed, the symbol cannot tell them apart</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zkontrolováno: %1, %2: %3.</source>
        <translation>Checked %1, %2: %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>žádné problémy</source>
        <translation>no problems</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Zkontroluje datový soubor tak, jak ho budou používat převody. Definice každé jednotky se musí
sestavit a vyhodnotit na číslo: koeficient nesmí být 0 (převod na jednotku by dělil nulou) a každý
vzorec páru se zkouší s X = 1. Problémy jsou také názvy, které by nepřežily uložení (opakované bez
ohledu na velikost písmen, „=“ v názvu jednotky a podobně), kategorie bez jednotek (uložení ji
vypustí), oddíl zapsaný víckrát (čtení ponechá jen jednotky posledního; hlásí se jednou i s počtem)
a značka, kterou mají dvě jednotky různých názvů (značky jsou části závorek na konci názvu, s ohledem
na velikost písmen; část, kterou v jedné kategorii sdílejí jednotky různých názvů, jako „US“, je
přívlastek, ne značka).
Vypíše jeden řádek na problém a souhrn; definice se cituje nejvýše prvními 80 znaky a řídicí znaky
se zobrazují jako escape sekvence.

Návratový kód: 0, když je vše v pořádku; 1, když se našel problém nebo nelze číst datový soubor;
2 pro chybné argumenty.</source>
        <translation>Checks the data file the way conversions will use it. Every unit&apos;s definition must build and
evaluate to a number: a factor must not be 0 (converting to it would divide by zero), and each
formula of a pair is tried with X = 1. Names that would not survive saving (repeated without
regard to letter case, an &quot;=&quot; in a unit&apos;s name and the like), a category without units (saving
drops it), a section written more than once (reading keeps only the last one&apos;s units, reported
once with its count) and a symbol that two units of different names share (the symbols are the
parts of the parentheses that end a name, letter case heeded; a part that units of different names
share within one category, such as &quot;US&quot;, qualifies them and is no symbol) are problems too. Prints one line per problem and a summary; a definition is
quoted up to its first 80 characters, and control characters are shown escaped.

Exit status: 0 when nothing is wrong; 1 when a problem was found or the data file cannot be
read; 2 for bad arguments.</translation>
    </message>
    <message>
        <location filename="../cli/CommandLine.cpp" line="+16"/>
        <source>Zobrazí tuto nápovědu a skončí.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+3"/>
        <source>nečekaný argument „%1“</source>
        <translation>unexpected argument &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>očekáván jeden argument, %1</source>
        <translation>expected one argument, %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>očekávány argumenty (%1): %2</source>
        <translation>expected %1 arguments: %2</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Použití: %1 %2 %3</source>
        <translation>Usage: %1 %2 %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Více řekne &apos;%1 %2 --help&apos;.</source>
        <translation>Try &apos;%1 %2 --help&apos; for more.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ukončí volby: co následuje, je argument, i když začíná „-“.</source>
        <translation>End the options: what follows is an argument even when it starts with &quot;-&quot;.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Použití: %1 %2 %3

%4

Volby:</source>
        <translation>Usage: %1 %2 %3

%4

Options:</translation>
    </message>
    <message>
        <location filename="../cli/CompletionCommand.cpp" line="+110"/>
        <source>pro shell „%1“ doplňování není; je pro bash a pro zsh</source>
        <translation>no completion for the shell &quot;%1&quot;; there is one for bash and for zsh</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vypíše skript pro SHELL (bash nebo zsh), který po stisku Tab doplňuje příkazy, kategorie a názvy
jednotek uživatelova datového souboru; doplňuje i začátek názvu bez diakritiky. Načtěte ho ve
startovním souboru shellu:
  eval &quot;$(velmora-cli completion bash)&quot;   v ~/.bashrc
  eval &quot;$(velmora-cli completion zsh)&quot;    v ~/.zshrc, po compinit

Návratový kód: 0 po vypsání; 2 pro chybné argumenty nebo shell bez skriptu.</source>
        <translation>Prints a script for SHELL (bash or zsh) that completes the commands, the categories and the unit
names of the user&apos;s data file as Tab is pressed; a start of a name without its diacritics
completes too. Load it in the shell&apos;s start file:
  eval &quot;$(velmora-cli completion bash)&quot;   in ~/.bashrc
  eval &quot;$(velmora-cli completion zsh)&quot;    in ~/.zshrc, after compinit

Exit status: 0 when printed; 2 for bad arguments or a shell without a script.</translation>
    </message>
    <message>
        <location filename="../cli/ConversionLoop.cpp" line="+20"/>
        <source>Co převádíte: </source>
        <translation>Convert: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Na: </source>
        <translation>To: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: řádek %2: %3</source>
        <translation>%1: line %2: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>řádek je delší než 1 MiB</source>
        <translation>the line is longer than 1 MiB</translation>
    </message>
    <message>
        <location filename="../cli/ConvertCommand.cpp" line="+19"/>
        <source>Převede INPUT, číslo nebo výraz, jak se píše do vstupního pole programu, z jednotky FROM na jednotku
TO kategorie CATEGORY a vypíše výsledek na jeden řádek. Jednotka se jmenuje celým názvem,
kteroukoli částí oddělenou čárkou v závorkách na konci názvu („km“, „kcal“, „°F“), prvním slovem
nebo začátkem názvu či dalšího slova, bez ohledu na velikost písmen a diakritiku („stupen fahr“);
vybírá-li z několika stejně dobrých, vezme první a vypíše je na standardní chybový výstup.
Kategorie se jmenuje názvem nebo jeho začátkem. Záporný INPUT nepotřebuje „--“.

Návratový kód: 0 po převodu; 1, když je vstup prázdný nebo nedává číslo (nesestaví se, je to text
nebo pravdivostní hodnota, nebo selže definice jednotky), převod selže (například dělení nulou)
nebo nelze číst datový soubor; 2 pro chybné argumenty, neznámou či nejednoznačnou kategorii
nebo neznámou jednotku.</source>
        <translation>Converts INPUT, a number or an expression as typed in the program&apos;s input field, from the unit FROM
to the unit TO of CATEGORY, and prints the result on one line. A unit is named by its full name,
by any comma-separated part in the parentheses that end its name (&quot;km&quot;, &quot;kcal&quot;, &quot;°F&quot;), by its first
word or by the start of its name or of a later word, without regard to letter case and diacritics
(&quot;stupen fahr&quot;); when it chooses among several equally good, it takes the first and names them on
standard error. A category is named by its name or the start of it. A negative INPUT needs no &quot;--&quot;.

Exit status: 0 when converted; 1 when the input is empty or gives no number (it does not build, is
a text or a truth value, or a unit&apos;s definition fails), the conversion fails (such as a division
by zero) or the data file cannot be read; 2 for bad arguments, an unknown or ambiguous category
or an unknown unit.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Desetinná místa výsledku: - (obecný formát, výchozí) nebo 0 až 12.</source>
        <translation>Decimals of the result: - (general format, the default) or 0 to 12.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Desetinný oddělovač výsledku: . (výchozí) nebo ,.</source>
        <translation>The result&apos;s decimal separator: . (the default) or ,.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>přesnost je - nebo celé číslo od 0 do 12, ne „%1“</source>
        <translation>the precision is - or a whole number from 0 to 12, not &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>desetinný oddělovač je . nebo , ne „%1“</source>
        <translation>the decimal separator is . or , not &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../cli/EvalCommand.cpp" line="+56"/>
        <source>Sestaví EXPRESSION výrazovým strojem převodníku a vypíše jeden řádek: druh hodnoty (String, Float,
Integer, Boolean), tabulátor a hodnotu čtenou jako KIND. Čtení jako string dá vlastní text stroje
(desetinná čísla na 15 číslic, „.“ jako desetinný oddělovač); float dá nejkratší text, který se
přečte zpět na stejný double; integer celé číslo; boolean TRUE nebo FALSE.

Návratový kód: 0, když se hodnota vypsala; 2 pro chybné argumenty nebo výraz, který se nesestaví;
3, když hodnotu nelze přečíst (dělení nulou, čtení, které druh nedovoluje).
Chyby výrazu se vypisují samotné na standardní chybový výstup.</source>
        <translation>Builds EXPRESSION with the converter&apos;s expression engine and prints one line: the value&apos;s kind
(String, Float, Integer, Boolean), a tab, and the value read as KIND. A string read gives the
engine&apos;s own text (floats to 15 digits, &quot;.&quot; as the decimal separator); a float read gives the
shortest text that reads back to the same double; integer a whole number; boolean TRUE or FALSE.

Exit status: 0 when the value was printed; 2 for bad arguments or an expression that does not
build; 3 when the value cannot be read (a division by zero, a read the kind does not allow).
Errors of the expression are printed alone on standard error.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Čte hodnotu jako string (výchozí), float, integer nebo boolean.</source>
        <translation>Read the value as string (the default), float, integer or boolean.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>neznámý druh „%1“ pro --as</source>
        <translation>unknown kind &quot;%1&quot; for --as</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>výraz obsahuje znak, který windows-1250 nedokáže vyjádřit</source>
        <translation>the expression holds a character that windows-1250 cannot represent</translation>
    </message>
    <message>
        <location filename="../cli/FaultText.cpp" line="+12"/>
        <source>„%1“ obsahuje „%2“, který kódová stránka datového souboru nemá</source>
        <translation>&quot;%1&quot; holds &quot;%2&quot;, which the data file&apos;s code page lacks</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>„%1“ se nesestaví: %2</source>
        <translation>&quot;%1&quot; does not build: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>„%1“ selže: %2</source>
        <translation>&quot;%1&quot; fails: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>„%1“ dává „%2“, což není číslo</source>
        <translation>&quot;%1&quot; gives &quot;%2&quot;, which is not a number</translation>
    </message>
    <message>
        <location filename="../cli/InfoCommand.cpp" line="+18"/>
        <source>Datový soubor:    %1</source>
        <translation>Data file:     %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Soubor nastavení: %1</source>
        <translation>Settings file: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verze:            %1</source>
        <translation>Version:       %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Vypíše, který datový soubor příkazy používají (uživatelův vlastní, ten, který otevírá program, pokud
--file neurčí jiný), který soubor nastavení uchovává uložený stav programu, a verzi.

Návratový kód: 0 po vypsání; 1, když nelze číst datový soubor; 2 pro chybné argumenty.</source>
        <translation>Prints which data file the commands use (the user&apos;s own, the one the program opens, unless --file
names another), which settings file holds the program&apos;s saved state, and the version.

Exit status: 0 when printed; 1 when the data file cannot be read; 2 for bad arguments.</translation>
    </message>
    <message>
        <location filename="../cli/ListCommand.cpp" line="+16"/>
        <source>Vypíše každou kategorii datového souboru, nebo jen CATEGORY, na vlastní řádek a za ní její jednotky,
každou na odsazený řádek: název jednotky, „ = “ a její definici. Kategorie odděluje prázdný řádek.
CATEGORY lze zadat názvem nebo jeho začátkem, bez ohledu na velikost písmen a diakritiku. Řídicí
znaky v názvech a definicích se zobrazují jako escape sekvence (\e, \x01).

Návratový kód: 0 po vypsání; 1, když nelze číst datový soubor; 2 pro chybné argumenty nebo neznámou
či nejednoznačnou kategorii.</source>
        <translation>Prints every category of the data file, or only CATEGORY, on a line of its own, followed by its
units, one indented line each: the unit&apos;s name, &quot; = &quot; and its definition. An empty line separates
categories. CATEGORY may be given by its name or the start of it, without regard to letter case
and diacritics. Control characters in names and definitions are shown escaped (\e, \x01).

Exit status: 0 when listed; 1 when the data file cannot be read; 2 for bad arguments or an unknown
or ambiguous category.</translation>
    </message>
    <message>
        <location filename="../cli/Session.cpp" line="+20"/>
        <source>vstup je prázdný</source>
        <translation>the input is empty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vstup nedává číslo: %1</source>
        <translation>the input gives no number: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>očekávána hodnota, její jednotka a jednotka, na kterou převést, jako v „2,5 km in“</source>
        <translation>expected the value, its unit and the unit to convert to, as in &quot;2,5 km in&quot;</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>chybí jednotka, na kterou převést „%1“</source>
        <translation>the unit to convert &quot;%1&quot; to is missing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>chybí hodnota, kterou převést z „%1“ na „%2“</source>
        <translation>the value to convert from &quot;%1&quot; to &quot;%2&quot; is missing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>jednotka „%1“ má chybnou definici: %2</source>
        <translation>the unit &quot;%1&quot; has a faulty definition: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>hodnotu %1 nelze převést z „%2“ na „%3“: %4</source>
        <translation>the value %1 cannot be converted from &quot;%2&quot; to &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <location filename="../cli/UnitLookup.cpp" line="+15"/>
        <source>kategorie „%1“ neexistuje; jsou tyto: %2</source>
        <translation>no category &quot;%1&quot;; there are: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>kategorie „%1“ je nejednoznačná: %2</source>
        <translation>the category &quot;%1&quot; is ambiguous: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>jednotka „%1“ v kategorii „%2“ neexistuje; jsou tyto: %3</source>
        <translation>no unit &quot;%1&quot; in category &quot;%2&quot;; there are: %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>jednotka „%1“ neexistuje; &apos;velmora-cli search TEXT&apos; najde jednotky podle části názvu</source>
        <translation>no unit &quot;%1&quot;; &apos;velmora-cli search TEXT&apos; finds units by a part of their name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1; také: %2</source>
        <translation>%1; also: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 a dalších %2</source>
        <translation>%1 and %2 more</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>„%1“ a „%2“ nejsou společně v žádné kategorii: %3</source>
        <translation>&quot;%1&quot; and &quot;%2&quot; are in no category together: %3</translation>
    </message>
    <message>
        <location filename="../cli/main.cpp" line="+28"/>
        <source>Vyhodnotí výraz a vypíše jeho druh a hodnotu.</source>
        <translation>Evaluate an expression and print its kind and value.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Převede hodnotu mezi dvěma jednotkami kategorie.</source>
        <translation>Convert a value between two units of a category.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Vypíše kategorie, nebo jednu, s jejich jednotkami a definicemi.</source>
        <translation>List the categories, or one, with their units and definitions.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Najde kategorie a jednotky podle názvu, značky nebo slova.</source>
        <translation>Find categories and units by their name, symbol or a word.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zobrazí používaný datový soubor, soubor nastavení a verzi.</source>
        <translation>Show the data file and the settings file in use, and the version.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Zkontroluje, že se definice každé jednotky vyhodnotí a každý název přežije uložení.</source>
        <translation>Check that every unit&apos;s definition evaluates and every name survives saving.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vypíše datum a zdroj kurzů měn; „rates update“ stáhne kurzy ČNB.</source>
        <translation>Prints the date and source of the currency rates; &quot;rates update&quot; downloads the CNB&apos;s rates.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Vypíše skript doplňování pro shell bash nebo zsh.</source>
        <translation>Print a shell completion script for bash or zsh.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Použití: %1 COMMAND [OPTIONS] [ARGUMENTS]
         %1 VALUE FROM TO
         %1

Příkazy:</source>
        <translation>Usage: %1 COMMAND [OPTIONS] [ARGUMENTS]
       %1 VALUE FROM TO
       %1

Commands:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>

Volby:
  -h, --help     Zobrazí tuto nápovědu a skončí.
  --version      Zobrazí verzi a skončí.

&apos;%1 COMMAND --help&apos; (nebo &apos;%1 help COMMAND&apos;) popíše příkaz.

&apos;%1 2,5 km in&apos; (nebo &apos;%1 &quot;2,5 km&quot; in&apos;) převede hodnotu z jednotky za ní na poslední
jednotku: jednotky celým názvem, kteroukoli částí závorek na konci názvu („kcal“), prvním
slovem nebo začátkem názvu či dalšího slova, bez ohledu na velikost písmen a diakritiku.
Převede nejlépe odpovídající dvojici jednotek jedné kategorie; vybírá-li z několika stejně
dobrých, vezme první v pořadí datového souboru a vypíše je na standardní chybový výstup.
Kategorie před jednotkami vybere jinou (&apos;%1 10 &quot;teplotni rozdil&quot; °C °F&apos;). Desetinný
oddělovač výsledku je podle národního prostředí („,“ pro češtinu). Záporná hodnota
nepotřebuje „--“.
Bez argumentů na terminálu se výzva ptá na převody (úpravy řádku a historie; Ctrl+D ukončí).
Se vstupem z roury nebo souboru dá každý řádek „VALUE [CATEGORY] FROM TO“ jeden řádek výstupu:
výsledek, nebo prázdný řádek, když řádek selže; důvod jde na standardní chybový výstup
s číslem řádku. Řádek delší než 1 MiB selže a převody pokračují dalším řádkem.

Argumenty i výstup jsou v UTF-8. Bez --file příkazy používají uživatelův vlastní datový soubor,
ten, který program otevírá jako výchozí, vytvořený z přibaleného katalogu, když chybí.
Řídicí znaky v názvech se zobrazují jako escape sekvence.

Návratový kód: 0 po dokončení; 1, když je vstup prázdný nebo nedává číslo, převod selže nebo
nelze číst datový soubor (z roury: rozhoduje nejhorší řádek); 2 pro chybné argumenty,
neznámou či nejednoznačnou kategorii, neznámou jednotku nebo jednotky bez společné kategorie;
3 (eval), když hodnotu nelze přečíst.</source>
        <translation>

Options:
  -h, --help     Show this help and exit.
  --version      Show the version and exit.

&apos;%1 COMMAND --help&apos; (or &apos;%1 help COMMAND&apos;) describes a command.

&apos;%1 2,5 km in&apos; (or &apos;%1 &quot;2,5 km&quot; in&apos;) converts a value from the unit after it to the last
unit: units by their full name, any part of the parentheses that end it (&quot;kcal&quot;), their first
word or the start of their name or of a later word, without regard to letter case and diacritics.
It converts with the best-matching pair of units of one category; when it chooses among several
equally good, it takes the first in the data file&apos;s order and names them on standard error. A
category before the units chooses another (&apos;%1 10 &quot;teplotni rozdil&quot; °C °F&apos;). The result&apos;s
decimal separator is the locale&apos;s (&quot;,&quot; for Czech). A negative value needs no &quot;--&quot;.
Without arguments at a terminal, a prompt asks for conversions (line editing and history;
Ctrl+D leaves). With the input from a pipe or a file, each line &quot;VALUE [CATEGORY] FROM TO&quot;
gives one line of output: the result, or an empty line when the line fails, whose reason
goes to standard error with the line&apos;s number. A line longer than 1 MiB fails, and the
conversions go on with the next line.

Arguments and output are UTF-8. Without --file, commands use the user&apos;s own data file,
the one the program opens by default, created from the bundled catalogue when missing.
Control characters in names are shown escaped.

Exit status: 0 when done; 1 when an input is empty or gives no number, a conversion fails or
the data file cannot be read (from a pipe: the worst line decides); 2 for bad arguments, an
unknown or ambiguous category, an unknown unit or units of no common category; 3 (eval) when a
value cannot be read.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>%1: neznámý příkaz „%2“</source>
        <translation>%1: unknown command &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zkuste &apos;%1 --help&apos;.</source>
        <translation>Try &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <location filename="../cli/RatesCommand.cpp" line="+23"/>
        <source>Kurzy ČNB ze dne %1 (č. %2), kategorie „%3“</source>
        <translation>CNB rates of %1 (no. %2), category &quot;%3&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zdroj: %1</source>
        <translation>Source: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kurzy jsou starší než 7 dní; &apos;%1 rates update&apos; stáhne dnešní.</source>
        <translation>The rates are older than 7 days; &apos;%1 rates update&apos; fetches today&apos;s.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>katalog nemá kurzy ČNB; &apos;%1 rates update&apos; je stáhne</source>
        <translation>the catalogue has no CNB rates; &apos;%1 rates update&apos; fetches them</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Uloženo do %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Bez argumentu vypíše, ze kterého dne jsou kurzy měn v datovém souboru a odkud pocházejí.
„update“ stáhne denní kurzy devizového trhu České národní banky (ČNB) přes HTTPS z adresy
v nastavení (hodnota RatesAddress uloženého stavu; výchozí je stránka ČNB s textovým kurzovním
lístkem), celé je zkontroluje, zapíše je do kategorie „Měny“ (chybí-li, přidá ji; nové měny
přidá na konec, žádnou jednotku neodebere) a datový soubor uloží. Nejvýše 1 MiB, nejdéle 15 s;
při jakékoli chybě se soubor nezmění. Síť se použije jen tímto příkazem.

Návratový kód: 0 po vypsání či uložení; 1, když kurzy chybí, nelze je stáhnout nebo nemají
očekávaný tvar, nebo nelze číst či zapsat datový soubor; 2 pro chybné argumenty.</source>
        <translation>Without an argument, prints from which day the currency rates of the data file are and where they come from.
&quot;update&quot; downloads the Czech National Bank&apos;s (CNB) daily foreign exchange market rates over HTTPS from
the address in the settings (the value RatesAddress of the saved state; by default the CNB&apos;s rates text
file), checks them whole, writes them into the category &quot;Měny&quot; (added when missing; new currencies are
added at its end, no unit is removed) and saves the data file. At most 1 MiB, within 15 s; on any fault
the file stays as it was. Only this command goes to the network.

Exit status: 0 when printed or saved; 1 when there are no rates, they cannot be downloaded or are not
of the expected form, or the data file cannot be read or written; 2 for bad arguments.</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>neznámý argument „%1“</source>
        <translation>unknown argument &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../cli/SearchCommand.cpp" line="+21"/>
        <source>Vypíše kategorie a jednotky, jejichž název nebo značka začíná na TEXT nebo jejichž slovo jím
začíná, bez ohledu na velikost písmen a diakritiku („stupen“ najde „stupeň Celsia (°C)“); když
takové nejsou, ty, jejichž název TEXT obsahuje uvnitř slova. Každou kategorii vypíše jako
„[CATEGORY]“, každou jednotku jako „CATEGORY / UNIT“, jednu na řádek, nejdřív kategorie. Pořadí
určí, jak dobře název odpovídá: celý název, část závorek na konci názvu (značka), první slovo,
začátek názvu, začátek dalšího slova; při shodě pořadí datového souboru.

Návratový kód: 0, když se něco našlo; 1, když je TEXT prázdný, nic se nenašlo nebo nelze číst
datový soubor; 2 pro chybné argumenty.</source>
        <translation>Prints the categories and units whose name or symbol starts with TEXT or has a word that starts
with it, without regard to letter case and diacritics (&quot;stupen&quot; finds &quot;stupeň Celsia (°C)&quot;); when
there are none, those whose name holds TEXT inside a word. Each category is printed as
&quot;[CATEGORY]&quot;, each unit as &quot;CATEGORY / UNIT&quot;, one a line, categories first. The order is how well
the name answers: the whole name, a part of the parentheses that end it (a symbol), the first word,
the start of the name, the start of a later word; then the data file&apos;s order.

Exit status: 0 when something was found; 1 when TEXT is empty, nothing was found or the data file
cannot be read; 2 for bad arguments.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>hledaný text je prázdný</source>
        <translation>the search text is empty</translation>
    </message>
    <message>
        <location filename="../cli/Terminal.cpp" line="+102"/>
        <source>%1: standardní výstup nelze zapsat: %2</source>
        <translation>%1: standard output cannot be written: %2</translation>
    </message>
    <message>
        <location filename="../cli/SearchCommand.cpp" line="+14"/>
        <source>hledaný text „%1“ obsahuje bajt, který nelze přečíst v kódování systému (UTF-8)</source>
        <translation>the text &quot;%1&quot; holds a byte that the system&apos;s encoding (UTF-8) cannot read</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>„%1“ neodpovídá žádná kategorie ani jednotka</source>
        <translation>no category or unit answers to &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../cli/LineEditor.cpp" line="+55"/>
        <source>%1: úpravy řádku a historie nejsou k dispozici, knihovnu libedit nelze načíst (%2)</source>
        <translation>%1: line editing and history are not available, the libedit library cannot be loaded (%2)</translation>
    </message>
</context>
</TS>
