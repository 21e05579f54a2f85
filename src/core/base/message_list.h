// Every text the core, orvex-cli and the charts show the user: one row per message, its id, its
// Hungarian text (the source and the default) and its English twin. messages.h expands the rows
// once into `enum class TMsg` and once into the table of texts, so an id cannot lose its texts.
// Placeholders are fmt's: `{}` in the same count in both languages, or `{0}`, `{1}`… where English
// needs another order; a count that differs, or a call of Msg with another number of arguments,
// does not compile. File contents never come from here: the XML files, the project file and
// orvex-cli's data lines read the same in every language.
// No include guard: each expansion defines ORVEX_MESSAGE and includes this file again.

// Numbers and texts
ORVEX_MESSAGE(NotAnInteger, "„{}” nem érvényes egész szám.", "“{}” is not a valid integer.")
ORVEX_MESSAGE(InvalidValue, "Hibás érték {}", "Invalid value {}")
ORVEX_MESSAGE(IntegerOutOfRange,
              "A(z) „{}” érték kívül esik a megengedett tartományon (-32768 … 32767).",
              "The value “{}” is outside the permitted range (-32768 … 32767).")
ORVEX_MESSAGE(SettingsNotSaved, "A beállítások nem menthetők ide: {}",
              "The settings cannot be saved to {}")
ORVEX_MESSAGE(SettingsFileNotRegular,
              "A beállítások fájlja nem közönséges fájl, ezért a program nem olvasta be, és minden "
              "beállítás az alapértékét kapta: {}",
              "The settings file is not a regular file, so it was not read and every setting has "
              "its default: {}")
ORVEX_MESSAGE(
    SettingsFileUnreadable,
    "A beállítások fájlja nem olvasható ({}), ezért minden beállítás az alapértékét kapta: {}",
    "The settings file cannot be read ({}), so every setting has its default: {}")
ORVEX_MESSAGE(SettingsFileNarrowed,
              "A beállítások fájlja a címkereső hozzáférési kulcsát tartalmazza, de mások is "
              "olvashatták; mostantól csak a tulajdonosa olvashatja: {}",
              "The settings file holds the access key of the address search but others could read "
              "it; from now on only its owner can: {}")
ORVEX_MESSAGE(SettingsTimeoutOutOfRange,
              "A(z) {} beállítás értéke („{}”) nem {} és {} közötti egész szám (másodperc); "
              "helyette az alapérték ({}) érvényes.",
              "The setting {} (“{}”) is not a whole number from {} to {} (seconds); the default "
              "({}) applies instead.")
ORVEX_MESSAGE(
    SettingsPathNotAbsolute,
    "A(z) {} beállítás értéke („{}”) nem abszolút útvonal; ebben a futásban a program nem tárol "
    "letöltéseket a lemezen.",
    "The setting {} (“{}”) is not an absolute path; in this run no downloads are kept on disk.")

// Files
ORVEX_MESSAGE(InvalidDateText, "„{}” nem érvényes dátum.", "“{}” is not a valid date.")
ORVEX_MESSAGE(XmlErrorLine, " ({}. sor)", " (line {})")
ORVEX_MESSAGE(DiskFull, "a lemez megtelt", "the disk is full")
ORVEX_MESSAGE(FileNotWritable, "A fájl nem írható: {}", "The file cannot be written: {}")
ORVEX_MESSAGE(FileNotWritableDetail, "A fájl nem írható: {} ({})",
              "The file cannot be written: {} ({})")
ORVEX_MESSAGE(FileNotWritableNotRegular,
              "A fájl nem írható: {} (nem közönséges fájl; csak fájl írható felül)",
              "The file cannot be written: {} (not a regular file; only a file can be overwritten)")
ORVEX_MESSAGE(
    XmlHasDtd,
    "A fájl dokumentumtípus-deklarációt (DTD) tartalmaz; biztonsági okból nem olvasható be.",
    "The file contains a document type declaration (DTD); for security reasons it is not read.")
ORVEX_MESSAGE(XmlWriteFailed, "Az XML fájl írása nem sikerült.", "Writing the XML file failed.")
ORVEX_MESSAGE(XmlWriteFailedDiskFull, "Az XML fájl írása nem sikerült: a lemez megtelt.",
              "Writing the XML file failed: the disk is full.")
ORVEX_MESSAGE(XmlTextNotWritable,
              "A(z) {} szövege vezérlőkaraktert vagy hibás UTF-8 bájtot tartalmaz, ami XML fájlba "
              "nem írható.",
              "The text of {} contains a control character or an invalid UTF-8 byte, which cannot "
              "be written to an XML file.")
ORVEX_MESSAGE(FileNotOpened, "A fájl nem nyitható meg: {}", "The file cannot be opened: {}")
ORVEX_MESSAGE(InvalidXmlFile, "Hibás XML fájl.", "Invalid XML file.")
ORVEX_MESSAGE(InvalidXmlFileDetail, "Hibás XML fájl: {}", "Invalid XML file: {}")
ORVEX_MESSAGE(ProjectNotRegular, "A fájl nem projektfájl (nem közönséges fájl, például mappa): {}",
              "The file is not a project file (not a regular file, e.g. a folder): {}")
ORVEX_MESSAGE(ProjectTooLarge,
              "A projektfájl túl nagy ({} MiB; legfeljebb {} MiB olvasható be): {}",
              "The project file is too large ({} MiB; at most {} MiB can be read): {}")
ORVEX_MESSAGE(ProjectEmpty, "A fájl üres, nem projektfájl: {}",
              "The file is empty, not a project file: {}")
ORVEX_MESSAGE(ProjectNotXml, "A fájl nem projektfájl (nem XML): {}",
              "The file is not a project file (not XML): {}")
ORVEX_MESSAGE(ProjectTooManyDays,
              "A projektfájl több mint {} napot tartalmaz; legfeljebb ennyi olvasható be: {}",
              "The project file contains more than {} days; no more can be read: {}")
ORVEX_MESSAGE(ExportOverProject,
              "Az export nem írhatja felül a projektfájlt, amelyet ez az ablak betöltött vagy "
              "mentett: {}. Válasszon másik fájlnevet.",
              "An export must not overwrite the project file this window loaded or saved: {}. "
              "Choose another file name.")

// Sun and planes
ORVEX_MESSAGE(InvalidDate, "Érvénytelen dátum: {}", "Invalid date: {}")
ORVEX_MESSAGE(PlaneAlreadyGiven, "Ez a sík már megadva! {}{}",
              "This plane has already been given! {}{}")
ORVEX_MESSAGE(
    TooFewPlanes,
    "Kevés a megadott síkok száma! Legalább {} sík kell; a választott napon a pontos illesztéshez "
    "{} egymástól független sík kellene ({} napállás és a két szórt tényező), most {} van megadva.",
    "Too few planes given! At least {} planes are needed; an exact fit on the chosen day would "
    "need {} independent planes ({} sun positions and the two diffuse factors), {} given now.")
ORVEX_MESSAGE(PlanesNotDetermining,
              "A megadott síkok nem határozzák meg egyértelműen az órás értékeket. Adjon meg több, "
              "vagy egymástól jobban eltérő tájolású és dőlésszögű síkot.",
              "The given planes do not determine the hourly values uniquely. Give more planes, or "
              "planes that differ more in orientation and tilt.")
ORVEX_MESSAGE(
    ApproximationPoor,
    "Közelítés nem megfelelő {} {}: a nap útja erre a napra csak pontatlanul illeszthető az "
    "adatokra, ezért a nap közelítő óraértékei kevésbé megbízhatók. Ha lehet, válasszon egy "
    "szomszédos napot.",
    "Approximation not adequate {} {}: the sun's path fits the data of this day only roughly, so "
    "the approximated hours of the day are less reliable. If you can, choose a neighbouring day.")
ORVEX_MESSAGE(DateNotIn2021, "A megadott dátum ({}. {}.) 2021-ben nem létezik.",
              "The given date (month {}, day {}) does not exist in 2021.")
ORVEX_MESSAGE(
    UnderDetermined,
    "A nap alulhatározott: {} paraméter ({} napállás és a két szórt tényező), {} sík, ebből {} "
    "független egyenlet. Az eredmény a legsimább, nem negatív illeszkedés.",
    "The day is underdetermined: {} parameters ({} sun positions and the two diffuse factors), {} "
    "planes giving {} independent equations. The result is the smoothest non-negative fit.")

// Transfers
ORVEX_MESSAGE(ServerErrorStatus, "A szerver hibát jelzett: HTTP {}",
              "The server reported an error: HTTP {}")
ORVEX_MESSAGE(ServerErrorStatusReason, "A szerver hibát jelzett: HTTP {} {}",
              "The server reported an error: HTTP {} {}")
ORVEX_MESSAGE(ReplyTooLargeMiB, "A válasz túl nagy (több mint {} MiB).",
              "The response is too large (more than {} MiB).")
ORVEX_MESSAGE(ReplyTooLargeBytes, "A válasz túl nagy (több mint {} bájt).",
              "The response is too large (more than {} bytes).")
ORVEX_MESSAGE(NetworkError, "Hálózati hiba", "Network error")
ORVEX_MESSAGE(ConnectFailed, "A kapcsolat nem jött létre", "Could not connect")
ORVEX_MESSAGE(TlsFailed, "A biztonságos kapcsolat nem jött létre",
              "Could not establish a secure connection")
ORVEX_MESSAGE(TimedOut, "Időtúllépés", "Timed out")
ORVEX_MESSAGE(TransferTookTooLong, "a teljes letöltés túl sokáig tartott",
              "the download as a whole took too long")
ORVEX_MESSAGE(ConnectionLost, "A kapcsolat megszakadt", "The connection was lost")
ORVEX_MESSAGE(TooManyRedirects, "Túl sok átirányítás", "Too many redirects")
ORVEX_MESSAGE(InsecureRedirect,
              "A szerver titkosítatlan (nem HTTPS) címre irányított át; a program ezt nem követte",
              "The server redirected to an unencrypted (non-HTTPS) address, which was not followed")
ORVEX_MESSAGE(Cancelled, "Megszakítva", "Cancelled")
ORVEX_MESSAGE(StoppedAfterOtherFailure, "Leállítva, mert egy másik letöltés nem sikerült.",
              "Stopped because another download failed.")
ORVEX_MESSAGE(NetworkLibraryFailed, "A hálózati könyvtár ({}) nem indítható el: {}",
              "The network library ({}) could not be started: {}")

// Address search
ORVEX_MESSAGE(GeocodingKeyMissing,
              "A cím alapján kereséshez meg kell adni a MapQuest geokódoló szolgáltatás kulcsát: a "
              "beállítási fájl ({}) GeocodingAccessKey kulcsaként.",
              "Searching by address needs the key of the MapQuest geocoding service, given as the "
              "GeocodingAccessKey key of the settings file ({}).")
ORVEX_MESSAGE(GeocodingFailed, "A cím alapján keresés nem sikerült: {}",
              "The address search failed: {}")
ORVEX_MESSAGE(NoGeocodeHits, "A pozíció lekérés a cím alapján nem sikerült.",
              "No position could be found for the address.")
ORVEX_MESSAGE(TooManyGeocodeHits,
              "A címkeresés több mint {} találatot adott; adja meg pontosabban a címet.",
              "The address search gave more than {} hits; please give the address more precisely.")

// PVGIS replies
ORVEX_MESSAGE(ErrorCaption, "Hiba", "Error")
ORVEX_MESSAGE(ServiceError, "A PVGIS szolgáltatás hibát jelzett: {} (HTTP {}).{}",
              "The PVGIS service reported an error: {} (HTTP {}).{}")
ORVEX_MESSAGE(
    ApiPathHint,
    " Lehet, hogy hibás az API útvonala (a PVGISApiPath beállítás; ma /api/v5_3 vagy /api/v5_2).",
    " The API path may be wrong (the PVGISApiPath setting; today /api/v5_3 or /api/v5_2).")
ORVEX_MESSAGE(RequestFailed, "Hiba az adatlekéréskor! {}.{}",
              "Error while requesting the data! {}.{}")
ORVEX_MESSAGE(ReplyBeginning, " A válasz eleje: {}", " The response begins: {}")
ORVEX_MESSAGE(TmyUnreadable, "A típusév (TMY) válasza nem olvasható: {}",
              "The typical meteorological year (TMY) response cannot be read: {}")
ORVEX_MESSAGE(TmyMissingColumns, "hiányzik a T2m, G(h), Gb(n) vagy Gd(h) oszlop; az oszlopsor: {}",
              "the T2m, G(h), Gb(n) or Gd(h) column is missing; the header line: {}")
ORVEX_MESSAGE(TmyTooManyMonths, "a hónaptáblának több mint 12 sora van",
              "the month table has more than 12 rows")
ORVEX_MESSAGE(TmyNoHeader, "nincs benne a time(UTC),T2m,... oszlopsor; a válasz eleje: {}",
              "it has no time(UTC),T2m,... header line; the response begins: {}")
ORVEX_MESSAGE(TmyTooManyHours, "több mint 8760 óra", "more than 8760 hours")
ORVEX_MESSAGE(TmyHourTooFewFields, "a(z) {}. órának kevés mezője van: {}",
              "hour {} has too few fields: {}")
ORVEX_MESSAGE(TmyHourNotNumber, "a(z) {}. órában nem szám áll: {}",
              "hour {} holds a value that is not a number: {}")
ORVEX_MESSAGE(TmyHourWrongStamp, "a(z) {}. óra időbélyege nem a várt óra: {}",
              "the time stamp of hour {} is not the expected hour: {}")
ORVEX_MESSAGE(TmyDayNot24Hours, "a(z) {} nap nem 24 órás", "day {} does not have 24 hours")
ORVEX_MESSAGE(TmyHourCount, "{} óra van benne a 8760 helyett", "it has {} hours instead of 8760")
ORVEX_MESSAGE(
    TooManyDays,
    "A PVGIS válasza több mint {} napot tartalmaz; legfeljebb ennyi olvasható be. Kérjen rövidebb "
    "időszakot.",
    "The PVGIS response contains more than {} days; no more can be read. Request a shorter period.")
ORVEX_MESSAGE(NoDataInReply, "A PVGIS válaszában nincs {} adat. A válasz eleje: „{}”",
              "The PVGIS response contains no {} data. The response begins: “{}”")
ORVEX_MESSAGE(EmptyExcerpt, "(üres)", "(empty)")
ORVEX_MESSAGE(HourlyData, "óránkénti", "hourly")
ORVEX_MESSAGE(MonthlyDailyProfile, "havi napi profil", "monthly daily profile")
ORVEX_MESSAGE(
    ReplyTruncated,
    "A PVGIS válasza csonka, az adatok nem teljesek: {}. Kérem, ismételje meg a lekérést.",
    "The PVGIS response is truncated and the data are incomplete: {}. Please repeat the request.")
ORVEX_MESSAGE(MonthHoursShort, "a(z) {}. hónapnak csak {} órája van", "month {} has only {} hours")
ORVEX_MESSAGE(ReplyLineUnreadable, "A PVGIS válaszának egy sora nem olvasható: „{}”",
              "A line of the PVGIS response cannot be read: “{}”")
ORVEX_MESSAGE(OnlyMonthsArrived, "csak {} hónap érkezett a 12-ből",
              "only {} of the 12 months arrived")
ORVEX_MESSAGE(UnexpectedHourlyColumns,
              "A PVGIS óránkénti válaszának oszlopai nem a várt „{},…” oszlopok, hanem: „{}”. Az "
              "adatok nem olvashatók be.",
              "The columns of the PVGIS hourly response are not the expected “{},…” columns but: "
              "“{}”. The data cannot be read.")
ORVEX_MESSAGE(HourlySeriesEndMissing, "az óránkénti adatsor vége hiányzik",
              "the end of the hourly series is missing")
ORVEX_MESSAGE(DailyProfileMissingColumn,
              "A PVGIS napi profil válaszából hiányzik a(z) {} oszlop. A válasz oszlopai: {}",
              "The PVGIS daily profile response lacks the {} column. The response columns: {}")
ORVEX_MESSAGE(VerticalPlaneDayCount, "egy függőleges sík válasza {} napot tartalmaz a {} helyett",
              "the response for a vertical plane contains {} days instead of {}")
ORVEX_MESSAGE(ReplyPlaceMismatch,
              "A PVGIS válasza nem a kért helyre szól (kért: {}, {}; érkezett: {}, {}). Az adatok "
              "nem kerültek felhasználásra.",
              "The PVGIS response is not for the requested place (requested: {}, {}; received: {}, "
              "{}). The data were not used.")
ORVEX_MESSAGE(ReplyYearMismatch,
              "A PVGIS válasza nem a kért időszakra szól (kért: {}–{}; érkezett: {}. évi adat). Az "
              "adatok nem kerültek felhasználásra.",
              "The PVGIS response is not for the requested period (requested: {}–{}; received: "
              "data of {}). The data were not used.")
ORVEX_MESSAGE(CacheNoFolder,
              "Nincs saját mappa a gyorsítótárnak (a HOME nincs beállítva), ezért a lemezes "
              "gyorsítótár nincs használatban.",
              "There is no folder of the user's own for the cache (HOME is not set), so the disk "
              "cache is not used.")
ORVEX_MESSAGE(
    CacheFolderRelative,
    "A CacheDirectory beállítás nem abszolút útvonal ({}), ezért a lemezes gyorsítótár nincs "
    "használatban.",
    "The CacheDirectory setting is not an absolute path ({}), so the disk cache is not used.")
ORVEX_MESSAGE(CacheFolderNotFolder,
              "A gyorsítótár helye nem mappa ({}), ezért a lemezes gyorsítótár nincs használatban.",
              "The cache location is not a folder ({}), so the disk cache is not used.")
ORVEX_MESSAGE(CacheFolderNotOwned,
              "A gyorsítótár mappája nem a felhasználóé ({}), ezért a lemezes gyorsítótár nincs "
              "használatban.",
              "The cache folder does not belong to the user ({}), so the disk cache is not used.")
ORVEX_MESSAGE(CacheFolderOpen,
              "A gyorsítótár mappáját mások is írhatják ({}), ezért a lemezes gyorsítótár nincs "
              "használatban.",
              "Others can write to the cache folder ({}), so the disk cache is not used.")

// The window's model
ORVEX_MESSAGE(DownloadingFromPvgis, "Adatok letöltése a PVGIS szolgáltatásból...",
              "Downloading data from the PVGIS service...")
ORVEX_MESSAGE(SearchingAddress, "Cím keresése...", "Searching for the address...")
ORVEX_MESSAGE(FetchedFromCache,
              "13 sík a korábbi letöltésből: ", "13 planes from the earlier download: ")
ORVEX_MESSAGE(Fetched, "13 sík letöltve: ", "13 planes downloaded: ")
ORVEX_MESSAGE(FetchFailedStatus, "Az adatlekérés nem sikerült; a korábbi adatok változatlanok.",
              "The download failed; the earlier data are unchanged.")
ORVEX_MESSAGE(FetchCancelledStatus, "Az adatlekérés megszakítva; a korábbi adatok változatlanok.",
              "The download was cancelled; the earlier data are unchanged.")
ORVEX_MESSAGE(MonthlyFileNamePart, "havi_átlagok", "monthly_means")
ORVEX_MESSAGE(ClimateFileName, "havi_klima_{}-{}", "monthly_climate_{}-{}")
ORVEX_MESSAGE(ClimateFileNameMonthly, "havi_klima", "monthly_climate")
ORVEX_MESSAGE(YearTableCaption, "Szélesség {}, hosszúság {}; {}, {}–{}; {}",
              "Latitude {}, longitude {}; {}, {}–{}; {}")
ORVEX_MESSAGE(YearTableSeason, "idény: {} {}. – {} {}.; szobahőmérséklet {} °C, határ {} °C",
              "season: {} {} – {} {}; room {} °C, limit {} °C")
ORVEX_MESSAGE(StatusNoData, "nincs adat", "no data")
ORVEX_MESSAGE(YearTableStatus, "Évenkénti fokórák kiszámítva: {}–{}, adatot adó évek: {}",
              "Degree-hours per year computed: {}–{}, years with data: {}")
ORVEX_MESSAGE(StatusMonthlyMeans, "havi átlagok, {} hónap", "monthly averages, {} months")
ORVEX_MESSAGE(StatusDays, "{}–{}, {} nap", "{}–{}, {} days")
ORVEX_MESSAGE(StatusTypicalYear, "{}, {} nap", "{}, {} days")
ORVEX_MESSAGE(TypicalYearDisagreesStatus,
              "; a TMY vízszintes besugárzásától 1 %-nál jobban eltér: {}. hónap",
              "; months differing from the TMY's horizontal irradiation by more than 1 %: {}")
ORVEX_MESSAGE(TypicalYearDisagreementsIntro,
              "A típusév alábbi hónapjaiban a letöltött órás adatok vízszintes besugárzása 1 %-nál "
              "jobban eltér a TMY-étól. A szolgáltatás valószínűleg más adatbázisból válaszolt.",
              "In the months of the typical year below, the horizontal irradiation of the "
              "downloaded hourly data differs from the TMY's by more than 1 %. The service "
              "probably answered from another database.")
ORVEX_MESSAGE(TypicalYearDisagreementLine,
              "{}. hónap ({}): TMY {} kWh/m², órás adatok {} kWh/m² (eltérés: {} %)",
              "Month {} ({}): TMY {} kWh/m², hourly data {} kWh/m² (a difference of {} %)")
ORVEX_MESSAGE(CopiedRows, "Vágólapra másolva: {} sor", "Copied to the clipboard: {} rows")
ORVEX_MESSAGE(NothingToSave,
              "Nincs menthető adatsor: a mentés előtt töltsön le vagy nyisson meg egyet.",
              "There is no data set to save: download or open one before saving.")
ORVEX_MESSAGE(Saved, "Mentve: {}", "Saved: {}")
ORVEX_MESSAGE(LoadedDays, "Betöltve: {}, {} nap", "Loaded: {}, {} days")
ORVEX_MESSAGE(LoadedMonths, "Betöltve: {}, {} hónap", "Loaded: {}, {} months")
ORVEX_MESSAGE(FieldOrientation, "Tájolás", "Orientation")
ORVEX_MESSAGE(FieldTilt, "Dőlésszög", "Tilt angle")
ORVEX_MESSAGE(FieldLatitude, "Szélesség", "Latitude")
ORVEX_MESSAGE(FieldLongitude, "Hosszúság", "Longitude")
ORVEX_MESSAGE(FieldLatitudeSecond, "Szélesség másodperc", "Latitude seconds")
ORVEX_MESSAGE(FieldLongitudeSecond, "Hosszúság másodperc", "Longitude seconds")
ORVEX_MESSAGE(FieldRoomTemp, "Helyiség hőmérséklet", "Room temperature")
ORVEX_MESSAGE(FieldLimitTemp, "Határhőmérséklet", "Limit temperature")
ORVEX_MESSAGE(InvalidFieldValue, "Hibás érték a {} mezőben: {}",
              "Invalid value in the {} field: {}")
ORVEX_MESSAGE(LatitudeDegrees, "A földrajzi szélesség foka", "The degrees of the latitude")
ORVEX_MESSAGE(LatitudeMinutes, "A földrajzi szélesség perce", "The minutes of the latitude")
ORVEX_MESSAGE(LatitudeSeconds, "A földrajzi szélesség másodperce", "The seconds of the latitude")
ORVEX_MESSAGE(LatitudeDecimal, "A földrajzi szélesség (tizedes fok)",
              "The latitude (decimal degrees)")
ORVEX_MESSAGE(LongitudeDegrees, "A földrajzi hosszúság foka", "The degrees of the longitude")
ORVEX_MESSAGE(LongitudeMinutes, "A földrajzi hosszúság perce", "The minutes of the longitude")
ORVEX_MESSAGE(LongitudeSeconds, "A földrajzi hosszúság másodperce", "The seconds of the longitude")
ORVEX_MESSAGE(LongitudeDecimal, "A földrajzi hosszúság (tizedes fok)",
              "The longitude (decimal degrees)")
ORVEX_MESSAGE(FieldNotNumber, "{} nem olvasható szám: „{}”", "{} is not a readable number: “{}”")
ORVEX_MESSAGE(FieldNotBelowSixty, "{} („{}”) 0 vagy annál nagyobb, de 60-nál kisebb szám lehet.",
              "{} (“{}”) must be at least 0 and less than 60.")
ORVEX_MESSAGE(DatabaseSarah3, "Európa, Afrika, Ázsia", "Europe, Africa, Asia")
ORVEX_MESSAGE(DatabaseEra5, "az egész Föld, újraanalízis", "the whole globe, reanalysis")
ORVEX_MESSAGE(DatabaseSarah2,
              "Európa, Afrika, Ázsia; csak az 5.2-es API útvonalon (PVGISApiPath=/api/v5_2)",
              "Europe, Africa, Asia; only on the 5.2 API path (PVGISApiPath=/api/v5_2)")
ORVEX_MESSAGE(DatabaseNsrdb, "Amerika; csak az 5.2-es API útvonalon (PVGISApiPath=/api/v5_2)",
              "The Americas; only on the 5.2 API path (PVGISApiPath=/api/v5_2)")
ORVEX_MESSAGE(InvalidYear, "Hibás év: \"{}\".", "Invalid year: \"{}\".")
ORVEX_MESSAGE(LatitudeOutOfRange, "A szélesség {} fok; -90 és 90 fok között kell lennie.",
              "The latitude is {} degrees; it must be between -90 and 90 degrees.")
ORVEX_MESSAGE(LongitudeOutOfRange, "A hosszúság {} fok; -180 és 180 fok között kell lennie.",
              "The longitude is {} degrees; it must be between -180 and 180 degrees.")
ORVEX_MESSAGE(DatabaseRetired,
              "A(z) \"{}\" adatbázist a PVGIS szolgáltatás ma már nem kínálja, ezért nem tölthető "
              "le. Válassza helyette a PVGIS-SARAH3 adatbázist.",
              "The PVGIS service no longer offers the \"{}\" database, so it cannot be downloaded. "
              "Choose the PVGIS-SARAH3 database instead.")
ORVEX_MESSAGE(YearsReversed,
              "Az első év ({}) későbbi az utolsó évnél ({}); az időszak első éve jöjjön előbb.",
              "The first year ({}) is later than the last year ({}); the first year of the period "
              "must come first.")
ORVEX_MESSAGE(YearOutsideDatabase, "A(z) {} adatbázis {}–{} között ad adatot; {} nincs benne.",
              "The {} database has data for {}–{}; {} is not among them.")
ORVEX_MESSAGE(Year, "Év", "Year")
ORVEX_MESSAGE(WeatherSourceFirstYear, "az időszak első éve", "first year of the period")
ORVEX_MESSAGE(WeatherSourceTypicalYear, "típusév (TMY)", "typical meteorological year (TMY)")
ORVEX_MESSAGE(PeriodTooShortForTmy,
              "A(z) {}–{} időszak rövidebb {} évnél, ezért a típusév a szolgáltatás teljes "
              "időszakából készül.",
              "The period {}–{} is shorter than {} years, so the typical year is made from the "
              "full period of the service.")
ORVEX_MESSAGE(NoDataForYears, "A válaszban nincs adat ezekre az évekre: {}",
              "The response has no data for these years: {}")
ORVEX_MESSAGE(TypicalYearFailed, "A típusév (TMY) lekérése nem sikerült: {}",
              "Fetching the typical year (TMY) failed: {}")
ORVEX_MESSAGE(TypicalYearNoMonthTable,
              "A típusév (TMY) válaszának hónap/év táblázatában nincs meg a(z) {}. hónap; a "
              "típusév nem használható.",
              "The month/year table of the typical year (TMY) reply lacks month {}; the typical "
              "year cannot be used.")
ORVEX_MESSAGE(TypicalYearOutsideDatabase,
              "A típusév (TMY) {}. hónapja a(z) {}. évből való, de a(z) {} adatbázis csak a(z) "
              "{}–{} éveket kínálja; a típusév nem használható.",
              "Month {} of the typical year (TMY) is taken from {}, but the database {} offers "
              "only {}–{}; the typical year cannot be used.")
ORVEX_MESSAGE(TypicalYearMonthIncomplete,
              "A(z) {}. évi válaszban a(z) {}. hónap nem teljes: {} nap érkezett {} helyett.",
              "In the reply for {}, month {} is not complete: {} days came instead of {}.")
ORVEX_MESSAGE(
    TypicalYearMonthDisagrees,
    "A típusév {}. hónapja ({}): a TMY vízszintes besugárzása {} kWh/m², a letöltött órás adatoké "
    "{} kWh/m² (eltérés: {} %). A szolgáltatás valószínűleg más adatbázisból válaszolt.",
    "Month {} of the typical year ({}): the TMY's horizontal irradiation is {} kWh/m², that of the "
    "downloaded hourly data {} kWh/m² (a difference of {} %). The service probably answered from "
    "another database.")
ORVEX_MESSAGE(CacheEntriesRemoved, "{} bejegyzés törölve a gyorsítótárból.",
              "{} entries removed from the cache.")
ORVEX_MESSAGE(
    NotAnEpwFile, "A szolgáltatás válasza nem EPW fájl (nem LOCATION sorral kezdődik).",
    "The response of the service is not an EPW file (it does not begin with a LOCATION line).")
ORVEX_MESSAGE(NoDateGiven, "Nincs az időpont megadva.", "No date has been given.")
ORVEX_MESSAGE(NoSunPositions, "Nincsenek a nap helyzetére vonatkozó adatok.",
              "There are no data on the position of the sun.")
ORVEX_MESSAGE(HeaderOrientation, "tájolás", "facing")
ORVEX_MESSAGE(HeaderTilt, "dőlésszög", "tilt")
ORVEX_MESSAGE(HeaderValue, "érték", "value")
ORVEX_MESSAGE(HeaderComputed, "számított", "computed")
ORVEX_MESSAGE(HeaderError, "hiba", "error")
ORVEX_MESSAGE(HeaderAzimuth, "azimut", "azimuth")
ORVEX_MESSAGE(HeaderSunHeight, "napmagasság", "sun height")
ORVEX_MESSAGE(HeaderDirect, "napirányú", "direct")
ORVEX_MESSAGE(HeaderDiffuse, "diffúz", "diffuse")

// orvex-cli
ORVEX_MESSAGE(CliDescription, "Orvex {} parancssori változat", "Orvex {} command-line version")
ORVEX_MESSAGE(CliVersion, "A program változata", "The program's version")
ORVEX_MESSAGE(CliPvgisOption, "A PVGIS szolgáltatás címe (a beállítás helyett)",
              "Address of the PVGIS service (instead of the setting)")
ORVEX_MESSAGE(CliApiPathOption,
              "A PVGIS API útvonala a beállítás (PVGISApiPath) helyett; alapértelmezés /api/v5_3, "
              "a PVGIS-SARAH2 és PVGIS-NSRDB adatbázishoz /api/v5_2",
              "The PVGIS API path instead of the setting (PVGISApiPath); default /api/v5_3, "
              "/api/v5_2 for the PVGIS-SARAH2 and PVGIS-NSRDB databases")
ORVEX_MESSAGE(CliDecimalSeparatorOption, "Tizedesjel a kiírt számokban",
              "Decimal separator of the printed numbers")
ORVEX_MESSAGE(CliOneCharacter, "egy karakter kell", "must be a single character")
ORVEX_MESSAGE(CliDatabasesCommand, "A PVGIS adatbázisai: név, első év, utolsó év, leírás",
              "The PVGIS databases: name, first year, last year, description")
ORVEX_MESSAGE(CliFetchCommand, "A 13 sík adatainak letöltése, napi összegek",
              "Download the data of the 13 planes, daily totals")
ORVEX_MESSAGE(CliProjectOutputOption, "A letöltött adatsor projektfájlba",
              "Save the downloaded data set to a project file")
ORVEX_MESSAGE(CliSeriesCommand, "Egy sík órás adatsora, napi összegek",
              "Hourly series of one plane, daily totals")
ORVEX_MESSAGE(CliTiltOption, "Dőlésszög, fok", "Tilt angle, degrees")
ORVEX_MESSAGE(CliBearingOption, "Tájolás (0 észak, 180 dél), fok",
              "Orientation (0 north, 180 south), degrees")
ORVEX_MESSAGE(CliSeriesDateOption, "Egy nap órás adatai (ÉÉÉÉHHNN)",
              "Hourly data of one day (YYYYMMDD)")
ORVEX_MESSAGE(CliMonthlyOption, "Havi átlagértékek", "Monthly average values")
ORVEX_MESSAGE(CliNoSuchDay, "Nincs ilyen nap az adatsorban: {}", "The data set has no such day: {}")
ORVEX_MESSAGE(CliDayCommand, "Egy nap közelítő adatai (vagy forrás adatai)",
              "Approximated data of one day (or its source data)")
ORVEX_MESSAGE(CliDayDateOption, "A nap (ÉÉÉÉHHNN)", "The day (YYYYMMDD)")
ORVEX_MESSAGE(CliSourceOption, "A nap forrás adatai a közelítés helyett",
              "The source data of the day instead of the approximation")
ORVEX_MESSAGE(CliTermoplanOutputOption, "Közelítő adatok XML fájlba (Termoplan)",
              "Approximated data to an XML file (Termoplan)")
ORVEX_MESSAGE(CliGenerateCommand, "Közelítő órás adatok megadott síkok napi értékeiből",
              "Approximate hourly data from the daily values of given planes")
ORVEX_MESSAGE(CliPlanesInputOption, "Síkok: tájolás, dőlésszög, érték (tabulátorral)",
              "Planes: orientation, tilt, value (tab-separated)")
ORVEX_MESSAGE(CliLatitudeOption, "Szélesség, fok", "Latitude, degrees")
ORVEX_MESSAGE(CliLongitudeOption, "Hosszúság, fok", "Longitude, degrees")
ORVEX_MESSAGE(CliMonthOption, "Hónap", "Month")
ORVEX_MESSAGE(CliDayOption, "Nap", "Day")
ORVEX_MESSAGE(CliMonthlyEnergyOption, "Az értékek havi energiahozamok [kWh/m2]",
              "The values are monthly energy yields [kWh/m2]")
ORVEX_MESSAGE(CliCorrectOption, "Az adatok kis módosítása a hiba csökkentésére",
              "Adjust the data slightly to reduce the error")
ORVEX_MESSAGE(CliMonthRange, "A hónap 1 és 12 közötti szám.", "The month is a number from 1 to 12.")
ORVEX_MESSAGE(CliOptionNotNumber, "A(z) {} értéke nem szám: \"{}\"",
              "The value of {} is not a number: \"{}\"")
ORVEX_MESSAGE(CliOptionNotInteger, "A(z) {} értéke nem egész szám: \"{}\"",
              "The value of {} is not an integer: \"{}\"")
ORVEX_MESSAGE(CliCoordinateOutOfRange, "A(z) {} értéke {}; {} és {} fok között kell lennie.",
              "The value of {} is {}; it must be between {} and {} degrees.")
ORVEX_MESSAGE(CliInputNotRegular, "A bemenet nem közönséges fájl (például mappa): {}",
              "The input is not a regular file (e.g. a folder): {}")
ORVEX_MESSAGE(CliInputTooLarge, "A bemeneti fájl túl nagy ({} MiB; legfeljebb {} MiB): {}",
              "The input file is too large ({} MiB; at most {} MiB): {}")
ORVEX_MESSAGE(CliOutputIsInput,
              "A kimenet ({} {}) ugyanaz a fájl, mint a bemenet ({} {}); a bemenet nem írható "
              "felül. Adjon meg másik kimeneti fájlt.",
              "The output ({} {}) is the same file as the input ({} {}); the input must not be "
              "overwritten. Give another output file.")
ORVEX_MESSAGE(CliSettingsFileLabel, "beállításfájl", "settings file")
ORVEX_MESSAGE(CliDateShape, "A dátum alakja ÉÉÉÉHHNN, például 20160709: {}",
              "The date has the form YYYYMMDD, e.g. 20160709: {}")
ORVEX_MESSAGE(CliProjectOption, "Projektfájl (a letöltés helyett)",
              "Project file (instead of downloading)")
ORVEX_MESSAGE(CliDatabaseOption, "PVGIS adatbázis", "PVGIS radiation database")
ORVEX_MESSAGE(CliFromOption, "Első év", "First year")
ORVEX_MESSAGE(CliToOption, "Utolsó év", "Last year")
ORVEX_MESSAGE(CliProjectHasNoData, "A projektfájlban nincs adatsor: {}",
              "The project file holds no data set: {}")
ORVEX_MESSAGE(CliGiveLatLonOrProject, "Adja meg a --lat és --lon értékét, vagy egy projektfájlt.",
              "Give the values of --lat and --lon, or a project file.")
ORVEX_MESSAGE(CliDownloadFailed, "A letöltés nem sikerült.", "The download failed.")
ORVEX_MESSAGE(CliSavedSeriesOption, "Mentett PVGIS órás válasz (a letöltés helyett)",
              "A saved PVGIS hourly response (instead of downloading)")
ORVEX_MESSAGE(CliGiveLatLonOrInput, "Adja meg a --lat és --lon értékét, vagy egy --input fájlt.",
              "Give the values of --lat and --lon, or an --input file.")
ORVEX_MESSAGE(CliCacheCommand, "A PVGIS válaszok lemezes gyorsítótára",
              "The disk cache of PVGIS responses")
ORVEX_MESSAGE(CliCacheClearCommand, "A gyorsítótár törlése; kiírja, hány bejegyzés törlődött",
              "Clear the cache; prints how many entries were removed")
ORVEX_MESSAGE(CliEntriesRemoved, "{} bejegyzés törölve", "{} entries removed")
ORVEX_MESSAGE(CliGeocodeCommand, "Cím keresése (a kulcs a beállítási fájlból)",
              "Search for an address (the key comes from the settings file)")
ORVEX_MESSAGE(CliAddressOption, "A keresett cím", "The address to search for")
ORVEX_MESSAGE(CliGeocodingOption, "A geokódoló szolgáltatás címe (a beállítás helyett)",
              "Address of the geocoding service (instead of the setting)")
ORVEX_MESSAGE(CliTmyNeedsLatLon, "A típusévhez adja meg a --lat és --lon értékét.",
              "For the typical year, give the values of --lat and --lon.")
ORVEX_MESSAGE(CliUnknownDatabase, "Ismeretlen adatbázis: {}", "Unknown database: {}")
ORVEX_MESSAGE(CliGiveLatLon, "Adja meg a --lat és --lon értékét.",
              "Give the values of --lat and --lon.")
ORVEX_MESSAGE(CliGiveFromTo, "Adja meg a --from és --to értékét is.",
              "Give the values of --from and --to as well.")
ORVEX_MESSAGE(CliSeasonShape, "A(z) {} értéke hónap-nap alakú, például 3-15: \"{}\"",
              "The value of {} has the form month-day, e.g. 3-15: \"{}\"")
ORVEX_MESSAGE(CliTimeCorrectionRange, "Az időkorrekció -2 és 2 közötti egész szám.",
              "The time correction is an integer from -2 to 2.")
ORVEX_MESSAGE(CliEpwOnlyTypicalYear, "EPW fájl csak a típusévből készül (--tmy).",
              "An EPW file is made only from the typical year (--tmy).")
ORVEX_MESSAGE(CliGiveYearOrTmy, "Adja meg a --year értékét, vagy a --tmy kapcsolót.",
              "Give the value of --year, or the --tmy flag.")
ORVEX_MESSAGE(CliGiveName, "Adja meg a --name értékét.", "Give the value of --name.")
ORVEX_MESSAGE(CliGiveLatForFile, "Adja meg a --lat értékét (a fájlba is kerül).",
              "Give the value of --lat (it is written to the file too).")
ORVEX_MESSAGE(CliDegreeHoursCommand, "Hőfokhíd és idényhossz egy év órás adataiból",
              "Degree-hours and season length from the hourly data of a year")
ORVEX_MESSAGE(CliSummerOption, "Nyári (hűtési) idény", "Summer (cooling) season")
ORVEX_MESSAGE(CliHourlyLimitOption, "Órai értékkel a napi átlag helyett",
              "With the hourly value instead of the daily mean")
ORVEX_MESSAGE(CliStartOption, "Az időszak kezdete (H-N)", "Start of the season (M-D)")
ORVEX_MESSAGE(CliEndOption, "Az időszak vége (H-N)", "End of the season (M-D)")
ORVEX_MESSAGE(CliRoomOption, "Helyiség hőmérséklet, °C", "Room temperature, °C")
ORVEX_MESSAGE(CliLimitOption, "Határhőmérséklet, °C", "Limit temperature, °C")
ORVEX_MESSAGE(CliFromYearOption, "Az időszak első éve: minden évre külön sor és az átlag",
              "First year of the period: a row for every year, and the mean")
ORVEX_MESSAGE(CliToYearOption, "Az időszak utolsó éve", "Last year of the period")
ORVEX_MESSAGE(CliTmyAlsoOption, "A típusév (TMY) is, illetve --from nélkül csak az",
              "The typical year (TMY) as well, or alone without --from")
ORVEX_MESSAGE(CliWeatherCommand, "Meteorológiai adatfájl a Termoplan számára",
              "Weather data file for Termoplan")
ORVEX_MESSAGE(CliLatitudeInFileOption, "Szélesség, fok (a fájlba is)",
              "Latitude, degrees (written to the file too)")
ORVEX_MESSAGE(CliTmyInsteadOption, "A típusév (TMY) az év helyett",
              "The typical year (TMY) instead of the year")
ORVEX_MESSAGE(CliFormatOption, "A fájl alakja: termoplan (alapértelmezés), epw, csv",
              "File format: termoplan (default), epw, csv")
ORVEX_MESSAGE(CliNameOption, "Az adatsor neve (termoplan)", "Name of the data set (termoplan)")
ORVEX_MESSAGE(CliTimeCorrectionOption, "Időkorrekció, óra (-2 … 2)",
              "Time correction, hours (-2 … 2)")
ORVEX_MESSAGE(CliOutputXmlOption, "A kimeneti XML fájl", "The output XML file")
ORVEX_MESSAGE(CliClimateCommand,
              "Havi klímaadatok: középhőmérséklet, fűtési hőfokóra, sugárzás a vízszintes és a 12 "
              "függőleges síkon",
              "Monthly climate data: mean temperature, heating degree-hours, irradiation on the "
              "horizontal and the 12 vertical planes")
ORVEX_MESSAGE(CliClimateTmyOption, "A típusév (TMY) mind a 13 síkon",
              "The typical year (TMY) on all 13 planes")
ORVEX_MESSAGE(
    CliFetchTmyOption,
    "A típusév (TMY) mind a 13 síkon: a hónapok a TMY táblázatában megnevezett évekből",
    "The typical year (TMY) on all 13 planes: each month from the year the TMY's table names")
ORVEX_MESSAGE(ClimateNoDays, "Az adatsorban nincs egyetlen nap sem: {}",
              "The data set has no days: {}")
ORVEX_MESSAGE(ClimateNeedsDataSet,
              "Nincs adatsor: előbb töltse le a 13 sík adatait, vagy nyisson meg egy projektfájlt.",
              "There is no data set: download the 13 planes first, or open a project file.")

// Charts and their pictures
ORVEX_MESSAGE(CliDayDateRequired,
              "Hiányzik a nap: --date ÉÉÉÉHHNN (vagy --month a --plot mellett).",
              "The day is missing: --date YYYYMMDD (or --month with --plot).")
ORVEX_MESSAGE(
    CliDayPlotOption,
    "A nap grafikonja (direkt, diffúz sugárzás, hőmérséklet) képként: .png vagy .svg",
    "The day's chart (direct and diffuse radiation, temperature) as a picture: .png or .svg")
ORVEX_MESSAGE(CliDayMonthOption,
              "A --plot a hónap grafikonját rajzolja, ennek a hónapnak (ÉÉÉÉHH) napjaival",
              "--plot draws the month chart, with the days of this month (YYYYMM)")
ORVEX_MESSAGE(CliFetchMonthOption, "A --plot grafikonjának hónapja (ÉÉÉÉHH)",
              "The month of the --plot chart (YYYYMM)")
ORVEX_MESSAGE(CliFetchPlotOption, "A hónap grafikonja képként: .png vagy .svg",
              "The month chart as a picture: .png or .svg")
ORVEX_MESSAGE(CliGeneratePlotOption,
              "A síkok grafikonja (az első sík dőlésszögével) képként: .png vagy .svg",
              "The chart of the planes (at the tilt of the first plane) as a picture: .png or .svg")
ORVEX_MESSAGE(PlotWithoutCharts, "Ez az orvex-cli a grafikonok nélkül készült, képet nem rajzol.",
              "This orvex-cli was built without charts and cannot draw pictures.")
ORVEX_MESSAGE(PlotMonthOption,
              "A(z) --month értéke ÉÉÉÉHH alakú hónap (01–12), például 201506: \"{}\"",
              "--month takes a month as YYYYMM (01–12), e.g. 201506: \"{}\"")
ORVEX_MESSAGE(PlotMonthMissing, "Nincs ilyen hónap az adatsorban: {}",
              "The data set has no such month: {}")
ORVEX_MESSAGE(PlotDayTitle, "{} – napi összeg {}, átlaghőmérséklet {}",
              "{} – daily total {}, mean temperature {}")
ORVEX_MESSAGE(PlotPlanesTitle, "{}.{}. – {}° dőlésszögű síkok, a modell görbéjével",
              "{}/{} – planes at {}° tilt, with the model's curve")
ORVEX_MESSAGE(PlotMonthTitle, "{}.{}. – napi átlag {}, {}", "{}-{} – daily mean {}, {}")
ORVEX_MESSAGE(ChartImageNotWritable, "A kép nem menthető ide: {}",
              "The picture cannot be saved here: {}")
ORVEX_MESSAGE(ChartImageName, "A kép neve .png vagy .svg végű legyen: {}",
              "The picture's name must end in .png or .svg: {}")
ORVEX_MESSAGE(ChartRadiation, "Sugárzás", "Radiation")
ORVEX_MESSAGE(ChartTemperature, "Hőmérséklet", "Temperature")
ORVEX_MESSAGE(ChartMonthRadiationAxis, "Napi sugárzás, vízszintes [kWh/m2]",
              "Daily irradiation, horizontal [kWh/m2]")
ORVEX_MESSAGE(ChartMonthTemperatureAxis, "Napi átlaghőmérséklet [°C]",
              "Daily mean temperature [°C]")
ORVEX_MESSAGE(ChartMonthDayAxis, "A hónap napja", "Day of the month")
ORVEX_MESSAGE(ChartDirect, "Direkt sugárzás", "Direct radiation")
ORVEX_MESSAGE(ChartDiffuse, "Diffúz sugárzás", "Diffuse radiation")
ORVEX_MESSAGE(ChartRadiationAxis, "Sugárzás [W/m2]", "Radiation [W/m2]")
ORVEX_MESSAGE(ChartTemperatureAxis, "Hőmérséklet [°C]", "Temperature [°C]")
ORVEX_MESSAGE(ChartHourAxis, "Óra", "Hour")
ORVEX_MESSAGE(ChartAngleAxis, "Szög [°]", "Angle [°]")
ORVEX_MESSAGE(ChartDegreeHours, "Fokóra", "Degree-hours")
ORVEX_MESSAGE(ChartMean, "Átlag", "Mean")
ORVEX_MESSAGE(ChartYearAxis, "Év", "Year")
ORVEX_MESSAGE(ChartModelValues, "Modell", "Model")
ORVEX_MESSAGE(ChartGivenValues, "Megadott értékek", "Values entered")
ORVEX_MESSAGE(ChartPlaneValueAxis, "Napi sugárzás (a megadott egységben)",
              "Daily irradiation (in the unit entered)")
ORVEX_MESSAGE(ChartYearsDegreeHoursAxis, "Fokóra [hK] (nem nulláról)",
              "Degree-hours [hK] (not from zero)")
ORVEX_MESSAGE(ImagePlace, "szél. {}°, hossz. {}°", "lat. {}°, lon. {}°")
ORVEX_MESSAGE(ImageMonthTitle, "Havi statisztika – {} – {}", "Monthly statistics – {} – {}")
ORVEX_MESSAGE(ImageMonthName, "havi_{}", "monthly_{}")
ORVEX_MESSAGE(ImageDayTitle, "Napi statisztika – {} – {}", "Daily statistics – {} – {}")
ORVEX_MESSAGE(ImageDayName, "napi_{}", "daily_{}")
ORVEX_MESSAGE(CaptionMonthlyMeans, "havi átlagértékek", "monthly averages")
ORVEX_MESSAGE(ClimateTableCaption, "{}; {}, {}; szobahőmérséklet {} °C, határ {} °C",
              "{}; {}, {}; room {} °C, limit {} °C")
ORVEX_MESSAGE(ImageClimateTitle, "Havi klímaadatok – {} – {}", "Monthly climate data – {} – {}")
ORVEX_MESSAGE(ImageClimateName, "klima_{}", "climate_{}")
ORVEX_MESSAGE(ImageYearsTitle, "Fokórák évenként – {}", "Degree-hours per year – {}")
ORVEX_MESSAGE(ImageYearsName, "fokorak_evenkent", "degree-hours_per_year")
ORVEX_MESSAGE(ImageGenerationTitle, "Egyedi adatgenerálás – {}", "Generation – {}")
ORVEX_MESSAGE(ImageGenerationName, "generalas", "generation")
ORVEX_MESSAGE(ChartDirectShort, "Direkt", "Direct")
ORVEX_MESSAGE(ChartDiffuseShort, "Diffúz", "Diffuse")
ORVEX_MESSAGE(ChartTemperatureShort, "Hőm.", "Temp.")
ORVEX_MESSAGE(ChartRadiationUnitAxis, "W/m2", "W/m2")
ORVEX_MESSAGE(ChartTemperatureUnitAxis, "°C", "°C")
ORVEX_MESSAGE(DiffuseSkyCellNote,
              "A modell égbolt-diffúz tényezője (nem sugárzásérték); szerkeszthető, a hibaszámítás "
              "ezzel számol.",
              "The model's sky diffuse factor (not a radiation value); it can be edited, and the "
              "error calculation uses it.")
ORVEX_MESSAGE(DiffuseTiltCellNote,
              "A modell dőlésszögtől függő diffúz tényezője (nem sugárzásérték); szerkeszthető, a "
              "hibaszámítás ezzel számol.",
              "The model's tilt-dependent diffuse factor (not a radiation value); it can be "
              "edited, and the error calculation uses it.")
ORVEX_MESSAGE(ChartDayTip, "{}. nap", "Day {}")
ORVEX_MESSAGE(MeanRow, "átlag", "mean")
ORVEX_MESSAGE(ClimateMonthHeader, "hónap", "month")
ORVEX_MESSAGE(ClimateHorizontalHeader, "vízszintes", "horizontal")
ORVEX_MESSAGE(ClimateYearRow, "év", "year")
ORVEX_MESSAGE(ChartClimateAxis, "Besugárzás, kWh/m²", "Irradiation, kWh/m²")
ORVEX_MESSAGE(ChartMonthAxis, "Hónap", "Month")
ORVEX_MESSAGE(ChartHorizontal, "Vízszintes", "Horizontal")

// Many places in one run
ORVEX_MESSAGE(SettingsRequestRateOutOfRange,
              "A MaxRequestsPerSecond beállítás értéke („{}”) nem 1 és {} közötti egész szám; "
              "helyette az alapérték ({}) érvényes.",
              "The setting MaxRequestsPerSecond (“{}”) is not a whole number from 1 to {}; the "
              "default ({}) stands in.")
ORVEX_MESSAGE(PlacesNoHeader,
              "A helyek fájlja üres: az első sorban a name, lat, lon oszlopneveknek kell állniuk.",
              "The places file is empty: its first line must name the columns name, lat, lon.")
ORVEX_MESSAGE(PlacesNotUtf8, "A helyek fájljának {}. sora nem UTF-8 kódolású szöveg.",
              "Line {} of the places file is not UTF-8 text.")
ORVEX_MESSAGE(
    PlacesNotCsv,
    "A helyek fájljának {}. sora nem CSV: egy idézőjel nincs lezárva, vagy mező közepén áll.",
    "Line {} of the places file is not CSV: a quote is left open or stands inside a field.")
ORVEX_MESSAGE(PlacesMissingColumn,
              "A helyek fájljának fejlécéből ({}. sor) hiányzik a(z) {} oszlop.",
              "The header of the places file (line {}) lacks the column {}.")
ORVEX_MESSAGE(PlacesTooFewFields,
              "A helyek fájljának {}. sorában {} mező van; a name, lat, lon oszlopokhoz {} kell.",
              "Line {} of the places file has {} fields; the columns name, lat, lon need {}.")
ORVEX_MESSAGE(PlacesEmptyName, "A helyek fájljának {}. sorában üres a név.",
              "Line {} of the places file has an empty name.")
ORVEX_MESSAGE(PlacesCoordinateNotNumber,
              "A helyek fájljának {}. sorában a(z) {} értéke nem szám: „{}”",
              "Line {} of the places file: the value of {} is not a number: “{}”")
ORVEX_MESSAGE(
    PlacesCoordinateOutOfRange,
    "A helyek fájljának {}. sorában a(z) {} értéke {}; {} és {} fok között kell lennie.",
    "Line {} of the places file: the value of {} is {}; it must be between {} and {} degrees.")
ORVEX_MESSAGE(PlacesDuplicateName,
              "A helyek fájljának {}. sorában a(z) „{}” név már szerepelt (a(z) {}. sorban).",
              "Line {} of the places file repeats the name “{}” (first on line {}).")
ORVEX_MESSAGE(PlacesNone, "A helyek fájljában a fejléc után nincs egyetlen hely sem.",
              "The places file has no place after its header.")
ORVEX_MESSAGE(
    BatchFileNotOurs,
    "A(z) {} fájl már létezik, és nem ez a futás írta; a --force kapcsolóval felülírható.",
    "The file {} exists and was not written by this run; --force overwrites it.")
ORVEX_MESSAGE(BatchWriteStopped,
              "A futás megállt, mert a(z) {} nem írható ({}); a már megírt fájlok épek.",
              "The run stopped: {} cannot be written ({}); the files already written are whole.")
ORVEX_MESSAGE(BatchInterrupted,
              "Megszakítva: {} hely kész a {} közül; újraindítva a futás folytatja.",
              "Interrupted: {} of {} places done; started again, the run goes on from there.")
ORVEX_MESSAGE(BatchPlacesFailed, "{} hely nem sikerült a {} közül.", "{} of {} places failed.")
ORVEX_MESSAGE(BatchProgress, "{}/{} hely, {} kérés/s, {} a gyorsítótárból, hátra kb. {}",
              "{}/{} places, {} requests/s, {} from the cache, about {} left")
ORVEX_MESSAGE(BatchWeatherNeedsTmy, "A batch weather a --tmy és az --output-dir mellett fut.",
              "batch weather runs with --tmy and --output-dir.")
ORVEX_MESSAGE(CliBatchCommand, "Egy parancs a helyek fájljának minden helyére, egy táblázatban",
              "One command over every place of a places file, in one table")
ORVEX_MESSAGE(CliPlacesOption, "A helyek CSV fájlja (name, lat, lon oszlopokkal)",
              "The places CSV file (with the columns name, lat, lon)")
ORVEX_MESSAGE(CliOutputDirOption, "A mappa, ahová helyenként egy Termoplan fájl kerül",
              "The folder for one Termoplan file per place")
ORVEX_MESSAGE(CliForceOption, "Felülírja a nem ebben a futásban írt fájlokat is",
              "Overwrites files not written by this run too")

// The horizon
ORVEX_MESSAGE(HorizonTooFew, "A horizontprofilhoz legalább {} magasság kell, most {} van megadva.",
              "A horizon profile needs at least {} heights; {} given.")
ORVEX_MESSAGE(HorizonNotANumber, "A horizontprofil {}. értéke nem szám: „{}”",
              "Entry {} of the horizon profile is not a number: “{}”")
ORVEX_MESSAGE(HorizonHeightOutOfRange, "A horizontprofil {}. értéke nincs 0 és 90 fok között: {}",
              "Entry {} of the horizon profile is not between 0 and 90 degrees: {}")
ORVEX_MESSAGE(ObstructionNotThreeNumbers,
              "A(z) {}. takarás nem három szám (kezdő irány, záró irány, magasság): „{}”",
              "Obstruction {} is not three numbers (from bearing, to bearing, height): “{}”")
ORVEX_MESSAGE(ObstructionBearingOutOfRange,
              "A(z) {}. takarás iránya nincs 0 és 360 fok között: „{}”",
              "A bearing of obstruction {} is not between 0 and 360 degrees: “{}”")
ORVEX_MESSAGE(ObstructionHeightOutOfRange,
              "A(z) {}. takarás magassága nincs 0 és 90 fok között: „{}”",
              "The height of obstruction {} is not between 0 and 90 degrees: “{}”")
ORVEX_MESSAGE(ObstructionFileNotRead, "A takarások fájlja nem olvasható: {}",
              "The obstruction file cannot be read: {}")
ORVEX_MESSAGE(TerrainReplyNotJson, "A domborzati horizont válasza nem JSON: {}",
              "The terrain horizon reply is not JSON: {}")
ORVEX_MESSAGE(TerrainReplyNoProfile, "A domborzati horizont válaszában nincs horizon_profile.",
              "The terrain horizon reply has no horizon_profile.")
ORVEX_MESSAGE(TerrainReplyPointCount, "A domborzati horizont válaszában {} pont van {} helyett.",
              "The terrain horizon reply has {} points instead of {}.")
ORVEX_MESSAGE(TerrainReplyBadPoint, "A domborzati horizont {}. pontja hibás: {}",
              "Point {} of the terrain horizon is wrong: {}")
ORVEX_MESSAGE(ProjectHorizonDropped,
              "A projektfájl horizontprofilja hibás, ezért nélküle töltődött be. {}",
              "The horizon profile of the project file is damaged, so it was loaded without it. {}")
ORVEX_MESSAGE(HorizonHeightsAndFile,
              "A --horizon és a --horizon-file közül csak az egyik adható meg.",
              "Only one of --horizon and --horizon-file may be given.")
ORVEX_MESSAGE(CliHorizonCommand,
              "A pont domborzati horizontja (irány északtól az óramutató járása szerint, magasság) "
              "és a napút-diagram",
              "The terrain horizon of the point (bearing from north, clockwise; height) and the "
              "sun-path diagram")
ORVEX_MESSAGE(
    CliHorizonOption,
    "A teljes horizont: magasságok fokban északtól az óramutató járása szerint, vesszővel",
    "The whole horizon: heights in degrees from north, clockwise, comma-separated")
ORVEX_MESSAGE(CliHorizonFileOption,
              "Takarások fájlja: soronként kezdő irány, záró irány, magasság; a domborzati "
              "horizonttal együtt számít",
              "Obstruction file: from bearing, to bearing, height on each line; combined with the "
              "terrain horizon")
ORVEX_MESSAGE(CliHorizonPlotOption, "A napút-diagram képfájlba (.png vagy .svg)",
              "The sun-path diagram into a picture (.png or .svg)")
ORVEX_MESSAGE(ChartSunBearingAxis, "Irány (0 észak, 90 kelet, 180 dél) [°]",
              "Bearing (0 north, 90 east, 180 south) [°]")
ORVEX_MESSAGE(ChartSunElevationAxis, "Napmagasság [°]", "Sun elevation [°]")
ORVEX_MESSAGE(ChartTerrainHorizon, "Domborzati horizont", "Terrain horizon")
ORVEX_MESSAGE(ChartUserHorizon, "Megadott horizont", "User horizon")
ORVEX_MESSAGE(ChartHiddenHours, "Takart órák", "Hidden hours")
ORVEX_MESSAGE(ChartSunPathTitle, "Napút-diagram, {} {}", "Sun-path diagram, {} {}")
ORVEX_MESSAGE(ChartSunPathDay, "{} 21.", "21 {}")
ORVEX_MESSAGE(ChartSunPathMonths, "jan.,febr.,márc.,ápr.,máj.,jún.,júl.,aug.,szept.,okt.,nov.,dec.",
              "Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec")
ORVEX_MESSAGE(
    HorizonBothGiven,
    "Vagy a teljes horizont magasságait, vagy a takarásokat adja meg, a kettőt együtt nem.",
    "Give either the heights of the whole horizon or the obstructions, not both.")
ORVEX_MESSAGE(HorizonNoteTerrain, "A letöltések a PVGIS domborzati horizontjával számolnak.",
              "Downloads use the terrain horizon of PVGIS.")
ORVEX_MESSAGE(HorizonNoteProfile,
              "A letöltések a megadott horizonttal számolnak: {} irány, legfeljebb {}°.",
              "Downloads use the given horizon: {} directions, at most {}°.")
ORVEX_MESSAGE(DownloadingTerrainHorizon, "A domborzati horizont letöltése a PVGIS-ből",
              "Downloading the terrain horizon from PVGIS")
