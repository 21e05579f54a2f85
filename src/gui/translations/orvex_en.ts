<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="hu_HU">
<context>
    <name>AboutForm</name>
    <message>
        <source>Névjegy</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Verzió:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>© Orvex fejlesztői. Minden jog fenntartva.</source>
        <translation>© The Orvex developers. All rights reserved.</translation>
    </message>
    <message>
        <source>Honlap:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Felhasznált források</source>
        <translation>Sources used</translation>
    </message>
    <message>
        <source>Ikonok: a Qt keretrendszer és az asztali környezet ikonkészlete.</source>
        <translation>Icons: the Qt framework and the icon theme of the desktop.</translation>
    </message>
    <message>
        <source>Címkeresés: a MapQuest geokódoló szolgáltatása.</source>
        <translation>Address search: the MapQuest geocoding service.</translation>
    </message>
    <message>
        <source>Meteorológiai adatok: PVGIS, az Európai Bizottság Közös Kutatóközpontja (JRC).</source>
        <translation>Meteorological data: PVGIS, European Commission Joint Research Centre (JRC).</translation>
    </message>
</context>
<context>
    <name>ApproximationPage</name>
    <message>
        <source>Az adott naphoz tartozó közelítő értékek, hibaszámítással.</source>
        <translation>Approximated values of the chosen day, with their errors.</translation>
    </message>
    <message>
        <source>Adatsor közelítése</source>
        <translation>Approximate the series</translation>
    </message>
    <message>
        <source>Táblázat másolása a vágólapra</source>
        <translation>Copy table to the clipboard</translation>
    </message>
    <message>
        <source>Közelítő adatok export XML fájlba...</source>
        <translation>Export approximation to XML file...</translation>
    </message>
</context>
<context>
    <name>ClimatePage</name>
    <message>
        <source>Mentés CSV-ként…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Másolás</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Az adatsor havi középhőmérséklete, fűtési hőfokórái (a meteorológia lap helyiség- és határhőmérsékletével) és havi besugárzása (kWh/m²) a vízszintes síkon és a 12 tájolású függőleges síkon, az adatsor éveinek átlaga</source>
        <translation>The data set&apos;s monthly mean temperature, heating degree-hours (with the room and limit temperatures of the weather page) and monthly irradiation (kWh/m²) on the horizontal plane and on the 12 vertical planes of each orientation, averaged over the years of the set</translation>
    </message>
    <message>
        <source>Számítás</source>
        <translation>Calculate</translation>
    </message>
</context>
<context>
    <name>DayPage</name>
    <message>
        <source>Napi sugárzás:</source>
        <translation>Irradiation:</translation>
    </message>
    <message>
        <source>Napi átlaghőmérséklet:</source>
        <translation>Mean temperature:</translation>
    </message>
    <message>
        <source>A kiválasztott nap adatainak megjelenítése. A hozzá tartozó forrás adatok a vágólapra másolhatók és Excelbe beilleszthetők.</source>
        <translation>The data of the chosen day. Its source data can be copied to the clipboard and pasted into Excel.</translation>
    </message>
    <message>
        <source>Forrás adatok másolása a vágólapra</source>
        <translation>Copy source data to the clipboard</translation>
    </message>
</context>
<context>
    <name>GPSListSelectForm</name>
    <message>
        <source>GPS meghatározás eredményei</source>
        <translation>Geocoding results</translation>
    </message>
    <message>
        <source>Megnevezés</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Szélesség</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Hosszúság</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Térképen mutat</source>
        <translation>Show on map</translation>
    </message>
</context>
<context>
    <name>GenerationPage</name>
    <message>
        <source>A „diffúz” oszlop első két cellája a modell két diffúz tényezője (égbolt, dőlés), nem sugárzásérték.</source>
        <translation>The first two cells of the “diffuse” column are the model&apos;s two diffuse factors (sky, tilt), not radiation values.</translation>
    </message>
    <message>
        <source>Időpont:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Közelítő adatok generálása</source>
        <translation>Approximation</translation>
    </message>
    <message>
        <source>A táblázatban megadott értékekhez közelítő adatsor generálása</source>
        <translation>Generate an hourly series that fits the values given in the table</translation>
    </message>
    <message>
        <source>Táblázat kitöltése a vágólapról</source>
        <translation>Fill table from the clipboard</translation>
    </message>
    <message>
        <source>Adatok másolása a vágólapra</source>
        <translation>Copy data to the clipboard</translation>
    </message>
    <message>
        <source>Érték típusa:</source>
        <translation>Value type:</translation>
    </message>
    <message>
        <source>átlagos intenzitás [W/m2]</source>
        <translation>mean irradiance [W/m2]</translation>
    </message>
    <message>
        <source>havi energiahozam [kwh/m2]</source>
        <translation>monthly irradiation [kwh/m2]</translation>
    </message>
    <message>
        <source>Hiba (min, max, átl, sum):</source>
        <translation>Error (min, max, mean, sum):</translation>
    </message>
    <message>
        <source>Hibaszámítás</source>
        <translation>Error calculation</translation>
    </message>
    <message>
        <source>Adatok kis módosítása</source>
        <translation>Perturb the data slightly</translation>
    </message>
    <message>
        <source>Dőlésszög</source>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>Tájolás</source>
        <translation>Azimuth</translation>
    </message>
</context>
<context>
    <name>HorizonPage</name>
    <message>
        <source>A pozíció domborzati horizontja (PVGIS) és a napút-diagram: a nap magassága az iránya szerint minden hónap 21-én, valódi napidőben. A letöltések a megadott horizonttal számolnak: vagy a teljes horizont magasságai északtól az óramutató járása szerint, egyenlő közökben (pl. 0,10,20,30,40,15,25,5), vagy takarások kezdő iránnyal, záró iránnyal és magassággal, pontosvesszővel elválasztva (pl. 150,210,25; 300,30,10), amelyeket a program a domborzati horizonttal együtt vesz figyelembe.</source>
        <translation>The terrain horizon of the position (PVGIS) and the sun-path diagram: the sun&apos;s elevation against its bearing on the 21st of every month, in true solar time. Downloads use the horizon given here: either the heights of the whole horizon from north, clockwise, equally spaced (e.g. 0,10,20,30,40,15,25,5), or obstructions with their from bearing, to bearing and height, separated by semicolons (e.g. 150,210,25; 300,30,10), which the program lays over the terrain horizon.</translation>
    </message>
    <message>
        <source>Teljes horizont (fok):</source>
        <translation>Whole horizon (degrees):</translation>
    </message>
    <message>
        <source>Takarások (tól, ig, magasság):</source>
        <translation>Obstructions (from, to, height):</translation>
    </message>
    <message>
        <source>Napút-diagram</source>
        <translation>Sun-path diagram</translation>
    </message>
    <message>
        <source>Nincs takarás</source>
        <translation>No obstruction</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Földrajzi pozíció</source>
        <translation>Geographic position</translation>
    </message>
    <message>
        <source>Szög értékekkel</source>
        <translation>Degrees, minutes, seconds</translation>
    </message>
    <message>
        <source>Törtszámmal</source>
        <translation>Decimal degrees</translation>
    </message>
    <message>
        <source>Szélesség:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Északi</source>
        <translation>North</translation>
    </message>
    <message>
        <source>Déli</source>
        <translation>South</translation>
    </message>
    <message>
        <source>Térképen mutatja</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>Hosszúság:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>Keleti</source>
        <translation>East</translation>
    </message>
    <message>
        <source>Nyugati</source>
        <translation>West</translation>
    </message>
    <message>
        <source>Cím:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Cím alapján keres</source>
        <translation>Search by address</translation>
    </message>
    <message>
        <source>Adatforrás</source>
        <translation>Data source</translation>
    </message>
    <message>
        <source>Adatbázis:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Adatlekérés</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Napi adatok</source>
        <translation>Daily data</translation>
    </message>
    <message>
        <source>Havi átlagértékek</source>
        <translation>Monthly averages</translation>
    </message>
    <message>
        <source>Típusév (TMY), minden sík</source>
        <translation>Typical year (TMY), all planes</translation>
    </message>
    <message>
        <source>A PVGIS típusévének minden hónapja a saját évéből, mind a 13 síkra letöltve</source>
        <translation>Every month of the PVGIS typical year from its own year, downloaded for all 13 planes</translation>
    </message>
    <message>
        <source>Időszak:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Időpont:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Havi statisztika</source>
        <translation>Monthly statistics</translation>
    </message>
    <message>
        <source>Napi statisztika</source>
        <translation>Daily statistics</translation>
    </message>
    <message>
        <source>Közelítő adatok generálása</source>
        <translation>Approximation</translation>
    </message>
    <message>
        <source>Egyedi adatlekérés</source>
        <translation>Single plane</translation>
    </message>
    <message>
        <source>Meteorológia adatok a Termoplan energetikához</source>
        <translation>Meteorological data for Termoplan</translation>
    </message>
    <message>
        <source>Havi klímaadatok</source>
        <translation>Monthly climate data</translation>
    </message>
    <message>
        <source>Egyedi adatgenerálás</source>
        <translation>Generation</translation>
    </message>
    <message>
        <source>Fájl</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Forrás adatok betöltése XML fájlból...</source>
        <translation>Load source data from XML file...</translation>
    </message>
    <message>
        <source>Letöltött forrás adatok mentése XML fájlba...</source>
        <translation>Save downloaded source data to XML file...</translation>
    </message>
    <message>
        <source>Beállítások…</source>
        <translation>Settings…</translation>
    </message>
    <message>
        <source>Több hely…</source>
        <translation>Many places…</translation>
    </message>
    <message>
        <source>Kilépés</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Névjegy</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Horizont</source>
        <translation>Horizon</translation>
    </message>
</context>
<context>
    <name>MonthPage</name>
    <message>
        <source>A letöltött adatsorok havi áttekintése. A havi diagram egy napján kattintva annak részletei is megjeleníthetők.</source>
        <translation>A monthly overview of the downloaded series. Click a day of the month chart to show its details.</translation>
    </message>
    <message>
        <source>Havi átlagos sugárzás:</source>
        <translation>Monthly mean irradiation:</translation>
    </message>
    <message>
        <source>Havi átlaghőmérséklet:</source>
        <translation>Monthly mean temperature:</translation>
    </message>
    <message>
        <source>Kijelzett nap:</source>
        <translation>Day shown:</translation>
    </message>
    <message>
        <source>Napi sugárzás:</source>
        <translation>Irradiation:</translation>
    </message>
    <message>
        <source>Napi átlaghőmérséklet:</source>
        <translation>Mean temperature:</translation>
    </message>
</context>
<context>
    <name>Orvex</name>
    <message>
        <source>Ismeretlen hiba.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>XML fájlok (*.xml)</source>
        <translation>XML files (*.xml)</translation>
    </message>
    <message>
        <source>EPW fájlok (*.epw)</source>
        <translation>EPW files (*.epw)</translation>
    </message>
    <message>
        <source>CSV fájlok (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Minden fájl (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>A térkép nem nyitható meg böngészőben. A címe: </source>
        <translation>The map cannot be opened in a browser. Its address: </translation>
    </message>
    <message>
        <source>Kép mentése…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Kép másolása</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>PNG kép (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Kép mentése</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>PNG kép (*.png);;SVG rajz (*.svg)</source>
        <translation>PNG picture (*.png);;SVG drawing (*.svg)</translation>
    </message>
</context>
<context>
    <name>PlanePage</name>
    <message>
        <source>Adatlekérés</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Egy adott síkra vonatkozó adatok lekérése az időszakban megadott első évre.</source>
        <translation>Download the data of one plane for the first year of the period.</translation>
    </message>
    <message>
        <source>Tájolás:</source>
        <translation>Azimuth:</translation>
    </message>
    <message>
        <source>Dőlésszög:</source>
        <translation>Tilt:</translation>
    </message>
    <message>
        <source>Másolás a vágólapra</source>
        <translation>Copy to the clipboard</translation>
    </message>
</context>
<context>
    <name>WeatherPage</name>
    <message>
        <source>Az időszak első éve alapján a Termoplan energetikai számításhoz meteorológiai adatsor képzése, hőfokhíd számítás</source>
        <translation>A meteorological series for the Termoplan energy calculation from the first year of the period, and degree-hours</translation>
    </message>
    <message>
        <source>Adatok lekérése</source>
        <translation>Download data</translation>
    </message>
    <message>
        <source>Időkorrekció:</source>
        <translation>Time correction:</translation>
    </message>
    <message>
        <source>Adatsor neve:</source>
        <translation>Series name:</translation>
    </message>
    <message>
        <source>Meteorológiai adatfájl mentése...</source>
        <translation>Save meteorological data file...</translation>
    </message>
    <message>
        <source>Hőfokhíd számítás</source>
        <translation>Degree-hours</translation>
    </message>
    <message>
        <source>Időszak</source>
        <translation>Season</translation>
    </message>
    <message>
        <source>Téli</source>
        <translation>Winter</translation>
    </message>
    <message>
        <source>Nyári</source>
        <translation>Summer</translation>
    </message>
    <message>
        <source>Határhőmérséklet</source>
        <translation>Base temperature</translation>
    </message>
    <message>
        <source>Órai értékkel</source>
        <translation>From hourly values</translation>
    </message>
    <message>
        <source>Napi átlagértékkel</source>
        <translation>From daily means</translation>
    </message>
    <message>
        <source>Időszak kezdete:</source>
        <translation>Season start:</translation>
    </message>
    <message>
        <source>Időszak vége:</source>
        <translation>Season end:</translation>
    </message>
    <message>
        <source>Helyiség hőmérséklet:</source>
        <translation>Room temperature:</translation>
    </message>
    <message>
        <source>Határhőmérséklet:</source>
        <translation>Base temperature:</translation>
    </message>
    <message>
        <source>Számít</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Hőfokhíd:</source>
        <translation>Degree-hours:</translation>
    </message>
    <message>
        <source>Idény hossza:</source>
        <translation>Season length:</translation>
    </message>
    <message>
        <source>Adatforrás:</source>
        <translation>Data source:</translation>
    </message>
    <message>
        <source>Mentés EPW-ként…</source>
        <translation>Save as EPW…</translation>
    </message>
    <message>
        <source>Mentés CSV-ként…</source>
        <translation>Save as CSV…</translation>
    </message>
    <message>
        <source>Gyorsítótár törlése</source>
        <translation>Clear cache</translation>
    </message>
    <message>
        <source>Számít minden évre</source>
        <translation>Calculate for every year</translation>
    </message>
    <message>
        <source>Másolás</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>orvex::TGPSListSelectForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>orvex::TPlacesDialog</name>
    <message>
        <source>Több hely</source>
        <translation>Many places</translation>
    </message>
    <message>
        <source>Helyek fájlja:</source>
        <translation>Places file:</translation>
    </message>
    <message>
        <source>Megnyitás…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Parancs:</source>
        <translation>Command:</translation>
    </message>
    <message>
        <source>Fokórák, típusév (TMY)</source>
        <translation>Degree-hours, typical year (TMY)</translation>
    </message>
    <message>
        <source>Fokórák 2005–2023 évenként, átlaguk és a típusév</source>
        <translation>Degree-hours 2005–2023 year by year, their mean and the typical year</translation>
    </message>
    <message>
        <source>Havi klímaadatok, típusév mind a 13 síkon</source>
        <translation>Monthly climate data, typical year on all 13 planes</translation>
    </message>
    <message>
        <source>Futtatás</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Táblázat másolása</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Helyek fájlja</source>
        <translation>Places file</translation>
    </message>
    <message>
        <source>CSV fájl (*.csv)</source>
        <translation>CSV file (*.csv)</translation>
    </message>
</context>
<context>
    <name>orvex::TSettingsDialog</name>
    <message>
        <source>: http:// vagy https:// kezdetű cím kell.</source>
        <translation>: an address starting with http:// or https:// is needed.</translation>
    </message>
    <message>
        <source>Beállítások</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>nincs tárolás</source>
        <translation>no storage</translation>
    </message>
    <message>
        <source>a rendszer tanúsítványtára</source>
        <translation>the system certificate store</translation>
    </message>
    <message>
        <source>PVGIS szolgáltatás címe:</source>
        <translation>PVGIS service address:</translation>
    </message>
    <message>
        <source>PVGIS API útvonala:</source>
        <translation>PVGIS API path:</translation>
    </message>
    <message>
        <source>Címkereső szolgáltatás címe:</source>
        <translation>Geocoding service address:</translation>
    </message>
    <message>
        <source>Címkereső hozzáférési kulcsa:</source>
        <translation>Geocoding access key:</translation>
    </message>
    <message>
        <source>Térkép címe:</source>
        <translation>Map address:</translation>
    </message>
    <message>
        <source>Kapcsolódási időkorlát [s]:</source>
        <translation>Connect timeout [s]:</translation>
    </message>
    <message>
        <source>Átviteli időkorlát [s]:</source>
        <translation>Transfer timeout [s]:</translation>
    </message>
    <message>
        <source>Párhuzamos letöltések:</source>
        <translation>Parallel downloads:</translation>
    </message>
    <message>
        <source>Kérések másodpercenként legfeljebb:</source>
        <translation>Requests per second at most:</translation>
    </message>
    <message>
        <source>Letöltések tárolása lemezen [MB]:</source>
        <translation>Disk cache of downloads [MB]:</translation>
    </message>
    <message>
        <source>Tanúsítványkiadók fájlja (CA):</source>
        <translation>Certificate authority file (CA):</translation>
    </message>
    <message>
        <source>Az új beállítások a program újraindítása után érvényesek.</source>
        <translation>New settings take effect after the program is restarted.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mégse</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>PVGIS szolgáltatás címe</source>
        <translation>PVGIS service address</translation>
    </message>
    <message>
        <source>Címkereső szolgáltatás címe</source>
        <translation>Geocoding service address</translation>
    </message>
    <message>
        <source>Térkép címe</source>
        <translation>Map address</translation>
    </message>
    <message>
        <source>PVGIS API útvonala: &quot;/&quot; jellel kezdődő útvonal kell, pl. /api/v5_3.</source>
        <translation>PVGIS API path: a path starting with &quot;/&quot; is needed, e.g. /api/v5_3.</translation>
    </message>
    <message>
        <source>Tanúsítványkiadók fájlja: nincs ilyen fájl.</source>
        <translation>Certificate authority file: no such file.</translation>
    </message>
    <message>
        <source>Tanúsítványkiadók fájlja</source>
        <translation>Certificate authority file</translation>
    </message>
    <message>
        <source>PEM fájlok (*.pem *.crt);;Minden fájl (*)</source>
        <translation>PEM files (*.pem *.crt);;All files (*)</translation>
    </message>
    <message>
        <source>a rendszer nyelve szerint</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>Nyelv:</source>
        <translation>Language:</translation>
    </message>
</context>
</TS>
