#pragma once
// Every text the core and orvex-cli show the user, in Hungarian (the source and the default) and
// in English. File contents never go through here: the XML files, the project file, clipboard
// tables and orvex-cli's data lines read the same in every language.
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace orvex {

enum class TMsg {
  // Numbers and texts
  NotAnInteger,
  InvalidValue,
  IntegerOutOfRange,
  SettingsNotSaved,

  // Files
  InvalidDateText,
  XmlErrorLine,
  DiskFull,
  FileNotWritable,
  FileNotWritableDetail,
  FileNotWritableNotRegular,
  XmlHasDtd,
  XmlWriteFailed,
  XmlWriteFailedDiskFull,
  XmlTextNotWritable,
  FileNotOpened,
  InvalidXmlFile,
  InvalidXmlFileDetail,
  ProjectNotRegular,
  ProjectTooLarge,
  ProjectEmpty,
  ProjectNotXml,
  ProjectTooManyDays,

  // Sun and planes
  InvalidDate,
  PlaneAlreadyGiven,
  TooFewPlanes,
  PlanesNotDetermining,
  ApproximationPoor,
  DateNotIn2021,
  UnderDetermined,

  // Transfers
  ServerErrorStatus,
  ServerErrorStatusReason,
  ReplyTooLargeMiB,
  ReplyTooLargeBytes,
  NetworkError,
  ConnectFailed,
  TlsFailed,
  TimedOut,
  ConnectionLost,
  TooManyRedirects,
  Cancelled,
  StoppedAfterOtherFailure,
  NetworkLibraryFailed,

  // Address search
  GeocodingKeyMissing,
  GeocodingFailed,
  NoGeocodeHits,

  // PVGIS replies
  ErrorCaption,
  ServiceError,
  ApiPathHint,
  RequestFailed,
  ReplyBeginning,
  TmyUnreadable,
  TmyMissingColumns,
  TmyTooManyMonths,
  TmyNoHeader,
  TmyTooManyHours,
  TmyHourTooFewFields,
  TmyHourNotNumber,
  TmyHourWrongStamp,
  TmyDayNot24Hours,
  TmyHourCount,
  TooManyDays,
  NoDataInReply,
  EmptyExcerpt,
  HourlyData,
  MonthlyDailyProfile,
  ReplyTruncated,
  MonthHoursShort,
  ReplyLineUnreadable,
  OnlyMonthsArrived,
  UnexpectedHourlyColumns,
  HourlySeriesEndMissing,
  DailyProfileMissingColumn,
  VerticalPlaneDayCount,

  // The window's model
  DownloadingFromPvgis,
  SearchingAddress,
  FetchedFromCache,
  Fetched,
  StatusNoData,
  StatusMonthlyMeans,
  StatusDays,
  CopiedRows,
  NothingToSave,
  Saved,
  LoadedDays,
  LoadedMonths,
  FieldOrientation,
  FieldTilt,
  FieldLatitude,
  FieldLongitude,
  FieldLatitudeSecond,
  FieldLongitudeSecond,
  FieldRoomTemp,
  FieldLimitTemp,
  InvalidFieldValue,
  LatitudeDegrees,
  LatitudeMinutes,
  LatitudeSeconds,
  LatitudeDecimal,
  LongitudeDegrees,
  LongitudeMinutes,
  LongitudeSeconds,
  LongitudeDecimal,
  FieldNotNumber,
  DatabaseSarah3,
  DatabaseEra5,
  DatabaseSarah2,
  DatabaseNsrdb,
  InvalidYear,
  LatitudeOutOfRange,
  LongitudeOutOfRange,
  DatabaseRetired,
  YearsReversed,
  YearOutsideDatabase,
  Year,
  WeatherSourceFirstYear,
  WeatherSourceTypicalYear,
  PeriodTooShortForTmy,
  NoDataForYears,
  CacheEntriesRemoved,
  NotAnEpwFile,
  NoDateGiven,
  NoSunPositions,
  HeaderOrientation,
  HeaderTilt,
  HeaderValue,
  HeaderComputed,
  HeaderError,
  HeaderAzimuth,
  HeaderSunHeight,
  HeaderDirect,
  HeaderDiffuse,

  // orvex-cli
  CliDescription,
  CliVersion,
  CliPvgisOption,
  CliApiPathOption,
  CliDecimalSeparatorOption,
  CliOneCharacter,
  CliDatabasesCommand,
  CliFetchCommand,
  CliProjectOutputOption,
  CliSeriesCommand,
  CliTiltOption,
  CliBearingOption,
  CliSeriesDateOption,
  CliMonthlyOption,
  CliNoSuchDay,
  CliDayCommand,
  CliDayDateOption,
  CliSourceOption,
  CliTermoplanOutputOption,
  CliGenerateCommand,
  CliPlanesInputOption,
  CliLatitudeOption,
  CliLongitudeOption,
  CliMonthOption,
  CliDayOption,
  CliMonthlyEnergyOption,
  CliCorrectOption,
  CliMonthRange,
  CliOptionNotNumber,
  CliOptionNotInteger,
  CliCoordinateOutOfRange,
  CliInputNotRegular,
  CliInputTooLarge,
  CliDateShape,
  CliProjectOption,
  CliDatabaseOption,
  CliFromOption,
  CliToOption,
  CliProjectHasNoData,
  CliGiveLatLonOrProject,
  CliDownloadFailed,
  CliSavedSeriesOption,
  CliGiveLatLonOrInput,
  CliCacheCommand,
  CliCacheClearCommand,
  CliEntriesRemoved,
  CliGeocodeCommand,
  CliAddressOption,
  CliGeocodingOption,
  CliTmyNeedsLatLon,
  CliUnknownDatabase,
  CliGiveLatLon,
  CliGiveFromTo,
  CliSeasonShape,
  CliTimeCorrectionRange,
  CliEpwOnlyTypicalYear,
  CliGiveYearOrTmy,
  CliGiveName,
  CliGiveLatForFile,
  CliDegreeHoursCommand,
  CliSummerOption,
  CliHourlyLimitOption,
  CliStartOption,
  CliEndOption,
  CliRoomOption,
  CliLimitOption,
  CliFromYearOption,
  CliToYearOption,
  CliTmyAlsoOption,
  CliWeatherCommand,
  CliLatitudeInFileOption,
  CliTmyInsteadOption,
  CliFormatOption,
  CliNameOption,
  CliTimeCorrectionOption,
  CliOutputXmlOption,

  // Charts and their pictures
  CliDayDateRequired,
  CliDayPlotOption,
  CliDayMonthOption,
  CliFetchMonthOption,
  CliFetchPlotOption,
  CliGeneratePlotOption,
  PlotWithoutCharts,
  PlotMonthOption,
  PlotMonthMissing,
  PlotDayTitle,
  PlotPlanesTitle,
  PlotMonthTitle,
  ChartImageNotWritable,
  ChartImageName,
  ChartRadiation,
  ChartTemperature,
  ChartMonthRadiationAxis,
  ChartMonthTemperatureAxis,
  ChartMonthDayAxis,
  ChartDirect,
  ChartDiffuse,
  ChartRadiationAxis,
  ChartTemperatureAxis,
  ChartHourAxis,
  ChartAngleAxis,
  ChartDegreeHours,
  ChartMean,
  ChartDegreeHoursAxis,
  ChartYearAxis,
  ChartDayTip,
  MeanRow,

  Count  // not a message: the number of ids
};

enum class TLanguage { Hungarian, English };

// Process-wide; a front end sets it once at start, before it builds any text. Hungarian until
// then.
void SetLanguage(TLanguage language);
TLanguage CurrentLanguage();

// The text of `id` in the current language, or in the one given. Placeholders are fmt's: `{}`
// in the same count and order in both languages, or `{0}`, `{1}`… where English needs another
// order.
std::string_view Text(TMsg id);
std::string_view Text(TMsg id, TLanguage language);

// The text of `id` in the current language with the arguments put in.
template <typename... TArgs>
std::string Msg(TMsg id, TArgs&&... args) {
  return fmt::format(fmt::runtime(Text(id)), std::forward<TArgs>(args)...);
}

// The language a front end starts in: the setting "en" or "hu" when given; otherwise (empty or
// any other value) the first non-empty of LC_ALL, LC_MESSAGES and LANG, English when it begins
// with "en", Hungarian for anything else and when all three are empty.
TLanguage ChooseLanguage(std::string_view setting, std::string_view lcAll,
                         std::string_view lcMessages, std::string_view lang);

}  // namespace orvex
