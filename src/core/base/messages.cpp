#include "base/messages.h"

#include <atomic>
#include <cstddef>

namespace orvex {
namespace {

struct TEntry {
  TMsg Id;
  std::string_view Hungarian;
  std::string_view English;
};

// In the order of TMsg; the check below keeps the two in step.
constexpr TEntry Table[] = {
    // Numbers and texts
    {TMsg::NotAnInteger, "„{}” nem érvényes egész szám.", "“{}” is not a valid integer."},
    {TMsg::InvalidValue, "Hibás érték {}", "Invalid value {}"},
    {TMsg::IntegerOutOfRange,
     "A(z) „{}” érték kívül esik a megengedett tartományon (-32768 … 32767).",
     "The value “{}” is outside the permitted range (-32768 … 32767)."},
    {TMsg::SettingsNotSaved, "A beállítások nem menthetők ide: {}",
     "The settings cannot be saved to {}"},
    {TMsg::SettingsFileNotRegular,
     "A beállítások fájlja nem közönséges fájl, ezért a program nem olvasta be, és minden "
     "beállítás az alapértékét kapta: {}",
     "The settings file is not a regular file, so it was not read and every setting has its "
     "default: {}"},
    {TMsg::SettingsFileUnreadable,
     "A beállítások fájlja nem olvasható ({}), ezért minden beállítás az alapértékét kapta: {}",
     "The settings file cannot be read ({}), so every setting has its default: {}"},
    {TMsg::SettingsFileNarrowed,
     "A beállítások fájlja a címkereső hozzáférési kulcsát tartalmazza, de mások is olvashatták; "
     "mostantól csak a tulajdonosa olvashatja: {}",
     "The settings file holds the access key of the address search but others could read it; "
     "from now on only its owner can: {}"},
    {TMsg::SettingsTimeoutOutOfRange,
     "A(z) {} beállítás értéke („{}”) nem {} és {} közötti egész szám (másodperc); helyette az "
     "alapérték ({}) érvényes.",
     "The setting {} (“{}”) is not a whole number from {} to {} (seconds); the default ({}) "
     "applies instead."},
    {TMsg::SettingsPathNotAbsolute,
     "A(z) {} beállítás értéke („{}”) nem abszolút útvonal; ebben a futásban a program nem tárol "
     "letöltéseket a lemezen.",
     "The setting {} (“{}”) is not an absolute path; in this run no downloads are kept on "
     "disk."},

    // Files
    {TMsg::InvalidDateText, "„{}” nem érvényes dátum.", "“{}” is not a valid date."},
    {TMsg::XmlErrorLine, " ({}. sor)", " (line {})"},
    {TMsg::DiskFull, "a lemez megtelt", "the disk is full"},
    {TMsg::FileNotWritable, "A fájl nem írható: {}", "The file cannot be written: {}"},
    {TMsg::FileNotWritableDetail, "A fájl nem írható: {} ({})",
     "The file cannot be written: {} ({})"},
    {TMsg::FileNotWritableNotRegular,
     "A fájl nem írható: {} (nem közönséges fájl; csak fájl írható felül)",
     "The file cannot be written: {} (not a regular file; only a file can be overwritten)"},
    {TMsg::XmlHasDtd,
     "A fájl dokumentumtípus-deklarációt (DTD) tartalmaz; biztonsági okból nem olvasható be.",
     "The file contains a document type declaration (DTD); for security reasons it is not read."},
    {TMsg::XmlWriteFailed, "Az XML fájl írása nem sikerült.", "Writing the XML file failed."},
    {TMsg::XmlWriteFailedDiskFull, "Az XML fájl írása nem sikerült: a lemez megtelt.",
     "Writing the XML file failed: the disk is full."},
    {TMsg::XmlTextNotWritable,
     "A(z) {} szövege vezérlőkaraktert vagy hibás UTF-8 bájtot tartalmaz, ami XML fájlba nem "
     "írható.",
     "The text of {} contains a control character or an invalid UTF-8 byte, which cannot be "
     "written to an XML file."},
    {TMsg::FileNotOpened, "A fájl nem nyitható meg: {}", "The file cannot be opened: {}"},
    {TMsg::InvalidXmlFile, "Hibás XML fájl.", "Invalid XML file."},
    {TMsg::InvalidXmlFileDetail, "Hibás XML fájl: {}", "Invalid XML file: {}"},
    {TMsg::ProjectNotRegular, "A fájl nem projektfájl (nem közönséges fájl, például mappa): {}",
     "The file is not a project file (not a regular file, e.g. a folder): {}"},
    {TMsg::ProjectTooLarge, "A projektfájl túl nagy ({} MiB; legfeljebb {} MiB olvasható be): {}",
     "The project file is too large ({} MiB; at most {} MiB can be read): {}"},
    {TMsg::ProjectEmpty, "A fájl üres, nem projektfájl: {}",
     "The file is empty, not a project file: {}"},
    {TMsg::ProjectNotXml, "A fájl nem projektfájl (nem XML): {}",
     "The file is not a project file (not XML): {}"},
    {TMsg::ProjectTooManyDays,
     "A projektfájl több mint {} napot tartalmaz; legfeljebb ennyi olvasható be: {}",
     "The project file contains more than {} days; no more can be read: {}"},
    {TMsg::ExportOverProject,
     "Az export nem írhatja felül a projektfájlt, amelyet ez az ablak betöltött vagy mentett: {}. "
     "Válasszon másik fájlnevet.",
     "An export must not overwrite the project file this window loaded or saved: {}. Choose "
     "another file name."},

    // Sun and planes
    {TMsg::InvalidDate, "Érvénytelen dátum: {}", "Invalid date: {}"},
    {TMsg::PlaneAlreadyGiven, "Ez a sík már megadva! {}{}",
     "This plane has already been given! {}{}"},
    {TMsg::TooFewPlanes,
     "Kevés a megadott síkok száma! Legalább {} sík kell; a választott napon a pontos "
     "illesztéshez {} egymástól független sík kellene ({} napállás és a két szórt tényező), most "
     "{} van megadva.",
     "Too few planes given! At least {} planes are needed; an exact fit on the chosen day would "
     "need {} independent planes ({} sun positions and the two diffuse factors), {} given now."},
    {TMsg::PlanesNotDetermining,
     "A megadott síkok nem határozzák meg egyértelműen az órás értékeket. Adjon meg több, vagy "
     "egymástól jobban eltérő tájolású és dőlésszögű síkot.",
     "The given planes do not determine the hourly values uniquely. Give more planes, or planes "
     "that differ more in orientation and tilt."},
    {TMsg::ApproximationPoor,
     "Közelítés nem megfelelő {} {}: a nap útja erre a napra csak pontatlanul illeszthető az "
     "adatokra, ezért a nap közelítő óraértékei kevésbé megbízhatók. Ha lehet, válasszon egy "
     "szomszédos napot.",
     "Approximation not adequate {} {}: the sun's path fits the data of this day only roughly, so "
     "the approximated hours of the day are less reliable. If you can, choose a neighbouring "
     "day."},
    {TMsg::DateNotIn2021, "A megadott dátum ({}. {}.) 2021-ben nem létezik.",
     "The given date (month {}, day {}) does not exist in 2021."},
    {TMsg::UnderDetermined,
     "A nap alulhatározott: {} paraméter ({} napállás és a két szórt tényező), {} sík, ebből {} "
     "független egyenlet. Az eredmény a legsimább, nem negatív illeszkedés.",
     "The day is underdetermined: {} parameters ({} sun positions and the two diffuse factors), "
     "{} planes giving {} independent equations. The result is the smoothest non-negative fit."},

    // Transfers
    {TMsg::ServerErrorStatus, "A szerver hibát jelzett: HTTP {}",
     "The server reported an error: HTTP {}"},
    {TMsg::ServerErrorStatusReason, "A szerver hibát jelzett: HTTP {} {}",
     "The server reported an error: HTTP {} {}"},
    {TMsg::ReplyTooLargeMiB, "A válasz túl nagy (több mint {} MiB).",
     "The response is too large (more than {} MiB)."},
    {TMsg::ReplyTooLargeBytes, "A válasz túl nagy (több mint {} bájt).",
     "The response is too large (more than {} bytes)."},
    {TMsg::NetworkError, "Hálózati hiba", "Network error"},
    {TMsg::ConnectFailed, "A kapcsolat nem jött létre", "Could not connect"},
    {TMsg::TlsFailed, "A biztonságos kapcsolat nem jött létre",
     "Could not establish a secure connection"},
    {TMsg::TimedOut, "Időtúllépés", "Timed out"},
    {TMsg::ConnectionLost, "A kapcsolat megszakadt", "The connection was lost"},
    {TMsg::TooManyRedirects, "Túl sok átirányítás", "Too many redirects"},
    {TMsg::InsecureRedirect,
     "A szerver titkosítatlan (nem HTTPS) címre irányított át; a program ezt nem követte",
     "The server redirected to an unencrypted (non-HTTPS) address, which was not followed"},
    {TMsg::Cancelled, "Megszakítva", "Cancelled"},
    {TMsg::StoppedAfterOtherFailure, "Leállítva, mert egy másik letöltés nem sikerült.",
     "Stopped because another download failed."},
    {TMsg::NetworkLibraryFailed, "A hálózati könyvtár nem indítható el (curl_global_init).",
     "The network library could not be started (curl_global_init)."},

    // Address search
    {TMsg::GeocodingKeyMissing,
     "A cím alapján kereséshez meg kell adni a MapQuest geokódoló szolgáltatás kulcsát: a "
     "beállítási fájl ({}) GeocodingAccessKey kulcsaként.",
     "Searching by address needs the key of the MapQuest geocoding service, given as the "
     "GeocodingAccessKey key of the settings file ({})."},
    {TMsg::GeocodingFailed, "A cím alapján keresés nem sikerült: {}",
     "The address search failed: {}"},
    {TMsg::NoGeocodeHits, "A pozíció lekérés a cím alapján nem sikerült.",
     "No position could be found for the address."},
    {TMsg::TooManyGeocodeHits,
     "A címkeresés több mint {} találatot adott; adja meg pontosabban a címet.",
     "The address search gave more than {} hits; please give the address more precisely."},

    // PVGIS replies
    {TMsg::ErrorCaption, "Hiba", "Error"},
    {TMsg::ServiceError, "A PVGIS szolgáltatás hibát jelzett: {} (HTTP {}).{}",
     "The PVGIS service reported an error: {} (HTTP {}).{}"},
    {TMsg::ApiPathHint,
     " Lehet, hogy hibás az API útvonala (a PVGISApiPath beállítás; ma /api/v5_3 vagy /api/v5_2).",
     " The API path may be wrong (the PVGISApiPath setting; today /api/v5_3 or /api/v5_2)."},
    {TMsg::RequestFailed, "Hiba az adatlekéréskor! {}.{}",
     "Error while requesting the data! {}.{}"},
    {TMsg::ReplyBeginning, " A válasz eleje: {}", " The response begins: {}"},
    {TMsg::TmyUnreadable, "A típusév (TMY) válasza nem olvasható: {}",
     "The typical meteorological year (TMY) response cannot be read: {}"},
    {TMsg::TmyMissingColumns, "hiányzik a T2m, G(h), Gb(n) vagy Gd(h) oszlop; az oszlopsor: {}",
     "the T2m, G(h), Gb(n) or Gd(h) column is missing; the header line: {}"},
    {TMsg::TmyTooManyMonths, "a hónaptáblának több mint 12 sora van",
     "the month table has more than 12 rows"},
    {TMsg::TmyNoHeader, "nincs benne a time(UTC),T2m,... oszlopsor; a válasz eleje: {}",
     "it has no time(UTC),T2m,... header line; the response begins: {}"},
    {TMsg::TmyTooManyHours, "több mint 8760 óra", "more than 8760 hours"},
    {TMsg::TmyHourTooFewFields, "a(z) {}. órának kevés mezője van: {}",
     "hour {} has too few fields: {}"},
    {TMsg::TmyHourNotNumber, "a(z) {}. órában nem szám áll: {}",
     "hour {} holds a value that is not a number: {}"},
    {TMsg::TmyHourWrongStamp, "a(z) {}. óra időbélyege nem a várt óra: {}",
     "the time stamp of hour {} is not the expected hour: {}"},
    {TMsg::TmyDayNot24Hours, "a(z) {} nap nem 24 órás", "day {} does not have 24 hours"},
    {TMsg::TmyHourCount, "{} óra van benne a 8760 helyett", "it has {} hours instead of 8760"},
    {TMsg::TooManyDays,
     "A PVGIS válasza több mint {} napot tartalmaz; legfeljebb ennyi olvasható be. Kérjen "
     "rövidebb időszakot.",
     "The PVGIS response contains more than {} days; no more can be read. Request a shorter "
     "period."},
    {TMsg::NoDataInReply, "A PVGIS válaszában nincs {} adat. A válasz eleje: „{}”",
     "The PVGIS response contains no {} data. The response begins: “{}”"},
    {TMsg::EmptyExcerpt, "(üres)", "(empty)"},
    {TMsg::HourlyData, "óránkénti", "hourly"},
    {TMsg::MonthlyDailyProfile, "havi napi profil", "monthly daily profile"},
    {TMsg::ReplyTruncated,
     "A PVGIS válasza csonka, az adatok nem teljesek: {}. Kérem, ismételje meg a lekérést.",
     "The PVGIS response is truncated and the data are incomplete: {}. Please repeat the request."},
    {TMsg::MonthHoursShort, "a(z) {}. hónapnak csak {} órája van", "month {} has only {} hours"},
    {TMsg::ReplyLineUnreadable, "A PVGIS válaszának egy sora nem olvasható: „{}”",
     "A line of the PVGIS response cannot be read: “{}”"},
    {TMsg::OnlyMonthsArrived, "csak {} hónap érkezett a 12-ből",
     "only {} of the 12 months arrived"},
    {TMsg::UnexpectedHourlyColumns,
     "A PVGIS óránkénti válaszának oszlopai nem a várt „{},…” oszlopok, hanem: „{}”. Az adatok "
     "nem olvashatók be.",
     "The columns of the PVGIS hourly response are not the expected “{},…” columns but: “{}”. The "
     "data cannot be read."},
    {TMsg::HourlySeriesEndMissing, "az óránkénti adatsor vége hiányzik",
     "the end of the hourly series is missing"},
    {TMsg::DailyProfileMissingColumn,
     "A PVGIS napi profil válaszából hiányzik a(z) {} oszlop. A válasz oszlopai: {}",
     "The PVGIS daily profile response lacks the {} column. The response columns: {}"},
    {TMsg::VerticalPlaneDayCount, "egy függőleges sík válasza {} napot tartalmaz a {} helyett",
     "the response for a vertical plane contains {} days instead of {}"},
    {TMsg::ReplyPlaceMismatch,
     "A PVGIS válasza nem a kért helyre szól (kért: {}, {}; érkezett: {}, {}). Az adatok nem "
     "kerültek felhasználásra.",
     "The PVGIS response is not for the requested place (requested: {}, {}; received: {}, {}). "
     "The data were not used."},
    {TMsg::ReplyYearMismatch,
     "A PVGIS válasza nem a kért időszakra szól (kért: {}–{}; érkezett: {}. évi adat). Az adatok "
     "nem kerültek felhasználásra.",
     "The PVGIS response is not for the requested period (requested: {}–{}; received: data of "
     "{}). The data were not used."},
    {TMsg::CacheNoFolder,
     "Nincs saját mappa a gyorsítótárnak (a HOME nincs beállítva), ezért a lemezes gyorsítótár "
     "nincs használatban.",
     "There is no folder of the user's own for the cache (HOME is not set), so the disk cache is "
     "not used."},
    {TMsg::CacheFolderRelative,
     "A CacheDirectory beállítás nem abszolút útvonal ({}), ezért a lemezes gyorsítótár nincs "
     "használatban.",
     "The CacheDirectory setting is not an absolute path ({}), so the disk cache is not used."},
    {TMsg::CacheFolderNotFolder,
     "A gyorsítótár helye nem mappa ({}), ezért a lemezes gyorsítótár nincs használatban.",
     "The cache location is not a folder ({}), so the disk cache is not used."},
    {TMsg::CacheFolderNotOwned,
     "A gyorsítótár mappája nem a felhasználóé ({}), ezért a lemezes gyorsítótár nincs "
     "használatban.",
     "The cache folder does not belong to the user ({}), so the disk cache is not used."},
    {TMsg::CacheFolderOpen,
     "A gyorsítótár mappáját mások is írhatják ({}), ezért a lemezes gyorsítótár nincs "
     "használatban.",
     "Others can write to the cache folder ({}), so the disk cache is not used."},

    // The window's model
    {TMsg::DownloadingFromPvgis, "Adatok letöltése a PVGIS szolgáltatásból...",
     "Downloading data from the PVGIS service..."},
    {TMsg::SearchingAddress, "Cím keresése...", "Searching for the address..."},
    {TMsg::FetchedFromCache,
     "13 sík a korábbi letöltésből: ", "13 planes from the earlier download: "},
    {TMsg::Fetched, "13 sík letöltve: ", "13 planes downloaded: "},
    {TMsg::FetchFailedStatus, "Az adatlekérés nem sikerült; a korábbi adatok változatlanok.",
     "The download failed; the earlier data are unchanged."},
    {TMsg::FetchCancelledStatus, "Az adatlekérés megszakítva; a korábbi adatok változatlanok.",
     "The download was cancelled; the earlier data are unchanged."},
    {TMsg::MonthlyFileNamePart, "havi_átlagok", "monthly_means"},
    {TMsg::YearTableCaption, "Szélesség {}, hosszúság {}; {}, {}–{}; {}",
     "Latitude {}, longitude {}; {}, {}–{}; {}"},
    {TMsg::YearTableSeason, "idény: {} {}. – {} {}.; szobahőmérséklet {} °C, határ {} °C",
     "season: {} {} – {} {}; room {} °C, limit {} °C"},
    {TMsg::StatusNoData, "nincs adat", "no data"},
    {TMsg::StatusMonthlyMeans, "havi átlagok, {} hónap", "monthly averages, {} months"},
    {TMsg::StatusDays, "{}–{}, {} nap", "{}–{}, {} days"},
    {TMsg::StatusTypicalYear, "{}, {} nap", "{}, {} days"},
    {TMsg::TypicalYearDisagreesStatus,
     "; a TMY vízszintes besugárzásától 1 %-nál jobban eltér: {}. hónap",
     "; months differing from the TMY's horizontal irradiation by more than 1 %: {}"},
    {TMsg::TypicalYearDisagreementsIntro,
     "A típusév alábbi hónapjaiban a letöltött órás adatok vízszintes besugárzása 1 %-nál jobban "
     "eltér a TMY-étól. A szolgáltatás valószínűleg más adatbázisból válaszolt.",
     "In the months of the typical year below, the horizontal irradiation of the downloaded hourly "
     "data differs from the TMY's by more than 1 %. The service probably answered from another "
     "database."},
    {TMsg::TypicalYearDisagreementLine,
     "{}. hónap ({}): TMY {} kWh/m², órás adatok {} kWh/m² (eltérés: {} %)",
     "Month {} ({}): TMY {} kWh/m², hourly data {} kWh/m² (a difference of {} %)"},
    {TMsg::CopiedRows, "Vágólapra másolva: {} sor", "Copied to the clipboard: {} rows"},
    {TMsg::NothingToSave,
     "Nincs menthető adatsor: a mentés előtt töltsön le vagy nyisson meg egyet.",
     "There is no data set to save: download or open one before saving."},
    {TMsg::Saved, "Mentve: {}", "Saved: {}"},
    {TMsg::LoadedDays, "Betöltve: {}, {} nap", "Loaded: {}, {} days"},
    {TMsg::LoadedMonths, "Betöltve: {}, {} hónap", "Loaded: {}, {} months"},
    {TMsg::FieldOrientation, "Tájolás", "Orientation"},
    {TMsg::FieldTilt, "Dőlésszög", "Tilt angle"},
    {TMsg::FieldLatitude, "Szélesség", "Latitude"},
    {TMsg::FieldLongitude, "Hosszúság", "Longitude"},
    {TMsg::FieldLatitudeSecond, "Szélesség másodperc", "Latitude seconds"},
    {TMsg::FieldLongitudeSecond, "Hosszúság másodperc", "Longitude seconds"},
    {TMsg::FieldRoomTemp, "Helyiség hőmérséklet", "Room temperature"},
    {TMsg::FieldLimitTemp, "Határhőmérséklet", "Limit temperature"},
    {TMsg::InvalidFieldValue, "Hibás érték a {} mezőben: {}", "Invalid value in the {} field: {}"},
    {TMsg::LatitudeDegrees, "A földrajzi szélesség foka", "The degrees of the latitude"},
    {TMsg::LatitudeMinutes, "A földrajzi szélesség perce", "The minutes of the latitude"},
    {TMsg::LatitudeSeconds, "A földrajzi szélesség másodperce", "The seconds of the latitude"},
    {TMsg::LatitudeDecimal, "A földrajzi szélesség (tizedes fok)",
     "The latitude (decimal degrees)"},
    {TMsg::LongitudeDegrees, "A földrajzi hosszúság foka", "The degrees of the longitude"},
    {TMsg::LongitudeMinutes, "A földrajzi hosszúság perce", "The minutes of the longitude"},
    {TMsg::LongitudeSeconds, "A földrajzi hosszúság másodperce", "The seconds of the longitude"},
    {TMsg::LongitudeDecimal, "A földrajzi hosszúság (tizedes fok)",
     "The longitude (decimal degrees)"},
    {TMsg::FieldNotNumber, "{} nem olvasható szám: „{}”", "{} is not a readable number: “{}”"},
    {TMsg::FieldNotBelowSixty, "{} („{}”) 0 vagy annál nagyobb, de 60-nál kisebb szám lehet.",
     "{} (“{}”) must be at least 0 and less than 60."},
    {TMsg::DatabaseSarah3, "Európa, Afrika, Ázsia", "Europe, Africa, Asia"},
    {TMsg::DatabaseEra5, "az egész Föld, újraanalízis", "the whole globe, reanalysis"},
    {TMsg::DatabaseSarah2,
     "Európa, Afrika, Ázsia; csak az 5.2-es API útvonalon (PVGISApiPath=/api/v5_2)",
     "Europe, Africa, Asia; only on the 5.2 API path (PVGISApiPath=/api/v5_2)"},
    {TMsg::DatabaseNsrdb, "Amerika; csak az 5.2-es API útvonalon (PVGISApiPath=/api/v5_2)",
     "The Americas; only on the 5.2 API path (PVGISApiPath=/api/v5_2)"},
    {TMsg::InvalidYear, "Hibás év: \"{}\".", "Invalid year: \"{}\"."},
    {TMsg::LatitudeOutOfRange, "A szélesség {} fok; -90 és 90 fok között kell lennie.",
     "The latitude is {} degrees; it must be between -90 and 90 degrees."},
    {TMsg::LongitudeOutOfRange, "A hosszúság {} fok; -180 és 180 fok között kell lennie.",
     "The longitude is {} degrees; it must be between -180 and 180 degrees."},
    {TMsg::DatabaseRetired,
     "A(z) \"{}\" adatbázist a PVGIS szolgáltatás ma már nem kínálja, ezért nem tölthető le. "
     "Válassza helyette a PVGIS-SARAH3 adatbázist.",
     "The PVGIS service no longer offers the \"{}\" database, so it cannot be downloaded. Choose "
     "the PVGIS-SARAH3 database instead."},
    {TMsg::YearsReversed,
     "Az első év ({}) későbbi az utolsó évnél ({}); az időszak első éve jöjjön előbb.",
     "The first year ({}) is later than the last year ({}); the first year of the period must "
     "come first."},
    {TMsg::YearOutsideDatabase, "A(z) {} adatbázis {}–{} között ad adatot; {} nincs benne.",
     "The {} database has data for {}–{}; {} is not among them."},
    {TMsg::Year, "Év", "Year"},
    {TMsg::WeatherSourceFirstYear, "az időszak első éve", "first year of the period"},
    {TMsg::WeatherSourceTypicalYear, "típusév (TMY)", "typical meteorological year (TMY)"},
    {TMsg::PeriodTooShortForTmy,
     "A(z) {}–{} időszak rövidebb {} évnél, ezért a típusév a szolgáltatás teljes időszakából "
     "készül.",
     "The period {}–{} is shorter than {} years, so the typical year is made from the full period "
     "of the service."},
    {TMsg::NoDataForYears, "A válaszban nincs adat ezekre az évekre: {}",
     "The response has no data for these years: {}"},
    {TMsg::TypicalYearFailed, "A típusév (TMY) lekérése nem sikerült: {}",
     "Fetching the typical year (TMY) failed: {}"},
    {TMsg::TypicalYearNoMonthTable,
     "A típusév (TMY) válaszának hónap/év táblázatában nincs meg a(z) {}. hónap; a típusév nem "
     "használható.",
     "The month/year table of the typical year (TMY) reply lacks month {}; the typical year "
     "cannot be used."},
    {TMsg::TypicalYearOutsideDatabase,
     "A típusév (TMY) {}. hónapja a(z) {}. évből való, de a(z) {} adatbázis csak a(z) {}–{} "
     "éveket kínálja; a típusév nem használható.",
     "Month {} of the typical year (TMY) is taken from {}, but the database {} offers only "
     "{}–{}; the typical year cannot be used."},
    {TMsg::TypicalYearMonthIncomplete,
     "A(z) {}. évi válaszban a(z) {}. hónap nem teljes: {} nap érkezett {} helyett.",
     "In the reply for {}, month {} is not complete: {} days came instead of {}."},
    {TMsg::TypicalYearMonthDisagrees,
     "A típusév {}. hónapja ({}): a TMY vízszintes besugárzása {} kWh/m², a letöltött órás "
     "adatoké {} kWh/m² (eltérés: {} %). A szolgáltatás valószínűleg más adatbázisból válaszolt.",
     "Month {} of the typical year ({}): the TMY's horizontal irradiation is {} kWh/m², that of "
     "the downloaded hourly data {} kWh/m² (a difference of {} %). The service probably answered "
     "from another database."},
    {TMsg::CacheEntriesRemoved, "{} bejegyzés törölve a gyorsítótárból.",
     "{} entries removed from the cache."},
    {TMsg::NotAnEpwFile, "A szolgáltatás válasza nem EPW fájl (nem LOCATION sorral kezdődik).",
     "The response of the service is not an EPW file (it does not begin with a LOCATION line)."},
    {TMsg::NoDateGiven, "Nincs az időpont megadva.", "No date has been given."},
    {TMsg::NoSunPositions, "Nincsenek a nap helyzetére vonatkozó adatok.",
     "There are no data on the position of the sun."},
    {TMsg::HeaderOrientation, "tájolás", "orientation"},
    {TMsg::HeaderTilt, "dőlésszög", "tilt"},
    {TMsg::HeaderValue, "érték", "value"},
    {TMsg::HeaderComputed, "számított", "computed"},
    {TMsg::HeaderError, "hiba", "error"},
    {TMsg::HeaderAzimuth, "azimut", "azimuth"},
    {TMsg::HeaderSunHeight, "napmagasság", "sun height"},
    {TMsg::HeaderDirect, "napirányú", "direct"},
    {TMsg::HeaderDiffuse, "diffúz", "diffuse"},

    // orvex-cli
    {TMsg::CliDescription, "Orvex {} parancssori változat", "Orvex {} command-line version"},
    {TMsg::CliVersion, "A program változata", "The program's version"},
    {TMsg::CliPvgisOption, "A PVGIS szolgáltatás címe (a beállítás helyett)",
     "Address of the PVGIS service (instead of the setting)"},
    {TMsg::CliApiPathOption,
     "A PVGIS API útvonala a beállítás (PVGISApiPath) helyett; alapértelmezés /api/v5_3, a "
     "PVGIS-SARAH2 és PVGIS-NSRDB adatbázishoz /api/v5_2",
     "The PVGIS API path instead of the setting (PVGISApiPath); default /api/v5_3, /api/v5_2 for "
     "the PVGIS-SARAH2 and PVGIS-NSRDB databases"},
    {TMsg::CliDecimalSeparatorOption, "Tizedesjel a kiírt számokban",
     "Decimal separator of the printed numbers"},
    {TMsg::CliOneCharacter, "egy karakter kell", "must be a single character"},
    {TMsg::CliDatabasesCommand, "A PVGIS adatbázisai: név, első év, utolsó év, leírás",
     "The PVGIS databases: name, first year, last year, description"},
    {TMsg::CliFetchCommand, "A 13 sík adatainak letöltése, napi összegek",
     "Download the data of the 13 planes, daily totals"},
    {TMsg::CliProjectOutputOption, "A letöltött adatsor projektfájlba",
     "Save the downloaded data set to a project file"},
    {TMsg::CliSeriesCommand, "Egy sík órás adatsora, napi összegek",
     "Hourly series of one plane, daily totals"},
    {TMsg::CliTiltOption, "Dőlésszög, fok", "Tilt angle, degrees"},
    {TMsg::CliBearingOption, "Tájolás (0 észak, 180 dél), fok",
     "Orientation (0 north, 180 south), degrees"},
    {TMsg::CliSeriesDateOption, "Egy nap órás adatai (ÉÉÉÉHHNN)",
     "Hourly data of one day (YYYYMMDD)"},
    {TMsg::CliMonthlyOption, "Havi átlagértékek", "Monthly average values"},
    {TMsg::CliNoSuchDay, "Nincs ilyen nap az adatsorban: {}", "The data set has no such day: {}"},
    {TMsg::CliDayCommand, "Egy nap közelítő adatai (vagy forrás adatai)",
     "Approximated data of one day (or its source data)"},
    {TMsg::CliDayDateOption, "A nap (ÉÉÉÉHHNN)", "The day (YYYYMMDD)"},
    {TMsg::CliSourceOption, "A nap forrás adatai a közelítés helyett",
     "The source data of the day instead of the approximation"},
    {TMsg::CliTermoplanOutputOption, "Közelítő adatok XML fájlba (Termoplan)",
     "Approximated data to an XML file (Termoplan)"},
    {TMsg::CliGenerateCommand, "Közelítő órás adatok megadott síkok napi értékeiből",
     "Approximate hourly data from the daily values of given planes"},
    {TMsg::CliPlanesInputOption, "Síkok: tájolás, dőlésszög, érték (tabulátorral)",
     "Planes: orientation, tilt, value (tab-separated)"},
    {TMsg::CliLatitudeOption, "Szélesség, fok", "Latitude, degrees"},
    {TMsg::CliLongitudeOption, "Hosszúság, fok", "Longitude, degrees"},
    {TMsg::CliMonthOption, "Hónap", "Month"},
    {TMsg::CliDayOption, "Nap", "Day"},
    {TMsg::CliMonthlyEnergyOption, "Az értékek havi energiahozamok [kWh/m2]",
     "The values are monthly energy yields [kWh/m2]"},
    {TMsg::CliCorrectOption, "Az adatok kis módosítása a hiba csökkentésére",
     "Adjust the data slightly to reduce the error"},
    {TMsg::CliMonthRange, "A hónap 1 és 12 közötti szám.", "The month is a number from 1 to 12."},
    {TMsg::CliOptionNotNumber, "A(z) {} értéke nem szám: \"{}\"",
     "The value of {} is not a number: \"{}\""},
    {TMsg::CliOptionNotInteger, "A(z) {} értéke nem egész szám: \"{}\"",
     "The value of {} is not an integer: \"{}\""},
    {TMsg::CliCoordinateOutOfRange, "A(z) {} értéke {}; {} és {} fok között kell lennie.",
     "The value of {} is {}; it must be between {} and {} degrees."},
    {TMsg::CliInputNotRegular, "A bemenet nem közönséges fájl (például mappa): {}",
     "The input is not a regular file (e.g. a folder): {}"},
    {TMsg::CliInputTooLarge, "A bemeneti fájl túl nagy ({} MiB; legfeljebb {} MiB): {}",
     "The input file is too large ({} MiB; at most {} MiB): {}"},
    {TMsg::CliOutputIsInput,
     "A kimenet ({} {}) ugyanaz a fájl, mint a bemenet ({} {}); a bemenet nem írható felül. Adjon "
     "meg másik kimeneti fájlt.",
     "The output ({} {}) is the same file as the input ({} {}); the input must not be overwritten. "
     "Give another output file."},
    {TMsg::CliSettingsFileLabel, "beállításfájl", "settings file"},
    {TMsg::CliDateShape, "A dátum alakja ÉÉÉÉHHNN, például 20160709: {}",
     "The date has the form YYYYMMDD, e.g. 20160709: {}"},
    {TMsg::CliProjectOption, "Projektfájl (a letöltés helyett)",
     "Project file (instead of downloading)"},
    {TMsg::CliDatabaseOption, "PVGIS adatbázis", "PVGIS radiation database"},
    {TMsg::CliFromOption, "Első év", "First year"},
    {TMsg::CliToOption, "Utolsó év", "Last year"},
    {TMsg::CliProjectHasNoData, "A projektfájlban nincs adatsor: {}",
     "The project file holds no data set: {}"},
    {TMsg::CliGiveLatLonOrProject, "Adja meg a --lat és --lon értékét, vagy egy projektfájlt.",
     "Give the values of --lat and --lon, or a project file."},
    {TMsg::CliDownloadFailed, "A letöltés nem sikerült.", "The download failed."},
    {TMsg::CliSavedSeriesOption, "Mentett PVGIS órás válasz (a letöltés helyett)",
     "A saved PVGIS hourly response (instead of downloading)"},
    {TMsg::CliGiveLatLonOrInput, "Adja meg a --lat és --lon értékét, vagy egy --input fájlt.",
     "Give the values of --lat and --lon, or an --input file."},
    {TMsg::CliCacheCommand, "A PVGIS válaszok lemezes gyorsítótára",
     "The disk cache of PVGIS responses"},
    {TMsg::CliCacheClearCommand, "A gyorsítótár törlése; kiírja, hány bejegyzés törlődött",
     "Clear the cache; prints how many entries were removed"},
    {TMsg::CliEntriesRemoved, "{} bejegyzés törölve", "{} entries removed"},
    {TMsg::CliGeocodeCommand, "Cím keresése (a kulcs a beállítási fájlból)",
     "Search for an address (the key comes from the settings file)"},
    {TMsg::CliAddressOption, "A keresett cím", "The address to search for"},
    {TMsg::CliGeocodingOption, "A geokódoló szolgáltatás címe (a beállítás helyett)",
     "Address of the geocoding service (instead of the setting)"},
    {TMsg::CliTmyNeedsLatLon, "A típusévhez adja meg a --lat és --lon értékét.",
     "For the typical year, give the values of --lat and --lon."},
    {TMsg::CliUnknownDatabase, "Ismeretlen adatbázis: {}", "Unknown database: {}"},
    {TMsg::CliGiveLatLon, "Adja meg a --lat és --lon értékét.",
     "Give the values of --lat and --lon."},
    {TMsg::CliGiveFromTo, "Adja meg a --from és --to értékét is.",
     "Give the values of --from and --to as well."},
    {TMsg::CliSeasonShape, "A(z) {} értéke hónap-nap alakú, például 3-15: \"{}\"",
     "The value of {} has the form month-day, e.g. 3-15: \"{}\""},
    {TMsg::CliTimeCorrectionRange, "Az időkorrekció -2 és 2 közötti egész szám.",
     "The time correction is an integer from -2 to 2."},
    {TMsg::CliEpwOnlyTypicalYear, "EPW fájl csak a típusévből készül (--tmy).",
     "An EPW file is made only from the typical year (--tmy)."},
    {TMsg::CliGiveYearOrTmy, "Adja meg a --year értékét, vagy a --tmy kapcsolót.",
     "Give the value of --year, or the --tmy flag."},
    {TMsg::CliGiveName, "Adja meg a --name értékét.", "Give the value of --name."},
    {TMsg::CliGiveLatForFile, "Adja meg a --lat értékét (a fájlba is kerül).",
     "Give the value of --lat (it is written to the file too)."},
    {TMsg::CliDegreeHoursCommand, "Hőfokhíd és idényhossz egy év órás adataiból",
     "Degree-hours and season length from the hourly data of a year"},
    {TMsg::CliSummerOption, "Nyári (hűtési) idény", "Summer (cooling) season"},
    {TMsg::CliHourlyLimitOption, "Órai értékkel a napi átlag helyett",
     "With the hourly value instead of the daily mean"},
    {TMsg::CliStartOption, "Az időszak kezdete (H-N)", "Start of the season (M-D)"},
    {TMsg::CliEndOption, "Az időszak vége (H-N)", "End of the season (M-D)"},
    {TMsg::CliRoomOption, "Helyiség hőmérséklet, °C", "Room temperature, °C"},
    {TMsg::CliLimitOption, "Határhőmérséklet, °C", "Limit temperature, °C"},
    {TMsg::CliFromYearOption, "Az időszak első éve: minden évre külön sor és az átlag",
     "First year of the period: a row for every year, and the mean"},
    {TMsg::CliToYearOption, "Az időszak utolsó éve", "Last year of the period"},
    {TMsg::CliTmyAlsoOption, "A típusév (TMY) is, illetve --from nélkül csak az",
     "The typical year (TMY) as well, or alone without --from"},
    {TMsg::CliWeatherCommand, "Meteorológiai adatfájl a Termoplan számára",
     "Weather data file for Termoplan"},
    {TMsg::CliLatitudeInFileOption, "Szélesség, fok (a fájlba is)",
     "Latitude, degrees (written to the file too)"},
    {TMsg::CliTmyInsteadOption, "A típusév (TMY) az év helyett",
     "The typical year (TMY) instead of the year"},
    {TMsg::CliFormatOption, "A fájl alakja: termoplan (alapértelmezés), epw, csv",
     "File format: termoplan (default), epw, csv"},
    {TMsg::CliNameOption, "Az adatsor neve (termoplan)", "Name of the data set (termoplan)"},
    {TMsg::CliTimeCorrectionOption, "Időkorrekció, óra (-2 … 2)",
     "Time correction, hours (-2 … 2)"},
    {TMsg::CliOutputXmlOption, "A kimeneti XML fájl", "The output XML file"},
    {TMsg::CliClimateCommand,
     "Havi klímaadatok: középhőmérséklet, fűtési hőfokóra, sugárzás a vízszintes és a 12 "
     "függőleges síkon",
     "Monthly climate data: mean temperature, heating degree-hours, irradiation on the "
     "horizontal and the 12 vertical planes"},
    {TMsg::CliClimateTmyOption, "A típusév (TMY) mind a 13 síkon",
     "The typical year (TMY) on all 13 planes"},
    {TMsg::CliFetchTmyOption,
     "A típusév (TMY) mind a 13 síkon: a hónapok a TMY táblázatában megnevezett évekből",
     "The typical year (TMY) on all 13 planes: each month from the year the TMY's table names"},
    {TMsg::ClimateNoDays, "Az adatsorban nincs egyetlen nap sem: {}",
     "The data set has no days: {}"},
    {TMsg::ClimateNeedsDataSet,
     "Nincs adatsor: előbb töltse le a 13 sík adatait, vagy nyisson meg egy projektfájlt.",
     "There is no data set: download the 13 planes first, or open a project file."},
    {TMsg::CliDayDateRequired, "Hiányzik a nap: --date ÉÉÉÉHHNN (vagy --month a --plot mellett).",
     "The day is missing: --date YYYYMMDD (or --month with --plot)."},
    {TMsg::CliDayPlotOption,
     "A nap grafikonja (direkt, diffúz sugárzás, hőmérséklet) képként: .png vagy .svg",
     "The day's chart (direct and diffuse radiation, temperature) as a picture: .png or .svg"},
    {TMsg::CliDayMonthOption,
     "A --plot a hónap grafikonját rajzolja, ennek a hónapnak (ÉÉÉÉHH) napjaival",
     "--plot draws the month chart, with the days of this month (YYYYMM)"},
    {TMsg::CliFetchMonthOption, "A --plot grafikonjának hónapja (ÉÉÉÉHH)",
     "The month of the --plot chart (YYYYMM)"},
    {TMsg::CliFetchPlotOption, "A hónap grafikonja képként: .png vagy .svg",
     "The month chart as a picture: .png or .svg"},
    {TMsg::CliGeneratePlotOption,
     "A síkok grafikonja (az első sík dőlésszögével) képként: .png vagy .svg",
     "The chart of the planes (at the tilt of the first plane) as a picture: .png or .svg"},
    {TMsg::PlotWithoutCharts, "Ez az orvex-cli a grafikonok nélkül készült, képet nem rajzol.",
     "This orvex-cli was built without charts and cannot draw pictures."},
    {TMsg::PlotMonthOption,
     "A(z) --month értéke ÉÉÉÉHH alakú hónap (01–12), például 201506: \"{}\"",
     "--month takes a month as YYYYMM (01–12), e.g. 201506: \"{}\""},
    {TMsg::PlotMonthMissing, "Nincs ilyen hónap az adatsorban: {}",
     "The data set has no such month: {}"},
    {TMsg::PlotDayTitle, "{} – napi összeg {}, átlaghőmérséklet {}",
     "{} – daily total {}, mean temperature {}"},
    {TMsg::PlotPlanesTitle, "{}.{}. – {}° dőlésszögű síkok, a modell görbéjével",
     "{}/{} – planes at {}° tilt, with the model's curve"},
    {TMsg::PlotMonthTitle, "{}.{}. – napi átlag {}, {}", "{}-{} – daily mean {}, {}"},
    {TMsg::ChartImageNotWritable, "A kép nem menthető ide: {}",
     "The picture cannot be saved here: {}"},
    {TMsg::ChartImageName, "A kép neve .png vagy .svg végű legyen: {}",
     "The picture's name must end in .png or .svg: {}"},
    {TMsg::ChartRadiation, "Sugárzás", "Radiation"},
    {TMsg::ChartTemperature, "Hőmérséklet", "Temperature"},
    {TMsg::ChartMonthRadiationAxis, "Vízszintes felület napi sugárzása [kWh/m2]",
     "Daily irradiation on the horizontal [kWh/m2]"},
    {TMsg::ChartMonthTemperatureAxis, "Napi átlaghőmérséklet [°C]", "Daily mean temperature [°C]"},
    {TMsg::ChartMonthDayAxis, "A hónap napja", "Day of the month"},
    {TMsg::ChartDirect, "Direkt sugárzás", "Direct radiation"},
    {TMsg::ChartDiffuse, "Diffúz sugárzás", "Diffuse radiation"},
    {TMsg::ChartRadiationAxis, "Sugárzás [W/m2]", "Radiation [W/m2]"},
    {TMsg::ChartTemperatureAxis, "Hőmérséklet [°C]", "Temperature [°C]"},
    {TMsg::ChartHourAxis, "Óra", "Hour"},
    {TMsg::ChartAngleAxis, "Szög [°]", "Angle [°]"},
    {TMsg::ChartDegreeHours, "Fokóra", "Degree-hours"},
    {TMsg::ChartMean, "Átlag", "Mean"},
    {TMsg::ChartDegreeHoursAxis, "Fokóra [hK]", "Degree-hours [hK]"},
    {TMsg::ChartYearAxis, "Év", "Year"},
    {TMsg::ChartDayTip, "{}. nap", "Day {}"},
    {TMsg::MeanRow, "átlag", "mean"},
    {TMsg::ClimateMonthHeader, "hónap", "month"},
    {TMsg::ClimateHorizontalHeader, "vízszintes", "horizontal"},
    {TMsg::ClimateYearRow, "év", "year"},
    {TMsg::ChartClimateAxis, "Besugárzás, kWh/m²", "Irradiation, kWh/m²"},
    {TMsg::ChartMonthAxis, "Hónap", "Month"},
    {TMsg::ChartHorizontal, "Vízszintes", "Horizontal"},
};

constexpr bool InOrder() {
  for (std::size_t i = 0; i < std::size(Table); ++i)
    if (Table[i].Id != static_cast<TMsg>(i)) return false;
  return true;
}
static_assert(std::size(Table) == static_cast<std::size_t>(TMsg::Count),
              "every message id needs its row");
static_assert(InOrder(), "the rows follow the order of TMsg");

std::atomic<TLanguage> Language{TLanguage::Hungarian};

}  // namespace

void SetLanguage(TLanguage language) { Language.store(language, std::memory_order_relaxed); }

TLanguage CurrentLanguage() { return Language.load(std::memory_order_relaxed); }

std::string_view Text(TMsg id, TLanguage language) {
  const TEntry& entry = Table[static_cast<std::size_t>(id)];
  return language == TLanguage::English ? entry.English : entry.Hungarian;
}

std::string_view Text(TMsg id) { return Text(id, CurrentLanguage()); }

TLanguage ChooseLanguage(std::string_view setting, std::string_view lcAll,
                         std::string_view lcMessages, std::string_view lang) {
  if (setting == "en") return TLanguage::English;
  if (setting == "hu") return TLanguage::Hungarian;
  for (const std::string_view locale : {lcAll, lcMessages, lang})
    if (!locale.empty())
      return locale.starts_with("en") ? TLanguage::English : TLanguage::Hungarian;
  return TLanguage::Hungarian;
}

}  // namespace orvex
